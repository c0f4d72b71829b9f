#!/usr/bin/env bash
# The demo's combat stage (Stage05) in Game.exe under Wine and Xvfb: the
# hero drops onto the moving platform and rides it over the pit (a
# screenshot of the ride is kept as game_combat_riding.png), then Right
# walks it off into the pit: "Dead 2" in Report_Game.txt, a screenshot of
# the dying hero (game_combat_dying.png), and after the dying wait the
# stage is set up again ("In SetStage" .. "Out SetStage" once more).
# Usage: game_combat.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
report() { tr -d '\r' <Report_Game.txt; }
shot() { import -window root "$work/shot.png" 2>/dev/null && cp "$work/shot.png" "$artifacts/$1"; }

enter_demo_project
start_game_on 'data\vesk\Stage05.vesk_421' || fail "Stage05 was not set up"
[ -n "$win" ] || fail "no Game window"
if [ -n "$win" ]; then
  # The platform carries the hero over the pit for 1.6 s: the frames a
  # second into the ride differ from the first one shown (until then the
  # window is one plain colour; on a loaded machine that lasts a while).
  wait_until '[ "$(client_colours "$win" "$work/start.png")" -gt 1 ]' 100 || true
  sleep 1
  if shot game_combat_riding.png && [ -f "$work/start.png" ] &&
    [ "$(compare -metric AE "$work/start.png" "$work/shot.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; then
    echo "ok: riding the platform"
  else
    fail "no screenshot of the ride"
  fi
  report | grep -q '^Dead' && fail "the hero died on the platform: $(report | grep '^Dead' | tr '\n' '|')"
  xdotool windowfocus --sync "$win" keydown Right 2>/dev/null || xdotool keydown Right
  if wait_until 'report | grep -q "^Dead 2$"' 100; then
    echo "ok: off the platform into the pit, Dead 2"
    xdotool keyup Right
    shot game_combat_dying.png || fail "no screenshot of the dying hero"
  else
    xdotool keyup Right
    fail "no Dead 2: $(report | grep -E '^Dead' | tr '\n' '|')"
  fi
  if wait_until 'report | sed -n "/^Dead 2$/,\$p" | grep -q "^Out SetStage$"' 50; then
    echo "ok: set up again after the dying wait"
  else
    fail "no set-up after Dead 2: $(report | grep -E '^(Dead|In SetStage|Out SetStage)' | tr '\n' '|')"
  fi
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi
exit $status
