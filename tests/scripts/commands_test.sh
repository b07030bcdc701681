#!/usr/bin/env bash
# The command check of scripts/common.sh: every command's package is installed by packages.txt, and a
# missing command is named with its package.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

packages=$(grep -v -E '^\s*(#|$)' "$ROOT/scripts/packages.txt")
while read -r cmd pkg; do
  case $cmd in '' | '#'*) continue ;; esac
  grep -qxF -- "$pkg" <<<"$packages" || fail "$cmd comes from $pkg, which scripts/packages.txt does not list"
done <"$ROOT/scripts/commands.txt"

# A PATH with every listed command that exists here except the one left out.
run_without() {
  local left_out=$1 bin
  bin=$(mktemp -d)
  while read -r cmd _; do
    case $cmd in '' | '#'*) continue ;; esac
    [ "$cmd" = "$left_out" ] && continue
    local found
    found=$(command -v "$cmd") && ln -s "$found" "$bin/$cmd"
  done <"$ROOT/scripts/commands.txt"
  for tool in bash grep cat printf; do ln -sf "$(command -v $tool)" "$bin/$tool"; done
  PATH=$bin ROOT=$ROOT bash -c '. "$ROOT/scripts/common.sh"; check_commands "$@"' _ "${@:2}" 2>&1
  local rc=$?
  rm -rf "$bin"
  return $rc
}

for cmd_pkg in "clang-format clang-format" "clang-tidy clang-tidy" "xdotool xdotool" "pdftoppm poppler-utils"; do
  read -r cmd pkg <<<"$cmd_pkg"
  out=$(run_without "$cmd") && fail "check_commands passed without $cmd"
  grep -qF "$cmd (package $pkg)" <<<"$out" || fail "the message does not name $cmd and $pkg: $out"
done

# Only the commands asked for are checked.
out=$(run_without clang-tidy cmake) || fail "check_commands cmake failed without clang-tidy: $out"
echo "command check: ok"
