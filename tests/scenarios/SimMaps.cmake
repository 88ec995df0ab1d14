# Plays every shipped map with the greedy bot and fails unless each seed is won; then plays the
# maps in LOSE with no bot at all and fails unless each is lost (a computer side must attack).
#   cmake -DMARCHLINES=<program> -DASSETS=<folder> [-DSEEDS=3] [-DSECONDS=300]
#         [-DMAPS=<map;...>] [-DSKIP=<map;...>] [-DLOSE=<map;...>]
#         -P SimMaps.cmake
# MAPS limits the run to those maps (ctest runs one map per test, side by side).
# SECONDS is game time per run, so a stalled map fails quickly instead of timing the test out.
cmake_policy(SET CMP0057 NEW)  # IN_LIST
if(NOT MARCHLINES OR NOT ASSETS)
  message(FATAL_ERROR "SimMaps.cmake needs -DMARCHLINES=<program> and -DASSETS=<folder>")
endif()
if(NOT SEEDS)
  set(SEEDS 3)
endif()
if(NOT SECONDS)
  set(SECONDS 300)
endif()

file(GLOB map_files ${ASSETS}/Levels/*.json)
set(maps)
foreach(file ${map_files})
  get_filename_component(map ${file} NAME_WE)
  if(NOT map IN_LIST SKIP AND (NOT MAPS OR map IN_LIST MAPS))
    list(APPEND maps ${map})
  endif()
endforeach()
list(SORT maps)
if(NOT maps)
  message(FATAL_ERROR "no maps under ${ASSETS}/Levels")
endif()

set(failed)
# One run of marchlines sim; the lines of runs that ended otherwise than expected are shown.
function(play bot expect map)
  execute_process(COMMAND ${MARCHLINES} --assets ${ASSETS} sim --map ${map} --bot ${bot}
                          --seeds ${SEEDS} --seconds ${SECONDS} --expect ${expect}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(STATUS "${bot}: ${map} ${expect} on seeds 1-${SEEDS}")
  else()
    string(REGEX MATCHALL "[^\n]*\"passed\":false[^\n]*" misses "${out}")
    string(REPLACE ";" "\n" misses "${misses}")
    message("FAILED ${bot}: ${map} should ${expect} (exit ${status})\n${misses}\n${err}")
    set(failed ${failed} "${bot}: ${map}" PARENT_SCOPE)
  endif()
endfunction()

foreach(map ${maps})
  play(greedy win "${map}")
endforeach()
foreach(map ${LOSE})
  if(NOT MAPS OR map IN_LIST MAPS)
    play(none lose "${map}")
  endif()
endforeach()

if(failed)
  list(LENGTH failed count)
  string(REPLACE ";" ", " failed "${failed}")
  message(FATAL_ERROR "${count} map checks failed: ${failed}")
endif()
message(STATUS "every map check passed")
