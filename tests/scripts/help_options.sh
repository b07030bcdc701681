# shellcheck shell=bash
# Sourced by the scripts that check what documents velkaro's options. help_options PROGRAM prints
# each option that PROGRAM --help lists, one spelling a line: the spelling, a tab, and its value's
# name without the brackets (empty for a switch), as in "-o<TAB>FILE" and "--output<TAB>FILE".

help_options() {
  local help
  # The program's help is the truth; English, whatever the session speaks.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL=C.UTF-8 \
    LANG=C.UTF-8 "$1" --help) || return 1
  # An option's line starts with two blanks and a dash; its names end at the next run of blanks.
  # Wrapped descriptions are indented further.
  sed -n 's/^  \(-[^ ].*\)$/\1/p' <<<"$help" | sed 's/   *.*$//' | while read -r names; do
    local value=
    if [[ $names =~ \<([^\>]+)\>$ ]]; then
      value=${BASH_REMATCH[1]}
      names=${names% <*}
    fi
    local IFS=,
    for name in $names; do
      name=${name# }
      printf '%s\t%s\n' "$name" "$value"
    done
  done
}
