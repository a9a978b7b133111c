#!/usr/bin/env bash
# Reruns every benchmark (tools/build.sh bench) and rewrites the figures of
# docs/performance.md from what the benchmarks print, so the page says what the code
# measures. The prose stays; what is replaced are the blocks
#   <!-- figures PROGRAM -->  ...  <!-- /figures PROGRAM -->
# one per benchmark program, and the block "machine" (date, cores, processor). A program
# without a block on the page gets one at its end.
#
# With --from LOG it takes the benchmarks' output from LOG instead of running them.
#
# A benchmark program prints its figures as lines
#   RESULT <name> <value> <unit>
#   RATIO <name> <value> goal <goal>
# (bench/BenchReport.h). From a program that prints none, the medians (or else the
# times) of Google Benchmark's own table are taken.
set -euo pipefail
cd "$(dirname "$0")/.."
page=docs/performance.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = --from ]; then
  cp "$2" "$work/log"
else
  tools/build.sh bench 2>&1 | tee "$work/log"
fi

# One file of table rows per program, in the order the programs ran. Colours of the
# benchmarks' own table are taken out first.
awk -v out="$work" '
  function flush() {
    if (program == "") return
    if (own == 0) {
      for (i = 1; i <= n; i++)
        printf "| `%s` | %s |  |\n", names[i], value[names[i]] >> (out "/" program ".rows")
    }
    close(out "/" program ".rows")
  }
  /^Running / {
    flush()
    program = $2; sub(/.*\//, "", program)
    print program >> (out "/programs")
    own = 0; n = 0; delete median; delete value; delete seen
    printf "" > (out "/" program ".rows")
    next
  }
  /^RESULT / {
    own = 1
    printf "| `%s` | %s %s |  |\n", $2, $3, $4 >> (out "/" program ".rows")
    next
  }
  /^RATIO / {
    own = 1
    met = ($3 + 0 <= $5 + 0) ? "met" : "not met"
    printf "| ratio `%s` | %s | at most %s: %s |\n", $2, $3, $5, met >> (out "/" program ".rows")
    next
  }
  # A row of the table: name, time, unit, CPU time, unit, iterations.
  NF >= 6 && $3 ~ /^(ns|us|ms|s)$/ && $5 ~ /^(ns|us|ms|s)$/ {
    name = $1
    isMedian = sub(/_median$/, "", name)
    if (!isMedian && name ~ /_(mean|stddev|cv)$/) next
    sub(/\/repeats:[0-9]+/, "", name); sub(/\/(real|manual)_time/, "", name); sub(/\/iterations:[0-9]+/, "", name)
    if (!(name in seen)) { names[++n] = name; seen[name] = 1 }
    if (isMedian || !(name in median)) value[name] = $2 " " $3
    if (isMedian) median[name] = 1
  }
  END { flush() }
' <(sed 's/\x1b\[[0-9;]*m//g' "$work/log")

cores=$(nproc)
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
{
  echo "Measured on $(date +%Y-%m-%d) on a machine with $cores cores ($cpu), Release build,"
  echo "by \`tools/performance.sh\`."
} > "$work/machine.rows"

# Each block's content: the table of a program, or the machine's line.
block() {
  if [ "$1" = machine ]; then
    cat "$work/machine.rows"
  else
    echo "| Figure | Median | Goal |"
    echo "|---|---|---|"
    cat "$work/$1.rows"
  fi
}

cp "$page" "$work/page"
for name in machine $(cat "$work/programs"); do
  if ! grep -q "^<!-- figures $name -->\$" "$work/page"; then
    printf '\n## %s\n\n<!-- figures %s -->\n<!-- /figures %s -->\n' "$name" "$name" "$name" >> "$work/page"
  fi
  block "$name" > "$work/block"
  awk -v begin="<!-- figures $name -->" -v end="<!-- /figures $name -->" -v content="$work/block" '
    $0 == begin { print; while ((getline line < content) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }
  ' "$work/page" > "$work/next"
  mv "$work/next" "$work/page"
done
cp "$work/page" "$page"
echo "$page rewritten"
