#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Which sound each mixing channel plays, and which channel a new playback
// takes: a free one, or else the busy one of the lowest priority below the
// new playback's (the oldest of equals). Both the mixer and its headless
// stand-in share this rule, so tests see what players hear.
class ChannelTable {
 public:
  static constexpr int kChannels = 16;
  using Busy = std::function<bool(int channel)>;

  explicit ChannelTable(int channels = kChannels) : channels_(channels) {}

  int size() const { return int(channels_.size()); }
  // -1 when every channel is busy with a playback of equal or higher priority.
  int acquire(std::string_view sound, int priority, const Busy& busy);
  void release(int channel) { channels_[channel].sound.clear(); }
  const std::string& sound(int channel) const { return channels_[channel].sound; }
  // Channels that hold `sound` (busy or not: the caller asks).
  std::vector<int> holding(std::string_view sound) const;

 private:
  struct Channel {
    std::string sound;
    int priority = 0;
    long serial = 0;
  };
  std::vector<Channel> channels_;
  long serial_ = 0;
};

}  // namespace platform
