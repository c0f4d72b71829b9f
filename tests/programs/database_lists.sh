#!/usr/bin/env bash
# The effect and sword-type pages' lists with their item dialogs 236
# "アニメ" and 223 "ソードの位置" under Wine and Xvfb, over the demo
# project's database: the test DatabaseListsDialogTest of editor_tools_tests
# runs in a fresh demo project and asks for clicks and keys (one action a
# line: an xdotool command, "sleep S", or "shot NAME" for a screenshot kept
# as BUILD_DIR/artifacts/NAME.png); the records it writes to records.txt are
# checked here.
# Usage: database_lists.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=lib/driven_test.sh
. "$2/tests/programs/lib/driven_test.sh"
driven_test_open "$@"
project=$(mktemp -d)
cd "$project"
if ! "$src/scripts/wine-run.sh" "$build/wineprefix" "$build/bin/game_demo_project.exe" . >/dev/null 2>&1; then
  echo "FAIL: no demo project"
  rm -rf "$project"
  exit 1
fi

driven_test "$build" "$src" DatabaseListsDialogTest.ItemDialogsByClicksAndKeys 120 driven_actions 8 editor_tools_tests ||
  status=1
records=$(tr -d '\r' <records.txt 2>/dev/null | iconv -f CP932 -t UTF-8 || true)
for want in "effect 1 爆発: 0-2 33-7 40-5 2-2 3-4" "effect 2 煙:" \
  "sword 0 pos 0 前(5,0) 横0 縦0 時間0 X反転1 Y反転0" "sword 0 pos 2 上(-8,16) 横32 縦16 時間2 X反転0 Y反転0"; do
  grep -qxF "$want" <<<"$records" || { echo "FAIL: records.txt lacks '$want'"; status=1; }
done
expect_shots dialog_236 dialog_223
cd /
rm -rf "$project"
[ $status = 0 ] && echo "ok: frame and position dialogs driven by xdotool ($DRIVEN_REQUESTS requests)"
exit $status
