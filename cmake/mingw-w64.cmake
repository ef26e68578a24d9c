# Cross-compiles for Windows with mingw-w64 and runs what it builds (tests
# included) under wine. Included by the toolchain file of each processor,
# which sets CMAKE_SYSTEM_PROCESSOR to the first part of mingw-w64's target
# name (x86_64 or i686).
set(CMAKE_SYSTEM_NAME Windows)
set(OLTERO_MINGW_TARGET ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${OLTERO_MINGW_TARGET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${OLTERO_MINGW_TARGET}-g++-win32)
set(CMAKE_RC_COMPILER ${OLTERO_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${OLTERO_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The test programs run under wine through the project's wine launcher, in
# the shared test prefix of build/wine that scripts/wine_launcher.sh names
# (those that show windows in prefixes of their own, tests/CMakeLists.txt);
# the launcher makes the prefix when it is missing. The build itself runs
# none of them. Wine runs a 32-bit program and a 64-bit one
# alike, each with its own loader.
set(OLTERO_WINE_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_launcher.sh")
set(CMAKE_CROSSCOMPILING_EMULATOR "bash;${OLTERO_WINE_LAUNCHER};shared")
