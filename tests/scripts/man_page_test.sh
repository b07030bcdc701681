#!/usr/bin/env bash
# man_page_test.sh PROGRAM MAN_PAGE README: the man page documents every option that
# PROGRAM --help lists, with its value's name, under OPTIONS, and every entry of the README's menu
# on the maze, in the README's order, under THE MENU ON THE MAZE.
set -uo pipefail
program=$1 manpage=$2 readme=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/scripts/help_options.sh
. "$(dirname "$0")/help_options.sh"

# The tags of a section's .TP entries, as they read on the page: fonts, quotes and escapes gone,
# each padded with a blank on both sides and commas read as blanks.
tags_of() {
  awk -v section="$1" '
    /^\.SH / { sub(/^\.SH +/, ""); gsub(/"/, ""); inside = ($0 == section); next }
    inside && tag { print; tag = 0; next }
    inside && /^\.TP/ { tag = 1 }
  ' "$manpage" | sed -e 's/^\.[A-Z]* *//' -e 's/\\f[BIRP]//g' -e 's/\\[%&]//g' -e 's/"//g' \
    -e 's/\\-/-/g' -e 's/,/ /g' -e 's/  */ /g' -e 's/^ *\(.*[^ ]\) *$/ \1 /'
}

options=$(help_options "$program") || fail "$program --help failed"
grep -q $'^--output\tFILE$' <<<"$options" || fail "no --output FILE read from $program --help: $options"
grep -q $'^--help\t$' <<<"$options" || fail "no --help read from $program --help: $options"
option_tags=$(tags_of OPTIONS)
missing=()
while IFS=$'\t' read -r name value; do
  wanted=" $name${value:+ $value} "
  grep -qF -- "$wanted" <<<"$option_tags" || missing+=("$name${value:+ $value}")
done <<<"$options"
[ ${#missing[@]} -eq 0 ] || fail "OPTIONS in $manpage lacks: ${missing[*]}"

# The README's menu: the bold names in the list of its section "The menu on the maze".
entries=$(awk '
  /^## / { inside = ($0 == "## The menu on the maze"); next }
  inside && /^- / { list = 1 }
  inside && list && /^$/ { exit }
  inside && list { print }
' "$readme" | grep -o '\*\*[^*]*\*\*' | sed 's/\*\*//g')
grep -qx '解答を表示' <<<"$entries" || fail "no menu entries read from $readme: $entries"
menu_tags=$(tags_of 'THE MENU ON THE MAZE' | sed 's/^ \(.*\) $/\1/')
missing=()
while read -r entry; do
  grep -qxF -- "$entry" <<<"$menu_tags" || missing+=("$entry")
done <<<"$entries"
[ ${#missing[@]} -eq 0 ] || fail "THE MENU ON THE MAZE in $manpage lacks: ${missing[*]}"
in_man_order=$(grep -xF -f <(printf '%s\n' "$entries") <<<"$menu_tags")
[ "$in_man_order" = "$entries" ] ||
  fail "the menu's entries in $manpage are not in the README's order: ${in_man_order//$'\n'/ }"

echo "man page: $(wc -l <<<"$options") option spellings and $(wc -l <<<"$entries") menu entries documented"
