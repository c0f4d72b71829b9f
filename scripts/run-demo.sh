#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo project and starts the
# Editor on it under Wine (under Xvfb when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh native windows
demo=$root/build/demo-project
build/native/demo/make_demo_project "$demo"
cp build/windows/bin/Editor.exe build/windows/bin/Game.exe "$demo/"
cd "$demo"
if [ -z "${DISPLAY:-}" ]; then
  echo "run-demo: no display here, so the Editor runs under Xvfb (invisible)"
fi
"$root/scripts/wine-run.sh" "$root/build/windows/wineprefix" ./Editor.exe || true
echo "run-demo: the Editor wrote $demo/Report_Editor.txt:"
cat Report_Editor.txt
