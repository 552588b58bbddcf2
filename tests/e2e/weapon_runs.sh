#!/bin/sh
# Plays levels with every weapon record through the bot, a few runs at a time, and checks that
# each run wins every level with that weapon's name on each ordinary level's report line.
# usage: tests/e2e/weapon_runs.sh SKITTER [LEVELS [JOBS [OUT_DIR [ASSETS]]]]
# (ASSETS defaults to the source tree's assets/, passed explicitly: the build may be anywhere.)
set -u
skitter=$1
levels=${2:-1-10}
jobs=${3:-4}
out=${4:-$(mktemp -d)}
assets=${5:-$(cd "$(dirname "$0")/../../assets" && pwd)}
mkdir -p "$out"
names=$(python3 -c "import json,sys; print(' '.join(r['name'] for r in json.load(open(sys.argv[1]))['armsDatas']))" "$assets/game_data.json")

run() {
    name=$1
    data=$(mktemp -d)
    "$skitter" --headless --autoplay --weapon "$name" --levels "$levels" --report "$out/$name.jsonl" \
        --data-dir "$data" --assets "$assets" > "$out/$name.log" 2>&1
    rc=$?
    rm -rf "$data"
    python3 - "$out/$name.jsonl" "$name" "$rc" <<'PY'
import json, sys
path, name, rc = sys.argv[1], sys.argv[2], int(sys.argv[3])
try:
    lines = [json.loads(l) for l in open(path)]
except OSError:
    lines = []
ordinary = [l for l in lines if not l.get("reward")]
bad = [l for l in lines if l["result"] != "won"] + [l for l in ordinary if l["weapon"] != name]
ok = rc == 0 and lines and not bad
print("%-20s %s  exit %d, %d games (%d ordinary), all won: %s, named: %s" % (
    name, "PASS" if ok else "FAIL", rc, len(lines), len(ordinary),
    all(l["result"] == "won" for l in lines), all(l["weapon"] == name for l in ordinary)))
PY
}

running=0
for name in $names; do
    run "$name" > "$out/$name.result" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n 2>/dev/null || wait; running=$((running - 1)); fi
done
wait
cat "$out"/*.result
! grep -q FAIL "$out"/*.result
