add_executable(bench_runfiles ${CMAKE_CURRENT_SOURCE_DIR}/runfiles.cpp)
target_compile_definitions(bench_runfiles PRIVATE RUNFILES_HEADER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/runfiles.py")
target_link_libraries(bench_runfiles PRIVATE vesk_runfiles test_support benchmark::benchmark)
