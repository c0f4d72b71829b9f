#!/usr/bin/env bash
# Starts Editor.exe under Wine in a fresh project folder and checks that it
# writes its report log beginning with the version line. (Game.exe, which
# stops at an error box without a project, is started on the demo project
# by game_play.sh, which checks the same.) Also checks that Game.exe does not
# import the libraries that only some dialogs need (common controls, file
# dialogs, the shell): an imported library is loaded and initialised before
# the program's first line, at every start; the Game finds their functions
# when a dialog first needs them.
# Usage: start_programs.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
for program in Editor; do
  timeout 120 "$src/scripts/wine-run.sh" "$build/wineprefix" "$build/bin/$program.exe" || true
  log="Report_$program.txt"
  if [ ! -f "$log" ]; then
    echo "FAIL: $program.exe wrote no $log"; status=1; continue
  fi
  first=$(head -n 1 "$log" | tr -d '\r')
  if [ "$first" != "App : ver 421" ]; then
    echo "FAIL: $log begins with '$first'"; status=1; continue
  fi
  grep -q "^OS : " "$log" || { echo "FAIL: $log has no system report"; status=1; continue; }
  echo "ok: $program.exe wrote $log"
done
objdump=$(command -v x86_64-w64-mingw32-objdump || true)
if [ -n "$objdump" ]; then
  imported=$("$objdump" -p "$build/bin/Game.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in comctl32.dll comdlg32.dll shell32.dll; do
    if grep -qx "$dll" <<<"$imported"; then echo "FAIL: Game.exe imports $dll"; status=1; fi
  done
  grep -qx user32.dll <<<"$imported" || { echo "FAIL: no import table read from Game.exe"; status=1; }
  [ $status = 0 ] && echo "ok: Game.exe imports no dialog library"
fi
exit $status
