#!/usr/bin/env bash
# How scripts/wine_session.sh starts and stops what programs run with: the
# virtual X display (virtual_display), one a shell, refused once started and
# given up when Xvfb gives no display number; the wine server of the current
# prefix (wine_server); and wine_session_end, which stops those that were
# started and nothing else. Wine and wineserver are played by the stand-ins
# of tests/scripts/wine_stand_in.sh, Xvfb by one here.
set -euo pipefail
source "$(dirname "$0")/cases.sh"
source "$(dirname "$0")/../../scripts/wine_session.sh"
source "$(dirname "$0")/wine_stand_in.sh"
test_cleanup() { wine_session_end; }
calls=$OLTERO_WINE_STAND_IN/calls

# The stand-in for Xvfb: as DIR/xvfb says, "display:N" writes N to the file
# descriptor -displayfd names and runs until it is stopped, noting that it
# ended; "ends" ends at once without a number.
cat >"$OLTERO_WINE_STAND_IN/bin/Xvfb" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
behaviour=$(cat "$OLTERO_WINE_STAND_IN/xvfb")
echo "Xvfb $*" >>"$OLTERO_WINE_STAND_IN/calls"
[ "$1 $2" = "-displayfd 3" ] || exit 2
if [ "$behaviour" = ends ]; then
  exit 1
fi
sleep 300 &
sleeper=$!
trap 'kill "$sleeper"; echo "Xvfb ended" >>"$OLTERO_WINE_STAND_IN/calls"; exit 0' TERM
echo "${behaviour#display:}" >&3
exec 3>&-
wait "$sleeper"
STANDIN
chmod +x "$OLTERO_WINE_STAND_IN/bin/Xvfb"
xvfb_run="Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp"

# session_step NAME XVFB SERVER COMMAND STATUS DISPLAY XVFB_PID RUNS SAYS:
# with the next Xvfb behaving as XVFB (display:N or ends) and wineserver
# as SERVER (starts or fails), COMMAND, run in this shell, ends with STATUS;
# afterwards DISPLAY is DISPLAY (- unset) and OLTERO_XVFB_PID names a running
# process (runs) or nothing (-); the stand-ins ran RUNS (joined by "|"), and
# stderr holds SAYS (- for nothing).
session_step() {
  local name=$1 xvfb=$2 server=$3 command=$4 status=$5 display=$6 xvfb_pid=$7 runs=$8 says=$9
  local got_status=0 got_display got_pid=- problems=()
  echo "$xvfb" >"$OLTERO_WINE_STAND_IN/xvfb"
  : >"$calls"
  rm -f "$OLTERO_WINE_STAND_IN/wineserver-fails"
  [ "$server" = starts ] || : >"$OLTERO_WINE_STAND_IN/wineserver-fails"
  $command 2>"$work/stderr" || got_status=$?
  got_display=${DISPLAY:--}
  [ -z "$OLTERO_XVFB_PID" ] || { kill -0 "$OLTERO_XVFB_PID" 2>/dev/null && got_pid=runs; } || got_pid=ended
  [ "$got_status" = "$status" ] || problems+=("status $got_status (want $status)")
  [ "$got_display" = "$display" ] || problems+=("DISPLAY $got_display (want $display)")
  [ "$got_pid" = "$xvfb_pid" ] || problems+=("OLTERO_XVFB_PID $got_pid (want $xvfb_pid)")
  [ "$(held "$calls")" = "$runs" ] || problems+=("runs [$(held "$calls")] (want [$runs])")
  if [ "$says" = - ]; then
    [ ! -s "$work/stderr" ] || problems+=("said [$(held "$work/stderr")]")
  else
    grep -qF -- "$says" "$work/stderr" || problems+=("said [$(held "$work/stderr")] (want [$says])")
  fi
  report "$name" "${problems[@]}"
}

unset DISPLAY
export WINEPREFIX=/prefixes/p
#            name                                  Xvfb      server command          status display pid  runs                                            says
session_step "the end of a session with nothing"   -         starts wine_session_end 0      -       -    ""                                              -
session_step "a display, Xvfb's number"            display:7 starts virtual_display  0      :7      runs "$xvfb_run"                                     -
session_step "a second display in the same shell"  display:8 starts virtual_display  1      :7      runs ""                                              "started a display already"
session_step "the end stops the display"           -         starts wine_session_end 0      :7      -    "Xvfb ended"                                    -
session_step "Xvfb that ends without a number"     ends      starts virtual_display  1      :7      -    "$xvfb_run"                                     "Could not start Xvfb"
session_step "a display after one that failed"     display:9 starts virtual_display  0      :9      runs "$xvfb_run"                                     -
session_step "a server that ends 10 s after"       -         starts "wine_server 10" 0      :9      runs "wineserver -p10 in /prefixes/p|wine cmd /c exit in /prefixes/p" -
WINEPREFIX=/prefixes/q
session_step "the end stops the server it started" -         starts wine_session_end 0      :9      -    "wineserver -k in /prefixes/p|Xvfb ended"       -
session_step "nothing more to end"                 -         starts wine_session_end 0      :9      -    ""                                              -
session_step "a server that stays"                 -         starts wine_server      0      :9      -    "wineserver -p in /prefixes/q|wine cmd /c exit in /prefixes/q" -
session_step "the end stops that server"           -         starts wine_session_end 0      :9      -    "wineserver -k in /prefixes/q"                  -
session_step "a server that does not start"        -         fails  wine_server      1      :9      -    "wineserver -p in /prefixes/q"                  "Could not start the wine server of /prefixes/q"
session_step "no server to end after it"           -         starts wine_session_end 0      :9      -    ""                                              -

finish
