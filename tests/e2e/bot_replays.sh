#!/usr/bin/env bash
# A bot run is a replay: the same seed gives the same levels, shots and coins, byte for byte.
# Usage: bot_replays.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
for run in a b; do
  "$exe" --headless --autoplay --levels 1-3 --seed 7 --assets "$assets" --data-dir "$work/$run" \
    --report "$work/$run.jsonl" > "$work/$run.log" 2>&1 || { echo "bot_replays: run $run failed"; tail "$work/$run.log"; exit 1; }
done
[ -s "$work/a.jsonl" ] || { echo "bot_replays: no report"; exit 1; }
cmp "$work/a.jsonl" "$work/b.jsonl" || { echo "bot_replays: two runs with one seed differ"; diff "$work/a.jsonl" "$work/b.jsonl"; exit 1; }
echo "bot_replays: $(wc -l < "$work/a.jsonl") levels replayed identically"
