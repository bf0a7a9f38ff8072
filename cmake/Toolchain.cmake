# Language, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

# -fPIC everywhere, programs included, so that one precompiled header serves every target.
# Designated initialisers leave fields out on purpose. GCC 12 sees overlaps and overruns in inlined
# std::string copies that are not there (its bugs 105329 and 105651); the sanitizers watch for real ones.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-array-bounds
                    -Wno-stringop-overflow)

option(LAGOON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LAGOON_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

# Builds the targets of the current directory without the sanitizers.
function(lagoon_drop_sanitizers)
    foreach(kind COMPILE LINK)
        get_directory_property(options ${kind}_OPTIONS)
        list(FILTER options EXCLUDE REGEX "sanitize")
        set_directory_properties(PROPERTIES ${kind}_OPTIONS "${options}")
    endforeach()
endfunction()

# Messages name source files from the checkout's root, whichever checkout compiled them first: ccache hands
# one checkout's objects to all.
add_compile_options("-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that checkouts share their hits.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives `target` every source file below `folder`, so that adding a file never touches a list.
function(lagoon_add_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# Precompiles the standard headers that nearly every file needs, and any more that are named.
function(lagoon_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <numbers>
        <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <utility>
        <variant> <vector> <fmt/format.h> <fmt/printf.h> ${ARGN})
endfunction()
