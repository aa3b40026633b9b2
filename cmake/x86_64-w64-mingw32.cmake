# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread
# model, because Qt's threads and C++ <thread> need it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TABLETKI_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TABLETKI_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TABLETKI_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TABLETKI_MINGW}-windres)
set(CMAKE_AR ${TABLETKI_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TABLETKI_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the target's tree (and from any prefix given
# in CMAKE_FIND_ROOT_PATH, such as the Qt built for Windows); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TABLETKI_MINGW})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Running what is built; scripts/windows/qt.sh keys its cache on the lines
# above only. CTest and test discovery start the programs through wine64, as
# the ARM64 build does through qemu: tests/windows/emulator.sh, which keeps its
# wine prefixes (one per locale) in the build's wine/ folder.
find_program(TABLETKI_WINE64 wine64 PATHS /usr/lib/wine)
if(TABLETKI_WINE64)
  set(TABLETKI_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/emulator.sh ${TABLETKI_WINE_STATE})
endif()
