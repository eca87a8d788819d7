# The plot-file writer of the tests makes the benchmark's runs; a build without tests lacks it.
if(NOT TARGET test_support)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_BINARY_DIR}/bench/test_support)
endif()
add_executable(bench_portfolio ${CMAKE_CURRENT_SOURCE_DIR}/portfolio.cpp)
target_link_libraries(bench_portfolio PRIVATE vesk_portfolio test_support benchmark::benchmark)
