# Shared build settings and one-line helpers for the subsystem folders.

function(kelvra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KELVRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# kelvra_engine_library(<folder> sources...): the Qt-free computation of one subsystem.
function(kelvra_engine_library name)
  add_library(${name}_engine STATIC ${ARGN})
  # Position-independent, as the loadable modules link some of the computations.
  set_target_properties(${name}_engine PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name}_engine PUBLIC ${PROJECT_SOURCE_DIR})
  if(NOT name STREQUAL "framework")
    target_link_libraries(${name}_engine PUBLIC framework_engine)
  endif()
  kelvra_warnings(${name}_engine)
  # The computations follow their formulas operation by operation: limits met exactly must pass or
  # fail, and halves must round, the same way on every machine, so no fused multiply-add.
  target_compile_options(${name}_engine PRIVATE -ffp-contract=off)
  target_link_libraries(kelvra_engine INTERFACE ${name}_engine)
endfunction()

# kelvra_ui_library(<folder> sources...): the windows of one subsystem.
function(kelvra_ui_library name)
  add_library(${name}_ui STATIC ${ARGN})
  if(TARGET ${name}_engine)
    target_link_libraries(${name}_ui PUBLIC ${name}_engine)
  endif()
  target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name}_ui PUBLIC Qt6::Widgets)
  if(NOT name STREQUAL "framework")
    target_link_libraries(${name}_ui PUBLIC framework_ui)
  endif()
  kelvra_warnings(${name}_ui)
  target_link_libraries(kelvra_app INTERFACE ${name}_ui)
endfunction()

# kelvra_add_test(<name> SOURCES files... LIBS targets...): one QtTest executable registered with
# CTest, run headless.
function(kelvra_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Tests of windows get the scripted platform and the window fixture.
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "_ui$|^kelvra_app$")
      target_link_libraries(${name} PRIVATE kelvra_test_support)
      break()
    endif()
  endforeach()
  kelvra_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# The options every lupdate run of the program's translations takes: no line numbers (they would
# change with every edit), no entries for texts the sources no longer have, Russian sources.
set(KELVRA_LUPDATE_OPTIONS -locations none -no-obsolete -source-language ru)

# kelvra_translation_sources(<var> folders...): the C++ files of the folders, for lupdate.
function(kelvra_translation_sources var)
  set(globs)
  foreach(folder ${ARGN})
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
  list(SORT files)
  set(${var} ${files} PARENT_SCOPE)
endfunction()
