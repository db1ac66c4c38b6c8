#!/bin/sh
# Builds both presets and runs every test: the win32 product build under
# Wine (the release tests among them: the packages installed, upgraded and
# removed in a Wine prefix of their own), and the native check build under
# AddressSanitizer and UBSan; then the thread tests natively under
# ThreadSanitizer, a short run of each fuzzer, and the release packages
# into dist/. Ends with one summary of every step.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
mkdir -p build

status=0
summary=""
# note STEP RESULT SECONDS: one line of the summary.
note() { summary="$summary$(printf '  %-14s %-44s %5ss' "$1" "$2" "$3")
"; }
now() { date +%s; }

# ctest_run PRESET: runs the preset's tests and notes CTest's count.
passed_total=0
failed_total=0
ctest_run() {
  log="build/ctest-$1.log"
  start=$(now)
  { code=0; ctest --preset "$1" || code=$?; echo $code >"$log.status"; } 2>&1 | tee "$log"
  [ "$(cat "$log.status")" = 0 ] || status=1
  # "100% tests passed, 0 tests failed out of 339"
  counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$log" | tail -n 1)
  if [ -z "$counts" ]; then
    note "$1" "no summary from CTest: FAILED" $(($(now) - start))
    failed_total=$((failed_total + 1))
    return
  fi
  failed=${counts% *}
  passed=$((${counts#* } - failed))
  passed_total=$((passed_total + passed))
  failed_total=$((failed_total + failed))
  note "$1" "$passed passed, $failed failed" $(($(now) - start))
}

# The benchmarks are only built here, to keep them building; scripts/bench.sh runs them.
echo "== bench (build only) =="
start=$(now)
cmake --preset bench >/dev/null
if cmake --build --preset bench; then
  note bench "built" $(($(now) - start))
else
  note bench "build FAILED" $(($(now) - start))
  status=1
fi

for preset in native win32; do
  echo "== $preset =="
  start=$(now)
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  note "$preset build" "built" $(($(now) - start))
  ctest_run "$preset"
done

# ThreadSanitizer cannot share a build with AddressSanitizer: the programs
# with thread tests get a build of their own, and any report fails them.
echo "== tsan =="
start=$(now)
cmake --preset tsan >/dev/null
cmake --build --preset tsan
note "tsan build" "built" $(($(now) - start))
ctest_run tsan

# Fuzz targets: a short bounded run of each under libFuzzer (their corpora
# are replayed as tests of both builds above).
echo "== fuzz =="
start=$(now)
if sh scripts/fuzz.sh 15; then
  note fuzz "no finding" $(($(now) - start))
else
  note fuzz "FAILED" $(($(now) - start))
  status=1
fi

# The release packages, from the win32 build tested above.
echo "== package =="
start=$(now)
if sh scripts/package.sh dist; then
  note package "dist/: ZIP, MSI, symbols archive and notes" $(($(now) - start))
else
  note package "FAILED" $(($(now) - start))
  status=1
fi

echo "== summary =="
printf '%s' "$summary"
echo "total: $passed_total passed, $failed_total failed"
exit $status
