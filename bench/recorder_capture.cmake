find_package(PkgConfig REQUIRED)
pkg_check_modules(BENCH_XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(bench_recorder_capture ${CMAKE_CURRENT_SOURCE_DIR}/recorder_capture.cpp)
target_link_libraries(bench_recorder_capture PRIVATE reelsp2_capture platform_media platform_screen platform_base
                      PkgConfig::BENCH_XCB)
