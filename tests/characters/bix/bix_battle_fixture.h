// The battle scene with two bix on bix's placeholder data (its moves, the
// battle display, the effects and the sounds), for fights through the real
// input step.
#pragma once

#include "characters/bix/bix_profile.h"
#include "support/class_battle.h"

class BixBattleTest : public ClassBattleTest {
 protected:
  // Two loaded bix, computer-held at `level` when it is not 0.
  void BixFighters(int level = 0) { ClassFighters(kBixProfile, kBixProfile, level); }
};
