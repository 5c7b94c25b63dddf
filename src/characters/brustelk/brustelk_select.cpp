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

// Down, down and a button: brustelk's stick must come back to an empty
// entry, no button on it, before each down, so a press in the middle of the
// motion does not count as letting go of the stick.
struct CleanDownDown {
  MotionStep steps[5];
};
constexpr CleanDownDown CleanDownDownWith(uint8_t button) {
  return CleanDownDown{{StepEmpty(), StepDir(MotionDir::Down), StepEmpty(), StepDir(MotionDir::Down), StepPress(button)}};
}
constexpr CleanDownDown kDownDownA = CleanDownDownWith(kButtonA);
constexpr CleanDownDown kDownDownB = CleanDownDownWith(kButtonB);
constexpr CleanDownDown kDownDownC = CleanDownDownWith(kButtonC);
constexpr CleanDownDown kDownDownD = CleanDownDownWith(kButtonD);

constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;

// What the command rows look at besides the command: the stance they are
// tried in. The orb out changes the specials into orders to it, and while
// the comet flies there is no second one.
enum : int { kNothingOut = 0, kCometOut = 1, kOrbOut = 2 };
constexpr uint32_t kAnyOut = 1u << kNothingOut | 1u << kCometOut | 1u << kOrbOut;
constexpr uint32_t kNoOrb = 1u << kNothingOut | 1u << kCometOut;
constexpr uint32_t kNoOrbNoComet = 1u << kNothingOut;
constexpr uint32_t kWithOrb = 1u << kOrbOut;

// Tried in this order; `power` is the least power the move needs.
constexpr CommandRow kCommandRows[] = {
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 315, .air = 315, .stances = kNoOrb},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 314, .air = 314, .stances = kNoOrb},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 313, .air = 313, .stances = kNoOrb},
    {.first = 112, .last = 112, .power = 1000, .groundOnly = true, .ground = 308, .air = 308, .stances = kNoOrbNoComet},
    {.first = 111, .last = 111, .power = 1000, .groundOnly = true, .ground = 306, .air = 306, .stances = kNoOrb},
    {.first = 110, .last = 110, .power = 1000, .ground = 307, .air = 310, .stances = kNoOrb},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 302, .air = 302, .stances = kAnyOut},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 301, .air = 301, .stances = kAnyOut},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300, .stances = kAnyOut},
    {.first = 72, .last = 72, .heat = true, .groundOnly = true, .ground = 272, .air = 272, .stances = kNoOrb},
    {.first = 71, .last = 72, .groundOnly = true, .ground = 271, .air = 271, .stances = kNoOrb},
    {.first = 70, .last = 70, .groundOnly = true, .ground = 270, .air = 270, .stances = kNoOrb},
    {.first = 22, .last = 22, .heat = true, .ground = 252, .air = 252, .stances = kNoOrb},
    {.first = 21, .last = 22, .ground = 251, .air = 251, .stances = kNoOrb},
    {.first = 20, .last = 20, .ground = 250, .air = 250, .stances = kNoOrb},
    {.first = 32, .last = 32, .power = 51, .ground = 257, .air = 277, .stances = kNoOrb},
    {.first = 31, .last = 31, .power = 51, .ground = 256, .air = 276, .stances = kNoOrb},
    {.first = 30, .last = 30, .power = 51, .ground = 255, .air = 275, .stances = kNoOrb},
    {.first = 12, .last = 12, .power = 51, .ground = 262, .air = 262, .stances = kNoOrb, .airOnly = true},
    {.first = 11, .last = 11, .power = 51, .ground = 261, .air = 261, .stances = kNoOrb, .airOnly = true},
    {.first = 10, .last = 10, .power = 51, .ground = 260, .air = 260, .stances = kNoOrb, .airOnly = true},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 269, .air = 269, .stances = kNoOrb},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 274, .air = 274, .stances = kWithOrb},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 268, .air = 268, .stances = kNoOrb},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 274, .air = 274, .stances = kWithOrb},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 267, .air = 267, .stances = kNoOrb},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 273, .air = 273, .stances = kWithOrb},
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
      hitResult != kHitGuardPoint && RankAllows(CharacterBrustelk::kActionSecret)) {
    MoveStart(CharacterBrustelk::kActionSecret);
    return;
  }
  if (CommandMoveSelect()) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (DashSelect(command, kBrustelkDashes)) return;
  NormalSelect();
}

bool CharacterBrustelk::CommandMoveSelect() {
  const int out = orbState != 0 ? kOrbOut : cometOut != 0 ? kCometOut : kNothingOut;
  return CommandRowsTry(kCommandRows, out);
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
