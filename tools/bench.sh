#!/usr/bin/env bash
# Builds and runs every benchmark program unattended and prints each figure
# (real time, milliseconds) beside its baseline: from bench/baselines.csv, else
# its "...Baseline" twin of the same run.
# Usage: tools/bench.sh [extra Google Benchmark options, e.g. --benchmark_filter=Redraw]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
[ -d build ] || bash tools/build.sh
cmake --build build -j4 >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
shopt -s nullglob
for prog in build/bench_*; do
  [ -x "$prog" ] && [ -f "$prog" ] || continue
  name=$(basename "$prog")
  echo "== $name"
  # Run from build/, where the program finds its settings file; no console needed.
  if ! (cd build && "./$name" --benchmark_format=csv "$@" >"$out/$name.csv" 2>"$out/$name.log" </dev/null); then
    echo "   $name failed:"; sed 's/^/   /' "$out/$name.log"; status=1; continue
  fi
  awk -F, -v base="$root/bench/baselines.csv" '
    function ms(t, unit) { return unit == "ns" ? t / 1e6 : unit == "us" ? t / 1e3 : unit == "s" ? t * 1e3 : t }
    BEGIN {
      while ((getline line < base) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, f, ","); baseline[f[1]] = f[2]; meaning[f[1]] = f[3]
      }
    }
    $1 == "name" || NF < 5 || $3 == "" { next }
    {
      n = $1; gsub(/"/, "", n)
      t[n] = ms($3, $5); order[++count] = n
    }
    END {
      printf "   %-32s %12s %14s %7s  %s\n", "benchmark", "ms", "baseline ms", "ratio", "what"
      for (i = 1; i <= count; ++i) {
        n = order[i]; b = baseline[n]; ref = ""; factor = 1
        # A benchmark with a "...Baseline" twin in the same run is measured against it.
        if (b == "" && ((n "Baseline") in t)) b = n "Baseline"
        if (b ~ /^BM_/) { split(b, p, "*"); ref = p[1]; factor = (p[2] == "" ? 1 : p[2]); b = t[ref] * factor }
        if (b == "" || b == 0) { printf "   %-32s %12.3f %14s %7s  %s\n", n, t[n], "-", "-", meaning[n]; continue }
        note = ref == "" ? meaning[n] : meaning[n] " (" ref " x" factor ")"
        printf "   %-32s %12.3f %14.3f %7.2f%s  %s\n", n, t[n], b, t[n] / b, (t[n] > b ? "!" : " "), note
      }
    }' "$out/$name.csv"
done
exit $status
