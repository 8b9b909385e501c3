#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# --sanitize builds into build-sanitize/ with AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's index checks (unoptimised, no benchmarks) and runs every test there; any
# finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: bash scripts/test.sh [--sanitize]" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
if [ "$sanitize" -eq 1 ]; then
  build=build-sanitize
  # Also set for the build: listing the tests runs the test programs. Leak detection stays on.
  export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  # Unoptimised: it builds in half the time, and the tests take seconds either way.
  BUILD_DIR="$build" bash scripts/build.sh -DORVIX_SANITIZE=ON -DORVIX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
else
  build=build
  BUILD_DIR="$build" bash scripts/build.sh
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
