# Auto-hide reveal on a desktop with a 30-pixel bottom panel (run inside tests/x11-session.sh: the
# _x11 suffix).
ovelin_bench(NAME bench_panels_reveal_x11
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/panels_reveal_bench.cpp
  LIBS ovelin_app ovelin_x11support)
