#!/usr/bin/env bash
# Progress is saved when the game is stopped from outside, and a run whose saves fail says so.
# Usage: save_points.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "save_points: $*"; failures=$((failures + 1)); }
stored() { sqlite3 "$1/prefs.db" "SELECT value FROM prefs WHERE key = '$2'" 2>/dev/null; }

# A store that cannot be opened: the bot plays, then exits 1 naming the lost saves.
mkdir -p "$work/blocked/prefs.db"
"$exe" --headless --autoplay --seed 1 --count 1 --assets "$assets" --data-dir "$work/blocked" > "$work/blocked.log" 2>&1
rc=$?
[ $rc -ne 0 ] || fail "a run that saved nothing exited 0"
grep -q "progress could not be saved" "$work/blocked.log" || fail "a run that saved nothing did not say so"

# SIGTERM in a bot run: progress saved, the stop named (not "the frame limit").
"$exe" --headless --autoplay --seed 2 --levels 1-60 --assets "$assets" --data-dir "$work/term" > "$work/term.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do [ "$(stored "$work/term" Level)" -ge 3 ] 2>/dev/null && break; sleep 0.1; done
kill -TERM $pid
wait $pid
rc=$?
[ $rc -ne 0 ] || fail "a bot run stopped half-way exited 0"
grep -q "stopped (SIGTERM)" "$work/term.log" || fail "the bot run did not say it was stopped by SIGTERM"
grep -q "frame limit" "$work/term.log" && fail "SIGTERM was reported as the frame limit"
[ "$(stored "$work/term" Level)" -ge 3 ] 2>/dev/null || fail "the levels won before SIGTERM are not stored"

# SIGTERM in a game without the bot: a clean quit that saves what the start wrote.
"$exe" --headless --assets "$assets" --data-dir "$work/game" > "$work/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 50); do [ -e "$work/game/prefs.db" ] && break; sleep 0.1; done
sleep 1
kill -TERM $pid
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "a game stopped by SIGTERM exited $rc"
[ -n "$(stored "$work/game" login_time)" ] || fail "the game stopped by SIGTERM did not save on the way out"

[ $failures -eq 0 ] && echo "save_points: saved when stopped, failures said"
exit $failures
