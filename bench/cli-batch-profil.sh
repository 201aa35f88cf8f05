#!/usr/bin/env bash
# Instructions per case of `brenvik-cli lst --batch` (callgrind, Debian
# package valgrind), split into the steps of a case:
#   reader  the JSON line read and turned into a case
#   lookup  module chosen, fresh record filled: names resolved, values checked
#   module  module reset and wage-tax run
#   output  result members written
#   rest    line splitting, id and braces, block reads and writes, start-up
#   bench/cli-batch-profil.sh [brenvik-cli] [cases]
set -euo pipefail
cli=${1:-build/cli/brenvik-cli}
n=${2:-20000}
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk -v n="$n" -f "$(dirname "$0")/lst-faelle-2024.awk" > "$tmp/cases.jsonl"
valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$cli" lst --batch \
    < "$tmp/cases.jsonl" > /dev/null 2> "$tmp/log"
# Inclusive instructions of all calls to the functions whose names match.
inklusiv() {
    awk -v muster="$1" -f "$(dirname "$0")/callgrind-aufrufe.awk" "$tmp/cg" | cut -d' ' -f1
}
gesamt=$(awk '/^summary:/ { print $2 }' "$tmp/cg")
leser=$(($(inklusiv 'JsonZeilenLeser::leseGepolstert') + $(inklusiv 'LstStapel::fallAusJson')))
suche=$(($(inklusiv 'LstRechner::modulFuer') + $(inklusiv 'LstRechner::belegeSatz')))
modul=$(($(inklusiv '::Lohnsteuer[(]brenvik::LohnVar&[)]') + $(inklusiv '::zuruecksetzen[(][)]')))
ausgabe=$(inklusiv 'LstRechner::schreibeErgebnis')
awk -v n="$n" -v g="$gesamt" -v l="$leser" -v s="$suche" -v m="$modul" -v a="$ausgabe" 'BEGIN {
    r = g - l - s - m - a
    printf "%d cases, instructions per case: total %.0f\n", n, g / n
    printf "  reader %.0f (%.0f %%), lookup %.0f (%.0f %%), module %.0f (%.0f %%), output %.0f (%.0f %%), rest %.0f (%.0f %%)\n",
           l / n, 100 * l / g, s / n, 100 * s / g, m / n, 100 * m / g, a / n, 100 * a / g, r / n, 100 * r / g
}'
