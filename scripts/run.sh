#!/usr/bin/env bash
# Build the suite and start the consultant in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DSUITE_TESTS=OFF -DSUITE_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/bin
exec ./mirlant
