// The hit data the placeholder moves strike with, shared by the hand-written
// move writers and the writer that works from a class's profile.
#pragma once

#include "korvantis_data/character.h"

namespace datagen {

// Ranks: normals chain into normals and are cancelled by specials once they
// connect; specials only by supers and the heat release; supers by nothing.
constexpr int kNormalRank = 1, kNormalCancel = 1;
constexpr int kSpecialRank = 2, kSpecialCancel = 3;
constexpr int kSuperRank = 3, kSuperCancel = 5;
constexpr int kThrowCancel = 9;

// A normal of strength 0 (light), af::kMedium or af::kHeavy.
Attack Hit(int damage, int guardFlags, int strength);
// A special: heavy, with guard damage, knocking an airborne victim down.
Attack Special(int damage, int guardFlags, int reaction = 0);
// A super's hit: no power gained, short freezes, a long juggle.
Attack SuperHit(int damage);
// A grab: unguardable, into the held sequence 100.
Attack Throw();

// The reach of a strike through its frames: winding up, out while active,
// drawing back after.
double Reach(int i, int from, int to, int n);

}  // namespace datagen
