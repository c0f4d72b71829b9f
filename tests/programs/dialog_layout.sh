#!/usr/bin/env bash
# The layout check of every dialog template of the Editor and the Game under
# Wine: each template is created hidden, every label's text is measured in
# the dialog's own font against its control, and every control must lie
# inside the dialog and inside the group box that frames it. Every failure
# is listed. Each dialog's picture is kept as an artefact:
# dialogs/editor_ID.png and dialogs/game_ID.png.
# Usage: dialog_layout.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
. "$2/tests/programs/lib/game_wine.sh"
wine_test_open "$@"
shots=$artifacts/dialogs
mkdir -p "$shots"
cd "$work"
for program in Editor Game; do
  name=$(echo "$program" | tr 'A-Z' 'a-z')
  run "$bin/dialog_layout.exe" "$bin/$program.exe" "$name" . >out.txt 2>/dev/null || true
  tr -d '\r' <out.txt
  grep -q "^$name: [0-9]* dialogs checked, 0 with failures" out.txt || fail "$program: dialogs with layout failures (listed above)"
  grep -q "^$name: [1-9][0-9]* dialogs checked" out.txt || fail "$program: no dialog checked"
  for bmp in "$name"_*.bmp; do
    [ -f "$bmp" ] && convert "$bmp" "$shots/${bmp%.bmp}.png" && rm -f "$bmp"
  done
done
exit $status
