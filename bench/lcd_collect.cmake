find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP_BENCH REQUIRED IMPORTED_TARGET libzip)
add_executable(bench_lcd_collect ${CMAKE_CURRENT_SOURCE_DIR}/lcd_collect.cpp)
target_link_libraries(bench_lcd_collect PRIVATE wendlor_app platform_system PkgConfig::LIBZIP_BENCH)
