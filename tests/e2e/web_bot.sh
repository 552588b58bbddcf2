#!/usr/bin/env bash
# The browser version in headless Chromium, served from 127.0.0.1: the bot wins levels 1-3 in
# the page, a 405 x 720 screenshot shows the room and the HUD, and after a reload (the same
# browser profile, a new browser) the saved level is still there.
# Usage: web_bot.sh WEB_DIR [WORKDIR]
set -u
web=$(realpath "$1")
work=$(realpath -m "${2:-$(dirname "$web")/e2e-web}")
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
fail() { echo "web_bot: $*"; exit 1; }
[ -f "$web/index.html" ] && [ -f "$web/skitter.wasm" ] || fail "no page in $web (make web)"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 1 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
url="http://127.0.0.1:$port/"

# One headless browser run of the page; the profile (and its stored progress) persists across runs.
browse() {
  local budget=$1
  shift
  timeout 900 chromium --headless --no-sandbox --user-data-dir="$work/profile" --window-size=405,720 \
    --hide-scrollbars --mute-audio --autoplay-policy=no-user-gesture-required \
    --virtual-time-budget="$budget" "$@" 2>>"$work/chromium.log"
}
# The text of one <pre id=...> of a dumped page.
pre() { python3 "$here/web_page.py" text "$1" "$2"; }

# 1. The bot wins levels 1-3 in the page.
browse 900000 --dump-dom "${url}?autoplay=1&levels=1-3&seed=2" >"$work/run1.html"
[ "$(pre "$work/run1.html" status)" = "exit 0" ] ||
  fail "the bot did not finish levels 1-3 (status: $(pre "$work/run1.html" status))"
python3 "$here/web_page.py" won "$work/run1.html" 1 2 3 || fail "levels 1-3 were not all won in the page"
echo "web_bot: levels 1-3 won in the page; $(pre "$work/run1.html" stats)"

# 2. After a reload the saved progress is there: the bot's next game is the level after them.
browse 300000 --dump-dom "${url}?autoplay=1&count=1&seed=2" >"$work/run2.html"
next=$(python3 "$here/web_page.py" first-level "$work/run2.html")
[ "${next:-0}" -ge 4 ] || fail "after the reload the game began at level ${next:-none}, not the saved one"
echo "web_bot: after a reload the game went on at level $next"

# 3. A person's view at 405 x 720: the room and the HUD at their places.
browse 20000 --screenshot="$work/shot.png" "${url}" >/dev/null
python3 "$here/web_page.py" shot "$work/shot.png" || fail "the screenshot does not show the room and the HUD ($work/shot.png)"
echo "web_bot: the page shows the room and the HUD"
