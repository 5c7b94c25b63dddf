// Gorwen's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/gorwen/character_gorwen.h"

namespace {

// Down, forward, down-forward and C, with a full gauge.
constexpr int16_t kCommandSecretGorwen = CommandSecret + 6;
constexpr MotionStep kSecretMotion[] = {StepDir(MotionDir::Down), StepDir(MotionDir::Forward),
                                        StepDir(MotionDir::DownForward), StepFinish(kButtonC)};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers and the specials, in the order they are tried. Within a
// command the strongest version the gauges pay for comes first, and one
// that cannot start falls through to the next.
constexpr CommandRow kSuperRows[] = {
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 307, .air = 307},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 306, .air = 306},
    {.first = 102, .last = 102, .power = 1000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 101, .last = 101, .power = 1000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 100, .last = 100, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    // The barrage leaps from the ground; in the air it begins where the
    // leap has taken it.
    {.first = 112, .last = 112, .power = 3000, .ground = 305, .air = 305, .startFrame = 3, .airOnly = true},
    {.first = 111, .last = 112, .power = 2000, .ground = 304, .air = 304, .startFrame = 3, .airOnly = true},
    {.first = 110, .last = 112, .power = 1000, .ground = 303, .air = 303, .startFrame = 3, .airOnly = true},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 258, .air = 258},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 257, .air = 257},
    {.first = 20, .last = 22, .groundOnly = true, .ground = 256, .air = 256},
};

// One projectile at a time: these start only while none is out.
constexpr CommandRow kProjectileRows[] = {
    {.first = 42, .last = 42, .heat = true, .groundOnly = true, .ground = 261, .air = 261},
    {.first = 41, .last = 42, .groundOnly = true, .ground = 260, .air = 260},
    {.first = 40, .last = 42, .groundOnly = true, .ground = 259, .air = 259},
};

// A or B for the plain trap; a C without the heat for its EX version falls
// back to B's, never to A's.
constexpr CommandRow kSpecialRows[] = {
    {.first = 32, .last = 32, .heat = true, .groundOnly = true, .ground = 255, .air = 255},
    {.first = 31, .last = 32, .groundOnly = true, .ground = 254, .air = 254},
    {.first = 30, .last = 32, .groundOnly = true, .ground = 253, .air = 253},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 252, .air = 252},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 251, .air = 251},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 250, .air = 250},
};

// One air dash a jump, not out of the air just guard; toward the opponent
// it needs 40 pixels of height.
constexpr DashRules kGorwenDashes{.airDashLimit = 1,
                                  .airDashUsesAirAction = true,
                                  .backStepCountsGround = false,
                                  .airDashTowardHeight = -40,
                                  .airJustGuardBlocks = true};

constexpr uint16_t kSelectSecretSuper = 309;
constexpr uint16_t kSelectThrow = 220;
constexpr uint16_t kSelectAirThrow = 248;
constexpr uint16_t kSelectForwardB = 210;

// Hit, held or guarding (up to the air guard): no throw takes such an
// opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterGorwen::CommandRead() {
  command = CommandNone;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {kCommandSecretGorwen, 60, kSecretMotion, false, power == 3000},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while gorwen is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterGorwen::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit (not a clash) even from a free
  // state; in the air too it tests the rank of the ground release.
  if (command == CommandDownDown + 2 && (heat >= 500 || maxMode > 0) && hitResult >= 2 &&
      hitResult != kHitGuardPoint && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  if (command == kCommandSecretGorwen && life < 3333 && power >= 3000 && Grounded() &&
      CanStart(kSelectSecretSuper)) {
    MoveStart(kSelectSecretSuper);
    return;
  }
  if (CommandRowsTry(kSuperRows)) return;
  if (projectileOut == 0 && CommandRowsTry(kProjectileRows)) return;
  if (CommandRowsTry(kSpecialRows)) return;
  if (DashSelect(command, kGorwenDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

bool CharacterGorwen::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = std::fabs(x - opponent.x);
  // Out of the run a button strikes at once unless the stick holds back.
  const bool running = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (running) {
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
    if (running) {
      MoveStart(stickY == 1 ? 234 : 231);
      return true;
    }
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if ((stickY == 0 || DownBuffered()) && stickX == facing && MoveTry(kSelectForwardB)) return true;
    if (DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      if (dx < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (running) {
      MoveStart(stickY == 1 ? 235 : 232);
      return true;
    }
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && dx < 100 && opponent.y < 0 && !ReactingOrGuarding(opponent.action) &&
          MoveTry(kSelectAirThrow))
        return true;
      MoveTry(209);
      return true;
    }
    if (DownGiven() && MoveTry(206)) return true;
    if (!StandingAllowed()) return false;
    // The throw needs a direction held and a standing, free opponent close
    // by.
    if (stickX != 0 && opponent.y == 0 && dx < 30 && !ReactingOrGuarding(opponent.action) && MoveTry(kSelectThrow))
      return true;
    if (MoveTry(203)) return true;
  }
  return false;
}
