#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless; then runs it again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each fuzz target for a short time.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" clang-14 libclang-rt-14-dev
export QT_QPA_PLATFORM=offscreen

build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOMENKIN_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
"$top/scripts/check-desktop.sh" "$build"

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
asan="$top/build-asan"
cmake -S "$top" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOMENKIN_TESTS=ON \
    -DNOMENKIN_SANITIZE=ON >/dev/null
cmake --build "$asan" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan" --output-on-failure -j"$(nproc)"

echo "== Each fuzz target for a short time"
"$top/scripts/fuzz.sh" all "${NOMENKIN_FUZZ_SECONDS:-25}"
