/*
 * Ties the .maze extension to three callbacks that list a file's rooms, build one of them and find
 * its picture.
 */
#include "mazes/register.h"

#include <filesystem>
#include <string_view>

#include "engine/room.h"
#include "mazes/format/compiler.h"
#include "mazes/format/maze_loader.h"

namespace mazes {

void registerRoomLoaders(engine::RoomLibrary& rooms) {
  rooms.addFormat(".maze", {mazeRoomNames,
                            [](const std::filesystem::path& file, std::string_view room) {
                              return compile(forRoom(readMazeFile(file), room));
                            },
                            [](const std::filesystem::path& file, std::string_view) {
                              // The rooms of a file share its picture, so the name is ignored.
                              return mazePicture(file);
                            }});
}

}  // namespace mazes
