#!/usr/bin/env bash
# Instructions per engine frame of the full-field battle, by units a side and projectiles:
# runs each of bench_battle_frame's BM_FullFieldFrame runs under callgrind and prints one table.
#   bench/frame_grid.sh BUILD_DIR [DUMP_DIR]
# DUMP_DIR keeps the callgrind dumps (for callgrind_annotate --inclusive=yes) and the benchmark's
# output, replacing an earlier run's; without it they go to a temporary folder, removed after.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [DUMP_DIR]" >&2
    exit 2
fi
bench="$1/bench/bench_battle_frame"
if [[ ! -x "$bench" ]]; then
    echo "$0: no benchmark at $bench (configure with benchmarks on and build it)" >&2
    exit 1
fi
command -v valgrind > /dev/null || { echo "$0: valgrind is not installed" >&2; exit 1; }

if [[ $# -eq 2 ]]; then
    dumps="$2"
    mkdir -p "$dumps"
    rm -f "$dumps"/callgrind.out.* "$dumps/bench.log"
else
    dumps="$(mktemp -d)"
    trap 'rm -rf "$dumps"' EXIT
fi

# Each cell runs in a process of its own: a run after others in one process sees the allocator
# in another state, which moves its count by a few hundred instructions a frame.
unit_counts="10 40 160"
shot_counts="0 50 250"
for units in $unit_counts; do
    for shots in $shot_counts; do
        run="BM_FullFieldFrame/unitsPerSide:$units/projectiles:$shots"
        valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
            --callgrind-out-file="$dumps/callgrind.out.$units.$shots" \
            "$bench" --benchmark_filter="^$run/" >> "$dumps/bench.log" 2>&1 ||
            { cat "$dumps/bench.log" >&2; exit 1; }
    done
done

# Each run's dump is named "BM_FullFieldFrame/unitsPerSide:U/projectiles:P frames=N"; its totals
# are the instructions of exactly those N frames.
awk -v unit_counts="$unit_counts" -v shot_counts="$shot_counts" '
    /^desc: Trigger: Client Request: BM_FullFieldFrame\// {
        split($0, words, /[:\/= ]+/)
        for (i = 1; i in words; ++i) {
            if (words[i] == "unitsPerSide") units = words[i + 1]
            if (words[i] == "projectiles") shots = words[i + 1]
            if (words[i] == "frames") frames = words[i + 1]
        }
        named = 1
    }
    /^totals:/ && named {
        cell[units, shots] = $2 / frames
        ++counted
        named = 0
    }
    function grouped(n,    s, out) {
        if (n == "") return "-"
        s = sprintf("%.0f", n)
        out = ""
        while (length(s) > 3) {
            out = "," substr(s, length(s) - 2) out
            s = substr(s, 1, length(s) - 3)
        }
        return s out
    }
    END {
        if (!counted) {
            print "no counted frames: was the benchmark built without valgrind/callgrind.h?" > "/dev/stderr"
            exit 1
        }
        print "Instructions per engine frame (callgrind), the full field at speed x1"
        print ""
        rows = split(unit_counts, units_of, " ")
        cols = split(shot_counts, shots_of, " ")
        line = "| units a side |"
        rule = "|---|"
        for (c = 1; c <= cols; ++c) {
            line = line " " shots_of[c] " projectiles |"
            rule = rule "---|"
        }
        print line
        print rule
        for (r = 1; r <= rows; ++r) {
            line = "| " units_of[r] " |"
            for (c = 1; c <= cols; ++c) line = line " " grouped(cell[units_of[r], shots_of[c]]) " |"
            print line
        }
    }
' "$dumps"/callgrind.out.*
