ovelin_bench(NAME bench_panels_visibility
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/panels_visibility_bench.cpp
  LIBS ovelin_panels ovelin_fake_platform)
