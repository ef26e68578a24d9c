#!/usr/bin/env bash
# That every planted fault's diff (scripts/planted_faults/) applies to the
# code as it is, so that a change of the code that a diff no longer fits is
# seen at once and not in the half-hour run of scripts/planted_faults.sh;
# and, on a scratch repository of three diffs, that the check names each
# diff that applies neither as it is nor in reverse (planted already), and
# no other, and changes nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/cases.sh"

# The project's own diffs.
if ! bash "$root/scripts/planted_faults.sh" --check >"$work/project.out" 2>&1; then
  cat "$work/project.out"
  report "the project's diffs" "a planted fault's diff no longer applies (named above)"
fi

# The scratch repository: the script, and a file that the diff "applies"
# changes, that of "planted" has changed already and that of "stale" has
# other lines for.
scratch=$work/scratch
mkdir -p "$scratch/scripts/planted_faults"
cp "$root/scripts/planted_faults.sh" "$root/scripts/test_runs.sh" "$scratch/scripts/"
# Lines far enough apart that no diff's context holds another's change.
seq 30 | sed 's/^/line /' >"$scratch/code.txt"
git -C "$scratch" init -q
git -C "$scratch" add .
git -C "$scratch" -c user.name=test -c user.email=test@localhost commit -qm scratch
# fault NAME FROM TO: the diff NAME, the line FROM of code.txt made TO.
fault() {
  sed "s/^$2\$/$3/" "$scratch/code.txt" >"$work/changed.txt"
  git -C "$scratch" diff --no-index -- code.txt "$work/changed.txt" |
    sed "s|^+++ b/.*|+++ b/code.txt|" >"$scratch/scripts/planted_faults/$1.diff" || true
}
fault applies 'line 5' 'line five'
fault planted 'line 15' 'line fifteen'
fault stale 'line 25' 'line twenty-five'
sed -i 's/^line 15$/line fifteen/; s/^line 25$/line 25 changed/' "$scratch/code.txt"
cp "$scratch/code.txt" "$work/before.txt"
status=0
bash "$scratch/scripts/planted_faults.sh" --check >"$work/scratch.out" 2>&1 || status=$?
problems=()
[ "$status" -ne 0 ] || problems+=("the check passed")
# fault_case NAME NAMED: whether the check named the diff NAME (yes or no).
fault_case() {
  local named=no
  grep -q "^$1: the diff no longer applies to the code; mend scripts/planted_faults/$1.diff:$" \
    "$work/scratch.out" && named=yes
  [ "$named" = "$2" ] || problems+=("$1 named: $named (want $2)")
}
#          diff     named
fault_case applies  no
fault_case planted  no
fault_case stale    yes
cmp -s "$work/before.txt" "$scratch/code.txt" || problems+=("the code was changed")
[ ${#problems[@]} -eq 0 ] || sed 's/^/  /' "$work/scratch.out"
report "the check of the scratch repository" "${problems[@]}"

finish
