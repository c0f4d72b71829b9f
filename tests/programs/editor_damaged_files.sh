#!/usr/bin/env bash
# The Editor started on damaged files, under Wine and Xvfb, on a copy of the
# demo project:
#  1. data\System.dat and data\database\Sound.dat hold junk: one warning box
#     "ファイルの破損" comes up before the stage editor window; the junk is
#     kept as NAME.bad, the shipped file takes its place, the report log
#     names both, and the Editor opens the last stage as usual.
#  2. The same again: the first copies stay and the new junk is kept as
#     NAME.bad.2.
#  3. The last stage is cut short: the stage-open error box names it and the
#     Editor goes on with a new stage.
#  4. A user's own data\vesk\Stage01.vesk_421.tmp lies beside the stage:
#     Ctrl+S saves the stage and the file keeps its bytes; no other
#     temporary file is left.
#  5. e_data\EditConfig.dat holds random bytes: the warning box names it,
#     the Editor starts with a new stage (the defaults, no last stage), the
#     report log names the file and its copy, EditConfig.dat.bad holds its
#     bytes, and closing writes fresh settings in its place.
#  6. data\PrjOption.dat and data\CommonPalette.nwyle hold junk and cannot
#     be moved (every copy name is taken): the warning box lists them as
#     left unwritten; F5 asks before the palette is written over, saying
#     that No means no test play, and Return (the default, No) stops it; closing the Editor writes
#     neither file (the report log says so) and both still hold their junk.
# Screenshots kept as artefacts: damaged_files_box.png, damaged_stage_box.png,
# damaged_stage_editor.png (the new stage after it), damaged_tmp_saved.png
# (after the save beside the user's .tmp), damaged_config_box.png,
# damaged_config_editor.png (the Editor on default settings), damaged_stuck_box.png,
# damaged_overwrite_box.png (the question before the palette is written).
# Usage: editor_damaged_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

# Waits for the box named $1, keeps a screenshot as $2.png and closes it
# with Return.
box() {
  local name=$1 shot=$2 w=
  if ! wait_until 'w=$(window_named "^$name\$"); [ -n "$w" ]' 600; then
    fail "no box $name"
    import -window root "$artifacts/damaged_files_failure.png"
    return 0
  fi
  sleep 0.5
  [ -n "$shot" ] && import -window root "$artifacts/$shot.png"
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key Return
  wait_until '[ -z "$(window_named "^$name\$")" ]' 50 || fail "$name stayed open"
  echo "ok: box $name"
}
# Prints the shown stage editor window titled exactly $1 (the hidden frame
# window has the Editor's name too).
shown_window() {
  local w
  for w in $(x_search --onlyvisible --name "$1"); do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -gt 1 ] && echo "$w" && return 0
  done
  return 1
}
stage_window() {
  local pattern
  pattern="^$(sed 's/[\\.]/./g' <<<"$1")\$"
  wait_until 'shown_window "$pattern" >/dev/null' 300 && echo "ok: window '$1'" || fail "no window '$1'"
}
start_editor() {
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  editor=$!
}
# Posts to the Editor's windows as editor_shell_driver does.
driver() { run "$bin/editor_shell_driver.exe" "$@" >/dev/null 2>&1; }
stop_editor() {
  wine_test_kill_all
  wait "$editor" 2>/dev/null || true
}
same() {  # WHAT FILE1 FILE2
  cmp -s "$2" "$3" && echo "ok: $1" || fail "$1"
}
logged() {  # LINE
  log_text Report_Editor.txt | grep -qxF "$1" && echo "ok: logged $1" ||
    fail "not logged: $1"
}

mkdir "$work/project"
cd "$work/project"
run "$bin/game_demo_project.exe" . >/dev/null 2>&1 || { echo "FAIL: no demo project"; exit 1; }
stage='Kelvane  data\vesk\Stage01.vesk_421'
damaged=(data/System.dat data/database/Sound.dat)

# ---- 1 and 2. Damaged project files, twice ----
for copy in bad bad.2; do
  echo "== damaged files, kept as .$copy"
  for f in "${damaged[@]}"; do printf 'junk %s' "$copy" >"$f"; done
  start_editor
  box "ファイルの破損" "$([ $copy = bad ] && echo damaged_files_box)"
  stage_window "$stage"
  for f in "${damaged[@]}"; do
    [ "$(cat "$f.$copy" 2>/dev/null)" = "junk $copy" ] && echo "ok: $f.$copy holds the damaged file" ||
      fail "$f.$copy does not hold the damaged file"
    same "$f is the shipped file again" "$f" "default/${f#data/}"
    w=${f//\//\\}
    logged "$w could not be read and was kept as $w.$copy"
  done
  stop_editor
done
for f in "${damaged[@]}"; do
  [ "$(cat "$f.bad" 2>/dev/null)" = "junk bad" ] && echo "ok: $f.bad survived" || fail "$f.bad was lost"
done

# ---- 3. The last stage cut short ----
echo "== damaged last stage"
cp data/vesk/Stage01.vesk_421 "$work/stage"
head -c 200 data/vesk/Stage01.vesk_421 >"$work/cut" && mv "$work/cut" data/vesk/Stage01.vesk_421
start_editor
box "エラー" damaged_stage_box
stage_window "Kelvane"  # no stage path: a new stage
sleep 1
import -window root "$artifacts/damaged_stage_editor.png"
kill -0 "$editor" 2>/dev/null && echo "ok: the Editor goes on" || fail "the Editor ended"
stop_editor
cp "$work/stage" data/vesk/Stage01.vesk_421

# ---- 4. A user's file named like the save's temporary file ----
echo "== a user's .tmp beside the stage"
printf 'mine' >data/vesk/Stage01.vesk_421.tmp
start_editor
stage_window "$stage"
before=$(stat -c %y data/vesk/Stage01.vesk_421)
w=$(shown_window "^Kelvane  data.vesk.Stage01.vesk_421\$")
# A block drawn with the pencil in an empty cell: a stage with no change
# is not saved.
read -r cx cy _ <<<"$(run "$bin/editor_shell_driver.exe" canvas "$stage" 2>/dev/null | tr -d '\r')"
saved=
for _ in 1 2 3; do  # a click or key sent while the window settles may be lost
  sleep 1
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool mousemove $((cx + 5 * 32 + 16)) $((cy + 2 * 32 + 16)) click 1
  sleep 0.3
  xdotool key ctrl+s
  wait_until "[ \"\$(stat -c %y data/vesk/Stage01.vesk_421)\" != '$before' ]" 50 && { saved=1; break; }
done
[ -n "$saved" ] && echo "ok: Ctrl+S saved the stage" || fail "Ctrl+S did not save the stage"
sleep 0.5
import -window root "$artifacts/damaged_tmp_saved.png"
[ "$(cat data/vesk/Stage01.vesk_421.tmp 2>/dev/null)" = mine ] && echo "ok: the user's .tmp keeps its bytes" ||
  fail "the user's .tmp was written over or removed"
left=$(cd data/vesk && ls | grep -v '^Stage01\.vesk_421\.tmp$' | grep '\.tmp$' || true)
[ -z "$left" ] && echo "ok: no temporary file left" || fail "temporary files left: $left"
stop_editor
rm data/vesk/Stage01.vesk_421.tmp

# ---- 5. Damaged Editor settings ----
echo "== damaged e_data\EditConfig.dat"
cp e_data/EditConfig.dat "$work/config"
head -c 300 /dev/urandom >e_data/EditConfig.dat
cp e_data/EditConfig.dat "$work/config_junk"
start_editor
wait_until '[ -n "$(window_named "^ファイルの破損$")" ]' 600 || true
text=$(run "$bin/editor_shell_driver.exe" box-text "ファイルの破損" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8)
grep -qF 'e_data\EditConfig.dat.bad' <<<"$text" && echo "ok: the box names the settings' copy" ||
  fail "the box does not name the settings' copy: $text"
box "ファイルの破損" damaged_config_box
stage_window "Kelvane"  # the defaults hold no last stage
sleep 1
import -window root "$artifacts/damaged_config_editor.png"
logged 'e_data\EditConfig.dat could not be read and was kept as e_data\EditConfig.dat.bad'
same "EditConfig.dat.bad holds the damaged file" "$work/config_junk" e_data/EditConfig.dat.bad
driver close-frame || fail "close not posted"
box "終了確認" ""
wait_until '! kill -0 $editor 2>/dev/null' 300 && echo "ok: the Editor closed" || fail "the Editor did not close"
stop_editor
[ "$(od -An -tu4 -N4 e_data/EditConfig.dat 2>/dev/null | tr -d ' ')" = 421 ] &&
  ! cmp -s e_data/EditConfig.dat "$work/config_junk" && echo "ok: fresh settings written at the exit" ||
  fail "no fresh settings at the exit"
same "the copy stays" "$work/config_junk" e_data/EditConfig.dat.bad
cp "$work/config" e_data/EditConfig.dat
rm e_data/EditConfig.dat.bad

# ---- 6. Damaged files that cannot be moved ----
echo "== damaged files that cannot be moved"
cp "$bin/Game.exe" "$bin/Vox.dll" .
stuck=(data/PrjOption.dat data/CommonPalette.nwyle)
for f in "${stuck[@]}"; do
  printf 'junk stuck' >"$f"
  # Every name a copy could take is a folder.
  mkdir "$f.bad" "$f".bad.{2..999}
done
start_editor
box "ファイルの破損" damaged_stuck_box
stage_window "$stage"
for f in "${stuck[@]}"; do logged "${f//\//\\} could not be read and could not be kept"; done
driver key "$stage" F5 || fail "F5 not posted"
# The question says that No means no test play (nothing else will).
wait_until '[ -n "$(window_named "^上書きの確認$")" ]' 300 || true
question=$(run "$bin/editor_shell_driver.exe" box-text "上書きの確認" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8)
grep -q "上書きしないとテストプレイは始まりません" <<<"$question" && echo "ok: the question says No stops the test play" ||
  fail "the question does not say No stops the test play: $question"
box "上書きの確認" damaged_overwrite_box
sleep 1
pgrep -f "${tag}.project.Game\.exe" >/dev/null && fail "a Game started on the damaged palette" ||
  echo "ok: no test play without the palette"
driver close "$stage" || fail "close not posted"
wait_until '! kill -0 $editor 2>/dev/null' 300 && echo "ok: the Editor closed" || fail "the Editor did not close"
stop_editor
for f in "${stuck[@]}"; do
  [ "$(cat "$f")" = "junk stuck" ] && echo "ok: $f still holds its bytes" || fail "$f was written over"
done
logged 'data\PrjOption.dat is left unwritten: it could not be read nor kept'
logged "data\CommonPalette.nwyle was left unwritten at the user's choice"
rm -rf data/*.bad*

exit $status
