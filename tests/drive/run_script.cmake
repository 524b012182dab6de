# Plays one drive script: cmake -DDRIVE=<zorv_drive> -DSCRIPT=<file> -DDATA=<dir> -DWORK=<dir>
#     -P run_script.cmake
# The game runs in a fresh WORK directory that links the data files. Comment lines of the
# script say what the run needs and shows:
#     # switches: NOW WINDOW          the game's command line
#     # expect: text                  standard output holds this text
#     # reject: text                  standard output lacks this text
#     # expect-file: name             the run leaves this file in its directory
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(name VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS)
    if(EXISTS ${DATA}/${name})
        file(CREATE_LINK ${DATA}/${name} ${WORK}/${name} SYMBOLIC)
    endif()
endforeach()

file(STRINGS ${SCRIPT} lines)
set(switches "")
set(expected "")
set(rejected "")
set(files "")
foreach(line IN LISTS lines)
    if(line MATCHES "^# switches:(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" words)
        separate_arguments(words UNIX_COMMAND "${words}")
        list(APPEND switches ${words})
    elseif(line MATCHES "^# expect:(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" text)
        list(APPEND expected "${text}")
    elseif(line MATCHES "^# reject:(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" text)
        list(APPEND rejected "${text}")
    elseif(line MATCHES "^# expect-file:(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" name)
        list(APPEND files "${name}")
    endif()
endforeach()

execute_process(COMMAND ${DRIVE} ${SCRIPT} ${switches}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 100)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "zorv_drive ended with ${status}\n${output}\n${errors}")
endif()
foreach(text IN LISTS expected)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The output lacks \"${text}\":\n${output}\n${errors}")
    endif()
endforeach()
foreach(text IN LISTS rejected)
    string(FIND "${output}" "${text}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "The output holds \"${text}\":\n${output}\n${errors}")
    endif()
endforeach()
foreach(name IN LISTS files)
    if(NOT EXISTS ${WORK}/${name})
        message(FATAL_ERROR "The run left no ${name}:\n${output}\n${errors}")
    endif()
endforeach()
