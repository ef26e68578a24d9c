# shellcheck shell=bash
# A stand-in for wine and wineserver on the PATH, for the tests of
# scripts/wine_prefixes.sh and scripts/wine_session.sh: the commands the
# templates are made with act on a prefix as wine would, in miniature, and
# each run is noted. Sourced by a test after tests/scripts/cases.sh and the
# script it tests, it puts the stand-ins in DIR/bin, DIR being
# $work/stand-in (OLTERO_WINE_STAND_IN), and keeps their state in DIR:
#   DIR/version    what `wine --version` prints (part of the recipe)
#   DIR/boots      how the wineboot runs to come behave, one a line (the
#                  runs after the last line behave as "ok"):
#                    ok         makes a whole prefix
#                    fails      makes a prefix that looks whole, says
#                               wine's error and ends with code 1
#                    no-fonts   makes all but the Fonts folder, ends with 0
#                    reg-fails  makes a whole prefix, and the next
#                               `wine reg` refuses with code 1
#                    waits      waits until the file DIR/go is there (up
#                               to a minute, else it fails), then as "ok"
#   DIR/wineserver-fails
#                  when there, wineserver ends with code 1
#   DIR/calls      every run, one a line: "wine ARGS in WINEPREFIX" or
#                  "wineserver ARGS in WINEPREFIX"
#   DIR/used       a line for each wineboot that began in a prefix that
#                  was there already
# Every wineboot run writes "wineboot run N" to stderr, which the templates
# keep in their logs. `wine reg add KEY /v NAME [/t TYPE] /d DATA /f` writes
# "KEY NAME=DATA" to the prefix's system.reg (HKLM) or user.reg (HKCU), in
# place, as wine rewrites its registry files; `wine reg delete KEY /v NAME
# /f` takes that line out again.

# wine_stand_in DIR: the stand-ins in DIR/bin, first on the PATH, with the
# fonts of fonts-wine played by a few files in DIR/fonts.
wine_stand_in() {
  local dir=$1 font
  mkdir -p "$dir/bin" "$dir/fonts"
  export OLTERO_WINE_STAND_IN=$dir PATH=$dir/bin:$PATH
  stand_in_reset
  for font in marlett.ttf sserife.fon sserifer.fon tahoma.ttf; do
    echo "$font" >"$dir/fonts/$font"
  done
  cat >"$dir/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
state=$OLTERO_WINE_STAND_IN
echo "wine $* in ${WINEPREFIX:-}" >>"$state/calls"

# registry FILE KEY NAME [DATA]: the line of the key's value NAME in FILE
# goes, and with DATA comes back with it, in place.
registry() {
  local file=$WINEPREFIX/$1 kept
  kept=$(grep -vF "$2 $3=" "$file" || true)
  printf '%s\n' "$kept" >"$file"
  if [ $# -eq 4 ]; then
    printf '%s %s=%s\n' "$2" "$3" "$4" >>"$file"
  fi
}

case $1 in
  --version) cat "$state/version" ;;
  wineboot)
    run=$(grep -c '^wine wineboot' "$state/calls")
    behaviour=$(sed -n "${run}p" "$state/boots")
    echo "wineboot run $run" >&2
    if [ "$behaviour" = waits ]; then
      # A guard against a wait that never ends, not a measure.
      for _ in $(seq 600); do
        [ ! -e "$state/go" ] || break
        sleep 0.1
      done
      [ -e "$state/go" ] || exit 1
    fi
    if [ -e "$WINEPREFIX" ]; then
      echo "wineboot run $run in $WINEPREFIX" >>"$state/used"
    fi
    mkdir -p "$WINEPREFIX/drive_c/windows/system32"
    for library in kernel32.dll msvcp140.dll msvcr120.dll d3dx9_43.dll d3dcompiler_47.dll \
      xaudio2_7.dll xactengine3_7.dll x3daudio1_7.dll xapofx1_5.dll mshtml.dll; do
      echo "$library" >"$WINEPREFIX/drive_c/windows/system32/$library"
    done
    : >"$WINEPREFIX/system.reg"
    : >"$WINEPREFIX/user.reg"
    : >"$WINEPREFIX/userdef.reg"
    : >"$WINEPREFIX/.update-timestamp"
    if [ "${behaviour:-ok}" != no-fonts ]; then
      mkdir "$WINEPREFIX/drive_c/windows/Fonts"
    fi
    case ${behaviour:-ok} in
      fails)
        echo "ShellExecuteEx failed: Internal error." >&2
        exit 1
        ;;
      reg-fails) : >"$state/reg-fails" ;;
    esac
    ;;
  reg)
    if [ -e "$state/reg-fails" ]; then
      rm "$state/reg-fails"
      echo "reg: the registry is not there" >&2
      exit 1
    fi
    key=$3 name= data=
    case $key in
      HKLM*) file=system.reg ;;
      *) file=user.reg ;;
    esac
    operation=$2
    shift 3
    while [ $# -ne 0 ]; do
      case $1 in
        /v) name=$2 && shift ;;
        /d) data=$2 && shift ;;
      esac
      shift
    done
    if [ "$operation" = add ]; then
      registry "$file" "$key" "$name" "$data"
    else
      registry "$file" "$key" "$name"
    fi
    ;;
esac
STANDIN
  cat >"$dir/bin/wineserver" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
echo "wineserver $* in ${WINEPREFIX:-}" >>"$OLTERO_WINE_STAND_IN/calls"
[ ! -e "$OLTERO_WINE_STAND_IN/wineserver-fails" ]
STANDIN
  chmod +x "$dir/bin/wine" "$dir/bin/wineserver"
}

# stand_in_reset: wine's version as at first, every wineboot to come "ok",
# wineserver not failing, and no run noted.
stand_in_reset() {
  local state=$OLTERO_WINE_STAND_IN
  echo "wine-9.0 (stand-in)" >"$state/version"
  : >"$state/boots"
  : >"$state/calls"
  : >"$state/used"
  rm -f "$state/reg-fails" "$state/go" "$state/wineserver-fails"
}

# The fonts of fonts-wine, as the stand-in has them.
_wine_fonts() { echo "$OLTERO_WINE_STAND_IN/fonts"; }

# stand_in_runs RUN: how many runs of the stand-ins so far were RUN, a line
# as DIR/calls has it.
stand_in_runs() {
  grep -cxF -- "$1" "$OLTERO_WINE_STAND_IN/calls" || true
}

# held FILE: what FILE holds, its lines joined by "|"; nothing when there is
# no FILE.
held() {
  paste -sd '|' "$1" 2>/dev/null || true
}

# shellcheck disable=SC2154 # $work is the scratch folder of cases.sh
wine_stand_in "$work/stand-in"
