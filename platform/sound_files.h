#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// Where a sound's WAV lives, and one warning per sound that has none, so a
// missing file is named once instead of on every play.
class SoundFiles {
 public:
  explicit SoundFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path path(std::string_view sound) const;
  void warnOnce(std::string_view sound, std::string_view why);

 private:
  std::filesystem::path folder_;
  std::set<std::string, std::less<>> warned_;
};

// The length of a WAV file in microseconds; throws std::runtime_error naming
// the file when it cannot be read as a WAV.
double wavMicros(const std::filesystem::path& file);

}  // namespace platform
