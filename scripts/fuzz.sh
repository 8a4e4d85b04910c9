#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS (default 60) on its
# corpus, printing the executions per second. New inputs go to build-fuzz/fuzz-work/TARGET/new, never
# into the repository; crashes and hangs go to build-fuzz/fuzz-work/TARGET/artifacts. See fuzz/README.md.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     targets: json scenario scene mediation analytics tuning
#   FUZZ_PARALLEL=3 runs that many targets at once (default 1: the machine may be shared).
#   FUZZ_FORK=4 runs each target as that many fuzzing processes (libFuzzer's -fork; default 1).
set -euo pipefail

seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(json scenario scene mediation analytics tuning); fi
parallel="${FUZZ_PARALLEL:-1}"
fork="${FUZZ_FORK:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
work="$build/fuzz-work"

bash "$root/scripts/install-deps.sh"
missing=()
for package in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Warnings are not errors here: clang warns about things GCC, the project's compiler, does not.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSQUADFIRE_FUZZ=ON -DSQUADFIRE_WERROR=OFF -DSQUADFIRE_BENCH=OFF >/dev/null
cmake --build "$build" -j4 --target "${targets[@]/#/fuzz_}"

# Server files are read up to 1 MiB (the JSON reader's cap); so are scenes and scripts, which have none.
max_len=1048576
seed_max=64k
# The harnesses write their files under the temporary folder: in memory, a run does not wait on the disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
fork_flags=()
if [ "$fork" -gt 1 ]; then fork_flags=(-fork="$fork"); fi
run_one() {
  local target="$1" out="$work/$1"
  rm -rf "$out" && mkdir -p "$out/new" "$out/artifacts" "$out/seeds"
  # Seeds past $seed_max are inputs kept for a limit (a mediation file of 12,000 placeholders): the
  # replay test runs them, and fuzzing from them made most executions a copy of that one huge file.
  find "$root/fuzz/corpus/$target" -type f -size -"$seed_max" -exec cp -t "$out/seeds" {} +
  local status=0 started=$SECONDS
  # The first folder receives new inputs; the repository's corpus is only read, through the copied seeds.
  "$build/fuzz/fuzz_$target" "$out/new" "$out/seeds" -dict="$root/fuzz/dict/$target.dict" \
    -max_len="$max_len" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "${fork_flags[@]}" -artifact_prefix="$out/artifacts/" -close_fd_mask=1 >"$out/log" 2>&1 || status=$?
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/log" | tail -1)
  if [ "$fork" -gt 1 ]; then
    # The forking driver prints no final stats: its last status line ("#RUNS: cov: ...") has the count.
    runs=$(sed -n 's/^#\([0-9]*\): cov.*/\1/p' "$out/log" | tail -1)
    rate=$(( ${runs:-0} / (SECONDS - started > 0 ? SECONDS - started : 1) ))
  fi
  local coverage
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$out/log" | tail -1)
  printf '%-10s %8s exec/s  %10s runs  %5s s  x%s  %s  new inputs: %s  findings: %s  (log %s)\n' "$target" \
    "${rate:-?}" "${runs:-?}" "$((SECONDS - started))" "$fork" "${coverage:-cov: ?}" "$(ls "$out/new" | wc -l)" \
    "$(ls "$out/artifacts" | wc -l)" "$out/log"
  return "$status"
}

failed=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
  echo "A fuzzer stopped on a finding: see its artifacts folder and log above." >&2
  exit 1
fi
