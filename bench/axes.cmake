add_executable(bench_axes ${CMAKE_CURRENT_SOURCE_DIR}/axes.cpp)
target_link_libraries(bench_axes PRIVATE vesk_draw platform_forms platform_graphics benchmark::benchmark)
