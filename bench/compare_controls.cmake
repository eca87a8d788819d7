add_executable(bench_compare_controls ${CMAKE_CURRENT_SOURCE_DIR}/compare_controls.cpp)
target_link_libraries(bench_compare_controls PRIVATE tez_shell)
target_compile_definitions(bench_compare_controls PRIVATE
  COMPARE_MODEL="${PROJECT_SOURCE_DIR}/tests/interface/modelfiles/data/new_build/one_branch.npt")
