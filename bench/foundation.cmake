ovelin_bench(NAME bench_magnification SOURCES ${CMAKE_CURRENT_LIST_DIR}/magnification_bench.cpp LIBS ovelin_model)
ovelin_bench(NAME bench_preferences_json SOURCES ${CMAKE_CURRENT_LIST_DIR}/preferences_json_bench.cpp LIBS ovelin_model)
