#!/usr/bin/env bash
# Installs what is missing, builds both configurations (normal and sanitizers) and runs every test.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ROOT/scripts/common.sh"
cd "$ROOT"
started=$(date +%s)

ensure_packages
check_commands

export QT_QPA_PLATFORM=offscreen
# The tests' builds keep the warnings at zero.
export VELKARO_WERROR=ON
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# A print queue of our own (cups-pdf) for the printing tests; the machine's default stays as it was.
say "setting up the test print queue"
VELKARO_PRINT_OUT=$(as_root "$ROOT/tests/print/print_queue.sh" | tail -n 1) ||
  die "print queue setup (tests/print/print_queue.sh)"
export VELKARO_PRINT_QUEUE=velkaro-pdf VELKARO_PRINT_OUT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for preset in default sanitize; do
  build_preset "$preset"
  if [ "$preset" = default ]; then
    say "checking the style (clang-format, clang-tidy)"
    bash "$ROOT/scripts/check_style.sh" "$ROOT/build/default" || die "style (scripts/check_style.sh)"
  fi
  say "testing ($preset)"
  ctest --preset "$preset" || die "tests ($preset)"
done

say "fuzzing the size box and the glyph box"
bash "$ROOT/tests/fuzz/run_fuzz.sh" || die "fuzzing the input boxes (tests/fuzz/run_fuzz.sh)"

say "building the Debian package and checking it (install and removal as root)"
bash "$ROOT/tests/package/check_package.sh" || die "Debian package checks (tests/package/check_package.sh)"

say "all tests passed in $(( $(date +%s) - started )) s"
