# Runs balsa as an installed copy (<prefix>/bin/balsa beside <prefix>/share/balsa/data, which it
# prefers to the build tree's data) whose data has one file broken by BREAK, and checks that the start
# fails with exit status 1 and a message matching EXPECT_OUTPUT.
#   BREAK=map       maps/SCENE_MAP_2.json asks for 2e9 noise octaves
#   BREAK=nomap     maps/SCENE_MAP_3.json is missing
#   BREAK=aircraft  every record of aircraft.json is bad
set(prefix ${WORK}/installed)
file(REMOVE_RECURSE ${prefix})
file(MAKE_DIRECTORY ${prefix}/bin ${prefix}/share/balsa)
# A hard link keeps the executable's own path (which is how it finds the installed data) without
# copying it; another file system gets a copy.
file(CREATE_LINK ${BALSA} ${prefix}/bin/balsa RESULT linked COPY_ON_ERROR)
file(COPY ${DATA} DESTINATION ${prefix}/share/balsa)
set(data ${prefix}/share/balsa/data)
if(BREAK STREQUAL "map")
  file(READ ${data}/maps/SCENE_MAP_2.json text)
  string(REGEX REPLACE "\"octaves\": *[0-9]+" "\"octaves\": 2000000000" text "${text}")
  file(WRITE ${data}/maps/SCENE_MAP_2.json "${text}")
elseif(BREAK STREQUAL "nomap")
  file(REMOVE ${data}/maps/SCENE_MAP_3.json)
elseif(BREAK STREQUAL "aircraft")
  file(READ ${data}/aircraft.json text)
  string(REPLACE "\"massKg\":" "\"massKg\": \"heavy\", \"x\":" text "${text}")
  file(WRITE ${data}/aircraft.json "${text}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${prefix}/bin/balsa --headless --frames 5
                        --data-dir ${WORK}/user-data
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "balsa exited with ${status}, expected 1")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match '${EXPECT_OUTPUT}'")
endif()
