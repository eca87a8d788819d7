add_executable(bench_printed_animation ${CMAKE_CURRENT_SOURCE_DIR}/printed_animation.cpp)
target_link_libraries(bench_printed_animation PRIVATE vesk_driver vesk_render vesk_draw vesk_runfiles platform_forms platform_graphics
                      test_support benchmark::benchmark)
