#!/usr/bin/env bash
# Writes 10,000 QR Code PNG files with Tagwright and with zint --batch in one run of
# export_benchmark (optimised build), checks one file of each with identify, and prints both
# times, their ratio and Tagwright's peak memory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF >/dev/null
cmake --build "$build" --target export_benchmark

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen TAGWRIGHT_BENCH_DIR="$scratch" \
  "$build/bench/export_benchmark" --benchmark_out="$scratch/result.json" --benchmark_out_format=json

echo "one file of each:"
identify "$scratch/tagwright/00001.png" "$scratch/zint/00001.png"
echo "files: $(ls "$scratch/tagwright" | wc -l) ours, $(ls "$scratch/zint"/*.png | wc -l) zint"

python3 - "$scratch/result.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
ours = runs["BM_Tagwright_QR_PNG_Files"]
zint = runs["BM_Zint_Batch_QR_PNG_Files"]
print(f"Tagwright: {ours['real_time']:.2f} s (of which writing {ours['write_s']:.2f} s), peak {ours['peak_MB']:.0f} MB")
print(f"zint:      {zint['real_time']:.2f} s")
print(f"ratio Tagwright / zint: {ours['real_time'] / zint['real_time']:.2f}")
PY
