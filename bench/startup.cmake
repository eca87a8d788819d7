add_executable(bench_startup ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp)
target_compile_definitions(bench_startup PRIVATE SAMPLES_DIR="${PROJECT_SOURCE_DIR}/samples")
target_link_libraries(bench_startup PRIVATE vesk_app platform_forms benchmark::benchmark)
