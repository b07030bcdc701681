#!/usr/bin/env bash
# Builds velkaro's Debian package from a release build of its own and checks what it ships: the
# control fields, the files, the desktop entry, the AppStream metainfo, lintian and the man page.
# As root it then installs the package with apt-get, runs the installed program, and removes the
# package again, checking that nothing of it is left.
#
# The build directory is build/package, or $VELKARO_PACKAGE_BUILD_DIR.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${VELKARO_PACKAGE_BUILD_DIR:-$ROOT/build/package}
WORK=$(mktemp -d /tmp/velkaro-package.XXXXXX)
installed_by_us=0

fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }
step() { printf -- '--- %s\n' "$*"; }

cleanup() {
  if [ "$installed_by_us" -eq 1 ]; then
    # A failed check must not leave the package behind on the machine.
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 velkaro >/dev/null 2>&1 || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

version=$(sed -n 's/^project(velkaro VERSION \([0-9][0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
[ -n "$version" ] || fail "no version in the project() line of CMakeLists.txt"

# ---------------------------------------------------------------- build and package

step "release build of velkaro in $BUILD"
# A packager's build: the program alone, without the tests, and it must not even look for
# GoogleTest or Google Benchmark.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null || fail "configuring the release build in $BUILD"
cmake --build "$BUILD" --target velkaro -j2 || fail "building velkaro (release) in $BUILD"

step "cpack -G DEB"
rm -f "$BUILD"/velkaro_*.deb
(cd "$BUILD" && cpack -G DEB >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log" >&2; fail "cpack -G DEB"; }
shopt -s nullglob
debs=("$BUILD"/velkaro_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} velkaro_*.deb files in $BUILD, expected one"
DEB=${debs[0]}
echo "$DEB ($(stat -c %s "$DEB") bytes)"

# ---------------------------------------------------------------- control fields

step "control fields"
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = velkaro ] || fail "package name is '$(field Package)', expected velkaro"
case "$(field Version)" in
  "$version" | "$version"-*) ;;
  *) fail "package version '$(field Version)' does not come from the project version $version" ;;
esac
case "$(field Section)" in
  games | education) ;;
  *) fail "package section '$(field Section)', expected games or education" ;;
esac
[ -n "$(field Maintainer)" ] || fail "the package has no Maintainer field"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] ||
  fail "the package description has no long part: '$description'"
depends=$(field Depends)
echo "Depends: $depends"
# fonts-ipafont-gothic is named by hand; the Qt libraries must come from the binary itself.
for wanted in fonts-ipafont-gothic libqt6widgets6 libqt6printsupport6 libc6; do
  [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
done

# ---------------------------------------------------------------- files in the package

step "files in the package"
dpkg-deb -x "$DEB" "$WORK/root" || fail "dpkg-deb -x $DEB"
R=$WORK/root
desktop_files=("$R"/usr/share/applications/*.desktop)
if [ ${#desktop_files[@]} -ne 1 ] || [ ! -f "${desktop_files[0]}" ]; then
  fail "expected one desktop entry in usr/share/applications"
fi
DESKTOP=${desktop_files[0]}
app_id=$(basename "$DESKTOP" .desktop)
METAINFO=$R/usr/share/metainfo/$app_id.metainfo.xml
MANPAGE=$R/usr/share/man/man1/velkaro.1.gz
for path in usr/bin/velkaro "${DESKTOP#"$R"/}" "${METAINFO#"$R"/}" "${MANPAGE#"$R"/}" \
  usr/share/doc/velkaro/copyright usr/share/doc/velkaro/changelog.Debian.gz; do
  [ -f "$R/$path" ] || fail "the package lacks /$path"
done
[ -f "$R/usr/share/bash-completion/completions/velkaro" ] || fail "the package lacks /usr/share/bash-completion/completions/velkaro"
file "$R/usr/bin/velkaro" | grep -q 'ELF.*, stripped' || fail "/usr/bin/velkaro in the package is not stripped"
for size in 32 48 64 128 256; do
  icon=usr/share/icons/hicolor/${size}x${size}/apps/velkaro.png
  [ -f "$R/$icon" ] || fail "the package lacks the ${size} px icon /$icon"
  file "$R/$icon" | grep -q "PNG image data, $size x $size," ||
    fail "/$icon is not a $size x $size PNG: $(file -b "$R/$icon")"
done
gzip -t "$MANPAGE" || fail "the man page is not a valid gzip file"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$R/usr/share/doc/velkaro/copyright" || fail "the copyright file is not machine-readable (DEP-5)"
for key in 'Name=velkaro' 'Name\[ja\]=' 'Comment=' 'Comment\[ja\]=' 'Exec=velkaro' 'Icon=velkaro' \
  'Categories=.*\(Education\|Game\);'; do
  grep -q "^$key" "$DESKTOP" || fail "the desktop entry lacks a line '$key'"
done

# ---------------------------------------------------------------- validators

step "desktop-file-validate $(basename "$DESKTOP")"
out=$(desktop-file-validate "$DESKTOP" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate reports: $out"

step "appstreamcli validate --no-net $(basename "$METAINFO")"
out=$(appstreamcli validate --no-net "$METAINFO" 2>&1) || { echo "$out"; fail "appstreamcli validate"; }
echo "$out"
for element in "<id>$app_id</id>" '<project_license>MIT</project_license>' \
  '<content_rating type="oars-1.1"' "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  '<binary>velkaro</binary>' "<release version=\"$version\"" '<caption>'; do
  grep -qF "$element" "$METAINFO" || fail "the metainfo lacks $element"
done

step "lintian (errors fail, warnings are listed)"
lintian_rc=0
out=$(lintian --display-info "$DEB" 2>&1) || lintian_rc=$?
printf '%s\n' "$out" | grep -E '^[EWIPX]: ' || echo "(no tags)"
if printf '%s\n' "$out" | grep -q '^E: '; then fail "lintian reports errors on $(basename "$DEB")"; fi
[ "$lintian_rc" -eq 0 ] || fail "lintian exited with status $lintian_rc: $out"

step "man page"
# Prints what man and groff warn about while formatting a page; nothing when it is clean.
# shellcheck disable=SC2069 # stderr is the result; the formatted page goes away.
man_warnings() { MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null || true; }
printf '.TH BROKEN 1\n.SH NAME\nbroken \\- x\n.XQ undefined macro\n' >"$WORK/broken.1"
[ -n "$(man_warnings "$WORK/broken.1")" ] || fail "the man warning check sees nothing wrong in a broken page"
out=$(man_warnings "$MANPAGE")
[ -z "$out" ] || fail "man reports warnings on velkaro.1: $out"
text=$(MANWIDTH=200 man -E UTF-8 -l "$MANPAGE" 2>/dev/null | sed "s/.\x08//g")
for wanted in NAME SYNOPSIS OPTIONS 'EXIT STATUS' EXAMPLES COPYRIGHT 'MIT licence' \
  -o --output --size --level --glyph --word --picture --count --paper --seed --answers --help --version \
  初級 中級 上級 漸進 消去 印刷 描字 すき間 解答を表示 保存… 解答つきで保存… 印刷… 解答つきで印刷… \
  画像をコピー 迷路の情報… 文字を入れる… 絵を入れる…; do
  grep -qF -e "$wanted" <<<"$text" || fail "the man page does not mention '$wanted'"
done

# ---------------------------------------------------------------- install, run, remove

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: install test (apt-get install, run, remove) needs root; run this script as root for it"
  exit 0
fi
if dpkg-query -W -f='${Status}' velkaro 2>/dev/null | grep -q 'install ok installed'; then
  echo "note: velkaro is installed already; the install test reinstalls it and removes it at the end"
fi

step "apt-get install $(basename "$DEB")"
installed_by_us=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$DEB" >"$WORK/apt-install.log" 2>&1 ||
  { cat "$WORK/apt-install.log" >&2; fail "apt-get install $DEB"; }
dpkg-query -W -f='${Status} ${Version}\n' velkaro | grep -q "^install ok installed $version" ||
  fail "dpkg does not list velkaro $version as installed after apt-get install"
dpkg -L velkaro >"$WORK/files.txt"

# What a user without a display sees: no X server, no Wayland, no platform chosen beforehand.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
step "/usr/bin/velkaro --version"
out=$("${headless[@]}" /usr/bin/velkaro --version 2>&1) || fail "/usr/bin/velkaro --version failed: $out"
echo "$out"
grep -qF "$version" <<<"$out" || fail "/usr/bin/velkaro --version does not print $version: $out"

step "velkaro -o one.pdf without a display"
out=$("${headless[@]}" velkaro -o "$WORK/one.pdf" 2>&1) || fail "velkaro -o $WORK/one.pdf failed: $out"
[ -s "$WORK/one.pdf" ] || fail "velkaro -o $WORK/one.pdf wrote no file"
pages=$(pdfinfo "$WORK/one.pdf" | sed -n 's/^Pages: *//p') || fail "pdfinfo cannot read one.pdf"
[ "$pages" = 1 ] || fail "one.pdf has '$pages' pages, expected 1"

step "installed desktop entry, icons and man page"
[ -f "/usr/share/applications/$app_id.desktop" ] || fail "/usr/share/applications/$app_id.desktop is not installed"
for size in 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/velkaro.png" ] ||
    fail "the ${size} px icon is not installed in /usr/share/icons/hicolor/${size}x${size}/apps"
done
[ "$(man -w velkaro 2>/dev/null)" = /usr/share/man/man1/velkaro.1.gz ] || fail "man -w velkaro does not find the page"

step "apt-get remove --purge velkaro"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 velkaro >"$WORK/apt-remove.log" 2>&1 ||
  { cat "$WORK/apt-remove.log" >&2; fail "apt-get remove --purge velkaro"; }
installed_by_us=0
if dpkg-query -W -f='${Status}' velkaro 2>/dev/null | grep -q 'installed'; then
  fail "dpkg still lists velkaro after the purge"
fi
left=()
while IFS= read -r path; do
  # Directories such as /usr/share/icons/hicolor are shared with other packages; files are ours.
  if [ -e "$path" ] && [ ! -d "$path" ]; then left+=("$path"); fi
done <"$WORK/files.txt"
[ -d /usr/share/doc/velkaro ] && left+=(/usr/share/doc/velkaro)
[ ${#left[@]} -eq 0 ] || fail "files of the package are left after the purge: ${left[*]}"
echo "package checks passed"
