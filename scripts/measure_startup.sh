#!/usr/bin/env bash
# Start-up time and peak memory of the built program under Xvfb: the time from start to the
# opening window and to the main window (polled with xdotool), and the peak resident size from
# /usr/bin/time -v, over five runs. Usage: scripts/measure_startup.sh [path-to-velkaro]
set -u
program=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/default/app/velkaro}
copy=$(mktemp -d)/velkaro-timed
cp "$program" "$copy"
display=:$((300 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 0.5
export DISPLAY=$display
for run in 1 2 3 4 5; do
  report=$(mktemp)
  start=$(date +%s%N)
  /usr/bin/time -v -o "$report" "$copy" >/dev/null 2>&1 &
  timed=$!
  until xdotool search --onlyvisible --name '^オープニング$' >/dev/null 2>&1; do sleep 0.005; done
  opening=$(date +%s%N)
  until xdotool search --onlyvisible --name '^velkaro$' >/dev/null 2>&1; do sleep 0.005; done
  main=$(date +%s%N)
  sleep 0.5
  pkill -TERM -x velkaro-timed
  wait "$timed"
  echo "run $run: opening window $(( (opening - start) / 1000000 )) ms," \
    "main window $(( (main - start) / 1000000 )) ms," \
    "peak RSS $(awk '/Maximum resident/ {print $6}' "$report") kB"
done
