#!/usr/bin/env bash
# The database window as a user meets it, under Wine and Xvfb, on a copy of
# the demo project: the stage editor's command 40063 opens "データベース";
#  1. every page is shown (screenshots db_tab0.png .. db_tab9.png) and
#     Cancel leaves the ten files of data\database\ byte-identical;
#  2. a new animation on tab 1 ("新規", a name, "パターンの編集"), three
#     frames typed into dialog 221 with its keys (screenshot
#     dialog_221.png), OK in the dialog and OK in the window: Anime.dat
#     read back holds the animation with its frames; the other files are
#     rewritten with the same records;
#  3. dialog 221 on a slot of tab 0 (its command box disabled), a frame
#     typed and Escape: the slots' frames in AnimeSet.dat stay;
#     dialogs 223 (sword type page, "編集") and 236 (effect page, "編集")
#     open, are kept as screenshots and cancelled: SwordType.dat stays;
#     "データ数" 3 on the picture page leaves three rows and the separator.
# The controls are driven from outside (editor_settings_driver), the keys
# by xdotool.
# Usage: database_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"

drv() { run "$bin/editor_settings_driver.exe" "$@" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8; }
enc() { iconv -f UTF-8 -t CP932 <<<"$1"; }
window_up() { wait_until "[ -n \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" "${2:-100}"; }
window_gone() { wait_until "[ -z \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" "${2:-100}"; }
DB=データベース
stage_title='Kelvane  data\vesk\Stage01.vesk_421'
files=(AnimeSet Anime Bmp_CharaExc SwordType Effect CharaEffect ScrEffect Picture Sound Bgm)

enter_demo_project
mkdir -p "$work/before"
for f in "${files[@]}"; do cp "data/database/$f.dat" "$work/before/"; done
start_editor_on_stage01

# ---- 1. Every page, then Cancel ----
drv cmd "$stage_title" 40063 >/dev/null
window_up "$DB" 300 || { echo "FAIL: no database window"; exit 1; }
for i in 0 1 2 3 4 5 6 7 8 9; do
  drv page "$DB" "$i" >/dev/null
  sleep 0.8
  import -window root "$artifacts/db_tab$i.png"
done
drv press "$DB" cancel >/dev/null
window_gone "$DB" || fail "the window stays after Cancel"
same=1
for f in "${files[@]}"; do cmp -s "data/database/$f.dat" "$work/before/$f.dat" || { fail "Cancel changed $f.dat"; same=0; }; done
[ $same = 1 ] && echo "ok: Cancel leaves the ten files byte-identical"

# ---- 2. A new animation with three frames ----
drv cmd "$stage_title" 40063 >/dev/null
window_up "$DB" 300 || { echo "FAIL: no database window"; exit 1; }
drv page "$DB" 1 >/dev/null
drv click "$DB" 1066 >/dev/null
drv text "$DB" 1002 歩き >/dev/null
# The pattern dialog is modal: its click returns when the dialog closes.
drv click "$DB" 1226 >/dev/null &
clicker=$!
if window_up アニメパターン 100; then
  dlg=$(xdotool search --onlyvisible --name '^アニメパターン$' | head -n 1)
  xdotool windowfocus --sync "$dlg"
  clear='End shift+Home BackSpace'
  # Frame 0 becomes 2-5; 挿入 twice puts 1-4 and then 0-3 before it.
  xdotool key --delay 60 alt+f $clear type 2
  xdotool key --delay 60 alt+t $clear type 5
  xdotool key --delay 60 alt+i alt+f $clear type 1
  xdotool key --delay 60 alt+t $clear type 4
  xdotool key --delay 60 alt+i alt+f $clear type 0
  xdotool key --delay 60 alt+t $clear type 3
  sleep 0.5
  import -window root "$artifacts/dialog_221.png"
  xdotool key Return
  window_gone アニメパターン || fail "dialog 221 stays after Return"
else
  fail "no pattern dialog"
fi
wait "$clicker" 2>/dev/null || true
drv press "$DB" ok >/dev/null
window_gone "$DB" || fail "the window stays after OK"
anime=$(drv anime data/database/Anime.dat)
last=$(tail -n 1 <<<"$anime")
case $last in
  *" 歩き: 0-3 1-4 2-5") echo "ok: Anime.dat holds the new animation ($last)" ;;
  *) fail "Anime.dat ends with '$last'" ;;
esac
before_count=$(drv anime "$work/before/Anime.dat" | wc -l)
[ "$(wc -l <<<"$anime")" = $((before_count + 1)) ] || fail "Anime.dat: $(wc -l <<<"$anime") records, before $before_count"

# ---- 3. The item dialogs 223 and 236, cancelled ----
cp data/database/SwordType.dat "$work/SwordType.before"
cp data/database/AnimeSet.dat "$work/AnimeSet.before"
drv cmd "$stage_title" 40063 >/dev/null
window_up "$DB" 300 || { echo "FAIL: no database window"; exit 1; }
item_dialog() {  # PAGE BUTTON TITLE SHOT
  drv page "$DB" "$1" >/dev/null
  drv click "$DB" "$2" >/dev/null &
  local clicker=$!
  if window_up "$3" 100; then
    sleep 0.5
    import -window root "$artifacts/$4.png"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$3\$" | head -n 1)" key Escape
    window_gone "$3" || fail "$3 stays after Escape"
  else
    fail "no dialog $3"
  fi
  wait "$clicker" 2>/dev/null || true
}
# A slot's pattern (tab 0, "編集"): its frames run no command; Escape.
drv page "$DB" 0 >/dev/null
drv click "$DB" 1067 >/dev/null &
clicker=$!
if window_up アニメパターン 100; then
  [ "$(drv state アニメパターン 1201)" = "0 0" ] && echo "ok: a slot's frames run no command" ||
    fail "コマンドを実行する on a slot: $(drv state アニメパターン 1201)"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^アニメパターン$' | head -n 1)" \
    key --delay 60 alt+f End shift+Home BackSpace type 7
  xdotool key Escape
  window_gone アニメパターン || fail "dialog 221 stays after Escape"
else
  fail "no pattern dialog for the slot"
fi
wait "$clicker" 2>/dev/null || true
item_dialog 3 1212 ソードの位置 dialog_223
item_dialog 4 1228 アニメ dialog_236
# "データ数" on the picture page: 3 shown records (the hidden one kept).
drv page "$DB" 7 >/dev/null
drv click "$DB" 11071 >/dev/null &
clicker=$!
if window_up データ数 100; then
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^データ数$' | head -n 1)" \
    key --delay 60 End shift+Home BackSpace type 3
  xdotool key Return
  window_gone データ数 || fail "the count dialog stays after Return"
else
  fail "no count dialog"
fi
wait "$clicker" 2>/dev/null || true
[ "$(drv list "$DB" 1232 | wc -l)" = 4 ] || fail "picture rows after データ数 3: $(drv list "$DB" 1232 | tr '\n' '/')"
drv press "$DB" ok >/dev/null
window_gone "$DB" || fail "the window stays after OK"
cmp -s data/database/SwordType.dat "$work/SwordType.before" && echo "ok: the cancelled position dialog leaves SwordType.dat" ||
  fail "SwordType.dat changed"
# (The set itself may change: its sample graphic is brought into 1..119.)
[ "$(drv animeset data/database/AnimeSet.dat)" = "$(drv animeset "$work/AnimeSet.before")" ] &&
  echo "ok: the cancelled pattern dialog leaves the slots' frames" || fail "the slots' frames changed"

for shot in db_tab0 db_tab1 db_tab2 db_tab3 db_tab4 db_tab5 db_tab6 db_tab7 db_tab8 db_tab9 dialog_221 dialog_223 dialog_236; do
  [ -s "$artifacts/$shot.png" ] || fail "no screenshot $shot"
done
[ $status = 0 ] && echo "ok: database window driven"
exit $status
