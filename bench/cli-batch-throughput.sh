#!/usr/bin/env bash
# Cases per second of `brenvik-cli lst --batch` on 100,000 varied 2024 cases:
# several runs on one core (taskset -c 0 where available), each run's figure,
# the medians and the peak memory. Cases per CPU second count the time the
# program itself ran, which a busy machine disturbs less than the wall clock.
#   bench/cli-batch-throughput.sh [brenvik-cli] [cases] [runs]
# AUSGABE=file keeps the output of the last run, to compare outputs byte for byte.
set -euo pipefail
cli=${1:-build/cli/brenvik-cli}
n=${2:-100000}
laeufe=${3:-5}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk -v n="$n" -f "$(dirname "$0")/lst-faelle-2024.awk" > "$tmp/cases.jsonl"

kern=()
command -v taskset >/dev/null && kern=(taskset -c 0)
TIMEFORMAT='%3R %3U %3S'
for ((lauf = 1; lauf <= laeufe; lauf++)); do
    { time "${kern[@]}" /usr/bin/time -f "%M" -o "$tmp/speicher" "$cli" lst --batch \
        < "$tmp/cases.jsonl" > "$tmp/out.jsonl"; } 2> "$tmp/zeit"
    read -r real user sys < "$tmp/zeit"
    kb=$(cat "$tmp/speicher")
    zeilen=$(wc -l < "$tmp/out.jsonl")
    awk -v r="$real" -v u="$user" -v y="$sys" -v kb="$kb" -v n="$zeilen" -v l="$lauf" 'BEGIN {
        cpu = u + y; if (cpu < 0.001) cpu = 0.001
        printf "run %d: %d cases in %.3f s: %.0f cases/s; CPU %.3f s: %.0f cases/CPU-s; peak %.1f MiB\n",
               l, n, r, n / r, cpu, n / cpu, kb / 1024
    }' | tee -a "$tmp/laeufe"
done
median() { awk -v f="$1" '{ print $f }' "$tmp/laeufe" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $laeufe runs: $(median 8) cases/s, $(median 13) cases/CPU-s, peak $(median 16) MiB"
if [ -n "${AUSGABE:-}" ]; then cp "$tmp/out.jsonl" "$AUSGABE"; fi
