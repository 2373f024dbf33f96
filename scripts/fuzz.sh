#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR (fuzz_*) for SECONDS each, seeded from the corpus kept
# in fuzz/corpus/<name>; new inputs go to BUILD_DIR/corpus/<name>, crashes to BUILD_DIR/findings.
# Fails when any target finds a crash, a leak or a timeout.
set -euo pipefail
build="${1:?usage: fuzz.sh BUILD_DIR [SECONDS]}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/findings"
failed=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  name="${name#fuzz_}"
  mkdir -p "$build/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
      -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
      >"$build/fuzz-$name.log" 2>&1; then
    failed+=("$name")
    tail -n 30 "$build/fuzz-$name.log"
  fi
  grep -E "^#[0-9]+.*(DONE|pulse)" "$build/fuzz-$name.log" | tail -n 1 || true
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in: ${failed[*]} (see $build/findings)" >&2
  exit 1
fi
echo "fuzz: every target ran clean for ${seconds}s"
