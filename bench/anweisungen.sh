#!/usr/bin/env bash
# Instructions per run (callgrind, Debian package valgrind): repeatable where
# the timings of a shared machine are not.
#   bench/anweisungen.sh [build-dir] [filter]
# Every year module (LStJahreBench, each module exactly 2400 runs: ten times
# its 240 cases) and every payroll benchmark (PayrollBench, one run of the
# logic, averaged over the runs of a few tenths of a second).
# filter: a regular expression on the benchmark names.
set -euo pipefail
build=${1:-build}
filter=${2:-.}
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Calls and inclusive instructions per call of the functions whose names match.
je_aufruf() {
    awk -v muster="$1" -f "$(dirname "$0")/callgrind-aufrufe.awk" "$2" |
        awk '{ if ($2 > 0) printf "%.0f %d\n", $1 / $2, $2; else print "0 0" }'
}

messen() { # binary benchmark function-pattern min-time
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$1" \
        --benchmark_filter="^$2\$" --benchmark_min_time="$4" > /dev/null 2> "$tmp/log"
    read -r je n < <(je_aufruf "$3" "$tmp/cg")
    printf "%-40s %8s instructions per run (%s runs)\n" "$2" "$je" "$n"
}

export BRENVIK_LAEUFE=2400
for b in $("$build/bench/LStJahreBench" --benchmark_list_tests | grep -E -- "$filter"); do
    messen "$build/bench/LStJahreBench" "$b" '::Lohnsteuer[(]brenvik::LohnVar&[)]' 0.01
done
unset BRENVIK_LAEUFE
for b in $("$build/bench/PayrollBench" --benchmark_list_tests | grep -E -- "$filter"); do
    messen "$build/bench/PayrollBench" "$b" 'Lohnabrechnung::rechnen[(][)]' 0.3
done
