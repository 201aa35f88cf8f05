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

# Calls and inclusive instructions of the functions whose names match,
# summed from the call records of the profile (names are numbered once).
je_aufruf() {
    awk -v muster="$1" '
        match($0, /^c?fn=\([0-9]+\)/) {
            id = substr($0, index($0, "(") + 1, index($0, ")") - index($0, "(") - 1)
            rest = substr($0, index($0, ")") + 2)
            if (rest != "") name[id] = rest
            if ($0 ~ /^cfn=/) ziel = name[id]
            next
        }
        /^calls=/ { aufruf = 1; split($0, c, /[= ]/); anzahl = c[2]; next }
        aufruf { aufruf = 0; if (ziel ~ muster) { s += $2; n += anzahl } }
        END { if (n > 0) printf "%.0f %d\n", s / n, n; else print "0 0" }' "$2"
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
