# Fails when two folders of Classes/Layers include each other. A screen opens another by its type, through the
# navigator, rather than by including it, and what two features share lives in Layers/Shared, below them both, so
# that a feature can be read, changed or taken out without the other. Layers/Shell stands aside: it holds both the
# base that every screen stands on and the table and wiring that name every screen.
#   cmake -DROOT=path/to/tree -P FeaturesApart.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(ROOT ${ROOT} ABSOLUTE)
set(layers ${ROOT}/Classes/Layers)
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](Classes/)?Layers/([A-Za-z0-9_]+)/[^>\"]+[>\"]")

# Each edge is "FROM>TO", with the first file that makes it in by_FROM_TO.
set(edges "")
file(GLOB_RECURSE files RELATIVE ${layers} ${layers}/*.h ${layers}/*.cpp)
foreach(file ${files})
    string(REGEX MATCH "^[^/]+" from "${file}")
    if(from STREQUAL "Shell" OR from STREQUAL file)
        continue()
    endif()
    file(STRINGS ${layers}/${file} lines REGEX "${include_pattern}")
    foreach(line ${lines})
        string(REGEX REPLACE "${include_pattern}.*" "\\2" to "${line}")
        if(to STREQUAL from OR to STREQUAL "Shell")
            continue()
        endif()
        if(NOT "${from}>${to}" IN_LIST edges)
            list(APPEND edges "${from}>${to}")
            set(by_${from}_${to} ${file})
        endif()
    endforeach()
endforeach()

set(found "")
foreach(edge ${edges})
    string(REPLACE ">" ";" ends ${edge})
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(from STRLESS to AND "${to}>${from}" IN_LIST edges)
        string(APPEND found "\n  ${from} and ${to}: Classes/Layers/${by_${from}_${to}} and Classes/Layers/${by_${to}_${from}}")
    endif()
endforeach()

if(found)
    message(FATAL_ERROR "These folders of Classes/Layers include each other:${found}\n"
                        "Open the other screen by its type, or move what both use to Layers/Shared.")
endif()
