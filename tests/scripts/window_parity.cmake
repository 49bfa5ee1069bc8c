# Plays a script of one `frames N` line in the headless runner and N game steps in a
# window on SDL's offscreen driver, both from the script's "# run:" options, and checks
# that the two traces close on the same record: frame, game time, scene and fills.
# cmake -DBURGER=exe -DPLAY=file.play -DOUT=dir -P window_parity.cmake, from the
# repository's top.
file(STRINGS ${PLAY} run REGEX "^# run:")
file(STRINGS ${PLAY} frames REGEX "^frames [0-9]+$")
list(LENGTH frames count)
if(NOT run OR NOT count EQUAL 1)
  message(FATAL_ERROR "${PLAY}: needs one '# run:' line and one 'frames N' line")
endif()
string(REGEX REPLACE "^# run:(.*)$" "\\1" options "${run}")
separate_arguments(options UNIX_COMMAND "${options}")
string(REGEX REPLACE "^frames " "" frames "${frames}")

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ${BURGER} --headless --script ${PLAY} --trace ${OUT}/headless.jsonl ${options}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "headless run failed (${result})")
endif()

set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
# The window's art cache goes here, not into the user's own folder.
set(ENV{XDG_DATA_HOME} ${OUT}/data)
execute_process(COMMAND ${BURGER} ${options} --frames ${frames} --trace ${OUT}/window.jsonl
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "window run failed (${result})")
endif()

foreach(run headless window)
  file(STRINGS ${OUT}/${run}.jsonl ends REGEX "\"event\":\"end\"")
  list(LENGTH ends count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${run}: ${count} end records in ${OUT}/${run}.jsonl")
  endif()
  set(${run} "${ends}")
  message(STATUS "${run}: ${ends}")
endforeach()

string(JSON frame GET "${window}" frame)
string(JSON fill GET "${window}" fills barfill)
if(NOT frame EQUAL frames OR NOT fill GREATER 0 OR NOT fill LESS 1)
  message(FATAL_ERROR "the window stopped at frame ${frame} with the bar at ${fill}: "
                      "expected frame ${frames} with the bar part-filled")
endif()
if(NOT window STREQUAL headless)
  message(FATAL_ERROR "the runs end apart:\n  headless ${headless}\n  window   ${window}")
endif()
