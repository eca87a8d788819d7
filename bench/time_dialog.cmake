add_executable(bench_time_dialog ${CMAKE_CURRENT_SOURCE_DIR}/time_dialog.cpp)
target_link_libraries(bench_time_dialog PRIVATE vesk_app vesk_dialogs vesk_runfiles test_support benchmark::benchmark)
