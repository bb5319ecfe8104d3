#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each one
# over its seed corpus, for a bounded time or a number of runs. A crash, a
# leak, undefined behaviour or a hang is a failure; the input that caused it
# is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh [seconds per target, default 15] [target...]
#   scripts/fuzz.sh --runs N [target...]   each target to N inputs (say
#                                          10000000), however long it takes
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=15)
if [[ "${1:-}" == --runs ]]; then
  limit=(-runs="${2:?usage: scripts/fuzz.sh --runs N [target...]}")
  shift 2
elif [[ $# -gt 0 ]]; then
  limit=(-max_total_time="$1")
  shift
fi
build=build-fuzz

# The longest input worth trying for each format: a settings file of a few
# alarms, a profile (3116 bytes), a short conversions table, a formula, a
# number, a power-supply folder of a few supplies, a gamma size and a ramp,
# UPower's answers with a few hundred history points, a list of a few alarms.
max_len() {
  case "$1" in
    settings_file_fuzz | gamma_profile_fuzz | conversions_file_fuzz) echo 4096 ;;
    sysfs_power_fuzz | upower_answers_fuzz) echo 2048 ;;
    gamma_table_fuzz) echo 1540 ;;  # a gamma size and a whole ramp
    player_line_fuzz) echo 1024 ;;  # past the longest reason a line carries
    json_indent_fuzz) echo 1024 ;;  # the list of a few alarms
    *) echo 256 ;;
  esac
}

scripts/deps.sh --test

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; install clang and libclang-rt-14-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANE_FUZZ=ON -DDORVANE_WERROR=ON \
  -DDORVANE_BUILD_TESTS=OFF -DDORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_all

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for binary in "$build"/fuzz/*; do
    [[ -x "$binary" ]] && targets+=("$(basename "$binary")")
  done
fi

mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/$target"
  work="$build/corpus/$target"  # new inputs go here, never into the tree
  mkdir -p "$work"
  echo "== fuzz $target (${limit[*]}, -max_len=$(max_len "$target")) =="
  started=$SECONDS
  # A 16 MB quarantine (a read of freed memory is still caught while it
  # waits there) and 10 frames for each allocation's stack, not 256 MB and
  # 30: the settings target allocates so much that the defaults halved it.
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:quarantine_size_mb=16:malloc_context_size=10" \
       UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
       QT_QPA_PLATFORM=offscreen \
       "$build/fuzz/$target" "${limit[@]}" -max_len="$(max_len "$target")" -timeout=10 \
         -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
         "$work" ${seeds:+$( [[ -d "$seeds" ]] && echo "$seeds")} >"$build/$target.log" 2>&1; then
    tail -n 40 "$build/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' \
      "$build/$target.log" || true
    echo "time: $((SECONDS - started)) s"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran clean"
