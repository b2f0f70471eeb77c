# Runs lupdate on the sources, as the update_translations target does, into a copy of each committed
# .ts file, and fails when the copy differs from the committed file (a text added, changed or
# removed in the sources and not updated) or holds an entry without its translation or one the
# sources no longer have.
#
# -DLUPDATE=<lupdate> -DGENERATOR=<GenerateLUpdateProject.cmake> -DOPTIONS=<lupdate options>
# -DWORK=<scratch folder> -DCATALOGUES=<the target's lupdate project .cmake>=<committed .ts>,...

separate_arguments(OPTIONS UNIX_COMMAND "${OPTIONS}")
set(problems "")

function(check_catalogue PROJECT TS WORK)
  get_filename_component(name "${TS}" NAME)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  file(COPY "${TS}" DESTINATION "${WORK}")
  set(copy "${WORK}/${name}")
  file(WRITE "${WORK}/project.cmake" "include(\"${PROJECT}\")\nset(lupdate_translations \"${copy}\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${WORK}/project.cmake -DOUT_FILE=${WORK}/project.json
                          -P "${GENERATOR}"
                  RESULT_VARIABLE failed)
  if(failed)
    string(APPEND problems "The lupdate project for ${name} could not be written\n")
    set(problems "${problems}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${OPTIONS}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    string(APPEND problems "lupdate failed on ${name}:\n${out}\n")
    set(problems "${problems}" PARENT_SCOPE)
    return()
  endif()

  file(READ "${copy}" updated)
  foreach(mark unfinished vanished obsolete)
    string(REGEX MATCHALL "<source>[^<]*</source>([^<]|<[a-z]*comment>[^<]*</[a-z]*comment>)*<translation type=\"${mark}\""
           found "${updated}")
    list(LENGTH found count)
    if(count GREATER 0)
      string(APPEND problems "${count} ${mark} entries in ${name}, e.g.:\n")
      foreach(entry IN LISTS found)
        string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "  \\1\n" text "${entry}")
        string(APPEND problems "${text}")
      endforeach()
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TS}" "${copy}" RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u "${TS}" "${copy}" OUTPUT_VARIABLE difference)
    string(APPEND problems "${name} is not what lupdate makes of the sources "
                           "(build the target update_translations):\n${difference}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" catalogues "${CATALOGUES}")
foreach(catalogue IN LISTS catalogues)
  string(REPLACE "=" ";" parts "${catalogue}")
  list(GET parts 0 project)
  list(GET parts 1 ts)
  get_filename_component(stem "${ts}" NAME_WE)
  check_catalogue("${project}" "${ts}" "${WORK}/${stem}")
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
