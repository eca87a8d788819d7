add_executable(bench_backcalc ${CMAKE_CURRENT_SOURCE_DIR}/backcalc.cpp)
target_link_libraries(bench_backcalc PRIVATE tez_backcalc platform_system)
target_compile_definitions(bench_backcalc PRIVATE
  BACKCALC_WORKBOOKS="${PROJECT_SOURCE_DIR}/tests/interface/backcalc/data/backcalc_workbooks.py")
