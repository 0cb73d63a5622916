# The stage maze pictures and the selection screen's thumbnails of them,
# rendered from the maze files at build time into the data folder beside the
# other sprites (included by assets/CMakeLists.txt).
file(GLOB maze_picture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/mazes/tools/*.cpp)
file(GLOB maze_format_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/mazes/format/*.cpp
  ${CMAKE_SOURCE_DIR}/mazes/pictures/*.cpp)
add_executable(maze_pictures ${maze_picture_sources} ${maze_format_sources}
  ${CMAKE_SOURCE_DIR}/engine/quoted_text.cpp)
target_include_directories(maze_pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(maze_pictures PRIVATE PkgConfig::CAIRO PkgConfig::PNG)
set_target_properties(maze_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB stage_mazes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/rooms/*.maze)
add_custom_command(OUTPUT ${PARDELUME_DATA_DIR}/sprites/mazes.json
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:maze_pictures> ${PARDELUME_DATA_DIR}/sprites ${stage_mazes}
  DEPENDS maze_pictures ${stage_mazes}
  COMMENT "Drawing the maze pictures")
add_custom_target(maze_picture_data DEPENDS ${PARDELUME_DATA_DIR}/sprites/mazes.json)
add_dependencies(game_data maze_picture_data)
