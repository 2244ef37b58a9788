#!/bin/sh
# Runs a built libFuzzer target for a bounded time over a copy of the seed
# corpus and fails when it finds a crash, a hang or runaway memory.
#   fuzz/run.sh <fuzzer binary> <seconds> [corpus folder]
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 <fuzzer binary> <seconds> [corpus folder]" >&2
    exit 2
fi
fuzzer=$1
seconds=$2
corpus=${3:-$(dirname "$0")/corpus}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"
cp "$corpus"/* "$work/corpus/"

status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
    mkdir -p fuzz-findings
    cp "$work/findings"/* fuzz-findings/ 2>/dev/null || true
    echo "$fuzzer found a failing input (exit status $status), kept in fuzz-findings/:" >&2
    for finding in "$work/findings"/*; do
        [ -e "$finding" ] || continue
        echo "--- $(basename "$finding")" >&2
        od -c "$finding" | head -40 >&2
    done
    exit 1
fi
echo "$fuzzer: no finding in $seconds s"
