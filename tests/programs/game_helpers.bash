# Helpers of the scripts that drive Game.exe under Wine (sourced; not a test).

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
  for _ in $(seq 1 "$2"); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# The X window of the Game's 640 x 480 main window (empty when none).
game_window() {
  local id
  for id in $(xdotool search --classname game.exe 2>/dev/null); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: 640x480"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# Presses a key in an X window.
press() { xdotool windowfocus --sync "$1" key "$2" 2>/dev/null || xdotool key "$2"; }
