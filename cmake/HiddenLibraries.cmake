# Fails when a header of the engine shows the libraries that it keeps to itself: the window system, the graphics
# library and the font rasteriser. Game code includes those headers, and must not come to depend on what is behind them.
#   cmake -DFOLDER=path/to/engine -P HiddenLibraries.cmake
set(include_pattern "#[ \t]*include[ \t]*[<\"](SDL|GL/|GLES|EGL|KHR/|ft2build|freetype)")
set(name_pattern "(^|[^A-Za-z0-9_])(SDL_[A-Za-z]|FT_[A-Z]|GL_[A-Z]|GL[a-z]+[^A-Za-z0-9_]|gl[A-Z][a-z]|EGL[A-Z_])")

get_filename_component(FOLDER ${FOLDER} ABSOLUTE)
get_filename_component(root ${FOLDER} DIRECTORY)
file(GLOB_RECURSE headers RELATIVE ${root} ${FOLDER}/*.h)
set(found "")
foreach(header ${headers})
    file(STRINGS ${root}/${header} lines REGEX "${include_pattern}|${name_pattern}")
    foreach(line ${lines})
        string(STRIP "${line}" line)
        string(APPEND found "\n  ${header}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "These engine headers show a library that belongs in a source file:${found}\n"
                        "Keep it behind a private implementation, as engine/app/Window.h does.")
endif()
