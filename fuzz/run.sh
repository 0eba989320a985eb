#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for FUZZ_SECONDS each (60 by
# default), one after another:
#   fuzz/run.sh [BUILD_DIR] [TARGET...]
# Each target starts from its regression corpus (fuzz/corpus/TARGET), seeds
# from samples/ and the tests, and what earlier runs found (BUILD_DIR/corpus/
# TARGET, kept between runs). An input that crashes, leaks, hangs or trips a
# sanitizer is written to BUILD_DIR/crashes/TARGET/; the script then fails
# (after running the other targets). A line per target tells its runs.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
shift || true
seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(document book profile resources image script preferences preflight_state panel_state page_range)

# Seeds: files of the kinds a target reads (by name pattern), from folders.
#   seed TARGET "FOLDER..." PATTERN...
seed() {
  local target=$1 folders=$2
  shift 2
  local folder="$build/seeds/$target"
  rm -rf "$folder" && mkdir -p "$folder"
  [ $# -gt 0 ] || return 0
  local names=() pattern
  for pattern in "$@"; do names+=(-o -iname "$pattern"); done
  local n=0 file
  # shellcheck disable=SC2086
  while IFS= read -r -d '' file; do
    cp "$file" "$folder/$n-$(basename "$file")"
    n=$((n + 1))
  done < <(find $folders -type f -size -256k \( "${names[@]:1}" \) -print0 2>/dev/null)
}
seeds() {
  case $1 in
    document) seed document "samples tests" '*.lydoc' ;;
    book) seed book "samples tests" '*.lybook' ;;
    profile) seed profile "samples tests" '*.lyprofile' ;;
    resources) seed resources "$build/lib build/bin/plugins build/test-views" '*.lyrsrc' ;;
    image) seed image "samples tests" '*.png' '*.jpg' '*.jpeg' ;;
    script) seed script "tests" '*.script' '*.lyscript' ;;
    *) seed "$1" "" ;;  # its regression corpus only
  esac
}

export LAYORIA_ASSERTS=quiet
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in "${targets[@]}"; do
  exe="$build/bin/fuzz_$target"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is missing (cmake --preset fuzz && cmake --build --preset fuzz)"
    status=1
    continue
  fi
  seeds "$target"
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  log="$build/crashes/$target.log"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" \
    "$build/corpus/$target" "$build/seeds/$target" "fuzz/corpus/$target" >"$log" 2>&1
  result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  corpus=$(find "$build/corpus/$target" -type f | wc -l)
  if [ $result -eq 0 ]; then
    echo "fuzz: $target: ${runs:-?} runs in ${seconds}s, $corpus inputs in its corpus"
  else
    echo "fuzz: $target: FAILED after ${runs:-?} runs; the input is in $build/crashes/$target/, the log in $log"
    grep -m 5 -E "ERROR|runtime error|SUMMARY|: .*(abort|what was written)" "$log" | sed 's/^/  /'
    status=1
  fi
done
exit $status
