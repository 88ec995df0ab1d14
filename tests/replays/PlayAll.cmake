# Plays every recording in DIR back with the marchlines command and fails if any hash differs.
#   cmake -DMARCHLINES=<program> -DDIR=<folder> [-DASSETS=<folder>]
#         [-DEMULATOR=<runner> [-DEMULATOR_ARG=<flag>]] -P PlayAll.cmake
# EMULATOR runs a program that is not native (node for the WebAssembly build).
if(NOT MARCHLINES OR NOT DIR)
  message(FATAL_ERROR "PlayAll.cmake needs -DMARCHLINES=<program> and -DDIR=<folder>")
endif()
set(assets_args)
if(ASSETS)
  set(assets_args --assets ${ASSETS})
endif()

file(GLOB replays ${DIR}/*.json)
list(SORT replays)
if(NOT replays)
  message(FATAL_ERROR "no replays under ${DIR}")
endif()

set(failed)
foreach(replay ${replays})
  get_filename_component(name ${replay} NAME)
  execute_process(COMMAND ${EMULATOR} ${EMULATOR_ARG} ${MARCHLINES} ${assets_args} replay play ${replay}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(STATUS "passed ${name}")
  else()
    string(REGEX MATCHALL "[^\n]*\"mismatch\"[^\n]*" misses "${out}")
    message("FAILED ${name} (exit ${status})\n${misses}\n${err}")
    list(APPEND failed ${name})
  endif()
endforeach()

list(LENGTH replays total)
if(failed)
  list(LENGTH failed count)
  string(REPLACE ";" ", " failed "${failed}")
  message(FATAL_ERROR "${count} of ${total} replays differ: ${failed}")
endif()
message(STATUS "all ${total} replays match")
