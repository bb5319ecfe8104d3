#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build Dorvane and run every test: unit, ui and e2e on the Release build,
# then the lint of src/, then each fuzz target briefly, then unit and ui
# again under AddressSanitizer + UndefinedBehaviorSanitizer.
# Exits non-zero when any build or test fails.
set -euo pipefail
cd "$(dirname "$0")"

jobs="$(nproc)"
failed=()

scripts/deps.sh --test

echo "== Release build =="
# Tests and benchmarks on again, in case ./run.sh configured build/ without them.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DDORVANE_BUILD_TESTS=ON -DDORVANE_BUILD_BENCH=ON
echo "== Release tests (unit, ui, e2e) =="
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$jobs" \
  || failed+=("release tests")

echo "== Lint of src/ (clang-format, clang-tidy) =="
# Uses the Release build's compile_commands.json; clean files are remembered
# (~/.cache/dorvane-lint), so a rerun checks only what changed.
scripts/lint.py build || failed+=("lint")

echo "== Fuzz targets (briefly; scripts/fuzz.sh SECONDS runs them longer) =="
scripts/fuzz.sh 15 || failed+=("fuzz targets")

echo "== Sanitizer build =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDORVANE_SANITIZE=ON -DDORVANE_WERROR=ON
cmake --build build-asan --parallel "$jobs"
echo "== Sanitizer tests (unit, ui) =="
# Leaks count as failures; the suppressions cover only system libraries
# that keep their one-off allocations for the life of the process.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1" \
LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$jobs" -L 'unit|ui' \
  || failed+=("sanitizer tests")

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "test.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "test.sh: all tests passed"
