#!/bin/sh
# Builds the benchmarks in build-bench/ (Release) and runs them all; each
# prints its ratios to its floor at the end. Extra arguments go to every
# benchmark executable, e.g. --benchmark_filter=Open.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIN_BENCH=ON >/dev/null
cmake --build "$build" --target bench_saveset bench_gui -- -j2

# The same fixed, private environment the tests run in: the offscreen
# platform, a fixed locale and a HOME of its own, so that nothing the
# benchmarks do reaches the user's files.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$home" \
    XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_LOGGING_RULES='qt.qpa.*=false'

# Repetitions in random order, so that a busy moment of the machine falls
# on both sides of a ratio; each ratio is taken from the medians.
status=0
for bench in bench_saveset bench_gui; do
    echo "== $bench"
    "$build/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true "$@" || status=$?
done
exit $status
