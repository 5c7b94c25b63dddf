// The battle-scene rig (class_battle.h) of the classes built on fendro's
// moves: a class against itself, both players' keys, and how the family's
// cases run.
#pragma once

#include "support/class_battle.h"

// Before a case both wait, keys off, up to 3000 frames to stand settled:
// the family's scenes and the throw's trio, running off the stage, take
// long to go. The followers come within 120 frames of the scripts' end.
inline MoveRun FendroFamilyMoveRun() {
  MoveRun run;
  run.settleFrames = 3000;
  run.framesAfter = 120;
  run.drawEvery = 16;
  return run;
}
