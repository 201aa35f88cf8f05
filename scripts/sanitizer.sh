#!/usr/bin/env bash
# The test suite under the sanitizers, each build in a folder of its own:
#   build-asan  every test under AddressSanitizer and UndefinedBehaviorSanitizer
#               (leaks included, no recovery: the first finding fails the run)
#   build-tsan  the threaded code (the logger and its writer thread, in the
#               shell's tests) under ThreadSanitizer
# Benchmarks are not built. Prints the time of each part.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

bauen() { # <folder> <flags> [targets...]
    local ordner=$1 flags=$2
    shift 2
    cmake -S . -B "$ordner" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENVIK_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" "${launcher[@]}" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$ordner" -j"$(nproc)" --target "$@"
    else
        cmake --build "$ordner" -j"$(nproc)"
    fi
}

start=$SECONDS
bauen build-asan "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
echo "AddressSanitizer + UndefinedBehaviorSanitizer: $((SECONDS - start)) s"

start=$SECONDS
bauen build-tsan "-fsanitize=thread -fno-omit-frame-pointer" shell_tests
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
(cd build-tsan && ctest --output-on-failure -j"$(nproc)" -R '^shell\.')
echo "ThreadSanitizer: $((SECONDS - start)) s"
