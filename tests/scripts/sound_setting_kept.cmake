# The speaker's setting holds from one run to the next, and a whole game after the menu's
# sound was turned off plays no effect and no music anywhere. One run turns it off in a
# fresh user folder; the settings file must then say so; a second run plays the whole game
# in that folder and its trace must hold scene loads but no sound and no music, where the
# same game in a folder of its own (sound on) holds both.
# cmake -DBURGER=exe -DOUT=dir -P sound_setting_kept.cmake, from the repository's top.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(play script folder trace)
  execute_process(COMMAND ${BURGER} --headless --script ${script} --user-dir ${folder} --trace ${trace}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} with --user-dir ${folder} failed (${result})")
  endif()
endfunction()

function(count trace event out)
  file(STRINGS ${trace} lines REGEX "\"event\":\"${event}\"")
  list(LENGTH lines n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

play(tests/play/sound/turn_sound_off.play ${OUT}/user ${OUT}/first.jsonl)
file(READ ${OUT}/user/settings.json kept)
if(NOT kept STREQUAL "{\"sound\":false,\"version\":1}\n")
  message(FATAL_ERROR "the settings file after turning the sound off holds: ${kept}")
endif()

play(tests/play/sound/sound_off_kept.play ${OUT}/user ${OUT}/kept.jsonl)
play(tests/play/game/whole_run.play ${OUT}/user ${OUT}/silent.jsonl)
play(tests/play/game/whole_run.play ${OUT}/heard ${OUT}/heard.jsonl)
foreach(run silent heard)
  count(${OUT}/${run}.jsonl scene scenes)
  count(${OUT}/${run}.jsonl sound sounds)
  count(${OUT}/${run}.jsonl music music)
  message(STATUS "${run}: ${scenes} scene loads, ${sounds} sounds, ${music} music changes")
  if(scenes LESS 10)
    message(FATAL_ERROR "${run}: the whole game loaded only ${scenes} scenes")
  endif()
  if(run STREQUAL "silent" AND (sounds GREATER 0 OR music GREATER 0))
    message(FATAL_ERROR "with the sound off, the whole game played ${sounds} sounds and ${music} music loops")
  endif()
  if(run STREQUAL "heard" AND (sounds EQUAL 0 OR music EQUAL 0))
    message(FATAL_ERROR "with the sound on, the whole game played ${sounds} sounds and ${music} music loops")
  endif()
endforeach()
