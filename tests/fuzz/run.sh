#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang 14 and runs each for SECONDS (default 3) on a corpus
# seeded from the shipped files and the regression inputs. Exits non-zero on a crash, leaving the
# input in build/fuzz/crashes/<harness>/ (copy it to tests/fuzz/regressions/<harness>/).
#   tests/fuzz/run.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-3}"
jobs="${2:-4}"
if ! command -v clang++-14 >/dev/null ||
  ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: clang-14 with libFuzzer (clang-14, libclang-rt-14-dev) is not installed; skipping"
  exit 0
fi
build=build/fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMARCHLINES_FUZZ=ON -DMARCHLINES_TESTS=OFF -DMARCHLINES_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs" --target fuzzers

# Seeds: what the game ships and the tests use, per reader.
seed_sources() {
  case "$1" in
    level_map) ls assets/Levels/*.json ;;
    scenario) ls tests/scenarios/*.json ;;
    *) ls tests/fuzz/seeds/"$1"/* 2>/dev/null || true ;;
  esac
}

status=0
for harness in prefs_store player_data remote_config services_settings level_map scenario replay; do
  corpus="$build/corpus/$harness"
  crashes="$build/crashes/$harness"
  mkdir -p "$corpus" "$crashes"
  for seed in $(seed_sources "$harness"); do cp -n "$seed" "$corpus/" 2>/dev/null || true; done
  regressions=()
  [ -d "tests/fuzz/regressions/$harness" ] && regressions=("tests/fuzz/regressions/$harness")
  # Every past crash replays first.
  if [ ${#regressions[@]} -gt 0 ]; then
    "$build/tests/fuzz/fuzz_$harness" -runs=0 "${regressions[@]}" >/dev/null 2>&1 ||
      { echo "fuzz: $harness fails a regression input" >&2; status=1; continue; }
  fi
  log="$build/fuzz-$harness.log"
  if "$build/tests/fuzz/fuzz_$harness" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $harness $(grep -o 'Done [0-9]* runs' "$log" | tail -1), corpus $(ls "$corpus" | wc -l) inputs"
  else
    echo "fuzz: $harness FOUND A CRASH (see $log, input in $crashes)" >&2
    status=1
  fi
done
exit $status
