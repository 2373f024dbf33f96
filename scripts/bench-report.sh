#!/usr/bin/env bash
# Runs every benchmark and writes their figures into docs/performance.md, between its
# "bench:begin" and "bench:end" marks. Everything runs pinned to one core (`taskset -c 0`), but
# the window case, which runs on two (`taskset -c 0,1`) under Xvfb, as a phone's software-GL
# stand-in would. On a shared machine, BENCH_CORE and BENCH_CORES pick quieter ones.
# Usage: bench-report.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench-report.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
doc="$root/docs/performance.md"
out="$build/bench-results"
one=${BENCH_CORE:-0}
two=${BENCH_CORES:-0,1}
mkdir -p "$out"
rm -f "$out"/*.json

run() {  # name, cpu list, extra args...
  local name=$1 cpus=$2
  shift 2
  echo "== $name (cores $cpus)"
  taskset -c "$cpus" "$build/bench/$name" --benchmark_min_time=0.2 \
    --benchmark_out="$out/$name-$cpus.json" --benchmark_out_format=json "$@"
}

for b in "$build"/bench/bench_*; do
  name=$(basename "$b")
  if [ "$name" = bench_level ]; then
    run "$name" "$one" --benchmark_filter='-BM_WindowFrameLevel12'
  else
    run "$name" "$one"
  fi
done
if command -v xvfb-run >/dev/null 2>&1; then
  echo "== bench_level window case (cores $two, Xvfb)"
  # llvmpipe starts a rasterizer thread per core it may run on; as many as the cores asked for,
  # even where something else resets the process's affinity.
  threads=$(taskset -c "$two" nproc)
  LP_NUM_THREADS=$threads SDL_AUDIODRIVER=dummy taskset -c "$two" xvfb-run -a -s "-screen 0 540x960x24" \
    "$build/bench/bench_level" --benchmark_filter='BM_WindowFrameLevel12' \
    --benchmark_out="$out/bench_level-window.json" --benchmark_out_format=json
fi

# One row per benchmark: the case, its file, the cores it ran on, its time and its counters.
table=$(for f in "$out"/*.json; do
  file=$(basename "$f" .json)
  cores=${file##*-}
  [ "$cores" = window ] && cores="$two"
  jq -r --arg file "${file%-*}" --arg cores "$cores" '
    .benchmarks[] | select(.run_type == "iteration" and (.error_occurred | not)) |
    . as $b |
    ([keys[] | select(. as $k | ["name","run_name","run_type","repetitions","repetition_index","threads",
      "iterations","real_time","cpu_time","time_unit","family_index","per_family_instance_index",
      "aggregate_name","aggregate_unit","error_occurred","error_message","items_per_second"] | index($k) | not)]
      | map("\(.) \($b[.] | if . >= 100 then (. * 10 | round / 10) else (. * 1000 | round / 1000) end)") | join(", ")) as $counters |
    "| \(.name) | \($file) | \($cores) | \(.real_time * 100 | round / 100) \(.time_unit) | \(.cpu_time * 100 | round / 100) \(.time_unit) | \($counters) |"' "$f"
done)

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
block=$(cat <<EOT
<!-- bench:begin (written by \`make bench\`; edits here are overwritten) -->
Machine: $(nproc) cores ($cpu), $(date -u +%Y-%m-%d), commit $(git -C "$root" rev-parse --short HEAD).
Cores: the CPUs each case was pinned to (\`taskset -c\`).

| case | binary | cores | wall time | CPU time | counters |
|---|---|---|---|---|---|
$table
<!-- bench:end -->
EOT
)
if grep -q '<!-- bench:begin' "$doc"; then
  awk -v block="$block" '
    /<!-- bench:begin/ { print block; skip = 1; next }
    /<!-- bench:end -->/ { skip = 0; next }
    !skip { print }' "$doc" > "$doc.tmp"
else
  { cat "$doc"; echo; echo "$block"; } > "$doc.tmp"
fi
mv "$doc.tmp" "$doc"
echo "bench: figures written to $doc"
