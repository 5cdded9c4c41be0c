#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite headless, checks the desktop install and the
# Debian package; then runs the suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each fuzz target for a short time.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" clang-14 libclang-rt-14-dev libbenchmark-dev at-spi2-core dbus python3-pyatspi \
    dpkg-dev lintian python3-vobject poppler-utils qpdf fonts-urw-base35 locales bash-completion neomutt tmux radicale \
    vdirsyncer khard openssl gnome-keyring
export QT_QPA_PLATFORM=offscreen

build="$top/build"
# The benchmarks are built too (not run), so that they keep building as the code changes.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOMENKIN_TESTS=ON \
    -DNOMENKIN_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
# Each stage stops the script on a failure; the count of what passed is told at the end.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" | tee -a "$summary"
"$top/scripts/check-desktop.sh" "$build"
"$top/scripts/check-package.sh" "$build"
"$top/scripts/check-licence.sh"

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
asan="$top/build-asan"
cmake -S "$top" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOMENKIN_TESTS=ON \
    -DNOMENKIN_SANITIZE=ON >/dev/null
cmake --build "$asan" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan" --output-on-failure -j"$(nproc)" | tee -a "$summary"

echo "== Each fuzz target for a short time"
"$top/scripts/fuzz.sh" all "${NOMENKIN_FUZZ_SECONDS:-25}" | tee -a "$summary"

# The tests of both ctest runs and the fuzz targets, as one closing line.
passed=$(grep -c 'no crash or hang' "$summary" || true)
for n in $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$summary"); do
    passed=$((passed + n))
done
echo
echo "Total: $passed passed, 0 failed"
