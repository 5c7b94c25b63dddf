// Welta's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
//
// The supers share one motion, the double quarter circle forward, the
// button and the gauge choosing the level; the reader also knows motions
// that start nothing, and a complete one still ends the reading.
#include "characters/welta/character_welta.h"

namespace {

constexpr int16_t kCommandSecretWelta = 92;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr int16_t kCommandDoubleForwardDownBack = 160;

// Three taps down, then C on a later entry.
constexpr MotionStep kSecretMotion[] = {StepNeutral(), StepDir(MotionDir::Down), StepNeutral(), StepDir(MotionDir::Down),
                                        StepNeutral(), StepDir(MotionDir::Down), StepPress(kButtonC)};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers and specials after the heat release and the secret super, in
// the order they are tried. A super takes the whole gauge whatever level
// called it.
constexpr CommandRow kCommandRows[] = {
    {.first = 101, .last = 101, .power = 3000, .ground = 306, .air = 306, .airOnly = true},
    {.first = 102, .last = 102, .power = 3000, .ground = 300, .air = 300},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 72, .last = 72, .heat = true, .groundOnly = true, .ground = 267, .air = 267},
    {.first = 70, .last = 72, .groundOnly = true, .ground = 266, .air = 266},
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 257, .air = 257},
    {.first = 20, .last = 22, .groundOnly = true, .ground = 256, .air = 256},
    {.first = 32, .last = 32, .groundOnly = true, .ground = 265, .air = 265},
    {.first = 31, .last = 31, .groundOnly = true, .ground = 264, .air = 264},
    {.first = 30, .last = 30, .groundOnly = true, .ground = 263, .air = 263},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 251, .air = 251},
    // In the air as on the ground the palm strike's rank is the one tested.
    {.first = 10, .last = 10, .ground = 250, .air = 253, .rankOf = 250},
};

// No air dash by command: the stick's air actions take their place. Both
// hops count as a ground dash.
constexpr DashRules kWeltaDashes{.airDashLimit = 0, .airDashUsesAirAction = false, .backStepCountsGround = true};

constexpr uint16_t kActionCloseB = 201;
constexpr double kCloseBReach = 110;

}  // namespace

void CharacterWelta::CommandRead() {
  command = CommandNone;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecretWelta, 80, kSecretMotion, false, power == 3000},
      {kCommandDoubleForwardDownBack, 90, motion::kDoubleForwardDownBack, true, powered},
      {CommandDoubleQuarterBack, 70, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 70, motion::kDoubleQuarterForward, true, powered},
      {CommandBackDownForward, 55, motion::kBackDownForward, true, true},
      {CommandForwardDownForward, 55, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 55, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 55, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      {CommandDownDown + 3, 90, kDownDownD.steps, false, true},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 90, kDownDownB.steps, false, true},
      {CommandDownDown, 90, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterWelta::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit (not a clash) even from a free
  // state; in the air too it tests the rank of the ground release.
  if (command == kCommandHeatRelease && HeatReady() && hitResult >= 2 && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(y >= 0 ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super asks for the motion, a full gauge and the ground, and
  // nothing of the life.
  if (command == kCommandSecretWelta && power >= 3000 && Grounded() && MoveTry(welta::kActionSecretSuper)) return;
  if (CommandRowsTry(kCommandRows)) return;
  if (DashSelect(command, kWeltaDashes)) return;

  const double apart = x - Opponent().x;
  const bool close = apart > -kCloseBReach && apart < kCloseBReach;
  struct ButtonMoves {
    uint16_t air;
    uint16_t crouching;
    uint16_t standing;
  };
  static constexpr ButtonMoves kButtons[3] = {{207, 204, 200}, {208, 205, 202}, {209, 206, 203}};
  for (int b = 0; b < 3; ++b) {
    if (!ButtonGiven(b)) continue;
    const ButtonMoves& moves = kButtons[b];
    // In the air a button's air normal is its only move; failing, the
    // buttons after it are not tried either.
    if (Airborne()) {
      MoveTry(moves.air);
      return;
    }
    if (DownGiven() && MoveTry(moves.crouching)) return;
    if (!StandingAllowed()) continue;
    if (b == 1 && close && MoveTry(kActionCloseB)) return;
    if (MoveTry(moves.standing)) return;
  }
}
