#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build the Debian package: build-deb/dorvane_<version>_<arch>.deb.
#   ./package.sh            then   sudo apt install ./build-deb/dorvane_*.deb
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --package
build_dir=build-deb
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDORVANE_BUILD_TESTS=OFF -DDORVANE_BUILD_BENCH=OFF -DDORVANE_WERROR=OFF
cmake --build "$build_dir" -j2 --target dorvane
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/dorvane_*.deb
