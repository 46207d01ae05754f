#!/usr/bin/env bash
# Builds and runs every benchmark program unattended and prints each figure
# (real time, milliseconds) beside its baseline: from bench/baselines.csv, else
# its "...Baseline" twin of the same run. Ends with status 1 when a program fails,
# a benchmark reports an error, or two programs report figures of one name (they
# would share one baseline).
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
  # JSON, unlike CSV, takes counters that only some benchmarks of a program report.
  if ! (cd build && "./$name" "$@" --benchmark_format=json >"$out/$name.json" 2>"$out/$name.log" </dev/null); then
    echo "   $name failed:"; sed 's/^/   /' "$out/$name.log"; status=1; continue
  fi
  awk -v base="$root/bench/baselines.csv" -v prog="$name" -v names="$out/names" '
    function ms(t, unit) { return unit == "ns" ? t / 1e6 : unit == "us" ? t / 1e3 : unit == "s" ? t * 1e3 : t }
    # The value of a "key": value line, without quotes and the trailing comma.
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,[ \t]*$/, "", line); gsub(/^"|"$/, "", line); return line }
    BEGIN {
      while ((getline line < base) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, f, ","); baseline[f[1]] = f[2]; meaning[f[1]] = f[3]
      }
    }
    /"benchmarks": *\[/ { inList = 1; next }
    !inList { next }
    /^ *\],? *$/ { inList = 0; next }
    /^ *\{ *$/ { n = ""; time = ""; unit = "ms"; failed = 0; why = ""; next }
    /^ *"name":/ { n = value($0); next }
    /^ *"real_time":/ { time = value($0); next }
    /^ *"time_unit":/ { unit = value($0); next }
    /^ *"error_occurred": *true/ { failed = 1; next }
    /^ *"error_message":/ { why = value($0); next }
    /^ *\},? *$/ {
      if (n == "") next
      print prog, n >> names
      current = n; n = ""
      if (failed) { errors[++errorCount] = current ": " why; next }
      if (time == "") next
      t[current] = ms(time + 0, unit); order[++count] = current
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
      for (i = 1; i <= errorCount; ++i)
        printf "   error in %s\n", errors[i]
      exit errorCount > 0 ? 1 : 0
    }' "$out/$name.json" || status=1
done
# A baseline is looked up by name alone, so a name belongs to one program.
if [ -f "$out/names" ]; then
  shared=$(sort -u "$out/names" | awk '{ seen[$2] = seen[$2] " " $1; ++count[$2] } END { for (n in count) if (count[n] > 1) print "   " n ":" seen[n] }')
  if [ -n "$shared" ]; then
    echo "== figures of one name in more than one program:"; echo "$shared"; status=1
  fi
fi
exit $status
