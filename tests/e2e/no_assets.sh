#!/usr/bin/env bash
# A copy of the executable far from the project, with no --assets: one line that says so and
# how to pass the folder, nothing else, and exit 1.
# Usage: no_assets.sh SKITTER (the copy goes to a fresh folder under /tmp, outside the project)
set -u
exe=$1
work=$(mktemp -d /tmp/skitter-no-assets.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/cwd"
cp "$exe" "$work/bin/skitter"
cd "$work/cwd"
"$work/bin/skitter" --headless --frames 1 --data-dir "$work/data" > out.log 2> err.log
rc=$?
[ "$rc" = 1 ] || { echo "no_assets: exit $rc, expected 1"; cat err.log; exit 1; }
[ "$(wc -l < err.log)" = 1 ] || { echo "no_assets: expected one line"; cat err.log; exit 1; }
grep -q -- "--assets" err.log || { echo "no_assets: the line does not name --assets"; cat err.log; exit 1; }
echo "no_assets: $(cat err.log)"
