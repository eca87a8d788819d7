add_executable(bench_wendlor ${CMAKE_CURRENT_SOURCE_DIR}/wendlor.cpp)
target_link_libraries(bench_wendlor PRIVATE wendlor_finder benchmark::benchmark)
