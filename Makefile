# Front door. `make play` starts the game, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/install-deps.sh).
PRESET ?= default
JOBS   ?= $(shell nproc)
ARGS   ?=
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_TIME ?= 60

.PHONY: play test test-asan build deps bench fuzz asset-check level-bake balance replays install art clean web web-serve
# `make web-serve` listens on this address: the loopback one unless asked for another, e.g.
# WEB_HOST=0.0.0.0 to let a phone on the same network open the game.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@bash scripts/play.sh build/$(PRESET)/src/app/stylesprint $(ARGS)

# The browser test (web_browser_test) plays the web build when the web tools are installed
# (`bash scripts/install-deps.sh web`); without them it is skipped and says why.
test: build
	@bash scripts/web-build.sh --if-installed $(JOBS)
	@ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Installs the game under PREFIX (default /usr/local), or below DESTDIR for packaging:
# `make install DESTDIR=/tmp/stage PREFIX=/usr` puts the binary in /tmp/stage/usr/bin.
PREFIX ?= /usr/local
install: build
	@DESTDIR="$(DESTDIR)" cmake --install build/$(PRESET) --prefix "$(PREFIX)"

asset-check: build
	@build/$(PRESET)/tools/asset-check/asset-check

# Bakes every level's objects list into its road template; ARGS="--check" only compares.
level-bake: build
	@build/$(PRESET)/tools/level-bake/level-bake $(ARGS)

# Autoplays every level at several skills over the machine's cores and writes build/balance/
# (report.md with charts, summary.csv, runs.csv); ARGS passes options (--jobs 2, --runs 32 ...).
balance: build
	@bash scripts/install-deps.sh balance
	@/usr/bin/python3 tools/balance/balance.py --binary build/$(PRESET)/src/app/stylesprint $(ARGS)

# Records the replays the tests play back (tests/data/replays/); run it when a change is meant to
# change how the levels play. The window replay runs the game under Xvfb with xdotool's pointer.
replays: build
	@bash scripts/install-deps.sh replays
	@/usr/bin/python3 tools/replays/record.py --binary build/$(PRESET)/src/app/stylesprint $(ARGS)

# Runs every benchmark (a few minutes) and writes the figures into docs/performance.md.
bench: build
	@bash scripts/bench-report.sh build/$(PRESET)

# Builds the libFuzzer targets with clang and the sanitizers, then runs each for FUZZ_TIME seconds
# from its corpus in fuzz/corpus (new inputs go to build/fuzz/corpus, findings to build/fuzz/findings).
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash scripts/fuzz.sh build/fuzz $(FUZZ_TIME)

# Rebuilds every model under assets/Models from the scripts in tools/art with Blender (run
# single-threaded, one model at a time); the same scripts give the same files. See docs/art.md.
art:
	@bash scripts/install-deps.sh art
	@blender -b --factory-startup -noaudio -t 1 --python-exit-code 1 --python tools/art/build.py -- $(ARGS) \
		| grep -E '^(built|Error|Traceback)' || true
	@test -z "$$(git status --porcelain assets/Models 2>/dev/null)" || echo "art: models changed (git status assets/Models)"

# The game for the browser (WebAssembly and WebGL2) in build/web/page, with emscripten.
web:
	@bash scripts/install-deps.sh web
	@bash scripts/web-build.sh $(JOBS)

# Serves build/web/page (see WEB_HOST above; the phone needs the machine's address on its network).
web-serve: web
	@/usr/bin/python3 scripts/web-serve.py --host $(WEB_HOST) --port $(WEB_PORT) build/web/page

clean:
	@rm -rf build
