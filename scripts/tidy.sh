#!/usr/bin/env bash
# tidy.sh [PATTERN...]: runs clang-tidy over the sources whose paths match, or over all of them, which takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh

install_missing_packages
cmake --preset tidy >/dev/null
run-clang-tidy -quiet -p build/tidy "$@"
