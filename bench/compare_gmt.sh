#!/usr/bin/env bash
# Times the dense standard net of tavernolisk_ps and GMT's psxy drawing the same points.
#   bench/compare_gmt.sh [path/to/tavernolisk_ps]
# The net: command 600 with 1000 points per half great circle and steps of 1 degree.
set -euo pipefail
prog=$(realpath "${1:-build/release/src/main/tavernolisk_ps}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
session='\n42\n10\n1000\n99\n70\n1\n80\n1\n600\n\nnet.ps\n20\n\n9999\n'

now() { date +%s.%N; }
runs=5
t0=$(now)
for _ in $(seq $runs); do printf "$session" | "$prog" >/dev/null; done
t1=$(now)
# The same points as a ready multi-segment file for psxy: one segment per path of the plot file.
awk '$NF=="moveto" && NF==3 {print ">"; print $1, $2} $NF=="lineto" && NF==3 {print $1, $2}' net.ps > pts.txt
points=$(grep -vc '^>' pts.txt)
echo "points drawn: $points; plot file: $(stat -c %s net.ps) bytes"
awk -v t0="$t0" -v t1="$t1" -v n="$points" -v r=$runs \
  'BEGIN { t = t1 - t0; printf "tavernolisk_ps, start to closed plot file: %.3f s, %.3f us per point\n", t/r, t/r/n*1e6 }'
if command -v gmt >/dev/null; then
  t0=$(now)
  for _ in $(seq $runs); do gmt psxy pts.txt -R0/595/0/842 -Jx1p -W0.57p -P > gmt.ps 2>/dev/null; done
  t1=$(now)
  awk -v t0="$t0" -v t1="$t1" -v n="$points" -v r=$runs \
    'BEGIN { t = t1 - t0; printf "gmt psxy, same points from a ready file: %.3f s, %.3f us per point\n", t/r, t/r/n*1e6 }'
else
  echo "gmt not installed: no comparison"
fi
