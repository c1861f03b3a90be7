# One magnified frame of a bar shown in a real X11 window (run inside tests/x11-session.sh: the
# _x11 suffix).
ovelin_bench(NAME bench_bar_frame_x11
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_frame_x11.cpp
  LIBS ovelin_bar ovelin_fake_platform)
