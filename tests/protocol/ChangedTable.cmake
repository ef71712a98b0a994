# Generates the protocol header from a copy of the table in which an action's kind, a bound and two text rules are
# changed, and builds a file of each side against it: each holds what the copy says, and neither builds against the
# table as it stands. Then from a copy in which a key is spelt anew: the game's requests and the server's readers that
# use it no longer build, so that neither side can go on with the old spelling. Last, from a copy in which a key of the
# answers is: the same of the server's writers and the game's stores, while the requests, which do not carry it, do.
cmake_minimum_required(VERSION 3.25)
set(table ${ROOT}/content/common/protocol.table)
file(READ ${table} text)
set(changes
    "key friend_key             number  1  4" "key friend_key             number  1  9"
    "text requestMessage       50  refused" "text requestMessage       40  allowed"
    "text message              50  refused  blank  blank" "text message              50  refused  empty  empty"
    "action friendList                 changes" "action friendList                 reads  ")
list(LENGTH changes count)
math(EXPR last "${count} - 1")
foreach(place RANGE 0 ${last} 2)
    math(EXPR next "${place} + 1")
    list(GET changes ${place} from)
    list(GET changes ${next} to)
    string(FIND "${text}" "${from}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the table no longer holds \"${from}\": change this test with it")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
endforeach()
function(generate folder text)
    file(WRITE ${folder}/protocol.table "${text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${folder}/protocol.table -DOUTPUT=${folder}/Protocol.h -P
                            ${ROOT}/cmake/ProtocolHeader.cmake RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the changed table makes no header")
    endif()
endfunction()

# Whether FILE builds against the protocol header in HEADER.
function(builds file header result)
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${header} -I${ROOT} -I${ROOT}/Classes -I${GENERATED}
                            ${ROOT}/${file}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    else()
        set(${result} TRUE PARENT_SCOPE)
    endif()
    set(said "${said}" PARENT_SCOPE)
endfunction()

set(changed ${WORK}/changed)
generate(${changed} "${text}")

foreach(side GameSide ServerSide)
    builds(tests/protocol/${side}.cpp ${changed} built)
    if(NOT built)
        message(FATAL_ERROR "${side} does not take the changed table:\n${said}")
    endif()
    builds(tests/protocol/${side}.cpp ${GENERATED} built)
    if(built)
        message(FATAL_ERROR "${side} builds against the table as it stands, so it shows nothing")
    endif()
endforeach()

file(READ ${table} text)
string(REPLACE "key friend_search_code " "key friend_code " text "${text}")
string(REPLACE "friend_list.friend_search_code" "friend_list.friend_code" text "${text}")
string(REGEX REPLACE "([ \t])friend_search_code([ \t\n])" "\\1friend_code\\2" text "${text}")
set(renamed ${WORK}/renamed)
generate(${renamed} "${text}")
# Each file named after HEADER builds against the table as it stands and not against the header in HEADER.
function(stop_building header)
    foreach(user ${ARGN})
        builds(${user} ${GENERATED} built)
        if(NOT built)
            message(FATAL_ERROR "${user} does not build against the table as it stands:\n${said}")
        endif()
        builds(${user} ${header} built)
        if(built)
            message(FATAL_ERROR "${user} builds with a key that the table no longer holds")
        endif()
    endforeach()
endfunction()
stop_building(${renamed} Classes/Models/Friend/FriendRequests.cpp server/features/social/Friendship.cpp)

file(READ ${table} text)
string(REGEX REPLACE "([ \t.])friend_search_code:" "\\1friend_code:" answered "${text}")
if(answered STREQUAL text)
    message(FATAL_ERROR "the table's answers no longer hold \"friend_search_code\": change this test with it")
endif()
set(renamed ${WORK}/renamed-answer)
generate(${renamed} "${answered}")
stop_building(${renamed} Classes/Models/Friend/FriendListModelManager.cpp Classes/Models/Ranking/RankingListModelManager.cpp
              server/features/social/Friendship.cpp server/features/social/MessageHistory.cpp)
builds(Classes/Models/Friend/FriendRequests.cpp ${renamed} built)
if(NOT built)
    message(FATAL_ERROR "the requests do not build with a key of an answer spelt anew:\n${said}")
endif()
