#!/usr/bin/env bash
# Build the Debian and RPM packages of the suite in a build folder of their own (the first
# argument, build-package by default): the programs as the README's install builds them,
# installed under /usr and linked to the system's shared ncurses libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
./scripts/setup.sh --package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSUITE_SHARED_NCURSES=ON -DSUITE_TESTS=OFF -DSUITE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB && cpack -G RPM)
