#!/usr/bin/env bash
# Runs random walks side by side, and keeps the steps of those that fail in BUILD_DIR/walks/SEED.log.
# Usage: scripts/walks.sh BUILD_DIR COUNT [FIRST_SEED] [JOBS]
# With KEEP_LOGS=1 it keeps the steps of all. With WALK=LosesOnlyTheScreens the server also breaks one command for good.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?the build folder, such as build/sanitize}")
count=${2:?the number of walks}
first=${3:-1}
jobs=${4:-$(nproc)}

export LSAN_OPTIONS="suppressions=$root/tests/support/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1

walk() {
    local build=$1 seed=$2 log=$1/walks/$2.log
    if TENDREL_WALK_SEED=$seed timeout 600 "$build/bin/journeys-tests" --gtest_filter="*${WALK:-BreaksNothing}*" >"$log" 2>&1; then
        [[ -n ${KEEP_LOGS:-} ]] || rm "$log"
    else
        echo "Seed $seed failed: $log"
        return 1
    fi
}
export -f walk

mkdir -p "$build/walks"
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -n 1 bash -c 'walk "$@"' walk "$build"
echo "All $count walks passed."
