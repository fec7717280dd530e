#!/usr/bin/env bash
# A new user's batch against zint: 1,000 and 10,000 distinct EAN-13 and QR Code values written as
# PNG files by Tagwright (one thread, then every core with the batch helper) and by
# zint --batch at the same module size, each case in a process of its own so that its peak
# memory is its own. Builds the benchmarks optimised (as the README says) and prints each case's
# CPU seconds, the ratio to zint and the peak memory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF \
  -DTAGWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target batch_benchmark >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run() { # benchmark name and arguments, e.g. BM_Zint_QR_PNG_Files/1000
  QT_QPA_PLATFORM=offscreen TAGWRIGHT_BENCH_DIR="$scratch" "$build/bench/batch_benchmark" \
    --benchmark_filter="^$1/iterations" --benchmark_out="$scratch/$2.json" \
    --benchmark_out_format=json >/dev/null 2>&1
}
for symbology in EAN13 QR; do
  for files in 1000 10000; do
    run "BM_Zint_${symbology}_PNG_Files/$files" "zint-$symbology-$files"
    run "BM_Tagwright_${symbology}_PNG_Files/$files/1" "ours-$symbology-$files-1"
  done
  run "BM_Tagwright_${symbology}_PNG_Files/10000/0" "ours-$symbology-10000-0"
done

python3 - "$scratch" <<'PY'
import json, os, sys
folder = sys.argv[1]
def case(name):
    return json.load(open(os.path.join(folder, name + ".json")))["benchmarks"][0]
print(f"{'case':<22}{'zint cpu s':>12}{'ours cpu s':>12}{'ratio':>8}{'ours peak MiB':>15}")
for symbology in ("EAN13", "QR"):
    for files in (1000, 10000):
        zint, ours = case(f"zint-{symbology}-{files}"), case(f"ours-{symbology}-{files}-1")
        print(f"{symbology + ' ' + str(files):<22}{zint['cpu_s']:>12.2f}{ours['cpu_s']:>12.2f}"
              f"{ours['cpu_s'] / zint['cpu_s']:>8.2f}{ours['peak_MiB']:>15.1f}")
    one, every = case(f"ours-{symbology}-10000-1"), case(f"ours-{symbology}-10000-0")
    print(f"{symbology} 10000 on {os.cpu_count()} cores: {every['files_per_s']:.0f} files/s against "
          f"{one['files_per_s']:.0f} on one thread ({every['files_per_s'] / one['files_per_s']:.1f}x)")
PY
