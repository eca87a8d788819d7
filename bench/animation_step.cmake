find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(bench_animation_step ${CMAKE_CURRENT_SOURCE_DIR}/animation_step.cpp)
target_link_libraries(bench_animation_step PRIVATE vesk_app vesk_render vesk_draw vesk_runfiles platform_forms
                      platform_graphics test_support Qt6::Gui benchmark::benchmark)
