ovelin_bench(NAME bench_settings_open
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_open.cpp
  LIBS ovelin_settings ovelin_fake_platform)
