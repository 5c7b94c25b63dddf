// Trovel's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// companion's state start, in the order they are tried.
#include <cmath>

#include "character/jask_preset.h"
#include "characters/trovel/character_trovel.h"

using namespace trovel;

namespace {

// Neutral, down three times over, then D on a later entry.
constexpr MotionStep kSecret[] = {
    StepNeutral(), StepDir(MotionDir::Down), StepNeutral(), StepDir(MotionDir::Down),
    StepNeutral(), StepDir(MotionDir::Down), StepPress(kButtonD),
};

// Forward, down-forward, down-back, then a button there or later.
constexpr MotionStep kHalfCircleBack[] = {StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward),
                                          StepDir(MotionDir::DownBack), StepFinish()};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The stances the command rows are read in: the companion free, or busy
// with an attack.
constexpr int kFree = 0;
constexpr int kBusy = 1;
constexpr uint32_t kFreeOnly = 1u << kFree;

// The supers and specials of a command. A button calls the highest level
// it may use, and the power gauge decides among the levels up to it; the
// volleys go on whatever the companion does, the companion's own supers
// and specials only while it is free. The D versions (173, 113, 103 and the
// specials' 13, 23, 33) start nothing.
constexpr CommandRow kCommandRows[] = {
    {.first = 172, .last = 172, .power = 3000, .groundOnly = true, .ground = kVolley3, .air = kVolley3},
    {.first = 171, .last = 172, .power = 2000, .groundOnly = true, .ground = kVolley2, .air = kVolley2},
    {.first = 170, .last = 172, .power = 1000, .groundOnly = true, .ground = kVolley1, .air = kVolley1},
    {.first = 112, .last = 112, .power = 3000, .ground = 305, .air = 311, .stances = kFreeOnly},
    {.first = 111, .last = 112, .power = 2000, .ground = 304, .air = 310, .stances = kFreeOnly},
    {.first = 110, .last = 112, .power = 1000, .ground = 303, .air = 309, .stances = kFreeOnly},
    {.first = 102, .last = 102, .power = 3000, .ground = 302, .air = 308, .stances = kFreeOnly},
    {.first = 101, .last = 102, .power = 2000, .ground = 301, .air = 307, .stances = kFreeOnly},
    {.first = 100, .last = 102, .power = 1000, .ground = 300, .air = 306, .stances = kFreeOnly},
    {.first = 32, .last = 32, .heat = true, .ground = kSpinEx, .air = kAirSpinEx, .stances = kFreeOnly},
    {.first = 31, .last = 32, .ground = kSpinB, .air = kAirSpinB, .stances = kFreeOnly},
    {.first = 30, .last = 30, .ground = kSpinA, .air = kAirSpinA, .stances = kFreeOnly},
    {.first = 22, .last = 22, .heat = true, .ground = kLeapEx, .air = kAirLeapEx, .stances = kFreeOnly},
    {.first = 21, .last = 22, .ground = kLeapB, .air = kAirLeapB, .stances = kFreeOnly},
    {.first = 20, .last = 20, .ground = kLeapA, .air = kAirLeapA, .stances = kFreeOnly},
    {.first = 12, .last = 12, .heat = true, .ground = kHopEx, .air = kAirHopEx, .stances = kFreeOnly},
    {.first = 11, .last = 12, .ground = kHopB, .air = kAirHopB, .stances = kFreeOnly},
    {.first = 10, .last = 10, .ground = kHopA, .air = kAirHopA, .stances = kFreeOnly},
};

// The projectile specials: one projectile out at a time, on the ground.
constexpr CommandRow kShotRows[] = {
    {.first = 82, .last = 82, .heat = true, .groundOnly = true, .ground = kShotEx, .air = kShotEx},
    {.first = 81, .last = 82, .groundOnly = true, .ground = kShotB, .air = kShotB},
    {.first = 80, .last = 80, .groundOnly = true, .ground = kShotA, .air = kShotA},
};

// The family's dashes, toward the opponent from 30 pixels up and not out
// of the hop's pose; a back step counts as a ground dash too.
constexpr DashRules kTrovelDashes = [] {
  DashRules r = jask_preset::kDashRules;
  r.airDashTowardHeight = -30;
  r.airDashTowardExcept = kHopA;
  r.backStepCountsGround = true;
  return r;
}();

}  // namespace

void CharacterTrovel::CommandRead() {
  command = CommandNone;
  if (power == 3000 && MotionScan(inputHistory, inputHistoryPos, 90, facing, kSecret)) {
    command = kCommandSecret;
    return;
  }
  // The volleys' motion: its button on a later entry calls them; on the
  // entry of the last forward it gives a code of its own, which starts
  // nothing.
  const MotionMatch volley = MotionScan(inputHistory, inputHistoryPos, 80, facing, motion::kDownBackForward);
  if (volley) {
    const int16_t base = volley.onSameEntry ? CommandDownBackForwardAtOnce : CommandDownBackForward;
    command = static_cast<int16_t>(base + volley.Button());
    return;
  }
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {kCommandHalfCircleBack, 70, kHalfCircleBack, true, y == 0},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      {kCommandGetUpD, 90, kDownDownD.steps, false, action == kActionGetUp},
      {kCommandHeatRelease, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterTrovel::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected own attack, even out of a free
  // state, and never after running into a guard point, in max mode too.
  if (command == kCommandHeatRelease && HeatReady() && hitResult > 1 && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  const bool free = companionMode != kCompanionBusy;
  if (command == kCommandSecret && life < 3333 && free && power >= 3000 && Grounded() && CanStart(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  if (CommandRowsTry(kCommandRows, free ? kFree : kBusy)) return;
  if (shotObjectOut == 0 && CommandRowsTry(kShotRows)) return;
  if (DashSelect(command, kTrovelDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (ButtonSelect()) return;
  DSelect();
}

bool CharacterTrovel::ButtonSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = opponent.x - x;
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
    if (DownGiven() && MoveTry(kCrouchA)) return true;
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
    if (DownGiven() && MoveTry(kCrouchB)) return true;
    if (StandingAllowed() && MoveTry(std::fabs(dx) < 50 ? kCloseB : kFarB)) return true;
  }

  if (ButtonGiven(2)) {
    if (runAttack) {
      MoveStart(stickY == 1 ? kRunDownC : kRunC);
      return true;
    }
    if (Airborne()) {
      // The air throw: forward held, level, near an opponent in the air
      // that is neither reeling, held nor guarding.
      const bool open = opponent.action <= 49 || opponent.action >= 157;
      if (stickX == facing && stickY == 0 && std::fabs(dx) < 100 && opponent.y < 0 && open && MoveTry(kAirThrow))
        return true;
      MoveTry(kJumpC);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchC)) return true;
    if (StandingAllowed()) {
      // The throw needs a direction held and a standing opponent close by.
      const bool open = opponent.action < 50 || opponent.action > 156;
      if (opponent.y == 0 && stickX != 0 && std::fabs(dx) < 30 && open && MoveTry(kThrow)) return true;
      if (MoveTry(kStandC)) return true;
    }
  }
  return false;
}

bool CharacterTrovel::DSelect() {
  if (!ButtonGiven(3) || !Grounded() || !CanStart(kStanceToggle)) return false;
  // Neutral calls the stance (or takes it back); a side sends a waiting
  // companion that way across the screen.
  if (stickX == 0 && companionMode != kCompanionBusy && companionMode != kCompanionInStance) {
    MoveStart(kStanceToggle);
    return true;
  }
  if (companionMode == kCompanionReady && stickX != 0) {
    MoveStart(stickX == 1 ? kSendRight : kSendLeft);
    return true;
  }
  return false;
}
