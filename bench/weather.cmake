ovelin_bench(NAME bench_weather SOURCES ${CMAKE_CURRENT_LIST_DIR}/weather_bench.cpp
  LIBS ovelin_services ovelin_platform_linux Qt6::Network)
target_compile_definitions(bench_weather PRIVATE
  OVELIN_OPEN_METEO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/services/fixtures/open-meteo")
