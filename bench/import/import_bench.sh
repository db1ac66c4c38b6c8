#!/bin/sh
# The import of a 10 MB and a 100 MB CSV file, side by side in one run:
# wall time and peak memory (the largest resident set, from GNU time) of
# fielddef-import, of pandas' read_csv (Debian's python3-pandas) and of
# DuckDB's full scan (npm's @duckdb/node-api), each the median of the
# repetitions, the programs and sizes taken in turn. Ratios: memory per
# byte of the file, memory and time of 100 MB against 10 MB, and
# fielddef-import's time against each peer's.
#   bench/import/import_bench.sh FIELDDEF_IMPORT WORK_DIRECTORY [REPETITIONS]
# Sets up its own peers: python3-pandas through apt-get, @duckdb/node-api
# through npm into WORK_DIRECTORY (the plain duckdb package fetches its
# binary from elsewhere when it installs, which fails here).
set -e
here="$(cd "$(dirname "$0")" && pwd)"
import=$1 work=$2 repetitions=${3:-7}
duckdb_version=1.5.6-r.1
mkdir -p "$work"

if ! /usr/bin/python3 -c 'import pandas' 2>/dev/null; then
  flock /tmp/apt.lock apt-get install -y --no-install-recommends python3-pandas >/dev/null
fi
if [ ! -d "$work/node_modules/@duckdb/node-api" ]; then
  (cd "$work" && npm install --no-save --no-audit --no-fund "@duckdb/node-api@$duckdb_version" >/dev/null)
fi
cp "$here/duckdb_scan.mjs" "$work/duckdb_scan.mjs"

for size in 10 100; do
  [ -f "$work/orders-$size.csv" ] || /usr/bin/python3 "$here/make_csv.py" "$size" "$work/orders-$size.csv"
done

# measure PROGRAM SIZE: appends "seconds kilobytes" of one run to its file.
measure() {
  csv="$work/orders-$2.csv"
  case $1 in
    fielddef-import) set -- "$1" "$2" "$import" "$csv" -o "$work/orders-$2.ttx" --force --quiet ;;
    pandas) set -- "$1" "$2" /usr/bin/python3 "$here/pandas_read.py" "$csv" ;;
    duckdb) set -- "$1" "$2" node "$work/duckdb_scan.mjs" "$csv" ;;
  esac
  program=$1 size=$2
  shift 2
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/$program-$size.out" 2>&1 || {
    echo "import_bench: $program on $size MB failed:" >&2
    cat "$work/$program-$size.out" >&2
    exit 1
  }
  cat "$work/time.txt" >>"$work/$program-$size.runs"
}

programs="fielddef-import pandas duckdb"
for program in $programs; do
  for size in 10 100; do
    rm -f "$work/$program-$size.runs"
  done
done
for repetition in $(seq "$repetitions"); do
  for size in 10 100; do
    for program in $programs; do
      measure "$program" "$size"
    done
  done
done

# median FILE COLUMN: the median of that column of the runs.
median() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Medians of $repetitions runs, each program on each file in turn:"
for size in 10 100; do
  bytes=$(stat -c %s "$work/orders-$size.csv")
  for program in $programs; do
    seconds=$(median "$work/$program-$size.runs" 1)
    kilobytes=$(median "$work/$program-$size.runs" 2)
    eval "seconds_${program%%-*}_$size=$seconds kilobytes_${program%%-*}_$size=$kilobytes"
    awk -v p="$program" -v s="$size" -v t="$seconds" -v k="$kilobytes" -v b="$bytes" \
      'BEGIN { printf "  %-16s %3d MB: %7.2f s, peak %8.1f MB, %6.2f bytes of memory per byte of the file\n", p, s, t, k / 1000, k * 1024 / b }'
  done
done
echo "  types found in the 100 MB file:"
echo "    fielddef-import: $(sed -n 's/^ *[0-9]*  field  \([^:]*\): \([a-z]*\) .*/\1: \2/p' "$work/fielddef-import-100.out" | paste -sd, - | sed 's/,/, /g')"
for program in pandas duckdb; do
  echo "    $program: $(tail -n 1 "$work/$program-100.out")"
done
echo
echo "Ratios"
awk -v f10="$seconds_fielddef_10" -v f100="$seconds_fielddef_100" -v p100="$seconds_pandas_100" -v d100="$seconds_duckdb_100" \
  -v p10="$seconds_pandas_10" -v d10="$seconds_duckdb_10" \
  -v m10="$kilobytes_fielddef_10" -v m100="$kilobytes_fielddef_100" 'BEGIN {
  printf "  fielddef-import, peak memory, 100 MB / 10 MB file: %.2f\n", m100 / m10
  printf "  fielddef-import, time, 100 MB / 10 MB file:        %.2f\n", f100 / f10
  printf "  fielddef-import / pandas, time, 10 MB:  %.2f\n", f10 / p10
  printf "  fielddef-import / pandas, time, 100 MB: %.2f\n", f100 / p100
  printf "  fielddef-import / DuckDB, time, 10 MB:  %.2f\n", f10 / d10
  printf "  fielddef-import / DuckDB, time, 100 MB: %.2f\n", f100 / d100
}'
