# Fails when an #include points the wrong way. The game's levels include only what lies below them:
# Debug -> App -> Layers -> ScreenKit -> Animations -> BaseClasses -> Models -> UtilClasses -> engine and the shared
# part of platform (Host.h, Url.h), never a device of its own. The engine and the devices know nothing of the game, the shared part of
# platform stands on its own, and the server shares no code with the game, so that each checks the other. Something
# low that must reach something high does so through an interface or an event that the high side implements.
#   cmake -DROOT=path/to/tree -P IncludeDirection.cmake
get_filename_component(ROOT ${ROOT} ABSOLUTE)

# The game's levels, from the bottom up; a folder may include its own level and those before it.
set(levels UtilClasses Models BaseClasses Animations ScreenKit Layers App Debug)
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(found "")

# Adds to `found` every include that matches `refused` in the files that the further arguments match.
function(refuse refused why)
    list(TRANSFORM ARGN PREPEND ${ROOT}/)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ARGN})
    foreach(file ${files})
        file(STRINGS ${ROOT}/${file} lines REGEX "${include_pattern}")
        foreach(line ${lines})
            string(REGEX REPLACE "${include_pattern}.*" "\\1" header "${line}")
            if(header MATCHES "${refused}")
                string(APPEND found "\n  ${file}: ${header} (${why})")
            endif()
        endforeach()
    endforeach()
    set(found "${found}" PARENT_SCOPE)
endfunction()

set(game "^(Classes/)?(UtilClasses|Models|BaseClasses|Animations|ScreenKit|Layers|App|Debug)/")
list(LENGTH levels count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    list(GET levels ${index} level)
    list(SUBLIST levels ${index} -1 above)
    list(POP_FRONT above)
    string(REPLACE "|" ";" folders "${level}")
    foreach(folder ${folders})
        set(sources Classes/${folder}/*.h Classes/${folder}/*.cpp)
        if(above)
            list(JOIN above "|" higher)
            refuse("^(Classes/)?(${higher})/" "a higher level" ${sources})
        endif()
        refuse("^platform/.*/" "a device of its own" ${sources})
    endforeach()
endforeach()
refuse("${game}|^(platform|server|tools)/|^Classes/" "the engine knows nothing of the game" engine/*.h engine/*.cpp)
refuse("${game}|^(engine|platform|tools)/|^Classes/" "the server shares no code with the game" server/*.h server/*.cpp)
refuse("${game}|^(server|tools)/|^Classes/" "a device knows nothing of the game" platform/*.h platform/*.cpp)
refuse("^(engine|platform/.*)/" "the game's door to the device stands on its own" platform/Host.h platform/Url.h platform/Url.cpp)

if(found)
    message(FATAL_ERROR "These includes point the wrong way:${found}\n"
                        "Reach upwards through an interface or an event that the higher side implements.")
endif()
