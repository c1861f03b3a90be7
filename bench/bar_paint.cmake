ovelin_bench(NAME bench_bar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_paint.cpp ${PROJECT_SOURCE_DIR}/tests/fakes/Fakes.cpp
  LIBS ovelin_bar)
target_include_directories(bench_bar PRIVATE ${PROJECT_SOURCE_DIR}/tests)
