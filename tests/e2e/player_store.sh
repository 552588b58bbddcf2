#!/usr/bin/env bash
# Developer runs never touch the player's progress: the bot and the panel pictures, run without
# --data-dir, keep their own store (DATA/bot/) and leave the player's saved level as it was.
# Usage: player_store.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work/xdg/skitter"
export XDG_DATA_HOME="$work/xdg"
player="$work/xdg/skitter/prefs.db"
sqlite3 "$player" "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value); INSERT INTO prefs VALUES('Level','int',11);"
failures=0
check() {
  local name=$1 level
  level=$(sqlite3 "$player" "select value from prefs where key='Level'")
  if [ "$level" != 11 ]; then
    echo "player_store: $name changed the player's level to $level"; failures=$((failures + 1))
  fi
}
"$exe" --headless --autoplay --levels 1-1 --seed 1 --assets "$assets" > "$work/bot.log" 2>&1 \
  || { echo "player_store: the bot run failed"; tail -n 3 "$work/bot.log"; failures=$((failures + 1)); }
check "--autoplay --levels 1-1"
[ -f "$work/xdg/skitter/bot/prefs.db" ] || { echo "player_store: the bot kept no store of its own"; failures=$((failures + 1)); }
"$exe" --headless --scene PlayScene --open hud --levels 4 --frames 3 --assets "$assets" > "$work/open.log" 2>&1 \
  || { echo "player_store: the panel run failed"; tail -n 3 "$work/open.log"; failures=$((failures + 1)); }
check "--open hud --levels 4"
[ $failures -eq 0 ] && echo "player_store: the player's level stayed 11"
exit $failures
