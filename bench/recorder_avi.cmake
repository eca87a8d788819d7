add_executable(bench_recorder_avi ${CMAKE_CURRENT_SOURCE_DIR}/recorder_avi.cpp)
target_link_libraries(bench_recorder_avi PRIVATE reelsp2_engine platform_base benchmark::benchmark)
target_include_directories(bench_recorder_avi PRIVATE ${PROJECT_SOURCE_DIR})
