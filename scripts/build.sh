#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configure, build and stage-install Dorvane into one build folder.
#   scripts/build.sh BUILD_DIR [extra cmake -D options...]
# The staged copy (BUILD_DIR/stage) is what run.sh starts and the e2e tests
# drive: the program finds its read-only files relative to itself there.
# Warnings are errors here; a packager's build (package.sh) leaves them be.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:?usage: scripts/build.sh BUILD_DIR [cmake options...]}"
shift

cmake -S . -B "$build_dir" -DDORVANE_WERROR=ON "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
cmake --install "$build_dir" --prefix "$build_dir/stage"
