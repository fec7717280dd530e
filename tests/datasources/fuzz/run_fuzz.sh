#!/usr/bin/env bash
# Builds the spreadsheet fuzz target with clang and runs it for a bounded time over the seeds
# beside it. Exit status 0 when the run found nothing.
#   run_fuzz.sh SOURCE_TREE BUILD_FOLDER SECONDS
set -euo pipefail
source_tree=$1
build=$2
seconds=${3:-25}
here="$source_tree/tests/datasources/fuzz"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAGWRIGHT_SOURCE="$source_tree" >/dev/null
fi
cmake --build "$build" -j 2

corpus="$build/corpus"
rm -rf "$corpus" "$build/artifacts"
mkdir -p "$corpus" "$build/artifacts"
cp "$here"/seeds/* "$corpus"/
export TMPDIR="$build/tmp"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$build/spreadsheet_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/xlsx.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1
