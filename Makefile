# The two commands: `make play` runs the game, `make test` runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

.PHONY: play test build bench configure fuzz

configure:
	@scripts/bootstrap
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@scripts/play $(BUILD) $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@$(BUILD)/skitter_bench

# Every fuzz target for FUZZ_SECONDS (clang's libFuzzer with address and undefined-behaviour checks).
fuzz:
	@scripts/bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@scripts/fuzz build/fuzz $(FUZZ_SECONDS)
