find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(bench_avi_recording ${CMAKE_CURRENT_SOURCE_DIR}/avi_recording.cpp)
target_link_libraries(bench_avi_recording PRIVATE vesk_app vesk_portfolio platform_automation platform_forms
                      platform_graphics platform_media test_support Qt6::Gui)
add_dependencies(bench_avi_recording Reelsp2)
