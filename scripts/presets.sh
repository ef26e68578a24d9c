# shellcheck shell=bash
# The project's builds by their CMake presets (CMakePresets.json), as the
# scripts that build, test and ship them take them: test.sh, release.sh and
# bench/run.sh. Sourced; it starts no program as it is sourced.

# One build a line, in the order of the test command's stages and summary:
# the configure preset, which builds in build/PRESET; its kind, native
# (the native tests), fuzz (the fuzz targets' smoke run) or windows (a
# Windows program, with its tests under wine); and what it builds, as the
# lines that name it say.
_oltero_presets='
native     native   the portable code, natively
fuzz       fuzz     the fuzz targets
windows    windows  the 64-bit program
windows32  windows  the 32-bit program
'

# test_stages: every preset of the table, in its order; windows_presets:
# those of the Windows programs, the 64-bit program first.
test_stages=()
windows_presets=()
declare -gA _preset_kind=() _preset_program=()
while read -r _preset _kind _program; do
  [ -n "$_preset" ] || continue
  test_stages+=("$_preset")
  [ "$_kind" != windows ] || windows_presets+=("$_preset")
  _preset_kind[$_preset]=$_kind
  _preset_program[$_preset]=$_program
done <<<"$_oltero_presets"
unset _preset _kind _program

# kind_of PRESET: native, fuzz or windows, as the table has it; fails when
# the table has no PRESET.
kind_of() {
  [ -n "${_preset_kind[$1]:-}" ] && echo "${_preset_kind[$1]}"
}

# program_of PRESET: what the build of PRESET is, for the lines that name
# it.
program_of() {
  echo "${_preset_program[$1]:-}"
}
