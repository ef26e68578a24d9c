#!/usr/bin/env bash
# scripts/check_scripts.sh on the project's own scripts, which must pass, and
# on a copy of them with one fault planted at a time, each of which it must
# refuse, naming the script; and with a script that says why it runs
# without pipefail, which it must accept.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
checker=$project/scripts/check_scripts.sh

source "$(dirname "$0")/cases.sh"

if ! bash "$checker" "$project" >"$work/own.log" 2>&1; then
  cat "$work/own.log"
  echo "FAILED: the project's own scripts do not pass"
  failures=$((failures + 1))
fi

# plant NAME FILE VERDICT NAMED: in a fresh copy of the project's scripts,
# FILE (relative to the copy) gets the text on stdin appended, or becomes it
# if it does not exist; the checker, asked about FILE, must then pass
# (VERDICT pass) or fail (fail), and when it fails, name the script NAMED.
plant() {
  local name=$1 file=$2 verdict=$3 named=$4 copy=$work/copy got=pass
  rm -rf "$copy"
  mkdir -p "$copy"
  (cd "$project" && find . \( -path ./build -o -path ./.git \) -prune -o -type f \
    \( -name '*.sh' -o -path ./.ci/run -o -name .shellcheckrc \) -print0 |
    xargs -0 cp --parents -t "$copy")
  mkdir -p "$(dirname "$copy/$file")"
  cat >>"$copy/$file"
  bash "$checker" "$copy" "$file" >"$work/plant.log" 2>&1 || got=fail
  if [ "$got" != "$verdict" ] || { [ "$got" = fail ] && ! grep -q "^$named: " "$work/plant.log"; }; then
    echo "FAILED: $name: the checker's verdict $got (want $verdict, naming $named):"
    sed 's/^/    /' "$work/plant.log"
    failures=$((failures + 1))
  fi
}

plant "an unquoted variable" scripts/deps.sh fail scripts/deps.sh <<'EOF'
rm -f $1
EOF
plant "a failing cd that goes on" tests/e2e/run_e2e.sh fail tests/e2e/run_e2e.sh <<'EOF'
f() { cd /nowhere; echo here; }
f
EOF
plant "a program without -e" scripts/new.sh fail scripts/new.sh <<'EOF'
#!/usr/bin/env bash
set -u
echo "a failure here would go unseen"
EOF
plant "a program with no shell settings at all" .ci/other fail .ci/other <<'EOF'
#!/bin/sh
echo "nothing set"
EOF
plant "a program that says why not" scripts/new.sh pass - <<'EOF'
#!/bin/sh
# POSIX sh has no pipefail, and this script runs no pipeline: -eu only.
set -eu
echo "fine"
EOF
plant "a library, sourced only" scripts/library.sh pass - <<'EOF'
# shellcheck shell=bash
greet() { echo "hello"; }
EOF

finish
