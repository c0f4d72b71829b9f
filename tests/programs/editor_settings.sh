#!/usr/bin/env bash
# The project options (40062), the system settings (40122) and the bitmap
# conversion tool (40061) as a user meets them, under Wine and Xvfb, on a
# copy of the demo project. The controls are driven from outside
# (editor_settings_driver) and the settings files read back through the
# data model:
#  1. System settings: every page shown (screenshots), Cancel leaves
#     data\System.dat byte-identical; the enabling rules of pages 277, 250
#     and 249 as a table; title, story lives, a ranking genre, a term and a
#     System.ini key changed, OK: System.dat holds them.
#  2. A save that cannot write (a folder in the way of the temporary
#     file): the error box names the file, the old file stays, the sheet
#     stays open.
#  3. Project options: 1372 by 1373; Game path typed, item 3 of 1436, the
#     default block renamed in its data sheet, one inherit check unticked
#     in each of three columns, OK: PrjOption.dat differs from before in
#     exactly those fields.
#  4. Dialog 188 opens on 40061 (screenshot); Escape closes it. Opened
#     again, one file listed through リストへ追加 and converted into a
#     missing folder: after the error box and "変換完了" the tool is the
#     active window again, and Escape (typed, no window focused by the
#     test) closes it; the closing box counts the failed file.
#  5. With the overwrite option off, a picture in the output folder and one
#     whose name an earlier file there has are listed with the demo's
#     sample; the one question "上書きの確認" answered with Return keeps
#     both files' bytes and converts the sample, the closing box counts
#     the two kept; answered with はい, they are written.
#  6. Two inputs whose names differ only in the case of full-width letters
#     (ａ, Ａ) into one output folder: the question comes before the second
#     replaces the first, Return keeps the first one's output.
# Screenshots kept as artefacts: prj_option_193.png, prj_option_146.png,
# system_248.png .. system_272.png, bmp_convert_188.png, bmp_convert_ask.png,
# bmp_convert_done.png, bmp_convert_ask_all.png, bmp_convert_done_all.png,
# bmp_convert_ask_fold.png, bmp_convert_done_fold.png.
# The opening time of each sheet with all its pages shown is printed.
# Usage: editor_settings.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

drv() { run "$bin/editor_settings_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
wdrv() { run "$bin/editor_window_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
# Runs driver commands given one a line, arguments separated by " | ".
batch() {
  sed 's/ | /\t/g' | iconv -f UTF-8 -t CP932 | run "$bin/editor_settings_driver.exe" batch 2>/dev/null |
    tr -d '\r' | iconv -f CP932 -t UTF-8
}
check() {  # check WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', want '$3'"; fi
}
window_up() { wait_until "[ -n \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" "${2:-100}"; }
window_gone() { wait_until "[ -z \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" "${2:-100}"; }
SYS=システムの設定
PRJ=プロジェクトオプション
stage_title='Kelvane  data\vesk\Stage01.vesk_421'

enter_demo_project
start_editor_on_stage01

# Opens a sheet by its command and shows every page; prints the time from
# the command to the last page shown, in milliseconds.
open_sheet() {  # COMMAND TITLE PAGES
  drv time "$stage_title" "$1" "$2" "$3" || { fail "no sheet $2"; return 1; }
}
# Rows of "PAGE ACTION ID [VALUE] : ID=STATE ...": the action (click,
# combo), then each control's "enabled checked". All rows run in one
# driver; its answers are then compared row by row.
rule_table() {  # TITLE
  local title=$1 page action id value want wid rows=() cmds=
  while IFS='|' read -r page action id value want; do
    [ -z "$page" ] && continue
    rows+=("$page|$action|$id|$value|$want")
    cmds+="page | $title | $page"$'\n'
    if [ "$action" = combo ]; then cmds+="combo | $title | $id | $value"$'\n'; else cmds+="click | $title | $id"$'\n'; fi
    for wid in $want; do cmds+="state | $title | ${wid%%=*}"$'\n'; done
  done
  mapfile -t got < <(printf '%s' "$cmds" | batch)
  local n=0 row
  for row in "${rows[@]}"; do
    IFS='|' read -r page action id value want <<<"$row"
    for wid in $want; do
      check "page $page after $action $id $value: ${wid%%=*}" "${got[$n]:-none}" "$(tr , ' ' <<<"${wid#*=}")"
      n=$((n + 1))
    done
  done
}

# ---- 1. System settings ----
cp data/System.dat "$work/System.before"
ms=$(open_sheet 40122 "$SYS" 6) && echo "timing: system settings with all six pages shown: $ms"
pages=(248 277 249 250 251 272)
for i in 0 1 2 3 4 5; do
  drv page "$SYS" "$i" >/dev/null
  sleep 1
  import -window root "$artifacts/system_${pages[$i]}.png"
done
# The enabling rules (the demo starts with story ∞, shared lives, story
# ranking on, symbols shown, 8-bit colour).
rule_table "$SYS" <<'ROWS'
1|click|1327||1321=1,0 1322=1,0
1|click|1327||1321=0,0
1|click|1320||1356=0,0 1358=0,0
1|click|1320||1356=1,0 1358=1,0
1|click|1325||1326=0,1 1351=0,1
1|click|1325||1326=1,1 1323=1,1
1|click|1328||1330=1,0 1331=1,0
1|click|1342||1339=0,1 1355=0,1
3|click|1359||1002=1,0 1360=1,0
3|click|1358||1359=0,0 1002=0,0 1360=0,0 1373=0,0
3|click|1374||1007=0,0
3|click|1364||1369=1,0 1365=0,1
2|combo|1409|1|1410=1,0 1415=1,0
2|combo|1409|0|1410=0,0 1415=0,0
ROWS
drv press "$SYS" cancel >/dev/null
window_gone "$SYS" || fail "the sheet stays after Cancel"
cmp -s data/System.dat "$work/System.before" && echo "ok: Cancel writes nothing" || fail "Cancel changed System.dat"

drv cmd "$stage_title" 40122 >/dev/null
window_up "$SYS" 300 || fail "no sheet $SYS"
# Title, story lives (∞ off first), story ranking クリア時間 off, term 1,
# System.ini key 3.
batch >/dev/null <<ROWS
text | $SYS | 1317 | テストのゲーム
page | $SYS | 1
click | $SYS | 1327
text | $SYS | 1321 | 7
click | $SYS | 1324
page | $SYS | 4
text | $SYS | 1376 | ステ－ジ
page | $SYS | 5
text | $SYS | 1421 | VSyncOn
ROWS
drv press "$SYS" ok >/dev/null
window_gone "$SYS" || fail "the sheet stays after OK"
drv sys data/System.dat >"$work/sys.after"
drv sys "$work/System.before" >"$work/sys.before"
check "System.dat after OK" "$(diff "$work/sys.before" "$work/sys.after" | grep '^>' | tr '\n' '/')" \
  "> title テストのゲーム/> lives 7 $(grep '^lives' "$work/sys.before" | cut -d' ' -f3-)/> ranking 0 1 11011/> term 1 ステ－ジ/> $(grep '^ini 3 ' "$work/sys.before" | sed 's/^ini 3 0 [^ ]*/ini 3 0 VSyncOn/')/"

# ---- 2. A save that cannot write ----
cp data/System.dat "$work/System.ok"
mkdir data/System.dat.tmp data/System.dat.{2..999}.tmp  # every temporary name taken
drv cmd "$stage_title" 40122 >/dev/null
window_up "$SYS" 300 || fail "no sheet $SYS"
drv text "$SYS" 1317 "書けないタイトル" >/dev/null
drv press "$SYS" ok >/dev/null
if window_up エラー 100; then
  box=$(drv boxtext エラー)
  case $box in *'data\System.dat'*) echo "ok: the box names the file" ;; *) fail "box text: $box" ;; esac
  drv close エラー >/dev/null
  window_gone エラー || fail "the error box stays"
else
  fail "no error box"
fi
sleep 0.5
[ -n "$(xdotool search --onlyvisible --name "^$SYS\$" 2>/dev/null)" ] && echo "ok: the sheet stays open" || fail "the sheet closed"
cmp -s data/System.dat "$work/System.ok" && echo "ok: the old file stays" || fail "System.dat changed"
drv press "$SYS" cancel >/dev/null
window_gone "$SYS" || fail "the sheet stays after Cancel"
rmdir data/System.dat.tmp data/System.dat.{2..999}.tmp

# ---- 3. Project options ----
drv prj data/PrjOption.dat >"$work/prj.before"
ms=$(open_sheet 40062 "$PRJ" 2) && echo "timing: project options with both pages shown: $ms"
for i in 0 1; do
  drv page "$PRJ" "$i" >/dev/null
  sleep 1
  import -window root "$artifacts/prj_option_$((i == 0 ? 193 : 146)).png"
done
rule_table "$PRJ" <<'ROWS'
0|click|1373||1372=1,0
0|click|1373||1372=0,0
0|click|1373||1372=1,0
ROWS
# The default block (1430) and item (1432) renamed in their data sheets
# (edit mode 3).
rename_default() {  # rename_default BUTTON SHEET_TITLE NAME
  drv click "$PRJ" "$1" >/dev/null
  if window_up "$2" 100; then
    drv text "$2" 1002 "$3" >/dev/null
    drv press "$2" ok >/dev/null
    window_gone "$2" || fail "$2 stays after OK"
  else
    fail "no $2 sheet"
  fi
}
rename_default 1430 ブロックデータ デフォルト岩
rename_default 1432 アイテムデータ デフォルト鍵
# Unticked: block flag 1 of "ステージ", chara flag 1 of "コモン→配置", item
# flag 0 of "ステージ→配置".
batch >/dev/null <<ROWS
text | $PRJ | 1372 | tools\\Game2.exe
combo | $PRJ | 1436 | 2
page | $PRJ | 1
click | $PRJ | 1258
click | $PRJ | 1331
click | $PRJ | 1242
ROWS
drv press "$PRJ" ok >/dev/null
window_gone "$PRJ" || fail "the sheet stays after OK"
drv prj data/PrjOption.dat >"$work/prj.after"
flip() {  # LINE-START FLAG: the before line with that flag flipped
  local line
  line=$(grep "^$1 " "$work/prj.before")
  python3 -c 'import sys; l, i = sys.argv[1], int(sys.argv[2]); p = l.rindex(" ") + 1 + i; print(l[:p] + ("0" if l[p] == "1" else "1") + l[p + 1:])' "$line" "$2"
}
check "PrjOption.dat after OK" "$(diff "$work/prj.before" "$work/prj.after" | grep '^>' | tr '\n' '/')" \
  "> auto 0/> game tools\\Game2.exe/> verup 2/> $(flip 'flags 0' 1)/> $(flip 'flags 4' 1)/> $(flip 'flags 8' 0)/> defblock デフォルト岩/> defitem デフォルト鍵/"

# ---- 4. The conversion tool ----
BMP=ビットマップ変換ツール
# Focuses the shown window named $1 and types the keys that follow.
keys_to() {  # TITLE KEY...
  local w
  w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  shift
  [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null || true
  [ $# = 0 ] || xdotool key --delay 80 "$@"
}
drv cmd "$stage_title" 40061 >/dev/null
if window_up $BMP 300; then
  sleep 1
  import -window root "$artifacts/bmp_convert_188.png"
  keys_to $BMP Escape
  window_gone $BMP && echo "ok: Escape closes dialog 188" || { fail "dialog 188 stays after Escape"; drv close $BMP >/dev/null; }
else
  fail "no dialog 188"
fi
drv cmd "$stage_title" 40061 >/dev/null
if window_up $BMP 300; then
  drv text $BMP 1332 'bmp\nofolder' >/dev/null
  wdrv click $BMP 1008 >/dev/null  # リストへ追加
  if window_up 'bmpの選択' 100; then
    sleep 0.5
    keys_to 'bmpの選択'
    xdotool type --delay 50 'Block.bmp'
    xdotool key Return
    # The list's rows: the file and the end row.
    wait_until "[ \"\$(wdrv send-item $BMP 1328 395 0 0)\" = 2 ]" 50 || fail "Block.bmp not listed"  # LB_GETCOUNT
  else
    fail "no file dialog"
  fi
  wdrv click $BMP 1007 >/dev/null  # 変換！！
  for box in エラー 変換完了; do
    if window_up $box 100; then
      sleep 0.3
      if [ $box = 変換完了 ]; then
        case $(drv boxtext $box) in
          *'変換できなかったファイル：1 個'*) echo "ok: the closing box counts the failed file" ;;
          *) fail "closing box text: $(drv boxtext $box)" ;;
        esac
      fi
      keys_to $box Return
      window_gone $box || fail "the box $box stays"
    else
      fail "no box $box"
    fi
  done
  sleep 0.5
  check "the active window after the conversion's boxes" "$(wdrv active | cut -d' ' -f1)" $BMP
  xdotool key Escape
  window_gone $BMP && echo "ok: Escape after the conversion closes dialog 188" ||
    { fail "dialog 188 stays after Escape"; drv close $BMP >/dev/null; }
else
  fail "no dialog 188"
fi

# ---- 5. No file written over unasked ----
# With the overwrite option off: a picture that lies in the output folder
# (Inside.bmp), one whose name an earlier file there has (Sign.bmp), and
# the demo's sample from elsewhere (bmp\Sunset.bmp). The one question is
# answered with Return (いいえ, the default): both files keep their bytes,
# the sample is converted, the closing box counts the two. Then again with
# はい: they are written.
check "the demo's output folder at first" "$(ls bmp/convert | tr '\n' ' ')" ""
cp bmp/Sunset.bmp bmp/convert/Inside.bmp
cp bmp/Debug.bmp bmp/convert/Sign.bmp
md5() { md5sum "$1" | cut -d' ' -f1; }
inside=$(md5 bmp/convert/Inside.bmp) sign=$(md5 bmp/convert/Sign.bmp)
# Lists one file through リストへ追加 (typed relative to bmp\, where the
# file dialog opens); the list then has ROWS rows with its end row.
add_listed() {  # PATH ROWS
  wdrv click $BMP 1008 >/dev/null
  if window_up 'bmpの選択' 100; then
    sleep 0.5
    keys_to 'bmpの選択'
    xdotool type --delay 50 "$1"
    xdotool key Return
    wait_until "[ \"\$(wdrv send-item $BMP 1328 395 0 0)\" = $2 ]" 50 || fail "$1 not listed"  # LB_GETCOUNT
  else
    fail "no file dialog for $1"
  fi
}
# Waits for the box TITLE, keeps a screenshot as artefact SHOT and sets
# text to its texts (the message, then the buttons); 1 when no box shows.
box_shown() {  # TITLE SHOT
  text=
  window_up "$1" 100 || return 1
  sleep 0.5
  import -window root "$artifacts/$2"
  text=$(drv boxtext "$1")
}
# box_shown, then the box's text must match PATTERN (WHAT names the check)
# and Return answers it.
box_return() {  # TITLE SHOT PATTERN WHAT
  if box_shown "$1" "$2"; then
    # shellcheck disable=SC2254 # PATTERN is a pattern
    case $text in
      $3) echo "ok: $4" ;;
      *) fail "$4: $text" ;;
    esac
    keys_to "$1" Return
    window_gone "$1" || fail "$1 stays after Return"
  else
    fail "no box $1 ($4)"
  fi
}
ASK=上書きの確認
drv cmd "$stage_title" 40061 >/dev/null
if window_up $BMP 300; then
  drv text $BMP 1332 'bmp\convert' >/dev/null
  add_listed 'convert\Inside.bmp' 2
  add_listed 'picture\Sign.bmp' 3
  add_listed Sunset.bmp 4
  wdrv click $BMP 1007 >/dev/null  # 変換！！
  if box_shown $ASK bmp_convert_ask.png; then
    case $text in
      *'出力先のファイルのうち 2 個は'*'上書きしますか？'*) echo "ok: one question for both files" ;;
      *) fail "question box: $text" ;;
    esac
    case $text in
      *'はい(&Y)'*'いいえ(&N)'*) echo "ok: the question has はい and いいえ" ;;
      *) fail "question buttons: $text" ;;
    esac
    keys_to $ASK Return
    window_gone $ASK || fail "the question stays after Return"
  else
    fail "no question before writing over two files"
  fi
  box_return 変換完了 bmp_convert_done.png "*上書きせずに残したファイル：2 個*" "the closing box counts the two kept"
  check "Inside.bmp after いいえ" "$(md5 bmp/convert/Inside.bmp)" "$inside"
  check "Sign.bmp after いいえ" "$(md5 bmp/convert/Sign.bmp)" "$sign"
  if [ -f bmp/convert/Sunset.bmp ] && ! cmp -s bmp/convert/Sunset.bmp bmp/Sunset.bmp; then
    echo "ok: the sample is converted beside them"
  else
    fail "bmp\convert\Sunset.bmp not converted"
  fi

  # はい: every output is there now, all three are written.
  wdrv click $BMP 1007 >/dev/null
  if box_shown $ASK bmp_convert_ask_all.png; then
    case $text in
      *'3 個'*) echo "ok: asked again for the three" ;;
      *) fail "second question box: $text" ;;
    esac
    drv click $ASK 6 >/dev/null  # はい (IDYES)
    window_gone $ASK || fail "the question stays after はい"
  else
    fail "no second question"
  fi
  if box_shown 変換完了 bmp_convert_done_all.png; then
    case $text in
      *'上書き'* | *'できなかった'*) fail "closing box after はい: $text" ;;
      *'変換完了！'*) echo "ok: nothing left after はい" ;;
      *) fail "closing box after はい: $text" ;;
    esac
    keys_to 変換完了 Return
    window_gone 変換完了 || fail "the closing box stays"
  else
    fail "no closing box after はい"
  fi
  [ "$(md5 bmp/convert/Inside.bmp)" != "$inside" ] && echo "ok: Inside.bmp written after はい" || fail "Inside.bmp unchanged after はい"
  [ "$(md5 bmp/convert/Sign.bmp)" != "$sign" ] && echo "ok: Sign.bmp written after はい" || fail "Sign.bmp unchanged after はい"

  # ---- 6. Two outputs the system takes as one file ----
  # bmp\fa\ａ.bmp and bmp\fb\Ａ.bmp (full-width letters, which the system
  # folds as it folds ASCII ones) both go to bmp\convert\: the question
  # names the second, Return keeps the first one's output (its size is the
  # first picture's).
  mkdir -p bmp/fa bmp/fb
  cp bmp/Sunset.bmp bmp/fa/ａ.bmp
  cp bmp/Debug.bmp bmp/fb/Ａ.bmp
  wdrv click $BMP 1009 >/dev/null  # リストをクリア
  wait_until "[ \"\$(wdrv send-item $BMP 1328 395 0 0)\" = 1 ]" 50 || fail "list not cleared"
  add_listed 'fa\ａ.bmp' 2
  add_listed 'fb\Ａ.bmp' 3
  wdrv click $BMP 1007 >/dev/null
  box_return $ASK bmp_convert_ask_fold.png "*出力先の bmp?convert?Ａ.bmp には*前のファイルも出力されます*" \
    "asked before the second output replaces the first"
  box_return 変換完了 bmp_convert_done_fold.png "*上書きせずに残したファイル：1 個*" "the closing box counts the one kept"
  dims() { od -An -tu4 -j18 -N8 "$1" 2>/dev/null | tr -s ' '; }
  folded=$(ls bmp/convert | grep -e '^ａ\.bmp$' -e '^Ａ\.bmp$' || true)
  check "the folded outputs in bmp\convert" "$folded" ａ.bmp
  check "the output's size after Return" "$(dims "bmp/convert/$folded")" "$(dims bmp/Sunset.bmp)"
  sleep 0.5
  keys_to $BMP Escape
  window_gone $BMP || { fail "dialog 188 stays after Escape"; drv close $BMP >/dev/null; }
else
  fail "no dialog 188"
fi
exit $status
