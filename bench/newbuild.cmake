add_executable(bench_newbuild ${CMAKE_CURRENT_SOURCE_DIR}/newbuild.cpp)
target_compile_definitions(bench_newbuild PRIVATE TEMPLATES_DIR="${PROJECT_SOURCE_DIR}/interface/newbuild/templates")
target_link_libraries(bench_newbuild PRIVATE tez_newbuild platform_spreadsheet platform_forms benchmark::benchmark)
