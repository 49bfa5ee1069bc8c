# Runs `burger --headless --script SCRIPT [--shots SHOTS] [OPTIONS]` and checks that the
# run is refused: exit code EXIT (2 unless given) and a message holding SAYS. With TEXT,
# SCRIPT is first written with that one line.
# cmake -DBURGER=exe -DSCRIPT=file [-DTEXT=line] [-DSHOTS=dir] [-DOPTIONS=list] [-DEXIT=n] -DSAYS=text
#       -P refused_run.cmake
if(DEFINED TEXT)
  file(WRITE ${SCRIPT} "${TEXT}\n")
endif()
set(shots)
if(DEFINED SHOTS)
  set(shots --shots ${SHOTS})
endif()
if(NOT DEFINED EXIT)
  set(EXIT 2)
endif()
execute_process(COMMAND ${BURGER} --headless --script ${SCRIPT} ${shots} ${OPTIONS}
                RESULT_VARIABLE result ERROR_VARIABLE error)
string(FIND "${error}" "${SAYS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no \"${SAYS}\" in what burger said:\n${error}")
endif()
if(NOT result STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${result}, expected ${EXIT}; burger said:\n${error}")
endif()
