// A computer player's passes tried one situation at a time over a class's
// rig (a ClassRig or a class's fixture on one). Each pass is driven by a
// recorded stream of chosen words, so a case sets every draw the pass
// makes; that the stream is used up exactly shows the pass drew as often as
// the rules say and stopped where they say, and the case names the input
// the pass leaves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "support/class_rig.h"

template <class C>
struct CpuPassCase {
  const char* name;
  int level;
  std::function<void(C& own, C& opponent)> set;
  Draws draws;  // after the guard intent's
  const char* buttons;
  int stickX;
  int stickY;
  int command;
  int plan;
};

template <class Rig>
class CpuPassTest : public Rig {
 protected:
  using C = typename Rig::ClassCharacter;
  using CpuCase = CpuPassCase<C>;

  // Two computer-held characters made as the roster makes them (the player
  // reads and writes fields only): player 1 at x 240 facing right, the
  // opponent `ahead` in front of it; both standing, a walk running.
  void Fresh(int level, double ahead) {
    this->FightersUnloaded();
    for (int side = 0; side < 2; ++side) {
      this->Fighter(side).cpuControlled = 1;
      this->Fighter(side).cpuLevel = static_cast<float>(level);
    }
    this->Place(ahead);
    this->P1().cpuTimerA = 50;
  }

  // Each case fresh at its level with the opponent 200 ahead, its situation
  // set, then one pass over the quiet guard intent's draws and the case's.
  void ExpectPasses(std::span<const CpuCase> cases) {
    for (const CpuCase& k : cases) {
      SCOPED_TRACE(testing::Message() << k.name << " at level " << k.level);
      Fresh(k.level, 200);
      k.set(this->P1(), this->P2());
      this->RandomScript(kQuietGuard + k.draws);
      this->P1().CpuThink();
      this->ExpectAllDrawn();
      EXPECT_EQ(this->Buttons(), k.buttons);
      EXPECT_EQ(this->P1().stickX, k.stickX);
      EXPECT_EQ(this->P1().stickY, k.stickY);
      EXPECT_EQ(this->P1().command, k.command);
      EXPECT_EQ(this->P1().cpuPlan, k.plan);
    }
  }
};
