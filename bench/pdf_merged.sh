#!/usr/bin/env bash
# Merged PDFs of 1,000 and 10,000 labels (a text and a Code 128 barcode each, 100 x 50 mm, ten to
# an A4 sheet) through the PDF writer's job, each count a whole process timed by farm-bench; the
# 1,000-label file is kept and checked (pdfinfo page count, qpdf --check, the barcodes of page 1
# read by zbarimg at their printed size). Builds the benchmark optimised first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF \
  -DTAGWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j 3 --target pdf_benchmark >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bench="$build/bench/pdf_benchmark"
for labels in 1000 10000; do
  echo "== $labels labels"
  farm-bench -n 3 --timeout 900 -- env QT_QPA_PLATFORM=offscreen HOME="$scratch" \
    "$bench" --benchmark_filter="^BM_Pdf_Merged/$labels/"
done
env QT_QPA_PLATFORM=offscreen HOME="$scratch" TAGWRIGHT_BENCH_KEEP="$scratch/1000.pdf" \
  "$bench" --benchmark_filter='^BM_Pdf_Merged/1000/' >/dev/null
pdfinfo "$scratch/1000.pdf" | grep -E '^(Pages|Page size|File size)'
qpdf --check "$scratch/1000.pdf" | tail -1
pdftoppm -r 150 -f 1 -l 1 -png -singlefile "$scratch/1000.pdf" "$scratch/page1"
echo "barcodes read on page 1: $(zbarimg -q "$scratch/page1.png" | wc -l)"
