#!/usr/bin/env bash
# Runs one fuzz target for a bounded time over fresh seeds. Exit status 0 when the run found
# nothing; what it found is kept in WORK_FOLDER/artifacts.
#   run_fuzz.sh FUZZER WORK_FOLDER SECONDS SEED... -- LIBFUZZER_OPTION...
# A seed is "exec:WRITER" (WRITER CORPUS writes them), "self" (the fuzzer writes them when
# TAGWRIGHT_FUZZ_SEEDS names the corpus) or "copy:PATH" (a file, a folder's files or a glob).
# Longer runs by hand: the same command with more seconds.
set -euo pipefail
fuzzer=$1
work=$2
seconds=$3
shift 3

corpus="$work/corpus"
artifacts="$work/artifacts"
scratch="$work/scratch"
rm -rf "$corpus" "$artifacts" "$scratch"
mkdir -p "$corpus" "$artifacts" "$scratch/home" "$scratch/tmp"
mkdir -p -m 700 "$scratch/runtime"
# Whatever the readers write on the way stays in this run's own folders.
export HOME="$scratch/home" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen

shopt -s nullglob
while (($#)) && [ "$1" != -- ]; do
  case "$1" in
    exec:*) "${1#exec:}" "$corpus" ;;
    self) TAGWRIGHT_FUZZ_SEEDS="$corpus" "$fuzzer" >/dev/null 2>&1 ;;
    copy:*)
      path=${1#copy:}
      if [ -d "$path" ]; then
        files=("$path"/*)
      else
        files=($path)
      fi
      if ((${#files[@]} == 0)); then
        echo "no seeds at $path" >&2
        exit 2
      fi
      cp "${files[@]}" "$corpus/" ;;
    *) echo "unknown seed source: $1" >&2; exit 2 ;;
  esac
  shift
done
(($#)) && shift
if [ -z "$(ls -A "$corpus")" ]; then
  echo "no seeds were written" >&2
  exit 2
fi

# A single allocation above the memory limit counts as a finding, as a leak does.
status=0
"$fuzzer" "$corpus" -max_total_time="$seconds" -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" ||
  status=$?
rm -rf "$scratch"
exit $status
