#!/usr/bin/env bash
# The hero in Game.exe under Wine and Xvfb, as a user meets it:
#  1. Stage01: the hero starts three cells above the ground, falls and
#     lands; a screenshot shows it on the ground (kept as artefact
#     game_hero_ground.png).
#  2. Stage01 on: Right held walks the hero and the view follows it; Z
#     jumps: a screenshot shows the view scrolled (the ground moved) and
#     the hero in the air at its centre (kept as game_hero_jump.png); walking
#     on into the gap writes "Dead 2".
#  3. Stage03: the hero falls through glass its faction passes and out of
#     the stage: Report_Game.txt gets "Dead 2", then a new "Out SetStage".
# Usage: game_hero.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# Closes the Game with Escape and waits for it.
close_game() {
  [ -n "${win:-}" ] && press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
  game=
}
report() { tr -d '\r' <Report_Game.txt; }

enter_demo_project

# ---- 1. Stage01: the hero lands on the ground (stage01_hero_landed) ----
start_game_on 'data\vesk\Stage01.vesk_421' || fail "Stage01 was not set up"
if [ -n "$win" ]; then
  eval "$(xdotool getwindowgeometry --shell "$win")"
  landed=0
  for _ in $(seq 1 100); do
    import -window root "$work/shot.png" 2>/dev/null || continue
    if stage01_hero_landed; then
      cp "$work/shot.png" "$artifacts/game_hero_ground.png"
      landed=1
      break
    fi
    sleep 0.1
  done
  [ "$landed" = 1 ] && echo "ok: the hero stands on the ground" || fail "the hero was not seen on the ground"
else
  fail "no Game window"
fi
report | grep -q '^Dead' && fail "the hero died in Stage01"

# ---- 2. Stage01: Right walks, Z jumps, the gap kills ----
# Walking at 3 dots a frame, after about 2 s the hero is past the low
# platform and the view follows it: its picture is at client x 304, so in
# the air that column shows nothing at ground level but the hero above.
# The ground row moves with the view (the gap comes into it).
in_air() { [ "$(area_colours 304 384 32 32)" = 1 ] && [ "$(area_colours 304 160 32 224)" -gt 1 ]; }
scrolled() {
  convert "$work/ground.png" -crop "640x64+$X+$((Y + 416))" +repage "$work/a.png" 2>/dev/null &&
    convert "$work/shot.png" -crop "640x64+$X+$((Y + 416))" +repage "$work/b.png" 2>/dev/null &&
    [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}
if [ -n "$win" ] && [ "$landed" = 1 ]; then
  cp "$work/shot.png" "$work/ground.png"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  sleep 2
  xdotool keydown z
  jumped=0
  for _ in $(seq 1 20); do
    import -window root "$work/shot.png" 2>/dev/null || continue
    if in_air && scrolled; then
      cp "$work/shot.png" "$artifacts/game_hero_jump.png"
      jumped=1
      break
    fi
  done
  xdotool keyup z
  cp "$work/shot.png" "$artifacts/game_hero_walk.png"
  [ "$jumped" = 1 ] && echo "ok: the view scrolled and the hero jumped" || fail "no scrolled view with the hero in the air"
  wait_until 'report | grep -q "^Dead 2$"' 100 && echo "ok: walking on into the gap, Dead 2" ||
    fail "no Dead 2 after walking into the gap: $(report | grep -E '^Dead' | tr '\n' '|')"
  xdotool keyup Right
fi
close_game

# ---- 3. Stage03: the hero falls out and the stage starts again ----
rm -f Report_Game.txt
run "$bin/Game.exe" 'data\vesk\Stage03.vesk_421' >/dev/null 2>&1 &
game=$!
wait_until 'win=$(game_window)' 300 || win=
if wait_until 'report 2>/dev/null | sed -n "/^Dead 2$/,\$p" | grep -q "^Out SetStage$"' 200; then
  echo "ok: Dead 2, then the stage was set up again"
else
  fail "no Dead 2 followed by a new set-up: $(report 2>/dev/null | grep -E '^(Dead|Out SetStage)' | tr '\n' '|')"
fi
[ "$(report | grep -c '^Dead')" = 1 ] || fail "deaths: $(report | grep '^Dead' | tr '\n' '|')"
close_game

exit $status
