# Helpers shared by every folder's CMakeLists.txt.

# Adds DIR itself when it has a CMakeLists.txt, else every child folder of DIR that has one.
function(add_child_directories dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  else()
    add_child_folders(${dir})
  endif()
endfunction()

# Adds every child folder of DIR (the current folder when none is given) that has a
# CMakeLists.txt, so that a new subsystem folder joins the build without edits to its parents: the
# next build sees it and configures again, which makes its library and its include root.
function(add_child_folders)
  set(abs ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC)
    string(APPEND abs /${ARGV0})
  endif()
  file(GLOB lists CONFIGURE_DEPENDS ${abs}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(child_list ${lists})
    get_filename_component(child ${child_list} DIRECTORY)
    add_subdirectory(${child})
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

# suite_add_library(name [UNIT path...] [LIBS lib...] [PUBLIC_LIBS lib...])
# The library of one unit of the layers: a folder, the current one unless UNIT names the folders
# and single headers it is made of (relative to the current folder). Their .cpp files make a static
# library; a unit of headers alone makes an interface library. LIBS serve its sources alone,
# PUBLIC_LIBS its headers as well.
#
# The layers are held by the include paths: the library's include root, made in the build tree on
# configure, holds links to the unit's folders and headers under their paths from the repository
# root, and the repository root itself is on no library's path. A library thus finds the headers
# of its own unit and of the libraries it links, and no other: an include of a folder it does not
# link fails to compile, its header not found. Every include names its header from the root, so
# each header is reached through its link alone and by one spelling.
function(suite_add_library name)
  cmake_parse_arguments(L "" "" "UNIT;LIBS;PUBLIC_LIBS" ${ARGN})
  if(NOT L_UNIT)
    set(L_UNIT .)
  endif()
  # Made afresh, so that a folder or header that left the unit leaves its root as well.
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})
  set(sources "")
  foreach(part ${L_UNIT})
    get_filename_component(source ${part} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${name}: the unit's ${source} does not exist")
    endif()
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    get_filename_component(parent ${include_root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${include_root}/${path} SYMBOLIC)
    if(IS_DIRECTORY ${source})
      file(GLOB folder_sources CONFIGURE_DEPENDS ${source}/*.cpp)
      list(APPEND sources ${folder_sources})
    endif()
  endforeach()
  if(NOT sources)
    # A header-only unit, or a folder whose first sources are still being written: that must not
    # stop everyone's configure.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${L_LIBS} ${L_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PRIVATE ${L_LIBS} PUBLIC ${L_PUBLIC_LIBS})
endfunction()
