#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test once, in one debug build that is also the
# sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on, warnings as errors, benchmarks
# compiled too. One build instead of two keeps the run within half an hour on a two-core machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSQUADFIRE_WERROR=ON -DSQUADFIRE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
