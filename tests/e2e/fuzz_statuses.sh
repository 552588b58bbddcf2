#!/usr/bin/env bash
# scripts/fuzz judges each target by the status it left, never by `wait PID` (a pid the shell has
# forgotten after the machine reused it would fail the run with no finding). Stub targets stand
# in for the fuzzers: all clean exits 0; one that fails exits 1 and is named.
# Usage: fuzz_statuses.sh SOURCE_DIR WORKDIR
set -u
src=$1 work=$2
rm -rf "$work" && mkdir -p "$work/build/fuzz"
stub() { printf '#!/bin/sh\necho "stat::number_of_executed_units: 7"\nexit %s\n' "$2" > "$work/build/fuzz/$1"; chmod +x "$work/build/fuzz/$1"; }
for n in 1 2 3 4 5 6 7 8; do stub "fuzz_clean$n" 0; done
failures=0
if ! "$src/scripts/fuzz" "$work/build" 1 2 > "$work/clean.log" 2>&1; then
  echo "fuzz_statuses: clean targets failed the run"; cat "$work/clean.log"; failures=$((failures + 1))
fi
stub fuzz_found 1
"$src/scripts/fuzz" "$work/build" 1 2 > "$work/found.log" 2>&1
rc=$?
if [ $rc -ne 1 ] || ! grep -q "fuzz_found FAILED" "$work/found.log"; then
  echo "fuzz_statuses: a failing target gave exit $rc"; cat "$work/found.log"; failures=$((failures + 1))
fi
if grep -q "not a child" "$work/clean.log" "$work/found.log"; then
  echo "fuzz_statuses: the shell waited on a pid it did not know"; failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "fuzz_statuses: every target judged by its own status"
exit $failures
