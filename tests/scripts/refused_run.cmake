# Runs `burger --headless --script SCRIPT [--shots SHOTS]` and checks that the run is
# refused: exit code 2 and a message holding SAYS. With TEXT, SCRIPT is first written
# with that one line.
# cmake -DBURGER=exe -DSCRIPT=file [-DTEXT=line] [-DSHOTS=dir] -DSAYS=text -P refused_run.cmake
if(DEFINED TEXT)
  file(WRITE ${SCRIPT} "${TEXT}\n")
endif()
set(shots)
if(DEFINED SHOTS)
  set(shots --shots ${SHOTS})
endif()
execute_process(COMMAND ${BURGER} --headless --script ${SCRIPT} ${shots} RESULT_VARIABLE result ERROR_VARIABLE error)
string(FIND "${error}" "${SAYS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no \"${SAYS}\" in what burger said:\n${error}")
endif()
if(NOT result STREQUAL "2")
  message(FATAL_ERROR "exit code ${result}, expected 2; burger said:\n${error}")
endif()
