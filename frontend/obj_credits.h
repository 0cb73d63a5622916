#pragma once

#include <string>

#include "engine/instance.h"

namespace frontend {

// The credits: a column of headings, labels and names rolling upward without
// end, while the camera square drifts down inside the room's edges.
class ObjCredits : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Credits";
  static constexpr int kStart = 710;
  static constexpr int kWrapAt = -1250;  // the roll's base y at which it starts again
  static constexpr int kRestart = 800;

  void create() override;
  void step() override;
  void draw() override;
  void keyPressEscape() override;
  void fields(engine::Fields& f) override;

  int idioma = 1;
  int subida = kStart;
  int sprite = 0;
  int spriteColor = 0;
  std::string credits;
  std::string programador;
  std::string mazeMaker;
  std::string tradutor_BR;
  std::string tradutor_ENG;
  std::string agradecimentos;
  std::string vessrick;

 private:
  void chooseLanguage();
  void driveCameraSquare();
};

}  // namespace frontend
