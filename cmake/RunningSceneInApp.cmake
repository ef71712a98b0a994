# Fails when code outside the app asks for the running scene's navigator. A screen has its own navigator
# (`getParentScene`), what it makes is given that one, a popup acts on the scene that it lies over
# (`Navigator::of`), and the flows between screens ask the app; only the app, which makes the scenes, may ask which one
# is running. A line that only comments is not a call.
#   cmake -DROOT=path/to/tree -P RunningSceneInApp.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(ROOT ${ROOT} ABSOLUTE)
set(classes ${ROOT}/Classes)
set(call_pattern "(Navigator|SceneMain)::(current|getRunning)[ \t]*\\(")

set(found "")
file(GLOB_RECURSE files RELATIVE ${classes} ${classes}/*.h ${classes}/*.cpp)
foreach(file ${files})
    if(file MATCHES "^App/")
        continue()
    endif()
    file(STRINGS ${classes}/${file} lines REGEX "${call_pattern}")
    foreach(line ${lines})
        if(NOT line MATCHES "^[ \t]*//")
            string(STRIP "${line}" line)
            string(APPEND found "\n  Classes/${file}: ${line}")
        endif()
    endforeach()
endforeach()

if(found)
    message(FATAL_ERROR "These reach the running scene from outside the app:${found}\n"
                        "Use the screen's own navigator (getParentScene), pass it to what the screen makes, or let a "
                        "popup act on the scene it lies over (Navigator::of).")
endif()
