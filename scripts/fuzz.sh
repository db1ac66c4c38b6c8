#!/bin/sh
# Builds the fuzz targets (preset fuzz: clang with libFuzzer, AddressSanitizer
# and UBSan) and runs all of them at once for SECONDS each (default 15),
# each starting from its corpus in tests/fuzz/corpus. What a run finds new
# goes to build/fuzz/corpus/<target>, findings to build/fuzz/findings.
# Prints each target's executions and findings; exits 1 on any finding.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-15}
targets="definition_file path conversion property_tree property_shape wstring csv_import"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

runs=build/fuzz/runs
findings=build/fuzz/findings
rm -rf "$runs" "$findings"
mkdir -p "$runs" "$findings"
# The definition file target writes every input to a file: keep it in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

for target in $targets; do
  mkdir -p "build/fuzz/corpus/$target"
  dictionary=""
  [ -f "tests/fuzz/$target.dict" ] && dictionary="-dict=tests/fuzz/$target.dict"
  "build/fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 $dictionary -artifact_prefix="$findings/$target-" \
    "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"$runs/$target.log" 2>&1 &
  eval "pid_$target=$!"
done

status=0
for target in $targets; do
  eval "pid=\$pid_$target"
  result=0
  wait "$pid" || result=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$target.log")
  found=$(find "$findings" -name "$target-*" | wc -l)
  echo "$target: ${executions:-?} executions in ${seconds} s, $found findings"
  if [ "$result" -ne 0 ] || [ "$found" -ne 0 ]; then
    status=1
    tail -n 40 "$runs/$target.log"
  fi
done
exit $status
