// EXtilbor's tests on the class rig: two EXtilbor characters over small data
// written for the tests (every sequence EXtilbor's code addresses as long as
// its profile asks, the frames it waits in as long as it waits), and the
// start that clears EXtilbor's own fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "characters/extilbor/character_extilbor.h"
#include "support/class_rig.h"

namespace extilbor_test {

class EXtilborRig : public ClassRig<CharacterEXtilbor, kEXtilborProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    Fighters(ProfileSequences());
  }

  CharacterEXtilbor& X(int side) { return Fighter(side); }

  // The rig's start with EXtilbor's own fields cleared on both sides: no
  // power mode, no finisher out.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1) {
    for (int side = 0; side < 2; ++side) {
      CharacterEXtilbor& c = X(side);
      FieldsClear(c.finishObjectOut, c.paletteCycle, c.auraEffectTimer, c.powerMode, c.darkenHeld);
    }
    ClassRig::Start(id, x, y, facing);
  }

  // Player 1 standing with a full gauge and `life` left, both sides on
  // `roundsWon` in a fight to `roundsToWin`, player 2 well ahead on life:
  // what EXtilbor's power-up asks of a fight.
  void LowWithFullGauge(int32_t life, uint8_t roundsWon, uint8_t roundsToWin) {
    Start(kActionStand);
    CharacterEXtilbor& c = P1();
    c.power = 3000;
    c.life = life;
    c.roundsWon = roundsWon;
    P2().roundsWon = roundsWon;
    P2().life = 5000;
    context->roundsToWin = roundsToWin;
  }
};

}  // namespace extilbor_test
