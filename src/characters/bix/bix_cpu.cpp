// Bix's computer player: one pass of rules per tick over the input a player
// would give. It starts moves only through the command codes, sticks and
// buttons that ActionSelect reads, so the computer plays by the same rules
// as a person. Its strength is the level, which scales most chances.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, and a rule that ends the pass skips all later draws.
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/bix/character_bix.h"

namespace {

using cpu::Between;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::kClean;
using cpu::kGuarded;
using cpu::kHeat;
using cpu::kHeatOrClean;
using cpu::kHeatOrMax;
using cpu::kHeatReady;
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
  kPlanCautious = 3,  // no air attacks in this jump
  kPlanJump = 4,
  kPlanJumpIn = 5,
  kPlanJumpInFalling = 6,
};

// While guarding, the second guard-intent draw always holds back.
constexpr cpu::OpeningValues kOpening{.guard = {.guardingFactor = 2001}};

constexpr cpu::WalkValues kWalk{.awayChance = 40, .awayWithin = 60, .towardChance = 80};

// The moves a heat release may cancel while the opponent guards them.
constexpr uint16_t kReleaseCancels[] = {250, 251, 260, 261, 262, 306, 307, 308, 315, 316, 317};

// Command codes are base + button (0 A, 1 B, 2 C): 10 quarter forward, 20
// forward-down-forward, 30 quarter back, 52 the heat release, 100 and 110 the
// double quarters, 120 forward-back-down-forward.

// --- Follow-ups after an own attack connected, by the own action (H 0..999) ---
// Bands are inclusive; the values left out between two bands give nothing.

// After 200, 204.
constexpr Row kAfterLight[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 60, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 80, .button = kA, .guardedFollowChance = 20},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kB},
    {.lo = 951, .jumpPlan = true},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanJumpIn},
};

// After 201.
constexpr Row kAfterCloseB[] = {
    {.hi = 299, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 300, .hi = 599, .need = kOppAirborne, .command = 31},
    {.lo = 600, .hi = 699, .need = kOppAirborne, .aheadBelow = 90, .button = kC, .stickX = StickX::Forward},
    {.hi = 199, .button = kC, .stickY = StickY::Down},
    {.hi = 499, .need = kClean, .button = kC},
    {.hi = 299, .need = kGuarded, .button = kB, .stickX = StickX::Forward},
    {.lo = 300, .hi = 499, .button = kB},
    {.lo = 921, .jumpPlan = true},
    {.lo = 500, .plan = kPlanFollowUp, .planDraw = 3, .planOnZero = kPlanJumpIn},
};

// After 202, 205.
constexpr Row kAfterMedium[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 200, .hi = 399, .need = kOppAirborne, .command = 31},
    {.lo = 400, .hi = 499, .need = kOppAirborne, .powerAtLeast = 1000, .command = 100, .commandDraw = 2},
    {.hi = 399, .hiWhen = kClean, .hiElse = 199, .button = kC, .stickY = StickY::Down},
    {.hi = 499, .need = kClean, .aheadBelow = 100, .button = kC},
    {.lo = 500, .hi = 549, .need = kHeat, .command = 10},
    {.lo = 550, .hi = 599, .command = 30},
    {.lo = 600, .hi = 649, .command = 31},
    {.lo = 951, .jumpPlan = true},
    {.lo = 650, .plan = kPlanFollowUp},
};

// After 203, 206.
constexpr Row kAfterHeavy[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 1, .hi = 299, .hiWhen = kClean, .hiElse = 99, .need = kHeatOrClean, .command = 10},
    {.lo = 101, .hi = 149, .command = 30},
    {.lo = 151, .hi = 199, .command = 31},
    {.lo = 201, .hi = 249, .need = kHeat, .command = 52},
    {.lo = 251, .hi = 399, .need = kClean, .powerAtLeast = 1000, .command = 100, .commandDraw = 2},
    {.lo = 401, .hi = 459, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 911, .onlyAction = 203, .jumpPlan = true},
    {.lo = 650, .plan = kPlanFollowUp},
};

// After 207.
constexpr Row kAfterJumpA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB},
    {.hi = 399, .aheadBelow = 60, .button = kA},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kC},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanCautious},
};

// After 208.
constexpr Row kAfterJumpB[] = {
    {.hi = 19, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 21, .hi = 49, .need = kOppAirborne | kClean, .command = 31},
    {.lo = 51, .hi = 59, .need = kOppAirborne, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 61, .hi = 299, .button = kC},
    {.lo = 951, .stickDraw = true},
    {.lo = 650, .plan = kPlanCautious},
};

// After 209.
constexpr Row kAfterJumpC[] = {
    {.lo = 650, .plan = kPlanCautious},
};

constexpr cpu::ActionRows kFollowUps[] = {
    {{200, 204}, kAfterLight}, {{201, 0}, kAfterCloseB}, {{202, 205}, kAfterMedium}, {{203, 206}, kAfterHeavy},
    {{207, 0}, kAfterJumpA},   {{208, 0}, kAfterJumpB},  {{209, 0}, kAfterJumpC},
};

// --- Approach and anti-air (F 0..999) ---

constexpr Row kBothGrounded[] = {
    {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back},  // the throw
    {.hi = 19, .aheadBelow = 45, .button = kA, .stickY = StickY::Down},
    {.hi = 29, .aheadBelow = 60, .button = kA},
    {.hi = 14, .aheadAbove = 100, .aheadBelow = 140, .button = kB, .stickY = StickY::Down},
    {.hi = 19, .aheadBelow = 120, .button = kB},
    {.lo = 38, .hi = 39, .aheadAbove = 80, .aheadBelow = 120, .button = kC, .stickY = StickY::Down},
    {.hi = 36, .aheadAbove = 80, .aheadBelow = 100, .button = kC, .stickY = StickY::Down},
    {.lo = 41, .hi = 41, .aheadAbove = 80, .aheadBelow = 150, .command = 30},
};

constexpr Row kOpponentRising[] = {
    {.hi = 9, .aheadBelow = 80, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
    {.hi = 14, .aheadBelow = 120, .heightBelow = 100, .button = kB, .stickY = StickY::Down},
    {.hi = 16, .aheadBelow = 80, .heightBelow = 120, .powerAtLeast = 2000, .command = 121},
};

constexpr Row kOpponentFalling[] = {
    {.hi = 10, .hiWhen = kHeatOrMax, .hiElse = 5, .aheadBelow = 80, .heightBelow = 120, .command = 20},
    {.hi = 14,
     .aheadAbove = 80,
     .aheadBelow = 140,
     .heightAbove = 80,
     .heightBelow = 120,
     .button = kB,
     .stickY = StickY::Down},
    {.hi = 16, .aheadBelow = 120, .heightBelow = 150, .powerAtLeast = 2000, .command = 121},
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
    {.hi = 9,  // the dive 212
     .need = kOppBelow,
     .aheadBelow = 80,
     .heightAbove = 140,
     .button = kC,
     .stickX = StickX::Zero,
     .stickY = StickY::Down},
};

constexpr Row kAirToAir[] = {
    {.hi = 25,
     .hiWhen = kHeatReady,
     .hiElse = 5,
     .need = kOppAbove,
     .aheadBelow = 80,
     .heightBelow = 80,
     .command = 20},
    {.hi = 109, .aheadBelow = 140, .heightAbove = 60, .button = kB},
    {.hi = 119, .need = kOppBelow, .aheadBelow = 120, .heightBelow = 90, .button = kC},
    {.hi = 129,
     .need = kOppBelow,
     .aheadBelow = 80,
     .heightAbove = 140,
     .button = kC,
     .stickX = StickX::Zero,
     .stickY = StickY::Down},
};


// Counters out of a standing just guard, in its first six ticks.
bool CpuJustGuardCounter(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = cpu::Level(c);
  if (o.y == 0 && o.hitsLeft == 0 && o.action < 250 && o.action != 200 && o.action != 204) {
    if (d.ahead < 40 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kA] = 1;
      c.stickY = 1;
      return true;
    }
    if (d.ahead < 60 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kA] = 1;
      return true;
    }
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 40 && d.ahead < 80 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kB] = 1;
      return true;
    }
    if (d.ahead > 80 && d.ahead < 140 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kA] = 1;
      c.stickX = c.facing;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a standing or crouching just guard; the three
// distance groups are tried in turn, so a close opponent passes all three.
bool CpuJustGuardSpecials(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand || c.action == kActionJustGuardCrouch)) return false;
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  if (d.ahead < 100) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 32;
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level + (hot ? 2 : 0))) {
      c.command = 22;
      return true;
    }
    if (cpu::Chance(c, 100, 4 * level) && c.power >= 1000) {
      c.command = static_cast<int16_t>(120 + c.Random(0, 2));
      return true;
    }
    // The secret super: only from here, and only with full c.power.
    if (cpu::Chance(c, 100, level) && c.power == 3000) {
      c.command = 93;
      return true;
    }
  }
  if (d.ahead < 160) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 12;
      return true;
    }
  }
  if (d.ahead < 220) {
    if (cpu::Chance(c, 100, 2 * level) && c.power >= 2000) {
      c.command = 101;
      return true;
    }
    if (cpu::Chance(c, 100, 5 * level) && hot) {
      c.command = 22;
      return true;
    }
  }
  return false;
}

// Out of an air just guard, on the first tick of its second c.frame.
bool CpuAirJustGuard(CharacterBase& c, const cpu::Distances& d) {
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
    return true;
  }
  if (d.height < 50 && d.ahead < 100 && cpu::Chance(c, 100, 2 * level)) {
    c.command = 22;
    return true;
  }
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or in the
// air get ready to just guard its answer.
bool CpuAnswerJustGuard(CharacterBase& c, const cpu::Distances& d) {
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
      c.command = 22;
      return true;
    }
    if (u >= 13 && u < 17 && c.power >= 1000) {
      // 0 (a double tap to the left) or 120.
      c.command = static_cast<int16_t>(c.Random(0, 2) * 120);
      return true;
    }
  }
  if (c.y < 0 && cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    // As in every list of rows, the first that holds ends the pass, the plan
    // to just guard included: nothing later in the pass may press a button or
    // move the stick while the computer waits for the answer.
    if (u < 20) {
      c.cpuPlan = kPlanJustGuard;
      return true;
    }
    if (d.ahead < 100 && u < 22) {
      c.command = 22;
      return true;
    }
  }
  return false;
}

// The jump-in: armed on the ground, B on the way down.
bool CpuJumpIn(CharacterBase& c) {
  if (c.cpuPlan == kPlanJumpIn && c.action < 50) {
    c.cpuPlan = kPlanJumpInFalling;
    return true;
  }
  if (c.cpuPlan == kPlanJumpInFalling && c.action == kActionFall) {
    c.cpuPlan = kPlanNone;
    c.pressed[kB] = 1;
    return true;
  }
  return false;
}

// What to do after an own attack connected.
bool CpuFollowUp(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.hitResult >= 2 && c.hitStop == 0)) return false;
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  if (c.cpuPlan == kPlanFollowUp || c.cpuPlan == kPlanJustGuard) return false;
  const int32_t h = c.Random(0, 1000);
  c.cpuRoll = h;
  // A matching row ends the pass, even one that only sets a plan, so the plan
  // starts on the next tick as it was set; when no row holds, the approach
  // and the walk follow.
  return cpu::RowsApply(c, cpu::RowsOf(kFollowUps, c.action), h, d);
}

bool CpuApproach(CharacterBase& c, const cpu::Distances& d) {
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  const int32_t f = c.Random(0, 1000);
  c.cpuRoll = f;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0) {
    if (o.y == 0 && o.action != kActionLying) return cpu::RowsApply(c, kBothGrounded, f, d);
    if (o.y < 0 && o.vy < 0) return cpu::RowsApply(c, kOpponentRising, f, d);
    if (o.y < 0 && o.vy > 0) return cpu::RowsApply(c, kOpponentFalling, f, d);
    return false;
  }
  if (c.y < 0 && c.cpuPlan != kPlanCautious) {
    if (o.y == 0) return cpu::RowsApply(c, kAirToGround, f, d);
    if (o.y < 0) return cpu::RowsApply(c, kAirToAir, f, d);
  }
  return false;
}

// Dash in on an opponent that is guarding or reeling.
bool CpuDashIn(CharacterBase& c, const cpu::Distances& d) {
  const CharacterBase& o = c.Opponent();
  if (!(c.action < 50 && (Between(o.action, 150, 155) || Between(o.action, 50, 58)) && c.y == 0)) return false;
  if (!cpu::Chance(c, 100, cpu::Level(c))) return false;
  // Close enough, the tap is written; the pass ends either way.
  if (d.ahead < 100) c.command = cpu::ForwardTap(c);
  return true;
}

// The rare jump plan, and the hops.
bool CpuMovement(CharacterBase& c, const cpu::Distances& d) {
  if (cpu::Chance(c, 1000, 2)) {
    c.cpuPlan = kPlanJump;
    return true;
  }
  if (!cpu::Chance(c, 100, 2)) return false;
  c.cpuPlan = cpu::Chance(c, 100, 8 * cpu::Level(c)) ? kPlanCautious : kPlanNone;
  if (c.y == 0 && d.ahead > 240 && cpu::Chance(c, 100, 2)) {
    c.stickY = -1;
    return true;
  }
  if (c.y == 0 && d.ahead < 80 && cpu::Chance(c, 100, 2)) {
    c.stickY = -1;
    return true;
  }
  if (c.y == 0 && d.ahead > 100 && d.ahead < 140) {
    c.stickY = -1;
    c.stickX = c.facing;
    return true;
  }
  return false;
}

}  // namespace

void bix::CpuPass(CharacterCommon& c, const CpuPlayer&) {
  if (cpu::Opening(c, kOpening)) return;

  // The distances stay fractions: a rule near its bound must see the
  // difference a truncation would hide.
  const cpu::Distances d = cpu::Measure(c);
  if (CpuJustGuardCounter(c, d)) return;
  if (CpuJustGuardSpecials(c, d)) return;
  if (CpuAirJustGuard(c, d)) return;
  if (CpuAnswerJustGuard(c, d)) return;
  if (cpu::HeatReleaseCancel(c, kReleaseCancels)) return;

  if (cpu::PlanUpkeep(c)) return;
  // After the jump stick alone the pass goes on: the walk may turn the jump
  // forward or back, and the hop check ends the plan, so that two computer
  // players do not hop at each other for ever.
  if (cpu::JumpPlan(c) == cpu::JumpPlanStep::AirDash) return;
  if (CpuJumpIn(c)) return;

  if (CpuFollowUp(c, d)) return;
  if (CpuApproach(c, d)) return;
  if (CpuDashIn(c, d)) return;
  if (CpuMovement(c, d)) return;
  cpu::Walk(c, kWalk, d);
}
