# Runs `balsa --headless --seconds 3 --data-dir DATA` from an empty data folder and checks the cold
# start: the first scene, then "LoadingScene", then the scene at build index 2, with at least 0.3 s of
# real time spent in the loading scene before its load starts, a clean exit and a valid settings file.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${BALSA} --headless --seconds 3 --data-dir ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
message("${log}")
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "balsa exited with ${status}")
endif()

# Each step must appear after the previous one.
set(rest "${log}")
foreach(step "Scene loaded: FirstScene \\(single\\)" "Scene loaded: LoadingScene \\(single\\)"
             "loading build index 2 \\(([A-Za-z_]+)\\) after ([0-9.]+) s")
  string(REGEX MATCH "${step}.*" tail "${rest}")
  if(NOT tail)
    message(FATAL_ERROR "missing, or out of order: ${step}")
  endif()
  set(rest "${tail}")
endforeach()
set(cold_start "${CMAKE_MATCH_1}")
set(waited "${CMAKE_MATCH_2}")
if(waited LESS 0.3)
  message(FATAL_ERROR "the loading scene started its load after ${waited} s of real time (at least 0.3 expected)")
endif()
if(NOT rest MATCHES "Scene loaded: ${cold_start} \\(single\\)")
  message(FATAL_ERROR "the cold-start scene ${cold_start} was not loaded")
endif()

file(READ "${DATA}/settings.json" settings)
foreach(kind float int string)
  string(JSON type ERROR_VARIABLE json_error TYPE "${settings}" ${kind})
  if(json_error OR NOT type STREQUAL "OBJECT")
    message(FATAL_ERROR "settings.json is not a valid settings file: ${json_error}\n${settings}")
  endif()
endforeach()
