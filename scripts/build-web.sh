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
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DSUITE_TESTS=OFF \
    -DSUITE_BENCHMARKS=OFF -DSUITE_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
