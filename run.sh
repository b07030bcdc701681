#!/usr/bin/env bash
# Installs what is missing, builds, and starts velkaro.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ROOT/scripts/common.sh"

ensure_packages
check_commands cmake c++
build_preset default velkaro
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  die "no display: set DISPLAY (or run under xvfb-run) to see the velkaro window"
fi
say "starting velkaro"
exec "$ROOT/build/default/app/velkaro"
