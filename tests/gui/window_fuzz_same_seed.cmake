# Runs the window fuzzer twice with one seed and a number of actions, keeping
# every game's journal, and requires the two runs' journals to be the same
# bytes: the seed alone decides what the player does and what the game does.
# cmake -DFUZZ=... -DSEED=... -DACTIONS=... -DOUT=... -P window_fuzz_same_seed.cmake
foreach(run a b)
  file(REMOVE_RECURSE ${OUT}/${run})
  file(MAKE_DIRECTORY ${OUT}/${run})
  execute_process(COMMAND ${FUZZ} --seed ${SEED} --actions ${ACTIONS} --seconds 600 --keep
                          --out ${OUT}/${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out_${run} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out_${run}}\n${err}")
  endif()
  file(GLOB journals_${run} RELATIVE ${OUT}/${run} ${OUT}/${run}/*.journal)
endforeach()
list(LENGTH journals_a count)
if(count EQUAL 0)
  message(FATAL_ERROR "no journals kept:\n${out_a}")
endif()
if(NOT journals_a STREQUAL journals_b)
  message(FATAL_ERROR "the runs kept different games: ${journals_a} / ${journals_b}")
endif()
foreach(j ${journals_a})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/a/${j} ${OUT}/b/${j}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${j} differs between two runs of seed ${SEED}")
  endif()
endforeach()
message(STATUS "${count} journals, the same bytes in both runs")
