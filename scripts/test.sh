#!/usr/bin/env bash
# Build everything with warnings as errors, fuzz the section store briefly (clang), then run
# every test under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
jobs=${JOBS:-$(nproc)}  # JOBS=n shares the machine with other builds
# The output fits an 80-column terminal: the builds print a short line per target (the compiler's
# messages in full), and ctest_compact.py names a passing test only on a progress line, every
# other result in full.
quiet=(-DCMAKE_RULE_MESSAGES=OFF)

# No whitespace errors anywhere in the committed tree, and every tracked C++ file formatted as
# the committed .clang-format says.
if git rev-parse --verify -q HEAD >/dev/null; then
    git diff --check "$(git hash-object -t tree /dev/null)" HEAD
fi
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format-14 --dry-run -Werror

CXX=clang++ cmake -S . -B build-fuzz -DSUITE_FUZZ=ON -DSUITE_BENCHMARKS=OFF -DSUITE_WERROR=ON \
    "${quiet[@]}" >/dev/null
cmake --build build-fuzz -j"$jobs" --target section_store_fuzz
./scripts/ctest_compact.py --test-dir build-fuzz -R section_store_fuzz_smoke

# The browser build, whose pages the web tests below load in headless Chromium.
JOBS=$jobs ./scripts/build-web.sh

cmake -S . -B build-test -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON -DSUITE_BENCHMARKS=ON "${quiet[@]}" \
    >/dev/null
cmake --build build-test -j"$jobs"
./scripts/ctest_compact.py --test-dir build-test -j"$jobs" --timeout 300
