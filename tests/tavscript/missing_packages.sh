#!/usr/bin/env bash
# ./tav with Debian packages missing, on a PATH of stand-ins: dpkg-query reports two packages
# missing, id gives the user id asked for, sudo and apt-get (where present) record their
# arguments and fail, so that nothing is installed or built. Without sudo an ordinary user is told
# the packages and the command that installs them as root; with sudo, or as root, the script
# installs as before.
#   missing_packages.sh PATH_OF_TAV
set -u
tav=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# stand_ins DIR TOOLS...: DIR/bin holds the stand-ins named and the few real tools the script
# needs before it installs.
stand_ins() {
  local dir=$1 bin=$1/bin
  shift
  mkdir -p "$bin"
  for t in dirname grep; do ln -s "$(command -v "$t")" "$bin/$t"; done
  cat >"$bin/dpkg-query" <<'END'
#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE: ghostscript and xvfb are not installed.
for p; do :; done
case $p in ghostscript|xvfb) exit 1 ;; esac
printf 'install ok installed'
END
  cat >"$bin/id" <<'END'
#!/bin/sh
echo "$FAKE_UID"
END
  for t; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$t" "$dir" >"$bin/$t"
  done
  chmod +x "$bin"/*
}

# expect NAME UID COMMAND STATUS STDERR CALLS TOOLS...: ./tav COMMAND run by user UID with the
# stand-ins TOOLS ends with STATUS, says STDERR and leaves CALLS as the stand-ins' record.
expect() {
  local name=$1 uid=$2 cmd=$3 status=$4 err=$5 calls=$6
  shift 6
  local dir=$work/$name
  mkdir -p "$dir/tree"
  cp "$tav" "$dir/tree/tav"
  stand_ins "$dir" "$@"
  local got_status=0
  (cd "$dir" && PATH=$dir/bin FAKE_UID=$uid "$BASH" tree/tav $cmd </dev/null \
     >"$dir/out" 2>"$dir/err") || got_status=$?
  local got_calls=""
  [ -f "$dir/calls" ] && got_calls=$(cat "$dir/calls")
  local ok=1
  [ "$got_status" -eq "$status" ] || ok=0
  [ "$(cat "$dir/err")" = "$err" ] || ok=0
  [ ! -s "$dir/out" ] || ok=0
  [ "$got_calls" = "$calls" ] || ok=0
  [ "$(ls "$dir/tree")" = tav ] || ok=0  # nothing was built
  if [ $ok = 1 ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: status $got_status (want $status)"
    echo "-- standard error:"; cat "$dir/err"
    echo "-- standard output:"; cat "$dir/out"
    echo "-- calls:"; echo "$got_calls"
    echo "-- tree:"; ls "$dir/tree"
    failures=$((failures + 1))
  fi
}

told="tav: missing Debian packages: ghostscript xvfb
run as root: apt-get update && apt-get install -y ghostscript xvfb"
installing="installing: ghostscript xvfb"

expect test_without_sudo 1000 test 1 "$told" ""
expect run_without_sudo 1000 run 1 "$told" ""
expect run_qz_without_sudo 1000 "run qz" 1 "$told" "" apt-get
expect test_with_sudo 1000 test 1 "$installing" "sudo apt-get update -qq" sudo apt-get
expect test_as_root 0 test 1 "$installing" "apt-get update -qq" apt-get

[ $failures -eq 0 ]
