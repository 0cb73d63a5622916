/*
 * Holds four sound names and one room name as shared constants for the race code.
 */
#pragma once

namespace race {

inline constexpr const char* kSndClick = "snd_Click";
inline constexpr const char* kSndRestart = "snd_Restart";
inline constexpr const char* kSndBip = "snd_BIP";
inline constexpr const char* kSndTurbo = "snd_Turbo";
inline constexpr const char* kRoomSelectFases = "room_SelectFases";

}  // namespace race
