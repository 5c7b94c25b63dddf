// Vut's computer player: one pass of rules per tick over the input a player
// would give, so every move still goes through the move selection. Many
// rules depend on the stance, so each stance plays its own move set. Its
// strength is the level, which scales most chances.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a draw is made only when the conditions written before it hold,
// and a rule that ends the pass skips all later draws.
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/vut/character_vut.h"

namespace {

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
using cpu::Row;
using cpu::StickX;
using cpu::StickY;

// Plans of the computer player (cpuPlan).
enum : int32_t {
  // Zero means no plan; the plan steps below read and advance cpuPlan from pass to pass.
  kPlanNone = 0,
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,  // more guarding, no air attacks
  kPlanJump = 4,      // jump, then an air dash forward
  kPlanDash = 5,      // dash in
  // Each dash-attack plan is an even value for the approach; CpuDashPlans moves it to the next odd
  // value once the forward dash starts, and that odd value presses the attack. So 6 and 7 belong
  // to A, up to 16 and 17 for C + down.
  kPlanDashA = 6,     // 6 to 17: dash in, then a dash attack
  kPlanDashB = 8,
  kPlanDashC = 10,
  kPlanDashDownA = 12,
  kPlanDashDownB = 14,
  kPlanDashDownC = 16,
  kPlanDive = 18,  // stance 0: jump forward, then the dive
};

// The guard intent runs on the shared default values, set again on every pass before any rule can
// end it.
constexpr cpu::GuardIntentValues kGuardIntent{};

// Retreats are likelier in stance 1, walks forward in stance 0.
constexpr cpu::WalkValues kWalk[2] = {
    {.awayChance = 40, .awayWithin = 110, .towardChance = 70},
    {.awayChance = 70, .awayWithin = 110, .towardChance = 40},
};

// The moves a heat release may cancel while the opponent guards them.
constexpr uint16_t kReleaseCancels[] = {223, 250, 251, 252, 270, 271, 272};

// Facing 1 gives the left double tap and any other facing the right one, so the tap always points
// away from the side vut faces.
int16_t BackTapOf(const CharacterBase& c) { return c.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight; }

// --- Conditions and writes of the rows that the shared row fields do not
// cover ---

bool OpponentAttacking(const CharacterBase& c, const cpu::Distances&) { return c.Opponent().action > 199; }
// The power has to be exactly 3000, not merely at least that much.
bool OpponentAttackingAtFullPower(const CharacterBase& c, const cpu::Distances&) {
  return c.Opponent().action > 199 && c.power == 3000;
}
bool HeatAbove450(const CharacterBase& c, const cpu::Distances&) { return c.heat > 450; }
bool OpponentNotHoldingDown(const CharacterBase& c, const cpu::Distances&) { return c.Opponent().stickY != 1; }
// Both bounds are strict: at x 80 or x 560 the row's back tap is not taken.
bool AwayFromTheWalls(const CharacterBase& c, const cpu::Distances&) { return c.x > 80 && c.x < 560; }
// The opponent about as far in front as it is below: the dive's line.
bool OnTheDiveLine(const CharacterBase&, const cpu::Distances& d) {
  // The band is 30 wide on each side and both ends are open. For a height of 100, ahead must lie
  // strictly between 70 and 130.
  return d.height - 30 < d.ahead && d.ahead < d.height + 30;
}

// The shared helper picks the double tap toward the side vut faces; the dash plans need it to
// start the run.
void ForwardTap(CharacterBase& c) { c.command = cpu::ForwardTap(c); }
// Used by the rising stance-1 row to retreat with a back dash.
void BackTap(CharacterBase& c) { c.command = BackTapOf(c); }
// A Random word is read every time this runs. The dive plan is set only on a zero, and the jump's
// stick comes from the row itself.
void MaybeDive(CharacterBase& c) {
  if (c.Random(0, 3) == 0) c.cpuPlan = kPlanDive;
}
// After plan 6: B in one dash of five, then B + down in two of five.
void DashChain(CharacterBase& c) {
  // Both Random words are read every time, even when the first already set B. A hit on the second
  // overrides the first, so plan 14 wins when both hit.
  if (c.Random(0, 100) < 20) c.cpuPlan = kPlanDashB;
  if (c.Random(0, 100) < 40) c.cpuPlan = kPlanDashDownB;
}
// A single Random word picks between keeping the row's plan 8 and switching to plan 14.
void DashBOrDownB(CharacterBase& c) {
  if (c.Random(0, 30) < 15) c.cpuPlan = kPlanDashDownB;
}
// The && stops short, so the Random word is read only when heat is above 500. Otherwise command 10
// follows with no draw, which changes how many words the stream uses.
void QuarterForwardMaybeEx(CharacterBase& c) { c.command = c.heat > 500 && c.Random(0, 3) == 0 ? 12 : 10; }
// Unlike the quarter-forward helper, the Random word is read first, whatever the heat. Command 32
// needs both a zero and heat above 500; anything else gives 30.
void QuarterBackMaybeEx(CharacterBase& c, int32_t n) {
  const int32_t r = c.Random(0, n);
  c.command = r == 0 && c.heat > 500 ? 32 : 30;
}
// The draw bound of 3 is used after the standing C follow-up table's neighbour, the far B.
void QuarterBackMaybeEx3(CharacterBase& c) { QuarterBackMaybeEx(c, 3); }
// The draw bound of 4 is used after standing C.
void QuarterBackMaybeEx4(CharacterBase& c) { QuarterBackMaybeEx(c, 4); }
// One Random word is always read; a zero picks 22, anything else 20.
void RisingMaybeEx(CharacterBase& c) { c.command = c.Random(0, 3) == 0 ? 22 : 20; }

// --- Neutral attacks (roll 0..999), by where both stand and the stance ---

constexpr Row kGroundStance0[] = {
    {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back, .stickY = StickY::Level},  // the throw
    {.hi = 24, .aheadBelow = 45, .button = kA, .stickY = StickY::Down},
    {.hi = 34, .aheadBelow = 60, .button = kA, .stickY = StickY::Level},
    {.lo = 36, .hi = 59, .aheadAbove = 40, .aheadBelow = 80, .button = kB, .stickY = StickY::Down},
    {.lo = 61, .hi = 79, .aheadBelow = 100, .button = kB, .stickY = StickY::Level},
    {.lo = 81, .hi = 86, .aheadAbove = 50, .aheadBelow = 90, .plan = kPlanDashA},
    {.lo = 88, .hi = 94, .aheadAbove = 70, .aheadBelow = 110, .plan = kPlanDashB, .write = DashBOrDownB},
    {.lo = 96, .hi = 97, .aheadAbove = 120, .aheadBelow = 190, .plan = kPlanDashDownC},
    {.lo = 101, .hi = 102, .aheadAbove = 80, .aheadBelow = 120, .plan = kPlanDashC},
    {.lo = 106, .hi = 119, .aheadBelow = 80, .button = kB, .stickY = StickY::Down},
    {.lo = 121, .hi = 124, .need = kHeat, .aheadBelow = 60, .command = 22, .when = OpponentAttacking},
    {.lo = 126,
     .hi = 129,
     .aheadBelow = 80,
     .powerAtLeast = 1000,
     .command = 100,
     .commandDraw = 3,
     .when = OpponentAttacking},
    {.lo = 131, .hi = 134, .plan = kPlanDash, .write = ForwardTap},
};

// CpuNeutral uses this table in stance 1 when both fighters stand on the ground and the opponent
// is not lying.
constexpr Row kGroundStance1[] = {
    {.hi = 4, .aheadBelow = 40, .button = kC, .stickX = StickX::Back, .stickY = StickY::Level},
    {.hi = 9, .aheadBelow = 55, .button = kA, .stickY = StickY::Down},
    {.hi = 14, .aheadBelow = 70, .button = kA, .stickY = StickY::Level},
    {.lo = 36, .hi = 59, .aheadAbove = 80, .aheadBelow = 150, .button = kB, .stickY = StickY::Down},
    {.lo = 61,
     .hi = 79,
     .aheadAbove = 100,
     .aheadBelow = 180,
     .button = kB,
     .stickY = StickY::Level,
     .when = OpponentNotHoldingDown},
    {.lo = 81, .hi = 94, .aheadAbove = 0, .aheadBelow = 100, .button = kC, .stickY = StickY::Down},
    {.lo = 96, .hi = 109, .aheadAbove = 120, .aheadBelow = 150, .button = kC, .stickY = StickY::Level},
    {.lo = 111, .hi = 114, .aheadAbove = 80, .aheadBelow = 130, .plan = kPlanDashDownC},
    {.lo = 116, .hi = 124, .aheadAbove = 100, .aheadBelow = 180, .plan = kPlanDashC},
    {.lo = 126, .hi = 129, .need = kHeat, .aheadBelow = 60, .command = 42, .when = OpponentAttacking},
    {.lo = 131, .hi = 132, .aheadBelow = 80, .command = 94, .when = OpponentAttackingAtFullPower},
    {.lo = 194, .hi = 199, .aheadAbove = 120, .command = 10, .commandDraw = 3},
    {.lo = 201, .hi = 207, .aheadAbove = 80, .command = 40, .commandDraw = 3},
};

// Used in stance 0 when vut is grounded and the opponent is above the ground and still rising (y
// and vy both negative).
constexpr Row kRisingStance0[] = {
    {.hi = 9, .aheadBelow = 80, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
};

// Used in stance 0 when vut is grounded and the opponent is above the ground and falling (vy
// positive).
constexpr Row kFallingStance0[] = {
    {.hi = 10, .hiWhen = kHeatOrMax, .hiElse = 5, .aheadBelow = 60, .heightBelow = 120, .write = RisingMaybeEx},
    {.hi = 14, .aheadBelow = 60, .heightAbove = 80, .heightBelow = 120, .button = kB, .stickY = StickY::Level},
    {.hi = 29,
     .aheadBelow = 80,
     .heightAbove = 100,
     .heightBelow = 150,
     .stickX = StickX::Back,
     .stickY = StickY::Up},
};

// The stance-1 counterpart for a rising opponent. Its second row retreats with a back dash, but
// only away from the walls.
constexpr Row kRisingStance1[] = {
    {.hi = 9, .aheadBelow = 100, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
    {.hi = 14, .aheadBelow = 100, .heightBelow = 120, .when = AwayFromTheWalls, .write = BackTap},
};

// The stance-1 counterpart for a falling opponent.
constexpr Row kFallingStance1[] = {
    {.hi = 9, .aheadBelow = 110, .heightBelow = 210, .command = 110, .commandDraw = 3},
    {.hi = 3, .aheadBelow = 100, .heightBelow = 120, .stickX = StickX::Back, .stickY = StickY::Up},
    {.hi = 19, .aheadBelow = 100, .heightBelow = 140, .button = kB, .stickY = StickY::Level},
    {.hi = 39, .aheadBelow = 100, .heightAbove = 80, .heightBelow = 140, .button = kC, .stickY = StickY::Down},
};

// Used when vut is airborne, its plan is not the cautious one, and the opponent stands on the
// ground. Its last row, C with down, is the dive, taken only on the dive line.
constexpr Row kAirToGroundStance0[] = {
    {.hi = 99, .aheadBelow = 60, .heightBelow = 70, .button = kA},
    {.lo = 201, .hi = 259, .aheadBelow = 80, .heightAbove = 50, .heightBelow = 90, .button = kB},
    {.lo = 261, .hi = 284, .aheadBelow = 70, .heightAbove = 60, .heightBelow = 110, .button = kC},
    {.lo = 301, .hi = 309, .heightBelow = 110, .button = kC, .stickY = StickY::Down, .when = OnTheDiveLine},
};

// Used when both are in the air. A is for an opponent above and B for one below.
constexpr Row kAirToAirStance0[] = {
    {.hi = 309, .need = kOppAbove, .aheadBelow = 80, .heightBelow = 80, .button = kA},
    {.lo = 311, .hi = 399, .need = kOppBelow, .aheadBelow = 90, .heightBelow = 100, .button = kB},
};

// The stance-1 table for vut in the air against a grounded opponent.
constexpr Row kAirToGroundStance1[] = {
    {.hi = 99, .aheadBelow = 60, .heightBelow = 70, .button = kA},
    {.lo = 201, .hi = 259, .aheadAbove = 110, .aheadBelow = 160, .heightAbove = 20, .heightBelow = 50, .button = kB},
    // The C's band reaches 329 when the opponent is more than 100 below.
    {.lo = 261, .hi = 289, .aheadBelow = 90, .heightBelow = 150, .button = kC},
    {.lo = 290, .hi = 329, .aheadBelow = 90, .heightAbove = 100, .heightBelow = 150, .button = kC},
    {.lo = 381, .hi = 399, .aheadAbove = 80, .aheadBelow = 130, .heightBelow = 80, .command = 40, .commandDraw = 3},
};

// The stance-1 table for both fighters in the air.
constexpr Row kAirToAirStance1[] = {
    {.hi = 209, .need = kOppAbove, .aheadAbove = 60, .aheadBelow = 80, .heightBelow = 60, .button = kA},
    {.hi = 309, .need = kOppAbove, .aheadAbove = 100, .aheadBelow = 180, .heightBelow = 70, .button = kA},
    {.lo = 311,
     .hi = 449,
     .need = kOppBelow,
     .aheadBelow = 90,
     .heightAbove = 100,
     .heightBelow = 150,
     .button = kB},
    {.lo = 381, .hi = 399, .aheadAbove = 80, .aheadBelow = 140, .heightBelow = 80, .command = 40, .commandDraw = 3},
};

// --- Follow-ups after an own attack connected, by the own action ---

constexpr Row kAfterLight0[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Level},
    {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 50, .button = kA, .stickY = StickY::Level, .guardedFollowChance = 30},
    {.lo = 400, .hi = 499, .aheadBelow = 80, .button = kB},
    {.lo = 501, .hi = 549, .button = kB, .stickY = StickY::Down},
    {.lo = 551, .hi = 559, .plan = kPlanDashDownA},
    {.lo = 701, .hi = 749, .onlyAction = 204, .plan = kPlanDive},
    {.lo = 981, .jumpPlan = true},
    {.lo = 961, .stickX = StickX::Forward, .stickY = StickY::Up, .write = MaybeDive},
    {.lo = 700, .plan = kPlanDashA},
};

// Chosen after own action 201.
constexpr Row kAfterCloseB0[] = {
    {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD, .stickX = StickX::Zero, .stickY = StickY::Level},
    {.lo = 321,
     .hi = 419,
     .need = kOppAirborne,
     .aheadBelow = 100,
     .stickX = StickX::Forward,
     .stickY = StickY::Up,
     .write = MaybeDive},
    {.hi = 99, .button = kC, .stickY = StickY::Down},
    {.lo = 101, .hi = 349, .aheadBelow = 80, .button = kB, .stickY = StickY::Level},
    {.lo = 351, .hi = 699, .need = kOppAirborne, .button = kC},
    {.lo = 701, .hi = 749, .plan = kPlanDive},
    {.lo = 981, .jumpPlan = true},
    {.lo = 701, .plan = kPlanDashA, .write = DashChain},
};

// Chosen after own action 202.
constexpr Row kAfterFarB0[] = {
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD, .stickX = StickX::Zero, .stickY = StickY::Level},
    {.lo = 321, .hi = 699, .need = kOppAirborne, .aheadBelow = 100, .button = kC},
    {.hi = 449, .aheadBelow = 110, .button = kC, .stickY = StickY::Level},
    {.lo = 550, .hi = 599, .write = QuarterBackMaybeEx3},
    {.lo = 601, .hi = 699, .button = kD, .stickX = StickX::Zero, .stickY = StickY::Level},
    {.lo = 981, .jumpPlan = true},
    {.lo = 701, .plan = kPlanDashA, .write = DashChain},
};

// Chosen after own action 203. Its quarter-circle rows go through the helpers, so whether the EX
// version is used depends on the heat and a draw.
constexpr Row kAfterStandC0[] = {
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD},
    {.lo = 1, .hi = 199, .write = QuarterForwardMaybeEx},
    {.lo = 201, .hi = 274, .write = QuarterBackMaybeEx4},
    {.lo = 351, .hi = 399, .command = 52, .when = HeatAbove450},
    {.lo = 401, .hi = 549, .button = kD},
    {.lo = 650, .plan = kPlanFollowUp},
};

// Chosen after own action 205.
constexpr Row kAfterCrouchB0[] = {
    {.hi = 99, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 101, .hi = 119, .need = kOppAirborne, .button = kD, .stickX = StickX::Zero, .stickY = StickY::Level},
    {.lo = 121,
     .hi = 139,
     .need = kOppAirborne,
     .aheadBelow = 100,
     .stickX = StickX::Forward,
     .stickY = StickY::Up,
     .write = MaybeDive},
    {.hi = 39, .button = kC, .stickY = StickY::Down},
    {.lo = 41, .hi = 49, .aheadBelow = 80, .button = kB, .stickY = StickY::Level},
    {.lo = 51, .hi = 59, .need = kOppAirborne, .button = kC},
    {.lo = 701, .hi = 749, .plan = kPlanDive},
    {.lo = 996, .jumpPlan = true},
    {.lo = 971, .plan = kPlanDashA, .write = DashChain},
};

// Chosen after own action 206, the sweep.
constexpr Row kAfterSweep0[] = {
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD},
    {.lo = 101, .hi = 299, .need = kClean, .command = 20, .commandDraw = 3},
    {.lo = 351, .hi = 399, .need = kHeat, .command = 52},
    {.lo = 401, .hi = 649, .button = kD},
    {.lo = 650, .plan = kPlanFollowUp},
};

// Shared by own actions 207 and 217. Its last row can switch to the cautious plan instead of the
// follow-up plan.
constexpr Row kAfterAirA[] = {
    {.hi = 399, .need = kOppAirborne, .button = kB, .stickY = StickY::Level},
    {.hi = 499, .aheadBelow = 60, .button = kA},
    {.lo = 400, .hi = 699, .aheadBelow = 125, .button = kC, .stickY = StickY::Level},
    {.lo = 700, .plan = kPlanFollowUp, .planDraw = 4, .planOnZero = kPlanCautious},
};

// Shared by own actions 208 and 218.
constexpr Row kAfterAirB[] = {
    {.lo = 81, .hi = 299, .button = kC},
    {.lo = 951, .stickDraw = true},
    {.lo = 650, .plan = kPlanCautious},
};

// Shared by own actions 209 and 219.
constexpr Row kAfterAirC[] = {
    {.lo = 951, .stickDraw = true},
    {.lo = 650, .plan = kPlanCautious},
};

// Chosen after own action 230.
constexpr Row kAfterDashA0[] = {
    {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 201, .hi = 249, .need = kClean, .aheadBelow = 90, .command = 20},
    {.lo = 911, .plan = kPlanDashA, .write = DashChain},
};

// Chosen after own action 231.
constexpr Row kAfterDashB0[] = {
    {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .command = 31},
    {.lo = 1, .hi = 199, .write = QuarterForwardMaybeEx},
    {.lo = 201, .hi = 249, .need = kClean, .aheadBelow = 90, .command = 20},
    {.lo = 351, .hi = 399, .need = kHeat, .command = 52},
    {.lo = 911, .plan = kPlanDashA, .write = DashChain},
};

// Chosen after own action 235, the dash sweep.
constexpr Row kAfterDashDownC0[] = {
    {.hi = 199, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .command = 31},
    {.lo = 1, .hi = 299, .command = 10, .commandDraw = 3},
    {.lo = 301, .hi = 349, .need = kClean, .aheadBelow = 90, .command = 20},
    {.lo = 351, .hi = 399, .need = kHeat, .command = 52},
};

// Shared by own actions 210 and 213.
constexpr Row kAfterLight1[] = {
    {.hi = 299, .need = kOppAirborne, .button = kB, .stickY = StickY::Level},
    {.hi = 399, .aheadBelow = 40, .button = kA, .stickY = StickY::Down},
    {.hi = 399, .aheadBelow = 50, .button = kA, .stickY = StickY::Level, .guardedFollowChance = 30},
    {.lo = 400, .hi = 449, .aheadBelow = 80, .button = kB},
    {.lo = 451, .hi = 599, .button = kB, .stickY = StickY::Down},
    {.lo = 961, .stickX = StickX::Forward, .stickY = StickY::Up, .write = MaybeDive},
    {.lo = 700, .plan = kPlanDashA},
};

// Shared by own actions 211 and 214. Its first row, needing at least 1000 power, starts command
// 110.
constexpr Row kAfterCloseB1[] = {
    {.hi = 49, .need = kOppAirborne | kClean, .powerAtLeast = 1000, .command = 110, .commandDraw = 2},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD, .stickX = StickX::Zero, .stickY = StickY::Level},
    {.lo = 321,
     .hi = 419,
     .need = kOppAirborne,
     .aheadBelow = 100,
     .stickX = StickX::Forward,
     .stickY = StickY::Up,
     .write = MaybeDive},
    {.hi = 99, .aheadBelow = 90, .button = kC, .stickY = StickY::Down},
    {.lo = 101, .hi = 349, .aheadBelow = 120, .button = kC, .stickY = StickY::Level},
    {.lo = 351, .hi = 399, .command = 40, .commandDraw = 2},
    {.lo = 401, .hi = 599, .command = 10, .commandDraw = 2},
    {.lo = 601, .hi = 649, .aheadAbove = 100, .command = 10, .commandDraw = 2},
    {.lo = 991, .jumpPlan = true},
    {.lo = 901, .plan = kPlanDashA, .write = DashChain},
};

// Command 70 starts nothing in this class: the pass ends without a move.
constexpr Row kAfterFarB1[] = {
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD},
    {.lo = 1, .hi = 199, .command = 10},
    {.lo = 201, .hi = 274, .command = 70},
    {.lo = 351, .hi = 399, .command = 52, .when = HeatAbove450},
    {.lo = 401, .hi = 649, .button = kD},
    {.lo = 650, .plan = kPlanFollowUp},
};

// Chosen after own actions 215, 238 and 241. Two rows share the band 300..319: the first also
// needs a clean hit and power, the second only an airborne opponent.
constexpr Row kAfterCrouchB1[] = {
    {.lo = 300, .hi = 319, .need = kOppAirborne | kClean, .powerAtLeast = 1000, .command = 110, .commandDraw = 3},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .button = kD},
    {.lo = 1, .hi = 199, .command = 10},
    {.lo = 201, .hi = 274, .command = 70},
    {.lo = 351, .hi = 399, .command = 52, .when = HeatAbove450},
    {.lo = 401, .hi = 649, .button = kD},
    {.lo = 650, .plan = kPlanFollowUp},
};

// Shared by own actions 237 and 240.
constexpr Row kAfterDashB1[] = {
    {.hi = 299, .need = kOppAirborne | kClean, .command = 20, .commandDraw = 2},
    {.lo = 300, .hi = 319, .need = kOppAirborne, .command = 31},
    {.lo = 1, .hi = 199, .write = QuarterForwardMaybeEx},
    {.lo = 201, .hi = 249, .need = kClean, .aheadBelow = 90, .command = 20},
    {.lo = 351, .hi = 399, .need = kHeat, .command = 52},
    {.lo = 911, .plan = kPlanFollowUp, .goesOn = true},
};

// cpu::RowsOf picks the rows by vut's current action. Each entry names one or two actions, so one
// table can serve a move in both stances or a move and its air version.
constexpr cpu::ActionRows kFollowUps[] = {
    {{200, 204}, kAfterLight0}, {{201, 0}, kAfterCloseB0},   {{202, 0}, kAfterFarB0},
    {{203, 0}, kAfterStandC0},  {{205, 0}, kAfterCrouchB0},  {{206, 0}, kAfterSweep0},
    {{207, 217}, kAfterAirA},   {{208, 218}, kAfterAirB},    {{209, 219}, kAfterAirC},
    {{230, 0}, kAfterDashA0},   {{231, 0}, kAfterDashB0},    {{235, 0}, kAfterDashDownC0},
    {{210, 213}, kAfterLight1}, {{211, 214}, kAfterCloseB1}, {{212, 0}, kAfterFarB1},
    {{215, 238}, kAfterCrouchB1}, {{241, 0}, kAfterCrouchB1}, {{237, 240}, kAfterDashB1},
};

}  // namespace

// The rules run in a fixed priority, and the first one that returns true ends the pass. Moving a
// check earlier or later changes which rules read Random words, and so changes the replay stream.
void CharacterVut::CpuThink() {
  // Clearing the input first means each pass starts with no stick and no buttons, so earlier rules
  // cannot leave inputs held.
  cpu::InputReset(*this);
  // The guard intent is set before any rule can end the pass, so it applies on every tick.
  cpu::GuardIntent(*this, kGuardIntent);
  // While the shared just-guard hold is running, no other rule runs and no further words are
  // drawn.
  if (cpu::JustGuardHold(*this)) return;
  // Nothing at all while the opponent gets up.
  const CharacterBase& o = Opponent();
  if (o.action == kActionGetUp) return;
  // The distances are measured once and shared by every rule that takes them.
  const cpu::Distances d = cpu::Measure(*this);
  if (CpuHitStun(d)) return;
  // A jump that is taking off is left to the shared logic.
  if (cpu::JumpTakeOff(*this)) return;
  // The thrown shot's hits are still coming.
  if (o.action >= 50 && o.action <= 149 && action == 264 && hitsLeft > 1) return;
  if (CpuJustGuardCounter(d)) return;
  if (CpuJustGuardSpecials(d)) return;
  if (CpuAirJustGuard(d)) return;
  if (CpuAnswerJustGuard()) return;
  if (cpu::HeatReleaseCancel(*this, kReleaseCancels)) return;
  if (cpu::PlanUpkeep(*this)) return;
  if (CpuJumpPlan()) return;
  // A second quarter circle after the ground strike connected: the rush.
  if (action == 254 && hitResult > 0 && cpu::Chance(*this, 100, 24 * cpu::Level(*this))) {
    // Command 10 is the second quarter circle that turns the ground strike into the rush.
    command = 10;
    return;
  }
  if (CpuDashPlans()) return;
  if (CpuDivePlan()) return;
  if (CpuFollowUp(d)) return;
  if (CpuNeutral(d)) return;
  if (CpuMovement(d)) return;
  // Stance 0 uses the first set of walk values; any other stance value uses the second.
  cpu::Walk(*this, kWalk[stance == 0 ? 0 : 1], d);
}

// In a hit reaction, on the first tick of each of its frames: the next
// plan, a random side and maybe a press for the air recovery.
bool CharacterVut::CpuHitStun(const cpu::Distances& d) {
  // Actions 50..150 are the hit reactions. frameTimer 0 limits the rule to the first tick of each
  // frame, so it runs once per frame and not on every tick.
  if (!(action >= 50 && action <= 150 && frameTimer == 0)) return false;
  // Each frame of the reaction chooses again between the cautious plan and none, with a chance
  // that grows with the level.
  cpuPlan = cpu::Chance(*this, 100, 8 * cpu::Level(*this)) ? kPlanCautious : kPlanNone;
  stickX = static_cast<int8_t>(cpu::Chance(*this, 100, 50) ? -1 : 1);
  // The farther away the opponent, the likelier D is pressed. With ahead at 160, a Random word in
  // 0..320 falls below it about half the time, and at 320 or more every time.
  if (Random(0, 320) < d.ahead) pressed[kD] = 1;
  const CharacterBase& o = Opponent();
  // The D press is dropped when the opponent has a 200..249 attack in its first three frames and
  // is close, under 100 high and under 150 ahead.
  if (o.action >= 200 && o.action <= 249 && o.frame < 3 && d.height < 100 && d.ahead < 150) pressed[kD] = 0;
  return true;
}

// Counters out of a standing just guard in its first six ticks (stance 0).
bool CharacterVut::CpuJustGuardCounter(const cpu::Distances& d) {
  // The rule applies in stance 0 only, and only in the first six ticks of the standing just guard.
  if (!(stance == 0 && action == kActionJustGuardStand && frameTimer < 6)) return false;
  const CharacterBase& o = Opponent();
  const double level = cpu::Level(*this);
  // The opponent is in a grounded action below 250 other than 200 and 204, and has no hits left to
  // come.
  if (o.action < 250 && o.action != 200 && o.action != 204 && o.y == 0 && o.hitsLeft == 0) {
    // Under 40 ahead it is A with the stick down; under 60 it is A standing. Each test draws its
    // own chance.
    if (d.ahead < 40 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      stickY = 1;
      return true;
    }
    if (d.ahead < 60 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      stickY = 0;
      return true;
    }
  }
  // After the opponent's 201, 202 or 205, a middle distance gets crouching B with the stick
  // centred, and a longer one gets crouching A.
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (d.ahead > 40 && d.ahead < 80 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kB] = 1;
      stickY = 1;
      stickX = 0;
      return true;
    }
    if (d.ahead > 60 && d.ahead < 120 && cpu::Chance(*this, 100, 3 * level)) {
      pressed[kA] = 1;
      stickY = 1;
      return true;
    }
  }
  return false;
}

// Specials and supers out of any just guard; a close opponent passes all
// three distance groups.
bool CharacterVut::CpuJustGuardSpecials(const cpu::Distances& d) {
  // Both the standing and the crouching just guard count.
  if (!(action == kActionJustGuardStand || action == kActionJustGuardCrouch)) return false;
  const double level = cpu::Level(*this);
  const bool hot = heat > 500;
  if (d.ahead < 100) {
    // In every test here the chance comes before the stance, heat and power checks. So the chance
    // is drawn even when those checks then fail.
    if (d.ahead < 60 && cpu::Chance(*this, 100, level) && stance == 1 && power == 3000) {
      command = kCommandSecretVut;
      return true;
    }
    if (d.ahead < 80 && cpu::Chance(*this, 100, 3 * level) && stance == 1 && power >= 2000) {
      // One extra Random word picks a command from 101 upward.
      command = static_cast<int16_t>(101 + Random(0, 2));
      return true;
    }
    if (cpu::Chance(*this, 100, 3 * level) && hot && stance == 0) {
      command = 12;
      return true;
    }
    if (cpu::Chance(*this, 100, level) && hot && stance == 1) {
      command = 42;
      return true;
    }
    if (cpu::Chance(*this, 100, 3 * level) && hot && stance == 0) {
      command = 32;
      return true;
    }
  }
  // This test is reached in either stance, so stance 1 can send command 12 here too.
  if (d.ahead < 160 && cpu::Chance(*this, 100, 3 * level) && hot) {
    command = 12;
    return true;
  }
  // At exactly 160 ahead neither this test nor the one above can take effect.
  if (d.ahead > 160 && cpu::Chance(*this, 100, level) && stance == 1) {
    command = 10;
    return true;
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool CharacterVut::CpuAirJustGuard(const cpu::Distances& d) {
  // The rule runs once, on the first tick of frame 1 of the air just guard.
  if (!(action == kActionJustGuardAir && frame == 1 && frameTimer == 0)) return false;
  const double level = cpu::Level(*this);
  if (cpu::Chance(*this, 100, 5 * level)) {
    cpuPlan = kPlanCautious;
    return true;
  }
  // Button A is for a close opponent below (positive dy), button B for one slightly above, and C
  // standing for one roughly level and close.
  if (d.height < 50 && d.dy > 0 && d.ahead < 80 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kA] = 1;
    return true;
  }
  if (d.dy > -30 && d.dy < 0 && d.ahead < 100 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kB] = 1;
    return true;
  }
  if (d.dy > -50 && d.dy < 50 && d.height < 60 && d.ahead < 120 && cpu::Chance(*this, 100, 5 * level)) {
    pressed[kC] = 1;
    stickY = 0;
    return true;
  }
  if (d.height < 50 && d.ahead < 100 && cpu::Chance(*this, 100, 2 * level)) {
    // Command 22 is the last try, with a lower chance than the button rows.
    command = 22;
    return true;
  }
  return false;
}

// The opponent just guarded: punish it on the ground, or in the air get
// ready to just guard its answer.
bool CharacterVut::CpuAnswerJustGuard() {
  const CharacterBase& o = Opponent();
  // Opponent actions 168..170 are the ones this rule treats as the opponent's just guard.
  if (!(o.action >= 168 && o.action <= 170)) return false;
  const double level = cpu::Level(*this);
  const bool hot = heat > 500;
  if (Grounded()) {
    // The chance is tested first, then the plan and the freeze. The rule does nothing while the
    // just-guard plan is set or the opponent freezes vut.
    if (!(cpu::Chance(*this, 100, 15 * level) && cpuPlan != kPlanJustGuard && o.freezeOpponent == 0)) return false;
    // The roll is kept in cpuRoll. Its bands add up in order: a roll of 5 with stance 1 and heat
    // fails the first two tests and gives 72, and a roll of 11 with heat gives 22.
    cpuRoll = Random(0, 100);
    const int32_t u = cpuRoll;
    if (u < 3 && hot && stance == 0) {
      command = 12;
      return true;
    }
    if (u < 7 && hot && stance == 0) {
      // A second Random word picks a command from 20 upward.
      command = static_cast<int16_t>(20 + Random(0, 2));
      return true;
    }
    // Code 72 starts nothing in this class; the tick passes without a move.
    if (u < 10 && hot && stance == 1) {
      command = 72;
      return true;
    }
    if (u < 13 && hot) {
      command = 22;
      return true;
    }
    // The band 13..16 needs power, but neither heat nor a particular stance.
    if (u >= 13 && u <= 16 && power >= 2000) {
      command = 101;
      return true;
    }
    return false;
  }
  // In the air the same gate applies, but the roll only decides whether to arm the just-guard
  // plan.
  if (!(cpu::Chance(*this, 100, 15 * level) && cpuPlan != kPlanJustGuard && o.freezeOpponent == 0)) return false;
  cpuRoll = Random(0, 100);
  // A roll below 40 in stance 1 or below 20 in stance 0 sets the plan.
  if (cpuRoll < (stance == 1 ? 40 : 20)) {
    cpuPlan = kPlanJustGuard;
    return true;
  }
  return false;
}

// Plan 4: up until the jump is under way, then the double tap forward; the
// plan is over once the air dash has started.
bool CharacterVut::CpuJumpPlan() {
  if (cpuPlan != kPlanJump) return false;
  // Reaching the forward air dash ends the plan, and the stick is centred so no jump input carries
  // on.
  if (action == kActionAirDashForward) {
    cpuPlan = kPlanNone;
    stickX = 0;
    stickY = 0;
    return true;
  }
  // The shared jump stick is set first. If vut is not yet in a jump action, it stays for the rest
  // of the pass.
  cpu::JumpStick(*this);
  // In any of the jump actions, the stick is cleared and the forward double tap is given in its
  // place.
  if (action >= kActionJumpUp && action <= kActionJumpBack) {
    command = cpu::ForwardTap(*this);
    stickX = 0;
    stickY = 0;
    return true;
  }
  // Outside a jump the pass goes on with the jump stick.
  return false;
}

// Plans 5 to 17: tap forward until the run starts, then the dash attack.
bool CharacterVut::CpuDashPlans() {
  // cpuPlan changes only in the approach cases. The attack cases just press, until the dash ends
  // and the plan is replaced elsewhere.
  switch (cpuPlan) {
    case kPlanDash:
    case kPlanDashA:
    case kPlanDashB:
    case kPlanDashC:
    case kPlanDashDownA:
    case kPlanDashDownB:
    case kPlanDashDownC:
      // Below action 50 vut has not started the run yet, so the forward tap is repeated each pass.
      if (action < 50) {
        command = cpu::ForwardTap(*this);
        return true;
      }
      if (action == kActionForwardDash) {
        // Plain plan 5 ends when the run starts; the others move on to their attack step.
        cpuPlan = cpuPlan == kPlanDash ? kPlanNone : cpuPlan + 1;
        return true;
      }
      // In any other action, such as a hit reaction, the pass goes on to the later rules and the
      // plan is kept.
      return false;
    case kPlanDashA + 1:
    case kPlanDashB + 1:
    case kPlanDashC + 1:
    case kPlanDashDownA + 1:
    case kPlanDashDownB + 1:
    case kPlanDashDownC + 1: {
      // The attack is pressed only during the run. If the run has ended, the later rules take
      // over.
      if (action != kActionForwardDash) return false;
      // For plan 17: (17 - 6 - 1) / 2 = 5, so the button index is 5 % 3 = 2 and down is added
      // because 5 >= 3. Plan 7 gives step 0, which is index 0 with no down.
      const int32_t step = (cpuPlan - kPlanDashA - 1) / 2;  // 0 A .. 5 C + down
      pressed[step % 3] = 1;
      if (step >= 3) stickY = 1;
      return true;
    }
    default: return false;
  }
}

// Plan 18 (stance 0): jump forward, and once airborne the dive.
bool CharacterVut::CpuDivePlan() {
  // In stance 1 the plan is left set but ignored here.
  if (!(cpuPlan == kPlanDive && stance == 0)) return false;
  // In the air it is C with the stick down. On the ground it is up and toward the facing side, to
  // jump forward.
  if (Airborne()) {
    pressed[kC] = 1;
    stickY = 1;
  } else {
    stickY = -1;
    stickX = facing;
  }
  // The plan ends once action 223 has begun, and the pass still ends with this tick's input.
  if (action == 223) cpuPlan = kPlanNone;
  return true;
}

bool CharacterVut::CpuFollowUp(const cpu::Distances& d) {
  // The rule needs a hit result above 1, unlike the rush check that accepts any result above 0,
  // and it waits until hit stop is over.
  if (!(hitResult > 1 && hitStop == 0)) return false;
  if (!cpu::Chance(*this, 100, 25 * cpu::Level(*this))) return false;
  // The chance is drawn before this plan check, so it uses a word even when the plan then blocks
  // the follow-up.
  if (cpuPlan == kPlanFollowUp || cpuPlan == kPlanJustGuard) return false;
  cpuRoll = Random(0, 1000);
  // An action with no entry in kFollowUps gets rows from cpu::RowsOf for that action. What comes
  // back decides whether the pass ends here.
  return cpu::RowsApply(*this, cpu::RowsOf(kFollowUps, action), cpuRoll, d);
}

bool CharacterVut::CpuNeutral(const cpu::Distances& d) {
  // The neutral tables are consulted on about a quarter of passes per level step. The roll is
  // drawn only when the chance passes.
  if (!cpu::Chance(*this, 100, 25 * cpu::Level(*this))) return false;
  cpuRoll = Random(0, 1000);
  const CharacterBase& o = Opponent();
  const bool zero = stance == 0;
  if (Grounded()) {
    // The opponent's y of 0 means on the ground, and a negative y means above it. The sign of vy
    // tells rising from falling.
    if (o.y == 0 && o.action != kActionLying) {
      return cpu::RowsApply(*this, zero ? std::span<const Row>(kGroundStance0) : kGroundStance1, cpuRoll, d);
    }
    if (o.y < 0 && o.vy < 0) {
      return cpu::RowsApply(*this, zero ? std::span<const Row>(kRisingStance0) : kRisingStance1, cpuRoll, d);
    }
    if (o.y < 0 && o.vy > 0) {
      return cpu::RowsApply(*this, zero ? std::span<const Row>(kFallingStance0) : kFallingStance1, cpuRoll, d);
    }
    // A lying opponent, or one in the air with vy exactly 0, gets no neutral attack.
    return false;
  }
  // The cautious plan shuts off every air table, which keeps that plan's rule of no air attacks.
  if (Airborne() && cpuPlan != kPlanCautious) {
    if (o.y == 0) {
      return cpu::RowsApply(*this, zero ? std::span<const Row>(kAirToGroundStance0) : kAirToGroundStance1, cpuRoll,
                            d);
    }
    if (o.y < 0) {
      return cpu::RowsApply(*this, zero ? std::span<const Row>(kAirToAirStance0) : kAirToAirStance1, cpuRoll, d);
    }
  }
  return false;
}

// Dashes in on a guarding or reeling opponent, the rare jump plan, and the
// hops; the walk comes after.
bool CharacterVut::CpuMovement(const cpu::Distances& d) {
  const CharacterBase& o = Opponent();
  const double level = cpu::Level(*this);
  // Free means grounded and in an action below 50.
  const bool free = action < 50 && Grounded();
  // Against a guarding (150..155) or reeling (50..58) opponent, stance 0 dashes in with a chance
  // that grows with the level; stance 1 keeps a flat 1 in 100.
  if (free && ((o.action >= 150 && o.action <= 155) || (o.action >= 50 && o.action <= 58)) &&
      cpu::Chance(*this, 100, stance == 0 ? 3 * level + 1 : 1)) {
    command = cpu::ForwardTap(*this);
    return true;
  }
  // The back dash out is taken only in stance 1, only within 90 ahead, and only against an
  // opponent that is neither attacking nor in a guard past 155.
  if (free && (o.action < 59 || (o.action >= 150 && o.action <= 155)) && d.ahead < 90 && stance == 1 &&
      cpu::Chance(*this, 100, 4 * level)) {
    command = BackTapOf(*this);
    return true;
  }
  // The jump plan is drawn from a thousand, twice as likely in stance 0 as in stance 1.
  if (cpu::Chance(*this, 1000, stance == 0 ? 2 : 1)) {
    cpuPlan = kPlanJump;
    return true;
  }
  if (cpu::Chance(*this, 100, 2)) {
    // The plan is redrawn before the hop choices, so it can change even when no hop follows.
    cpuPlan = cpu::Chance(*this, 100, 8 * level) ? kPlanCautious : kPlanNone;
    if (Grounded()) {
      if (d.ahead > 160 && cpu::Chance(*this, 100, 2)) {
        stickY = -1;
        return true;
      }
      if (d.ahead < 100 && cpu::Chance(*this, 100, 1) && o.action < 50) {
        stickY = -1;
        return true;
      }
      // Between 120 and 170 ahead the forward hop needs no further chance.
      if (d.ahead > 120 && d.ahead < 170) {
        stickY = -1;
        stickX = facing;
        return true;
      }
    }
  }
  // Nothing matched, so CpuThink falls through to the walk.
  return false;
}
