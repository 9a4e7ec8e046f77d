# The two commands of the README:
#   make play   set up, build and open the game
#   make test   set up, build and run every test (a normal build and a sanitizer build)
# Both install missing Debian packages first (scripts/install-deps.sh, list in packages.txt).

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     ?= OFF
CMAKE_ARGS ?=

.PHONY: play test deps build build-asan test-main test-asan bench soak fuzz clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHO_WERROR=$(WERROR) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizer tree reuses the assets the normal tree generated.
$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DHO_SANITIZE=ON -DHO_WERROR=$(WERROR) \
	  -DHO_ASSET_DIR=$(abspath $(BUILD))/assets $(CMAKE_ARGS)

build-asan: build $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	$(BUILD)/bin/hidden-objects $(ARGS)

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

test: test-main test-asan

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
