# Fails when the committed drawings differ from what tools/drawings.py generates, so a drawing is
# never edited by hand or left behind after the generator changed.
# cmake -DPYTHON=<python3> -DSOURCE=<source root> -DOUT=<scratch folder> -P drawings_current.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/drawings.py ${OUT}/drawings RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/drawings.py failed: ${status}")
endif()
file(GLOB generated RELATIVE ${OUT}/drawings ${OUT}/drawings/*.svg)
file(GLOB committed RELATIVE ${SOURCE}/resources/drawings ${SOURCE}/resources/drawings/*.svg)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "Drawings generated: ${generated}\nDrawings committed: ${committed}")
endif()
set(stale)
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/drawings/${name} ${SOURCE}/resources/drawings/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${name})
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/icons/kelvra.svg ${SOURCE}/resources/icons/kelvra.svg
                RESULT_VARIABLE differs)
if(differs)
  list(APPEND stale icons/kelvra.svg)
endif()
if(stale)
  message(FATAL_ERROR "Committed drawings differ from tools/drawings.py: ${stale}")
endif()
