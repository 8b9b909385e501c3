#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, the simulated device, tests, benchmarks).
# BUILD_DIR chooses another build folder; arguments are passed to cmake's configure step
# (e.g. -DORVIX_SANITIZE=ON -DORVIX_BUILD_BENCH=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
