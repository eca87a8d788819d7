add_executable(bench_export_table ${CMAKE_CURRENT_SOURCE_DIR}/export_table.cpp)
target_link_libraries(bench_export_table PRIVATE vesk_portfolio benchmark::benchmark)
