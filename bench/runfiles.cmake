# The plot-file writer of the tests makes the benchmark's run; a build without tests lacks it.
if(NOT TARGET test_support)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_BINARY_DIR}/bench/test_support)
endif()
add_executable(bench_runfiles ${CMAKE_CURRENT_SOURCE_DIR}/runfiles.cpp)
target_compile_definitions(bench_runfiles PRIVATE RUNFILES_HEADER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/runfiles.py")
target_link_libraries(bench_runfiles PRIVATE vesk_runfiles test_support benchmark::benchmark)
