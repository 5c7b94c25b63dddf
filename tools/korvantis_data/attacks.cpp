/*
 * Builds the Attack records the move writers attach to frames, in three tiers. Hit sets the guard
 * and strength flags and picks freeze, power, juggle and knockback values by strength. Special
 * starts from a heavy Hit and overrides values, and SuperHit starts from Special and overrides
 * again. Throw is built on its own. Reach gives a pose's extension over a move's frames.
 */
#include "korvantis_data/attacks.h"

#include <algorithm>

namespace datagen {

Attack Hit(int damage, int guardFlags, int strength) {
  Attack a;
  a.damage = damage;
  a.attackFlags = guardFlags | strength;
  // For strength 0 this gives 900, and it shrinks as the strength value grows.
  a.prorationFactor = 900 - 40 * (strength >> 4);
  switch (strength) {
    case 0:
      a.sparkType = 11, a.hitSound = 1, a.attackerHitStop = 12, a.defenderHitStop = 12;
      a.powerGainHit = 20, a.powerGainGuard = 10, a.juggleWindow = 60;
      a.airReaction = 63, a.knockbackX = -80, a.knockbackY = -150;
      break;
    case af::kMedium:
      a.sparkType = 12, a.hitSound = 2, a.attackerHitStop = 18, a.defenderHitStop = 18;
      a.powerGainHit = 40, a.powerGainGuard = 20, a.juggleWindow = 90;
      a.airReaction = 63, a.knockbackX = -120, a.knockbackY = -200;
      break;
    // af::kHeavy and any other strength value take the heaviest settings.
    default:
      a.sparkType = 13, a.hitSound = 4, a.attackerHitStop = 24, a.defenderHitStop = 24;
      a.powerGainHit = 60, a.powerGainGuard = 30, a.juggleWindow = 120;
      a.airReaction = 60, a.knockbackX = -160, a.knockbackY = -280;
      break;
  }
  return a;
}

Attack Special(int damage, int guardFlags, int reaction) {
  Attack a = Hit(damage, guardFlags, af::kHeavy);
  a.guardDamage = damage / 8;
  a.sparkType = 0;
  a.powerGainHit = 80;
  a.powerGainGuard = 40;
  a.prorationFactor = 800;
  a.juggleWindow = 150;
  a.hitReaction = reaction;
  a.airReaction = 61;
  a.knockbackX = -200;
  a.knockbackY = -320;
  a.defenderHitStop = 27;
  return a;
}

Attack SuperHit(int damage) {
  // The reaction stays at Special's default of 0.
  Attack a = Special(damage, af::kMid);
  a.guardDamage = damage / 6;
  a.powerGainHit = 0;
  a.powerGainGuard = 0;
  a.prorationFactor = 950;
  a.attackerHitStop = 9;
  a.defenderHitStop = 15;
  a.juggleWindow = 200;
  a.sparkType = 16;
  return a;
}

Attack Throw() {
  Attack a;
  a.attackFlags = af::kThrow | af::kUnguardable;
  a.hitReaction = 100;
  a.airReaction = 100;
  a.sparkType = 3;
  a.hitSound = 7;
  a.attackerHitStop = 0;
  a.defenderHitStop = 0;
  a.prorationFactor = 1000;
  return a;
}

double Reach(int i, int from, int to, int n) {
  // For example, with from 1, to 2 and n 4, the reach values are 0.5, 1, 1 and then 0.3 for frame
  // 3.
  if (i < from) return 0.2 + 0.6 * (i + 1) / (from + 1);
  if (i <= to) return 1.0;
  // std::max keeps the divisor at least 1 when the active frames run to the last frame.
  return 1.0 - 0.7 * (i - to) / std::max(1, n - 1 - to);
}

}  // namespace datagen
