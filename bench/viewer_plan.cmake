add_executable(bench_viewer_plan ${CMAKE_CURRENT_SOURCE_DIR}/viewer_plan.cpp)
target_link_libraries(bench_viewer_plan PRIVATE tez_viewer platform_graphics benchmark::benchmark)
