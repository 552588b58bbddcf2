#!/usr/bin/env bash
# levelmap on a tiny fixture (one room, one level, one reward level): a PNG per record, named
# by its id; a level whose template is missing is one line naming the record, and exit 1.
# Usage: levelmap_fixture.sh LEVELMAP FIXTURE WORKDIR
set -u
exe=$1 fixture=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$exe" --assets "$fixture" --out "$work/maps" > "$work/good.log" 2>&1 ||
  { echo "levelmap_fixture: failed on the fixture"; cat "$work/good.log"; exit 1; }
for name in level_7 reward_70; do
  [ "$(head -c 8 "$work/maps/$name.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    { echo "levelmap_fixture: no picture $name.png"; ls "$work/maps"; cat "$work/good.log"; exit 1; }
done
[ "$(ls "$work/maps" | wc -l)" -eq 2 ] || { echo "levelmap_fixture: unexpected files"; ls "$work/maps"; exit 1; }

cp -r "$fixture" "$work/broken"
sed -i 's/"id": 70, "levelId": 1/"id": 70, "levelId": 9/' "$work/broken/game_data.json"
if "$exe" --assets "$work/broken" --out "$work/broken-maps" > "$work/broken.log" 2>&1; then
  echo "levelmap_fixture: a missing template passed"; cat "$work/broken.log"; exit 1
fi
grep -q "insertLevels id 70: levelId: the region template Level/Level_9 does not exist" "$work/broken.log" ||
  { echo "levelmap_fixture: no line naming the record"; cat "$work/broken.log"; exit 1; }
[ -f "$work/broken-maps/level_7.png" ] || { echo "levelmap_fixture: the good level was not drawn"; exit 1; }
echo "levelmap_fixture: 2 maps; a missing template is reported"
