# Builds the Debian package from the build folder with cpack, checks it holds
# the manual pages and the documents, and runs lintian on it: no error, no
# warning and no informational tag that is not overridden with its reason.
#   cmake -DCPACK= -DLINTIAN= -DDPKG_DEB= -DCONFIG= -DWORK= -DSUPPRESS= -P check_package.cmake
# SUPPRESS: tags, separated by commas, not judged on this build (a Debug or sanitized build is not
# what is shipped, so its compiler flags are not the package's).
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${WORK}/*.deb)
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()
list(GET debs 0 deb)

execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file ./usr/share/man/man6/hibari2.6.gz ./usr/share/man/man6/hibari2-sim.6.gz
             ./usr/share/doc/hibari2/copyright ./usr/share/doc/hibari2/changelog.Debian.gz
             ./usr/share/lintian/overrides/hibari2)
  if(NOT contents MATCHES " ${file}\n")
    message(FATAL_ERROR "${deb} has no ${file}:\n${contents}")
  endif()
endforeach()

set(suppress "")
if(SUPPRESS)
  set(suppress --suppress-tags=${SUPPRESS})
endif()
execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning,info ${suppress} ${deb}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian ${deb}:\n${out}")
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "lintian finds fault with the package (${rc}):\n${out}${err}")
endif()
