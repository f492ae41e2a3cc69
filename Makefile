# Two commands do all the set-up on a fresh Debian 12 or Ubuntu machine:
#   make run    installs what is missing, builds, opens the window
#   make test   installs what is missing, builds, runs every test (headless)
# and three make the contributor's loop (HACKING.md):
#   make unit   the display-free libraries' unit tests, in a Debug build (build/unit)
#   make check  the format check, the unit tests, a build with warnings as errors, clang-tidy
#   make e2e T=navigation   one end-to-end test file, on X and on Wayland where it runs there
# The build trees are CMake's presets (CMakePresets.json), in build/PRESET (dev: build/unit).
JOBS ?= $(shell nproc)
# The end-to-end build talks to the test weather service on this loopback port.
E2E_WEATHER_PORT ?= 47311
E2E_WEATHER_KEY := 0123456789abcdef0123456789abcdef
# ON makes every build treat warnings as errors, as CI does.
WERROR ?= OFF

.PHONY: all deps test-deps check-deps build run unit check e2e-builds e2e test bench fuzz package \
  package-check dev clean

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

check-deps:
	@tools/install-deps.sh --check

# A tree first configured by hand with another generator is configured afresh.
fresh = @grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' build/$(1)/CMakeCache.txt || \
  rm -rf build/$(1)/CMakeCache.txt build/$(1)/CMakeFiles

# A page setting given in the environment replaces the one cached by an earlier configure; the
# values never appear on a command line.
FORGET = $(foreach v,VINTREL_WEATHER_BASE_URL VINTREL_WEATHER_API_KEY,\
  $(if $(filter environment%,$(origin $(v))),-U $(v)))

build: deps
	$(call fresh,release)
	cmake --preset release $(FORGET) -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/vintrel

# The window's in-process tests join the loop where they can run: they need an X server of their
# own (Xvfb) and build only the shell, in the check tree, without the page.
WINDOW_TESTS := $(shell command -v Xvfb >/dev/null && echo yes)

unit: deps
	$(call fresh,unit)
	cmake --preset dev -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
ifeq ($(WINDOW_TESTS),yes)
	$(call fresh,check)
	cmake --preset check
	cmake --build --preset check -j $(JOBS) --target vintrel_window_tests
	ctest --test-dir build/check -R '^shell\.WindowTest\.' -j $(JOBS) --output-on-failure
endif

check: check-deps unit
	tools/check-format.sh
	$(call fresh,check)
	cmake --preset check
	cmake --build --preset check -j $(JOBS)
	JOBS=$(JOBS) tools/tidy.sh build/check

E2E_PAGE := -DVINTREL_WEATHER_BASE_URL=http://127.0.0.1:$(E2E_WEATHER_PORT)

# The end-to-end builds: the one driven through WebDriver, the same page without it (a web view
# under automation keeps nothing it stores, so the tests of what lasts across a restart drive
# that one with real input), and a page built without a weather key, as a distribution builds it.
e2e-builds: test-deps
	$(call fresh,test-plain)
	cmake --preset test-plain $(E2E_PAGE) -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset test-plain -j $(JOBS)
	$(call fresh,test-nokey)
	cmake --preset test-nokey $(E2E_PAGE) -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset test-nokey -j $(JOBS)
	$(call fresh,test)
	cmake --preset test $(E2E_PAGE) -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset test -j $(JOBS)

# T names a file of e2e/ without .test.mjs; without T every end-to-end test runs.
E2E_FILTER = $(if $(T),^e2e\.(wayland\.)?$(T)$$,^e2e\.)
e2e: e2e-builds
	ctest --test-dir build/test --output-on-failure -R '$(E2E_FILTER)'

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, without the
# page or GTK (any report fails the run), then every test of the end-to-end build.
test: test-deps
	$(call fresh,asan)
	cmake --preset asan -DVINTREL_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	$(MAKE) --no-print-directory e2e-builds
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

bench: deps
	bench/run.sh

fuzz: deps
	fuzz/run.sh

package: deps
	tools/package.sh

# Two builds of the last commit from two fresh clones, compared byte for byte (a few minutes).
package-check: test-deps
	tools/check-reproducible.sh

dev: deps
	tools/dev.sh

clean:
	rm -rf build
