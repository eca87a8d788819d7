find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(bench_sections ${CMAKE_CURRENT_SOURCE_DIR}/sections.cpp)
target_link_libraries(bench_sections PRIVATE vesk_driver vesk_render vesk_draw vesk_runfiles platform_forms platform_graphics test_support
                      Qt6::Gui benchmark::benchmark)
