# Compiler options, the compiler cache, the linker, and the helpers that the other build files use.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave options at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -pipe)
# Many widgets have an init() with arguments beside the virtual one without.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)
add_link_options(-Wl,--as-needed)

set(REVUDA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(REVUDA_SANITIZE)
    add_compile_options(-fsanitize=${REVUDA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${REVUDA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share objects, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Sets `variable` to every source file below the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The imported target of a pkg-config package, in `variable`.
function(import_package variable package)
    string(MAKE_C_IDENTIFIER "pkg_${package}" name)
    if(NOT TARGET PkgConfig::${name})
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    set(${variable} PkgConfig::${name} PARENT_SCOPE)
endfunction()

# Lets `target`, and nothing that links it, use the given pkg-config packages.
function(use_packages target)
    foreach(package ${ARGN})
        import_package(imported ${package})
        target_link_libraries(${target} PRIVATE ${imported})
    endforeach()
endfunction()

# Lets `target` include the headers of the given pkg-config packages, whose libraries it loads itself when it needs
# them, so that the program does not load them as it starts.
function(use_package_headers target)
    foreach(package ${ARGN})
        import_package(imported ${package})
        target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
    target_link_libraries(${target} PUBLIC ${CMAKE_DL_LIBS})
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional> <set>
    <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
