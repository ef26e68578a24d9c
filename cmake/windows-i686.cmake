# 32-bit Windows on x86 processors (preset windows32), which 64-bit Windows
# and Windows on ARM run as well. The code is for the i686, the first of
# the x86 processors that Windows 7 runs on: no MMX or SSE instruction, so
# that it runs on every processor of a 32-bit Windows 7.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
