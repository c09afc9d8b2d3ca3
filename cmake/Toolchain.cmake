# Compiler settings and the helpers with which every target is declared.

option(ZORAD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZORAD_WERROR "Treat warnings as errors" OFF)
option(ZORAD_FUZZ "Instrument everything for libFuzzer and build the fuzz targets; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs look for the compiled content beside their own folder.
set(ZORAD_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# No fused multiply-add: combat formulas must round alike on every machine.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(ZORAD_WERROR)
    add_compile_options(-Werror)
endif()
if(ZORAD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/SanitizerIgnore.txt)
    endif()
endif()
if(ZORAD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(ZORAD_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)

# Sets `out` to every source file under the given folders.
function(zorad_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Declares a static library of the given sources, with the common headers precompiled.
function(zorad_library name)
    add_library(${name} STATIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${ZORAD_COMMON_HEADERS})
    target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()
