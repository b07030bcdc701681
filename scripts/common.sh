# Shared by run.sh and test.sh: installing missing Debian packages, and clear failure messages.
# shellcheck shell=bash

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }
die() { printf '\033[1;31mFAILED: %s\033[0m\n' "$*" >&2; exit 1; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@";
  elif command -v sudo >/dev/null 2>&1; then sudo "$@";
  else die "need root (or sudo) to run: $*"; fi
}

# Installs the packages of scripts/packages.txt that are not installed yet.
ensure_packages() {
  local wanted missing=()
  wanted=$(grep -v -E '^\s*(#|$)' "$ROOT/scripts/packages.txt")
  for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  say "installing missing Debian packages: ${missing[*]}"
  as_root apt-get update -qq || die "apt-get update failed"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null || die "apt-get install failed for: ${missing[*]}"
}

# Checks that the commands of scripts/commands.txt (or only those named) are on PATH; names the
# Debian package of each one that is missing.
check_commands() {
  local cmd pkg missing=()
  while read -r cmd pkg; do
    case $cmd in '' | '#'*) continue ;; esac
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF -- "$cmd"; then continue; fi
    command -v "$cmd" >/dev/null 2>&1 || missing+=("$cmd (package $pkg)")
  done <"$ROOT/scripts/commands.txt"
  [ ${#missing[@]} -eq 0 ] || die "missing commands: ${missing[*]}; add the packages to scripts/packages.txt"
}

# Configures and builds one preset (default or sanitize): everything, or the targets given.
# Warnings stop the build only where VELKARO_WERROR=ON is set (test.sh, CI), not in a user's build.
build_preset() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  say "building ($preset)"
  cmake --preset "$preset" -S "$ROOT" -DVELKARO_WERROR="${VELKARO_WERROR:-OFF}" >/dev/null ||
    die "cmake configure ($preset)"
  cmake --build --preset "$preset" "${targets[@]}" || die "build ($preset)"
}
