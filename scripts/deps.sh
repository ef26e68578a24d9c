#!/usr/bin/env bash
# Installs with apt-get what building, testing and running the program need
# and this Debian machine lacks; when everything is there it does nothing.
set -euo pipefail

packages=(
  # native build and tests
  cmake make g++ libgtest-dev googletest libbenchmark-dev
  # the compiler cache that the builds of every clone share
  ccache
  # the fuzz targets: clang and its libFuzzer and sanitizer run times
  clang libclang-rt-14-dev
  # the Windows builds, 64-bit and 32-bit, with the compilers whose C++ run
  # time keeps its locks with Windows' own (the win32 thread model): the
  # posix model's run time brings a thread library into every program
  g++-mingw-w64-x86-64-win32 gcc-mingw-w64-x86-64-win32
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32
  binutils-mingw-w64-i686 mingw-w64-i686-dev
  # running them: wine with its loaders of 64-bit and of 32-bit programs,
  # its fonts and the X libraries it draws with
  wine wine64 wine32:i386 fonts-wine libxrender1 libxrandr2 libxcursor1
  libxi6 libxcomposite1 libxinerama1
  # the face that a plain wine installation draws "MS Sans Serif" in
  fonts-dejavu-core
  # a virtual display, driving windows and screenshots
  xvfb xauth xdotool imagemagick x11-apps
  # the check of the project's shell scripts
  shellcheck
)

# One query for all of them: what is installed, by name and by name with
# its architecture ("wine32:i386", "libgtest-dev:amd64").
installed=$(dpkg-query -W -f='${Package} ${binary:Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '/ install ok installed$/ { print $1; print $2 }' || true)
missing=()
for package in "${packages[@]}"; do
  if ! grep -qx "$package" <<<"$installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
# The 32-bit wine comes from the i386 architecture, which apt knows of only
# once dpkg does.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
