// FendroB's command reader and move selection: the motions it knows, in
// the order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried. Several motion families
// have air versions; some motions are read only on the ground.
#include "characters/fendroB/character_fendroB.h"
#include "character/jask_preset.h"

namespace {

// C on the ground, an empty entry, B, forward, A, an empty entry, A. Before
// the B, A, C or D throw the motion away (the B's own entry too); while the
// first A is awaited, B, C or D do unless the entry carries the A; while
// the second empty entry is awaited, B, C or D do.
constexpr MotionStep kSecretMotion[] = {
    StepPress(kButtonC),
    StepEmpty().AbortOn(kButtonA | kButtonB | kButtonD),
    StepPress(kButtonB).AbortEvenOnStep(kButtonA | kButtonC | kButtonD),
    StepDir(MotionDir::Forward),
    StepPress(kButtonA).AbortOn(kButtonB | kButtonC | kButtonD),
    StepEmpty().AbortOn(kButtonB | kButtonC | kButtonD),
    StepPress(kButtonA),
};

// back, forward, down-forward, down-back, button
constexpr MotionStep kBackForwardDownBack[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Forward),
                                               StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
                                               StepFinish()};
// back, down, down-back, button
constexpr MotionStep kBackDownDownBack[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Down),
                                            StepDir(MotionDir::DownBack), StepFinish()};
// neutral, forward, neutral, forward, button
constexpr MotionStep kForwardTap[] = {StepNeutral(), StepDir(MotionDir::Forward), StepNeutral(),
                                      StepDir(MotionDir::Forward), StepFinish()};
constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

constexpr int16_t kCodeBackForwardDownBack = 130;
constexpr int16_t kCodeBackDownDownBack = 80;
constexpr int16_t kCodeForwardTap = 60;
constexpr int16_t kCodeGetUpBurst = CommandDownDown + 3;
constexpr int16_t kCodeHeatRelease = CommandDownDown + 2;

// The moves of the command families, in the order they are tried after the
// heat release and the secret super. The air versions of the 80 family need
// the jump's air dash unused; those of the 80 family's B and C, of the 100
// family's A and of the 10 family test the rank of the ground version.
struct SelectRow {
  int16_t first;
  int16_t last;
  int16_t power;
  bool heat;
  enum class Footing : uint8_t { Any, Ground, Air } footing;
  uint16_t ground;
  uint16_t air;
  bool airDashUnused;
  uint16_t rankOf;  // 0: the move started
};
using F = SelectRow::Footing;
constexpr SelectRow kRows[] = {
    {102, 102, 3000, false, F::Air, 319, 319, false, 0},
    {101, 102, 2000, false, F::Air, 318, 318, false, 0},
    {101, 101, 1000, false, F::Ground, 301, 301, false, 0},
    {100, 100, 1000, false, F::Any, 300, 317, false, 300},
    {132, 132, 3000, false, F::Ground, 305, 305, false, 0},
    {131, 132, 2000, false, F::Ground, 304, 304, false, 0},
    {130, 132, 1000, false, F::Ground, 303, 303, false, 0},
    {82, 82, 0, false, F::Ground, 268, 268, false, 0},
    {82, 82, 0, false, F::Air, 271, 271, true, 268},
    {81, 81, 0, false, F::Ground, 267, 267, false, 0},
    {81, 81, 0, false, F::Air, 270, 270, true, 267},
    {80, 80, 0, false, F::Ground, 266, 266, false, 0},
    {80, 80, 0, false, F::Air, 269, 269, true, 0},
    {22, 22, 0, true, F::Ground, 261, 261, false, 0},
    {21, 22, 0, false, F::Ground, 260, 260, false, 0},
    {20, 20, 0, false, F::Ground, 259, 259, false, 0},
    {32, 32, 0, true, F::Ground, 255, 255, false, 0},
    {31, 32, 0, false, F::Ground, 254, 254, false, 0},
    {30, 30, 0, false, F::Ground, 253, 253, false, 0},
    {72, 72, 0, false, F::Ground, 258, 258, false, 0},
    {71, 71, 0, false, F::Ground, 257, 257, false, 0},
    {70, 70, 0, false, F::Ground, 256, 256, false, 0},
    {12, 12, 0, true, F::Any, 252, 264, false, 252},
    {11, 12, 0, false, F::Any, 251, 263, false, 251},
    {10, 10, 0, false, F::Any, 250, 262, false, 250},
};

// The buttons as most classes have them, but for a throw that reaches
// further and the air C held forward.
constexpr ButtonRows kButtons{.throwRange = 40, .airForwardC = CharacterFendroB::kAirForwardC};

}  // namespace

void CharacterFendroB::CommandRead() {
  const bool grounded = y == 0.0;
  const CommandScan scans[] = {
      {CommandSecret, 135, kSecretMotion, false, grounded},
      {kCodeBackForwardDownBack, 75, kBackForwardDownBack, true, grounded},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, grounded},
      {kCodeBackDownDownBack, 60, kBackDownDownBack, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, grounded},
      {CommandQuarterForward, 45, motion::kQuarterForward, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, grounded},
      {CommandUpTap, 5, motion::kUpTap, false},
      {kCodeGetUpBurst, 90, kDownDownD.steps, false, action == kActionGetUp},
      {kCodeHeatRelease, 90, kDownDownC.steps, false},
      {CommandDownDown + 1, 45, kDownDownB.steps, false},
      {CommandDownDown, 45, kDownDownA.steps, false},
      {kCodeForwardTap, 55, kForwardTap, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterFendroB::ActionSelect() {
  SelectBuffersUpkeep();
  if (y == 0.0) levitating = 0;
  const bool heatGated = HeatReady();

  // The heat release wants a connected attack even from a free state.
  if (command == kCodeHeatRelease && heatGated && hitResult > 1 && hitResult != kHitGuardPoint && Cancelable() &&
      RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super, at low life with full power, from any action.
  if (command == CommandSecret && life <= 3333 && power >= 3000 && Grounded() && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kSecret)) {
    MoveStart(kSecret);
    return;
  }
  for (const SelectRow& row : kRows) {
    if (command < row.first || command > row.last || power < row.power) continue;
    if (row.heat && !heatGated) continue;
    if (row.footing == F::Ground && !Grounded()) continue;
    if (row.footing == F::Air && !Airborne()) continue;
    if (row.airDashUnused && airDashes != 0) continue;
    const uint16_t id = Airborne() ? row.air : row.ground;
    if (!CanStart(row.rankOf != 0 ? row.rankOf : id)) continue;
    MoveStart(id);
    return;
  }

  // The dashes: toward the opponent in the air at any height while
  // levitating.
  DashRules rules = jask_preset::kDashRules;
  rules.backStepCountsGround = true;
  if (levitating > 0) rules.airDashTowardHeight = 0;
  if (DashSelect(command, rules)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  if (ButtonsSelect(kButtons)) return;
  // The levitation, on the ground or in the air, once the last has ended.
  if (ButtonGiven(3) && levitating <= 0 && CanStart(kHover)) MoveStart(kHover);
}
