#!/usr/bin/env bash
# scripts/release.sh [CMAKE_OPTION...]: makes the release of the commit
# checked out in build/release: the zip of each Windows build below
# (oltero-<version>-win64.zip for 64-bit Windows, oltero-<version>-win32.zip
# for 32-bit Windows and Windows on ARM), each built in a fresh folder of
# its own (build/release/PRESET) with only the defaults and the
# CMAKE_OPTIONs (e.g. -DOLTERO_SITE_ADDRESS=...), and SHA256SUMS, the
# checksum of every zip, in
# the form `sha256sum -c SHA256SUMS` reads. Every build of one commit gives
# the same bytes: the release compiles everything itself, past the compiler
# cache of the other builds. CMAKE_BUILD_PARALLEL_LEVEL sets the number of
# build jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh

bash scripts/deps.sh
release=build/release
rm -rf "$release"
mkdir -p "$release"
# A zip for each Windows program.
for preset in "${windows_presets[@]}"; do
  build=$release/$preset
  cmake --preset "$preset" -B "$build" -DOLTERO_COMPILER_CACHE=OFF "$@"
  cmake --build "$build" --target oltero_zip --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  mv "$build"/oltero-*.zip "$release/"
done
(cd "$release" && sha256sum -- *.zip >SHA256SUMS)
echo
echo "$release:"
cat "$release/SHA256SUMS"
