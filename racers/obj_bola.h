#pragma once

#include <array>

#include "common/attribute.h"
#include "common/colours.h"
#include "engine/instance.h"

namespace racers {

struct CornerShape;
struct ForkShape;

// A racer: one behaviour carried by the eight colour kinds obj_BolaVermelha to
// obj_BolaBranca (object numbers 11 to 18). It has no will of its own: the
// maze cells it touches and the devices steer it through the motion
// primitives below. Every field is listed in fields() under the game's name;
// the per-colour families are held once, under the racer's own colour word.
class ObjBola : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Bola";
  // A painting holds a racer whose roll of 1 to 100 lies above 8 per point of
  // focus, for 150 ticks, then lets it go.
  static constexpr int kPaintingPassPerFocus = 8;  // percent
  static constexpr double kPaintingHoldTicks = 150;

  explicit ObjBola(int colourIndex = 1) : colourIndex_(colourIndex) {}

  int colourIndex() const { return colourIndex_; }
  const common::Colour& colour() const { return common::colour(colourIndex_); }

  void create() override;
  void step() override;
  void fields(engine::Fields& f) override;

  // --- motion primitives ----------------------------------------------------
  // Along heading h at the unscaled manSpeed; pos becomes h. A value outside
  // 1 to 4 leaves the motion as it was.
  void head(int h);
  void launch();  // head(pos) when pos is a heading; otherwise nothing
  void snap();    // up to 10 pixels along pos until a wall touches
  void halt();    // speed 0, direction 0
  // One failure of an attribute: counts it and raises the pending step when
  // the count reaches limit exactly.
  void fail(double& counter, double& pending) const;
  double roll();  // reseeds from the clock, then 1 to 100 into numRandom

  // pos as a heading code 1 to 4; 0 for any other value.
  int heading() const;

  double spriteAngle() const { return angle; }
  void setSpriteAngle(double a) { angle = a; }

  // --- maze cells (collision handlers, run as the racer) --------------------
  void touchExitBit(int bit);  // obj_Caso_1 .. obj_Caso_8
  void touchPreferred(int h) { lulu = h; }
  void touchSecond(int h) { sub = h; }
  void touchHeading(int h) { pos = h; }
  void touchForcedTurn();
  void touchCellReset();
  void touchRearm();  // obj_Sprint acts from its side through this
  void touchCorner(const CornerShape& corner);
  void touchFork(const ForkShape& fork);
  void touchPainting();
  void touchBridge();
  void touchTeleport();

  // --- fields ---------------------------------------------------------------
  double numRandom = 0, colocacao = 0;
  double manSpeed = 0, manLucky = 0, manFoco = 0, manAtrat = 10, manCaut = 0, manInt = 0;
  // The field of the attribute record that holds `a`.
  double& attribute(common::Attribute a);
  double attribute(common::Attribute a) const { return const_cast<ObjBola*>(this)->attribute(a); }
  double upgradeLucky = 0, upgradeFoco = 0, upgradeAtrat = 0, upgradeCaut = 0;
  double azar = 0, manColision = 0;
  double contLucky = 0, contFoco = 0, contAtrat = 0, contCaut = 0, limit = 0;
  double caso = 0, lulu = 0, sub = 0, pos = 0, restart = 0;
  double timeStop = 0, stop = 0;
  double policeState = 0;  // <COLOUR>: 0 none, 1 held, 2 passed or released
  double shadow = 0, test = 0;
  std::array<double, 4> exitLatch{};  // c1_, c2_, c4_, c8_<Fem>, by bit 1, 2, 4, 8
  double waitTimer = 0;               // time_<Cor>
  double pista = 0;

 private:
  bool rescaleSuspended() const;
  void learn();
  void decideFork(const ForkShape& fork);
  void decideTwoWay(const ForkShape& fork, int a, int b);
  void decideThreeWay(const ForkShape& fork, int a, int b, int c);
  void takeExit(const ForkShape& fork, int exit);

  int colourIndex_;
};

}  // namespace racers
