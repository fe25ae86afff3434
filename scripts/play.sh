#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Extra arguments go to balsa.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target balsa -j "$(nproc)"
exec "$root/build/apps/balsa/balsa" "$@"
