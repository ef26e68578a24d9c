#!/bin/sh
# Usage: encode_text.sh INPUT OUTPUT
# Writes the UTF-8 text INPUT in the form the program keeps its texts in:
# Windows-1251, lines separated by CR LF, no line break after the last line,
# and a zero byte at the end. INPUT may use LF or CR LF line ends; a text
# with a character that Windows-1251 lacks is refused.
# A POSIX sh script, run by the build on any system: sh has no pipefail, and
# no command here is part of a pipeline, so -e and -u see every failure.
set -eu
input=$1
output=$2
joined=$output.joined
encoded=$output.encoded
trap 'rm -f "$joined" "$encoded"' EXIT

LC_ALL=C awk 'BEGIN { ORS = "" } { sub(/\r$/, ""); if (NR > 1) print "\r\n"; print }' "$input" >"$joined"
iconv -f UTF-8 -t CP1251 "$joined" >"$encoded"
printf '\000' >>"$encoded"
mv "$encoded" "$output"
