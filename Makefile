# The two commands: `make play` runs the game, `make test` runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: play test build bench configure bench-peers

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

# Skitter beside Godot 3.2 and raw Bullet (bench/peers): medians and ratios of interleaved rounds.
bench-peers: build
	@command -v godot3-server >/dev/null && command -v godot3 >/dev/null || \
		{ apt-get update -qq && apt-get install -y -qq godot3-server godot3 >/dev/null; }
	@command -v xvfb-run >/dev/null || apt-get install -y -qq xvfb >/dev/null
	@python3 bench/bench_peers.py $(BUILD) $(BENCH_PEERS_ARGS)
