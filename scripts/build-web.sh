#!/usr/bin/env bash
# Build the suite for the browser with Debian's emscripten: the static site lands in
# build-web/site (serve it with: python3 -m http.server -d build-web/site). BUILD_DIR names
# another build folder; JOBS=n shares the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-web}
jobs=${JOBS:-$(nproc)}
# Debian's emscripten runs its JavaScript optimiser on the machine's Node, which finds Debian's
# acorn only there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
./scripts/setup.sh --web
(cd web && npm ci --no-audit --no-fund --loglevel=error)
# emcmake names the whole configure line it runs, so what configuring says is shown only when it
# fails; the build prints a short line per target, as the test script's builds do, so that the
# output fits an 80-column terminal.
log=$(mktemp)
if ! emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DSUITE_TESTS=OFF \
        -DSUITE_BENCHMARKS=OFF -DSUITE_WERROR=ON -DCMAKE_RULE_MESSAGES=OFF >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
cmake --build "$build" -j"$jobs"
