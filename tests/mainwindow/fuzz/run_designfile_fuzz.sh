#!/usr/bin/env bash
# Builds the design-file fuzz target with clang and runs it for a bounded time, seeded with
# the golden design files and the reader's fixtures. Exit status 0 when the run found nothing.
#   run_designfile_fuzz.sh SOURCE_TREE BUILD_FOLDER SECONDS
set -euo pipefail
source_tree=$1
build=$2
seconds=${3:-30}
here="$source_tree/tests/mainwindow/fuzz"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAGWRIGHT_SOURCE="$source_tree" >/dev/null
fi
cmake --build "$build" -j 2

corpus="$build/corpus"
rm -rf "$corpus" "$build/artifacts"
mkdir -p "$corpus" "$build/artifacts"
cp "$source_tree"/tests/data/designfile/*.plist "$corpus/"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$build/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# A single allocation above the memory limit counts as a finding, as a leak does.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$build/designfile_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=262144 -timeout=20 -rss_limit_mb=2048 \
  -dict="$source_tree/tests/platform/fuzz/plist.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1
