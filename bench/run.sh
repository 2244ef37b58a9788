#!/bin/bash
# Builds the benchmarks in build-bench/ (Release) and runs them all; each
# prints its figures as it ends ("figure | label | value | budget | verdict
# | floor | detail", see Figures.h), and this script ends with one table of
# every figure of every program, each with the floor it is held against,
# and a line saying whether all are within their budgets. Extra arguments go to every benchmark executable, e.g.
# --benchmark_filter=Open. Exit status: 1 when a benchmark program failed,
# 2 when none failed but a figure is over its budget (or was not measured),
# 0 otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
benches=(bench_saveset bench_gui bench_longtexts bench_history bench_cards bench_plotmap)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIN_BENCH=ON >/dev/null
cmake --build "$build" --target "${benches[@]}" -- -j2

# A fixed, private environment: a fixed locale and a HOME of its own, so
# that nothing the benchmarks do reaches the user's files.
home=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/runtime"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$home" \
    XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_LOGGING_RULES='qt.qpa.*=false' \
    KESTRIN_MODULE_PATH="$build/src/app"

# A real X server shows costs the offscreen platform hides (the window icon
# is drawn when the window is created, for one), so the windows are measured
# on Xvfb when it is installed, on the offscreen platform otherwise.
if command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
    xvfb=$!
    tries=0
    while [ ! -s "$home/display" ] && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
fi
if [ -s "$home/display" ]; then
    export DISPLAY=":$(cat "$home/display")" QT_QPA_PLATFORM=xcb
else
    echo "Xvfb is not installed: measuring on the offscreen platform"
    export QT_QPA_PLATFORM=offscreen
fi

# Each program's output line by line as it comes, also kept to gather its
# figures from.
linewise=()
! command -v stdbuf >/dev/null 2>&1 || linewise=(stdbuf -oL)

# Repetitions in random order, so that a busy moment of the machine falls
# on both sides of a ratio; each ratio is taken from the medians. A program
# that sets its own repetitions (the start-up, 21 runs in and out of
# process) keeps them.
failed=()
over=no
figures="$home/figures"
: >"$figures"
for bench in "${benches[@]}"; do
    echo "== $bench"
    rc=0
    "${linewise[@]}" "$build/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true "$@" | tee "$home/$bench.out" || rc=$?
    grep '^figure |' "$home/$bench.out" >>"$figures" || true
    case $rc in
    0) ;;
    2) over=yes ;;
    *) failed+=("$bench (exit status $rc)") ;;
    esac
done

# The closing table: every figure, its value and its budget, aligned.
echo
echo "== All figures"
failures=
for failure in "${failed[@]}"; do
    failures="${failures:+$failures, }$failure"
done
awk -F ' [|] ' -v failed="$failures" '
    {
        n++
        label[n] = $2; value[n] = $3; budget[n] = $4; verdict[n] = $5; floor[n] = $6
        detail[n] = NF >= 7 ? $7 : ""
        if (length($2) > wl) wl = length($2)
        if (length($3) > wv) wv = length($3)
        if (length($4) > wb) wb = length($4)
        if (length($6) > wf) wf = length($6)
        if ($5 == "OVER" || $5 == "MISSING") {
            notWithin = notWithin (notWithin == "" ? "" : "; ") $2 " (" $5 ")"
            bad++
        } else if ($5 == "within") {
            judged++
        } else {
            info++
        }
    }
    END {
        if (wl < 6) wl = 6
        if (wv < 5) wv = 5
        if (wb < 6) wb = 6
        if (wf < 17) wf = 17
        row = "%-" wl "s  %" wv "s  %" wb "s  %-7s  %-" wf "s  %s"
        line = sprintf(row, "figure", "value", "budget", "verdict", "held against", "detail")
        print line
        rule = sprintf("%" length(line) "s", "")
        gsub(/ /, "-", rule)
        print rule
        for (i = 1; i <= n; i++) {
            line = sprintf(row, label[i], value[i], budget[i], verdict[i], floor[i], detail[i])
            sub(/ +$/, "", line)
            print line
        }
        print rule
        if (bad == 0 && failed == "")
            printf "All %d figures with a budget are within it (%d more for information).\n", judged, info
        else if (bad == 0)
            printf "The %d figures measured with a budget are within it, but a benchmark failed: %s.\n", judged, failed
        else
            printf "Not all within: %d of %d figures with a budget are not (%s)%s.\n", bad, bad + judged, notWithin,
                   failed == "" ? "" : "; a benchmark failed: " failed
    }' "$figures"

if [ ${#failed[@]} -gt 0 ]; then
    exit 1
fi
if [ "$over" = yes ] || grep -qE '^figure \|.*\| (OVER|MISSING) \|' "$figures"; then
    exit 2
fi
exit 0
