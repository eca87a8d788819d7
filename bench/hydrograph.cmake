add_executable(bench_hydrograph ${CMAKE_CURRENT_SOURCE_DIR}/hydrograph.cpp)
target_link_libraries(bench_hydrograph PRIVATE vesk_driver vesk_portfolio vesk_draw platform_forms platform_graphics
                      test_support benchmark::benchmark)
