#!/usr/bin/env bash
# Times a benchmark of this tree against the same benchmark with the code of a
# base commit, in one run, and prints each benchmark's median and fastest CPU
# time for both and their ratios (base / this tree: above 1 means faster now).
#
#   bench/compare.sh [--instructions] [base-commit]          (default base: e0e9621)
#   bench/compare.sh --set-parameter [base-commit [commit]]   (default base: 7b61ac0)
#
# The first form times the engine benchmark per block of 512 samples, built
# once with this tree's engine and once with the engine and editions of the
# base. The second times a host's setParameter call through the plug-in of
# each edition, one program loading the plug-ins built from the base and from
# this tree (or from a second commit given). A base is unpacked with git
# archive into build/compare/base-source (a second commit into
# build/compare/other-source); nothing of it is committed. Both sides run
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
suite=engine
case ${1:-} in
--instructions) mode=instructions; shift ;;
--set-parameter) suite=set-parameter; shift ;;
esac
if [[ $mode == instructions ]]; then bash scripts/setup.sh valgrind; else bash scripts/setup.sh; fi
# The last core: on a small machine the first one takes most interrupts.
cpu=${VEK_BENCH_CPU:-$(($(nproc) - 1))}
rounds=${VEK_BENCH_ROUNDS:-5}
min_time=${VEK_BENCH_MIN_TIME:-0.5}
filter=${VEK_BENCH_FILTER:-.}
build=build/compare

# Unpacks what a commit holds of the folders given (all by default) into a
# fresh folder, with the time of now, so that a build never takes the files
# of another commit for newer than its objects.
unpack() {
    local commit=$1 folder=$2
    shift 2
    rm -rf "$folder"
    mkdir -p "$folder"
    git archive "$commit" "$@" | tar -x -m -C "$folder"
}

# Builds the plug-ins of both editions from a tree into a folder of its own.
build_plugins() {
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$2" -j 3 --target vek_plugin_full vek_plugin_stereo >/dev/null
}

declare -A program plugins
if [[ $suite == engine ]]; then
    base=${1:-e0e9621}
    against="this tree"
    unpack "$base" "$build/base-source" engine editions
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_BENCH_BASE_SOURCE="$PWD/$build/base-source" >/dev/null
    cmake --build "$build" -j 3 --target vek_engine_bench vek_engine_bench_base >/dev/null
    program=([base]="$build/bench/vek_engine_bench_base" [now]="$build/bench/vek_engine_bench")
    what="engine, ns per block of 512 samples"
else
    base=${1:-7b61ac0}
    unpack "$base" "$build/base-source"
    build_plugins "$build/base-source" "$build/base-plugins"
    plugins[base]=$PWD/$build/base-plugins
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j 3 --target vek_set_parameter_bench_full vek_set_parameter_bench_stereo >/dev/null
    plugins[now]=$PWD/$build
    against="this tree"
    if [[ -n ${2:-} ]]; then
        against=$2
        unpack "$2" "$build/other-source"
        build_plugins "$build/other-source" "$build/other-plugins"
        plugins[now]=$PWD/$build/other-plugins
    fi
    what="a host's setParameter, ns per call"
fi

# Runs the program of one side on the one benchmark named, on the chosen core,
# with the arguments given. The setParameter programs are one per edition,
# the first word of the benchmark's name, and load the side's plug-in.
run_side() {
    local side=$1 name=$2
    shift 2
    if [[ $suite == engine ]]; then
        taskset -c "$cpu" "${program[$side]}" --benchmark_filter="^$name\$" "$@"
        return
    fi
    local edition=${name%%/*}
    local file="VEK K84.so"
    [[ $edition == stereo ]] && file="VEK K84se.so"
    VEK_BENCH_PLUGIN="${plugins[$side]}/$file" taskset -c "$cpu" \
        "$build/bench/vek_set_parameter_bench_$edition" --benchmark_filter="^$name\$" "$@"
}

names=()
if [[ $suite == engine ]]; then
    mapfile -t names < <("${program[now]}" --benchmark_list_tests --benchmark_filter="$filter")
else
    for edition in full stereo; do
        mapfile -t -O "${#names[@]}" names < <("$build/bench/vek_set_parameter_bench_$edition" \
            --benchmark_list_tests --benchmark_filter="$filter")
    done
fi
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# CPU nanoseconds per iteration of one benchmark.
time_block() {
    run_side "$1" "$2" --benchmark_min_time="$min_time" --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2\"" '$1 == name { print $4 }'
}

# Instructions per block of one benchmark: the difference between a run of
# 12 blocks and one of 4, so that setting up is not counted.
count_block() {
    local counts=()
    for blocks in 4 12; do
        counts+=("$(VEK_BENCH_ITERATIONS=$blocks valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "${program[$1]}" --benchmark_filter="^$2/iterations:" 2>&1 >/dev/null | awk '/Collected/ { print $NF }')")
    done
    echo $(((counts[1] - counts[0]) / 8))
}

measure=time_block
if [[ $mode == instructions ]]; then
    measure=count_block
    rounds=1
    what="engine, instructions per block of 512 samples"
fi
for ((round = 0; round < rounds; ++round)); do
    order=(base now)
    ((round % 2)) && order=(now base)
    for name in "${names[@]}"; do
        for side in "${order[@]}"; do
            echo "$side $name $($measure "$side" "$name")" >>"$results"
        done
    done
done

# The median and the fastest of one side's measurements of one benchmark.
statistics() {
    awk -v side="$1" -v name="$2" '$1 == side && $2 == name { print $3 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1] }'
}

# Times of a few nanoseconds keep two decimals; blocks need none.
time=$([[ $suite == engine ]] && echo %12.0f || echo %12.2f)
echo "$what, $base against $against: median of $rounds, then the fastest"
printf '%-28s %12s %12s %7s %12s %12s %7s\n' benchmark base now ratio base now ratio
for name in "${names[@]}"; do
    read -r before fastBefore <<<"$(statistics base "$name")"
    read -r after fastAfter <<<"$(statistics now "$name")"
    awk -v n="$name" -v b="$before" -v a="$after" -v fb="$fastBefore" -v fa="$fastAfter" -v t="$time" \
        'BEGIN { printf "%-28s " t " " t " %7.3f " t " " t " %7.3f\n", n, b, a, b / a, fb, fa, fb / fa }'
done
