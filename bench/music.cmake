# A stand-in Spotify for bench/music_playing.sh (the whole program while a track plays).
add_executable(music_stub_player ${CMAKE_CURRENT_LIST_DIR}/music_stub_player.cpp
  ${PROJECT_SOURCE_DIR}/tests/music/FakeMprisPlayer.cpp ${PROJECT_SOURCE_DIR}/tests/music/FakeMprisPlayer.h)
target_include_directories(music_stub_player PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(music_stub_player PRIVATE Qt6::Core Qt6::DBus)
target_compile_options(music_stub_player PRIVATE ${OVELIN_WARNINGS})

# Track change on the bus to the new title painted (needs a session bus: the runner starts one
# for *_dbus benchmarks).
ovelin_bench(NAME bench_music_dbus
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/music_track_change.cpp
          ${PROJECT_SOURCE_DIR}/tests/music/FakeMprisPlayer.cpp
  LIBS ovelin_bar ovelin_fake_platform ovelin_platform_linux Qt6::DBus Qt6::Test)
target_include_directories(bench_music_dbus PRIVATE ${PROJECT_SOURCE_DIR}/tests)
