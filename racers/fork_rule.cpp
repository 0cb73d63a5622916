
#include "common/heading.h"
#include "engine/runtime.h"
#include "racers/forks.h"
#include "racers/obj_bola.h"

namespace racers {
namespace {

// Headings of the exits in an exit set, in heading order.
int exitsOf(int set, int out[4]) {
  int n = 0;
  for (int h = 1; h <= 4; ++h)
    if (set & common::exitBit(h)) out[n++] = h;
  return n;
}

}  // namespace

void ObjBola::touchFork(const ForkShape& fork) {
  roll();
  snap();
  if (manColision == 1) return;
  decideFork(fork);
  if (azar == 1) {
    fail(contLucky, upgradeLucky);
    azar = 0;
  }
  manColision = 1;
}

void ObjBola::decideFork(const ForkShape& fork) {
  int set = caso == static_cast<int>(caso) ? static_cast<int>(caso) : 0;
  // A T-fork decides only on one or two of its own exits; the general fork on
  // one to three of the four.
  if (set <= 0 || set >= 15 || (set & ~fork.exits) != 0) return;
  int exits[4];
  int n = exitsOf(set, exits);
  if (n == 1) takeExit(fork, exits[0]);
  if (n == 2) decideTwoWay(fork, exits[0], exits[1]);
  if (n == 3 && fork.general) decideThreeWay(fork, exits[0], exits[1], exits[2]);
}

void ObjBola::decideTwoWay(const ForkShape& fork, int a, int b) {
  if (lulu != a && lulu != b) return;
  int preferred = lulu == a ? a : b;
  int other = preferred == a ? b : a;
  if (numRandom <= 9 * manLucky) return takeExit(fork, preferred);
  azar = 1;
  takeExit(fork, other);
}

void ObjBola::decideThreeWay(const ForkShape& fork, int a, int b, int c) {
  int exits[3] = {a, b, c};
  int preferred = 0;
  for (int e : exits)
    if (lulu == e) preferred = e;
  if (preferred == 0) return;
  if (numRandom <= 9 * manLucky) return takeExit(fork, preferred);
  azar = 1;
  // The second roll follows at once from the generator as it stands.
  numRandom = rt().random().irandom(99) + 1;
  int second = 0, third = 0;
  for (int e : exits) {
    if (e == preferred) continue;
    if (sub == e)
      second = e;
    else
      third = e;
  }
  if (second == 0) return;
  // With a valid second choice "third" is the one exit left.
  takeExit(fork, numRandom <= 9 * manLucky ? second : third);
}

void ObjBola::takeExit(const ForkShape& fork, int exit) {
  if (fork.general) {
    if (exit == heading()) setSpriteAngle(common::headingAngle(exit));
  } else if (exit != fork.third) {
    setSpriteAngle(fork.tAngle);
  }
  head(exit);
}

}  // namespace racers
