#pragma once

#include <array>

#include "engine/instance.h"

// The maze's cell and marker kinds. None holds fields or acts by itself: a
// racer reacts to touching them in its own collision handlers (obj_Bola),
// except the re-arm marker, which acts on the racer from its side.
namespace racers {

#define RACERS_PLAIN_KIND(Class, name)         \
  class Class : public engine::Instance {      \
   public:                                     \
    static constexpr const char* kKind = name; \
  }

RACERS_PLAIN_KIND(ObjCellReset, "obj_CellReset");
RACERS_PLAIN_KIND(ObjForcedTurn, "obj_ForcedTurn");
RACERS_PLAIN_KIND(ObjCaso1, "obj_Caso_1");
RACERS_PLAIN_KIND(ObjCaso2, "obj_Caso_2");
RACERS_PLAIN_KIND(ObjCaso4, "obj_Caso_4");
RACERS_PLAIN_KIND(ObjCaso8, "obj_Caso_8");
RACERS_PLAIN_KIND(ObjLulu1, "obj_Lulu_1");
RACERS_PLAIN_KIND(ObjLulu2, "obj_Lulu_2");
RACERS_PLAIN_KIND(ObjLulu3, "obj_Lulu_3");
RACERS_PLAIN_KIND(ObjLulu4, "obj_Lulu_4");
RACERS_PLAIN_KIND(ObjSub1, "obj_Sub_1");
RACERS_PLAIN_KIND(ObjSub2, "obj_Sub_2");
RACERS_PLAIN_KIND(ObjSub3, "obj_Sub_3");
RACERS_PLAIN_KIND(ObjSub4, "obj_Sub_4");
RACERS_PLAIN_KIND(ObjPos1, "obj_Pos_1");
RACERS_PLAIN_KIND(ObjPos2, "obj_Pos_2");
RACERS_PLAIN_KIND(ObjPos3, "obj_Pos_3");
RACERS_PLAIN_KIND(ObjPos4, "obj_Pos_4");
// A marker with no behaviour; the debug view keys on its visibility.
RACERS_PLAIN_KIND(ObjMina, "obj_Mina");
// The solid maze walls; the stage's maze picture draws them.
RACERS_PLAIN_KIND(ObjWall, "obj_Wall");
// The deck of a bridge, drawn between the racers under it and those on top.
RACERS_PLAIN_KIND(ObjBridgeDeck, "obj_BridgeDeck");
// A painting on the wall, where a racer may stop to look.
RACERS_PLAIN_KIND(ObjPainting, "obj_Painting");

#undef RACERS_PLAIN_KIND

// The exit-bit markers by bit (1, 2, 4, 8), and the markers of a preferred
// exit, a second exit and a heading by heading 1 to 4.
struct ExitBitMarker {
  const char* kind;
  int bit;
};
inline constexpr std::array<ExitBitMarker, 4> kExitBitMarkers{
    {{ObjCaso1::kKind, 1}, {ObjCaso2::kKind, 2}, {ObjCaso4::kKind, 4}, {ObjCaso8::kKind, 8}}};
inline constexpr std::array<const char*, 4> kPreferredMarkers{ObjLulu1::kKind, ObjLulu2::kKind,
                                                              ObjLulu3::kKind, ObjLulu4::kKind};
inline constexpr std::array<const char*, 4> kSecondMarkers{ObjSub1::kKind, ObjSub2::kKind,
                                                           ObjSub3::kKind, ObjSub4::kKind};
inline constexpr std::array<const char*, 4> kHeadingMarkers{ObjPos1::kKind, ObjPos2::kKind,
                                                            ObjPos3::kKind, ObjPos4::kKind};
// The marker of exit bit `bit` (1, 2, 4 or 8); nullptr for any other.
inline const char* exitBitMarker(int bit) {
  for (const ExitBitMarker& m : kExitBitMarkers)
    if (m.bit == bit) return m.kind;
  return nullptr;
}

// The re-arm marker: clears the touching racer's cell latch so that one more
// latched decision can act before the next cell reset.
class ObjSprint : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Sprint";
  void rearm(engine::Instance& racer);
};

}  // namespace racers
