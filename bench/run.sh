#!/usr/bin/env bash
# Build Dorvane in Release and measure it: the core benchmarks at 999 alarms,
# then the installed program against the baseline tray program (an icon and
# a one-second timer) in one private X desktop with a tray host.
#
#   bench/run.sh            5 runs with 60 s idle each, 5 reminders (~8 min)
#   bench/run.sh --quick    3 runs with 10 s idle, 3 reminders, short core runs
#   DORVANE_BENCH_TRAY=sni bench/run.sh ...   the same with a StatusNotifierItem
#                           host (xfce4-panel) in place of trayer
#
# Builds into build-bench and installs into build-bench/stage.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5 idle=60 reminders=5 min_time=1
case "${1:-}" in
  --quick) runs=3 idle=10 reminders=3 min_time=0.1 ;;
  "") ;;
  *) echo "usage: bench/run.sh [--quick]" >&2; exit 2 ;;
esac

build_dir=build-bench
scripts/deps.sh
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DDORVANE_BUILD_TESTS=OFF \
  -DDORVANE_BUILD_BENCH=ON -DDORVANE_SANITIZE=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
cmake --install "$build_dir" --prefix "$build_dir/stage" >/dev/null

echo "== The alarm core at 999 alarms =="
"$build_dir/bin/core_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/window_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/gamma_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/conversions_bench" --benchmark_min_time="$min_time"
"$build_dir/bin/year_bench"

echo "== Dorvane against the baseline tray program =="
PYTHONPATH="$(pwd)/tests/e2e" /usr/bin/python3 bench/measure.py \
  --dorvane "$build_dir/stage/bin/dorvane" --baseline "$build_dir/bin/dorvane-tray-baseline" \
  --runs "$runs" --idle "$idle" --reminders "$reminders" --tray "${DORVANE_BENCH_TRAY:-xembed}"
