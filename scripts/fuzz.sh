#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, no recovery) into ./build-fuzz and runs each on
# its seed corpus from fuzz/korpus/<target>. The argument is the time of the
# whole run in seconds (default 60), shared evenly by the targets; a second
# argument runs only the targets whose name contains it. New inputs the
# fuzzer finds stay in build-fuzz/korpus; a finding is written to
# build-fuzz/funde and makes the script fail. Prints each target's executions.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
auswahl=${2:-}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
scripts/install-deps.sh fuzz

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DBRENVIK_FUZZ=ON -DBRENVIK_TESTS=OFF -DBRENVIK_BENCH=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target fuzz_alle

ziele=()
for quelle in fuzz/*.cpp; do
    name=$(basename "$quelle" .cpp)
    [ -x "$BUILD_DIR/fuzz/fuzz_$name" ] || continue
    [ -z "$auswahl" ] || [[ "$name" == *"$auswahl"* ]] || continue
    ziele+=("$name")
done
[ ${#ziele[@]} -gt 0 ] || { echo "no fuzz target selected"; exit 2; }
je=$(( sekunden / ${#ziele[@]} ))
[ "$je" -ge 1 ] || je=1

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0
mkdir -p "$BUILD_DIR/funde"
fehler=0
printf '%-20s %12s %8s %s\n' target executions seconds result
for name in "${ziele[@]}"; do
    arbeit="$BUILD_DIR/korpus/$name"
    mkdir -p "$arbeit" "fuzz/korpus/$name"
    log="$BUILD_DIR/fuzz_$name.log"
    ergebnis=clean
    if ! "$BUILD_DIR/fuzz/fuzz_$name" -max_total_time="$je" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$BUILD_DIR/funde/$name-" \
        "$arbeit" "fuzz/korpus/$name" >"$log" 2>&1; then
        ergebnis="FINDING (see $log)"
        fehler=1
    fi
    laeufe=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
    printf '%-20s %12s %8s %s\n' "$name" "$laeufe" "$je" "$ergebnis"
done
exit $fehler
