# Checks that two builds of the game for different machines keep the same files and the same
# world: cmake -DSELF=<zorv_drive> -DSELF_DATA=<dir> -DPEER=<zorv_drive> -DPEER_DATA=<dir>
#     -DWORK=<dir> -P cross_check.cmake
# Each build makes the same data files, records the same demo and saves the same game from the
# same moves; each plays back the other's demo to the same world hash at every step, and loads
# the other's saved game to the same world, which it saves again to the same file.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(data_files VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS DEMO1_3.DMO)

foreach(name IN LISTS data_files)
    file(SHA256 ${SELF_DATA}/${name} a)
    file(SHA256 ${PEER_DATA}/${name} b)
    if(NOT a STREQUAL b)
        message(FATAL_ERROR "The two builds made different ${name}")
    endif()
endforeach()

# Runs `script` with the build `who` (self or peer) in a fresh directory `dir` that links that
# build's data and copies `files` from `from`; sets <dir>_output to what it printed.
function(play who script dir from)
    if(who STREQUAL "self")
        set(program ${SELF})
        set(data ${SELF_DATA})
    else()
        set(program ${PEER})
        set(data ${PEER_DATA})
    endif()
    set(run ${WORK}/${dir})
    file(REMOVE_RECURSE ${run})
    file(MAKE_DIRECTORY ${run})
    foreach(name VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS)
        file(CREATE_LINK ${data}/${name} ${run}/${name} SYMBOLIC)
    endforeach()
    foreach(name IN LISTS ARGN)
        file(COPY ${WORK}/${from}/${name} DESTINATION ${run})
    endforeach()
    execute_process(COMMAND ${program} ${here}/${script}.drive NOW WINDOW NOSOUND
                    WORKING_DIRECTORY ${run}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    TIMEOUT 100)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} on the ${who} build ended with ${status}\n${output}\n${errors}")
    endif()
    string(FIND "${output}" "\nhash " at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${script} on the ${who} build printed no hash\n${output}\n${errors}")
    endif()
    set(${dir}_output "${output}" PARENT_SCOPE)
endfunction()

# Fails unless the runs `a` and `b` printed the same and left the same `files`.
function(same what a b)
    if(NOT "${${a}_output}" STREQUAL "${${b}_output}")
        file(WRITE ${WORK}/${a}.out "${${a}_output}")
        file(WRITE ${WORK}/${b}.out "${${b}_output}")
        message(FATAL_ERROR "${what}: the two builds printed different worlds; "
                            "see ${WORK}/${a}.out and ${WORK}/${b}.out")
    endif()
    foreach(name IN LISTS ARGN)
        file(SHA256 ${WORK}/${a}/${name} one)
        file(SHA256 ${WORK}/${b}/${name} other)
        if(NOT one STREQUAL other)
            message(FATAL_ERROR "${what}: the two builds wrote different ${name}")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
play(self record record_self "")
play(peer record record_peer "")
same("Recording" record_self record_peer DEMO1_3.DMO zorvgam0.zor)

foreach(maker self peer)
    foreach(player self peer)
        play(${player} playback play_${maker}_${player} record_${maker} DEMO1_3.DMO)
        play(${player} load load_${maker}_${player} record_${maker} zorvgam0.zor)
    endforeach()
    same("The ${maker} build's demo" play_${maker}_self play_${maker}_peer)
    same("The ${maker} build's saved game" load_${maker}_self load_${maker}_peer zorvgam1.zor)
endforeach()
message(STATUS "Both builds recorded, played and loaded alike")
