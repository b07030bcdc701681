#!/usr/bin/env bash
# Builds the input-box fuzzer with clang in build/fuzz and runs it for a bounded time (60 s, or
# FUZZ_SECONDS), starting from the seed texts and whatever corpus earlier runs left there.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
OUT=$ROOT/build/fuzz
FUZZER=$OUT/tests/fuzz/velkaro_input_boxes_fuzzer

fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

cmake --preset fuzz -S "$ROOT" -DVELKARO_WERROR="${VELKARO_WERROR:-OFF}" >/dev/null || fail "configure (fuzz)"
cmake --build --preset fuzz --target velkaro_input_boxes_fuzzer >/dev/null || fail "build (fuzz)"

rm -rf "$OUT/seeds"
python3 "$ROOT/tests/fuzz/make_seeds.py" "$OUT/seeds" || fail "writing the seeds"
mkdir -p "$OUT/corpus" "$OUT/artifacts"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "fuzzing the size box and the glyph box for ${SECONDS_TO_RUN} s"
"$FUZZER" -max_total_time="$SECONDS_TO_RUN" -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$OUT/artifacts/" "$OUT/corpus" "$OUT/seeds" >"$OUT/fuzz.log" 2>&1
status=$?
grep -E '^#[0-9]+[[:space:]]+DONE|^Done|^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' \
  "$OUT/fuzz.log"
if [ $status -ne 0 ]; then
  tail -n 60 "$OUT/fuzz.log" >&2
  fail "the fuzzer found a fault (exit $status); the input is in $OUT/artifacts/"
fi
