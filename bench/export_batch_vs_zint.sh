#!/usr/bin/env bash
# The barcode setting mode's image export (Write_Barcode_Batch, as the export worker runs it, into
# "Zelk Barcode", its rest of 2.0 s every hundred records left out) writing EAN-13 and QR Code PNG
# files of distinct values, against zint --batch writing the same values at the same module size
# in pixels and the same picture size: zint's white space is widened to our picture's size (our
# value line lays out wider than zint's digits, and the pictures' cost grows with their pixels).
# Each side is a whole process timed by /usr/bin/time, each writing into a new empty folder; the
# CPU seconds (user + sys) and peak memory of each are printed with their ratio, ours on the job's
# thread alone and on every core. Ours is export_batch_run, the batch without a benchmark harness
# around it. Builds optimised first (as the README says). Arguments: the number
# of runs of each (default 3), the number of files (default 1000) and the symbologies (default
# "ean13 qr"). Last, the speed-up over the cores: the batch's own wall time for a fourth argument's
# number of files of each symbology (default 10000; 0 leaves it out) on one worker and on every core,
# in turn, with the batch's CPU per file on each; and beside it the machine's own ceiling: as many
# one-worker processes as there are cores, started together, each writing its share of the files
# into a folder of its own (nothing shared between them: no folder, lock or thread), timed by the
# slowest. What the cores give that batch is the most any division of the work could get here.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
runs=${1:-3}
files=${2:-1000}
cases=${3:-ean13 qr}
speedup_files=${4:-10000}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF \
  -DTAGWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target export_batch_run >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 - "$scratch" "$files" <<'PY'
import sys
folder = sys.argv[1]
with open(f"{folder}/ean13.txt", "w") as f:
    f.writelines(f"590{i:09d}\n" for i in range(int(sys.argv[2])))
with open(f"{folder}/qr.txt", "w") as f:
    f.writelines(f"https://example.com/item/{i:06d}\n" for i in range(int(sys.argv[2])))
PY
cpu() { # command...: the CPU seconds and the peak memory (MiB) of the whole process
  /usr/bin/time -f '%U %S %M' -o "$scratch/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.3f %.1f\n", $1 + $2, $3 / 1024 }' "$scratch/time"
}
png_size() { # file: its width and height in pixels
  python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$1"
}
for case in $cases; do
  if [ "$case" = ean13 ]; then
    zint_args=(-b 13 --scale=1 --height=118)
    module=2
  else
    zint_args=(-b 58 --secure=1 --scale=4 --quietzones)
    module=8
  fi
  # zint's white space (in modules, on each side) that brings its picture to ours.
  sample=$(mktemp -d "$scratch/sample.XXXX")
  env QT_QPA_PLATFORM=offscreen HOME="$scratch" "$build/bench/export_batch_run" "$case" 1 1 "$sample" >/dev/null 2>&1
  read -r ours_w ours_h < <(png_size "$(find "$sample" -type f -iname '*.png' | head -n 1)")
  head -n 1 "$scratch/$case.txt" >"$sample/one.txt"
  zint "${zint_args[@]}" -i "$sample/one.txt" --batch --filetype=PNG -o "$sample/~.png" >/dev/null
  read -r zint_w zint_h < <(png_size "$sample/1.png")
  white() { # ours zint: modules on each side that bring zint's length to ours (none when it is longer)
    echo $(( $1 > $2 ? ($1 - $2 + module) / (2 * module) : 0 ))
  }
  zint_args+=(--whitesp="$(white "$ours_w" "$zint_w")" --vwhitesp="$(white "$ours_h" "$zint_h")")
  zint "${zint_args[@]}" -i "$sample/one.txt" --batch --filetype=PNG -o "$sample/~.png" >/dev/null
  echo "$case pictures: ours $ours_w x $ours_h, zint $(png_size "$sample/1.png" | tr ' ' x) (${zint_args[*]: -2})"
  rm -rf "$sample"
  zint_args+=(-i "$scratch/$case.txt")
  for workers in 1 0; do
    for run in $(seq "$runs"); do
      ours=$(mktemp -d "$scratch/ours.XXXX")
      theirs=$(mktemp -d "$scratch/zint.XXXX")
      read -r a a_mib < <(cpu env QT_QPA_PLATFORM=offscreen HOME="$scratch" \
        "$build/bench/export_batch_run" "$case" "$files" "$workers" "$ours")
      read -r b b_mib < <(cpu zint "${zint_args[@]}" --batch --filetype=PNG -o "$theirs/~~~~~.png")
      echo "$case $files workers $workers run $run: ours ${a} s (peak ${a_mib} MiB)," \
        "zint ${b} s (peak ${b_mib} MiB), ratio $(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
      rm -rf "$ours" "$theirs"
    done
  done
done
for run in $(seq "$runs"); do
  [ "$speedup_files" -gt 0 ] || break
  for case in $cases; do
    walls=()
    cpus=()
    for workers in 1 0; do
      ours=$(mktemp -d "$scratch/ours.XXXX")
      read -r wall batch_cpu < <(env QT_QPA_PLATFORM=offscreen HOME="$scratch" "$build/bench/export_batch_run" "$case" \
        "$speedup_files" "$workers" "$ours" 2>/dev/null |
        sed -n 's/.*batch wall \([0-9.]*\) s, batch CPU \([0-9.]*\) s.*/\1 \2/p')
      walls+=("$wall")
      cpus+=("$batch_cpu")
      rm -rf "$ours"
    done
    cores=$(nproc)
    share=$(( (speedup_files + cores - 1) / cores ))
    for i in $(seq "$cores"); do
      ours=$(mktemp -d "$scratch/apart.XXXX")
      (env QT_QPA_PLATFORM=offscreen HOME="$scratch" "$build/bench/export_batch_run" "$case" "$share" 1 "$ours" \
        2>/dev/null | sed -n 's/.*batch wall \([0-9.]*\) s, batch CPU \([0-9.]*\) s.*/\1 \2/p' >"$ours.time"
        rm -rf "$ours") &
    done
    wait
    read -r apart apart_cpu < <(cat "$scratch"/apart.*.time | awk '{ c += $2; if ($1 > m) m = $1 } END { print m, c }')
    rm -f "$scratch"/apart.*.time
    per_file() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.1f", s * 1e6 / n }'; }
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
    echo "$case $speedup_files batch wall run $run: one worker ${walls[0]} s, every core ${walls[1]} s," \
      "speed-up $(ratio "${walls[0]}" "${walls[1]}");" \
      "CPU per file $(per_file "${cpus[0]}" "$speedup_files") / $(per_file "${cpus[1]}" "$speedup_files") us;" \
      "$cores processes of $share apart: slowest $apart s, $(ratio "${walls[0]}" "$apart") x," \
      "CPU per file $(per_file "$apart_cpu" $((share * cores))) us (load $(cut -d' ' -f1 /proc/loadavg))"
  done
done
