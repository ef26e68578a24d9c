#!/usr/bin/env bash
# The function wine of scripts/wine_prefixes.sh: the program it runs gets its
# arguments, and it and every process it starts lie in an address space
# without randomisation. Wine is played by a stand-in on the PATH that prints
# its arguments, each in brackets, and the personality of a process it
# starts. Sourced under the strictest settings a caller may use.
set -euo pipefail
source "$(dirname "$0")/cases.sh"
source "$(dirname "$0")/../../scripts/wine_prefixes.sh"

cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
printf '[%s]' "$@"
echo
cat /proc/self/personality
STANDIN
chmod +x "$work/wine"

# The personality flag of a fixed address-space layout (ADDR_NO_RANDOMIZE).
readonly no_randomisation=0x0040000

want='[C:\tests\program.exe][--flag][two words]'
output=$(PATH="$work:$PATH" wine 'C:\tests\program.exe' --flag 'two words')
arguments=$(sed -n 1p <<<"$output")
personality=$(sed -n 2p <<<"$output")
problems=()
[ "$arguments" = "$want" ] || problems+=("wine ran $arguments (want $want)")
[ $((0x$personality & no_randomisation)) -ne 0 ] ||
  problems+=("with personality $personality (want the flag $no_randomisation)")
report "a program and its arguments" "${problems[@]}"
finish
