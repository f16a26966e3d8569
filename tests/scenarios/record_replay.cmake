# Plays one scenario folder (DIR) with the runner (SIM) while recording it, then
# replays the journal: every checkpoint must match, and the replay must end
# with the same report and save the same bytes. WORK is a scratch folder.
include(${CMAKE_CURRENT_LIST_DIR}/scenario_args.cmake)
file(MAKE_DIRECTORY ${WORK})

execute_process(
  COMMAND ${SIM} --load ${DIR}/start.hr2 ${args} ${plan_args} --record ${WORK}/game.journal
          --save ${WORK}/played.hr2 --report
  OUTPUT_VARIABLE played ERROR_VARIABLE played_err RESULT_VARIABLE played_status)
if(NOT played_status MATCHES "^(0|5)$")
  message(FATAL_ERROR "the recorded run ended with status ${played_status}\n${played_err}")
endif()

execute_process(
  COMMAND ${SIM} --replay ${WORK}/game.journal --save ${WORK}/replayed.hr2 --report
  OUTPUT_VARIABLE replayed ERROR_VARIABLE replayed_err RESULT_VARIABLE replayed_status)
if(NOT replayed_status EQUAL 0)
  message(FATAL_ERROR "the replay ended with status ${replayed_status}\n${replayed_err}")
endif()
if(replayed_err MATCHES "ends without its exit line")
  message(FATAL_ERROR "the recorded journal has no exit line\n${replayed_err}")
endif()

# The played run's messages and report, against the replay's (which adds its
# own two counts before the report).
string(REGEX REPLACE "replayedTicks: [0-9]+\ncheckpoints: [0-9]+\n" "" replayed "${replayed}")
if(NOT played STREQUAL replayed)
  message(FATAL_ERROR "the replay's output differs:\n--- played\n${played}\n--- replayed\n${replayed}")
endif()
file(SHA256 ${WORK}/played.hr2 played_hash)
file(SHA256 ${WORK}/replayed.hr2 replayed_hash)
if(NOT played_hash STREQUAL replayed_hash)
  message(FATAL_ERROR "the replay saved other bytes than the played run")
endif()
