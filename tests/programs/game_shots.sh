#!/usr/bin/env bash
# The demo's shot stage (Stage08) in Game.exe under Wine and Xvfb: the
# hero stands facing right with a target that does not shoot eight cells
# ahead. Before X is pressed the strip between them shows only the sky;
# while X is held (the hero fires again and again) it shows the colours of
# the hero's shot (graphic 1 of bmp\Shot.bmp), and their hits on the target
# burst into the explosion (the colours of bmp\effect\Blast.bmp). Then C
# swings the sword: the blade's colours (its first position's cell of
# bmp\sword\sword_r.bmp) show beside the hero, where they were not before.
# The swing passes through its positions: forward, up and down each show a
# whole sword (as long as its position is wide or high) in its direction
# from the hero, within a few dots of the hero's figure.
# Screenshots are kept as artefacts (game_shots_before.png,
# game_shots_after.png, game_shots_hit.png, game_shots_sword.png,
# game_shots_sword_forward.png, game_shots_sword_up.png,
# game_shots_sword_down.png).
# Usage: game_shots.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
# The strip ahead of the hero (client x 132-315, y 388-411) of screenshot $1.
strip() { convert "$1" -crop "184x24+$((X + 132))+$((Y + 388))" +repage "$2" 2>/dev/null; }
# Around the target (client x 296-375, y 368-431), where hits burst.
around_target() { convert "$1" -crop "80x64+$((X + 296))+$((Y + 368))" +repage "$2" 2>/dev/null; }
# Around the hero (client x 72-167, y 372-427), where the swing shows.
around_hero() { convert "$1" -crop "96x56+$((X + 72))+$((Y + 372))" +repage "$2" 2>/dev/null; }
count() { convert "$1" -unique-colors -format %w info: 2>/dev/null || echo 0; }
# Around the hero with room for a sword of 32 dots on every side, down to
# the top of the bricks, whose joints share the guard's colour (client x
# 40-199, y 328-447).
swing_area() { convert "$1" -crop "160x120+$((X + 40))+$((Y + 328))" +repage "$2" 2>/dev/null; }
# box FILE COLOURS_FILE: "LEFT TOP RIGHT BOTTOM" of the pixels in the listed
# colours (nothing when none).
box() {
  local args=() c b
  while read -r c; do args+=(-opaque "$c"); done <"$2"
  b=$(convert "$1" -alpha off -fill '#010203' "${args[@]}" -fill black +opaque '#010203' \
    -fill white -opaque '#010203' -format '%@' info: 2>/dev/null) || return 0
  # WxH+X+Y; a picture without a listed colour trims to nothing (0x0 or 1x1).
  [[ $b =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  [ "${BASH_REMATCH[1]}" -gt 1 ] && [ "${BASH_REMATCH[2]}" -gt 1 ] || return 0
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} $((BASH_REMATCH[3] + BASH_REMATCH[1] - 1))" \
    "$((BASH_REMATCH[4] + BASH_REMATCH[2] - 1))"
}
# The way a sword of box $1 points from the hero's figure of box $2
# (forward, up, down or back), with the gap between them (the guard stands
# 4 dots off the hand: the grip between them has the hair's colour and
# does not count), or nothing when
# the sword is not a whole one of its position's size (32 x 16 lying, 16 x
# 32 standing; a few dots less where the blade's colours leave the grip).
swing_way() {
  local s=($1) h=($2) w ht gap way
  w=$((s[2] - s[0] + 1)) ht=$((s[3] - s[1] + 1))
  if [ $w -ge 26 ] && [ $ht -le 16 ]; then
    way=forward
    [ $((s[0] + s[2])) -ge $((h[0] + h[2])) ] || way=back
  elif [ $ht -ge 24 ] && [ $w -le 16 ]; then
    way=up
    [ $((s[1] + s[3])) -le $((h[1] + h[3])) ] || way=down
  else
    return 0
  fi
  # The gap: how far the boxes stand apart (0 when they touch or overlap).
  gap=0
  for d in $((h[0] - s[2] - 1)) $((s[0] - h[2] - 1)) $((h[1] - s[3] - 1)) $((s[1] - h[3] - 1)); do
    [ "$d" -le "$gap" ] || gap=$d
  done
  echo "$way $gap"
}
colour_list() { convert "$1" -unique-colors txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | sort -u; }

enter_demo_project
# The colours of the shot's two frames, without the sheet's transparent colour.
convert 'bmp/Shot.bmp' -crop 32x16+0+16 +repage "$work/cell.png" 2>/dev/null || fail "no shot sheet"
transparent=$(convert 'bmp/Shot.bmp' -crop 1x1+0+0 +repage txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1)
colour_list "$work/cell.png" | grep -v "^$transparent$" >"$work/cell.txt" || true
[ -s "$work/cell.txt" ] || fail "the shot's cell has no colours"
# The blade's colours: its first position's cell (32 x 16 at 0, 0 of the
# right-facing sheet) without the sheet's transparent colour.
convert 'bmp/sword/sword_r.bmp' -crop 32x16+0+0 +repage "$work/blade.png" 2>/dev/null || fail "no sword sheet"
blade_key=$(convert 'bmp/sword/sword_r.bmp' -crop 1x1+0+0 +repage txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1)
colour_list "$work/blade.png" | grep -v "^$blade_key$" >"$work/blade.txt" || true
# The explosion's colours (bmp\effect\Blast.bmp) without its transparent one.
blast_key=$(convert 'bmp/effect/Blast.bmp' -crop 1x1+0+0 +repage txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1)
colour_list 'bmp/effect/Blast.bmp' | grep -v "^$blast_key$" >"$work/blast.txt" || true

start_game_on 'data\vesk\Stage08.vesk_421' || fail "Stage08 was not set up"
[ -n "$win" ] || fail "no Game window"
if [ -n "$win" ]; then
  eval "$(xdotool getwindowgeometry --shell "$win")"
  sleep 1
  import -window root "$work/before.png" 2>/dev/null || fail "no screenshot before the press"
  cp "$work/before.png" "$artifacts/game_shots_before.png" 2>/dev/null || true
  strip "$work/before.png" "$work/before_strip.png"
  if [ "$(count "$work/before_strip.png")" = 1 ]; then
    echo "ok: nothing ahead of the hero before the press"
  else
    fail "the strip ahead of the hero is not empty before the press"
  fi
  # While X is held (up to 10 s of screenshots taken in the background) the
  # shots fly ahead of the hero, and their hits on the target burst into the
  # explosion: colours that neither the target's surroundings before nor the
  # shot have.
  around_target "$work/before.png" "$work/before_target.png"
  colour_list "$work/before_target.png" | cat - "$work/cell.txt" >"$work/not_blast.txt"
  grep -vxF -f "$work/not_blast.txt" "$work/blast.txt" >"$work/blast_only.txt" || true
  xdotool windowfocus --sync "$win" keydown x 2>/dev/null || xdotool keydown x
  capture_start "$work/x" 10
  seen=0
  burst=0
  capture_wait "$work/x"
  for shot in "${captured[@]}"; do
    if [ "$seen" = 0 ]; then
      strip "$shot" "$work/after_strip.png"
      if [ "$(count "$work/after_strip.png")" -gt 1 ] &&
        colour_list "$work/after_strip.png" | grep -qxF -f "$work/cell.txt"; then
        convert "$shot" "$artifacts/game_shots_after.png" 2>/dev/null || true
        seen=1
      fi
    fi
    if [ "$burst" = 0 ] && [ -s "$work/blast_only.txt" ]; then
      around_target "$shot" "$work/hit_target.png"
      if colour_list "$work/hit_target.png" | grep -qxF -f "$work/blast_only.txt"; then
        convert "$shot" "$artifacts/game_shots_hit.png" 2>/dev/null || true
        burst=1
      fi
    fi
    rm -f "$shot"
  done
  xdotool keyup x
  [ "$seen" = 1 ] && echo "ok: the shot flies ahead of the hero after the press" ||
    fail "no shot colours ahead of the hero after the press"
  [ "$burst" = 1 ] && echo "ok: the shots' hits burst into the explosion at the target" ||
    fail "no explosion at the target while the shots hit it"
  # The swing: the blade's colours that the hero's surroundings lack before
  # the press must show after it (the swing lasts under a second).
  around_hero "$work/before.png" "$work/before_hero.png"
  colour_list "$work/before_hero.png" >"$work/before_hero.txt"
  grep -vxF -f "$work/before_hero.txt" "$work/blade.txt" >"$work/blade_only.txt" || true
  if [ ! -s "$work/blade_only.txt" ]; then
    fail "the blade has no colour of its own beside the hero"
  else
    sleep 1 # the hero's shots fly off
    # The hero's figure in each frame: its skin and suit colours. The sword:
    # the blade's colours that the hero's own frames (row 0 of
    # bmp\Character1.bmp) lack.
    printf '#FAC8A0\n#2846DC\n' >"$work/hero_colours.txt"
    convert 'bmp/Character1.bmp' -crop 640x32+0+0 +repage "$work/hero_cells.png" 2>/dev/null || true
    colour_list "$work/hero_cells.png" >"$work/hero_cells.txt"
    grep -vxF -f "$work/hero_cells.txt" "$work/blade.txt" >"$work/sword_only.txt" || true
    swung=0
    declare -A way_seen=()
    for _ in 1 2 3 4 5; do
      # Held a moment: a tap can fall between two frames' key reads.
      xdotool windowfocus --sync "$win" keydown c 2>/dev/null || xdotool keydown c
      capture_start "$work/c" 3 30
      capture_wait "$work/c"
      for shot in "${captured[@]}"; do
        if [ "$swung" = 0 ]; then
          around_hero "$shot" "$work/sword_hero.png"
          if colour_list "$work/sword_hero.png" | grep -qxF -f "$work/blade_only.txt"; then
            convert "$shot" "$artifacts/game_shots_sword.png" 2>/dev/null || true
            swung=1
          fi
        fi
        swing_area "$shot" "$work/area.png"
        hero_box=$(box "$work/area.png" "$work/hero_colours.txt")
        if [ -n "$hero_box" ]; then
          sword_box=$(box "$work/area.png" "$work/sword_only.txt")
          seen=
          [ -z "$sword_box" ] || seen=$(swing_way "$sword_box" "$hero_box")
          if [ -n "$seen" ] && [ -z "${way_seen[${seen% *}]:-}" ]; then
            way_seen[${seen% *}]=${seen#* }
            convert "$shot" "$artifacts/game_shots_sword_${seen% *}.png" 2>/dev/null || true
          fi
        fi
        rm -f "$shot"
      done
      xdotool keyup c
      [ "$swung" = 0 ] || [ -z "${way_seen[forward]:-}" ] || [ -z "${way_seen[up]:-}" ] ||
        [ -z "${way_seen[down]:-}" ] || break
      sleep 0.5
    done
    xdotool keyup c
    [ "$swung" = 1 ] && echo "ok: the sword's blade shows beside the hero after C" ||
      fail "no blade beside the hero after C"
    for way in forward up down; do
      gap=${way_seen[$way]:-}
      if [ -z "$gap" ]; then
        fail "no whole sword seen pointing $way from the hero"
      elif [ "$gap" -le 5 ]; then
        echo "ok: a whole sword points $way, $gap dots from the hero's figure"
      else
        fail "the sword pointing $way stands $gap dots off the hero's figure"
      fi
    done
  fi
  press "$win" Escape
  wait_until '! kill -0 $game 2>/dev/null' 300 || fail "the Game did not end"
fi
exit $status
