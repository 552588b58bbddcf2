#!/usr/bin/env bash
# stringcheck names each kind of problem in a small broken asset folder and exits 1.
# Usage: stringcheck_problems.sh STRINGCHECK FIXTURE
set -u
out=$("$1" --assets "$2")
rc=$?
failures=0
[ $rc -eq 1 ] || { echo "stringcheck exited $rc, not 1"; failures=1; }
for line in 'en: unused "c.unused"' 'de: missing "toast.no_ads"' \
    'de: "a.level" has placeholders {lvl}, English {level}' 'de: "b.same" is still the English text' \
    'ja: offered in the settings but has no table'; do
  grep -qxF -- "$line" <<< "$out" || { echo "stringcheck did not say: $line"; failures=1; }
done
[ $failures -eq 0 ] && echo "stringcheck: every kind of problem named"
exit $failures
