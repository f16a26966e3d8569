# Builds a type database from the installed type file alone and checks that a
# save file's name maps to the type the desktop entry opens.
#   cmake -DUPDATE_MIME_DATABASE= -DPACKAGES= -DWORK= -DDESKTOP= -P check_mime.cmake
file(REMOVE_RECURSE ${WORK})
set(db ${WORK}/mime)
file(MAKE_DIRECTORY ${db}/packages)
file(GLOB defs ${PACKAGES}/*.xml)
file(COPY ${defs} DESTINATION ${db}/packages)
# The database is searched for there, so the tool has nothing to warn about
# but the type file itself.
set(ENV{XDG_DATA_DIRS} ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK})
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${db} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "update-mime-database rejects the type file (${rc}):\n${err}")
endif()
file(READ ${db}/globs2 globs)
if(NOT globs MATCHES "\n[0-9]+:([^:]+):\\*\\.hr2\n")
  message(FATAL_ERROR "no type for *.hr2 in the built database:\n${globs}")
endif()
set(type ${CMAKE_MATCH_1})
file(READ ${DESKTOP} entry)
if(NOT entry MATCHES "\nMimeType=[^\n]*${type};")
  message(FATAL_ERROR "*.hr2 is ${type}, which the desktop entry does not open")
endif()
message(STATUS "*.hr2 is ${type}, opened by the game")
