# The two commands of the README:
#   make play   set up, build and open the game
#   make test   set up, build and run every test (a normal build, a sanitizer build and the browser build)
#   make web    build the game for browsers into build-web/site, a folder any static web server can serve
# Both install missing Debian packages first (scripts/install-deps.sh, list in packages.txt).
# Every tree is configured from CMakePresets.json, the one place of its settings (presets normal, sanitizer, web,
# fuzz and soak); the variables below move a tree (BUILD=...) or add to its settings (WERROR, CMAKE_ARGS).

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
O0_BUILD   ?= build-o0
JOBS       ?= $(shell nproc)
WERROR     ?= OFF
CMAKE_ARGS ?=

# The presets put every tree beside the normal one, whose assets and program the others use. Only when the normal
# tree is moved (BUILD=...) are the others told where it is; so is the browser tree where its libplist source is.
MOVED_NORMAL = $(if $(filter-out $(abspath build),$(abspath $(BUILD))),-DHO_ASSET_DIR=$(abspath $(BUILD))/assets)
MOVED_WEB = $(MOVED_NORMAL) $(if $(MOVED_NORMAL),-DHO_NATIVE_BUILD=$(abspath $(BUILD))) \
  $(if $(filter-out $(abspath build-web),$(abspath $(WEB_BUILD))),-DHO_PLIST_SOURCE=$(abspath $(WEB_BUILD))/deps/libplist/source)

.PHONY: play test deps build build-asan test-main test-asan bench soak fuzz package clean web web-deps test-web

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . --preset normal -B $(BUILD) -DHO_WERROR=$(WERROR) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizer tree reuses the assets the normal tree generated; the asset generator and the benchmarks are built
# and tested in the normal tree only (which keeps `make test` within a quarter of an hour on two cores).
$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . --preset sanitizer -B $(ASAN_BUILD) -DHO_WERROR=$(WERROR) $(MOVED_NORMAL) $(CMAKE_ARGS)

build-asan: build $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	$(BUILD)/bin/hidden-objects $(ARGS)

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

test: test-main test-asan test-web

# The Debian package (debian/), built by dpkg-buildpackage in a copy of the source under $(BUILD)/package, with
# the assets of the normal tree: $(BUILD)/package/hidden-objects_<version>_<arch>.deb and its -dbgsym package.
package: build
	@deb=$$(JOBS=$(JOBS) bash packaging/build-deb.sh $(BUILD)/package $(BUILD)/assets) && \
	  echo "The package: $$deb (install it with: sudo apt install $$deb)"

# Every tree the targets here make.
clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(O0_BUILD) $(WEB_BUILD)

# The browser build: Debian's emscripten (its optimiser needs Debian's acorn, hence NODE_PATH), libplist from its
# Debian source, the assets and the native program of the normal tree (its tests compare against it), and npm's
# playwright-core to drive Chromium.
WEB_BUILD ?= build-web
export NODE_PATH := /usr/share/nodejs
web-deps: deps
	@command -v npm >/dev/null || bash scripts/install-deps.sh packages-npm.txt
	bash scripts/fetch-debian-source.sh $(WEB_BUILD)/deps/libplist libplist
	@[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] || \
	  (cd tests/web && npm ci --no-audit --no-fund)

$(WEB_BUILD)/CMakeCache.txt: | web-deps
	emcmake cmake -S . --preset web -B $(WEB_BUILD) -DHO_WERROR=$(WERROR) $(MOVED_WEB)

web: build web-deps $(WEB_BUILD)/CMakeCache.txt
	cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The game for browsers is in $(WEB_BUILD)/site:" \
	  "cd $(WEB_BUILD)/site && python3 -m http.server --bind 127.0.0.1 8000"

test-web: web
	cd $(WEB_BUILD) && ctest --output-on-failure -j 2

# Fuzzing with libFuzzer (clang), FUZZ_RUNS executions each: the particle-description reader (seeded with the
# generated descriptions; inputs up to 20 KB, past its 16 KB limit), the same reader on binary lists whose
# containers share objects (built from the fuzzer's bytes; a run over a second fails), the script reader (seeded
# with the tests' scripts), the picture-header check with libpng's decoder behind it (seeded with the small
# generated pictures) and an effect's checks with SDL_mixer's loader behind them (seeded with the small generated
# sounds and the tap made Opus).
FUZZ_RUNS  ?= 10000000
FUZZ_TARGETS = particle_description_fuzz shared_plist_fuzz script_fuzz picture_header_fuzz sound_check_fuzz
fuzz: build
	@bash scripts/install-deps.sh packages-fuzz.txt
	cmake -S . --preset fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	mkdir -p $(FUZZ_BUILD)/corpus/particles $(FUZZ_BUILD)/corpus/shared $(FUZZ_BUILD)/corpus/scripts \
	  $(FUZZ_BUILD)/corpus/pictures $(FUZZ_BUILD)/corpus/sounds
	cp $(BUILD)/assets/*.plist fuzz/seeds/* $(FUZZ_BUILD)/corpus/particles/
	cp tests/reliability/sessions/*.script tests/host/golden/*.script $(FUZZ_BUILD)/corpus/scripts/
	find $(BUILD)/assets -name '*.png' -size -8k -exec cp {} $(FUZZ_BUILD)/corpus/pictures/ \;
	find $(BUILD)/assets \( -name '*.wav' -o -name '*.mp3' \) -size -64k -exec cp {} $(FUZZ_BUILD)/corpus/sounds/ \;
	opusenc --quiet "$(BUILD)/assets/Button Tap.wav" $(FUZZ_BUILD)/corpus/sounds/tap.opus
	$(FUZZ_BUILD)/bin/particle_description_fuzz -runs=$(FUZZ_RUNS) -max_len=20000 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/particles
	$(FUZZ_BUILD)/bin/shared_plist_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -timeout=1 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/shared
	$(FUZZ_BUILD)/bin/script_fuzz -runs=$(FUZZ_RUNS) -max_len=8192 -print_final_stats=1 $(FUZZ_BUILD)/corpus/scripts
	$(FUZZ_BUILD)/bin/picture_header_fuzz -runs=$(FUZZ_RUNS) -max_len=16384 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/pictures
	$(FUZZ_BUILD)/bin/sound_check_fuzz -runs=$(FUZZ_RUNS) -max_len=65536 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/sounds

# The benchmarks: builds only what they need in the normal tree and prints the table of figures with their goals
# (drawn in software on the dummy video driver, fixed step; each case three times in a process of its own, its median
# and spread), then the browser build's size, first frame and frame
# times in headless Chromium. BENCH_ARGS go to the program, e.g. --no-callgrind or --benchmark_filter=Headless.
BENCH_ARGS ?=
bench: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target ho_bench
	$(BUILD)/bin/ho_bench $(BENCH_ARGS)
	$(MAKE) --no-print-directory web
	node bench/web_bench.js $(WEB_BUILD)/site

# The long runs, under AddressSanitizer and UndefinedBehaviorSanitizer: the tests labelled "soak" (the monkey's
# million events, every asset damaged every way, every level on every window, a thousand level visits; with
# LeakSanitizer checking each at exit), then one recorded session replayed by the -O2, an -O0 and the sanitizer
# build of the program, whose traces and logs must be the same to the byte.
SOAK_SESSION ?= tests/reliability/sessions/three_rounds.script
SOAK_OUT      = $(ASAN_BUILD)/soak
soak: build-asan
	cmake -S . --preset soak -B $(O0_BUILD) -DHO_WERROR=$(WERROR) $(MOVED_NORMAL) $(CMAKE_ARGS)
	cmake --build $(O0_BUILD) -j $(JOBS) --target hidden-objects
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L soak --timeout 7200
	mkdir -p $(SOAK_OUT)
	set -e; for tree in $(BUILD) $(O0_BUILD) $(ASAN_BUILD); do \
	  name=$$(basename $$tree); \
	  $$tree/bin/hidden-objects --headless --assets $(abspath $(BUILD))/assets --script $(SOAK_SESSION) --trace \
	    > $(SOAK_OUT)/replay-$$name.trace 2> $(SOAK_OUT)/replay-$$name.log; \
	done; \
	for tree in $(O0_BUILD) $(ASAN_BUILD); do \
	  name=$$(basename $$tree); \
	  cmp $(SOAK_OUT)/replay-$(notdir $(BUILD)).trace $(SOAK_OUT)/replay-$$name.trace; \
	  cmp $(SOAK_OUT)/replay-$(notdir $(BUILD)).log $(SOAK_OUT)/replay-$$name.log; \
	done; \
	echo "replay of $(SOAK_SESSION): $$(wc -l < $(SOAK_OUT)/replay-$(notdir $(BUILD)).trace) trace lines," \
	  "the same at -O2, -O0 and under the sanitizers"
