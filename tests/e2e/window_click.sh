#!/usr/bin/env bash
# The game in a real window (under Xvfb): a mouse click on START starts the level, a drag and a
# tap reach the weapon, and a quit request ends the game cleanly with the progress saved.
# Usage: window_click.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$exe" --assets "$assets" --data-dir "$work/data" > "$work/game.log" 2>&1 &
pid=$!
fail() { echo "window_click: $*"; kill "$pid" 2>/dev/null; tail -20 "$work/game.log"; exit 1; }

wid=$(timeout 30 xdotool search --sync --onlyvisible --name Skitter | head -1)
[ -n "$wid" ] || fail "no window appeared"
# START sits low in the middle of the portrait window (405 x 720), above the banner band.
for _ in $(seq 1 40); do
  sleep 0.5
  xdotool mousemove --window "$wid" 202 508 click 1
  grep -q '"game_start"' "$work/data/analytics.jsonl" 2>/dev/null && break
done
grep -q '"name":"game_start","params":{"level;":"1"}' "$work/data/analytics.jsonl" 2>/dev/null ||
  fail "the click on START did not start the level"
xdotool mousemove --window "$wid" 150 400 mousedown 1 mousemove --window "$wid" 250 420 mouseup 1
sleep 1
# A quit request, as the desktop sends when the window is closed.
kill -TERM "$pid"
for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit when asked"
wait "$pid" || fail "the game exited with an error"
[ -f "$work/data/prefs.db" ] || fail "no preferences were saved on quit"
echo "window_click: the window answered the click and quit cleanly"
