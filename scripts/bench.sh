#!/usr/bin/env bash
# Builds the native benchmarks without sanitizers (build/bench) and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_SANITIZE=OFF >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"
for b in "$root"/build/bench/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b"
done
# The Game's frame pacing and CPU time under Wine (needs the Windows tree).
if [ -d "$root/build/windows" ]; then
  echo "== game pacing (Wine)"
  "$root/scripts/game-pacing-bench.sh" "$root/build/windows"
  echo "== stage editor view (Wine)"
  "$root/scripts/editor-view-bench.sh" "$root/build/windows"
fi
# The Game's start-up under Wine (demo and large project).
echo "== startup-bench"
"$root/scripts/startup-bench.sh"
