ovelin_bench(NAME bench_settings_drag
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_drag.cpp
  LIBS ovelin_app Qt6::Test)
