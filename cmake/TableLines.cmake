# table_lines(TABLE RESULT): the lines of one of the tables in content/ that say something. A blank line, or one whose
# first character past spaces and tabs is #, says nothing, in every table.
function(table_lines table result)
    file(STRINGS ${table} lines)
    set(said "")
    foreach(line ${lines})
        if(NOT line MATCHES "^[ \t]*(#|$)")
            list(APPEND said "${line}")
        endif()
    endforeach()
    set(${result} "${said}" PARENT_SCOPE)
endfunction()
