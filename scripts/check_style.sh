#!/usr/bin/env bash
# Style kept by the tests: clang-format over every C++ source, clang-tidy over the engine and the
# platform layer. usage: scripts/check_style.sh BUILD_DIR (a configured build with
# compile_commands.json). Prints the files at fault and exits non-zero on any finding.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:?usage: check_style.sh BUILD_DIR}
cd "$ROOT"
status=0

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/velkaro-format.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*' /tmp/velkaro-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted (clang-format -i): /'
  status=1
fi
rm -f /tmp/velkaro-format.$$

mapfile -t tidy < <(git ls-files 'engine/*.cpp' 'platform/*.cpp')
if ! clang-tidy -p "$BUILD" --quiet --warnings-as-errors='*' "${tidy[@]}" >/tmp/velkaro-tidy.$$ 2>&1; then
  grep -E '(warning|error):' /tmp/velkaro-tidy.$$
  status=1
fi
rm -f /tmp/velkaro-tidy.$$
exit $status
