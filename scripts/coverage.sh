#!/bin/sh
# Line and branch coverage of the native core (src/ without
# src/platform/win32) from the native test suite: the coverage preset
# builds everything with clang's source-based coverage, CTest runs every
# test, and llvm-cov reports on the merged profiles. Prints a table per
# file and the totals.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh

version=$(clang -dumpversion | cut -d. -f1)
profdata=$(command -v "llvm-profdata-$version" || command -v llvm-profdata)
llvmcov=$(command -v "llvm-cov-$version" || command -v llvm-cov)

cmake --preset coverage >/dev/null
cmake --build --preset coverage
profiles="$PWD/build/coverage/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
if ! LLVM_PROFILE_FILE="$profiles/%p-%m.profraw" ctest --preset coverage >build/coverage/ctest.log; then
  cat build/coverage/ctest.log
  exit 1
fi
grep -E "tests passed|tests failed" build/coverage/ctest.log
"$profdata" merge -sparse "$profiles"/*.profraw -o build/coverage/tests.profdata

objects=""
for program in $(find build/coverage/tests -type f -perm -u+x ! -name '*.cmake'); do
  objects="$objects -object $program"
done
"$llvmcov" report -instr-profile=build/coverage/tests.profdata $objects \
  -ignore-filename-regex='(^|/)(tests|googletest|usr)/|src/platform/win32/' >build/coverage/report.txt
cat build/coverage/report.txt
# TOTAL: regions, missed, cover, functions, missed, cover, lines, missed, cover, branches, missed, cover
awk '$1 == "TOTAL" { printf "native core: lines %s (%d of %d), branches %s (%d of %d)\n", $10, $8 - $9, $8, $13, $11 - $12, $11 }' \
  build/coverage/report.txt
