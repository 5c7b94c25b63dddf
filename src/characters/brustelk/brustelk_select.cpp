// Brustelk's command reader and move selection: the motions it knows, in
// the order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried. While an orb is out most
// specials and supers give way to the two orders that steer it.
#include <cmath>

#include "characters/brustelk/character_brustelk.h"

namespace {

// Brustelk's secret motion and the super it calls.
constexpr int16_t kCommandSecretBrustelk = CommandSecret + 1;

// Forward, B, A, forward, an empty entry, A. A wrong button while B or
// either A is awaited throws the motion away.
constexpr uint8_t kNotA = kButtonB | kButtonC | kButtonD;
constexpr uint8_t kNotB = kButtonA | kButtonC | kButtonD;
constexpr MotionStep kSecret[] = {
    StepDir(MotionDir::Forward),
    StepPress(kButtonB).AbortOn(kNotB),
    StepPress(kButtonA).AbortOn(kNotA),
    StepDir(MotionDir::Forward),
    StepEmpty(),
    StepPress(kButtonA).AbortOn(kNotA),
};

// The double quarter motions begin on a clean down, without a button.
constexpr MotionStep kDoubleQuarterForwardClean[] = {StepDir(MotionDir::Down).NoButton(),
                                                     StepDir(MotionDir::DownForward),
                                                     StepDir(MotionDir::Forward),
                                                     StepDir(MotionDir::Down),
                                                     StepDir(MotionDir::DownForward),
                                                     StepDir(MotionDir::Forward),
                                                     StepFinish()};
constexpr MotionStep kDoubleQuarterBackClean[] = {StepDir(MotionDir::Down).NoButton(),
                                                  StepDir(MotionDir::DownBack),
                                                  StepDir(MotionDir::Back),
                                                  StepDir(MotionDir::Down),
                                                  StepDir(MotionDir::DownBack),
                                                  StepDir(MotionDir::Back),
                                                  StepFinish()};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr uint16_t kActionSecret = 312;

// Where a command row may start its move.
enum class Footing : uint8_t { Any, Ground, Air };

// A command's move: the codes that call it, the power it needs (above
// `powerAbove`), whether it needs heat, the ground, no orb or no comet; the
// move on the ground, in the air, and while the orb is out (0: none then).
struct CommandRow {
  int16_t first;
  int16_t last;
  int16_t powerAbove;
  bool heat;
  Footing footing;
  bool noOrb;
  bool noComet;
  uint16_t ground;
  uint16_t air;
  uint16_t withOrb;
};

constexpr int16_t kAnyPower = -32768;

// Tried in this order. With an orb out the specials of the orb become the
// orders to it; everything marked noOrb is refused.
constexpr CommandRow kCommandRows[] = {
    {122, 122, 2999, false, Footing::Ground, true, false, 315, 315, 0},
    {121, 122, 1999, false, Footing::Ground, true, false, 314, 314, 0},
    {120, 122, 999, false, Footing::Ground, true, false, 313, 313, 0},
    {112, 112, 999, false, Footing::Ground, true, true, 308, 308, 0},
    {111, 111, 999, false, Footing::Ground, true, false, 306, 306, 0},
    {110, 110, 999, false, Footing::Any, true, false, 307, 310, 0},
    {102, 102, 2999, false, Footing::Ground, false, false, 302, 302, 302},
    {101, 102, 1999, false, Footing::Ground, false, false, 301, 301, 301},
    {100, 102, 999, false, Footing::Ground, false, false, 300, 300, 300},
    {72, 72, kAnyPower, true, Footing::Ground, true, false, 272, 272, 0},
    {71, 72, kAnyPower, false, Footing::Ground, true, false, 271, 271, 0},
    {70, 70, kAnyPower, false, Footing::Ground, true, false, 270, 270, 0},
    {22, 22, kAnyPower, true, Footing::Any, true, false, 252, 252, 0},
    {21, 22, kAnyPower, false, Footing::Any, true, false, 251, 251, 0},
    {20, 20, kAnyPower, false, Footing::Any, true, false, 250, 250, 0},
    {32, 32, 50, false, Footing::Any, true, false, 257, 277, 0},
    {31, 31, 50, false, Footing::Any, true, false, 256, 276, 0},
    {30, 30, 50, false, Footing::Any, true, false, 255, 275, 0},
    {12, 12, 50, false, Footing::Air, true, false, 262, 262, 0},
    {11, 11, 50, false, Footing::Air, true, false, 261, 261, 0},
    {10, 10, 50, false, Footing::Air, true, false, 260, 260, 0},
    {12, 12, kAnyPower, true, Footing::Ground, false, false, 269, 269, 274},
    {11, 12, kAnyPower, false, Footing::Ground, false, false, 268, 268, 274},
    {10, 10, kAnyPower, false, Footing::Ground, false, false, 267, 267, 273},
};

constexpr DashRules kBrustelkDashes{1, true, false};

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterBrustelk::CommandRead() {
  command = CommandNone;
  const bool standing = y == 0;
  const bool powered = power > 999;
  const CommandScan scans[] = {
      {kCommandSecretBrustelk, 135, kSecret, false, power == 3000 && standing},
      {CommandForwardBackDownForward, 80, motion::kForwardBackDownForward, true, true},
      {CommandDoubleQuarterBack, 90, kDoubleQuarterBackClean, true, powered},
      {CommandDoubleQuarterForward, 90, kDoubleQuarterForwardClean, true, powered && standing},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, standing},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while brustelk is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterBrustelk::ActionSelect() {
  SelectBuffersUpkeep();

  // No heat release while the barrage runs (or opens); in the air too it
  // tests the rank of the ground release.
  if (command == kCommandHeatRelease && HeatReleaseReady() && Cancelable() && barrageTime == 0 &&
      RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super may cut short an attack that has not connected.
  if (command == kCommandSecretBrustelk && life < 3333 && power > 2999 && Grounded() && Cancelable() &&
      hitResult != kHitGuardPoint && RankAllows(kActionSecret)) {
    MoveStart(kActionSecret);
    return;
  }
  if (CommandMoveSelect()) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (DashSelect(command, kBrustelkDashes)) return;
  NormalSelect();
}

bool CharacterBrustelk::CommandMoveSelect() {
  const bool orbOut = orbState != 0;
  for (const CommandRow& row : kCommandRows) {
    if (command < row.first || command > row.last) continue;
    if (!(power > row.powerAbove)) continue;
    if (row.heat && !HeatReady()) continue;
    if (row.footing == Footing::Ground && !Grounded()) continue;
    if (row.footing == Footing::Air && !Airborne()) continue;
    if (row.noOrb && orbOut) continue;
    if (row.noComet && cometOut != 0) continue;
    const uint16_t id = orbOut ? row.withOrb : Grounded() ? row.ground : row.air;
    if (id == 0 || !CanStart(id)) continue;
    MoveStart(id);
    return true;
  }
  return false;
}

bool CharacterBrustelk::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double gap = x - opponent.x;
  // A run attack takes over from the run at once, unless the stick points
  // away from the opponent.
  const bool fromRun = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (fromRun) {
      MoveStart(stickY == 1 ? 233 : 230);
      return true;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B and C out of this tick too.
      MoveTry(207);
      return true;
    }
    if (DownGiven() && MoveTry(204)) return true;
    if (StandingAllowed() && MoveTry(200)) return true;
  }

  if (ButtonGiven(1)) {
    if (fromRun) {
      MoveStart(stickY == 1 ? 234 : 231);
      return true;
    }
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      // The forward kick cuts short anything cancelable, connected or not.
      if (stickX == facing && Cancelable() && RankAllows(216)) {
        MoveStart(216);
        return true;
      }
      if (gap > -70 && gap < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (fromRun) {
      MoveStart(stickY == 1 ? 235 : 232);
      return true;
    }
    if (Grounded()) {
      // With the orb out, the crouching C is the slam that calls it down.
      if (DownGiven() && MoveTry(orbState > 0 ? 215 : 206)) return true;
      if (!StandingAllowed()) return false;
      // The throw takes either direction held and a standing, free opponent.
      if (stickX != 0 && opponent.y == 0 && gap > -30 && gap < 30 && !ReactingOrGuarding(opponent.action) &&
          MoveTry(220))
        return true;
      if (MoveTry(203)) return true;
    } else {
      if (stickX == facing && stickY == 0 && gap > -100 && gap < 100 && opponent.y < 0 &&
          !ReactingOrGuarding(opponent.action) && MoveTry(248))
        return true;
      if (MoveTry(209)) return true;
    }
  }
  // D starts nothing.
  return false;
}
