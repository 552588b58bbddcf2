#!/usr/bin/env bash
# A run that cannot do what it was asked exits non-zero with a line saying why.
# Usage: exit_codes.sh SKITTER ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cp -r "$assets" "$work/broken-assets"
echo '{"levels": ' > "$work/broken-assets/game_data.json"
failures=0
# expect_failure NAME WORD ARGS...: the run exits non-zero and its output names WORD.
expect_failure() {
  local name=$1 word=$2
  shift 2
  "$exe" --headless --autoplay --seed 1 --data-dir "$work/data-$name" "$@" > "$work/$name.log" 2>&1
  local rc=$?
  if [ $rc -eq 0 ]; then
    echo "exit_codes: $name exited 0"; tail -n 5 "$work/$name.log"; failures=$((failures + 1))
  elif ! grep -qi -- "$word" "$work/$name.log"; then
    echo "exit_codes: $name exited $rc without saying \"$word\""; tail -n 5 "$work/$name.log"; failures=$((failures + 1))
  fi
}
expect_failure unusable-config game_data --assets "$work/broken-assets" --count 1
expect_failure nan-step fixed-dt --assets "$assets" --fixed-dt nan --count 1
expect_failure unwritable-report report --assets "$assets" --count 1 --report "$work/no/such/dir/report.jsonl"
expect_failure frame-limit "frame limit" --assets "$assets" --count 3 --frames 30
[ $failures -eq 0 ] && echo "exit_codes: every bad run failed loudly"
exit $failures
