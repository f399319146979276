#!/usr/bin/env bash
# Build everything with warnings as errors under AddressSanitizer and UndefinedBehaviorSanitizer,
# run every test, then fuzz the section store briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
git diff --check HEAD -- 2>/dev/null || { echo "whitespace errors"; exit 1; }
jobs=$(nproc)
cmake -S . -B build-test -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON -DSUITE_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300
