#!/bin/sh
# Builds both presets and runs every test: the win32 product build under
# Wine (the release tests among them: the packages installed, upgraded and
# removed in a Wine prefix of their own), and the native check build under
# AddressSanitizer and UBSan; then the thread tests natively under
# ThreadSanitizer, a short run of each fuzzer, and the release packages
# into dist/. Every step runs whatever became of the one before, its output
# shown and kept in build/STEP.log; the run ends with one summary of every
# step, a failed one naming its log, and exits 1 when any step failed.
cd "$(dirname "$0")/.." || exit 1
mkdir -p build

status=0
summary=""
# note STEP RESULT SECONDS: one line of the summary.
note() { summary="$summary$(printf '  %-14s %-44s %5ss' "$1" "$2" "$3")
"; }
now() { date +%s; }

# logged LOG COMMAND...: runs COMMAND, its output shown and written to LOG;
# returns its exit status (a pipe into tee would return tee's).
logged() {
  log=$1
  shift
  { code=0; "$@" || code=$?; echo $code >"$log.status"; } 2>&1 | tee "$log"
  code=$(cat "$log.status")
  rm -f "$log.status"
  return "$code"
}

# step NAME RESULT COMMAND...: one step with its log build/NAME.log, noted
# with RESULT when it succeeds and as failed, with its log, when not.
step() {
  name=$1
  result=$2
  shift 2
  echo "== $name =="
  start=$(now)
  if logged "build/$name.log" "$@"; then
    note "$name" "$result" $(($(now) - start))
    return 0
  fi
  note "$name" "FAILED: build/$name.log" $(($(now) - start))
  status=1
  return 1
}

# ctest_run PRESET: runs the preset's tests and notes CTest's count.
passed_total=0
failed_total=0
ctest_run() {
  log="build/ctest-$1.log"
  echo "== $1 tests =="
  start=$(now)
  logged "$log" ctest --preset "$1" || status=1
  # "100% tests passed, 0 tests failed out of 339"
  counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$log" | tail -n 1)
  if [ -z "$counts" ]; then
    note "$1" "no summary from CTest: FAILED: $log" $(($(now) - start))
    failed_total=$((failed_total + 1))
    return
  fi
  failed=${counts% *}
  passed=$((${counts#* } - failed))
  passed_total=$((passed_total + passed))
  failed_total=$((failed_total + failed))
  if [ "$failed" = 0 ]; then
    note "$1" "$passed passed, $failed failed" $(($(now) - start))
  else
    note "$1" "$passed passed, $failed failed: $log" $(($(now) - start))
  fi
}

# configure_and_build PRESET: configures the preset and builds it.
configure_and_build() { cmake --preset "$1" >/dev/null && cmake --build --preset "$1"; }

step setup "installed" sh scripts/setup.sh

# The benchmarks are only built here, to keep them building; scripts/bench.sh runs them.
step bench-build "built (not run)" configure_and_build bench

for preset in native win32; do
  if step "$preset-build" "built" configure_and_build "$preset"; then
    ctest_run "$preset"
  else
    note "$preset" "not run: the build failed" 0
  fi
done

# ThreadSanitizer cannot share a build with AddressSanitizer: the programs
# with thread tests get a build of their own, and any report fails them.
if step tsan-build "built" configure_and_build tsan; then
  ctest_run tsan
else
  note tsan "not run: the build failed" 0
fi

# Fuzz targets: a short bounded run of each under libFuzzer (their corpora
# are replayed as tests of both builds above).
step fuzz "no finding" sh scripts/fuzz.sh 15

# The release packages, from the win32 build tested above.
step package "dist/: ZIP, MSI, symbols, notes, Linux tarball" sh scripts/package.sh dist

echo "== summary =="
printf '%s' "$summary"
echo "total: $passed_total passed, $failed_total failed"
exit $status
