# constant_name(NAME RESULT): the kPascalCase constant of a snake_case or camelCase name, as the generated headers name
# what a table spells: friend_search_code and friendSearchCode give kFriendSearchCode.
function(constant_name name result)
    string(REPLACE "_" ";" pieces "${name}")
    set(constant "k")
    foreach(piece ${pieces})
        string(SUBSTRING ${piece} 0 1 first)
        string(TOUPPER ${first} first)
        string(SUBSTRING ${piece} 1 -1 rest)
        string(APPEND constant "${first}${rest}")
    endforeach()
    set(${result} ${constant} PARENT_SCOPE)
endfunction()
