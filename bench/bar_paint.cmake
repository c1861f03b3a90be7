ovelin_bench(NAME bench_bar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_paint.cpp
  LIBS ovelin_bar ovelin_fake_platform)
