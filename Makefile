# Two commands do all the set-up on a fresh Debian 12 or Ubuntu machine:
#   make run    installs what is missing, builds, opens the window
#   make test   installs what is missing, builds, runs every test (headless)
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test

# The end-to-end build talks to the test weather service on this loopback port.
E2E_WEATHER_PORT := 47311
E2E_WEATHER_KEY := 0123456789abcdef0123456789abcdef

.PHONY: all deps test-deps build run test clean

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DVINTREL_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	./$(RELEASE)/vintrel

test: test-deps
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINTREL_WEBDRIVER=ON \
	  -DVINTREL_WEATHER_BASE_URL=http://127.0.0.1:$(E2E_WEATHER_PORT) \
	  -DVINTREL_WEATHER_API_KEY=$(E2E_WEATHER_KEY)
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)

clean:
	rm -rf build out .next
