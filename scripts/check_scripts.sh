#!/usr/bin/env bash
# scripts/check_scripts.sh [ROOT [SCRIPT...]]: checks every shell script of
# the tree at ROOT (the project's own by default; build/ and .git/ left
# out), or only the SCRIPTs named (relative to ROOT): that the
# linter shellcheck finds nothing in it (.shellcheckrc holds the project's
# settings), and that a script that runs as a program sets -e, -u and
# pipefail, or says in a comment why not, so that no failure inside it goes
# unseen. A library that is only sourced (no "#!" line, and a directive that
# names its shell) runs under its caller's settings. Names every script that
# fails a check; the exit code is 0 when none does.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
shift || true

# The shell scripts: files ending in .sh and files whose first line runs
# sh or bash.
scripts=()
if [ $# -ne 0 ]; then
  for file in "$@"; do
    scripts+=("$root/$file")
  done
else
  while IFS= read -r -d '' file; do
    if [[ "$file" == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
      scripts+=("$file")
    fi
  done < <(find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o -type f -print0 | sort -z)
fi
if [ ${#scripts[@]} -eq 0 ]; then
  echo "no shell scripts under $root" >&2
  exit 1
fi

problems=0
for script in "${scripts[@]}"; do
  name=${script#"$root"/}
  if ! (cd "$root" && shellcheck -x "$name"); then
    echo "$name: shellcheck found the above"
    problems=$((problems + 1))
  fi
  if head -n 1 "$script" | grep -q '^#!' &&
    ! grep -qE '^set -euo pipefail$' "$script" && ! grep -qE '^#.*pipefail' "$script"; then
    echo "$name: runs as a program without 'set -euo pipefail' and does not say why"
    problems=$((problems + 1))
  fi
done
if [ "$problems" -ne 0 ]; then
  echo "$problems problem(s) in ${#scripts[@]} shell scripts"
  exit 1
fi
echo "${#scripts[@]} shell scripts checked"
