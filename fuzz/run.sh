#!/usr/bin/env bash
# Runs each fuzzing program for a while, under the sanitizers it was built with, and fails at the first
# crash, leak or hang that it finds. The programs are built by:
#   CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -DTIFFIN_FUZZ=ON -DTIFFIN_SANITIZE=ON
#   cmake --build build-fuzz --target fuzzers
# Usage: fuzz/run.sh BUILD [SECONDS [PROGRAM...]]   (20 seconds each, and all programs, by default)
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "$1")
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
programs=("$@")
((${#programs[@]})) || programs=(picture_file picture_path settings particles skeletons replay_commands java_text)

# What each program has found so far is kept in the build folder, and grows from one run to the next.
for program in "${programs[@]}"; do
  fuzzer=$build/fuzz_$program
  if [[ ! -x $fuzzer ]]; then
    echo "$fuzzer is not built" >&2
    exit 1
  fi
  corpus=$build/fuzz-corpus/$program
  found=$build/fuzz-found
  mkdir -p "$corpus" "$found"
  seeds=$here/seeds/$program
  [[ $program == picture_* ]] && seeds=$here/seeds/pictures
  log=$build/fuzz-$program.log
  started=$SECONDS
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 -artifact_prefix="$found/$program-" \
    "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "$program failed: the input is in $found, the whole output in $log" >&2
    exit 1
  fi
  echo "$program: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs" \
    "in $((SECONDS - started)) s, $(find "$corpus" -type f | wc -l) kept"
done
