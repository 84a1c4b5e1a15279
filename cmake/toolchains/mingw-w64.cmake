# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compiler (POSIX
# threads, which Qt needs). Used to build Qt itself and, with the Qt that
# tools/windows/build-qt.sh made, the quizzes:
#   cmake -S . -B build-windows -G Ninja \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake \
#       -DQUIZ_WINDOWS_QT=$(tools/windows/build-qt.sh --print-prefix)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR ${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

# The Windows Qt, when one is given; the host tools (moc, rcc, uic) come from
# the Linux Qt of the same version.
set(QUIZ_WINDOWS_QT "" CACHE PATH "Prefix of the Qt built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUIZ_WINDOWS_QT)
if(QUIZ_WINDOWS_QT)
    list(APPEND CMAKE_PREFIX_PATH ${QUIZ_WINDOWS_QT})
    if(NOT QT_HOST_PATH)
        set(QT_HOST_PATH /usr CACHE PATH "")
        set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
    endif()
endif()

# Headers and libraries only from the Windows side; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${QUIZ_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
