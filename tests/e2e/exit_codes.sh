#!/usr/bin/env bash
# A run that cannot do what it was asked exits non-zero with a line saying why.
# Usage: exit_codes.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cp -r "$assets" "$work/broken-assets"
echo '{"levels": ' > "$work/broken-assets/game_data.json"
# A renamed template the play scene links to (the camera among others).
cp -r "$assets" "$work/renamed-assets"
mv "$work/renamed-assets/Prefabs/CameraRig.json" "$work/renamed-assets/Prefabs/CameraRigOld.json"
# Level 1 that cannot be won (its creature attacks at once), and level 1 naming a wave it lacks.
cp -r "$assets" "$work/unwinnable-assets"
sed -i 's/"endTime": 60.0/"endTime": 0.5/' "$work/unwinnable-assets/Level/Level_1.json"
cp -r "$assets" "$work/waveless-assets"
sed -i 's|^\( *\)"Level_1/Wave1"$|\1"Level_1/Wave9"|' "$work/waveless-assets/Level/Level_1.json"
grep -q Wave9 "$work/waveless-assets/Level/Level_1.json" || { echo "exit_codes: could not unlink level 1's wave"; exit 1; }
failures=0
# expect_failure NAME WORD ARGS...: the run exits non-zero and its output names WORD.
expect_failure() {
  local name=$1 word=$2
  shift 2
  timeout 300 "$exe" --headless --autoplay --seed 1 --data-dir "$work/data-$name" "$@" > "$work/$name.log" 2>&1
  local rc=$?
  if [ $rc -eq 0 ]; then
    echo "exit_codes: $name exited 0"; tail -n 5 "$work/$name.log"; failures=$((failures + 1))
  elif [ $rc -ge 124 ]; then
    echo "exit_codes: $name crashed or hung (exit $rc)"; tail -n 5 "$work/$name.log"; failures=$((failures + 1))
  elif ! grep -qi -- "$word" "$work/$name.log"; then
    echo "exit_codes: $name exited $rc without saying \"$word\""; tail -n 5 "$work/$name.log"; failures=$((failures + 1))
  fi
}
expect_failure unusable-config game_data --assets "$work/broken-assets" --count 1
expect_failure nan-step fixed-dt --assets "$assets" --fixed-dt nan --count 1
expect_failure unwritable-report report --assets "$assets" --count 1 --report "$work/no/such/dir/report.jsonl"
expect_failure frame-limit "frame limit" --assets "$assets" --count 3 --frames 30
expect_failure renamed-template "did not load cleanly" --assets "$work/renamed-assets" --count 1
expect_failure endless-levels "--levels" --assets "$assets" --levels 2147483647
expect_failure endless-step "--fixed-dt" --assets "$assets" --fixed-dt 1e-30 --count 1
expect_failure unwinnable-level "giving up" --assets "$work/unwinnable-assets" --levels 1-1
expect_failure missing-wave "no wave there" --assets "$work/waveless-assets" --levels 1-1
expect_failure unwritable-stats "stats" --assets "$assets" --count 1 --stats /dev/full
expect_failure empty-data-dir "data-dir" --assets "$assets" --count 1 --data-dir ""
[ $failures -eq 0 ] && echo "exit_codes: every bad run failed loudly"
exit $failures
