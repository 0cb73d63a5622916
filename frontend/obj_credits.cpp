/*
 * Rolls the credits upward in a loop. Creation reads the language from the ini and copies its
 * image names into the screen's fields; the roll table refers to those fields or to fixed sprites.
 * Each step lowers one shared base y, subida, by a pixel, and drawing places every image at that
 * base plus its own offset, so the whole column moves together. The same step advances the
 * flashing colour and pushes the camera square down.
 */
#include "frontend/obj_credits.h"

#include <array>
#include <string_view>

#include "common/language.h"
#include "common/palette.h"
#include "engine/runtime.h"
#include "frontend/flash_colors.h"
#include "frontend/language_choice.h"
#include "race/obj_god.h"

namespace frontend {

namespace {

struct CreditsImages {
  const char* credits;
  const char* programador;
  const char* mazeMaker;
  const char* tradutorBR;
  const char* tradutorENG;
  const char* agradecimentos;
  const char* vessrick;
};

constexpr CreditsImages kPortuguese{"spr_BRA_Txt_Credits",       "spr_BRA_Txt_Programmer",
                                    "spr_BRA_Txt_MazeMaker",     "spr_BRA_Txt_TranslatorBR",
                                    "spr_BRA_Txt_TranslatorENG", "spr_BRA_Txt_Thanks",
                                    "spr_BRA_Txt_Vessrick"};
constexpr CreditsImages kEnglish{"spr_ENG_Txt_Credits",       "spr_ENG_Txt_Programmer",
                                 "spr_ENG_Txt_MazeMaker",     "spr_ENG_Txt_TranslatorBR",
                                 "spr_ENG_Txt_TranslatorENG", "spr_ENG_Txt_Thanks",
                                 "spr_ENG_Txt_Vessrick"};

// One image of the roll: a fixed sprite, or a per-language field of the screen.
struct RollEntry {
  int offset;
  // Read only where field is null; each row of kRoll sets just one of the two.
  std::string_view sprite;
  // Names a member rather than a string, so that a constant table can refer to text that is chosen
  // only when the screen is created.
  const std::string ObjCredits::*field;
  bool tinted;  // names flash with the colour cycle; headings and labels do not
};

// Offsets run downward from the base y: with subida at 710 the first heading stands at y 710 and
// the last name at 1910. The entry at 1150 is the one per-language image that flashes.
constexpr std::array<RollEntry, 19> kRoll{{
    {0, {}, &ObjCredits::credits, false},        {100, {}, &ObjCredits::programador, false},
    {130, "spr_Txt_Quillobardo", nullptr, true}, {200, "spr_Txt_Designer", nullptr, false},
    {230, "spr_Txt_Quillobardo", nullptr, true}, {300, {}, &ObjCredits::mazeMaker, false},
    {330, "spr_Txt_Quillobardo", nullptr, true}, {400, {}, &ObjCredits::tradutor_BR, false},
    {430, "spr_Txt_Quillobardo", nullptr, true}, {500, {}, &ObjCredits::tradutor_ENG, false},
    {530, "spr_Txt_Quillobardo", nullptr, true}, {800, {}, &ObjCredits::agradecimentos, false},
    {900, "spr_Txt_KORVENT", nullptr, true},     {950, "spr_Txt_Tevrin", nullptr, true},
    {1000, "spr_Txt_Morvey", nullptr, true},     {1050, "spr_Txt_Eskaline", nullptr, true},
    {1100, "spr_Txt_Brannoch", nullptr, true},   {1150, {}, &ObjCredits::vessrick, true},
    {1200, "spr_Txt_Wendip", nullptr, true},
}};

}  // namespace

void ObjCredits::create() {
  {
    auto ini = rt().ini().open();
    idioma = normalisedIdioma(common::readIdioma(ini));
  }
  chooseLanguage();
  sprite = 0;
  subida = kStart;
  spriteColor = static_cast<int>(common::palette::kWhite);
}

void ObjCredits::chooseLanguage() {
  const CreditsImages& images = common::pick(languageOf(idioma), kPortuguese, kEnglish);
  credits = images.credits;
  programador = images.programador;
  mazeMaker = images.mazeMaker;
  tradutor_BR = images.tradutorBR;
  tradutor_ENG = images.tradutorENG;
  agradecimentos = images.agradecimentos;
  vessrick = images.vessrick;
}

void ObjCredits::step() {
  driveCameraSquare();
  flashColors(sprite, spriteColor);
  // The decrement comes first, so the step that reaches -1250 already resets the roll and that
  // value is never drawn. The last image, at offset 1200, would then stand at y -50. From 800 a
  // full lap takes 2050 steps.
  if (--subida <= kWrapAt) subida = kRestart;
}

// The square's own step, later in the frame, holds it 50 pixels inside the
// room in credits mode, so it settles above the bottom edge.
void ObjCredits::driveCameraSquare() {
  rt().write(&race::ObjGOD::credits, 1);
  // The position belongs to every instance, so the square's kind is named.
  const double y = rt().read<race::ObjGOD, double>(&race::ObjGOD::y);
  rt().write<race::ObjGOD, double>(&race::ObjGOD::y, y + 1);
}

void ObjCredits::draw() {
  engine::Draw& d = rt().draw();
  for (const RollEntry& entry : kRoll) {
    const std::string_view image =
        entry.field ? std::string_view(this->*entry.field) : entry.sprite;
    // White leaves an image's own colours unchanged.
    const auto tint = entry.tinted ? static_cast<std::uint32_t>(spriteColor) : 0xFFFFFFu;
    d.spriteExt(image, 0, 640, subida + entry.offset, 1, 1, 0, tint, 1);
  }
}

void ObjCredits::keyPressEscape() {
  rt().gotoRoom("room_MainMenu");
}

void ObjCredits::fields(engine::Fields& f) {
  f("idioma", idioma);
  f("subida", subida);
  f("sprite", sprite);
  f("spriteColor", spriteColor);
  f("credits", credits);
  f("programador", programador);
  f("mazeMaker", mazeMaker);
  f("tradutor_BR", tradutor_BR);
  f("tradutor_ENG", tradutor_ENG);
  f("agradecimentos", agradecimentos);
  f("vessrick", vessrick);
}

}  // namespace frontend
