#!/bin/sh
# Builds and runs every benchmark and prints the ratios of each program,
# all figures of one run side by side. Never part of the tests.
#   scripts/bench.sh [REPETITIONS]   (default 9; each figure is the median)
#
# Native: the Google Benchmark programs of the bench preset (release, no
# sanitizers), the repetitions interleaved at random so that a change in
# the machine's load falls on every benchmark alike. Under Wine: the road
# over the real fielddef.dll of the win32 build.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
repetitions=${1:-9}
sh scripts/setup.sh
echo "cores: $(nproc)"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
for program in reader checker wstring messages road memory; do
  echo "== ${program}_bench =="
  build/bench/bench/${program}_bench --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
done
# The same road with glibc keeping freed memory instead of handing it back
# to the kernel: what the cost per field is without the page faults of
# memory touched afresh on every logon.
echo "== road_bench, freed heap kept =="
GLIBC_TUNABLES=glibc.malloc.trim_threshold=4294967295:glibc.malloc.mmap_threshold=4294967295 \
  build/bench/bench/road_bench --benchmark_filter=RoadByPosition --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

echo "== fielddef_wine_bench =="
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fielddef_wine_bench >/dev/null
prefix="$root/build/win32/wineprefix"
status=0
scripts/wine-run.sh "$prefix" build/win32/fielddef_wine_bench.exe || status=$?
scripts/wine-run.sh "$prefix" --stop
exit $status
