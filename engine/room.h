#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One placed instance. Settings the runtime knows (visible, depth, xscale,
// yscale, angle, frame, sprite, solid) apply before the instance's create;
// any other key names a field of the kind and is set right after its create.
struct InstanceSpec {
  std::string kind;
  double x = 0, y = 0;
  std::map<std::string, std::string> settings;
};

struct RoomData {
  std::string name;
  double width = 1280, height = 720;
  std::string follow;            // kind the view follows when the room starts; empty: none
  std::uint32_t background = 0;  // colour shown where the room does not reach, blue-green-red
  std::string picture;           // the picture the room is drawn over, for the kind that draws it
  std::vector<InstanceSpec> instances;  // in creation order
};

// Parses the text form of a room:
//   room <name> <width> <height> [follow=<kind>] [background=#rrggbb]
//   <kind> <x> <y> [key=value ...]     one instance a line, in creation order
// Blank lines and lines starting with # are skipped. Throws std::runtime_error
// naming the source and line on a malformed line.
RoomData parseRoom(std::string_view text, std::string_view source);

// Every room the game can go to, by name.
class RoomLibrary {
 public:
  using Loader = std::function<RoomData(const std::filesystem::path& file)>;
  // A kind of file that may hold several rooms: `names` lists the rooms a
  // file holds, `load` builds one of them, and `picture`, where given, tells
  // the picture a room is drawn over without building it (empty: none).
  struct Format {
    std::function<std::vector<std::string>(const std::filesystem::path& file)> names;
    std::function<RoomData(const std::filesystem::path& file, std::string_view room)> load;
    std::function<std::string(const std::filesystem::path& file, std::string_view room)> picture;
  };

  // Files with this extension are read by `loader`, one room a file named
  // after it (".room" is built in). A loader may be added before or after the
  // folders are indexed.
  void addLoader(std::string extension, Loader loader);
  void addFormat(std::string extension, Format format);
  // Indexes every room file below `directory` by the rooms it holds.
  void addDirectory(const std::filesystem::path& directory);
  // Indexes one room file alone, say a maze being written outside the data.
  void addFile(const std::filesystem::path& file);
  void add(RoomData room);  // a room made in code (tests)

  bool has(std::string_view name) const;
  // Loads the room; throws std::runtime_error naming the file on a bad file.
  RoomData load(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted
  // The one file that holds the room; none for a room made in code, or one
  // that no file or several hold.
  std::optional<std::filesystem::path> fileOf(std::string_view name) const;
  // The picture the room is drawn over, as told when its file was indexed,
  // so that asking every frame reads no file; empty for a room that has none,
  // that no file or several hold, or whose format cannot tell.
  std::string picture(std::string_view name) const;

 private:
  std::map<std::string, Format, std::less<>> formats_;
  // The files that hold the room of that name.
  std::vector<std::filesystem::path> roomFiles(std::string_view name) const;
  // Which files hold which rooms, by the formats known now.
  void reindex();

  std::vector<std::filesystem::path> files_;
  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> index_;
  std::map<std::string, std::string, std::less<>> pictures_;  // by room, from its file
  std::map<std::string, RoomData, std::less<>> made_;
};

}  // namespace engine
