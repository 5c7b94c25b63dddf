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
constexpr cpu::GuardIntentValues kGuardIntent{.guardingFactor = 2001};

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

}  // namespace

void CharacterBix::CpuThink() {
  cpu::InputReset(*this);
  cpu::GuardIntent(*this, kGuardIntent);
  if (cpu::JustGuardHold(*this)) return;
  // Nothing at all while the opponent gets up.
  if (Opponent().action == kActionGetUp) return;
  if (cpu::HitStunReaction(*this)) return;
  if (cpu::JumpTakeOff(*this)) return;

  // The distances keep their fractions: positions are not whole pixels, and
  // a rounded distance would shift the edges of every band below.
  const cpu::Distances d = cpu::Measure(*this);
  if (CpuJustGuardCounter(d)) return;
  if (CpuJustGuardSpecials(d)) return;
  if (CpuAirJustGuard(d)) return;
  if (CpuAnswerJustGuard(d)) return;
  if (cpu::HeatReleaseCancel(*this, kReleaseCancels)) return;

  if (cpu::PlanUpkeep(*this)) return;
  // After the jump stick alone the pass goes on: the walk may turn the jump
  // forward or back, and the hop check ends the plan, so that two computer
  // players do not hop at each other for ever.
  if (cpu::JumpPlan(*this) == cpu::JumpPlanStep::AirDash) return;
  if (CpuJumpIn()) return;

  if (CpuFollowUp(d)) return;
  if (CpuApproach(d)) return;
  if (CpuDashIn(d)) return;
  if (CpuMovement(d)) return;
  cpu::Walk(*this, kWalk, d);
}

// Counters out of a standing just guard, in its first six ticks.
bool CharacterBix::CpuJustGuardCounter(const cpu::Distances& d) {
  if (!(action == kActionJustGuardStand && frameTimer < 6)) return false;
  const CharacterBase& o = Opponent();
  const double level = cpu::Level(*this);
  if (o.y == 0 && o.hitsLeft == 0 && o.action < 250 && o.action != 200 && o.action != 204) {
    if (d.ahead < 40 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      stickY = 1;
      return true;
    }
    if (d.ahead < 60 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      return true;
    }
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 40 && d.ahead < 80 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kB] = 1;
      return true;
    }
    if (d.ahead > 80 && d.ahead < 140 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      stickX = facing;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a standing or crouching just guard; the three
// distance groups are tried in turn, so a close opponent passes all three.
bool CharacterBix::CpuJustGuardSpecials(const cpu::Distances& d) {
  if (!(action == kActionJustGuardStand || action == kActionJustGuardCrouch)) return false;
  const double level = cpu::Level(*this);
  const bool hot = heat > 500;
  if (d.ahead < 100) {
    if (cpu::Chance(*this, 100, 3 * level) && hot) {
      command = 32;
      return true;
    }
    if (cpu::Chance(*this, 100, 3 * level + (hot ? 2 : 0))) {
      command = 22;
      return true;
    }
    if (cpu::Chance(*this, 100, 4 * level) && power >= 1000) {
      command = static_cast<int16_t>(120 + Random(0, 2));
      return true;
    }
    // The secret super: only from here, and only with full power.
    if (cpu::Chance(*this, 100, level) && power == 3000) {
      command = 93;
      return true;
    }
  }
  if (d.ahead < 160) {
    if (cpu::Chance(*this, 100, 3 * level) && hot) {
      command = 12;
      return true;
    }
  }
  if (d.ahead < 220) {
    if (cpu::Chance(*this, 100, 2 * level) && power >= 2000) {
      command = 101;
      return true;
    }
    if (cpu::Chance(*this, 100, 5 * level) && hot) {
      command = 22;
      return true;
    }
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool CharacterBix::CpuAirJustGuard(const cpu::Distances& d) {
  if (!(action == kActionJustGuardAir && frame == 1 && frameTimer == 0)) return false;
  const double level = cpu::Level(*this);
  if (cpu::Chance(*this, 100, 5 * level)) {
    cpuPlan = kPlanCautious;
    return true;
  }
  if (d.dy > 0 && d.dy < 40 && d.ahead < 80 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kA] = 1;
    return true;
  }
  if (d.dy > -30 && d.dy < 0 && d.ahead < 100 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kB] = 1;
    return true;
  }
  if (d.dy > -80 && d.dy < 30 && d.height > 30 && d.ahead < 100 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kC] = 1;
    return true;
  }
  if (d.height < 50 && d.ahead < 100 && cpu::Chance(*this, 100, 2 * level)) {
    command = 22;
    return true;
  }
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or in the
// air get ready to just guard its answer.
bool CharacterBix::CpuAnswerJustGuard(const cpu::Distances& d) {
  const CharacterBase& o = Opponent();
  if (!Between(o.action, 168, 170)) return false;
  const double level = cpu::Level(*this);
  const bool hot = heat > 500;
  if (y == 0 && cpu::Chance(*this, 100, 15 * level) && cpuPlan != kPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = Random(0, 100);
    cpuRoll = u;
    if (u < 4 && hot) {
      command = 32;
      return true;
    }
    if (u < 10 && hot) {
      command = 20;
      return true;
    }
    if (u < 13 && hot) {
      command = 22;
      return true;
    }
    if (u >= 13 && u < 17 && power >= 1000) {
      // 0 (a double tap to the left) or 120.
      command = static_cast<int16_t>(Random(0, 2) * 120);
      return true;
    }
  }
  if (y < 0 && cpu::Chance(*this, 100, 15 * level) && cpuPlan != kPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = Random(0, 100);
    cpuRoll = u;
    // As in every list of rows, the first that holds ends the pass, the plan
    // to just guard included: nothing later in the pass may press a button or
    // move the stick while the computer waits for the answer.
    if (u < 20) {
      cpuPlan = kPlanJustGuard;
      return true;
    }
    if (d.ahead < 100 && u < 22) {
      command = 22;
      return true;
    }
  }
  return false;
}

// The jump-in: armed on the ground, B on the way down.
bool CharacterBix::CpuJumpIn() {
  if (cpuPlan == kPlanJumpIn && action < 50) {
    cpuPlan = kPlanJumpInFalling;
    return true;
  }
  if (cpuPlan == kPlanJumpInFalling && action == kActionFall) {
    cpuPlan = kPlanNone;
    pressed[kB] = 1;
    return true;
  }
  return false;
}

// What to do after an own attack connected.
bool CharacterBix::CpuFollowUp(const cpu::Distances& d) {
  if (!(hitResult >= 2 && hitStop == 0)) return false;
  if (!cpu::Chance(*this, 100, 25 * cpu::Level(*this))) return false;
  if (cpuPlan == kPlanFollowUp || cpuPlan == kPlanJustGuard) return false;
  const int32_t h = Random(0, 1000);
  cpuRoll = h;
  // A matching row ends the pass, even one that only sets a plan, so the plan
  // starts on the next tick as it was set; when no row holds, the approach
  // and the walk follow.
  return cpu::RowsApply(*this, cpu::RowsOf(kFollowUps, action), h, d);
}

bool CharacterBix::CpuApproach(const cpu::Distances& d) {
  if (!cpu::Chance(*this, 100, 25 * cpu::Level(*this))) return false;
  const int32_t f = Random(0, 1000);
  cpuRoll = f;
  const CharacterBase& o = Opponent();
  if (y == 0) {
    if (o.y == 0 && o.action != kActionLying) return cpu::RowsApply(*this, kBothGrounded, f, d);
    if (o.y < 0 && o.vy < 0) return cpu::RowsApply(*this, kOpponentRising, f, d);
    if (o.y < 0 && o.vy > 0) return cpu::RowsApply(*this, kOpponentFalling, f, d);
    return false;
  }
  if (y < 0 && cpuPlan != kPlanCautious) {
    if (o.y == 0) return cpu::RowsApply(*this, kAirToGround, f, d);
    if (o.y < 0) return cpu::RowsApply(*this, kAirToAir, f, d);
  }
  return false;
}

// Dash in on an opponent that is guarding or reeling.
bool CharacterBix::CpuDashIn(const cpu::Distances& d) {
  const CharacterBase& o = Opponent();
  if (!(action < 50 && (Between(o.action, 150, 155) || Between(o.action, 50, 58)) && y == 0)) return false;
  if (!cpu::Chance(*this, 100, cpu::Level(*this))) return false;
  // Only a close opponent is dashed at; farther off the computer stands its
  // ground for the tick (the pass ends either way) instead of walking off
  // while the opponent is open.
  if (d.ahead < 100) command = cpu::ForwardTap(*this);
  return true;
}

// The rare jump plan, and the hops.
bool CharacterBix::CpuMovement(const cpu::Distances& d) {
  if (cpu::Chance(*this, 1000, 2)) {
    cpuPlan = kPlanJump;
    return true;
  }
  if (!cpu::Chance(*this, 100, 2)) return false;
  cpuPlan = cpu::Chance(*this, 100, 8 * cpu::Level(*this)) ? kPlanCautious : kPlanNone;
  if (y == 0 && d.ahead > 240 && cpu::Chance(*this, 100, 2)) {
    stickY = -1;
    return true;
  }
  if (y == 0 && d.ahead < 80 && cpu::Chance(*this, 100, 2)) {
    stickY = -1;
    return true;
  }
  if (y == 0 && d.ahead > 100 && d.ahead < 140) {
    stickY = -1;
    stickX = facing;
    return true;
  }
  return false;
}
