find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(bench_plot_windows ${CMAKE_CURRENT_SOURCE_DIR}/plot_windows.cpp)
target_link_libraries(bench_plot_windows PRIVATE vesk_app vesk_portfolio platform_forms platform_graphics test_support
                      Qt6::Gui benchmark::benchmark)
