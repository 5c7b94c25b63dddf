// Dolvek's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/dolvek/character_dolvek.h"

using namespace dolvek;

namespace {

// Neutral, down three times over, then D on a later entry.
constexpr MotionStep kSecret[] = {
    StepNeutral(), StepDir(MotionDir::Down), StepNeutral(), StepDir(MotionDir::Down),
    StepNeutral(), StepDir(MotionDir::Down), StepPress(kButtonD),
};

// The half circle back made twice (forward, down-forward, down-back; the
// down between them is skipped like any other entry), then any button.
constexpr MotionStep kDoubleHalfBack[] = {
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepFinish(),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers and specials of a command. A button calls the highest level
// it may use, and the power gauge decides among the levels up to it; the
// D versions (103, 163 and the specials' 13, 23, 33) start nothing.
constexpr CommandRow kCommandRows[] = {
    {.first = 102, .last = 102, .power = 3000, .ground = kAirSuper3, .air = kAirSuper3, .airOnly = true},
    {.first = 101, .last = 102, .power = 2000, .ground = kAirSuper2, .air = kAirSuper2, .airOnly = true},
    {.first = 100, .last = 102, .power = 1000, .ground = kAirSuper1, .air = kAirSuper1, .airOnly = true},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = kVolley3, .air = kVolley3},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = kVolley2, .air = kVolley2},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = kVolley1, .air = kVolley1},
    {.first = 162, .last = 162, .power = 3000, .groundOnly = true, .ground = kPull3, .air = kPull3},
    {.first = 161, .last = 162, .power = 2000, .groundOnly = true, .ground = kPull2, .air = kPull2},
    {.first = 160, .last = 162, .power = 1000, .groundOnly = true, .ground = kPull1, .air = kPull1},
    {.first = kCommandCounter, .last = kCommandCounter, .groundOnly = true, .ground = kCounterStance,
     .air = kCounterStance},
    // The EX specials need the heat and C; without the heat C gives the B one.
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = kGrabEx, .air = kGrabEx},
    {.first = 21, .last = 22, .groundOnly = true, .ground = kCatchB, .air = kCatchB},
    {.first = 20, .last = 20, .groundOnly = true, .ground = kCatchA, .air = kCatchA},
    // The EX flip kick starts in the air as well.
    {.first = 32, .last = 32, .heat = true, .ground = kFlipKickEx, .air = kFlipKickEx},
    {.first = 31, .last = 32, .groundOnly = true, .ground = kFlipKickB, .air = kFlipKickB},
    {.first = 30, .last = 30, .groundOnly = true, .ground = kFlipKickA, .air = kFlipKickA},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = kProjectileEx, .air = kProjectileEx},
    {.first = 11, .last = 12, .groundOnly = true, .ground = kProjectileB, .air = kProjectileB},
    {.first = 10, .last = 10, .groundOnly = true, .ground = kProjectileA, .air = kProjectileA},
};

// One air dash per jump, which uses up the air jump; toward the opponent
// only well off the ground and not out of the specials' landing.
constexpr DashRules kDolvekDashes{
    .airDashLimit = 1,
    .airDashUsesAirAction = true,
    .backStepCountsGround = true,
    .airDashTowardHeight = -30,
    .airDashTowardExcept = kSpecialLanding,
};

// Hit, held or guarding: no throw takes such an opponent.
bool ThrowProof(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterDolvek::CommandRead() {
  command = CommandNone;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecret, 90, kSecret, false, power == 3000},  // exactly full power
      {kCommandDoubleHalfBack, 135, kDoubleHalfBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      {CommandDownDown + 3, 90, kDownDownD.steps, false, true},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterDolvek::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected own attack, even out of a free
  // state, and never after running into a guard point.
  if (command == kCommandHeatRelease && HeatReady() && hitResult > 1 && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  if (command == kCommandSecret && life < 3333 && power >= 3000 && Grounded() && CanStart(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  if (CommandRowsTry(kCommandRows)) return;
  if (DashSelect(command, kDolvekDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

bool CharacterDolvek::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // In the run, a button without back held gives the run's own attack.
  const bool runAttack = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (runAttack) {
      MoveStart(stickY == 1 ? kRunDownA : kRunA);
      return true;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B and C out of this tick too.
      MoveTry(kJumpA);
      return true;
    }
    if (Grounded() && DownGiven() && MoveTry(kCrouchA)) return true;
    if (StandingAllowed() && MoveTry(kStandA)) return true;
  }

  if (ButtonGiven(1)) {
    if (runAttack) {
      MoveStart(stickY == 1 ? kRunDownB : kRunB);
      return true;
    }
    if (Airborne()) {
      MoveTry(kJumpB);
      return true;
    }
    if (Grounded() && DownGiven() && MoveTry(kCrouchB)) return true;
    if (StandingAllowed()) {
      if (std::fabs(dx) < 70 && MoveTry(kCloseB)) return true;
      if (MoveTry(kFarB)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (runAttack) {
      MoveStart(stickY == 1 ? kRunDownC : kRunC);
      return true;
    }
    if (Airborne()) {
      // The air throw: forward held, level, near an opponent in the air
      // that is neither reeling nor guarding.
      if (stickX == facing && stickY == 0 && std::fabs(dx) < 100 && opponent.y < 0 &&
          !ThrowProof(opponent.action) && MoveTry(kAirThrow))
        return true;
      MoveTry(kJumpC);
      return true;
    }
    if (Grounded() && DownGiven() && MoveTry(kSweep)) return true;
    if (!StandingAllowed()) return true;
    // The throw needs a direction held and a standing opponent close by.
    if (opponent.y == 0 && stickX != 0 && std::fabs(dx) < 30 && !ThrowProof(opponent.action) && MoveTry(kThrow))
      return true;
    if (MoveTry(kStandC)) return true;
  }
  // D starts nothing.
  return false;
}
