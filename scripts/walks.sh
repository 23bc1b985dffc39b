#!/usr/bin/env bash
# Runs random walks side by side, and keeps the steps of those that fail in BUILD_DIR/walks/SEED.log.
# With KEEP_LOGS=1 it keeps the steps of all. With WALK=LosesOnlyTheScreens the server also breaks one command for good.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    cat >&2 <<EOF
Usage: scripts/walks.sh BUILD_DIR COUNT [FIRST_SEED] [JOBS]
  BUILD_DIR   a build folder that holds bin/journeys-tests, such as build/release (made by ./check)
  COUNT       how many walks, with the seeds FIRST_SEED, FIRST_SEED + 1, ...
  FIRST_SEED  the first seed (1)
  JOBS        how many walks run at once (CMAKE_BUILD_PARALLEL_LEVEL, or every core)
EOF
    exit 2
}

(($# >= 2 && $# <= 4)) || usage
[[ $2 =~ ^[1-9][0-9]*$ ]] || { echo "COUNT must be a whole number above 0, not '$2'." >&2; usage; }
[[ -z ${3:-} || $3 =~ ^[0-9]+$ ]] || { echo "FIRST_SEED must be a whole number, not '$3'." >&2; usage; }
[[ -z ${4:-} || $4 =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number above 0, not '$4'." >&2; usage; }
if [[ ! -x $1/bin/journeys-tests ]]; then
    echo "There is no $1/bin/journeys-tests: build it first, for example with ./check (build/release)" \
        "or ./check sanitize (build/sanitize)." >&2
    exit 2
fi
build=$(realpath "$1")
count=$2
first=${3:-1}
jobs=${4:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}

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
