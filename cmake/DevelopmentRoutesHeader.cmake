# The table of development routes, content/common/development.routes, becomes the generated header
# "DevelopmentRoutes.h", from which the server and its callers are both built; it is written at configure time.

include(${CMAKE_CURRENT_LIST_DIR}/ConstantName.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TableLines.cmake)

function(development_routes_header table output)
    set(prefix "/dev/")
    set(names "")
    set(route_part "")
    set(all_part "")
    table_lines(${table} lines)
    foreach(line ${lines})
        if(NOT line MATCHES "^route[ \t]+([a-z]+)[ \t]*$")
            message(FATAL_ERROR "${table}: a line is \"route NAME\", a name in lower case: ${line}")
        endif()
        set(name ${CMAKE_MATCH_1})
        if(name IN_LIST names)
            message(FATAL_ERROR "${table}: the route \"${name}\" is given twice")
        endif()
        list(APPEND names ${name})
        constant_name(${name} constant)
        string(APPEND route_part "inline constexpr Route ${constant}{\"${name}\", \"${prefix}${name}\"};\n")
        string(APPEND all_part "&${constant}, ")
    endforeach()
    string(REGEX REPLACE ", $" "" all_part "${all_part}")

    file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DevelopmentRoutes.h.in template)
    string(CONFIGURE "${template}" header @ONLY)
    file(CONFIGURE OUTPUT ${output} CONTENT "${header}" @ONLY)
endfunction()

set(development_routes ${PROJECT_SOURCE_DIR}/content/common/development.routes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${development_routes}
                                                               ${CMAKE_CURRENT_LIST_DIR}/DevelopmentRoutes.h.in)
development_routes_header(${development_routes} ${PROJECT_BINARY_DIR}/generated/DevelopmentRoutes.h)
