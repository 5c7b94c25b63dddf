// Pieces the computer players of every class are made of.
//
// A computer player is one pass of rules per tick over the input fields a
// human's input step would write: it clears them, lets its guard intent
// hold back, reacts to hits and just guards, runs its plans, answers a
// connected attack from a table keyed by its own action and otherwise walks
// about. Many of these rules are the same in every class except for their
// numbers; they live here, and a class keeps only its own rows.
//
// Every draw goes through CharacterBase::Random, which a replay records, so
// each piece below makes its draws in a fixed order and only when the
// conditions written before the draw hold.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "character/character_base.h"

namespace cpu {

// Where the opponent stands, as the rules measure it (kept as fractions:
// the positions are not whole pixels).
struct Distances {
  double ahead = 0;   // (opponent x - x) x facing: negative when it is behind
  double height = 0;  // |y - opponent y|
  double dy = 0;      // y - opponent y: positive while the opponent is higher
};
Distances Measure(const CharacterBase& c);

// A bound that holds every distance: no bound at all.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The level a chance is scaled by.
inline double Level(const CharacterBase& c) { return static_cast<double>(c.cpuLevel); }
// One draw of 0 .. range - 1 compared with a threshold that may be a
// fraction.
inline bool Chance(CharacterBase& c, int32_t range, double below) { return c.Random(0, range) < below; }

inline bool Grounded(const CharacterBase& c) { return c.y == 0; }
inline bool Airborne(const CharacterBase& c) { return c.y < 0; }
inline bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Button indices of pressed[].
enum : int8_t { kNoButton = -1, kA = 0, kB = 1, kC = 2, kD = 3 };

// The double tap toward the facing side: a dash on the ground, an air dash
// in the air.
inline int16_t ForwardTap(const CharacterBase& c) {
  return c.facing == 1 ? CommandDoubleTapRight : CommandDoubleTapLeft;
}

// No command, the timers one tick on, stick, buttons and backTimer cleared.
void InputReset(CharacterBase& c);

// The three draws that hold back (backTimer 60), so that the guard rules
// apply; all three are made on every pass that gets here.
struct GuardIntentValues {
  // Draw of 0..999 against ground (or airborne) x level, plus the bonuses.
  int32_t ground = 25;
  int32_t airborne = 55;
  int32_t cautiousBonus = 400;      // cpuPlan 3
  int32_t airJustGuardBonus = 300;  // own action 170
  // Draw of 0..1999 against throwImmune factor x guarding factor x level x scale.
  int32_t throwImmuneFactor = 5;
  int32_t guardingFactor = 3;  // own action 150..156
  int32_t scale = 8;
  // Draw of 0..999 against level x attacking, counted while attacking.
  int32_t attacking = 40;
};
void GuardIntent(CharacterBase& c, const GuardIntentValues& values);

// A just guard being held for (cpuPlan 2 with justGuardEnabled): back for
// 30 ticks, the plan dropped once free. True: the pass ends.
bool JustGuardHold(CharacterBase& c);

// How the air recovery press of a hit reaction is drawn: two draws, the
// first against the height between the two and the second (which decides)
// against the distance ahead; or the one against the distance ahead.
enum class RecoveryPress : uint8_t { HeightThenAhead, AheadOnly };

// In a hit reaction, on the first tick of each of its frames: the next
// plan, a random side and an air recovery press, held back while the
// opponent's attack is just starting close by. True: the pass ends.
bool HitStunReaction(CharacterBase& c, RecoveryPress press = RecoveryPress::HeightThenAhead);

// Still on the ground in the take-off of a jump: nothing to decide.
bool JumpTakeOff(const CharacterBase& c);

// The opening of the jump plan: up, and a draw for left or straight up.
void JumpStick(CharacterBase& c);

// The frame every class's pass opens with, in this order: the input
// cleared (InputReset), the three guard draws (GuardIntent), the counter
// just guard (JustGuardHold), nothing more while the opponent gets up, the
// hit stun (HitStunReaction), nothing more while a jump has not left the
// ground (JumpTakeOff). True: the pass ends there. The distances the rules
// after it read are taken once the frame is through (Measure).
struct OpeningValues {
  GuardIntentValues guard;
  RecoveryPress press = RecoveryPress::HeightThenAhead;
};
bool Opening(CharacterBase& c, const OpeningValues& values);

// Plan upkeep shared by all: a plan is dropped in a hit or a guard, the
// follow-up plan once free again, the just guard plan once the just guard
// is no longer possible (which ends the pass). True: the pass ends.
bool PlanUpkeep(CharacterBase& c);

// cpuPlan 4: the jump stick, and in the jump itself the air dash toward the
// facing side instead. The plan has no end of its own: a hit or a guard, or
// a later rule that sets another plan, ends it. Whether the pass goes on
// after the stick alone, and so whether later rules can end the plan or turn
// the jump, is the class's to say; the air dash ends the pass.
//
// A class whose plan ends once the air dash is under way says so with
// `endsInAirDash`: in the forward air dash the plan is dropped and the
// stick let go (Ended, which ends the pass too); with `endTestedFirst` that
// test comes before the stick's draw, so the air dash draws nothing.
enum class JumpPlanStep { None, Stick, AirDash, Ended };
JumpPlanStep JumpPlan(CharacterBase& c, bool endsInAirDash = false, bool endTestedFirst = false);

// The dash-in plans: 5 taps forward until the run is under way; 6, 8 .. 16
// tap forward until then and move on to 7, 9 .. 17, which strike out of
// the run with A, B, C, then A, B, C with down; 20 presses A with down
// while free and ends in the crouching A. True: the pass ends (the plan had
// something to do in the current action). A class with fewer strikes ends
// them at its own `lastStrike` and may number the crouching A otherwise
// (-1: none).
struct DashPlanValues {
  int32_t lastStrike = 17;
  int32_t crouchA = 20;
};
bool DashPlans(CharacterBase& c, const DashPlanValues& values = {});

// --- Writers a rule ends its pass with (each returns true) ---

inline bool Command(CharacterBase& c, int16_t code) {
  c.command = code;
  return true;
}
// A family's code with a drawn button: A to C (span 3) or A and B (span 2).
inline bool CommandDrawn(CharacterBase& c, int16_t base, int32_t span) {
  c.command = static_cast<int16_t>(base + c.Random(0, span));
  return true;
}
inline bool Plan(CharacterBase& c, int32_t plan) {
  c.cpuPlan = plan;
  return true;
}
// A jump with the stick at stickX (along the screen).
inline bool JumpToward(CharacterBase& c, int8_t stickX) {
  c.stickY = -1;
  c.stickX = stickX;
  return true;
}
// The jump plan (cpuPlan 4), opened with the jump stick.
bool JumpPlanStart(CharacterBase& c);

// Heat release as a cancel of one of `actions` while the opponent guards:
// command 52; out of `rareAction` as well, when a further draw of
// 0 .. rareRange - 1 gives 0. True: the pass ends.
bool HeatReleaseCancel(CharacterBase& c, std::span<const uint16_t> actions, uint16_t rareAction = 0,
                       int32_t rareRange = 0);

// The gate of the follow-ups to a connected attack: the own attack has
// connected and its hit stop is over, then a draw of 100 against scale x
// level, then no plan that keeps the follow-ups out (the follow-up and
// just guard plans, or with `anyPlan` every plan). Passed, the roll the
// rows are read against (0..999) is drawn into cpuRoll and `roll`.
struct ComboGateValues {
  int32_t scale = 25;
  bool anyPlan = false;
};
bool ComboGate(CharacterBase& c, const ComboGateValues& values, int32_t& roll);

// The gate of the neutral rules: a draw of 100 against scale x level, then
// the roll (0..999) into cpuRoll and `roll`.
bool NeutralGate(CharacterBase& c, int32_t scale, int32_t& roll);

// The random plans, tried after the neutral game: a draw of 1000 below
// `jumpPlanBelow` sets the jump plan (4) and ends the pass; otherwise a draw
// of 100 below `replanBelow` picks the cautious plan (3, by a draw of 100
// against cautiousScale x level) or none, and then the first of `jumps`
// whose place holds (on the ground, the opponent ahead strictly between
// the bounds, free when `oppFree`) jumps when its draw of 100 is below
// `chance` (no draw at 0) and ends the pass. True: the pass ends.
struct RandomJump {
  double aheadAbove = -kNoLimit;
  double aheadBelow = kNoLimit;
  int32_t chance = 0;
  bool oppFree = false;  // the opponent's action below 50
  bool forward = false;  // else straight up
};
struct RandomPlanValues {
  int32_t jumpPlanBelow = 2;
  int32_t replanBelow = 2;
  int32_t cautiousScale = 8;
  std::span<const RandomJump> jumps;
};
bool RandomPlans(CharacterBase& c, const RandomPlanValues& values, const Distances& d);

// The walking timers: walk on while one runs (cut short at a wall), or
// choose new ones.
struct WalkValues {
  int32_t awayChance = 40;  // of 100, only while closer than awayWithin
  double awayWithin = 60;
  int32_t towardChance = 80;  // of 100, else a walk away
  int32_t length = 200;       // draw of 0 .. length - 1, plus base
  int32_t base = 30;
  int32_t awayBase = -1;  // the first walk away's base (-1: base)
};
void Walk(CharacterBase& c, const WalkValues& values, const Distances& d);

// --- Rows of a rule table ---
//
// A table is a list of rows tried in order against one roll; the first
// row whose band and conditions hold writes its input and ends the pass.
// Conditions make no draws; a row's writes make at most one.

// Conditions of a row.
enum Need : uint32_t {
  kOppAirborne = 1u << 0,  // the opponent's y < 0
  kClean = 1u << 1,        // own hitResult 3
  kGuarded = 1u << 2,      // own hitResult 2
  kHeat = 1u << 3,         // heat > 500
  kHeatOrClean = 1u << 4,  // heat > 500 or hitResult 3
  kHeatOrMax = 1u << 5,    // heat > 500 or maxMode
  kHeatReady = 1u << 6,    // heat >= 500 or maxMode
  kOwnFalling = 1u << 7,   // own vy > 0
  kOppBelow = 1u << 8,     // the opponent's y > own y
  kOppAbove = 1u << 9,     // the opponent's y < own y
};

enum class StickX : uint8_t { Keep, Forward, Back, Zero };
enum class StickY : uint8_t { Keep, Down, Up, Level };

constexpr int16_t kNoPower = std::numeric_limits<int16_t>::min();

struct Row {
  // The roll's band, both ends included; while hiWhen is set and does not
  // hold, hiElse stands for hi.
  int16_t lo = 0;
  int16_t hi = std::numeric_limits<int16_t>::max();
  uint32_t hiWhen = 0;
  int16_t hiElse = 0;
  // Every Need bit must hold.
  uint32_t need = 0;
  // Open bounds of the distance ahead and of the height difference.
  double aheadAbove = -kNoLimit;
  double aheadBelow = kNoLimit;
  double heightAbove = -kNoLimit;
  double heightBelow = kNoLimit;
  int16_t powerAtLeast = kNoPower;
  uint16_t onlyAction = 0;  // 0: any of the table's actions
  // The opponent's action within these (both 0: any).
  uint16_t oppActionLo = 0;
  uint16_t oppActionHi = 0;
  // > 0: a draw of 0 .. distanceDraw - 1 made whenever the row is tried
  // (before its other conditions) must be below the distance ahead plus
  // distanceDrawOffset: the farther the opponent, the likelier.
  int32_t distanceDraw = 0;
  double distanceDrawOffset = 0;

  // Writes.
  int8_t button = kNoButton;
  StickX stickX = StickX::Keep;
  StickY stickY = StickY::Keep;
  int16_t command = CommandNone;  // CommandNone: no command written
  int32_t commandDraw = 0;        // > 0: command + Random(0, commandDraw)
  int32_t plan = -1;              // -1: the plan stays
  // > 0: Random(0, planDraw) = 0 makes the plan planOnZero (after `plan`,
  // or on the plan as it stands).
  int32_t planDraw = 0;
  int32_t planOnZero = 0;
  // > 0: when upgradeNeed holds, Random(0, upgradeDraw) = 0 turns the
  // command into upgradeCommand (no draw without upgradeNeed).
  int32_t upgradeDraw = 0;
  uint32_t upgradeNeed = 0;
  int16_t upgradeCommand = CommandNone;
  bool jumpPlan = false;            // cpuPlan 4 and the jump stick
  bool stickDraw = false;           // stickX = Random(0, 2) - 1
  int32_t guardedFollowChance = 0;  // > 0: when guarded, Random(0, 100) < it adds C + down

  // A class's own condition (no draws), tested after the others.
  bool (*when)(const CharacterBase& c, const Distances& d) = nullptr;
  // A class's own writes (a tap that depends on the facing, a plan changed
  // by further draws), made after the row's other writes.
  void (*write)(CharacterBase& c) = nullptr;
  // The row writes its input and the pass goes on with the next rule.
  bool goesOn = false;
};

// A table's rows for one or more own actions.
struct ActionRows {
  uint16_t actions[2] = {0, 0};  // 0 = unused
  std::span<const Row> rows;
};

// Whether the row matches the roll and the situation (no draws).
bool RowMatches(const CharacterBase& c, const Row& row, int32_t roll, const Distances& d);
// Writes the row's input (and makes its draw, if it has one).
void RowWrite(CharacterBase& c, const Row& row);
// The first matching row writes; true when one did and the pass ends.
bool RowsApply(CharacterBase& c, std::span<const Row> rows, int32_t roll, const Distances& d);
// The rows of the own action, or an empty list.
std::span<const Row> RowsOf(std::span<const ActionRows> table, uint16_t action);

}  // namespace cpu
