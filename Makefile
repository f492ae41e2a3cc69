# Two commands do all the set-up on a fresh Debian 12 or Ubuntu machine:
#   make run    installs what is missing, builds, opens the window
#   make test   installs what is missing, builds, runs every test (headless)
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
# The same page settings without WebDriver: a web view under automation keeps nothing it
# stores, so the tests of what lasts across a restart drive this build with real input.
TEST_PLAIN := build/test-plain
# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, without the
# page or GTK; any report fails the run.
ASAN := build/asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The end-to-end build talks to the test weather service on this loopback port.
E2E_WEATHER_PORT := 47311
E2E_WEATHER_KEY := 0123456789abcdef0123456789abcdef

.PHONY: all deps test-deps build run test bench fuzz package dev clean

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

# A page setting given in the environment replaces the one cached by an earlier configure; the
# values never appear on a command line.
FORGET = $(foreach v,VINTREL_WEATHER_BASE_URL VINTREL_WEATHER_API_KEY,\
  $(if $(filter environment%,$(origin $(v))),-U $(v)))

build: deps
	cmake -S . -B $(RELEASE) $(FORGET) -DCMAKE_BUILD_TYPE=Release -DVINTREL_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	./$(RELEASE)/vintrel

E2E_PAGE := -DVINTREL_WEATHER_BASE_URL=http://127.0.0.1:$(E2E_WEATHER_PORT) \
  -DVINTREL_WEATHER_API_KEY=$(E2E_WEATHER_KEY)

test: test-deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVINTREL_UNIT_ONLY=ON \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)"
	cmake --build $(ASAN) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	cmake -S . -B $(TEST_PLAIN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINTREL_TESTS=OFF $(E2E_PAGE)
	cmake --build $(TEST_PLAIN) -j $(JOBS)
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINTREL_WEBDRIVER=ON $(E2E_PAGE) \
	  -DVINTREL_E2E_PLAIN_BIN=$(CURDIR)/$(TEST_PLAIN)/vintrel
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)

bench: deps
	bench/run.sh

fuzz: deps
	fuzz/run.sh

package: deps
	tools/package.sh

dev: deps
	tools/dev.sh

clean:
	rm -rf build out .next
