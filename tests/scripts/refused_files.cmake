# What stands where a file of the game should be (a pipe, /dev/zero, a file past its
# bound, /dev/full to write a trace, a screenshot or a sound to, a folder that is missing
# or empty) is refused at once with the file named: exit code 2 for a script, a write or
# the check's folders, 3 for the game's data; a gate whose card cannot be made ends a test
# run as bad data. No case may hang: each has a time limit.
# cmake -DBURGER=exe -DOUT=dir -P refused_files.cmake, from the repository's top.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/pipe ${OUT}/zero ${OUT}/empty ${OUT}/shots)
file(WRITE ${OUT}/one.play "frames 1\n")
execute_process(COMMAND mkfifo ${OUT}/pipe.play ${OUT}/pipe/start.json)
file(CREATE_LINK /dev/zero ${OUT}/zero.play SYMBOLIC)
file(CREATE_LINK /dev/zero ${OUT}/zero/start.json SYMBOLIC)
file(WRITE ${OUT}/huge.play "frames 1\n")
execute_process(COMMAND truncate -s 2G ${OUT}/huge.play)

function(refused exit says)
  execute_process(COMMAND ${BURGER} ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error TIMEOUT 60)
  string(FIND "${error}" "${says}" at)
  if(at EQUAL -1 OR NOT result STREQUAL "${exit}")
    message(SEND_ERROR "burger ${ARGN}: expected exit ${exit} and \"${says}\", found exit ${result}:\n${error}")
  endif()
endfunction()

refused(2 "${OUT}/pipe.play: is a pipe, not a play script" --headless --script ${OUT}/pipe.play)
refused(2 "${OUT}/zero.play: is a device, not a play script" --headless --script ${OUT}/zero.play)
refused(2 "${OUT}/huge.play: 2147483648 bytes, larger than a play script may be" --headless --script ${OUT}/huge.play)
refused(3 "${OUT}/pipe/start.json: is a pipe, not a scene file"
        --headless --script ${OUT}/one.play --scene start --scene-dir ${OUT}/pipe)
refused(3 "${OUT}/zero/start.json: is a device, not a scene file"
        --headless --script ${OUT}/one.play --scene start --scene-dir ${OUT}/zero)
refused(2 "/dev/full: cannot write the trace: No space left on device"
        --headless --script ${OUT}/one.play --trace /dev/full)
file(CREATE_LINK /dev/full ${OUT}/shots/full.png SYMBOLIC)
file(WRITE ${OUT}/shot.play "frames 1\nscreenshot full\n")
refused(2 "shot.play:2: ${OUT}/shots/full.png: cannot write the screenshot: No space left on device"
        --headless --script ${OUT}/shot.play --shots ${OUT}/shots)
refused(3 "tap_rate.play:4: tests/scenes/brokengate/parental gate.json: object 'gate'"
        --headless --script tests/scenes/brokengate/tap_rate.play --scene-dir tests/scenes/brokengate)
refused(2 "/dev/full: cannot write the sound: No space left on device" --render-sound click /dev/full)
refused(2 "burger --check: --assets: ${OUT}/nowhere: no such folder" --check --assets ${OUT}/nowhere)
refused(2 "burger --check: --assets: ${OUT}/scenes: no such folder" --check --assets ${OUT})
refused(2 "burger --check: --scene-dir: ${OUT}/nowhere: no such folder" --check --scene-dir ${OUT}/nowhere)
refused(2 "burger --check: --scene-dir: ${OUT}/empty: holds no scene" --check --scene-dir ${OUT}/empty)
