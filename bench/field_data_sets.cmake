add_executable(bench_field_data_sets ${CMAKE_CURRENT_SOURCE_DIR}/field_data_sets.cpp
               ${PROJECT_SOURCE_DIR}/postprocessor/tools/FieldDataSets.cpp)
target_compile_definitions(bench_field_data_sets PRIVATE
  FIELD_DATA_NUMPY_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/field_data_sets_numpy.py")
target_include_directories(bench_field_data_sets PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench_field_data_sets PRIVATE vesk_portfolio vesk_runfiles platform_system platform_base)
