#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets (fuzz/seeds/<target>/) from a
# demo project made by the generator and from the project's own writers
# (fuzz_seed_writer of the fuzz tree: story saves, rankings, options, key
# configuration, records, a replay): small real files, with the selector
# bytes some targets read first. The Ogg seeds are made by sox, the program
# files by the MinGW resource compiler and linker. Run again when a file
# format changes.
# Usage: fuzz/make_seeds.sh DEMO_PROJECT_FOLDER   (build.sh fuzz first)
set -euo pipefail
demo=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
seeds=$here/seeds
writer=$here/../build/fuzz/fuzz/fuzz_seed_writer
[ -x "$writer" ] || { echo "make_seeds.sh: build the fuzz tree first (scripts/build.sh fuzz)" >&2; exit 2; }
rm -rf "$seeds"
mkdir -p "$seeds"
"$writer" "$demo" "$seeds"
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
# Two of the 24 half-blend tables.
for n in 00 07; do put half_blend_fuzz "hbt$n.dat" '' "$demo/bmp/hbt/hbt$n.dat"; done
# Bitmap conversion: the option byte (transparent colour, outline) first.
put bmp_convert_fuzz debug_plain '\x00' "$demo/bmp/Debug.bmp"
put bmp_convert_fuzz debug_trans_line '\x33' "$demo/bmp/Debug.bmp"
# Text limiter: lines, line length, flags, split, the four selection edges, then the texts.
mkdir -p "$seeds/text_limiter_fuzz"
printf '\x03\x0a\x01\x05\x02\x04\x01\x01abc\r\nde\x82\xa0\x82\xa2fgh' >"$seeds/text_limiter_fuzz/two_lines_sjis"
printf '\x01\x05\x02\x00\x09\x09\x00\x00hello world' >"$seeds/text_limiter_fuzz/too_long"
# Ogg files as the music folder holds them: stereo, and mono with comments.
mkdir -p "$seeds/ogg_open_fuzz"
sox -n -r 22050 -c 2 "$seeds/ogg_open_fuzz/stereo.ogg" synth 0.3 sine 440 sine 660
sox -n -r 8000 -c 1 --comment "TITLE=seed" --comment "ARTIST=make_seeds" "$seeds/ogg_open_fuzz/mono.ogg" synth 0.2 sine 300
# Program files with a string table: string 1 "GAME" in Japanese (as the
# Game's), and "EDITOR" in another language only. The id byte comes first.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'int start(void) { return 0; }\n' >"$tmp/start.c"
program() {  # program NAME LANGUAGE TEXT
  printf 'LANGUAGE %s, 1\nSTRINGTABLE\nBEGIN\n  1 "%s"\n  17 "x"\nEND\n' "$2" "$3" >"$tmp/$1.rc"
  x86_64-w64-mingw32-windres "$tmp/$1.rc" -O coff -o "$tmp/$1.res"
  x86_64-w64-mingw32-gcc -nostdlib -s -Wl,-e,start -o "$tmp/$1.exe" "$tmp/start.c" "$tmp/$1.res"
  put program_string_fuzz "$1" '\x00' "$tmp/$1.exe"
}
program game 0x11 GAME
program editor 0x09 EDITOR
du -sh "$seeds"
