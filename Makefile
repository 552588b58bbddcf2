# The two commands: `make play` runs the game, `make test` runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: play test build bench configure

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

# Offscreen pictures of the interface a new player meets (OUT=DIR, default shots/).
.PHONY: shots
shots: build
	@SDL_VIDEODRIVER=offscreen $(BUILD)/uishots $(or $(OUT),shots)
