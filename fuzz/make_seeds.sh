#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets (fuzz/seeds/<target>/) from a
# demo project made by the generator: small real files, with the selector
# bytes some targets read first. Run again when a file format changes.
# Usage: fuzz/make_seeds.sh DEMO_PROJECT_FOLDER
set -euo pipefail
demo=$1
here=$(cd "$(dirname "$0")" && pwd)
seeds=$here/seeds
rm -rf "$seeds"
put() {  # put TARGET NAME PREFIX_HEX FILE: the file with its selector bytes in front
  mkdir -p "$seeds/$1"
  { printf "$3"; cat "$4"; } >"$seeds/$1/$2"
}
# Small grids: the project's 20 x 15 template stage, and Stage01 (40 x 15,
# with a hero) where the reader plays it.
stage=$demo/data/vesk/Stage01.vesk_421
small=$demo/data/vesk/Default.vesk_421
for f in "$demo"/data/database/*.dat; do put database_fuzz "$(basename "$f")" '' "$f"; done
put game_stage_fuzz play_stage01 '\x00\x00' "$stage"
put game_stage_fuzz play_default_filtered '\x00\x01' "$small"
put game_stage_fuzz replay_layout '\x01\x00' "$small"
put stage_fuzz default '\x00' "$small"
put stage_fuzz default_with_defaults '\x04' "$small"
put stage_fuzz common_palette '\x01' "$demo/data/CommonPalette.nwyle"
put palette_fuzz common_palette '\x00' "$demo/data/CommonPalette.nwyle"
for f in System.dat WorldMap.dat PrjOption.dat GValInfo.dat; do put project_files_fuzz "$f" '' "$demo/data/$f"; done
put system_ini_fuzz System.ini '' "$demo/System.ini"
for f in cursor free shot; do put wave_fuzz "$f.wav" '' "$demo/wave/$f.wav"; done
put media_fuzz Debug.bmp '' "$demo/bmp/Debug.bmp"
du -sh "$seeds"
