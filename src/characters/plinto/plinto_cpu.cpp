// Plinto's computer player: one pass of rules per tick over the input a
// player would give. It leans on the projectile throws, the remembering
// stance and the half-circle supers, and starts moves only through the
// command codes, sticks and buttons the move selection reads.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, a draw only once the conditions written before it hold, and
// a rule that ends the pass skips all later draws.
#include <cstdint>
#include <limits>

#include "character/cpu_player.h"
#include "characters/plinto/character_plinto.h"

namespace {

using cpu::Between;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::kClean;
using cpu::kD;
using cpu::kHeat;
using cpu::kHeatOrMax;
using cpu::kOppAbove;
using cpu::kOppAirborne;
using cpu::kOppBelow;
using cpu::kOwnFalling;
using cpu::Row;
using cpu::StickX;
using cpu::StickY;

// Plans of the computer player (cpuPlan).
enum : int32_t {
  kPlanNone = 0,
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,  // holds back more, no air attacks in this jump
  kPlanJump = 4,      // up, then the air dash toward the opponent
  kPlanArmed = 5,     // becomes kPlanJumpIn once free
  kPlanJumpIn = 6,    // B on the way down from a jump
  kPlanDive = 7,      // jump forward, then the diving kick once high enough
};

constexpr cpu::GuardIntentValues kGuardIntent{};
constexpr cpu::WalkValues kWalk{.awayChance = 50, .awayWithin = 90, .towardChance = 80, .length = 200, .base = 60};

// The opponent attacking: any action from 200 on.
constexpr uint16_t kAnyAttack = std::numeric_limits<uint16_t>::max();

// --- Follow-ups after an own normal connected or was guarded (roll 0..999) ---

// After 200 the rows before and after the one that goes on (FollowUp).
constexpr Row kAfterStandA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 60, .button = kA, .stickY = StickY::Down},
};
constexpr Row kAfterStandALater[] = {
    {.lo = 400, .hi = 549, .aheadBelow = 125, .button = kB, .stickY = StickY::Level},
    {.lo = 551, .hi = 699, .aheadBelow = 135, .button = kB, .stickY = StickY::Down},
    {.lo = 951, .hi = 999, .jumpPlan = true},
    {.lo = 700, .hi = 950, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanArmed},
};

constexpr Row kAfterCloseB[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 30},
    {.lo = 201, .hi = 449, .need = kOppAirborne, .button = kC, .stickY = StickY::Down},
    {.lo = 451, .hi = 499, .need = kOppAirborne, .powerAtLeast = 1000, .command = 170, .commandDraw = 3},
    {.hi = 199, .button = kC, .stickY = StickY::Level},
    {.lo = 300, .hi = 499, .button = kB, .stickY = StickY::Level},
    {.lo = 851, .hi = 999, .stickY = StickY::Up, .planDraw = 2, .planOnZero = kPlanDive},
    {.lo = 500, .hi = 850, .plan = kPlanFollowUp, .planDraw = 3, .planOnZero = kPlanArmed},
};

constexpr Row kAfterFarB[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 30},
    {.lo = 200, .hi = 399, .need = kOppAirborne, .command = 11},
    {.lo = 400, .hi = 499, .need = kOppAirborne, .powerAtLeast = 1000, .command = 170, .commandDraw = 2},
    {.hi = 399, .aheadBelow = 100, .button = kC, .stickY = StickY::Level},
    {.lo = 401, .hi = 699, .command = 10, .commandDraw = 3},
    {.lo = 650, .hi = 999, .plan = kPlanFollowUp},
};

constexpr Row kAfterStandC[] = {
    {.hi = 249, .need = kOppAirborne | kClean, .command = 10},
    {.lo = 251, .hi = 349, .need = kClean, .powerAtLeast = 1000, .command = 170, .commandDraw = 3},
    {.lo = 1, .hi = 649, .command = 10, .commandDraw = 2},
    {.lo = 651, .hi = 699, .need = kHeat, .command = 52},
    {.lo = 701, .hi = 749, .hiWhen = kClean, .hiElse = 729, .powerAtLeast = 1000, .command = 110, .commandDraw = 3},
    {.lo = 650, .hi = 999, .plan = kPlanFollowUp},
};

constexpr Row kAfterCrouchA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 60, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 80, .button = kA, .stickY = StickY::Level},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kB, .stickY = StickY::Level},
    {.lo = 951, .hi = 999, .jumpPlan = true},
    {.lo = 700, .hi = 950, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanArmed},
};

constexpr Row kAfterCrouchB[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 30},
    {.lo = 200, .hi = 399, .need = kOppAirborne, .command = 11},
    {.lo = 400, .hi = 499, .need = kOppAirborne, .powerAtLeast = 1000, .command = 170, .commandDraw = 2},
    {.hi = 399, .aheadBelow = 100, .button = kC, .stickY = StickY::Level},
    {.lo = 401, .hi = 699, .command = 10, .commandDraw = 3},
    {.lo = 851, .hi = 999, .stickY = StickY::Up, .planDraw = 2, .planOnZero = kPlanDive},
    {.lo = 650, .hi = 850, .plan = kPlanFollowUp},
};

constexpr Row kAfterCrouchC[] = {
    {.hi = 249, .need = kOppAirborne | kClean, .command = 10},
    {.lo = 251, .hi = 349, .need = kClean, .powerAtLeast = 1000, .command = 170, .commandDraw = 3},
    {.lo = 1, .hi = 649, .command = 10, .commandDraw = 2},
    {.lo = 851, .hi = 999, .need = kClean, .stickY = StickY::Up, .planDraw = 2, .planOnZero = kPlanDive},
    {.lo = 651, .hi = 699, .need = kHeat, .command = 52},
    {.lo = 701, .hi = 749, .hiWhen = kClean, .hiElse = 729, .powerAtLeast = 1000, .command = 110, .commandDraw = 3},
    {.lo = 751, .hi = 799, .powerAtLeast = 1000, .command = 170, .commandDraw = 3},
    {.lo = 650, .hi = 999, .plan = kPlanFollowUp},
};

constexpr Row kAfterJumpA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB},
    {.hi = 399, .aheadBelow = 60, .button = kA},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kC, .stickY = StickY::Level},
    {.lo = 700, .hi = 999, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanCautious},
};

constexpr Row kAfterJumpB[] = {
    {.lo = 61, .hi = 299, .button = kC},
    {.lo = 951, .hi = 999, .stickDraw = true},
    {.lo = 650, .hi = 950, .plan = kPlanCautious},
};

// After 209 (its first row, for a rising character, is FollowUp's).
constexpr Row kAfterJumpC[] = {
    {.lo = 650, .hi = 999, .plan = kPlanCautious},
};

constexpr cpu::ActionRows kFollowUps[] = {
    {{201, 0}, kAfterCloseB},  {{202, 0}, kAfterFarB},   {{203, 0}, kAfterStandC},
    {{204, 0}, kAfterCrouchA}, {{205, 0}, kAfterCrouchB}, {{206, 0}, kAfterCrouchC}, {{207, 0}, kAfterJumpA},
    {{208, 0}, kAfterJumpB},   {{209, 0}, kAfterJumpC},
};

// --- Neutral attacks (roll 0..999) ---

constexpr Row kBothGrounded[] = {
    {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back, .stickY = StickY::Level},  // the throw
    {.hi = 19, .aheadBelow = 45, .button = kA, .stickY = StickY::Down},
    {.hi = 29, .aheadBelow = 60, .button = kA, .stickY = StickY::Level},
    {.hi = 14, .aheadAbove = 100, .aheadBelow = 140, .button = kB, .stickY = StickY::Down},
    {.hi = 19, .aheadBelow = 110, .button = kB, .stickY = StickY::Level},
    {.lo = 41, .hi = 41, .aheadAbove = 110, .aheadBelow = 150, .command = 30},
    {.lo = 46, .hi = 47, .aheadBelow = 80, .oppActionLo = 200, .oppActionHi = kAnyAttack, .command = 20},
    {.lo = 51,
     .hi = 52,
     .aheadBelow = 80,
     .powerAtLeast = 2000,
     .oppActionLo = 200,
     .oppActionHi = kAnyAttack,
     .command = 171,
     .commandDraw = 2},
    // The secret super, against an attack from afar.
    {.lo = 54,
     .hi = 54,
     .aheadAbove = 220,
     .powerAtLeast = 3000,
     .oppActionLo = 200,
     .oppActionHi = kAnyAttack,
     .command = CharacterPlinto::kCommandSecret},
};

constexpr Row kOpponentRising[] = {
    {.hi = 9, .aheadBelow = 80, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
    {.hi = 34, .aheadAbove = 90, .aheadBelow = 130, .heightBelow = 40, .button = kB, .stickY = StickY::Down},
};

constexpr Row kOpponentFalling[] = {
    {.hi = 19, .aheadBelow = 80, .heightBelow = 120, .oppActionLo = 200, .oppActionHi = kAnyAttack, .command = 20},
    {.hi = 4, .aheadBelow = 80, .heightBelow = 120, .command = 20},
    {.hi = 34, .aheadAbove = 90, .aheadBelow = 130, .heightBelow = 100, .button = kB, .stickY = StickY::Down},
    {.lo = 41, .hi = 44, .aheadBelow = 80, .heightBelow = 100, .powerAtLeast = 2000, .command = 171, .commandDraw = 2},
};

constexpr Row kAirToGround[] = {
    {.hi = 199, .aheadBelow = 70, .heightBelow = 100, .button = kB},
    {.lo = 201,
     .hi = 219,
     .need = kOwnFalling | kOppBelow,
     .aheadBelow = 80,
     .heightAbove = 60,
     .heightBelow = 80,
     .button = kC},
    {.hi = 9,
     .need = kOppBelow,
     .aheadBelow = 80,
     .heightAbove = 140,
     .button = kC,
     .stickX = StickX::Zero,
     .stickY = StickY::Down},
};

constexpr Row kAirToAir[] = {
    {.hi = 25, .hiWhen = kHeatOrMax, .hiElse = 5, .need = kOppAbove, .aheadBelow = 80, .heightBelow = 80, .command = 20},
    {.hi = 109, .aheadBelow = 140, .heightAbove = 60, .button = kB},
    {.hi = 119, .need = kOppBelow, .aheadBelow = 120, .heightBelow = 90, .button = kC},
};

// Rule 5: on the first tick of each frame of a hit reaction, a new plan, a
// side for the stick and perhaps the air recovery.
bool HitStun(CharacterBase& c, const cpu::Distances& d) {
  if (!(Between(c.action, 50, 150) && c.frameTimer == 0)) return false;
  c.cpuPlan = cpu::Chance(c, 100, 8 * cpu::Level(c)) ? kPlanCautious : kPlanNone;
  c.stickX = cpu::Chance(c, 100, 50) ? -1 : 1;
  if (cpu::Chance(c, 320, d.ahead)) c.pressed[kD] = 1;
  const CharacterBase& o = c.Opponent();
  if (Between(o.action, 200, 249) && o.frame < 3 && d.height < 100 && d.ahead < 150) c.pressed[kD] = 0;
  return true;
}

// Rule 8: out of a standing just guard, in its first six ticks.
bool JustGuardCounter(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = cpu::Level(c);
  if (o.action < 250 && o.action != 200 && o.action != 204 && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead < 40 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kA] = 1;
      c.stickY = 1;
      return true;
    }
    if (d.ahead < 60 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kA] = 1;
      c.stickY = 0;
      return true;
    }
    if (d.ahead < 140 && cpu::Chance(c, 100, level)) {
      c.command = 20;
      return true;
    }
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 40 && d.ahead < 90 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kB] = 1;
      c.stickY = 1;
      return true;
    }
  }
  return false;
}

// Rule 9: specials and supers out of any ground just guard; the distance
// groups are tried in turn, so a close opponent passes the first two.
bool JustGuardSpecials(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand || c.action == kActionJustGuardCrouch)) return false;
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  const double h2 = 2 * level + (hot ? 2 : 0);
  if (d.ahead < 80) {
    if (cpu::Chance(c, 100, level) && hot) {
      c.command = 32;
      return true;
    }
    if (cpu::Chance(c, 100, h2)) {
      c.command = 12;
      return true;
    }
    if (cpu::Chance(c, 100, level)) {
      c.command = 20;
      return true;
    }
    if (cpu::Chance(c, 100, 4 * level) && c.power >= 2000) {
      c.command = static_cast<int16_t>(171 + c.Random(0, 2));
      return true;
    }
    if (cpu::Chance(c, 100, h2)) {
      c.command = 12;
      return true;
    }
  }
  if (d.ahead < 135) {
    if (cpu::Chance(c, 100, h2)) {
      c.command = 32;
      return true;
    }
    if (cpu::Chance(c, 100, 2 * level)) {
      c.command = 20;
      return true;
    }
  }
  if (d.ahead > 220) {
    if (cpu::Chance(c, 100, 5 * level)) {
      c.command = 11;
      return true;
    }
    if (cpu::Chance(c, 100, level) && c.power >= 1000) {
      c.command = static_cast<int16_t>(110 + c.Random(0, 3));
      return true;
    }
    if (cpu::Chance(c, 150, level) && c.power >= 3000) {
      c.command = static_cast<int16_t>(110 + c.Random(0, 3));
      return true;
    }
  }
  return false;
}

// Rule 10: out of an air just guard, on the first tick of its second frame.
bool AirJustGuard(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double level = cpu::Level(c);
  if (cpu::Chance(c, 100, 5 * level)) {
    c.cpuPlan = kPlanCautious;
    return true;
  }
  if (d.dy > 0 && d.dy < 40 && d.ahead < 80 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kA] = 1;
    return true;
  }
  if (d.dy > -30 && d.dy < 0 && d.ahead < 100 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kB] = 1;
    return true;
  }
  if (d.dy > -80 && d.dy < 30 && d.height > 30 && d.ahead < 100 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kC] = 1;
    c.stickY = 0;
    return true;
  }
  if (d.height < 50 && d.ahead < 100 && cpu::Chance(c, 100, 2 * level) && c.heat > 500) {
    c.command = 42;
    return true;
  }
  return false;
}

// Rules 11 and 12: the opponent just guarded. On the ground punish it while
// it stands unfrozen; in the air get ready to just guard its answer.
bool AnswerJustGuard(CharacterBase& c, const cpu::Distances& d) {
  const CharacterBase& o = c.Opponent();
  if (!Between(o.action, 168, 170)) return false;
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  if (c.y == 0 && cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    if (u < 4 && hot) {
      c.command = 32;
      return true;
    }
    if (u < 10 && hot) {
      c.command = 20;
      return true;
    }
    if (u < 13 && hot) {
      c.command = 12;
      return true;
    }
    if (u >= 13 && u <= 16 && c.power >= 1000) {
      c.command = static_cast<int16_t>(170 + c.Random(0, 2));
      return true;
    }
  }
  if (c.y < 0 && cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    if (u < 20) {
      c.cpuPlan = kPlanJustGuard;
      return true;
    }
    if (u < 22 && d.ahead < 100) {
      c.command = 22;
      return true;
    }
  }
  return false;
}

// Rules 14 to 16: the plans that spread one intention over several ticks.
// A jump plan that only holds the stick up lets the pass go on.
bool Plans(CharacterBase& c) {
  if (c.cpuPlan == kPlanJump) {
    if (c.action == kActionAirDashForward) {
      c.cpuPlan = kPlanNone;
      c.stickX = 0;
      c.stickY = 0;
      return true;
    }
    cpu::JumpStick(c);
    if (Between(c.action, kActionJumpUp, kActionJumpBack)) {
      c.command = cpu::ForwardTap(c);
      c.stickX = 0;
      c.stickY = 0;
      return true;
    }
  }
  if (c.cpuPlan == kPlanArmed && c.action < 50) {
    c.cpuPlan = kPlanJumpIn;
    return true;
  }
  if (c.cpuPlan == kPlanJumpIn && c.action == kActionFall) {
    c.cpuPlan = kPlanNone;
    c.pressed[kB] = 1;
    return true;
  }
  if (c.cpuPlan == kPlanDive) {
    c.stickY = -1;
    c.stickX = c.facing;
    if (c.y < -30) {
      c.command = CommandBackDown;
      c.cpuPlan = kPlanNone;
    }
    return true;
  }
  return false;
}

// Rule 17: what to do after an own normal connected.
bool FollowUp(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.hitResult >= 2 && c.hitStop == 0)) return false;
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  if (c.cpuPlan == kPlanFollowUp || c.cpuPlan == kPlanJustGuard) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  // After 200 a close A is pressed and the pass goes on to the neutral
  // attacks; after 209 the diving kick needs plinto still rising.
  if (c.action == CharacterPlinto::kStandA) {
    if (cpu::RowsApply(c, kAfterStandA, roll, d)) return true;
    if (roll <= 399 && d.ahead < 80) {
      c.pressed[kA] = 1;
      c.stickY = 0;
      return false;
    }
    return cpu::RowsApply(c, kAfterStandALater, roll, d);
  }
  if (c.action == CharacterPlinto::kAirC && roll <= 299 && c.vy < 0) {
    c.command = CommandBackDown;
    return true;
  }
  return cpu::RowsApply(c, cpu::RowsOf(kFollowUps, c.action), roll, d);
}

// Rule 18: attacks out of neutral, by where the two stand.
bool Neutral(CharacterBase& c, const cpu::Distances& d) {
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0) {
    if (o.y == 0 && o.action != kActionLying) return cpu::RowsApply(c, kBothGrounded, roll, d);
    if (o.y < 0 && o.vy < 0) return cpu::RowsApply(c, kOpponentRising, roll, d);
    if (o.y < 0 && o.vy > 0) return cpu::RowsApply(c, kOpponentFalling, roll, d);
    return false;
  }
  if (c.y < 0 && c.cpuPlan != kPlanCautious) {
    if (o.y == 0) return cpu::RowsApply(c, kAirToGround, roll, d);
    if (o.y < 0) return cpu::RowsApply(c, kAirToAir, roll, d);
  }
  return false;
}

// Rule 19: dash in on an opponent that guards or reels; the pass ends
// whenever the draw succeeds, the tap only written from close enough.
bool DashIn(CharacterBase& c, const cpu::Distances& d) {
  const CharacterBase& o = c.Opponent();
  if (!(c.action < 50 && c.y == 0 && (Between(o.action, 150, 155) || Between(o.action, 50, 58)))) return false;
  if (!cpu::Chance(c, 100, cpu::Level(c))) return false;
  if (d.ahead < 100) c.command = cpu::ForwardTap(c);
  return true;
}

// Rules 20 and 21: the rare jump plan, and the hops.
bool Movement(CharacterBase& c, const cpu::Distances& d) {
  if (cpu::Chance(c, 1000, 2)) {
    c.cpuPlan = kPlanJump;
    return true;
  }
  if (!cpu::Chance(c, 100, 2)) return false;
  c.cpuPlan = cpu::Chance(c, 100, 8 * cpu::Level(c)) ? kPlanCautious : kPlanNone;
  if (c.y != 0) return false;
  if (d.ahead > 240 && cpu::Chance(c, 100, 2)) {
    return cpu::JumpToward(c, 0);
  }
  if (d.ahead < 80 && cpu::Chance(c, 100, 2)) {
    return cpu::JumpToward(c, 0);
  }
  if (d.ahead > 100 && d.ahead < 140) {
    return cpu::JumpToward(c, c.facing);
  }
  return false;
}

}  // namespace

void plinto::CpuPass(CharacterCommon& c, const CpuPlayer&) {
  cpu::InputReset(c);
  cpu::GuardIntent(c, kGuardIntent);
  if (cpu::JustGuardHold(c)) return;
  // Nothing at all while the opponent gets up.
  if (c.Opponent().action == kActionGetUp) return;
  // The distances stay fractions: a rule near its bound must see the
  // difference a truncation would hide.
  const cpu::Distances d = cpu::Measure(c);
  if (HitStun(c, d)) return;
  if (cpu::JumpTakeOff(c)) return;
  // The EX rising strike keeps its hits on a reeling opponent.
  if (Between(c.Opponent().action, 50, 149) && c.action == CharacterPlinto::kRisingEx && c.hitsLeft >= 2) return;
  if (JustGuardCounter(c, d)) return;
  if (JustGuardSpecials(c, d)) return;
  if (AirJustGuard(c, d)) return;
  if (AnswerJustGuard(c, d)) return;
  if (cpu::PlanUpkeep(c)) return;
  if (Plans(c)) return;
  // From here on the dive plan keeps its jump (rule 16 ended the pass).
  if (FollowUp(c, d)) return;
  if (Neutral(c, d)) return;
  if (DashIn(c, d)) return;
  if (Movement(c, d)) return;
  cpu::Walk(c, kWalk, d);
}
