#!/bin/sh
# Builds and runs every benchmark and prints the ratios of each program,
# all figures of one run side by side. Never part of the tests.
#   scripts/bench.sh [REPETITIONS]   (default 9; each figure is the median)
#
# Native: the Google Benchmark programs of the bench preset (release, no
# sanitizers), the repetitions interleaved at random so that a change in
# the machine's load falls on every benchmark alike. Under Wine: the road
# over the real fielddef.dll of the win32 build, and Open and typing in the
# definition tool's dialog, driven by the tests' robot on Xvfb. Then the
# import of a 10 MB and a 100 MB CSV file against pandas and DuckDB
# (bench/import).
#
# The figures of the run (every program's ratios, the Wine program's whole
# report) replace the marked section of docs/performance.md, with the
# machine, the commit and the load average before and after, so that the
# document shows measured figures only.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
repetitions=${1:-9}
sh scripts/setup.sh
echo "cores: $(nproc)"
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
started="$(date -u '+%Y-%m-%d %H:%M UTC')"
outputs="$root/build/bench/figures"
mkdir -p "$outputs"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
for program in reader checker wstring messages road memory; do
  echo "== ${program}_bench =="
  build/bench/bench/${program}_bench --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    >"$outputs/${program}_bench.txt"
  cat "$outputs/${program}_bench.txt"
done
# The same road with glibc keeping freed memory instead of handing it back
# to the kernel: what the cost per field is without the page faults of
# memory touched afresh on every logon.
echo "== road_bench, freed heap kept =="
GLIBC_TUNABLES=glibc.malloc.trim_threshold=4294967295:glibc.malloc.mmap_threshold=4294967295 \
  build/bench/bench/road_bench --benchmark_filter=RoadByPosition --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  >"$outputs/road_bench_heap_kept.txt"
cat "$outputs/road_bench_heap_kept.txt"

echo "== fielddef_wine_bench =="
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fielddef_wine_bench >/dev/null
prefix="$root/build/win32/wineprefix"
status=0
scripts/wine-run.sh "$prefix" build/win32/fielddef_wine_bench.exe >"$outputs/fielddef_wine_bench.txt" || status=$?
cat "$outputs/fielddef_wine_bench.txt"
scripts/wine-run.sh "$prefix" --stop

# The definition tool's dialog, on a private X display of its own.
echo "== fielddef_tool_bench =="
cmake --build --preset win32 --target fielddef_tool_bench >/dev/null
display_dir="$root/build/win32/bench-gui"
gui_prefix="$root/build/win32/wineprefix-bench-gui"
tool_status=0
scripts/gui-display.sh start "$display_dir" "$gui_prefix" >/dev/null
FIELDDEF_DISPLAY_FILE="$display_dir/display" scripts/wine-run.sh "$gui_prefix" build/win32/fielddef_tool_bench.exe \
  >"$outputs/fielddef_tool_bench.txt" || tool_status=$?
scripts/gui-display.sh stop "$display_dir" "$gui_prefix"
cat "$outputs/fielddef_tool_bench.txt"

echo "== import_bench =="
sh bench/import/import_bench.sh build/bench/fielddef-import build/bench/import "$repetitions" >"$outputs/import_bench.txt"
cat "$outputs/import_bench.txt"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# A native program's ratios are what it prints from its line "Ratios" on.
ratios_of() {
  sed -n '/^Ratios/,$p' "$outputs/$1.txt" | sed 's/[[:space:]]*$//; s/^/    /'
}
section="$outputs/section.md"
{
  changes="$(git diff --quiet HEAD -- . ':!docs/performance.md' || echo ', with changes not committed')"
  echo "Run of \`scripts/bench.sh $repetitions\`, started $started at commit \`$(git rev-parse --short HEAD)\`$changes,"
  echo "on $(nproc) cores ($(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1))."
  echo "Load average (1, 5, 15 minutes): $load_before before the run, $load_after after it."
  for program in reader checker wstring messages road memory; do
    echo
    echo "\`${program}_bench\`:"
    echo
    ratios_of "${program}_bench"
  done
  echo
  echo "\`road_bench\`, freed heap kept:"
  echo
  ratios_of road_bench_heap_kept
  echo
  if [ "$status" -eq 0 ]; then
    echo "\`fielddef_wine_bench.exe\` under Wine:"
  else
    echo "\`fielddef_wine_bench.exe\` under Wine (it ended with status $status):"
  fi
  echo
  sed 's/[[:space:]]*$//; s/^/    /' "$outputs/fielddef_wine_bench.txt"
  echo
  if [ "$tool_status" -eq 0 ]; then
    echo "\`fielddef_tool_bench.exe\` under Wine on Xvfb:"
  else
    echo "\`fielddef_tool_bench.exe\` under Wine on Xvfb (it ended with status $tool_status):"
  fi
  echo
  sed 's/[[:space:]]*$//; s/^/    /' "$outputs/fielddef_tool_bench.txt"
  echo
  echo "\`bench/import/import_bench.sh\`, the import against pandas and DuckDB:"
  echo
  sed 's/[[:space:]]*$//; s/^/    /' "$outputs/import_bench.txt"
} >"$section"

document=docs/performance.md
opening='<!-- scripts/bench.sh writes the figures below -->'
ending='<!-- end of the figures of scripts/bench.sh -->'
awk -v opening="$opening" -v ending="$ending" -v section="$section" '
  $0 == opening { print; print ""; while ((getline line < section) > 0) print line; print ""; skipping = 1; next }
  $0 == ending { skipping = 0 }
  !skipping { print }
' "$document" >"$outputs/performance.md"
if grep -qxF "$opening" "$document" && grep -qxF "$ending" "$document"; then
  mv "$outputs/performance.md" "$document"
  echo "bench.sh: the figures of this run are in $document"
else
  echo "bench.sh: $document has no marked section for the figures; they are in $section" >&2
  status=1
fi
[ "$tool_status" -eq 0 ] || status=$tool_status
exit $status
