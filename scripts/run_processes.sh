# shellcheck shell=bash
# The processes of one run of a command, found by a mark in their
# environment, so that what a run stopped midway left behind (a wine server,
# a virtual display, a stuck program, a test runner) can be ended by the
# next run, or by the run itself as it ends. Sourced by test.sh; it runs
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
