#!/usr/bin/env bash
# Sets up the machine, builds Tagwright and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAGWRIGHT_TESTS=OFF -DTAGWRIGHT_BENCHMARKS=OFF
cmake --build "$root/build/release" --target tagwright
exec "$root/build/release/src/app/tagwright" "$@"
