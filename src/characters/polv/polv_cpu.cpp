// Polv's computer player: one pass of rules per tick over the input a player
// would give. It starts moves only through the command codes, sticks and
// buttons that ActionSelect reads, so the computer plays by the same rules
// as a person; it never enters the secret super's motion. Its strength is
// the level, which scales most chances.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, a draw is made only once the conditions before it hold, and
// a rule that ends the pass skips all later draws.
#include <cstdint>
#include <span>

#include "character/cpu_player.h"
#include "characters/polv/character_polv.h"

namespace {

using namespace polv;
using cpu::Between;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::kClean;
using cpu::kHeat;
using cpu::kOppAirborne;
using cpu::kOppBelow;
using cpu::Row;
using cpu::StickX;
using cpu::StickY;

// Plans of the computer player (cpuPlan). They are polv's own: other
// classes number theirs differently.
enum : int32_t {
  kPolvPlanNone = 0,
  kPolvPlanFollowUp = 1,
  kPolvPlanJustGuard = 2,
  kPolvPlanCautious = 3,  // no air attacks in this jump
  kPolvPlanJump = 4,      // jump, and air dash in the jump
  kPolvPlanDash = 5,
  kPolvPlanDashB = 6,     // dash, then B in the hop
  kPolvPlanHopB = 7,
  kPolvPlanDashA = 8,     // dash, then A in the hop
  kPolvPlanHopA = 9,
  kPolvPlanKeepA = 10,    // press A whenever free
};

constexpr cpu::GuardIntentValues kPolvGuardIntent{};
constexpr cpu::WalkValues kPolvWalk{.awayChance = 40, .awayWithin = 60, .towardChance = 80};

// The moves a heat release may cancel while the opponent guards them.
constexpr uint16_t kPolvReleaseCancels[] = {kLungeA, kLeapB, kLeapStrikeA, kLeapStrikeB};

// A follow-up row: a shared row, plus what polv's rows add to it. The
// additions make their draws after the row's own, in this order.
struct PolvRoll {
  int32_t range;
  int32_t plan;  // set when Random(0, range) gives 0
};

struct FollowRow {
  Row row;
  // The opponent higher than this (its y below it); 0 for no test.
  double oppYBelow = 0;
  // The own attack did not hit clean.
  bool notClean = false;
  // Random(0, altRange) = 0 changes the command to altCommand.
  int32_t altRange = 0;
  int16_t altCommand = CommandNone;
  // Random(0, downRange) < downChance adds down.
  int32_t downRange = 0;
  int32_t downChance = 0;
  // The plan rolls, each a draw that may set its plan, then one more roll
  // for plan 10 while the opponent is within 45.
  PolvRoll rolls[3] = {};
  int32_t closeRange = 0;
};

bool FollowApply(CharacterBase& c, std::span<const FollowRow> rows, int32_t roll, const cpu::Distances& d) {
  for (const FollowRow& f : rows) {
    if (!cpu::RowMatches(c, f.row, roll, d)) continue;
    if (f.oppYBelow != 0 && !(c.Opponent().y < f.oppYBelow)) continue;
    if (f.notClean && c.hitResult == kHitHit) continue;
    cpu::RowWrite(c, f.row);
    if (f.altRange > 0 && c.Random(0, f.altRange) == 0) c.command = f.altCommand;
    if (f.downRange > 0 && c.Random(0, f.downRange) < f.downChance) c.stickY = 1;
    for (const PolvRoll& r : f.rolls) {
      if (r.range > 0 && c.Random(0, r.range) == 0) c.cpuPlan = r.plan;
    }
    if (f.closeRange > 0 && d.ahead < 45 && c.Random(0, f.closeRange) == 0) c.cpuPlan = kPolvPlanKeepA;
    return true;
  }
  return false;
}

// --- Follow-ups after an own attack connected, by the own action (H 0..999) ---
// Bands are inclusive here; the values between two bands give nothing.

constexpr FollowRow kAfterStandA[] = {
    {.row = {.hi = 149, .need = kOppAirborne, .button = kB, .stickY = StickY::Down}},
    {.row = {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down}},
    {.row = {.hi = 399, .aheadBelow = 50, .button = kA, .guardedFollowChance = 20}},
    {.row = {.lo = 151, .hi = 599, .aheadBelow = 100, .button = kB}},
    {.row = {.lo = 951, .jumpPlan = true}},
    {.row = {.lo = 601, .plan = kPolvPlanFollowUp}, .rolls = {{4, kPolvPlanDash}, {3, kPolvPlanDashB}}},
};

constexpr FollowRow kAfterCrouchA[] = {
    {.row = {.hi = 149, .need = kOppAirborne, .button = kB, .stickY = StickY::Down}},
    {.row = {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down}},
    {.row = {.hi = 399, .aheadBelow = 50, .button = kA, .guardedFollowChance = 20}},
    {.row = {.lo = 151, .hi = 599, .aheadBelow = 100, .button = kB}},
    {.row = {.lo = 951, .jumpPlan = true}},
    {.row = {.lo = 501, .plan = kPolvPlanFollowUp},
     .rolls = {{4, kPolvPlanDash}, {3, kPolvPlanDashB}, {2, kPolvPlanDashA}},
     .closeRange = 3},
};

constexpr FollowRow kAfterCloseB[] = {
    {.row = {.hi = 399, .need = kOppAirborne | kClean, .command = 20}},
    {.row = {.lo = 401, .hi = 499, .need = kOppAirborne, .powerAtLeast = 1000, .command = 120, .commandDraw = 3}},
    {.row = {.lo = 401,
             .hi = 699,
             .need = kOppAirborne,
             .aheadBelow = 90,
             .stickX = StickX::Forward,
             .stickY = StickY::Up}},
    {.row = {.hi = 149, .button = kC, .stickY = StickY::Down}},
    {.row = {.lo = 151, .hi = 399, .button = kB}},
    {.row = {.lo = 401, .hi = 549, .button = kC}},
    {.row = {.lo = 551, .hi = 599, .command = 30, .commandDraw = 3}},
    {.row = {.lo = 601, .hi = 619, .aheadAbove = 80, .command = 70, .commandDraw = 3}},
    {.row = {.lo = 921, .jumpPlan = true}},
    {.row = {.lo = 500, .plan = kPolvPlanFollowUp},
     .rolls = {{2, kPolvPlanDash}, {2, kPolvPlanDashB}, {3, kPolvPlanDashA}},
     .closeRange = 2},
};

constexpr FollowRow kAfterFarB[] = {
    {.row = {.hi = 199, .need = kOppAirborne | kClean, .aheadBelow = 70, .powerAtLeast = 3000, .command = 122},
     .oppYBelow = -50},
    {.row = {.lo = 200, .hi = 399, .need = kOppAirborne, .button = kC}},
    {.row = {.lo = 401, .hi = 499, .need = kOppAirborne, .command = 11}},
    // Left after the row above: H = 400 only. Codes 100..101 start nothing.
    {.row = {.lo = 400, .hi = 499, .need = kOppAirborne | kClean, .command = 100, .commandDraw = 2}},
    {.row = {.lo = 1, .hi = 399, .aheadBelow = 90, .button = kC}, .downRange = 10, .downChance = 7},
    {.row = {.lo = 481, .hi = 549, .need = kClean, .powerAtLeast = 1000, .command = 170, .commandDraw = 3}},
    {.row = {.lo = 551, .hi = 599, .command = 30, .commandDraw = 3}},
    {.row = {.lo = 601, .hi = 619, .aheadAbove = 80, .command = 70, .commandDraw = 3}},
    {.row = {.lo = 621, .plan = kPolvPlanFollowUp},
     .rolls = {{2, kPolvPlanDash}, {2, kPolvPlanDashB}, {3, kPolvPlanDashA}},
     .closeRange = 2},
};

constexpr FollowRow kAfterStandC[] = {
    {.row = {.hi = 199, .need = kOppAirborne | kClean | kHeat, .heightBelow = 70, .command = 12}},
    {.row = {.lo = 1, .hi = 99, .need = kHeat, .command = 10}, .notClean = true, .altRange = 2, .altCommand = 11},
    {.row = {.lo = 251, .hi = 549, .command = 30, .commandDraw = 3}},
    {.row = {.lo = 551,
             .hi = 599,
             .need = kClean,
             .aheadBelow = 90,
             .powerAtLeast = 1000,
             .command = 170,
             .commandDraw = 3}},
    {.row = {.lo = 601, .hi = 679, .aheadAbove = 80, .command = 70, .commandDraw = 3}},
    {.row = {.lo = 800, .plan = kPolvPlanFollowUp}},
};

constexpr FollowRow kAfterCrouchB[] = {
    {.row = {.hi = 399, .need = kOppAirborne | kClean, .command = 20}},
    {.row = {.lo = 401,
             .hi = 699,
             .need = kOppAirborne,
             .aheadBelow = 90,
             .stickX = StickX::Forward,
             .stickY = StickY::Up}},
    {.row = {.hi = 199, .button = kC, .stickY = StickY::Down}},
    {.row = {.lo = 201, .hi = 349, .button = kB}},
    {.row = {.lo = 351, .hi = 549, .button = kC}},
    {.row = {.lo = 551, .hi = 599, .command = 30, .commandDraw = 3}},
    {.row = {.lo = 601, .hi = 619, .aheadAbove = 80, .command = 70, .commandDraw = 3}},
    {.row = {.lo = 921, .jumpPlan = true}},
    {.row = {.lo = 651, .plan = kPolvPlanFollowUp},
     .rolls = {{4, kPolvPlanDash}, {2, kPolvPlanDashB}, {2, kPolvPlanDashA}},
     .closeRange = 4},
};

constexpr FollowRow kAfterCrouchC[] = {
    {.row = {.hi = 199, .need = kClean | kHeat, .command = 12}},
    {.row = {.lo = 1, .hi = 99, .need = kHeat, .command = 10}, .notClean = true, .altRange = 2, .altCommand = 11},
    {.row = {.lo = 251, .hi = 549, .command = 30, .commandDraw = 3}},
    {.row = {.lo = 551,
             .hi = 599,
             .need = kClean,
             .aheadBelow = 70,
             .powerAtLeast = 1000,
             .command = 120,
             .commandDraw = 3}},
    {.row = {.lo = 601, .hi = 679, .aheadAbove = 80, .command = 70, .commandDraw = 3}},
    {.row = {.lo = 800, .plan = kPolvPlanFollowUp}},
};

constexpr FollowRow kAfterJumpA[] = {
    {.row = {.hi = 299, .need = kOppAirborne, .button = kB}},
    {.row = {.hi = 399, .aheadBelow = 60, .button = kA}},
    {.row = {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kC}},
    {.row = {.lo = 700, .plan = kPolvPlanFollowUp, .planDraw = 4, .planOnZero = kPolvPlanCautious}},
};

constexpr FollowRow kAfterJumpB[] = {
    {.row = {.lo = 21, .hi = 49, .hiWhen = kClean, .hiElse = 99, .need = kOppAirborne, .command = 30},
     .altRange = 2,
     .altCommand = 32},
    {.row = {.lo = 61, .hi = 299, .button = kC}},
    {.row = {.lo = 951, .stickDraw = true}},
    {.row = {.lo = 650, .plan = kPolvPlanCautious}},
};

constexpr FollowRow kAfterJumpC[] = {
    {.row = {.lo = 21, .hi = 49, .hiWhen = kClean, .hiElse = 99, .need = kOppAirborne, .command = 30},
     .altRange = 2,
     .altCommand = 32},
    {.row = {.lo = 650, .plan = kPolvPlanCautious}},
};

std::span<const FollowRow> FollowRowsOf(uint16_t id) {
  switch (id) {
    case kStandA: return kAfterStandA;
    case kCrouchA: return kAfterCrouchA;
    case kCloseB: return kAfterCloseB;
    case kFarB: return kAfterFarB;
    case kStandC: return kAfterStandC;
    case kCrouchB: return kAfterCrouchB;
    case kCrouchC: return kAfterCrouchC;
    case kJumpA: return kAfterJumpA;
    case kJumpB: return kAfterJumpB;
    case kJumpC: return kAfterJumpC;
    default: return {};
  }
}


// Counters out of a standing just guard, in its first six ticks.
bool CpuJustGuardCounter(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = cpu::Level(c);
  if (o.y == 0 && o.hitsLeft == 0 && o.action < 250 && o.action != kStandA && o.action != kCrouchA) {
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
  if ((o.action == kCloseB || o.action == kFarB || o.action == kCrouchB) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 60 && d.ahead < 70 && cpu::Chance(c, 100, 3 * level)) {
      c.pressed[kB] = 1;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a standing or crouching just guard; the three
// distance groups are tried in turn, so a close opponent passes the first
// two.
bool CpuJustGuardSpecials(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardStand || c.action == kActionJustGuardCrouch)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  if (d.ahead < 80) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 22;
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level + (hot ? 2 : 0))) {
      c.command = 12;
      return true;
    }
    if (cpu::Chance(c, 100, 4 * level) && c.power >= 1000 && o.y == 0) {
      // Codes 100..102 start nothing: the tick passes without a move.
      c.command = static_cast<int16_t>(100 + c.Random(0, 3));
      return true;
    }
    if (cpu::Chance(c, 100, 3 * level) && c.power == 3000 && o.y < -30) {
      c.command = 122;
      return true;
    }
  }
  if (d.ahead < 120) {
    if (cpu::Chance(c, 100, 3 * level) && hot) {
      c.command = 12;
      return true;
    }
  }
  if (d.ahead > 120) {
    if (cpu::Chance(c, 100, level) && hot) {
      c.command = 12;
      return true;
    }
    if (cpu::Chance(c, 100, level)) {
      // A draw of one value, still taken from the stream.
      c.command = static_cast<int16_t>(30 + 2 * c.Random(0, 0));
      return true;
    }
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool CpuAirJustGuard(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double level = cpu::Level(c);
  if (cpu::Chance(c, 100, 5 * level)) {
    c.cpuPlan = kPolvPlanCautious;
    return true;
  }
  if (d.dy > -40 && d.dy < 0 && d.ahead < 60 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kA] = 1;
    return true;
  }
  if (d.dy > -40 && d.dy < 0 && d.ahead < 70 && cpu::Chance(c, 100, 5 * level)) {
    c.pressed[kB] = 1;
    return true;
  }
  if (d.height < 50 && d.ahead < 100 && cpu::Chance(c, 100, level)) {
    c.command = 30;
    return true;
  }
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or in the
// air get ready to just guard its answer.
bool CpuAnswerJustGuard(CharacterBase& c, const cpu::Distances& d) {
  const CharacterBase& o = c.Opponent();
  if (!Between(o.action, kActionJustGuardStand, kActionJustGuardAir)) return false;
  const double level = cpu::Level(c);
  const bool hot = c.heat > 500;
  if (c.y == 0 && cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPolvPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    if (u < 4 && hot) {
      c.command = 22;
      return true;
    }
    if (u < 10 && hot) {
      c.command = 12;
      return true;
    }
    if (u < 13) {
      if (d.ahead > 100) {
        c.command = 30;
        return true;
      }
      if (d.ahead < 90) {
        c.command = 32;
        return true;
      }
    }
    if (u >= 13 && u < 17 && c.power >= 1000 && d.ahead < 80) {
      // 0 (a double tap to the left) or 100, which starts nothing.
      c.command = static_cast<int16_t>(100 * c.Random(0, 2));
      return true;
    }
  }
  if (c.y < 0 && cpu::Chance(c, 100, 15 * level) && c.cpuPlan != kPolvPlanJustGuard && o.freezeOpponent == 0) {
    const int32_t u = c.Random(0, 100);
    c.cpuRoll = u;
    if (u < 20) {
      c.cpuPlan = kPolvPlanJustGuard;
      return true;
    }
    if (d.ahead < 100 && u < 22) {
      c.command = 30;
      return true;
    }
  }
  return false;
}

// The plans: their upkeep, the jump plan, and the dash plans that go on
// into a move in the hop of the forward dash.
bool CpuPlans(CharacterBase& c) {
  if (cpu::PlanUpkeep(c)) return true;
  if (c.cpuPlan == kPolvPlanJump) {
    // Up on every tick of the plan, and an air dash in each jump; outside a
    // jump the later rules still have their say.
    cpu::JumpStick(c);
    if (Between(c.action, kActionJumpUp, kActionJumpBack)) {
      c.command = cpu::ForwardTap(c);
      c.stickX = 0;
      c.stickY = 0;
      return true;
    }
  }
  const bool free = c.action < 50;
  if (c.cpuPlan == kPolvPlanDash && free) {
    c.cpuPlan = kPolvPlanNone;
    c.command = cpu::ForwardTap(c);
    return true;
  }
  if (c.cpuPlan == kPolvPlanDashB && free) {
    c.cpuPlan = kPolvPlanHopB;
    c.command = cpu::ForwardTap(c);
    return true;
  }
  if (c.cpuPlan == kPolvPlanHopB && c.action == kActionForwardDash) {
    c.pressed[kB] = 1;
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (c.cpuPlan == kPolvPlanDashA && free) {
    c.cpuPlan = kPolvPlanHopA;
    c.command = cpu::ForwardTap(c);
    return true;
  }
  if (c.cpuPlan == kPolvPlanHopA && c.action == kActionForwardDash) {
    c.pressed[kA] = 1;
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (c.cpuPlan == kPolvPlanKeepA && free) {
    c.pressed[kA] = 1;
    return true;
  }
  return false;
}

// What to do after an own attack connected; only while a plan other than
// none or the just guard is in force.
bool CpuFollowUp(CharacterBase& c, const cpu::Distances& d) {
  if (!(c.hitResult >= 2 && c.hitStop == 0)) return false;
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  if (c.cpuPlan == kPolvPlanNone || c.cpuPlan == kPolvPlanJustGuard) return false;
  const int32_t h = c.Random(0, 1000);
  c.cpuRoll = h;
  // A row that fires ends the pass, even one that only sets a plan.
  return FollowApply(c, FollowRowsOf(c.action), h, d);
}

bool CpuApproach(CharacterBase& c, const cpu::Distances& d) {
  if (!cpu::Chance(c, 100, 25 * cpu::Level(c))) return false;
  const int32_t f = c.Random(0, 1000);
  c.cpuRoll = f;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0) {
    if (o.y == 0 && o.action != kActionLying) {
      // Free or reeling opponents are pressed harder.
      const int16_t s = o.action < 49 ? 20 : 0;
      const int16_t g = Between(o.action, 50, 155) ? 30 : 0;
      const int16_t plans = static_cast<int16_t>(Between(o.action, 50, 155) ? 100 : 0);
      const Row rows[] = {
          {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back},  // the throw attempt
          {.hi = static_cast<int16_t>(24 + s + g), .aheadBelow = 35, .button = kA, .stickY = StickY::Down},
          {.lo = 61, .hi = static_cast<int16_t>(79 + s + g), .aheadBelow = 50, .button = kA},
          {.lo = 131, .hi = static_cast<int16_t>(144 + s + g), .aheadBelow = 70, .button = kB, .stickY = StickY::Down},
          {.lo = 201, .hi = static_cast<int16_t>(234 + s + g), .aheadBelow = 100, .button = kB},
          {.lo = 301, .hi = 309, .aheadAbove = 100, .aheadBelow = 120, .button = kC},
          {.lo = 321, .hi = 339, .aheadAbove = 80, .command = 30},
          {.lo = 351, .hi = 369, .aheadAbove = 150, .command = 32},
          {.lo = 451, .hi = static_cast<int16_t>(479 + plans + s), .aheadBelow = 100, .plan = kPolvPlanDashB},
          {.lo = 601, .hi = static_cast<int16_t>(629 + plans + s), .aheadBelow = 100, .plan = kPolvPlanDashB},
      };
      return cpu::RowsApply(c, rows, f, d);
    }
    // Against a jump: close enough under it, the rising grab.
    const double underneath = d.height / 2;
    if (o.y < 0 && o.vy < 0) {
      const Row rows[] = {
          {.hi = 9, .aheadBelow = 80, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
          {.lo = 41,
           .hi = 69,
           .aheadBelow = underneath,
           .heightAbove = 50,
           .heightBelow = 180,
           .powerAtLeast = 1000,
           .command = 120,
           .commandDraw = 3},
      };
      return cpu::RowsApply(c, rows, f, d);
    }
    if (o.y < 0 && o.vy > 0) {
      const Row rows[] = {
          {.hi = 39, .aheadBelow = 140, .heightAbove = 80, .heightBelow = 110, .button = kB},
          {.lo = 41,
           .hi = 69,
           .aheadBelow = underneath,
           .heightAbove = 50,
           .heightBelow = 180,
           .powerAtLeast = 1000,
           .command = 120,
           .commandDraw = 3},
          {.lo = 71, .hi = 79, .aheadBelow = 80, .heightAbove = 130, .heightBelow = 160, .command = 20, .commandDraw = 3},
      };
      return cpu::RowsApply(c, rows, f, d);
    }
    return false;
  }
  if (c.y < 0 && c.cpuPlan != kPolvPlanCautious) {
    static constexpr Row kFromTheAir[] = {
        {.hi = 199, .need = kOppBelow, .aheadBelow = 70, .heightBelow = 60, .button = kA},
        {.hi = 399, .aheadBelow = 50, .heightBelow = 100, .button = kB},
        {.lo = 401, .hi = 619, .need = kOppBelow, .aheadBelow = 80, .heightAbove = 40, .heightBelow = 60, .button = kC},
        // The wall jump: a wider band against an opponent in the air.
        {.lo = 651, .hi = 699, .hiWhen = kOppAirborne, .hiElse = 659, .command = 30, .commandDraw = 3},
    };
    return cpu::RowsApply(c, kFromTheAir, f, d);
  }
  return false;
}

// Dash in on an opponent that is guarding or reeling.
bool CpuDashIn(CharacterBase& c, const cpu::Distances& d) {
  const CharacterBase& o = c.Opponent();
  if (!(c.action < 50 && (Between(o.action, 150, 155) || Between(o.action, 50, 58)) && c.y == 0)) return false;
  if (!cpu::Chance(c, 100, cpu::Level(c))) return false;
  if (d.ahead < 100) c.command = cpu::ForwardTap(c);
  return true;
}

// The rare jump plan, and the hops.
bool CpuMovement(CharacterBase& c, const cpu::Distances& d) {
  if (cpu::Chance(c, 1000, 2)) {
    c.cpuPlan = kPolvPlanJump;
    return true;
  }
  if (!cpu::Chance(c, 100, 2)) return false;
  c.cpuPlan = cpu::Chance(c, 100, 8 * cpu::Level(c)) ? kPolvPlanCautious : kPolvPlanNone;
  if (c.y == 0 && d.ahead > 240 && cpu::Chance(c, 100, 2)) {
    return cpu::JumpToward(c, 0);
  }
  if (c.y == 0 && d.ahead < 80 && cpu::Chance(c, 100, 2)) {
    c.stickY = -1;
    return true;
  }
  if (c.y == 0 && d.ahead < 140) {
    return cpu::JumpToward(c, c.facing);
  }
  return false;
}

}  // namespace

void polv::CpuPass(CharacterCommon& c, const CpuPlayer&) {
  if (cpu::Opening(c, {.guard = kPolvGuardIntent})) return;
  // A wall dive still striking a reeling opponent: let it run.
  if (c.action == kWallDropLanding && c.hitsLeft > 1 && Between(c.Opponent().action, 50, 149)) return;

  const cpu::Distances d = cpu::Measure(c);
  if (CpuJustGuardCounter(c, d)) return;
  if (CpuJustGuardSpecials(c, d)) return;
  if (CpuAirJustGuard(c, d)) return;
  if (CpuAnswerJustGuard(c, d)) return;
  if (cpu::HeatReleaseCancel(c, kPolvReleaseCancels)) return;
  if (CpuPlans(c)) return;
  if (CpuFollowUp(c, d)) return;
  if (CpuApproach(c, d)) return;
  if (CpuDashIn(c, d)) return;
  if (CpuMovement(c, d)) return;
  cpu::Walk(c, kPolvWalk, d);
}
