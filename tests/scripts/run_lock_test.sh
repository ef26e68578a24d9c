#!/usr/bin/env bash
# How runs of one command in one folder take turns (begin_run,
# scripts/run_processes.sh), with runs of the test command played by
# stand-ins: a second run says which run goes and waits for it, and ends
# none of its processes; a run killed outright, whether what it left holds
# the lock on or not, keeps no run waiting, and what it left is ended; of
# two runs that come after a killed one, one goes and the other waits for
# it.
set -euo pipefail
source "$(dirname "$0")/cases.sh"
pids=()
# The runs and the processes they started.
test_cleanup() {
  local children
  children=$(cat "$work"/*.child 2>/dev/null) || true
  # shellcheck disable=SC2086 # one process id a word
  kill -KILL "${pids[@]}" $children 2>/dev/null || true
}
RUN_PROCESSES=$(cd "$(dirname "$0")/../../scripts" && pwd)/run_processes.sh
# The mark names this run of the test, which may run beside itself in other
# clones: a mark is the same on the whole machine.
export RUN_PROCESSES STAND_IN_ID="the stand-in runs of $work" STAND_IN_DIR=$work

# The stand-in run NAME HOLDS begins as the test command does, starts a
# marked process that has the lock's descriptor too (HOLDS yes, as every
# process the test command starts has) or not (no), notes its id and that
# it began, and waits until it is told to end; then ends its processes, as
# the test command does.
cat >"$work/run" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
source "$RUN_PROCESSES"
name=$1 dir=$STAND_IN_DIR
begin_run "$STAND_IN_ID" "$dir/build/test.lock"
trap 'end_marked_processes "$STAND_IN_ID" 2' EXIT
if [ "$2" = yes ]; then
  sleep 300 &
else
  sleep 300 {_run_lock}>&- &
fi
echo "$!" >"$dir/$name.child"
: >"$dir/$name.began"
while [ ! -e "$dir/$name.go" ]; do sleep 0.1; done
STANDIN

declare -A run_pid=()
# launch NAME HOLDS: the stand-in run NAME in the background, its output in
# NAME.out.
launch() {
  bash "$work/run" "$1" "$2" >"$work/$1.out" 2>&1 &
  run_pid[$1]=$!
  pids+=("$!")
  disown "$!"
}

# alive PID: whether the process runs and is not a zombie; ended PID: the
# opposite.
alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
}
ended() { ! alive "$1"; }

# began NAME: whether the run NAME has begun (its processes noted).
began() {
  [ -e "$work/$1.began" ]
}

# await CONDITION...: waits until the command CONDITION succeeds; up to
# 20 s, a guard against a wait that never ends, not a measure.
await() {
  local _
  for _ in $(seq 200); do
    ! "$@" || return 0
    sleep 0.1
  done
  return 1
}

# says NAME TEXT: whether the run NAME's output has a line holding TEXT.
says() {
  grep -qF -- "$2" "$work/$1.out"
}

# child_alive NAME: whether the marked process of the run NAME runs.
child_alive() {
  alive "$(cat "$work/$1.child")"
}

# end_run NAME: tells the run NAME to end and waits for it; one that has not
# ended after 20 s (one that still waits to begin) is killed.
end_run() {
  local pid=${run_pid[$1]}
  : >"$work/$1.go"
  await ended "$pid" || kill -KILL "$pid"
}

# going_text NAME: how a waiting run names the run NAME that goes.
going_text() {
  echo "A run is already going in $PWD: process ${run_pid[$1]} (bash $work/run $1 "
}

# A second run while the first goes.
problems=()
launch first yes
await began first || problems+=("the first did not begin: $(cat "$work/first.out")")
launch second yes
await says second "$(going_text first)" || problems+=("the second did not name the first: [$(cat "$work/second.out")]")
! began second || problems+=("the second began while the first went")
child_alive first || problems+=("the first's process was ended")
alive "${run_pid[first]}" || problems+=("the first ended")
end_run first
await began second || problems+=("the second did not begin once the first ended: $(cat "$work/second.out")")
end_run second
report "a second run waits for the first" "${problems[@]}"

# killed_case NAME HOLDS: the first run is killed outright, what it left
# having the lock's descriptor (HOLDS yes) or not; the next run begins and
# ends what the first left.
killed_case() {
  local name=$1 holds=$2 problems=()
  rm -f "$work"/*.began "$work"/*.go
  launch first "$holds"
  await began first || problems+=("the first did not begin: $(cat "$work/first.out")")
  kill -KILL "${run_pid[first]}"
  await ended "${run_pid[first]}" || true
  launch second yes
  await began second || problems+=("the second did not begin: $(cat "$work/second.out")")
  ! child_alive first || problems+=("what the first left runs on")
  ! began second || child_alive second || problems+=("the second's process was ended")
  end_run second
  report "$name" "${problems[@]}"
}
#           name                                                        holds
killed_case "a run killed outright, what it left holding the lock on"  yes
killed_case "a run killed outright, what it left not holding the lock" no

# Two runs after a killed one: one begins and the other waits for it, and
# neither ends the processes of the one that began.
problems=()
rm -f "$work"/*.began "$work"/*.go
launch first yes
await began first || problems+=("the first did not begin: $(cat "$work/first.out")")
kill -KILL "${run_pid[first]}"
await ended "${run_pid[first]}" || true
launch second yes
launch third yes
either_began() { began second || began third; }
await either_began || problems+=("neither began: [$(cat "$work/second.out")] [$(cat "$work/third.out")]")
goes=second waits=third
began second || { goes=third waits=second; }
await says "$waits" "$(going_text "$goes")" ||
  problems+=("the $waits did not name the $goes: [$(cat "$work/$waits.out")]")
! began "$waits" || problems+=("both began")
child_alive "$goes" || problems+=("the process of the $goes was ended")
! child_alive first || problems+=("what the first left runs on")
end_run "$goes"
await began "$waits" || problems+=("the $waits did not begin after the $goes: $(cat "$work/$waits.out")")
end_run "$waits"
report "two runs after a killed one" "${problems[@]}"

finish
