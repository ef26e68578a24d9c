#!/usr/bin/env bash
# What end_marked_processes (scripts/run_processes.sh) ends of what a run
# left behind: every process with the run's mark, also one that ignores
# SIGTERM, one that left the run's process tree and one that a marked
# process started; and nothing else: no process of another run, none
# without a mark, not the shell that asks.
set -euo pipefail
source "$(dirname "$0")/../../scripts/run_processes.sh"

source "$(dirname "$0")/cases.sh"
# The runs' marks name this run of the test, which may run beside itself in
# other clones: a mark is the same on the whole machine.
stopped="the run that stopped midway, of $work"
beside="a run beside it, of $work"
pids=()
test_cleanup() { kill -KILL "${pids[@]}" 2>/dev/null || true; }

# start NAME MARK COMMAND...: COMMAND in the background with the mark MARK
# (none if empty), its process id kept as NAME.
declare -A started=()
start() {
  local name=$1 mark=$2
  shift 2
  if [ -n "$mark" ]; then
    OLTERO_RUN=$mark "$@" &
  else
    env -u OLTERO_RUN "$@" &
  fi
  started[$name]=$!
  pids+=("$!")
  disown "$!"
}

# A process that has left the run's tree, as wine's server does: started
# by a shell that ends at once, so that init adopts it. Its id is written
# to FILE.
detached() {
  local file=$1
  shift
  bash -c '"$@" & echo $! >"$0"' "$file" "$@"
}

mark_run "$stopped"
start term-ends     "$stopped" sleep 60
start ignores-term  "$stopped" bash -c 'trap "" TERM; sleep 60 & wait; sleep 60'
start starts-one    "$stopped" bash -c 'sleep 60 & wait'
start another-run   "$beside"  sleep 60
start no-mark       ""         sleep 60
OLTERO_RUN=$stopped detached "$work/detached" sleep 60
started[detached]=$(cat "$work/detached")
pids+=("${started[detached]}")
sleep 0.5

end_marked_processes "$stopped" 2

# alive PID: whether the process runs and is not a zombie.
alive() {
  [ -e "/proc/$1/stat" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat")" != Z ]
}

# check NAME ENDED: the process NAME has ended (yes) or still runs (no).
check() {
  local name=$1 want=$2 got=no
  alive "${started[$name]}" || got=yes
  if [ "$got" != "$want" ]; then
    echo "FAILED: $name: ended $got (want $want)"
    failures=$((failures + 1))
  fi
}
#     process       ended
check term-ends     yes
check ignores-term  yes
check starts-one    yes
check detached      yes
check another-run   no
check no-mark       no
if ! alive $$; then
  echo "FAILED: the shell that asked ended"
  failures=$((failures + 1))
fi
# The child that the marked shell started is marked too.
if [ -n "$(marked_processes "$stopped")" ]; then
  echo "FAILED: processes of the run are left: $(marked_processes "$stopped" | tr '\n' ' ')"
  failures=$((failures + 1))
fi

finish
