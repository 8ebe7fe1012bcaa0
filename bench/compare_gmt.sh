#!/usr/bin/env bash
# Times the dense standard net of tavernolisk_ps, whole process from start to the closed plot
# file, side by side with copying the finished plot file with cat and (when installed) GMT's
# psxy drawing the same points from a ready file; the medians of the runs are compared.
#   bench/compare_gmt.sh [path/to/tavernolisk_ps] [runs]
# The net: command 600 with 1000 points per half great circle and steps of 1 degree.
set -euo pipefail
prog=$(realpath "${1:-build/release/src/main/tavernolisk_ps}")
runs=${2:-21}
gmt_runs=$(( runs < 7 ? runs : 7 ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '\n42\n10\n1000\n99\n70\n1\n80\n1\n600\n\nnet.ps\n20\n\n9999\n' > session.txt

"$prog" < session.txt > /dev/null
# The same points as a ready multi-segment file for psxy: one segment per path of the plot file.
awk '$NF=="moveto" && NF==3 {print ">"; print $1, $2} $NF=="lineto" && NF==3 {print $1, $2}' net.ps > pts.txt
points=$(grep -vc '^>' pts.txt)
bytes=$(stat -c %s net.ps)
has_gmt=0
command -v gmt > /dev/null && has_gmt=1

# Start and end of each run in seconds (bash's clock, read without starting a process). The
# program and cat take turns, first each replacing its file of the run before (as a repeated
# plot replaces its file: the kernel then first frees the old file's pages), then each writing
# a new file (the old one removed outside the timing). psxy, a hundred times slower, runs among
# the first turns, once every few of them, so that all three meet the machine in one state; its
# plot goes to /dev/null (writing it is a few ms of psxy's time), so that its file's disk
# traffic does not slow the turns after it.
: > t_prog; : > t_cat; : > t_prog_new; : > t_cat_new; : > t_gmt
gmt_every=$(( runs / gmt_runs ))
for i in $(seq "$runs"); do
  t0=$EPOCHREALTIME; "$prog" < session.txt > /dev/null; echo "$t0 $EPOCHREALTIME" >> t_prog
  t0=$EPOCHREALTIME; cat net.ps > copy.ps; echo "$t0 $EPOCHREALTIME" >> t_cat
  if [ $has_gmt = 1 ] && [ $(( i % gmt_every )) = 0 ] && [ $(( i / gmt_every )) -le $gmt_runs ]; then
    t0=$EPOCHREALTIME
    gmt psxy pts.txt -R0/595/0/842 -Jx1p -W0.57p -P --PROJ_ELLIPSOID=sphere > /dev/null 2>&1
    echo "$t0 $EPOCHREALTIME" >> t_gmt
  fi
done
for i in $(seq "$runs"); do
  rm -f net.ps; t0=$EPOCHREALTIME; "$prog" < session.txt > /dev/null; echo "$t0 $EPOCHREALTIME" >> t_prog_new
  rm -f copy.ps; t0=$EPOCHREALTIME; cat net.ps > copy.ps; echo "$t0 $EPOCHREALTIME" >> t_cat_new
done

# Median duration of the runs in a file, microseconds.
median() {
  awk '{printf "%.0f\n", ($2 - $1) * 1e6}' "$1" | sort -n |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
tp=$(median t_prog); tc=$(median t_cat); tpn=$(median t_prog_new); tcn=$(median t_cat_new)
echo "dense standard net: $points points drawn, plot file $bytes bytes; medians of $runs runs"
awk -v t="$tp" -v n="$points" -v b="$bytes" -v c="$tc" -v tn="$tpn" -v cn="$tcn" 'BEGIN {
  printf "tavernolisk_ps, start to closed plot file:  %.1f ms, %.3f us per point, %.0f MB of plot per s\n", t / 1000, t / n, b / t
  printf "cat copying the plot file:                  %.1f ms; tavernolisk_ps takes %.2f times as long\n", c / 1000, t / c
  printf "the same into new files: tavernolisk_ps %.1f ms, cat %.1f ms; %.2f times as long\n", tn / 1000, cn / 1000, tn / cn }'
if [ $has_gmt = 1 ]; then
  tg=$(median t_gmt)
  awk -v t="$tp" -v g="$tg" -v n="$points" -v r=$gmt_runs 'BEGIN {
    printf "gmt psxy, same points from a ready file:    %.1f ms (%d runs), %.3f us per point; tavernolisk_ps takes %.3f of it\n", g / 1000, r, g / n, t / g }'
else
  echo "gmt not installed: no comparison with psxy"
fi
