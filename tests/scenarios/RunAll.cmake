# Plays every scenario in DIR with the marchlines command and fails if any of them fails.
#   cmake -DMARCHLINES=<program> -DDIR=<folder> [-DASSETS=<folder>] -P RunAll.cmake
if(NOT MARCHLINES OR NOT DIR)
  message(FATAL_ERROR "RunAll.cmake needs -DMARCHLINES=<program> and -DDIR=<folder>")
endif()
set(assets_args)
if(ASSETS)
  set(assets_args --assets ${ASSETS})
endif()

file(GLOB scenarios ${DIR}/*.json)
list(SORT scenarios)
if(NOT scenarios)
  message(FATAL_ERROR "no scenarios under ${DIR}")
endif()

set(failed)
foreach(scenario ${scenarios})
  get_filename_component(name ${scenario} NAME)
  execute_process(COMMAND ${MARCHLINES} ${assets_args} scenario ${scenario}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(STATUS "passed ${name}")
  else()
    # Only the checks that failed and the summary; the full log is one command away.
    string(REGEX MATCHALL "[^\n]*\"passed\":false[^\n]*" failures "${out}")
    string(REPLACE ";" "\n" failures "${failures}")
    message("FAILED ${name} (exit ${status})\n${failures}\n${err}")
    list(APPEND failed ${name})
  endif()
endforeach()

list(LENGTH scenarios total)
if(failed)
  list(LENGTH failed count)
  string(REPLACE ";" ", " failed "${failed}")
  message(FATAL_ERROR "${count} of ${total} scenarios failed: ${failed}")
endif()
message(STATUS "all ${total} scenarios passed")
