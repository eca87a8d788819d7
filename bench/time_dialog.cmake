# The section run's writer of the tests makes the sparse run; a build without tests lacks it.
if(NOT TARGET test_support)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_BINARY_DIR}/bench/test_support)
endif()
add_executable(bench_time_dialog ${CMAKE_CURRENT_SOURCE_DIR}/time_dialog.cpp)
target_link_libraries(bench_time_dialog PRIVATE vesk_app vesk_dialogs vesk_runfiles test_support benchmark::benchmark)
