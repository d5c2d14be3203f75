#!/usr/bin/env bash
# Times the engine benchmark of this tree against the same benchmark built
# with the engine of a base commit, in one run, and prints each scenario's
# median and fastest CPU time per block for both and their ratios (base / this
# tree: above 1 means faster now).
#
#   bench/compare.sh [--instructions] [base-commit]     (default base: e0e9621)
#
# The base's engine/ and editions/ are unpacked with git archive into
# build/compare/base-source; nothing of it is committed. Both programs run
# pinned to one core, interleaved benchmark by benchmark, the order swapped
# every round, so that a busy machine weighs on both alike. With
# --instructions each block's instructions are counted under callgrind
# instead: slower, but steady whatever else the machine does.
#
# VEK_BENCH_CPU (the machine's last core), VEK_BENCH_ROUNDS (5),
# VEK_BENCH_MIN_TIME (0.5 seconds) and VEK_BENCH_FILTER (a regular expression
# of benchmark names, all by default) tune the run. What the build needs, and
# valgrind for --instructions, is installed first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=time
if [[ ${1:-} == --instructions ]]; then
    mode=instructions
    shift
fi
if [[ $mode == instructions ]]; then bash scripts/setup.sh valgrind; else bash scripts/setup.sh; fi
base=${1:-e0e9621}
# The last core: on a small machine the first one takes most interrupts.
cpu=${VEK_BENCH_CPU:-$(($(nproc) - 1))}
rounds=${VEK_BENCH_ROUNDS:-5}
min_time=${VEK_BENCH_MIN_TIME:-0.5}
filter=${VEK_BENCH_FILTER:-.}

build=build/compare
rm -rf "$build/base-source"
mkdir -p "$build/base-source"
# Unpacked with the time of now, so that the build never takes the files of
# another base for newer than its objects.
git archive "$base" engine editions | tar -x -m -C "$build/base-source"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_BENCH_BASE_SOURCE="$PWD/$build/base-source" >/dev/null
cmake --build "$build" -j 3 --target vek_engine_bench vek_engine_bench_base >/dev/null

declare -A program=([base]="$build/bench/vek_engine_bench_base" [now]="$build/bench/vek_engine_bench")
mapfile -t names < <("${program[now]}" --benchmark_list_tests --benchmark_filter="$filter")
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# CPU nanoseconds per block of one benchmark.
time_block() {
    taskset -c "$cpu" "$1" --benchmark_filter="^$2\$" --benchmark_min_time="$min_time" --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2\"" '$1 == name { print $4 }'
}

# Instructions per block of one benchmark: the difference between a run of
# 12 blocks and one of 4, so that setting up is not counted.
count_block() {
    local counts=()
    for blocks in 4 12; do
        counts+=("$(VEK_BENCH_ITERATIONS=$blocks valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "$1" --benchmark_filter="^$2/iterations:" 2>&1 >/dev/null | awk '/Collected/ { print $NF }')")
    done
    echo $(((counts[1] - counts[0]) / 8))
}

measure=time_block
if [[ $mode == instructions ]]; then
    measure=count_block
    rounds=1
fi
for ((round = 0; round < rounds; ++round)); do
    order=(base now)
    ((round % 2)) && order=(now base)
    for name in "${names[@]}"; do
        for side in "${order[@]}"; do
            echo "$side $name $($measure "${program[$side]}" "$name")" >>"$results"
        done
    done
done

# The median and the fastest of one side's measurements of one benchmark.
statistics() {
    awk -v side="$1" -v name="$2" '$1 == side && $2 == name { print $3 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1] }'
}

unit=$([[ $mode == instructions ]] && echo "instructions" || echo "ns")
echo "engine at $base against this tree, $unit per block of 512 samples: median of $rounds, then the fastest"
printf '%-28s %12s %12s %7s %12s %12s %7s\n' benchmark base now ratio base now ratio
for name in "${names[@]}"; do
    read -r before fastBefore <<<"$(statistics base "$name")"
    read -r after fastAfter <<<"$(statistics now "$name")"
    awk -v n="$name" -v b="$before" -v a="$after" -v fb="$fastBefore" -v fa="$fastAfter" \
        'BEGIN { printf "%-28s %12.0f %12.0f %7.3f %12.0f %12.0f %7.3f\n", n, b, a, b / a, fb, fa, fb / fa }'
done
