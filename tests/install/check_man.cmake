# Renders an installed manual page as man does, and checks it renders without a
# warning, has the sections a reader looks for, and documents every option the
# program's --help lists.
#   cmake -DMAN= -DPAGE= -DPROGRAM= -DSECTIONS= -DWORDS= -P check_man.cmake
cmake_policy(VERSION 3.25)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANWIDTH} 80)
set(ENV{MAN_KEEP_FORMATTING} "")
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE} (${rc}):\n${err}")
endif()

set(errors "")
foreach(section NAME SYNOPSIS DESCRIPTION ${SECTIONS})
  if(NOT text MATCHES "\n${section}\n")
    string(APPEND errors "  no ${section} section\n")
  endif()
endforeach()
# Justified lines may hold two blanks between words.
string(REGEX REPLACE "  +" " " flat "${text}")
foreach(word IN LISTS WORDS)
  string(FIND "${flat}" "${word}" at)
  if(at EQUAL -1)
    string(APPEND errors "  does not mention ${word}\n")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${rc})")
endif()
string(REGEX MATCHALL "\n  --[a-z-]+" options "${help}")
if(options STREQUAL "")
  string(APPEND errors "  ${PROGRAM} --help lists no option\n")
endif()
foreach(option IN LISTS options)
  string(STRIP "${option}" option)
  if(NOT text MATCHES "\n       ${option}[ \n]")
    string(APPEND errors "  does not describe ${option}\n")
  endif()
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${PAGE}:\n${errors}\n${text}")
endif()
message(STATUS "${PAGE} renders, with every option of --help")
