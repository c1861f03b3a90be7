ovelin_bench(NAME bench_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_bench.cpp LIBS ovelin_services ovelin_platform_linux)
