#!/usr/bin/env bash
# The screens that wait for the decide key after a play, in Game.exe under
# Wine and Xvfb, on the demo project written with one life in free play
# (make_demo_project --one-life), each answered by one tap of Z of 0.1 s:
#  1. "フリー" on the title, Stage03: its hero falls through the glass floor
#     and out of the stage, and with no life left the game-over banner
#     stands at client (248, 224), 144 x 32 (screenshot game_over.png). Its
#     dots are those of the game-over cell (0, 96) of the project's
#     bmp\Word.bmp, and they spell two words of four letters (GAME OVER;
#     the block font's letters are one run of columns each). One tap then
#     leads through the fade-out to the title (game_over_title.png).
#  2. "フリー" again, Stage06: with Right held the hero walks into the goal.
#     One tap as soon as the CLEAR banner stands still (game_over_clear.png)
#     closes the window: the stage is set up again, as a free play of a
#     stage without parts goes on. The tap comes before the stage end's turn
#     for the key when the screenshots are quick enough to see the banner
#     stand in time (the output says which).
# Usage: game_over.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
setups() { tr -d '\r' <Report_Game.txt 2>/dev/null | grep -c '^Out SetStage$' || true; }
# One tap of Z of 0.1 s, in one xdotool run.
tap() { xdotool windowfocus --sync "$win" keydown z sleep 0.1 keyup z 2>/dev/null || xdotool keydown z sleep 0.1 keyup z; }
# grab NAME W H X Y: the client area W x H at (X, Y) now, as $work/NAME.png.
grab() { import -window root -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage "$work/$1.png" 2>/dev/null; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
plain() { [ "$(convert "$work/$1.png" -unique-colors -format %w info: 2>/dev/null)" = 1 ]; }
# The title's menu shows: its cursor (the demo's yellow arrow) stands in the
# column left of the menu, on whichever row (one look, quick on a loaded
# machine).
title_shows() {
  grab cursor 32 224 192 240 && convert "$work/cursor.png" -unique-colors txt:- 2>/dev/null | grep -qi FADC28
}

enter_demo_project --one-life

# cell NAME X Y W H: the cell of the project's bmp\Word.bmp at (X, Y), W x
# H: its dots (all but the transparent colour, palette entry 0, the near
# black 0 4 8) white on black as $work/NAME_cell.png; sets ink to their
# colour (each banner is of one colour).
cell() {
  convert bmp/Word.bmp -alpha off -crop "$4x$5+$2+$3" +repage "$work/$1.png"
  convert "$work/$1.png" -fill black -opaque 'rgb(0,4,8)' -fill white +opaque black "$work/$1_cell.png"
  ink=$(convert "$work/$1.png" -unique-colors -depth 8 txt:- 2>/dev/null |
    awk -F'[()]' 'NR > 1 && $2 != "0,4,8" { print "rgb(" $2 ")"; exit }')
  [ -n "$ink" ]
}
# The dots of the ink colour in a grabbed area, white on black.
ink_mask() { convert "$work/$1.png" -fill black +opaque "$ink" -fill white -opaque "$ink" "$work/$1_mask.png"; }
# shows GRAB NAME: the grabbed area shows the cell NAME's dots where the
# sheet has them and no other dots of its colour.
shows() {
  ink_mask "$1" && [ "$(compare -metric AE "$work/$1_mask.png" "$work/$2_cell.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}
# The letters of a mask, told by its columns with dots: the block font's
# letters are one run of columns each. Prints the number of runs and the
# number of the widest space between two runs (1 = after the first).
letters() {
  convert "$1" -colorspace Gray -scale "$(identify -format %w "$1")x1!" -depth 8 txt:- 2>/dev/null |
    awk -F'[(,)]' 'NR > 1 {
        if ($3 + 0 > 0) { if (!w && runs && gap > widest) { widest = gap; after = runs } if (!w) runs++; w++; gap = 0 }
        else { w = 0; gap++ } }
      END { print runs + 0, after + 0 }'
}

start_game
if free_play Stage03.vesk_421; then
  wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 300 || fail "Stage03 was not set up"
else
  fail "フリー opened no stage file dialog"
fi

# ---- 1. Game over ----
# The start banners and the fall come first; game over stands once the
# area shows dots of the game-over cell's colour and two looks agree.
over=0
cell over 0 96 144 32 || { echo "FAIL: the game-over cell of Word.bmp is empty"; exit 1; }
if wait_until 'grab now 144 32 248 224 && ink_mask now && ! plain now_mask && grab again 144 32 248 224 && same now again' 200; then
  over=1
  shot game_over.png
  shows again over && echo "ok: the game-over banner shows the game-over cell of Word.bmp" ||
    fail "the game-over banner's dots differ from the sheet's game-over cell"
  read -r count widest <<<"$(letters "$work/again_mask.png")"
  if [ "$count" = 8 ] && [ "$widest" = 4 ]; then
    echo "ok: the banner spells two words of four letters"
  else
    fail "the banner does not read GAME OVER: $count letters, the widest space after letter $widest"
  fi
else
  fail "no game-over banner after the fall"
fi

if [ "$over" = 1 ]; then
  tap
  if wait_until title_shows 50; then
    shot game_over_title.png
    echo "ok: one tap of Z on game over led to the title"
  else
    shot game_over_title.png
    fail "one tap of Z on game over did not lead to the title"
  fi
fi

# ---- 2. The CLEAR window ----
# From the title game over led to, or from a new start when it led nowhere.
if ! title_shows; then
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || wine_test_kill_all
  start_game
fi
if title_shows; then
  before=$(setups)
  if free_play Stage06.vesk_421; then
    wait_until '[ "$(setups)" -gt "$before" ]' 300 || fail "Stage06 was not set up"
    before=$(setups)
    settle 0 440 || true
    cell clear 0 64 128 32 || fail "the CLEAR cell of Word.bmp is empty"
    xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
    # The banner slides in, its bands of rows shifted apart, for 0.4 s; it
    # stands once it shows the sheet's cell whole. The tap follows at once:
    # before the stage end's own turn for the key some 0.4 s later when the
    # looks are quick enough, else in it (the result panel then shows).
    if wait_until 'grab now 128 32 256 192 && shows now clear' 300 0.02; then
      xdotool keyup Right
      # The screenshot is taken while the tap goes on.
      shot game_over_clear.png &
      tap
      wait $! 2>/dev/null || true
      # The window takes the key from its 51st frame, then fades out and
      # sets the stage up again.
      when="before the key's turn"
      [ "$(convert "$artifacts/game_over_clear.png" -crop 256x80+336+224 +repage -unique-colors -format %w info: 2>/dev/null)" = 1 ] ||
        when="in the key's turn"
      if wait_until '[ "$(setups)" -gt "$before" ]' 150; then
        echo "ok: one tap of Z as the CLEAR banner stood closed the window ($when)"
      else
        shot game_over_clear_after.png
        fail "one tap of Z as the CLEAR banner stood did not close the window"
      fi
    else
      xdotool keyup Right
      fail "no CLEAR banner after the walk to the goal"
    fi
  else
    fail "フリー opened no stage file dialog the second time"
  fi
fi
press "$win" Escape
wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
exit $status
