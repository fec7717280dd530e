#!/usr/bin/env bash
# Builds the fuzz targets with clang, or runs one of them for a bounded time over seeds made by
# our own writers. Exit status 0 when the run found nothing.
#   run_fuzz.sh build SOURCE_TREE BUILD_FOLDER
#   run_fuzz.sh run SOURCE_TREE BUILD_FOLDER TARGET SECONDS [libFuzzer options...]
set -euo pipefail
mode=$1
source_tree=$2
build=$3
here="$source_tree/tests/fuzz"

if [ "$mode" = build ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here/project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAGWRIGHT_SOURCE="$source_tree" >/dev/null
  fi
  exec cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}"
fi

target=$4
seconds=${5:-20}
shift 5 || shift $#
# Fresh seeds every run; what the fuzzer finds on the way stays in the corpus folder only for
# this run.
corpus="$build/corpus/$target"
artifacts="$build/artifacts/$target"
rm -rf "$corpus" "$artifacts"
mkdir -p "$corpus" "$artifacts"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$build/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" TMPDIR="$scratch"
if [ "$target" = archive_fuzz ]; then
  "$build/archive_fuzz_seeds" "$corpus"
else
  # The other targets write their own seeds when asked to.
  TAGWRIGHT_FUZZ_SEEDS="$corpus" "$build/$target" >/dev/null 2>&1
fi
# The readers of property lists share their dictionary.
dict=()
case "$target" in
  archive_fuzz | graphic_archive_fuzz | pasteboard_fuzz | label_page_fuzz) dict=(-dict="$here/project/plist.dict") ;;
esac

# A single allocation above the memory limit counts as a finding, as a leak does; so does an
# input that takes longer than ten seconds. Inputs stay below 64 KiB: larger ones only cost
# time without reaching new code. The seed makes a run repeatable.
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$source_tree/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$build/$target" "$corpus" -seed=20261212 \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
  "${dict[@]}" -artifact_prefix="$artifacts/" -print_final_stats=1 "$@"
