# Test files compiled alone in the unity build (KELVO_UNITY_TESTS): each
# defines at file scope a name that another file of its program defines too,
# which two files of one group may not.
set(kelvo_unity_alone
  ai/duel_test.cpp
  ai/home_flight_test.cpp
  ai/landing_pattern_test.cpp
  career/debrief_page_test.cpp
  career/logon_test.cpp
  career/nose_art_album_test.cpp
  career/player_file_test.cpp
  career/tallest_first_packing_test.cpp
  cockpit/overlay_test.cpp
  cockpit/panel_device_test.cpp
  core/game_test.cpp
  menus/menu_cursor_test.cpp
  menus/menu_process_test.cpp
  menus/movie_pages_test.cpp
  menus/page_record_test.cpp
  menus/programmer_keys_test.cpp
  net/multiplayer_pages_test.cpp
  net/multiplayer_settings_test.cpp
  net/receive_test.cpp
  net/slot_tracks_test.cpp
  platform/d3d_rasterizer_test.cpp
  platform/d3d_vertex_batch_test.cpp
  platform/presenter_test.cpp
  render/model_file_test.cpp
  render/model_instance_test.cpp
  render/screen_clip_test.cpp
  render/target_group_scene_test.cpp
  render/targets_database_test.cpp
  render/terrain_model_test.cpp
  scene/world_scene_test.cpp
  shell/duel_test.cpp
  shell/full_model_flight_test.cpp
  shell/game_prompts_test.cpp
  shell/keyboard_stick_table_test.cpp
  shell/setup_road_test.cpp
  shell/sight_hits_test.cpp
  shell/window_proc_test.cpp
  sim/ordnance_test.cpp
  sim/plane_flight_test.cpp
  sim/plane_ground_test.cpp
  sim/plane_network_test.cpp
  sim/smoke_test.cpp
  sim/wound_effect_test.cpp
  tools/land_cell_writer_test.cpp
  tools/mission_briefing_test.cpp
  tools/page_labels_test.cpp
  tools/runway_picture_test.cpp
  tools/sight_picture_test.cpp)
list(TRANSFORM kelvo_unity_alone PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
list(APPEND kelvo_unity_alone
  ${PROJECT_SOURCE_DIR}/tools/screen_player/gun_pilot.cpp
  ${PROJECT_SOURCE_DIR}/tools/screen_player/runway_picture.cpp)
set_source_files_properties(${kelvo_unity_alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# kelvo_unity_test_program(TARGET): TARGET compiles its files in groups of
# sixteen (test_sim, test_render, test_career and test_shell: 278 processor
# seconds in groups of eight, 242 in groups of sixteen, gcc -O1 -g1).
# gcc's -Wsubobject-linkage, meant for headers, would take every file of a
# group but the first for one and flag each test fixture of its anonymous
# namespace.
function(kelvo_unity_test_program target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${KELVO_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 16)
  if(KELVO_UNITY_TESTS)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
