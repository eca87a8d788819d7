add_executable(bench_draw_frame ${CMAKE_CURRENT_SOURCE_DIR}/draw_frame.cpp)
target_link_libraries(bench_draw_frame PRIVATE vesk_driver vesk_draw platform_graphics benchmark::benchmark)
