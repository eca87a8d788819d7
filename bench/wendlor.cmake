add_executable(bench_wendlor ${CMAKE_CURRENT_SOURCE_DIR}/wendlor.cpp)
target_compile_definitions(bench_wendlor PRIVATE
  NUMPY_SEARCH_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/wendlor_numpy.py")
target_link_libraries(bench_wendlor PRIVATE wendlor_finder platform_system)
