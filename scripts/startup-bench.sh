#!/usr/bin/env bash
# Start-up of the Game under Wine: from process start to the first play
# frame. First the demo project (Stage01) in Direct3D and in DirectDraw
# mode, each start followed by one of start_floor in the same mode, with
# the Game's first play frame against the floor's whole run ("all done")
# and the median of every "Time :" step line of the demo's report logs.
# Then (unless STARTUP_LARGE=0) the large project of the generator
# (make_demo_project --large: stage Large, 256 x 256 cells, 2,000 placed
# characters, 1,000 palette characters with flows, full palettes).
# Each project is started RUNS times (default 5) after one warm-up start;
# the figures are medians: the wall time from launching the program to the
# report log's "Time : First play frame" line, the same time as the Game
# measured it from its process creation, its project and stage loading, and
# from its start-up step lines: when the display and its report were ready,
# the fonts with their digit pictures, and the play scene's bitmaps, and the
# processor time the Game had used by its first play frame (all threads: on
# a busy machine it varies far less than the wall times). The in-game times
# of every run follow in brackets: on a shared machine they spread widely.
# Last the floor's own steps in each mode: start_floor, a minimal program
# doing only what a start-up cannot avoid (window, device, one frame, one
# font, one picture).
# Usage: startup-bench.sh [RUNS]   (needs build/windows; run by bench.sh)
# STARTUP_BIN=FOLDER times the Game.exe and Vox.dll of another build (for a
# before-and-after comparison); the floor program is always this tree's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
runs=${1:-5}
limit_s=${STARTUP_LIMIT_S:-60}  # a start that shows no play frame by then counts as failed
win=$root/build/windows
[ -f "$win/build.ninja" ] || "$root/scripts/build.sh" windows >/dev/null
cmake --build "$win" --target Game.exe Vox start_floor >/dev/null
generator=$root/build/native/demo/make_demo_project
[ -x "$generator" ] || { "$root/scripts/build.sh" native >/dev/null; }
prefix=$win/wineprefix
work=$root/build/startup-bench
rm -rf "$work"
mkdir -p "$work"
"$generator" "$work/demo" >/dev/null
"$generator" --large "$work/large" >/dev/null
bin=${STARTUP_BIN:-$win/bin}
for p in demo large; do cp "$bin/Game.exe" "$bin/Vox.dll" "$work/$p/"; done

export WINEPREFIX=$prefix
wineserver -p 2>/dev/null || true  # one server for every start, as on a desktop
game=
trap '[ -n "$game" ] && kill -KILL "$game" 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
now_ms() { echo $(($(date +%s%N) / 1000000)); }
field() { tr -d '\r' <Report_Game.txt | sed -n "s/^Time : $1 \([0-9]*\) ms.*/\1/p" | head -n 1; }
cpu() { tr -d '\r' <Report_Game.txt | sed -n "s/^Time : $1 [0-9]* ms (CPU \([0-9]*\) ms).*/\1/p" | head -n 1; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "?"; else print v[int((NR + 1) / 2)] }'; }

# One start: prints "wall first project stage" in milliseconds.
start_once() {
  rm -f Report_Game.txt
  local t0 t1
  t0=$(now_ms)
  "$root/scripts/wine-run.sh" "$prefix" ./Game.exe "$1" >/dev/null 2>&1 &
  game=$!
  local seen=0
  while [ $(($(now_ms) - t0)) -lt $((limit_s * 1000)) ]; do
    grep -q "^Time : First play frame" Report_Game.txt 2>/dev/null && { seen=1; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.02
  done
  t1=$(now_ms)
  [ $seen = 1 ] || t1=timeout
  local id
  for id in $(xdotool search --classname game.exe 2>/dev/null); do xdotool key --window "$id" Escape 2>/dev/null || true; done
  for _ in $(seq 1 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$game" 2>/dev/null || true  # SIGTERM would end one Wine thread only
  wait "$game" 2>/dev/null || true
  game=
  [ "$t1" = timeout ] && { echo "timeout"; return; }
  # Where the in-game time goes, from the start-up step lines: display set-up
  # with its report, fonts and digit pictures, the play scene's bitmaps.
  local shown=$(field 'Display report') bmp=$(field 'Bitmaps loaded') fonts=$(field 'Fonts made')
  local sound=$(field 'Sound set up') set=$(field 'Play bitmaps loaded')
  echo "$((t1 - t0)) $(field 'First play frame') $(field Project) $(field Stage) ${shown:-?}" \
    "$((${fonts:-0} - ${bmp:-0})) $((${set:-0} - ${sound:-0})) $(cpu 'First play frame')"
}

# The demo in each display mode against the floor in the same mode, the
# starts interleaved (Game, floor, Game, floor ...) so that both meet the
# same load on a shared machine.
set_mode() {  # set_mode d3d9|ddraw: the demo's System.ini display switch
  local on=1
  [ "$1" = ddraw ] && on=0
  sed -i "s/^Direct3D=[0-9]*/Direct3D=$on/" "$work/demo/System.ini"
}
floor=$win/game/platform/start_floor.exe
floor_once() {  # floor_once MODE: one start of start_floor, its lines kept
  (cd "$work" && timeout 60 "$root/scripts/wine-run.sh" "$prefix" "$floor" "$1" 2>/dev/null | tr -d '\r' \
    >"$work/floor.$1.$2.txt") || true
}
floor_field() { sed -n "s/^$1  *\([0-9][0-9]*\) ms.*/\1/p" "$work"/floor.$2.*.txt; }
cd "$work/demo"
mkdir -p "$work/reports"
for mode in d3d9 ddraw; do set_mode $mode; start_once 'data\vesk\Stage01.vesk_421' >/dev/null; done  # warm-up
for run in $(seq 1 "$runs"); do
  for mode in d3d9 ddraw; do
    set_mode $mode
    start_once 'data\vesk\Stage01.vesk_421' >>"times.$mode.txt"
    [ -f Report_Game.txt ] && tr -d '\r' <Report_Game.txt >"$work/reports/$mode.$run.txt"
    floor_once $mode "$run"
  done
done
set_mode d3d9
echo "demo (Stage01) against start_floor, median of $runs interleaved starts each (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-6s %10s %10s %10s %10s %8s %10s\n' mode "wall ms" "in-game ms" "CPU ms" "floor ms" "ratio" "floor 1st"
for mode in d3d9 ddraw; do
  game_ms=$(cut -d' ' -f2 "times.$mode.txt" | median)
  floor_ms=$(floor_field 'all done' $mode | median)
  ratio=$(awk -v g="$game_ms" -v f="$floor_ms" 'BEGIN { if (f > 0 && g ~ /^[0-9]+$/) printf "%.2f", g / f; else print "?" }')
  printf '%-6s %10s %10s %10s %10s %8s %10s  (%s ms)\n' $mode "$(cut -d' ' -f1 "times.$mode.txt" | median)" \
    "$game_ms" "$(cut -d' ' -f8 "times.$mode.txt" | median)" "$floor_ms" "$ratio" \
    "$(floor_field 'first frame shown' $mode | median)" \
    "$(cut -d' ' -f2 "times.$mode.txt" | sort -n | tr '\n' ' ' | sed 's/ $//')"
done
echo "goal: the demo's first play frame within 1.5 x the floor (ratio <= 1.50) in both modes"
# Every "Time : <step> N ms" line of the demo's report logs (the step's
# own time, or when it ended since the process began), median per mode.
echo "the demo's report log steps, median ms (d3d9 / ddraw):"
steps() { awk '/^Time : / { r = substr($0, 8); if (match(r, / [0-9]+ ms/)) print substr(r, 1, RSTART - 1) "|" substr(r, RSTART + 1) + 0 }' "$@"; }
steps "$work"/reports/*.txt | cut -d'|' -f1 | awk '!seen[$0]++' |
  while IFS= read -r step; do
    line="  $(printf '%-40s' "$step")"
    for mode in d3d9 ddraw; do
      v=$(steps "$work"/reports/$mode.*.txt | awk -F'|' -v s="$step" '$1 == s { print $2 }' | median)
      line="$line $(printf '%8s' "$v")"
    done
    echo "$line"
  done

echo "large project: start-up to the first play frame, median of $runs (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-8s %10s %12s %10s %10s %10s %10s %10s %10s\n' project "wall ms" "in-game ms" "project" "stage" \
  "display" "fonts" "play bmp" "CPU ms"
for p in large; do
  [ "${STARTUP_LARGE:-1}" = 0 ] && continue
  cd "$work/$p"
  stage='data\vesk\Large.vesk_421'
  # Warm-up: disk cache and Wine's first start.
  if [ "$(start_once "$stage")" = timeout ]; then
    printf '%-8s no play frame within %s s (stage set-up: %s)\n' "$p" "$limit_s" \
      "$(tr -d '\r' <Report_Game.txt | grep -E '^(In|Out) SetStage' | tail -n 1)"
    continue
  fi
  : >times.txt
  for _ in $(seq 1 "$runs"); do start_once "$stage" >>times.txt; done
  printf '%-8s' "$p"
  for column in 1 2 3 4 5 6 7 8; do printf ' %10s' "$(cut -d' ' -f$column times.txt | median)"; done
  printf '  (%s ms)\n' "$(cut -d' ' -f2 times.txt | sort -n | tr '\n' ' ' | sed 's/ $//')"
done
echo "goal on the large project: first frame under 1000 ms, of which loading under 200 ms"

# The floor's own steps, median of the starts above.
for mode in d3d9 ddraw; do
  echo "floor (start_floor $mode, median of $runs, ms):"
  cat "$work"/floor.$mode.*.txt | sed -n 's/^\(.*[^ ]\)  *\([0-9][0-9]*\) ms.*/\1/p' | awk '!seen[$0]++' |
    while IFS= read -r step; do
      printf '  %-28s %6s\n' "$step" "$(floor_field "$step" $mode | median)"
    done
done
