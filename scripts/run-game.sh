#!/usr/bin/env bash
# Installs what is missing, builds the game and runs its main job: the autoplay player's six levels
# from launch on a temporary profile (arguments go to squadfire: --seed N, --levels N, --profile FILE).
# JOBS=N sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "run-game.sh: JOBS=$jobs is not a count of jobs" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSQUADFIRE_BENCH=OFF
cmake --build build-release --target squadfire -j "$jobs"
# squadfire with no arguments opens a window on a desktop; the main job is the headless bot's run.
if [ $# -eq 0 ]; then set -- --levels 6; fi
./build-release/squadfire "$@"
