// The battle-scene rig (class_battle.h) of the classes built on fendro's
// moves: a class against itself, both players' keys, and how the family's
// cases run.
#pragma once

#include <vector>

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

// The keys of the moves the family reaches alike. Player 1 stands at x 200
// facing right, player 2 ahead of it. A jump leaves the ground on its third
// frame, so air moves wait after the 8.
inline std::vector<MoveCase> FendroFamilyMoveCases() {
  return {
      // The run and its brake, the back hop, the air dashes and the air
      // jump.
      {"5 6 5 6", {163, 178}},
      {"5 4 5 4", {164}},
      {"8 5*22 6 5 6", {165}},
      {"8 5*22 4 5 4", {166}},
      {"8 5*22 5 8", {14}},
      // The heat release once a hit has connected, on the ground and in
      // the air.
      {"a 2 5 2 c", {200, 167}, 50, 0, 1000},
      {"8 5*21 a 2 5 2 c", {207, 171}, 50, 0, 1000, 9999, "8"},
      // The normals; B picks 201 close by and 202 further off.
      {"a", {200}},
      {"b", {201}, 50},
      {"b", {202}},
      {"c", {203}},
      {"2a", {204}},
      {"2b", {205}},
      {"2c", {206}},
      {"8 5*22 a", {207}},
      {"8 5*22 b", {208}},
      {"8 5*22 c", {209}},
      {"8 5*22 6c", {210}},
      // The throw, and the trio that carries the opponent off.
      {"6c", {220, 221}, 20},
      // The strikes out of the run, once the double tap has left the
      // reader's window (while it is in it, each tick calls the run again).
      {"5 6 5 6 5*12 a", {163, 230}},
      {"5 6 5 6 5*12 b", {163, 231}},
      {"5 6 5 6 5*12 c", {163, 232}},
      // The specials, the C forms with heat; in the air the quarter circle.
      {"2 3 6a", {250}},
      {"2 3 6b", {251}},
      {"2 3 6c", {252}, 200, 0, 1000},
      {"2 1 4a", {253}},
      {"2 1 4b", {254}},
      {"2 1 4c", {255}, 200, 0, 1000},
      {"4 1 3a", {256}},
      {"4 1 3b", {257}},
      {"4 1 3c", {258}},
      {"6 2 3a", {259}},
      {"6 2 3c", {261}, 200, 0, 1000},
      {"8 5*22 2 3 6a", {262}},
      {"8 5*22 2 3 6b", {263}},
      {"8 5*22 2 3 6c", {264}, 200, 0, 1000},
      // The runners' super.
      {"2 3 6 2 3 6a", {300}, 200, 1000},
  };
}
