#pragma once

#include <filesystem>

namespace common {

// A fresh folder of its own under the system's temporary folder, removed with
// everything in it when this goes: for the settings that a check's rooms
// write, so that checking never touches the player's progress nor another
// check's files.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace common
