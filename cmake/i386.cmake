# Builds the game for 32-bit x86 on a 64-bit Debian machine: g++ -m32 (g++-multilib), the
# i386 run-time libraries of SDL and SDL_mixer against the ordinary headers, GoogleTest from
# its sources, and qemu-i386 to run the programs that the build and the tests start.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Floating point in SSE2 registers, rounded to its type as on x86-64, rather than in the x87's
# wider ones: the data generator then paints and sings the same files on both machines.
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)

find_program(ZORV_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORV_QEMU_I386})

# Only the run-time libraries are installed for i386 (their -dev packages would remove the
# 64-bit ones), so SDL is described by pkg-config files of our own that name them.
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_CURRENT_LIST_DIR}/i386-pkgconfig)

# The packaged GoogleTest is 64-bit: build it from the sources it ships.
set(ZORV_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build from")
