ovelin_bench(NAME bench_bar_outline
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_outline.cpp
  LIBS ovelin_bar ovelin_fake_platform)
