#!/usr/bin/env bash
# The barcode setting mode's image export (Write_Barcode_Batch, as the export worker runs it)
# writing 1,000 EAN-13 and 1,000 QR Code PNG files, against zint --batch writing the same values
# at the same module size in pixels. Each side is a whole process timed by /usr/bin/time; the
# CPU seconds (user + sys) of each are printed with their ratio. Builds the benchmarks optimised
# first (as the README says). Pass the number of runs of each (default 3).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
runs=${1:-3}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF \
  -DTAGWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target batch_benchmark >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 - "$scratch" <<'PY'
import sys
folder = sys.argv[1]
with open(f"{folder}/ean13.txt", "w") as f:
    f.writelines(f"590{i:09d}\n" for i in range(1000))
with open(f"{folder}/qr.txt", "w") as f:
    f.writelines(f"https://example.com/item/{i:06d}\n" for i in range(1000))
PY
mkdir -p "$scratch/zint"
cpu() { # command...: the CPU seconds of the whole process
  /usr/bin/time -f '%U %S' -o "$scratch/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.3f", $1 + $2 }' "$scratch/time"
}
for case in EAN13 QR; do
  if [ "$case" = EAN13 ]; then
    zint_args=(-b 13 --scale=1 --height=118 -i "$scratch/ean13.txt")
  else
    zint_args=(-b 58 --secure=1 --scale=4 --quietzones -i "$scratch/qr.txt")
  fi
  for run in $(seq "$runs"); do
    # Our files stay, as zint's do: the scratch folder goes with both at the end.
    a=$(cpu env QT_QPA_PLATFORM=offscreen HOME="$scratch" TMPDIR="$scratch" TAGWRIGHT_BENCH_KEEP_FILES=1 \
      "$build/bench/batch_benchmark" \
      --benchmark_filter="^BM_Export_${case}_Files/1000/0/")
    b=$(cpu zint "${zint_args[@]}" --batch --filetype=PNG -o "$scratch/zint/~~~~~.png")
    echo "$case run $run: ours ${a} s, zint ${b} s, ratio $(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
  done
done
