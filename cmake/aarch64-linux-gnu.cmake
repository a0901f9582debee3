# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) and the arm64
# libraries installed beside the host's through multiarch (scripts/deps.sh --arm64). The programs run
# on this machine through qemu-user, with / as the root of the arm64 libraries and loader.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config must read the arm64 .pc files only, or SDL would link against the host's.
find_program(STONECRAWL_CROSS_PKG_CONFIG aarch64-linux-gnu-pkg-config)
if(STONECRAWL_CROSS_PKG_CONFIG)
  set(PKG_CONFIG_EXECUTABLE ${STONECRAWL_CROSS_PKG_CONFIG} CACHE FILEPATH "" FORCE)
else()
  set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
endif()

# Headers and libraries from the target's paths, programs (tools, scripts) from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# CTest, gtest discovery and the tests that start the built programs go through this; there is no
# binfmt_misc registration to rely on (containers, CI).
find_program(STONECRAWL_QEMU NAMES qemu-aarch64-static qemu-aarch64)
if(STONECRAWL_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STONECRAWL_QEMU} -L /)
endif()
