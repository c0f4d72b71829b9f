#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz alone, one after the other, for
# SECONDS each (default 60), starting from the seed corpus in fuzz/seeds/
# and the working corpus in build/fuzz/corpus/. Prints each target's inputs
# per second and any finding (the input that crashed is kept in
# build/fuzz/findings/). Exit status 1 when a target found something.
# "after start" is the rate once the corpus has been run through once (a
# grown corpus takes seconds of a short run).
# Usage: fuzz.sh [SECONDS]   (the fuzz tree must be built: build.sh fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
findings=$root/build/fuzz/findings  # absolute: some targets work in a folder of their own
mkdir -p "$findings"
status=0
printf '%-22s %12s %12s  %s\n' target inputs/s 'after start' result
for f in build/fuzz/fuzz/*_fuzz; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus=$root/build/fuzz/corpus/$name
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$root/fuzz/seeds/$name" ] && dirs+=("$root/fuzz/seeds/$name")
  log=$findings/$name.log
  rc=0
  "$f" "${dirs[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$log" 2>&1 || rc=$?
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  # From "#N INITED ... exec/s: R" (N inputs in N/R s) and "Done M runs in S second(s)".
  after=$(awk '/INITED/ { for (i = 1; i < NF; ++i) if ($i == "exec/s:") r = $(i + 1); n = substr($1, 2) }
               /^Done [0-9]+ runs in/ { m = $2; s = $5 }
               END { t = (r > 0) ? n / r : 0; if (s - t >= 1 && m > n) printf "%d", (m - n) / (s - t) }' "$log")
  if [ "$rc" = 0 ]; then
    result=ok
  else
    result="FOUND: $(grep -m1 -E '^==[0-9]+==ERROR|^SUMMARY|deadly signal|out-of-memory|timeout' "$log" || echo "exit $rc") (see $log)"
    status=1
  fi
  printf '%-22s %12s %12s  %s\n' "$name" "${rate:-?}" "${after:-?}" "$result"
done
exit $status
