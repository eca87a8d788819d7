add_executable(bench_series ${CMAKE_CURRENT_SOURCE_DIR}/series.cpp)
target_compile_definitions(bench_series PRIVATE SERIES_NUMPY_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/series_numpy.py")
target_link_libraries(bench_series PRIVATE vesk_driver vesk_render vesk_draw vesk_runfiles platform_forms platform_graphics test_support)
