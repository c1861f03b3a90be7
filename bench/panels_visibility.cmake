ovelin_bench(NAME bench_panels_visibility
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/panels_visibility_bench.cpp ${PROJECT_SOURCE_DIR}/tests/fakes/Fakes.cpp
  LIBS ovelin_panels)
target_include_directories(bench_panels_visibility PRIVATE ${PROJECT_SOURCE_DIR}/tests)
