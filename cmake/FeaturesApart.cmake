# Fails when two folders of Classes include each other. A folder is a level of the game (UtilClasses, Models,
# BaseClasses, Animations, ScreenKit, App, Debug) or a feature of Classes/Layers (Layers/Album, Layers/Shared, ...).
# A screen opens another by its type, through the navigator, rather than by including it, and what two features share
# lives in Layers/Shared, below them both, so that a feature can be read, changed or taken out without the other.
#   cmake -DROOT=path/to/tree -P FeaturesApart.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(ROOT ${ROOT} ABSOLUTE)
set(classes ${ROOT}/Classes)
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](Classes/)?([^>\"]+)[>\"]")

# The folder, as above, that a path below Classes lies in; empty for a file of Classes itself or a path elsewhere.
function(folder_of path variable)
    set(folder "")
    if(path MATCHES "^Layers/([A-Za-z0-9_]+)/")
        set(folder "Layers/${CMAKE_MATCH_1}")
    elseif(path MATCHES "^([A-Za-z0-9_]+)/" AND IS_DIRECTORY ${classes}/${CMAKE_MATCH_1})
        set(folder "${CMAKE_MATCH_1}")
    endif()
    set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

# Each edge is "FROM>TO", with the first file that makes it in by_FROM_TO (a slash written as an underscore).
set(edges "")
file(GLOB_RECURSE files RELATIVE ${classes} ${classes}/*.h ${classes}/*.cpp)
foreach(file ${files})
    folder_of(${file} from)
    if(NOT from)
        continue()
    endif()
    file(STRINGS ${classes}/${file} lines REGEX "${include_pattern}")
    foreach(line ${lines})
        string(REGEX REPLACE "${include_pattern}.*" "\\2" header "${line}")
        folder_of(${header} to)
        if(NOT to OR to STREQUAL from)
            continue()
        endif()
        if(NOT "${from}>${to}" IN_LIST edges)
            list(APPEND edges "${from}>${to}")
            string(REPLACE "/" "_" key "${from}_${to}")
            set(by_${key} ${file})
        endif()
    endforeach()
endforeach()

set(found "")
foreach(edge ${edges})
    string(REPLACE ">" ";" ends ${edge})
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(from STRLESS to AND "${to}>${from}" IN_LIST edges)
        string(REPLACE "/" "_" there "${from}_${to}")
        string(REPLACE "/" "_" back "${to}_${from}")
        string(APPEND found "\n  ${from} and ${to}: Classes/${by_${there}} and Classes/${by_${back}}")
    endif()
endforeach()

if(found)
    message(FATAL_ERROR "These folders of Classes include each other:${found}\n"
                        "Open the other screen by its type, through the navigator, reach upwards through an "
                        "interface that the higher side implements, or move what both use to Layers/Shared.")
endif()
