#!/usr/bin/env bash
# How scripts/wine_session.sh runs a program under wine for the Windows
# tests' launcher and the end-to-end tests (wine_run): what it passes on,
# what it ends with, and when it makes a run once more, under each of the
# shell settings its callers run with; wine is played by a stand-in that acts
# out one behaviour per run, from a script of them. And the Windows paths it
# makes (wine_path).
set -euo pipefail
source "$(dirname "$0")/../../scripts/wine_session.sh"

source "$(dirname "$0")/cases.sh"

# The stand-in: each call takes the next behaviour from $work/script.
#   silent:N   ends with code N without a word
#   say:N      writes a line to stdout and one to stderr, ends with code N
wine() {
  local behaviour
  behaviour=$(sed -n 1p "$work/script") && sed -i 1d "$work/script"
  echo "$*" >>"$work/calls"
  case $behaviour in
    silent:*) return "${behaviour#*:}" ;;
    say:*)
      echo "out of $1"
      echo "err of $1" >&2
      return "${behaviour#*:}"
      ;;
  esac
}

# The shell settings wine_run is called under: the launcher's, those of a
# script with only -u, and none. Without pipefail a pipeline's status is
# that of its last command; with -e a command that fails unguarded ends
# the function's subshell below early, with that command's status.
settings=("-euo pipefail" "-u +eo pipefail" "+euo pipefail")

# case NAME "BEHAVIOURS" STATUS RUNS STDOUT NOTE: the launcher, given runs
# that behave so, ends with STATUS after RUNS runs, having passed on STDOUT
# and said that it runs the program again (NOTE yes) or not (no); under
# each of the settings above, called as a plain command in a subshell.
case_() {
  local setting
  for setting in "${settings[@]}"; do
    one_case "$setting" "$@"
  done
}

one_case() {
  local setting=$1 name=$2 behaviours=$3 status=$4 runs=$5 stdout=$6 note=$7 got_status
  tr ' ' '\n' <<<"$behaviours" >"$work/script"
  : >"$work/calls"
  set +e
  # shellcheck disable=SC2086 # the setting is a list of options
  (set $setting && wine_run 'C:\tests\program.exe' --flag) >"$work/stdout" 2>"$work/stderr"
  got_status=$?
  set -e
  local got_runs got_note=no
  got_runs=$(wc -l <"$work/calls")
  grep -q "running it again" "$work/stderr" && got_note=yes
  if [ "$got_status" != "$status" ] || [ "$got_runs" != "$runs" ] ||
    [ "$(cat "$work/stdout")" != "$stdout" ] || [ "$got_note" != "$note" ] ||
    [ "$(sort -u "$work/calls")" != 'C:\tests\program.exe --flag' ]; then
    echo "FAILED: $name, with set $setting: status $got_status (want $status), runs $got_runs (want $runs)," \
      "stdout [$(cat "$work/stdout")] (want [$stdout]), note $got_note (want $note)," \
      "calls [$(tr '\n' ';' <"$work/calls")]"
    failures=$((failures + 1))
  fi
}

#     name                              behaviours          status runs stdout                                   note
case_ "a program that passes"           "say:0"             0      1    "out of C:\tests\program.exe"            no
case_ "a program that fails"            "say:1"             1      1    "out of C:\tests\program.exe"            no
case_ "a test program's failure"        "say:3"             3      1    "out of C:\tests\program.exe"            no
case_ "a silent program that passes"    "silent:0"          0      1    ""                                       no
case_ "wine ends it once before it runs" "silent:5 say:0"   0      2    "out of C:\tests\program.exe"            yes
case_ "the second run fails for real"   "silent:5 say:1"    1      2    "out of C:\tests\program.exe"            yes
case_ "wine ends it twice"              "silent:5 silent:3" 3      2    ""                                       yes
case_ "no third run"                    "silent:5 silent:5 say:0" 5 2   ""                                       yes
case_ "wine's loader dies as it ends"   "say:139 say:0"     0      2    "out of C:\tests\program.exe
out of C:\tests\program.exe"                                                                                          yes
case_ "wine's loader dies twice"        "say:139 say:139"   139    2    "out of C:\tests\program.exe
out of C:\tests\program.exe"                                                                                          yes
case_ "wine's loader dies at the start" "silent:139 say:1"  1      2    "out of C:\tests\program.exe"            yes
case_ "a crash of the program itself"   "say:5 say:0"       5      1    "out of C:\tests\program.exe"            no

# path_case PATH WINDOWS_PATH: wine_path gives WINDOWS_PATH for PATH, from
# the folder $work.
path_case() {
  local got
  got=$(cd "$work" && wine_path "$1")
  if [ "$got" != "$2" ]; then
    echo "FAILED: the Windows path of [$1]: [$got] (want [$2])"
    failures=$((failures + 1))
  fi
}

#         path                       Windows path
path_case /usr/bin/wine              'Z:\usr\bin\wine'
path_case "/tmp/a folder/b.exe"      'Z:\tmp\a folder\b.exe'
path_case /tmp/not/made/yet.log      'Z:\tmp\not\made\yet.log'
path_case /tmp/x/../y/./z            'Z:\tmp\y\z'
path_case relative/file.txt          "Z:${work//\//\\}\\relative\\file.txt"

finish
