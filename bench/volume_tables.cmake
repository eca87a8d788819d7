add_executable(bench_volume_tables ${CMAKE_CURRENT_SOURCE_DIR}/volume_tables.cpp)
target_link_libraries(bench_volume_tables PRIVATE tez_grid benchmark::benchmark)
