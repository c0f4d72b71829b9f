#!/usr/bin/env bash
# Configures and builds the build trees under build/:
#   build/native   gcc with ASan and UBSan: portable code, tests, benchmarks, demo generator
#   build/windows  MinGW-w64: Editor.exe, Game.exe, Vox.dll and the Windows-side tests
#   build/fuzz     clang with libFuzzer: fuzz targets of the file readers
# Usage: build.sh [native] [windows] [fuzz]   (no argument: all three)
# KV_BENCH=OFF leaves the native benchmarks out (scripts/test.sh runs none of them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
trees=("$@")
[ ${#trees[@]} -eq 0 ] && trees=(native windows fuzz)
jobs=$(nproc)
# Paths below the project root are hashed relative, so clones and work trees share cache hits.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=1
# Precompiled headers (cmake/build_speed.cmake) are cached only with pch_defines.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}

for t in "${trees[@]}"; do
  start=$(date +%s)
  case $t in
    native)
      # -O1 with line tables: what the sanitizers want, and quick to compile.
      cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DKV_BENCH="${KV_BENCH:-ON}" >/dev/null ;;
    windows)
      cmake -S "$root" -B "$root/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null ;;
    fuzz)
      CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
        -DKV_FUZZ=ON -DKV_BENCH=OFF >/dev/null ;;
    *) echo "build.sh: unknown tree $t" >&2; exit 2 ;;
  esac
  cmake --build "$root/build/$t" -j "$jobs"
  echo "== build $t: $(( $(date +%s) - start )) s"
done
