# Fails when code outside the app asks for the running scene, through the navigator, the app's scene or the engine's
# director. A screen has its own navigator (`getParentScene`), what it makes is given that one, a popup acts on the
# scene that it lies over (`Navigator::of`), and the flows between screens and the popups of the widgets ask the app;
# only the app, which makes the scenes, and the debug tools above it may ask which one is running. A line that only
# comments is not a call.
#   cmake -DROOT=path/to/tree -P RunningSceneInApp.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(ROOT ${ROOT} ABSOLUTE)
set(classes ${ROOT}/Classes)
# The navigator's and the app's scene's, which the debug tools ask the app for too; the director's, which they may ask.
set(app_call "(Navigator|SceneMain)::(current|getRunning)[ \t]*\\(")
set(director_call "getRunningScene[ \t]*\\(")

set(found "")
file(GLOB_RECURSE files RELATIVE ${classes} ${classes}/*.h ${classes}/*.cpp)
foreach(file ${files})
    if(file MATCHES "^App/")
        continue()
    elseif(file MATCHES "^Debug/")
        set(call_pattern "${app_call}")
    else()
        set(call_pattern "${app_call}|${director_call}")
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
