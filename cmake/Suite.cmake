# Helpers shared by every folder's CMakeLists.txt.

# Adds DIR itself when it has a CMakeLists.txt, else every child folder of DIR that has one, so a
# new subsystem folder joins the build without edits to its parents.
function(add_child_directories dir)
  set(abs ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  if(EXISTS ${abs}/CMakeLists.txt)
    add_subdirectory(${abs})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${abs}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# suite_add_test(NAME name SOURCES ... LIBS ... [ENVIRONMENT VAR=VALUE ...] [NEEDS_DISPLAY] [NEEDS_BUS]
#                [BUS_SERVICES folder])
# One GoogleTest executable, its tests registered with CTest one by one. Tests run offscreen, in
# their own folder, with the fixture folders passed in the environment. With NEEDS_DISPLAY each
# test runs against an Xvfb of its own; with NEEDS_BUS also on a session bus of its own, which
# starts the services of the build tree, or those of BUS_SERVICES (a data folder with dbus-1/services).
function(suite_add_test)
  cmake_parse_arguments(T "NEEDS_DISPLAY;NEEDS_BUS" "NAME;BUS_SERVICES" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_BUS_SERVICES)
    set(T_BUS_SERVICES ${PROJECT_BINARY_DIR}/share)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_NEEDS_BUS)
    set_target_properties(${T_NAME} PROPERTIES
      CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/with_bus.sh;${T_BUS_SERVICES}")
  elseif(T_NEEDS_DISPLAY)
    set_target_properties(${T_NAME} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/with_xvfb.sh)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    # A test that cannot run here says why and counts as skipped, never as passed.
    PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  # The discovery splits its PROPERTIES at every semicolon, which would keep only the first
  # variable of a list: the environment is set by a script of our own that CTest reads after the
  # discovered tests, the list in one bracket argument.
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${T_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${script}
    "if(DEFINED ${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A static library of one subsystem folder: every .cpp of the folder, the repository root as
# include root.
function(suite_add_library name)
  cmake_parse_arguments(L "" "" "LIBS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose first sources are still being written must not stop everyone's configure.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS} ${L_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${L_LIBS} PUBLIC ${L_PUBLIC_LIBS})
endfunction()
