#pragma once

#include <string>

#include "devices/box_effects.h"
#include "engine/instance.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace devices {

// The attribute box: changes the record of every racer that reaches it with
// its latch clear, by the row of its league, stage and number, and sends the
// racer on. Before the start a press on it opens its information panel.
class ObjMix : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kMix.name;
  static constexpr const char* kSprite = "spr_Mix";
  static constexpr const char* kPanelSprite = "spr_Mapa";
  static constexpr int kDepth = -2, kOpenDepth = -10;

  explicit ObjMix(BoxRowLookup rows = nullptr) : rows_(rows) {}

  void create() override;
  void step() override;
  void leftPress() override;
  void globalLeftPress() override;
  void drawGui() override;
  void fields(engine::Fields& f) override;

  // A racer overlaps the box.
  void touch(racers::ObjBola& racer);

  const BoxRow* row() const;

  int ID = 0;
  int choice = 0, fase = 0;
  std::string stt[6];  // `stt_01` to `stt_06`
  int clicked = 0;     // the panel is open; the start writes 0
  int cont = 0;        // press phase, flipped at every press before the start
  int contx = 0;       // the phase stored by the press that opened the panel

 private:
  BoxRowLookup rows_;
};

}  // namespace devices
