#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests and the demo need it:
# its own Wine prefix, a Japanese locale (code page 932), the ALSA null
# device for DirectSound, and an Xvfb display when none is set.
# Usage: wine-run.sh PREFIX_DIR PROGRAM.exe [ARGS...]
# KV_WINE_LANE=N (tests run side by side, scripts/test.sh) moves the prefix
# to PREFIX_DIR-laneN: each lane has its own Wine server, so one lane's
# programs never meet the other's single-instance locks or windows.
set -euo pipefail
# Without a display the whole run goes under an Xvfb display of its own,
# the prefix's first start included: a prefix made without a display starts
# its desktop without one, and the programs that share that desktop's Wine
# session find no Direct3D.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
prefix=$1; shift
lane=${KV_WINE_LANE:+-lane$KV_WINE_LANE}
case $prefix in *"$lane") ;; *) prefix=$prefix$lane ;; esac
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No Gecko or Mono downloads, and no debugger on a crash: a crashing test
# program must end with a failure, not wait in winedbg.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
# KV_ALSA_CONFIG names another ALSA configuration (tests of a machine
# without a working sound output).
export ALSA_CONFIG_PATH=${KV_ALSA_CONFIG:-$here/asound-null.conf}

wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # Two test programs may start at once; one creates the prefix.
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot -i >/dev/null 2>&1 || true
    # The first start leaves services running for some seconds; a program
    # started on another display while they run joins their session, whose
    # desktop was on the first display: its mouse moves are lost. The
    # program starts once that session has ended.
    "$(command -v wineserver || echo /usr/lib/wine/wineserver64)" -w 2>/dev/null || true
  fi
  flock -u 9
fi

# The Japanese faces the programs' dialogs and texts name are not installed
# under Linux. Wine's own choice for the dialogs' "MS UI Gothic" is the
# fixed-pitch IPAGothic, which at 9 points draws no underscore at all ("_"
# buttons blank, file names without their "_"). Each face is named a
# replacement of its kind: the proportional "MS UI Gothic" and "MS PGothic"
# take IPAPGothic, which draws "_" and whose widths the dialog templates are
# laid out in; the fixed-pitch faces take IPAGothic and IPAMincho. Written
# into the prefix only when the list changes.
fonts='Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS UI Gothic"="IPAPGothic"
"MS PGothic"="IPAPGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
"MS Gothic"="IPAGothic"
"ＭＳ ゴシック"="IPAGothic"
"MS PMincho"="IPAPMincho"
"ＭＳ Ｐ明朝"="IPAPMincho"
"MS Mincho"="IPAMincho"
"ＭＳ 明朝"="IPAMincho"
'
fonts_sum=$(printf '%s' "$fonts" | md5sum | cut -d' ' -f1)
if [ "$(cat "$WINEPREFIX/kv-fonts" 2>/dev/null)" != "$fonts_sum" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ "$(cat "$WINEPREFIX/kv-fonts" 2>/dev/null)" != "$fonts_sum" ]; then
    { printf '\xff\xfe'; printf '%s' "$fonts" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE; } \
      >"$WINEPREFIX/drive_c/kv-fonts.reg"
    "$wine" regedit /S 'C:\kv-fonts.reg' >/dev/null 2>&1 && echo "$fonts_sum" >"$WINEPREFIX/kv-fonts"
  fi
  flock -u 9
fi

# Without a window manager (Xvfb), Wine waits 2 s for the manager's answer
# each time it hides a managed window: every closed dialog, message box and
# tool window. On such a display each program is left unmanaged, and Wine
# draws its frames and captions itself; on a desktop with a window manager
# programs stay managed. KV_WINE_MANAGED=Y or N chooses outright. The Game
# is left as it is: it hides its one window only at its end, and managed, its
# X window stays the size of its 640 x 480 client area, where screenshots
# and the tests find the play picture. The choice is a setting of the prefix
# per program, written only when it changes.
program=$(basename "${1:-}")
managed=${KV_WINE_MANAGED:-}
if [ -z "$managed" ] && command -v xprop >/dev/null; then
  managed=N
  [ -n "${DISPLAY:-}" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && managed=Y
fi
marker=$WINEPREFIX/kv-managed-$program
case $program in
  Game.exe | *[!A-Za-z0-9_.-]* | "") ;;
  *.exe)
    if [ -n "$managed" ] && [ "$(cat "$marker" 2>/dev/null)" != "$managed" ]; then
      "$wine" reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /d "$managed" /f \
        >/dev/null 2>&1 && echo "$managed" >"$marker"
    fi ;;
esac

exec "$wine" "$@"
