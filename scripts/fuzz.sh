#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS on its corpus: the seeds written by nomenkin_fuzzseeds plus what
# earlier runs found (kept in build-fuzz/corpus/TARGET). Prints executions and time per target;
# fails on the first crash, hang or broken property, leaving the input in build-fuzz/artifacts.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS]
#        TARGET: listfile registry roundtrip serialise vcard csv vcardread csvread davxml
#                cardpatch merge
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
which=${1:-all}
seconds=${2:-60}
all=(listfile registry roundtrip serialise vcard csv vcardread csvread davxml cardpatch merge)
if [ "$which" = all ]; then
    targets=("${all[@]}")
else
    case " ${all[*]} " in
    *" $which "*) targets=("$which") ;;
    *) echo "Unknown fuzz target '$which'; one of: ${all[*]} or all" >&2; exit 2 ;;
    esac
fi

"$top/scripts/setup.sh" clang-14 libclang-rt-14-dev
build="$top/build-fuzz"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DNOMENKIN_FUZZ=ON -DNOMENKIN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target nomenkin_fuzzseeds "${targets[@]/#/fuzz_}" >/dev/null

seeds="$build/seeds"
rm -rf "$seeds"
"$build/fuzz/nomenkin_fuzzseeds" "$seeds"
# The contact readers also start from the test fixtures: phones' and address books' files.
cp "$top"/tests/fixtures/*.vcf "$seeds/vcard/"
cp "$top"/tests/fixtures/*.csv "$seeds/csv/"
# The merge reads four cards split at NUL bytes: the base, the card now, a new card, the list's.
mkdir -p "$seeds/merge"
cards=("$top"/tests/fixtures/*.vcf)
for ((i = 0; i < ${#cards[@]}; i++)); do
    a=${cards[i]}
    b=${cards[(i + 1) % ${#cards[@]}]}
    c=${cards[(i + 2) % ${#cards[@]}]}
    { cat "$a"; printf '\0'; cat "$b"; printf '\0'; cat "$c"; printf '\0'; cat "$a"; } >"$seeds/merge/$i.bin"
    { cat "$a"; printf '\0'; cat "$a"; printf '\0'; printf '\0'; cat "$b"; } >"$seeds/merge/$i-same.bin"
done
mkdir -p "$build/artifacts"

failed=0
for t in "${targets[@]}"; do
    case $t in
    registry) seed=registry ;;
    serialise) seed=documents ;;
    vcard | vcardread | cardpatch) seed=vcard ;;
    csv | csvread) seed=csv ;;
    davxml) seed=davxml ;;
    merge) seed=merge ;;
    *) seed=lists ;;
    esac
    # The reader-only targets stay at inputs of up to 2 KB, which hold every construct of the
    # formats, so that an hour's run gives each reader over ten million inputs; the large seeds
    # would otherwise set the limit at their own size and slow every run tenfold.
    limit=()
    case $t in
    *read) limit=(-max_len=2048) ;;
    esac
    corpus="$build/corpus/$t"
    log="$build/fuzz-$t.log"
    mkdir -p "$corpus"
    start=$(date +%s.%N)
    status=0
    "$build/fuzz/fuzz_$t" "$corpus" "$seeds/$seed" -max_total_time="$seconds" -timeout=10 "${limit[@]}" \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" >"$log" 2>&1 || status=$?
    end=$(date +%s.%N)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
    if [ "$status" -eq 0 ]; then
        printf '%-10s %10s executions in %4s s, no crash or hang (corpus: %s inputs)\n' \
            "$t" "${runs:-?}" "$elapsed" "$(find "$corpus" -type f | wc -l)"
    else
        printf '%-10s FAILED after %s executions in %s s; see %s\n' "$t" "${runs:-?}" "$elapsed" "$log"
        grep -E 'property broken|ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
        failed=1
    fi
done
exit "$failed"
