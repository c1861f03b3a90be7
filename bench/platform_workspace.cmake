# The Linux workspace against a real X server (run inside tests/x11-session.sh: the _x11 suffix).
ovelin_bench(NAME bench_platform_workspace_x11
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_workspace_bench.cpp
          ${PROJECT_SOURCE_DIR}/tests/platform/X11TestSupport.cpp
  LIBS ovelin_platform_linux ovelin_x11support Qt6::Widgets)
target_include_directories(bench_platform_workspace_x11 PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
