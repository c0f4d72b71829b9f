#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo project and starts the
# Editor on it under Wine. `run-demo.sh game` starts the Game on the demo
# stage Stage01 instead, `run-demo.sh title` the Game at its title screen.
# Without a display the program runs in an Xvfb display of its own for a few
# seconds: a screenshot of that screen is saved in the demo project (its path
# is printed), then the program is closed as a user would close it (Escape
# in the Game, WM_CLOSE for the Editor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh native windows
demo=$root/build/demo-project
prefix=$root/build/windows/wineprefix
build/native/demo/make_demo_project "$demo"
cp build/windows/bin/Editor.exe build/windows/bin/Game.exe build/windows/bin/Vox.dll "$demo/"
cd "$demo"
program=Editor
args=()
if [ "${1:-}" = game ]; then
  program=Game
  args=('data\vesk\Stage01.vesk_421')
elif [ "${1:-}" = title ]; then
  program=Game
fi
run() { "$root/scripts/wine-run.sh" "$prefix" "$@"; }

if [ -n "${DISPLAY:-}" ]; then
  run ./$program.exe "${args[@]}" || true
else
  echo "run-demo: no display here, so the $program runs under Xvfb (invisible) and is shown by a screenshot"
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  pid=
  trap 'rm -f "$display_file"; [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$display_file")
  # Xvfb has no window manager, so nothing would draw the windows' captions:
  # for this run Wine draws them itself, and the screenshot shows the
  # program's name and its open stage in the title. (The Editor's stage
  # window has no map view yet: its canvas is an empty rectangle.)
  x11key='HKCU\Software\Wine\X11 Driver'
  run reg add "$x11key" /v Decorated /d N /f >/dev/null 2>&1 || true
  rm -f "Report_$program.txt"
  run ./$program.exe "${args[@]}" >/dev/null 2>&1 &
  pid=$!
  # The Game: past its first play frame and the start banners; the Editor:
  # its stage window open on Stage01.
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    if [ $program = Game ]; then
      grep -q "^Time : First play frame" Report_Game.txt 2>/dev/null && break
    else
      xdotool search --name 'Stage01' >/dev/null 2>&1 && break  # the stage window, not the hidden frame
    fi
    sleep 0.1
  done
  # A few seconds of the program, then its screen once it shows more than
  # a flat colour (at most 30 s more).
  sleep 3
  shot=$demo/screenshot_$program.png
  for _ in $(seq 1 30); do
    import -window root "$shot" 2>/dev/null || true
    [ "$(identify -format '%k' "$shot" 2>/dev/null || echo 0)" -gt 8 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  if [ -f "$shot" ]; then
    kill -0 "$pid" 2>/dev/null || echo "run-demo: the $program had ended by itself before the screenshot"
    echo "run-demo: screenshot of the $program: $shot"
  else
    echo "run-demo: no screenshot could be taken"
  fi
  if [ $program = Game ]; then
    for id in $(xdotool search --classname game.exe 2>/dev/null); do xdotool key --window "$id" Escape 2>/dev/null || true; done
  else
    run cmd /c taskkill /im Editor.exe >/dev/null 2>&1 || true  # WM_CLOSE to its windows
  fi
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "run-demo: the $program did not close; ending it"
    kill -KILL "$pid" 2>/dev/null || true  # SIGTERM would end one Wine thread only
  fi
  wait "$pid" 2>/dev/null || true
  pid=
  run reg delete "$x11key" /v Decorated /f >/dev/null 2>&1 || true
fi
echo "run-demo: the $program wrote $demo/Report_$program.txt:"
# The report log is Shift-JIS (as the programs write it); the terminal gets
# it in its own encoding.
charset=$(locale charmap 2>/dev/null || echo UTF-8)
if command -v iconv >/dev/null; then
  iconv -c -f CP932 -t "$charset//TRANSLIT" "Report_$program.txt"
else
  cat "Report_$program.txt"
fi
