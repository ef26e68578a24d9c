# shellcheck shell=bash
# The processes of one run of a command, found by a mark in their
# environment, so that what a run stopped midway left behind (a wine server,
# a virtual display, a stuck program, a test runner) can be ended by the
# next run, or by the run itself as it ends; and one run at a time in a
# folder, which the next run waits for. Sourced by test.sh; it runs
# nothing as it is sourced, and its functions run alike with or without
# `set -euo pipefail` in the caller.
#
# Every process inherits its parent's environment, and wine hands it on to
# the Windows programs it starts and to its server, so the mark reaches
# them all, also those that wine starts outside the process tree of the run
# (its server, a debugger).

# mark_run ID: marks this shell and everything it starts from now on as of
# the run ID.
mark_run() {
  export OLTERO_RUN=$1
}

# marked_processes ID: prints the process ids of the run ID, but for this
# shell and its subshell.
marked_processes() {
  local environ pid
  # One grep over every environment; a zombie's reads as empty.
  while IFS= read -r environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ]; then
      echo "$pid"
    fi
  done < <(grep -lzxF "OLTERO_RUN=$1" /proc/[0-9]*/environ 2>/dev/null || true)
}

# end_marked_processes ID [SECONDS]: ends every process of the run ID but
# this shell: each is asked to end (SIGTERM), and one that still runs
# SECONDS later (10 unless given) is killed. Returns once none is left;
# fails, naming them, if some outlast SIGKILL by SECONDS as well.
end_marked_processes() {
  local grace=${2:-10} signal pids tenths
  for signal in TERM KILL; do
    mapfile -t pids < <(marked_processes "$1")
    [ ${#pids[@]} -ne 0 ] || return 0
    kill "-$signal" "${pids[@]}" 2>/dev/null || true
    for ((tenths = 0; tenths < grace * 10; tenths++)); do
      mapfile -t pids < <(marked_processes "$1")
      [ ${#pids[@]} -ne 0 ] || return 0
      sleep 0.1
    done
  done
  echo "end_marked_processes: still running after SIGKILL: ${pids[*]}" >&2
  return 1
}

# --- One run at a time in a folder

# begin_run ID LOCK: begins the run ID of a command of which one run at a
# time may go in its folder: once no other run holds the lock file LOCK,
# this shell holds it to its end, what an earlier run of ID left is ended
# (end_marked_processes) and this shell is marked as of ID (mark_run).
# While a run holds LOCK, says which (its process id, command and start)
# and waits for it to end, so that the command asked for still runs, on the
# code as it is by then. A run killed outright lets the lock go with its
# last process; as the processes it left may hold the lock on, a run that has
# ended counts as holding it no more: what it left is ended and the lock
# taken.
#
# What a run left is ended, and the lock and the mark taken, only under a
# second lock, LOCK.gate, held for moments: two runs that come at once see
# one of them take the lock, and neither ends the other's processes. The
# shell holds the lock on the descriptor _run_lock, which a process it
# starts may close ({_run_lock}>&-).
begin_run() {
  local id=$1 lock=$2 gate holder said='' command
  mkdir -p "$(dirname "$lock")" && exec {_run_lock}<>"$lock" {gate}<>"$lock.gate" || return 1
  while :; do
    flock "$gate" || return 1
    if flock -n "$_run_lock"; then
      mapfile -t -d '' command <"/proc/$$/cmdline"
      echo "$$ $(_process_start $$) $(date +%s) ${command[*]}" >"$lock"
      end_marked_processes "$id" || echo "begin_run: the run goes on beside them" >&2
      mark_run "$id"
      exec {gate}>&-
      return 0
    fi
    holder=$(cat "$lock")
    if _run_going "$holder"; then
      [ "$holder" = "$said" ] || _say_run_going "$holder" >&2
      said=$holder
    else
      [ "$holder ended" = "$said" ] ||
        echo "The run that held $lock (process ${holder%% *}) has ended; ending what it left" >&2
      said="$holder ended"
      end_marked_processes "$id" || true
    fi
    flock -u "$gate"
    flock -w 1 "$_run_lock" || true
  done
}

# _process_start PID: when the process PID started (in clock ticks since
# the machine started), which tells it from a later one of the same id;
# fails when there is no such process or it is a zombie.
_process_start() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # The fields after the command's name, which may hold any character.
  read -r -a fields <<<"${stat##*) }"
  [ "${fields[0]}" != Z ] && echo "${fields[19]}"
}

# _run_going HOLDER: whether the run that HOLDER (a lock's line: "PID START
# SINCE COMMAND") names still runs.
_run_going() {
  local pid start _
  read -r pid start _ <<<"$1"
  [ -n "$start" ] && [ "$(_process_start "$pid")" = "$start" ]
}

_say_run_going() {  # HOLDER
  local pid start since command
  read -r pid start since command <<<"$1"
  echo "A run is already going in $PWD: process $pid ($command), since $(date -d "@$since" '+%H:%M:%S %Z');" \
    "this one waits for it to end"
}
