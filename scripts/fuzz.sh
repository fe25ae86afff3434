#!/usr/bin/env bash
# A long fuzzing campaign of one target (the targets are the fuzz_*.cpp of tests/fuzz):
#   scripts/fuzz.sh TARGET [SECONDS] [LIBFUZZER OPTIONS...]    default one hour, e.g.
#   scripts/fuzz.sh map_table 600
#   scripts/fuzz.sh png 0 -runs=10000000                       a number of runs instead of a time
#   scripts/fuzz.sh --list
# Builds the fuzz targets when needed (build-fuzz/, clang with ASan and UBSan), grows a working corpus
# in build-fuzz/campaign/TARGET/corpus from the committed seeds in tests/fuzz/corpus/TARGET (which it
# never writes), and leaves what it finds (crash-*, leak-*, timeout-*, oom-*) in
# build-fuzz/campaign/TARGET/found/. A finding worth keeping goes into the seed corpus, or into a
# regression test, with its fix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets="$(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')"
if [ "${1:-}" = "--list" ]; then
  echo "$targets"
  exit 0
fi
target="${1:-}"
if [ -z "$target" ] || ! grep -qx "$target" <<<"$targets"; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS] [LIBFUZZER OPTIONS...]; the targets:" >&2
  echo "$targets" | sed 's/^/  /' >&2
  exit 2
fi
seconds="${2:-3600}"
shift $(( $# >= 2 ? 2 : 1 ))

build="$root/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
  bash "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DBALSA_WERROR=ON -DBALSA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" --target "fuzz_$target"

work="$build/campaign/$target"
mkdir -p "$work/corpus" "$work/found"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$work"
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=32768 \
     -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/found/" "$@" "$work/corpus" "$root/tests/fuzz/corpus/$target"
