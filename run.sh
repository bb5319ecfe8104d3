#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build Dorvane and start it in the notification area of this desktop session.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
# Only the program: the tests and benchmarks need the packages of
# `scripts/deps.sh --test`, which running never does.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DDORVANE_BUILD_TESTS=OFF -DDORVANE_BUILD_BENCH=OFF

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<MSG

Dorvane is built ($(pwd)/build/stage/bin/dorvane) but not started:
it lives in the notification area of a desktop session, and this shell has
none (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run ./run.sh again from a terminal inside your desktop session, or start
build/stage/bin/dorvane from there.
MSG
  exit 1
fi

exec build/stage/bin/dorvane "$@"
