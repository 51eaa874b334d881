# Toolchain file: builds for Windows with MinGW-w64, for the processor that the preset names.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZOMI_PROCESSOR})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZOMI_PROCESSOR)

set(ZOMI_TOOL_PREFIX ${ZOMI_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOMI_TOOL_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOMI_TOOL_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOMI_TOOL_PREFIX}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(CMAKE_FIND_ROOT_PATH /usr/${ZOMI_TOOL_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CXX_FLAGS_INIT "-DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN")
if(ZOMI_PROCESSOR STREQUAL i686)
    # The x87's extra precision would round differently from every other build, and a 32-bit host
    # aligns its stack to four bytes only.
    string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse -mstackrealign")
endif()

# With the compiler's runtime linked in, nothing but the system's own DLLs is needed.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
