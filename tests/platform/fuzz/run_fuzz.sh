#!/usr/bin/env bash
# Builds the archive fuzz target with clang and runs it for a bounded time over seeds made
# by our own writers. Exit status 0 when the run found nothing.
#   run_fuzz.sh SOURCE_TREE BUILD_FOLDER SECONDS
set -euo pipefail
source_tree=$1
build=$2
seconds=${3:-25}
here="$source_tree/tests/platform/fuzz"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAGWRIGHT_SOURCE="$source_tree" >/dev/null
fi
cmake --build "$build" -j 2

# Fresh seeds every run; what the fuzzer finds on the way stays in the corpus folder only
# for this run.
corpus="$build/corpus"
rm -rf "$corpus" "$build/artifacts"
mkdir -p "$corpus" "$build/artifacts"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$build/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$build/archive_fuzz_seeds" "$corpus"

# A single allocation above the memory limit counts as a finding, as a leak does. Inputs
# stay below 64 KiB: larger ones only cost time without reaching new code.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$build/archive_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/plist.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1
