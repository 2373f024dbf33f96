# Front door. `make play` starts the game, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/install-deps.sh).
PRESET ?= default
JOBS   ?= $(shell nproc)
ARGS   ?=

.PHONY: play test test-asan build deps bench asset-check level-bake clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@bash scripts/play.sh build/$(PRESET)/src/app/stylesprint $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

asset-check: build
	@build/$(PRESET)/tools/asset-check/asset-check

# Bakes every level's objects list into its road template; ARGS="--check" only compares.
level-bake: build
	@build/$(PRESET)/tools/level-bake/level-bake $(ARGS)

# Runs every benchmark (a few minutes) and writes the figures into docs/performance.md.
bench: build
	@bash scripts/bench-report.sh build/$(PRESET)

clean:
	@rm -rf build
