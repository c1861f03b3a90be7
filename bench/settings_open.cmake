ovelin_bench(NAME bench_settings_open
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_open.cpp ${PROJECT_SOURCE_DIR}/tests/fakes/Fakes.cpp
  LIBS ovelin_settings)
target_include_directories(bench_settings_open PRIVATE ${PROJECT_SOURCE_DIR}/tests)
