# A game in a window asked to open a bad scene stays on the scene it has: the loading
# screen, routing to a first step that cannot be made, logs why and goes on, and the run
# ends on the loading screen.
# cmake -DBURGER=exe -DOUT=dir -P window_refusal.cmake, from the repository's top.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{XDG_DATA_HOME} ${OUT}/data)
execute_process(COMMAND ${BURGER} --scene loadingscene --scene-dir tests/scenes/broken --frames 180
                        --trace ${OUT}/window.jsonl
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the window quit with ${result}:\n${errors}")
endif()
string(FIND "${errors}" "scene 'scene 2' refused" said)
string(FIND "${errors}" "scene 2.json: object 'yeast': controller 'yeastdrag': field 'yeast2'" named)
if(said EQUAL -1 OR named EQUAL -1)
  message(FATAL_ERROR "no refusal naming the file, object and field in:\n${errors}")
endif()
file(STRINGS ${OUT}/window.jsonl ends REGEX "\"event\":\"end\"")
string(JSON scene GET "${ends}" scene)
string(JSON frame GET "${ends}" frame)
if(NOT scene STREQUAL "loadingscene" OR NOT frame EQUAL 180)
  message(FATAL_ERROR "expected the run to end on the loading screen at frame 180: ${ends}")
endif()
