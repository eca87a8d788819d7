add_executable(bench_side_file ${CMAKE_CURRENT_SOURCE_DIR}/side_file.cpp)
target_link_libraries(bench_side_file PRIVATE vesk_portfolio benchmark::benchmark)
