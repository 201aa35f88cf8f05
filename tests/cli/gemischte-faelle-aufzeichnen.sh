#!/usr/bin/env bash
# Records the expected lines of tests/cli/data/gemischte-faelle.jsonl: each
# case in a process of its own, as it gives when the program has just
# started. Run it after a change that is meant to change results (the
# flowcharts), and look at the difference before committing it.
#   tests/cli/gemischte-faelle-aufzeichnen.sh [brenvik-cli]
set -euo pipefail
cli=${1:-build/cli/brenvik-cli}
daten=$(dirname "$0")/data
nr=0
while IFS= read -r zeile || [ -n "$zeile" ]; do
    nr=$((nr + 1))
    printf '%s\n' "$zeile" | "$cli" lst --batch 2> /dev/null |
        sed "s/\"zeile\":1,/\"zeile\":$nr,/" || true
done < "$daten/gemischte-faelle.jsonl" > "$daten/gemischte-faelle.erwartet.jsonl"
