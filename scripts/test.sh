#!/usr/bin/env bash
# Installs what the tests need, builds everything with warnings as errors and runs every test.
#   scripts/test.sh             normal build in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   scripts/test.sh --fuzz      the fuzz targets only (clang, libFuzzer, ASan + UBSan) in build-fuzz/:
#                               each replays its seed corpus and fuzzes for a fixed number of runs
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

dir="$root/build"
extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  extra=(-DCMAKE_BUILD_TYPE=Debug -DBALSA_SANITIZE=ON -DBALSA_BUILD_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = "--fuzz" ]; then
  dir="$root/build-fuzz"
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALSA_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DBALSA_WERROR=ON "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
