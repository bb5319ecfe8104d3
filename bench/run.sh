#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build Dorvane in Release and measure it: the core benchmarks at 999 alarms,
# then the installed program, every utility built, against the baseline tray
# program (an icon and a one-second timer) in one private X desktop with a
# tray host, with a laptop's power-supply folder in place of the machine's.
#
#   bench/run.sh            5 runs with 60 s idle each, 50 rounds of windows,
#                           5 reminders (~25 min)
#   bench/run.sh --quick    3 runs with 10 s idle, 5 rounds, 2 reminders
#   bench/run.sh [--quick] --before REV [--before REV...]
#                           older commits built alike and measured in the same
#                           runs, each as a ratio to the same baseline
#   DORVANE_BENCH_TRAY=sni bench/run.sh ...   the same with a StatusNotifierItem
#                           host (xfce4-panel) in place of trayer
#
# Builds into build-bench and installs into build-bench/stage.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5 idle=60 reminders=5 rounds=50 min_time=1
before=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) runs=3 idle=10 reminders=2 rounds=5 min_time=0.1 ;;
    --before) before+=("${2:?--before needs a commit}"); shift ;;
    *) echo "usage: bench/run.sh [--quick] [--before REV]..." >&2; exit 2 ;;
  esac
  shift
done

build_dir=build-bench
configure=(-DCMAKE_BUILD_TYPE=Release -DDORVANE_SANITIZE=OFF -DDORVANE_WERROR=ON)
[[ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]] &&
  configure+=("-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER")
scripts/deps.sh --test
cmake -S . -B "$build_dir" "${configure[@]}" -DDORVANE_BUILD_TESTS=OFF \
  -DDORVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
cmake --install "$build_dir" --prefix "$build_dir/stage" >/dev/null

# An older commit's program, from its own sources, built the same way.
also=()
for rev in "${before[@]}"; do
  commit=$(git rev-parse --short "$rev^{commit}")
  src="$build_dir/before-$commit/src"
  if [[ ! -d "$src" ]]; then
    mkdir -p "$src"
    git archive "$commit" | tar -x -C "$src"
  fi
  cmake -S "$src" -B "$src/../build" "${configure[@]}" -DDORVANE_BUILD_TESTS=OFF \
    -DDORVANE_BUILD_BENCH=OFF >/dev/null
  cmake --build "$src/../build" --parallel "$(nproc)" >/dev/null
  cmake --install "$src/../build" --prefix "$src/../stage" >/dev/null
  also+=(--also "$commit=$(pwd)/$build_dir/before-$commit/stage/bin/dorvane")
done

echo "== The alarm core at 999 alarms =="
"$build_dir/bin/core_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/window_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/gamma_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/conversions_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/battery_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/year_bench"

echo "== Dorvane against the baseline tray program =="
measure=(/usr/bin/python3 bench/measure.py
  --dorvane "$build_dir/stage/bin/dorvane" --baseline "$build_dir/bin/dorvane-tray-baseline"
  "${also[@]}" --runs "$runs" --idle "$idle" --reminders "$reminders" --window-rounds "$rounds"
  --tray "${DORVANE_BENCH_TRAY:-xembed}")
export PYTHONPATH="$(pwd)/tests/e2e:$(pwd)/bench"
# A laptop's power-supply folder (a battery at 87%, off mains) bound over the
# machine's in a mount namespace of the measurement's own, so the idle minute
# includes a real reading of a battery.
laptop=$(realpath tests/fixtures/power_supply/laptop)
namespace=(unshare --mount --propagation private)
[[ $(id -u) -eq 0 ]] || namespace=(unshare --user --map-root-user --mount --propagation private)
bind='mount --bind "$1" /sys/class/power_supply && shift && exec "$@"'
if "${namespace[@]}" true 2>/dev/null; then
  "${namespace[@]}" sh -c "$bind" sh "$laptop" "${measure[@]}"
else
  echo "(no mount namespace here: measured with this machine's own power supplies)"
  "${measure[@]}"
fi

echo "== Dorvane in German against Dorvane in English =="
PYTHONPATH="$(pwd)/tests/e2e:$(pwd)/bench" /usr/bin/python3 bench/languages.py \
  --dorvane "$build_dir/stage/bin/dorvane" --runs "$((runs * 2 - 1))"

echo "== The command line against a trivial D-Bus call =="
# After the idle measurement, on a desktop of its own, so those figures are
# untouched.
PYTHONPATH="$(pwd)/tests/e2e:$(pwd)/bench" /usr/bin/python3 bench/commandline.py \
  --dorvane "$build_dir/stage/bin/dorvane" --baseline-line "$build_dir/bin/dorvane-line-baseline" \
  "${also[@]}" --runs "$((runs * 6 + 1))"

echo "== The alarm sound at a sound server of its own =="
# Its GStreamer registry kept in the build folder, as a user's is kept in
# their cache: the first scan of the plugins is no part of a ring.
GST_REGISTRY="$(pwd)/$build_dir/gstreamer-registry.bin" /usr/bin/python3 bench/alarmsound.py \
  --driver "$build_dir/bin/alarm_sound_driver" --runs "$runs"
