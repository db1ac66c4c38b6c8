#!/bin/sh
# Builds both presets and runs every test: the win32 product build under
# Wine, and the native check build under AddressSanitizer and UBSan; then
# the thread tests natively under ThreadSanitizer.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh

status=0
# The benchmarks are only built here, to keep them building; scripts/bench.sh runs them.
echo "== bench (build only) =="
cmake --preset bench >/dev/null
cmake --build --preset bench || status=1

for preset in native win32; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" || status=1
done

# ThreadSanitizer cannot share a build with AddressSanitizer: the programs
# with thread tests get a build of their own, and any report fails them.
echo "== tsan =="
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan || status=1

# Fuzz targets: a short bounded run of each under libFuzzer (their corpora
# are replayed as tests of both builds above).
echo "== fuzz =="
sh scripts/fuzz.sh 15 || status=1
exit $status
