#!/usr/bin/env bash
# Installs what is needed, builds basinkit and runs the whole test suite.
#   tools/test.sh            the suite as built (build/)
#   tools/test.sh --sanitize the suite built with address and undefined-behaviour sanitizers
#                            (build-asan/)
#   tools/test.sh --fuzz [s] every fuzz target for s seconds (default 30) on its seed corpus
#                            (build-fuzz/)
# The suite as built is the Release configuration (-O3), the one packagers build. With
# BASINKIT_WERROR=ON in the environment (as CI runs it) every warning stops the build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=${1:-plain}
jobs=$(nproc)
werror=-DBASINKIT_WERROR=${BASINKIT_WERROR:-OFF}

"$root/tools/deps.sh"

case "$mode" in
  plain)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$werror"
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  --sanitize)
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBASINKIT_BENCH=OFF "$werror" \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  --fuzz)
    secs=${2:-30}
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBASINKIT_FUZZ=ON "$werror" \
      -DBASINKIT_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build build-fuzz -j "$jobs" --target fuzz_all
    shopt -s nullglob
    for target in build-fuzz/fuzz/fuzz_*; do
      name=${target##*/fuzz_}
      corpus=$(find "$root" -path "*/fuzz/corpus/$name" -type d -not -path "$root/build*" | head -n 1)
      work=$(mktemp -d)
      [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/
      echo "fuzz $name for ${secs}s"
      "$target" -max_total_time="$secs" -max_len=4096 -print_final_stats=0 "$work" 2>&1 | tail -n 3
      rm -rf "$work"
    done
    ;;
  *)
    echo "usage: tools/test.sh [--sanitize | --fuzz [seconds]]" >&2
    exit 2
    ;;
esac
