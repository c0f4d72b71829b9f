#!/usr/bin/env bash
# The Editor's shared input dialogs under Wine and Xvfb, driven by keys:
#  101 "値の入力" (caption "データ数"): typed digits replace the value, OK (Return) stores it;
#      Cancel (Tab, Tab, Space), Escape and the close box (Alt+F4) keep it.
#  102 "文字列の入力" (caption "変数名の入力"): typed text, OK; Cancel keeps the text.
#  132: a second busy box replaces the first; hiding removes it.
# Screenshots kept as artefacts: dialog_101.png, dialog_102.png, dialog_132.png.
# Usage: editor_dialogs.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
driver=$bin/editor_shell_driver.exe
cd "$work"
pid=
win=
# Runs the driver in mode $1, waits for its window named $2, then sends the
# keys of the remaining arguments (a screenshot first when $shot is set);
# prints what the driver printed.
dialog() {
  local mode=$1 name=$2
  shift 2
  run "$driver" "$mode" >out.txt 2>/dev/null &
  pid=$!
  win=
  if ! wait_until 'win=$(xdotool search --name "^$name\$" 2>/dev/null | head -n 1); [ -n "$win" ]' 300; then
    fail "no window $name ($mode)"
    wine_test_kill_all
    pid=
    return 0
  fi
  sleep 0.3
  if [ -n "${shot:-}" ]; then import -window root "$artifacts/$shot"; shot=; fi
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  for k in "$@"; do
    case $k in
      type:*) xdotool type --delay 50 "${k#type:}" ;;
      *) xdotool key "$k" ;;
    esac
    sleep 0.1
  done
  wait_until '! kill -0 $pid 2>/dev/null' 100 || fail "$mode did not end"
  pid=
  tr -d '\r' <out.txt | iconv -f CP932 -t UTF-8
}
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}

shot=dialog_101.png
check "101 typed value and OK" "$(dialog value データ数 type:42 Return)" "1 42"
check "101 Cancel" "$(dialog value データ数 type:7 Tab Tab space)" "0 5"
check "101 Escape" "$(dialog value データ数 type:7 Escape)" "0 5"
check "101 close box" "$(dialog value データ数 type:7 alt+F4)" "0 5"
check "101 above the maximum" "$(dialog value データ数 type:12345 Return)" "1 999"
shot=dialog_102.png
check "102 typed text and OK" "$(dialog string 変数名の入力 type:hero Return)" "1 hero"
check "102 Cancel" "$(dialog string 変数名の入力 type:hero Tab Tab space)" "0 名前"
check "102 close box" "$(dialog string 変数名の入力 alt+F4)" "0 名前"

# The busy box has no caption of its own in the template; it shows the
# caption given.
run "$driver" busy >out.txt 2>/dev/null &
pid=$!
if wait_until 'xdotool search --name "^ステージの読み込み$" >/dev/null 2>&1' 300; then
  sleep 0.5
  import -window root "$artifacts/dialog_132.png"
else
  fail "no busy window"
fi
wait_until '! kill -0 $pid 2>/dev/null' 150 || fail "busy did not end"
pid=
out=$(tr -d '\r' <out.txt | iconv -f CP932 -t UTF-8)
check "132 one busy window after the second" "$(echo "$out" | sed -n 1p)" "busy windows: 1"
check "132 hidden" "$(echo "$out" | sed -n 2p)" "after hide: 0"
exit $status
