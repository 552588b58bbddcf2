#!/usr/bin/env bash
# layoutcheck on the shipped assets with an older interface (tests/fixtures/layout/Canvas.json,
# from before the banner's band was kept free): each fault a player saw in it is one line, and
# the exit code is 1. (The unlock badges that overlapped on the progress bar were mended in the
# bar's code, so they cannot show here.)
# Usage: layoutcheck_fixture.sh LAYOUTCHECK ASSETS FIXTURE WORKDIR
set -u
exe=$1 assets=$2 fixture=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
cp -rs "$(cd "$assets" && pwd)" "$work/assets"
rm "$work/assets/Prefabs/Canvas.json" && cp "$fixture/Canvas.json" "$work/assets/Prefabs/Canvas.json"
"$exe" --assets "$work/assets" > "$work/faults.txt" 2>&1
rc=$?
[ $rc -eq 1 ] || { echo "layoutcheck_fixture: exit $rc, not 1"; tail -5 "$work/faults.txt"; exit 1; }
missing=0
while IFS= read -r fault; do
  [ -z "$fault" ] && continue
  grep -qF -- "$fault" "$work/faults.txt" || { echo "layoutcheck_fixture: not found: $fault"; missing=1; }
done <<'FAULTS'
shop, 405x720: Canvas/ShopPanel/Panel/Box/BuyButton: under the banner
shop, 405x720: Canvas/ShopPanel/Panel/Box/AdCoinsButton: under the banner
manual, 405x720: Canvas/ManualPanel/ReturnButton: under the banner
shop, 405x720 large-text: Canvas/ShopPanel/Panel/Box/BuyButton/Caption: on another object (lies on Canvas/ShopPanel/Panel/Box/Signs0/Marker)
pause, 405x720 large-text: Canvas/PausePanel/Screen/Box/Hint: outside its panel
settings, 405x720 large-text: Canvas/SettingsPanel/Box/ReducedMotion/Label: outside its panel
reward panel, 405x720 large-text: Canvas/RewardPanel/Panel/Box/Title: outside its panel
victory, 405x720 large-text: Canvas/SettlementPanel/Victory/Title: outside its panel
fail, 405x720 large-text: Canvas/SettlementPanel/Fail/Title: outside its panel
hud, 405x720: Canvas/PauseButton: on another object (lies on Canvas/ProgressPanel/Panel/Bar/NextScene)
FAULTS
[ $missing -eq 0 ] || { tail -1 "$work/faults.txt"; exit 1; }
echo "layoutcheck_fixture: $(tail -1 "$work/faults.txt")"
