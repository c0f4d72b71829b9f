#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo project and starts the
# Editor on it under Wine (under Xvfb when there is no display).
# `run-demo.sh game` starts the Game on the demo stage Stage01 instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh native windows
demo=$root/build/demo-project
build/native/demo/make_demo_project "$demo"
cp build/windows/bin/Editor.exe build/windows/bin/Game.exe build/windows/bin/Vox.dll "$demo/"
cd "$demo"
program=Editor
args=()
if [ "${1:-}" = game ]; then
  program=Game
  args=('data\vesk\Stage01.vesk_421')
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "run-demo: no display here, so the $program runs under Xvfb (invisible)"
fi
"$root/scripts/wine-run.sh" "$root/build/windows/wineprefix" ./$program.exe "${args[@]}" || true
echo "run-demo: the $program wrote $demo/Report_$program.txt:"
cat Report_$program.txt
