#!/usr/bin/env bash
# Merged PDFs of 1,000 and 10,000 labels (a text and a Code 128 barcode each, 100 x 50 mm, ten to
# an A4 sheet, 2 x 5) through the PDF writer's job, against glabels-3-batch printing the same
# sheet layout and data from a merge file. Each run is a whole process timed by /usr/bin/time, the
# two programs taking turns; the script prints each run's CPU time (user + system: the machine
# may be shared) and wall time, the medians, our CPU time over the peer's, the 10,000 over the
# 1,000 time, peak memory and file sizes. Both 1,000-label files are then
# checked: page count (pdfinfo), qpdf --check, the barcodes of page 1 read by zbarimg at their
# printed size. Builds the benchmark optimised first; installs the peer (Debian's glabels) when it
# is missing. RUNS (default 3) sets the runs of each program and count, except the peer's at
# 10,000 labels: it runs once (PEER_RUNS_10000), taking ten minutes or more and 3 GB on its own.
# COUNTS (default "1000 10000") chooses the label counts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
runs=${RUNS:-3}
peer_runs_10000=${PEER_RUNS_10000:-1}
counts=${COUNTS:-1000 10000}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGWRIGHT_TESTS=OFF \
  -DTAGWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j 3 --target pdf_benchmark >/dev/null
if ! command -v glabels-3-batch >/dev/null; then
  apt-get install -y --no-install-recommends glabels >/dev/null
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bench="$build/bench/pdf_benchmark"

# The peer's document: the same label and sheet as the benchmark's job (5 mm left, 23.5 mm top),
# "Item N" at the top left and the record's Code 128 with its text below it, both fed by the merge
# file.
# Objects carry an explicit identity transform (a0..a5): without one glabels draws nothing.
identity='a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"'
peer_document() { # labels -> document path
  local data="$scratch/data-$1.csv" doc="$scratch/labels-$1.glabels"
  { echo "N,CODE"; for ((i = 1; i <= $1; ++i)); do printf '%d,ITEM-%06d\n' "$i" "$i"; done; } >"$data"
  gzip -c >"$doc" <<EOF
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="100x50-2x5" size="A4" description="100 x 50 mm, ten to a sheet">
    <Meta category="label"/>
    <Label-rectangle id="0" width="100mm" height="50mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Layout nx="2" ny="5" x0="5mm" y0="23.5mm" dx="100mm" dy="50mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-text x="10pt" y="8pt" w="263.46pt" h="20pt" justify="Left" valign="Top" auto_shrink="False" $identity>
      <Span font_family="DejaVu Sans" font_size="14" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1">Item <Field name="N"/></Span>
    </Object-text>
    <Object-barcode x="10pt" y="34pt" w="263.46pt" h="97.73pt" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0x000000ff" field="CODE" $identity/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$data"/>
</Glabels-document>
EOF
  echo "$doc"
}

# One timed run: "wall_s peak_KiB user_s system_s" appended to $1; the command follows.
timed() {
  local out=$1
  shift
  /usr/bin/time -f '%e %M %U %S' -a -o "$out" "$@" >/dev/null 2>&1
}

for labels in $counts; do
  doc=$(peer_document "$labels")
  peer_runs=$runs
  [[ $labels == 10000 ]] && peer_runs=$peer_runs_10000
  for ((r = 0; r < runs; ++r)); do
    timed "$scratch/ours-$labels" env QT_QPA_PLATFORM=offscreen HOME="$scratch" \
      TAGWRIGHT_BENCH_KEEP="$scratch/ours-$labels.pdf" "$bench" --benchmark_filter="^BM_Pdf_Merged/$labels/"
    if ((r < peer_runs)); then
      timed "$scratch/peer-$labels" env HOME="$scratch" glabels-3-batch -o "$scratch/peer-$labels.pdf" "$doc"
    fi
  done
done

python3 - "$scratch" $counts <<'PY'
import os, statistics, sys
folder, counts = sys.argv[1], [int(c) for c in sys.argv[2:]]
def runs_of(name):
    rows = [line.split() for line in open(os.path.join(folder, name)) if line.strip()]
    return ([float(r[0]) for r in rows], [int(r[1]) / 1024 for r in rows],
            [float(r[2]) + float(r[3]) for r in rows])
med = {}
for labels in counts:
    for who in ("ours", "peer"):
        wall, peak, cpu = runs_of(f"{who}-{labels}")
        med[who, labels] = statistics.median(cpu)
        size = os.path.getsize(os.path.join(folder, f"{who}-{labels}.pdf")) / 1e6
        print(f"{labels:>6} labels {who}: CPU s {' '.join(f'{c:.2f}' for c in cpu)}  median {med[who, labels]:.2f}"
              f"  (wall median {statistics.median(wall):.2f})  peak MiB {max(peak):.1f}  file MB {size:.3f}")
    ratio = med["ours", labels] / med["peer", labels]
    sizes = os.path.getsize(os.path.join(folder, f"ours-{labels}.pdf")) / os.path.getsize(
        os.path.join(folder, f"peer-{labels}.pdf"))
    print(f"{labels:>6} labels: CPU time ours/peer {ratio:.3f}, file ours/peer {sizes:.2f}")
if 1000 in counts and 10000 in counts:
    print(f"linearity ours: 10,000 / 1,000 CPU time {med['ours', 10000] / med['ours', 1000]:.2f}; "
          f"peer {med['peer', 10000] / med['peer', 1000]:.2f}")
PY

first=${counts%% *}
for who in ours peer; do
  pdf="$scratch/$who-$first.pdf"
  verdict=clean
  qpdf --check "$pdf" >/dev/null 2>&1 || verdict="NOT clean"
  echo "== $who, $first labels: $(pdfinfo "$pdf" | grep -E '^Pages' | tr -s ' '), qpdf --check $verdict"
  pdftoppm -r 150 -f 1 -l 1 -png -singlefile "$pdf" "$scratch/$who-page1"
  echo "   barcodes read on page 1: $(zbarimg -q "$scratch/$who-page1.png" 2>/dev/null | sort | tr '\n' ' ')"
done
