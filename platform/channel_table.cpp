/*
 * Picks a channel in two passes, a free one first and otherwise a less important playback's, and
 * records the new holder at once.
 */
#include "platform/channel_table.h"

namespace platform {

int ChannelTable::acquire(std::string_view sound, int priority, const Busy& busy) {
  int chosen = -1;
  for (int c = 0; c < size() && chosen < 0; ++c)
    if (channels_[c].sound.empty() || !busy(c)) chosen = c;
  if (chosen < 0) {
    for (int c = 0; c < size(); ++c) {
      const Channel& candidate = channels_[c];
      // A playback gives way only to a more important one.
      if (candidate.priority >= priority) continue;
      // Against a new priority of 4, channels with priorities 5, 2, 2 and serials 1, 3, 2 give up
      // the third.
      if (chosen < 0 || candidate.priority < channels_[chosen].priority ||
          (candidate.priority == channels_[chosen].priority &&
           candidate.serial < channels_[chosen].serial))
        chosen = c;
    }
  }
  // The rising serial is what tells older playbacks from newer ones.
  if (chosen >= 0) channels_[chosen] = {std::string(sound), priority, ++serial_};
  return chosen;
}

std::vector<int> ChannelTable::holding(std::string_view sound) const {
  std::vector<int> found;
  for (int c = 0; c < size(); ++c)
    if (channels_[c].sound == sound) found.push_back(c);
  return found;
}

}  // namespace platform
