# The two commands: `make play` runs the game, `make test` runs every test.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

.PHONY: play test build bench configure shots web serve-web test-web fuzz bench-peers art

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
shots: build
	@SDL_VIDEODRIVER=offscreen $(BUILD)/uishots $(or $(OUT),shots)

# The models of assets/Models, remade by the Blender scripts of tools/art (four at a time); the
# .glb files are committed, so nothing else needs Blender.
art:
	@scripts/bootstrap art
	@ls tools/art/*.py | grep -v -e /artlib.py -e /grips.py | xargs -P 4 -I{} sh -c \
		'blender -b --factory-startup --python-exit-code 1 -P {} >/tmp/skitter-art-$$(basename {} .py).log 2>&1 && echo "art: {}" || \
		{ echo "art: {} failed:"; tail -5 /tmp/skitter-art-$$(basename {} .py).log; exit 255; }'

# The browser version: `make web` builds build/web, `make serve-web` serves it on 127.0.0.1,
# `make test-web` lets the bot play it in headless Chromium.
WEB_OUT := build/web
WEB_PORT ?= 8080

web:
	@scripts/bootstrap web
	@JOBS=$(JOBS) scripts/web-build $(WEB_OUT)

serve-web: web
	@scripts/web-serve $(WEB_OUT) $(WEB_PORT)

test-web: web
	@scripts/web-fonts --check build/web-obj/webfonts/*
	@python3 tests/e2e/web_bot.py $(WEB_OUT)

# Every fuzz target for FUZZ_SECONDS (clang's libFuzzer with address and undefined-behaviour checks).
fuzz:
	@scripts/bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@scripts/fuzz build/fuzz $(FUZZ_SECONDS)

# Skitter beside Godot 3.2 and raw Bullet (bench/peers): medians and ratios of interleaved rounds.
bench-peers: build
	@command -v godot3-server >/dev/null && command -v godot3 >/dev/null || \
		{ apt-get update -qq && apt-get install -y -qq godot3-server godot3 >/dev/null; }
	@command -v xvfb-run >/dev/null || apt-get install -y -qq xvfb >/dev/null
	@python3 bench/bench_peers.py $(BUILD) $(BENCH_PEERS_ARGS)
