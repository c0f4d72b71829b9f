#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests and the demo need it:
# its own Wine prefix, a Japanese locale (code page 932), the ALSA null
# device for DirectSound, and an Xvfb display when none is set.
# Usage: wine-run.sh PREFIX_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
prefix=$1; shift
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
  [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1 || true
  flock -u 9
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$wine" "$@"
fi
exec "$wine" "$@"
