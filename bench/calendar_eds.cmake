# The event store and calendar service against the real EDS (run inside
# tests/platform/eds-session.sh: the _eds suffix).
ovelin_bench(NAME bench_calendar_eds SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar_eds_bench.cpp
  LIBS ovelin_services ovelin_platform_linux ovelin_platform_eds Qt6::Widgets Qt6::Test)
