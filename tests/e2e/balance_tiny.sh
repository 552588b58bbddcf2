#!/usr/bin/env bash
# The balance report on one level and one seed: a CSV row per profile, the plot, and the same
# figures when run again (the human profile's draws are seeded too).
# Usage: balance_tiny.sh BALANCE ASSETS WORKDIR
set -u
exe=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
for run in a b; do
  "$exe" --assets "$assets" --seeds 1 --levels 1-1 --jobs 2 --out "$work/$run" > "$work/$run.log" 2>&1 ||
    { echo "balance_tiny: run $run failed"; cat "$work/$run.log"; exit 1; }
done
csv=$work/a/balance.csv
[ "$(head -1 "$csv")" = "order,level,reward,id,levelId,map,player,games,wins,stuck,win_rate,mean_time_to_win,mean_shots,mean_coins,least_attack_left" ] ||
  { echo "balance_tiny: unexpected header"; head -1 "$csv"; exit 1; }
for player in perfect human; do
  grep -Eq "^1,1,0,1,1,1,$player,1,1,0,1\.00,[0-9]+\.[0-9]{2},[0-9]+\.[0-9]{2},[0-9]+\.[0-9]{2},[0-9]+\.[0-9]{2}$" "$csv" ||
    { echo "balance_tiny: no won row for $player"; cat "$csv"; exit 1; }
done
[ "$(wc -l < "$csv")" -eq 3 ] || { echo "balance_tiny: expected two rows"; cat "$csv"; exit 1; }
[ "$(head -c 8 "$work/a/balance.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  { echo "balance_tiny: balance.png is not a PNG"; exit 1; }
cmp "$csv" "$work/b/balance.csv" || { echo "balance_tiny: two runs differ"; diff "$csv" "$work/b/balance.csv"; exit 1; }
echo "balance_tiny: $(($(wc -l < "$csv") - 1)) rows, repeatable"
