// Bix's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/bix/character_bix.h"

namespace {

// Bix's secret motion and the super it calls.
constexpr int16_t kCommandSecretBix = CommandSecret + 3;

// A, an empty entry, A, back, B, C. The wrong buttons on the way throw the
// motion away: anything but A until back is in, anything but B after it.
constexpr uint8_t kNotA = kButtonB | kButtonC | kButtonD;
constexpr uint8_t kNotB = kButtonA | kButtonC | kButtonD;
constexpr MotionStep kSecret[] = {
    StepPress(kButtonA),
    StepEmpty().AbortOn(kNotA),
    StepPress(kButtonA).AbortOn(kNotA),
    StepDir(MotionDir::Back).AbortOn(kNotA),
    StepPress(kButtonB).AbortOn(kNotB),
    StepPress(kButtonC),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The D versions of the supers (103, 113, 123) are in no row: they start
// nothing.
constexpr CommandRow kCommandRows[] = {
    {122, 122, 3000, false, true, 308, 308, 0},
    {121, 122, 2000, false, true, 307, 307, 0},
    {120, 122, 1000, false, true, 306, 306, 0},
    {112, 112, 3000, false, false, 302, 305, 302},
    // In the air levels 1 and 2 test the rank of their air move (304, 303); only level 3 tests the ground one's.
    {111, 112, 2000, false, false, 301, 304, 0},
    {110, 112, 1000, false, false, 300, 303, 0},
    {102, 102, 3000, false, true, 317, 317, 0},
    {101, 102, 2000, false, true, 316, 316, 0},
    {100, 102, 1000, false, true, 315, 315, 0},
    {22, 22, 0, true, false, 251, 251, 0},
    {21, 22, 0, false, false, 252, 252, 0},
    {20, 20, 0, false, false, 250, 250, 0},
    {32, 32, 0, true, false, 258, 258, 0},
    {31, 32, 0, false, false, 257, 257, 0},
    {30, 30, 0, false, false, 256, 256, 0},
    {12, 12, 0, true, true, 262, 262, 0},
    {11, 12, 0, false, true, 261, 261, 0},
    {10, 10, 0, false, true, 260, 260, 0},
};

constexpr DashRules kBixDashes{2, true, true};

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterBix::CommandRead() {
  command = CommandNone;
  const bool powered = power > 999;
  const CommandScan scans[] = {
      {kCommandSecretBix, 135, kSecret, false, power == 3000},  // exactly full power
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while bix is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterBix::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit even from a free state; in the
  // air too it tests the rank of the ground release, as every class does.
  if (command == CommandDownDown + 2 && HeatReleaseReady() && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super may cut short an attack that has not connected.
  if (command == kCommandSecretBix && life < 3333 && power >= 3000 && Grounded() && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(318)) {
    MoveStart(318);
    return;
  }
  if (CommandRowsTry(kCommandRows)) return;
  // The air jump tests the rank of 14 whichever way it goes, as every class
  // does.
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (DashSelect(command, kBixDashes)) return;
  NormalSelect();
}

bool CharacterBix::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double gap = std::fabs(x - opponent.x);

  if (ButtonGiven(0)) {
    if (Airborne()) {
      // An air A that cannot start keeps B, C and D out of this tick too.
      MoveTry(207);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(204)) return true;
      if (StandingAllowed() && MoveTry(200)) return true;
    }
  }

  if (ButtonGiven(1)) {
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(205)) return true;
      if (StandingAllowed()) {
        if (stickX == facing && MoveTry(210)) return true;
        if (gap < 70 && MoveTry(201)) return true;
        if (MoveTry(202)) return true;
      }
    }
  }

  if (ButtonGiven(2)) {
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && gap < 100 && opponent.y < 0 && !ReactingOrGuarding(opponent.action) &&
          MoveTry(240))
        return true;
      if (stickY == 1 && MoveTry(212)) return true;
      if (MoveTry(209)) return true;
    } else if (Grounded()) {
      if (DownGiven() && MoveTry(206)) return true;
      if (StandingAllowed()) {
        // The throw needs a direction held and a standing, free opponent.
        if (stickX != 0 && opponent.y == 0 && gap < 30 && !ReactingOrGuarding(opponent.action) && MoveTry(220))
          return true;
        if (stickX == facing && MoveTry(211)) return true;
        if (MoveTry(203)) return true;
      }
    }
  }

  if (ButtonGiven(3) && Airborne() && MoveTry(40)) return true;
  return false;
}
