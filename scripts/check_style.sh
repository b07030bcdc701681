#!/usr/bin/env bash
# Style kept by the tests: includes that only look down the layers, clang-format over every C++
# source, clang-tidy over the engine, render and platform layers. usage: scripts/check_style.sh
# BUILD_DIR (a configured build with compile_commands.json). Prints the files at fault and exits
# non-zero on any finding.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:?usage: check_style.sh BUILD_DIR}
cd "$ROOT"
status=0

# The layers from the bottom up: a file may include its own folder and those below it, nothing above
# and nothing of the tests. The CMake libraries enforce the same; this names the offending line.
layers=(engine render platform sheet batch ui app)
rank() {
  local k
  for k in "${!layers[@]}"; do
    if [ "${layers[$k]}" = "$1" ]; then echo "$k"; return; fi
  done
  echo -1
}
while IFS= read -r file; do
  own=$(rank "${file%%/*}")
  while IFS=: read -r line target; do
    found=$(rank "${target%%/*}")
    if [ "$found" -lt 0 ] || [ "$found" -gt "$own" ]; then
      echo "include looks up: $file:$line includes \"$target\"; ${layers[$own]}/ may include only ${layers[*]:0:$((own + 1))}"
      status=1
    fi
  done < <(grep -n -E '^\s*#\s*include\s*"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
done < <(git ls-files "${layers[@]/%//*.cpp}" "${layers[@]/%//*.h}")

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/velkaro-format.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*' /tmp/velkaro-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted (clang-format -i): /'
  status=1
fi
rm -f /tmp/velkaro-format.$$

mapfile -t tidy < <(git ls-files 'engine/*.cpp' 'render/*.cpp' 'platform/*.cpp')
if ! clang-tidy -p "$BUILD" --quiet --warnings-as-errors='*' "${tidy[@]}" >/tmp/velkaro-tidy.$$ 2>&1; then
  grep -E '(warning|error):' /tmp/velkaro-tidy.$$
  status=1
fi
rm -f /tmp/velkaro-tidy.$$
exit $status
