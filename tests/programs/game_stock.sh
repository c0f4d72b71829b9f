#!/usr/bin/env bash
# The demo's stock stage (Stage09-1, then its part Stage09-2) in Game.exe
# under Wine and Xvfb, chosen by the title's "フリー": with
# Right held the hero walks over the ground block that hands it "薬草" (the
# trace log says "Block item 2:1"; the item takes 1 HP and starts the
# looping character effect "波（横）"; screenshot game_stock_item.png), into
# the goal, which clears towards part 2. The second part takes the hero's
# status from the stock: its set-up traces "Stock HP 9 SP .. effect N" (10
# HP less the item's one, the wave's entry), and the hero stands there
# waving: its rows spread sideways, so it looks wider than it did in part 1
# before the item (game_stock_part2.png, the widest of ten shots). Those two lines are
# notices of the trace log (KV_TRACE_LOG), not of the report log, which
# keeps the set-up markers.
# Usage: game_stock.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
. "$2/tests/programs/lib/game_front_keys.sh"
report() { tr -d '\r' <Report_Game.txt; }
trace() { tr -d '\r' <Trace_Game.txt 2>/dev/null || true; }
# The widest the hero looks in ten shots, 0.1 s apart, of its rows left of
# the goal (client 0..320 x 352..416, night sky but for the hero): the
# width of what differs from the sky. A wave effect spreads the hero's
# rows sideways, so it looks wider than when it stands plain. The widest
# shot is kept as $work/widest.png.
hero_width() {
  local i w most=0
  for i in $(seq 1 10); do
    import -window root -crop "640x480+$X+$Y" +repage "$work/now.png" 2>/dev/null || continue
    w=$(convert "$work/now.png" -crop 320x64+0+352 +repage -trim -format %w info: 2>/dev/null || echo 0)
    if [ "$w" -gt "$most" ]; then
      most=$w
      cp "$work/now.png" "$work/widest.png"
    fi
    sleep 0.1
  done
  echo "$most"
}

enter_demo_project
export KV_TRACE_LOG=Trace_Game.txt
# A free play from the title: a stage whose name ends in a part number goes
# on to its next part (a stage given on the command line would not).
start_game
settle
if free_play Stage09-1.vesk_421; then
  wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 300 || fail "Stage09-1 was not set up"
else
  fail "フリー opened no stage file dialog"
  win=
fi
if [ -n "$win" ]; then
  settle 100 240 || fail "part 1 did not settle"
  # Without an effect the hero looks as wide as its picture.
  plain=$(hero_width)
  [ "$plain" -gt 0 ] && [ "$plain" -le 32 ] && echo "ok: the hero stands plain in part 1 ($plain dots wide)" ||
    fail "the hero looks $plain dots wide in part 1 before the item"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  if wait_until 'trace | grep -q "^Block item 2:1$"' 600; then
    shot game_stock_item.png
    echo "ok: the block handed out its item"
  else
    fail "no block item in the trace log"
  fi
  if wait_until 'trace | grep -q "^Stock HP "' 1200; then
    xdotool keyup Right
    line=$(trace | grep "^Stock HP " | head -1)
    if [ "${line#Stock HP 9 SP }" != "$line" ]; then
      echo "ok: part 2 started with the carried HP ($line)"
    else
      fail "part 2 started with '$line', not the carried 9 HP"
    fi
    # Entry 1 is the project's empty default effect; the wave comes later.
    effect=${line##* effect }
    [ "$effect" -gt 1 ] 2>/dev/null && echo "ok: part 2 started with the carried effect $effect" ||
      fail "part 2 started with character effect '$effect', not the carried wave"
    settle 100 240 || fail "part 2 did not settle"
    waving=$(hero_width)
    cp "$work/widest.png" "$artifacts/game_stock_part2.png" 2>/dev/null || shot game_stock_part2.png
    [ "$waving" -gt $((plain + 2)) ] && echo "ok: the hero waves in part 2 (up to $waving dots wide)" ||
      fail "the hero looks at most $waving dots wide in part 2 ($plain plain): no carried effect runs"
  else
    xdotool keyup Right
    fail "part 2 did not take the stock: $(report | grep -E 'SetStage' | tr '\n' '|') $(trace | tr '\n' '|')"
  fi
  [ "$(trace | grep -c '^Block item')" = 1 ] || fail "the block gave its item $(trace | grep -c '^Block item') times on one walk over it"
  # The notices stay out of the report log; its set-up markers stay in it.
  report | grep -qE '^(Block item|Stock HP)' && fail "notices in the report log: $(report | grep -E '^(Block item|Stock HP)' | tr '\n' '|')"
  [ "$(report | grep -c '^Out SetStage$')" -ge 2 ] && echo "ok: the report log marks both set-ups" ||
    fail "set-up markers: $(report | grep -cE '^(In|Out) SetStage$')"
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi
exit $status
