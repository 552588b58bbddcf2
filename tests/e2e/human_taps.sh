#!/usr/bin/env bash
# On this seed the human profile's tap spread once landed on the HUD's pause button at level 17
# and the bot then gave the level up as stuck: every level must be won, from a fresh store.
# Usage: human_taps.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$exe" --headless --autoplay --player human --levels 1-17 --seed 5 --assets "$assets" --data-dir "$work/data" \
  > "$work/run.log" 2>&1
rc=$?
[ $rc -eq 0 ] && { echo "human_taps: levels 1-17 won"; exit 0; }
echo "human_taps: exit $rc"; grep -a "autoplay:" "$work/run.log" | tail -n 3
exit 1
