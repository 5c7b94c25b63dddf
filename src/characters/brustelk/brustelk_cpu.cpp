// Brustelk's computer player: one pass of rules per tick over the input a
// player would give. It starts moves only through the command codes,
// sticks and buttons that ActionSelect reads, so the computer plays by the
// same rules as a person. It never asks for the secret super nor for the
// spinning supers; it likes to run in after its normals.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, and a rule that ends the pass skips all later draws.
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/brustelk/character_brustelk.h"

namespace {

using cpu::Between;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::kClean;
using cpu::kGuarded;
using cpu::kHeat;
using cpu::kHeatOrMax;
using cpu::kOppAbove;
using cpu::kOppAirborne;
using cpu::kOppBelow;
using cpu::kOwnFalling;
using cpu::Row;
using cpu::StickX;
using cpu::StickY;

enum : int32_t {
  kPlanNone = 0,
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,
  kPlanJump = 4,
  kPlanRunIn = 5,
  kPlanRunInMedium = 6,
  kPlanRunInFar = 8,
};

constexpr cpu::GuardIntentValues kGuardIntent{};

// Away from a close opponent half the time, then mostly toward it.
constexpr cpu::WalkValues kWalk{.awayChance = 50, .awayWithin = 100, .towardChance = 60};

// The moves a heat release may cancel while the opponent guards them.
constexpr uint16_t kReleaseCancels[] = {250, 251, 252, 270, 271, 272};

// Command codes are base + button (0 A, 1 B, 2 C): 10 quarter forward, 20
// forward-down-forward, 30 quarter back, 52 the heat release, 70
// back-down-forward, 100 and 110 the double quarters.

// --- Follow-ups after an own attack connected, by the own action (0..999) ---
// Bands are inclusive.

// The closing rows of most ground normals: a run in, from afar the long one.
#define BRUSTELK_RUN_IN(from)                                                                          \
  {.lo = (from), .aheadAbove = 110, .plan = kPlanFollowUp, .planDraw = 1, .planOnZero = kPlanRunInFar}, \
  {                                                                                                    \
    .lo = (from), .plan = kPlanFollowUp, .planDraw = 1, .planOnZero = kPlanRunInMedium                 \
  }

// The air openers that 201, 202 and 205 share.
#define BRUSTELK_AIR_OPENERS                                                             \
  {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},           \
      {.lo = 300, .hi = 319, .need = kOppAirborne, .command = 31},                       \
  {                                                                                      \
    .lo = 321, .hi = 599, .need = kOppAirborne, .aheadBelow = 100, .button = kC          \
  }

// After 200.
constexpr Row kAfterA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Level},
    {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 50, .button = kA, .stickY = StickY::Level, .guardedFollowChance = 30},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kB, .stickY = StickY::Level},
    {.lo = 401, .hi = 439, .need = kGuarded, .button = kB, .stickX = StickX::Forward},
    {.lo = 951, .jumpPlan = true},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 1, .planOnZero = kPlanRunInMedium},
};

// After 201.
constexpr Row kAfterCloseB[] = {
    BRUSTELK_AIR_OPENERS,
    {.hi = 199, .button = kC, .stickY = StickY::Down},
    {.lo = 201, .hi = 449, .aheadBelow = 90, .button = kB, .stickY = StickY::Level},
    {.lo = 451, .hi = 699, .need = kOppAirborne, .button = kC},
    {.lo = 921, .jumpPlan = true},
    BRUSTELK_RUN_IN(701),
};

// After 202.
constexpr Row kAfterFarB[] = {
    BRUSTELK_AIR_OPENERS,
    {.hi = 499, .need = kClean, .aheadBelow = 80, .button = kC, .stickY = StickY::Level},
    {.lo = 500, .hi = 549, .command = 10, .upgradeDraw = 2, .upgradeNeed = kHeat, .upgradeCommand = 12},
    {.lo = 550, .hi = 679, .command = 30, .commandDraw = 2},
    {.lo = 951, .jumpPlan = true},
    BRUSTELK_RUN_IN(701),
};

// The rows 203 and 231 share, up to the band of the heat release.
#define BRUSTELK_HEAVY_OPENERS                                                                           \
  {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},                           \
      {.lo = 300, .hi = 319, .need = kOppAirborne, .command = 31},                                       \
      {.lo = 1, .hi = 199, .command = 10, .upgradeDraw = 3, .upgradeNeed = kHeat, .upgradeCommand = 12}, \
      {.lo = 201, .hi = 249, .need = kClean, .aheadBelow = 90, .command = 20},                           \
      {.lo = 251, .hi = 349, .need = kHeat, .aheadBelow = 120, .command = 72},                           \
  {                                                                                                      \
    .lo = 351, .hi = 399, .need = kHeat, .command = 52                                                   \
  }

// After 203.
constexpr Row kAfterC[] = {
    BRUSTELK_HEAVY_OPENERS,
    {.lo = 401, .hi = 429, .need = kClean, .aheadBelow = 90, .powerAtLeast = 1000, .command = 100, .commandDraw = 2},
    {.lo = 431, .hi = 539, .command = 30, .commandDraw = 2},
    {.lo = 541, .hi = 569, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 911, .need = kClean, .jumpPlan = true},
    {.lo = 650, .plan = kPlanFollowUp},
};

// After 204.
constexpr Row kAfterDownA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 50, .button = kA, .stickY = StickY::Level, .guardedFollowChance = 20},
    {.hi = 599, .aheadBelow = 135, .button = kB, .stickY = StickY::Level},
    {.lo = 951, .jumpPlan = true},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 1, .planOnZero = kPlanRunIn},
};

// After 205.
constexpr Row kAfterDownB[] = {
    BRUSTELK_AIR_OPENERS,
    {.hi = 99, .button = kC, .stickY = StickY::Down},
    {.lo = 101, .hi = 299, .aheadBelow = 100, .button = kB, .stickY = StickY::Level},
    {.lo = 301, .hi = 599, .need = kOppAirborne, .button = kC},
    {.lo = 901, .jumpPlan = true},
    BRUSTELK_RUN_IN(701),
};

// After 206.
constexpr Row kAfterDownC[] = {
    {.lo = 1, .hi = 149, .command = 10, .upgradeDraw = 3, .upgradeNeed = kHeat, .upgradeCommand = 12},
    {.lo = 151, .hi = 349, .need = kClean, .aheadBelow = 90, .command = 20, .commandDraw = 2},
    {.lo = 351, .hi = 399, .need = kHeat, .command = 52},
    {.lo = 401, .hi = 449, .need = kClean, .aheadBelow = 90, .powerAtLeast = 1000, .command = 100, .commandDraw = 2},
    {.lo = 451, .hi = 639, .command = 30, .commandDraw = 2},
    {.lo = 641, .hi = 699, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    BRUSTELK_RUN_IN(701),
};

// After 207.
constexpr Row kAfterJumpA[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB},
    {.hi = 399, .aheadBelow = 60, .button = kA},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kC, .stickY = StickY::Level},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanCautious},
};

// After 208.
constexpr Row kAfterJumpB[] = {
    {.hi = 19, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 21, .hi = 59, .need = kOppAirborne | kClean, .command = 31},
    {.lo = 61, .hi = 79, .need = kOppAirborne, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 81, .hi = 299, .button = kC},
    {.lo = 951, .stickDraw = true},
    {.lo = 650, .plan = kPlanCautious},
};

// After 209.
constexpr Row kAfterJumpC[] = {
    {.hi = 19, .need = kOppAirborne | kClean, .command = 20},
    {.lo = 21, .hi = 89, .need = kOppAirborne | kClean, .command = 31},
    {.lo = 951, .stickDraw = true},
    {.lo = 650, .plan = kPlanCautious},
};

// After the run's B.
constexpr Row kAfterRunB[] = {
    BRUSTELK_HEAVY_OPENERS,
    {.lo = 401, .hi = 699, .command = 30, .commandDraw = 2},
    {.lo = 701, .hi = 729, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 650, .aheadAbove = 110, .planDraw = 3, .planOnZero = kPlanRunInFar},
    {.lo = 650, .planDraw = 3, .planOnZero = kPlanRunInMedium},
};

#undef BRUSTELK_RUN_IN
#undef BRUSTELK_AIR_OPENERS
#undef BRUSTELK_HEAVY_OPENERS

constexpr cpu::ActionRows kFollowUps[] = {
    {{200, 0}, kAfterA},       {{201, 0}, kAfterCloseB},  {{202, 0}, kAfterFarB},  {{203, 0}, kAfterC},
    {{204, 0}, kAfterDownA},   {{205, 0}, kAfterDownB},   {{206, 0}, kAfterDownC}, {{207, 0}, kAfterJumpA},
    {{208, 0}, kAfterJumpB},   {{209, 0}, kAfterJumpC},   {{231, 0}, kAfterRunB},
};

// --- The neutral game (0..999) ---

constexpr Row kBothGrounded[] = {
    {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back, .stickY = StickY::Level},  // the throw
    {.hi = 19, .aheadBelow = 55, .button = kA, .stickY = StickY::Down},
    {.hi = 29, .aheadBelow = 70, .button = kA, .stickY = StickY::Level},
    {.hi = 14, .aheadAbove = 70, .aheadBelow = 100, .button = kB, .stickY = StickY::Down},
    {.hi = 19, .aheadBelow = 120, .button = kB, .stickY = StickY::Level},
    {.hi = 29, .aheadAbove = 120, .plan = kPlanRunInFar},
    {.lo = 38, .hi = 79, .aheadBelow = 80, .oppActionLo = 50, .oppActionHi = 156, .button = kC, .stickY = StickY::Down},
    {.hi = 36, .aheadAbove = 60, .aheadBelow = 90, .button = kC, .stickY = StickY::Down},
    {.hi = 39, .aheadAbove = 70, .aheadBelow = 100, .button = kC, .stickY = StickY::Level},
    {.lo = 41, .hi = 41, .aheadBelow = 80, .command = 20},
    {.lo = 236,
     .hi = 249,
     .need = kOwnFalling | kOppBelow,
     .distanceDraw = 320,
     .distanceDrawOffset = -70,
     .command = 30,
     .commandDraw = 2},
    {.lo = 251, .hi = 251, .aheadAbove = 180, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
};

constexpr Row kOpponentRising[] = {
    {.hi = 9, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},  // jump back
    {.hi = 14, .button = kC, .stickY = StickY::Level},
    {.hi = 16, .heightBelow = 120, .command = 21},
};

constexpr Row kOpponentFalling[] = {
    {.hi = 10, .hiWhen = kHeatOrMax, .hiElse = 5, .aheadBelow = 80, .heightBelow = 120, .command = 21},
    {.hi = 14, .aheadBelow = 90, .heightAbove = 90, .heightBelow = 120, .button = kC, .stickY = StickY::Level},
    {.hi = 16, .aheadBelow = 120, .heightBelow = 100, .powerAtLeast = 2000, .command = 101, .commandDraw = 1},
};

constexpr Row kAirToGround[] = {
    {.hi = 199, .aheadBelow = 70, .heightBelow = 100, .button = kA},
    {.lo = 201, .hi = 259, .aheadBelow = 120, .heightAbove = 50, .heightBelow = 60, .button = kB},
    {.lo = 261, .hi = 264, .aheadBelow = 130, .heightAbove = 40, .heightBelow = 80, .button = kC},
    {.lo = 271, .hi = 349, .distanceDraw = 320, .distanceDrawOffset = -70, .command = 30, .commandDraw = 2},
    {.lo = 351, .hi = 351, .aheadAbove = 180, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
};

constexpr Row kAirToAir[] = {
    {.hi = 25, .hiWhen = kHeatOrMax, .hiElse = 5, .need = kOppAbove, .aheadBelow = 80, .heightBelow = 80, .command = 20},
    {.hi = 109, .aheadBelow = 140, .heightAbove = 90, .button = kB},
    {.hi = 199, .aheadBelow = 150, .heightBelow = 90, .button = kC},
    {.lo = 236, .hi = 249, .aheadAbove = 180, .command = 30, .commandDraw = 2},
    {.lo = 250, .hi = 251, .aheadAbove = 180, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
};

// Counters out of a standing just guard, in its first six ticks.
bool CpuJustGuardCounter(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = cpu::Level(c);
  if (o.action != 200 && o.action != 204 && o.action < 250 && o.y == 0 && o.hitsLeft == 0) {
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
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 40 && d.ahead < 80 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kB] = 1;
      c.stickY = 1;
      c.stickX = 0;
      return true;
    }
    if (d.ahead > 60 && d.ahead < 120 && cpu::Chance(c, 100, 3 * level)) {
      // This counter holds down with a value in A that the move selection
      // does not count as a press: brustelk only crouches for the tick.
      c.stickY = 1;
      c.pressed[kA] = 3;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a standing or crouching just guard; the
// distance groups are tried in turn, so a close opponent passes the first
// two.
bool CpuJustGuardSpecials(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand || c.action == kActionJustGuardCrouch)) return false;
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  if (d.ahead < 100) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 12;
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level + (hot ? 2 : 0))) {
      c.command = 72;
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level + (hot ? 2 : 0))) {
      c.command = static_cast<int16_t>(20 + c.Random(0, 1));
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level) && d.ahead < 60 && c.power >= 2000) {
      c.command = 101;
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level) && d.ahead < 150 && c.power == 3000) {
      c.command = 102;
      return true;
    }
  }
  if (d.ahead < 160) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 12;
      return true;
    }
  }
  if (d.ahead > 160 && d.ahead < 220) {
    if (cpu::Chance(c, 100, level)) {
      c.command = static_cast<int16_t>(70 + c.Random(0, 2));
      return true;
    }
  }
  if (d.ahead > 220) {
    if (cpu::Chance(c, 100, level) && hot) {
      c.command = static_cast<int16_t>(10 + c.Random(0, 2));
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
  if (d.dy > -40 && d.dy < 0 && d.ahead < 80 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kA] = 1;
    return true;
  }
  if (d.dy > -30 && d.dy < 0 && d.ahead < 100 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kB] = 1;
    return true;
  }
  if (d.dy > -50 && d.dy < 50 && d.height < 60 && d.ahead < 120 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kC] = 1;
    c.stickY = 0;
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
  if (c.y == 0) {
    if (!(cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPlanJustGuard && o.freezeOpponent == 0)) return false;
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    if (u < 3 && hot) {
      c.command = 72;
      return true;
    }
    if (u < 7 && hot) {
      c.command = 12;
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
    if (u >= 13 && u <= 16 && c.power >= 2000) {
      c.command = static_cast<int16_t>(101 + c.Random(0, 1));
      return true;
    }
    return false;
  }
  if (c.y < 0) {
    if (!(cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPlanJustGuard && o.freezeOpponent == 0)) return false;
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

// What to do after an own attack connected.
bool CpuFollowUp(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.hitResult >= 2 && c.hitStop == 0)) return false;
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  if (c.cpuPlan == kPlanFollowUp || c.cpuPlan == kPlanJustGuard) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  return cpu::RowsApply(c, cpu::RowsOf(kFollowUps, c.action), roll, d);
}

// The neutral game: the tables are tried in turn, each when its situation
// holds, and the first row that fires ends the pass.
bool CpuNeutral(CharacterBase& c, const cpu::Distances& d) {
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  const CharacterBase& o = c.Opponent();
  const bool grounded = c.y == 0;
  const bool airborne = c.y < 0;
  if (grounded && o.y == 0 && o.action != kActionLying && cpu::RowsApply(c, kBothGrounded, roll, d)) return true;
  if (o.y < 0 && o.vy < 0 && d.ahead < 80 && cpu::RowsApply(c, kOpponentRising, roll, d)) return true;
  if (o.y < 0 && o.vy > 0 && cpu::RowsApply(c, kOpponentFalling, roll, d)) return true;
  if (airborne && c.cpuPlan != kPlanCautious && o.y == 0 && cpu::RowsApply(c, kAirToGround, roll, d)) return true;
  if (airborne && c.cpuPlan != kPlanCautious && o.y < 0 && cpu::RowsApply(c, kAirToAir, roll, d)) return true;
  return false;
}

// Run in on an opponent that is guarding or reeling.
bool CpuDashIn(CharacterBase& c) {
  const CharacterBase& o = c.Opponent();
  if (!(c.action < 50 && (Between(o.action, 150, 155) || Between(o.action, 50, 58)) && c.y == 0)) return false;
  if (!cpu::Chance(c, 100, 3 * cpu::Level(c))) return false;
  c.command = cpu::ForwardTap(c);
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
  if (c.y != 0) return false;
  if (d.ahead > 160 && cpu::Chance(c, 100, 2)) {
    return cpu::JumpToward(c, 0);
  }
  if (d.ahead < 100 && cpu::Chance(c, 100, 2)) {
    return cpu::JumpToward(c, 0);
  }
  if (d.ahead > 120 && d.ahead < 170) {
    return cpu::JumpToward(c, c.facing);
  }
  return false;
}

}  // namespace

void brustelk::CpuPass(CharacterCommon& c, const CpuPlayer&) {
  if (cpu::Opening(c, {.guard = kGuardIntent})) return;

  const cpu::Distances d = cpu::Measure(c);
  if (CpuJustGuardCounter(c, d)) return;
  if (CpuJustGuardSpecials(c, d)) return;
  if (CpuAirJustGuard(c, d)) return;
  if (CpuAnswerJustGuard(c, d)) return;
  if (cpu::HeatReleaseCancel(c, kReleaseCancels)) return;

  if (cpu::PlanUpkeep(c)) return;
  // In the jump plan's own jump it dashes through the air; before that the
  // jump stick alone is written and the rules go on.
  if (cpu::JumpPlan(c) == cpu::JumpPlanStep::AirDash) return;
  // The run-in plans: the double tap toward the opponent while free, and
  // the rules go on (a button below may turn the run into its attack).
  if ((c.cpuPlan == kPlanRunIn || c.cpuPlan == kPlanRunInMedium || c.cpuPlan == kPlanRunInFar) && c.action < 50)
    c.command = cpu::ForwardTap(c);

  if (CpuFollowUp(c, d)) return;
  if (CpuNeutral(c, d)) return;
  if (CpuDashIn(c)) return;
  if (CpuMovement(c, d)) return;
  cpu::Walk(c, kWalk, d);
}
