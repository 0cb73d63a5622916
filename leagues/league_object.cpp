#include "leagues/league_object.h"

#include "common/colours.h"
#include "common/language.h"
#include "common/learning.h"
#include "common/stage_rooms.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "leagues/draw_kinds.h"
#include "race/upper_fields.h"
#include "racers/stage_kinds.h"

namespace leagues {
namespace {

constexpr const char* kPanel = "spr_Post";
constexpr double kPanelX = 640, kPanelY = 360;
constexpr double kTextX = 485, kTextY = 360;
constexpr double kTextWrap = 310, kLineStep = 20;

// The league's draws come from the runtime's generator, reseeded once.
class RuntimeDice : public Dice {
 public:
  explicit RuntimeDice(engine::Random& random) : random_(random) {}
  int roll(int lo, int hi) override { return lo + random_.irandom(hi - lo); }

 private:
  engine::Random& random_;
};

}  // namespace

engine::KindFields LeagueObject::racer(int colourIndex) const {
  return engine::KindFields(rt(), common::colour(colourIndex).object);
}

engine::KindFields LeagueObject::chegada() const {
  return engine::KindFields(rt(), racers::kChegada);
}

void LeagueObject::create() {
  readSettings();
  rt().random().reseed();  // the only reseed: every draw below follows it
  chegada().set("choice", leagueNumber());
  popUp_ = {};
  if (!isStage(fase)) return;
  RuntimeDice dice(rt().random());
  attributePass(dice);
  if (setsLearningLimits()) limitPass();
  rulesPass();
}

void LeagueObject::readSettings() {
  engine::IniStore::Session ini = rt().ini().open();
  fase = common::stagePlayedIn(rt().roomName(), {leagueNumber(), ini.readInt("fase", 1)}).stage;
  idioma = common::readIdioma(ini);
}

void LeagueObject::attributePass(Dice& dice) {
  drawRacers(fase, dice);
  writeDevices(fase);
  const StageRules r = rules(fase);
  if (r.decide == 1) chegada().set("decidePoints", r.decidePoints);
  if (const PopUp* p = popUp(fase)) {
    if (tutorialFlagClear()) popUp_.post = 1;
    popUp_.message = 1;
    popUp_.limite = p->pageCount();
  }
}

void LeagueObject::limitPass() {
  for (const common::Colour& c : common::kColours) {
    const int limit = common::learningLimit(racer(c.index).get("manInt"));
    if (limit > 0) racer(c.index).set("limit", limit);
  }
}

void LeagueObject::rulesPass() {
  if (popUp(fase) && tutorialFlagClear()) {
    showPage(PagerPath::Press);
    // A one-page pop-up is read to its end as soon as it opens.
    if (popUp_.message == popUp_.limite) saveTutorialFlag();
  }
  const StageRules r = rules(fase);
  engine::KindFields board = chegada();
  board.set("complex", r.complex);
  board.set("vencedor", r.vencedor);
  if (r.decide == 1) board.set("decide", 1);
}

void LeagueObject::turnPage(PagerPath path) {
  switch (popUp_.turn()) {
    case PageTurn::NextPage:
      showPage(path);
      break;
    case PageTurn::LastPage:
      showPage(path);
      saveTutorialFlag();
      break;
    case PageTurn::None:
    case PageTurn::Closed:
      break;
  }
}

void LeagueObject::showPage(PagerPath path) {
  const PopUp* p = popUp(fase);
  if (p) text = std::string(p->text(popUp_.message, language(), path));
}

// The flag is saved when the last page is shown, not when the pop-up closes,
// so a restart from the last page does not show the pop-up again.
void LeagueObject::saveTutorialFlag() {
  chegada().set("msgs", 1);
  engine::IniStore::Session ini = rt().ini().open();
  ini.write("msgs", 1);
}

bool LeagueObject::tutorialFlagClear() const {
  return chegada().get("msgs") == 0;
}

void LeagueObject::draw() {
  if (!isStage(fase)) return;
  const std::string& picture = rt().roomPicture();
  if (!picture.empty()) rt().draw().sprite(picture, 0, 0, rt().roomHeight());
}

// The pop-up sets no drawing state: the race controller leaves the left
// alignment set, and the front end the font and the vertical centring.
void LeagueObject::drawGui() {
  if (popUp_.post != 1) return;
  engine::Draw& d = rt().draw();
  d.sprite(kPanel, 0, kPanelX, kPanelY);
  d.textExt(kTextX, kTextY, text, kLineStep, kTextWrap);
}

void LeagueObject::fields(engine::Fields& f) {
  f(race::kLeagueStage, fase);
  f("idioma", idioma);
  f(race::kLeaguePopUpOpen, popUp_.post);
  if (!hasPopUps()) return;
  f("message", popUp_.message);
  f("limite", popUp_.limite);
  f("text", text);
}

}  // namespace leagues
