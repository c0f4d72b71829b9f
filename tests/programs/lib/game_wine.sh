# Helpers of the programs' tests under Wine and Xvfb (sourced by
# tests/programs/*.sh). Sourcing only defines functions; a test opens with
#
#   set -euo pipefail
#   . "$2/tests/programs/lib/game_wine.sh"
#   wine_test_open "$@"
#
# and then has build, src, prefix, bin, artifacts, work (its own folder,
# removed at the end), tag (that folder's name), pids, status and the
# functions run, fail and log_text. At its end, and on any failure, every
# Wine program it started is killed, with the programs those started (a
# Game started by the Editor); a test with more to undo defines
# wine_test_on_exit.

# wine_test_open BUILD_DIR SOURCE_DIR: the common opening of a test. Starts
# the test again in an Xvfb display of its own when there is no display.
wine_test_open() {
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
  fi
  build=$1 src=$2
  # The prefix wine-run.sh uses in this test's lane (KV_WINE_LANE).
  prefix=$build/wineprefix${KV_WINE_LANE:+-lane$KV_WINE_LANE}
  bin=$build/bin
  artifacts=${KV_ARTIFACTS:-$build/artifacts}
  mkdir -p "$artifacts"
  work=$(mktemp -d)
  tag=$(basename "$work")
  pids=()
  status=0
  # Runs a Windows program in the tests' prefix, marked as this test's.
  run() { KV_WINE_TEST=$tag "$src/scripts/wine-run.sh" "$prefix" "$@"; }
  fail() {
    echo "FAIL: $*"
    status=1
  }
  # A text file the programs wrote (CP932, CR LF) as UTF-8 lines.
  log_text() { tr -d '\r' <"$1" | iconv -f CP932 -t UTF-8 2>/dev/null || tr -d '\r' <"$1"; }
  trap wine_test_close EXIT
}

# The Wine processes of this test: those with its mark in their environment
# (what run started and what those started) or its folder in their command
# line. Wine's own system processes, shared by every test of the prefix, are
# left alone.
wine_test_pids() {
  local p
  for p in $(pgrep -u "$(id -u)" -f '\.exe' 2>/dev/null); do
    [ "$p" = $$ ] && continue
    tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline" | grep -qi 'windows.system32' && continue
    if tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "KV_WINE_TEST=$tag" ||
      tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline" | grep -qF "$tag"; then
      echo "$p"
    fi
  done
  return 0
}

# Kills every process of this test and waits (up to 5 s) until they are
# gone, so that a program's single-instance lock never outlives the test.
# A Wine process ends whole only on SIGKILL (SIGTERM ends one thread).
wine_test_kill_all() {
  local p
  for p in "${pids[@]}" $(wine_test_pids); do kill -KILL "$p" 2>/dev/null || true; done
  wait_until '[ -z "$(wine_test_pids)" ]' 50 || true
}

# The EXIT trap of wine_test_open.
wine_test_close() {
  if declare -F wine_test_on_exit >/dev/null; then wine_test_on_exit || true; fi
  wine_test_kill_all
  rm -rf "$work"
}

# Writes the demo project into $work/project (arguments such as
# --large-stage go to the generator), sets project and enters it; ends the
# test when the project cannot be written.
enter_demo_project() {
  project=$work/project
  mkdir -p "$project"
  cd "$project"
  run "$bin/game_demo_project.exe" "$@" . >/dev/null 2>&1 || {
    echo "FAIL: no demo project"
    exit 1
  }
}
# Writes the current folder's System.ini: Direct3D ($1: 1) or DirectDraw
# (0), the frame-rate box shown ($2: 1) or not, in a window ($3, default 1)
# or full screen (0); no vertical sync, the display's own depth.
write_system_ini() {
  printf 'Direct3D=%s\r\nWindowMode=%s\r\nBpp=0\r\nVSync=0\r\nShowFps=%s\r\nFreeStage=\r\nExit\r\n' \
    "$1" "${3:-1}" "$2" >System.ini
}

# Starts Game.exe on stage $1 in the current folder (game: the background
# job), waits up to 90 s for the stage's set-up and up to 10 s more for its
# window (win, empty when none). 1 when the stage was not set up.
start_game_on() {
  run "$bin/Game.exe" "$1" >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  win=
  wait_until 'grep -q "Out SetStage" Report_Game.txt 2>/dev/null' 900 || return 1
  wait_until 'win=$(game_window)' 100 || win=
}

# Starts Editor.exe in the current folder and waits up to 60 s for its stage
# editor on the demo's Stage01; the test ends there when none came.
start_editor_on_stage01() {
  run "$bin/Editor.exe" >/dev/null 2>&1 &
  pids+=("$!")
  wait_until '[ -n "$(xdotool search --name "^Kelvane  data.vesk.Stage01.vesk_421$" 2>/dev/null)" ]' 600 ||
    { echo "FAIL: no stage editor window"; exit 1; }
}

# Tries the command $1 up to $2 times, $3 seconds apart (default 0.1: $2
# tenths of a second), until it succeeds.
wait_until() {
  for _ in $(seq 1 "$2"); do
    if eval "$1"; then return 0; fi
    sleep "${3:-0.1}"
  done
  return 1
}
# xdotool search "$@", tried again when it failed on an X error: a window
# that closes while the search looks at it ends xdotool, and Wine opens and
# closes helper windows on worker threads at any time. 1 when none matches.
x_search() {
  local out err _
  err=$(mktemp)
  for _ in 1 2 3 4 5; do
    if out=$(xdotool search "$@" 2>"$err"); then
      rm -f "$err"
      echo "$out"
      return 0
    fi
    [ -s "$err" ] || break
    sleep 0.02
  done
  rm -f "$err"
  return 1
}
# The X window of the Game's 640 x 480 main window (empty when none).
game_window() {
  local id
  for id in $(x_search --classname game.exe); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: 640x480"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# client_colours WIN [FILE]: the colours in the Game's 640 x 480 client area
# of X window WIN on the screen now (0 without a window); the screenshot is
# left in FILE ($work/shot.png when not given).
client_colours() {
  local X Y WIDTH HEIGHT SCREEN WINDOW file=${2:-$work/shot.png}
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || { echo 0; return; }
  import -window root "$file" 2>/dev/null || { echo 0; return; }
  convert "$file" -crop "640x480+$X+$Y" +repage -unique-colors -format %w info: 2>/dev/null || echo 0
}
# area_colours X Y W H: the colours in the W x H area at client (X, Y) of
# the last screenshot ($work/shot.png; X and Y hold the client's corner).
area_colours() {
  convert "$work/shot.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage -unique-colors -format %w info: 2>/dev/null ||
    echo 0
}
# Whether the last screenshot shows the demo's Stage01 with its hero on the
# ground: the view rests on the stage's top-left corner, the hero's picture
# (column 2) starts at client (64, 288) and lands at (64, 384), on the
# ground's top row (client y 416), with only sky above it.
stage01_hero_landed() { [ "$(area_colours 64 384 32 32)" -gt 1 ] && [ "$(area_colours 64 288 32 96)" = 1 ]; }
# Presses a key in an X window.
press() { xdotool windowfocus --sync "$1" key "$2" 2>/dev/null || xdotool key "$2"; }
# The first X window whose name matches $1 (empty when none).
window_named() { x_search --name "$1" | head -n 1; }

# refused_copy_ends PID WHAT: the refused second copy PID, whose box was
# answered just before, ends within 2 s of the answer.
refused_copy_ends() {
  local answered ms
  answered=$(date +%s%N)
  if wait_until "! kill -0 $1 2>/dev/null" 100 0.05; then
    ms=$((($(date +%s%N) - answered) / 1000000))
    if [ "$ms" -le 2000 ]; then
      echo "ok: $2 was refused, ended ${ms} ms after the answer"
    else
      fail "$2 ended ${ms} ms after the answer"
    fi
  else
    fail "$2 did not end"
  fi
}

# Screenshots taken in the background as fast as the machine allows, so that
# a sight lasting a fraction of a second (an explosion, a sword's swing) is
# caught even where each grab is slow (a loaded machine):
#   capture_start PREFIX SECONDS [MOST]  grabs the screen into PREFIX.1.miff,
#                                        PREFIX.2.miff, ... for SECONDS or MOST
#                                        grabs (default 40); MIFF is quick to
#                                        write and to read back
#   capture_wait PREFIX                  waits for the grabs to end and sets
#                                        captured to the files in the order
#                                        taken (not in a subshell: it waits for
#                                        a job of this shell)
capture_start() {
  local prefix=$1 seconds=$2 most=${3:-40}
  capture_most=$most
  rm -f "$prefix".*.miff
  (
    deadline=$((SECONDS + seconds))
    for i in $(seq 1 "$most"); do
      [ "$SECONDS" -lt "$deadline" ] || break
      import -window root "miff:$prefix.$i.miff" 2>/dev/null || rm -f "$prefix.$i.miff"
    done
  ) &
  capture_pid=$!
}
capture_wait() {
  wait "$capture_pid" 2>/dev/null || true
  captured=()
  local i
  for i in $(seq 1 "$capture_most"); do
    [ ! -e "$1.$i.miff" ] || captured+=("$1.$i.miff")
  done
}
