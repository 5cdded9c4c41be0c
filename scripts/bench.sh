#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its benchmarks in Release and prints one table: every list-file
# operation beside what the machine does with the same bytes raw, and start-up beside a bare
# Qt window. Extra arguments go to the benchmark (--startup-runs=N, --benchmark_filter=...).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" libbenchmark-dev radicale vdirsyncer
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNOMENKIN_BENCH=ON -DNOMENKIN_TESTS=OFF \
    >/dev/null
cmake --build "$build" --target nomenkin_bench nomenkin barewindow -j"$(nproc)" >/dev/null
# On a virtual X display when there is one, so that start-up is measured both on it and on
# the offscreen platform.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/nomenkin_bench" "$@"
fi
exec "$build/bench/nomenkin_bench" "$@"
