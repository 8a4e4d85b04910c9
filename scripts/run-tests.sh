#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test once, in one debug build that is also the
# sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on, warnings as errors, benchmarks
# compiled too. One build instead of two keeps the run within half an hour on a two-core machine.
# JOBS=N sets how many compilers and tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "run-tests.sh: JOBS=$jobs is not a count of jobs" >&2
  exit 2
fi

bash scripts/install-deps.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSQUADFIRE_WERROR=ON -DSQUADFIRE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
