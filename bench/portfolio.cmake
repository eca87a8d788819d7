add_executable(bench_portfolio ${CMAKE_CURRENT_SOURCE_DIR}/portfolio.cpp)
target_link_libraries(bench_portfolio PRIVATE vesk_portfolio test_support benchmark::benchmark)
