# Runs `burger OPTION VALUE` and checks that the value is refused: exit code 2 and a
# message that names the option and the value and points to the help.
# cmake -DBURGER=exe -DOPTION=--fps -DVALUE=x -P refused_value.cmake
execute_process(COMMAND ${BURGER} ${OPTION} ${VALUE} RESULT_VARIABLE result ERROR_VARIABLE error)
foreach(part "burger: ${OPTION} takes " "; found '${VALUE}'" "(see burger --help)")
  string(FIND "${error}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${part}\" in what burger said:\n${error}")
  endif()
endforeach()
if(NOT result STREQUAL "2")
  message(FATAL_ERROR "exit code ${result}, expected 2; burger said:\n${error}")
endif()
