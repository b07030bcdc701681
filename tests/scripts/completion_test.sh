#!/usr/bin/env bash
# completion_test.sh PROGRAM COMPLETION: the bash completion made at build time offers exactly the
# options that PROGRAM --help lists, the documented values of --level, --paper, --layout and a
# book's options, files after the options that take a file, and nothing after those whose value is
# the user's own.
set -uo pipefail
program=$(realpath "$1") completion=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/scripts/help_options.sh
. "$(dirname "$0")/help_options.sh"
[ -f "$completion" ] || fail "no completion file $completion"
bash -n "$completion" || fail "$completion is no bash script"
grep -q '^complete -F [_a-z]* velkaro$' "$completion" || fail "$completion completes no velkaro"

# What the completion offers for the words of a command line, the last one being completed, one
# a line, sorted.
offers() {
  bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _velkaro
           printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" velkaro "$@" | sed '/^$/d' | LC_ALL=C sort
}
expect() {
  local got wanted
  got=$(offers "${@:2}")
  wanted=$(tr ' ' '\n' <<<"$1" | sed '/^$/d' | LC_ALL=C sort)
  [ "$got" = "$wanted" ] ||
    fail "velkaro ${*:2}: offers [${got//$'\n'/ }], expected [${wanted//$'\n'/ }]"
}

options=$(help_options "$program" | cut -f1) || fail "$program --help failed"
grep -qx -- --output <<<"$options" || fail "no --output read from $program --help: $options"
expect "$options" -
expect "--help --help-all" --he
expect "初級 中級 上級 easy medium hard 1 2 3" --level ''
expect "easy" --level ea
# The words of earlier versions are read but not offered.
expect "" --level be
expect "A4 A3 A5 B4 B5 ISO-B4 ISO-B5 Letter Legal 8.5x11in 8.25x11in 8x10in 7x10in 6x9in" --paper ''
expect "ISO-B4 ISO-B5" --paper I
# --layout=w, as bash breaks it at the =.
expect "worksheet" --layout = w
expect "sheet worksheet 2up 4up book" --layout =
expect "1 2 4 6 9" --answers-per-page ''
expect "white cream" --paper-stock ''
expect "normal bold black" --weight ''
expect "black" --weight bl
for own in --size --glyph --word --threshold --count --seed --match --title --subtitle; do
  expect "" "$own" ''
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/maze one.pdf" "$folder/cat.png" "$folder/set.csv"
cd "$folder" || fail "cd $folder"
for file_option in -o --output --picture --figures --cover; do
  expect "cat.png" "$file_option" c
  [ "$(offers "$file_option" '' | wc -l)" -eq 3 ] || fail "$file_option: not every file offered"
done
[ "$(offers --output m)" = "maze one.pdf" ] || fail "a file name with a blank is split: $(offers --output m)"
echo "completion: $(wc -l <<<"$options") options, their values and files offered"
