// Verdo's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/verdo/character_verdo.h"

namespace {

constexpr int16_t kCommandSecretVerdo = CommandSecret;

// A, an empty entry, A, forward, B, then C. Until the second A is in, B, C
// or D throw the motion away, even on the entry of that A; after forward,
// A, C or D without B do.
constexpr uint8_t kNotA = kButtonB | kButtonC | kButtonD;
constexpr uint8_t kNotB = kButtonA | kButtonC | kButtonD;
constexpr MotionStep kSecretMotion[] = {
    StepPress(kButtonA),
    StepEmpty().AbortOn(kNotA),
    StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Forward),
    StepPress(kButtonB).AbortOn(kNotB),
    StepPress(kButtonC),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The projectile supers, which only start while no projectile of the class
// is out.
constexpr CommandRow kProjectileSuperRows[] = {
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 307, .air = 307},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 306, .air = 306},
};

// The other supers and the specials. The button of 100..102 picks the
// highest level the power may pay for; 110..112 are one level-1 super each.
// The quarter circle forward is the dive kick in the air; on the ground it
// calls a projectile (the rows after these).
constexpr CommandRow kCommandRows[] = {
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    {.first = 110, .last = 110, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 111, .last = 111, .power = 1000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 112, .last = 112, .power = 1000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 12, .last = 12, .heat = true, .ground = 273, .air = 273, .airOnly = true},
    {.first = 11, .last = 12, .ground = 272, .air = 272, .airOnly = true},
    {.first = 10, .last = 10, .ground = 271, .air = 271, .airOnly = true},
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 255, .air = 255},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 254, .air = 254},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 253, .air = 253},
    // The openers start on the ground and in the air alike.
    {.first = 32, .last = 32, .ground = 258, .air = 258},
    {.first = 31, .last = 31, .ground = 257, .air = 257},
    {.first = 30, .last = 30, .ground = 256, .air = 256},
    {.first = 42, .last = 42, .ground = 261, .air = 261},
    {.first = 41, .last = 41, .ground = 260, .air = 260},
    {.first = 40, .last = 40, .ground = 259, .air = 259},
};

constexpr CommandRow kProjectileSpecialRows[] = {
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 252, .air = 252},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 251, .air = 251},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 250, .air = 250},
};

// One air dash a jump; the air just guard does not keep it out, and toward
// the opponent it needs 30 pixels of height.
constexpr DashRules kVerdoDashes{.airDashLimit = 1,
                                 .airDashUsesAirAction = true,
                                 .backStepCountsGround = true,
                                 .airDashTowardHeight = -30,
                                 .airJustGuardBlocks = false};

constexpr uint16_t kSelectSecretSuper = 309;
constexpr uint16_t kSelectAirThrow = 240;
constexpr uint16_t kSelectThrow = 220;

// Hit, held or guarding (up to the air guard): no throw takes such an
// opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterVerdo::CommandRead() {
  command = CommandNone;
  const bool grounded = y == 0;
  const bool powered = power >= 1000 && grounded;
  const CommandScan scans[] = {
      {kCommandSecretVerdo, 135, kSecretMotion, false, power == 3000 && grounded},
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, grounded},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while verdo is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterVerdo::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit even from a free state; in the
  // air too it tests the rank of the ground release.
  if (command == CommandDownDown + 2 && HeatReleaseReady() && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super may cut short an attack that has not connected, but not
  // one that clashed.
  if (command == kCommandSecretVerdo && life < 3333 && power >= 3000 && Grounded() && Cancelable() &&
      hitResult != kHitGuardPoint && RankAllows(kSelectSecretSuper)) {
    MoveStart(kSelectSecretSuper);
    return;
  }
  // One projectile of the class at a time: while one is out, neither the
  // projectile supers nor the projectile specials start.
  if (projectileOut == 0 && CommandRowsTry(kProjectileSuperRows)) return;
  if (CommandRowsTry(kCommandRows)) return;
  if (projectileOut == 0 && CommandRowsTry(kProjectileSpecialRows)) return;
  if (DashSelect(command, kVerdoDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

bool CharacterVerdo::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // Out of the run, a button strikes at once unless the stick holds back.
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
    if (Grounded() && DownGiven() && MoveTry(204)) return true;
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
    if (Grounded() && DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      if (std::fabs(dx) < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (running) {
      MoveStart(stickY == 1 ? 235 : 232);
      return true;
    }
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && std::fabs(dx) < 100 && opponent.y < 0 &&
          !ReactingOrGuarding(opponent.action) && MoveTry(kSelectAirThrow))
        return true;
      if (stickX == facing && stickY != 1 && MoveTry(211)) return true;
      MoveTry(209);
      return true;
    }
    if (Grounded() && DownGiven() && MoveTry(206)) return true;
    if (!StandingAllowed()) return true;
    // The throw needs a direction held and a standing, free opponent.
    if (opponent.y == 0 && stickX != 0 && std::fabs(dx) < 30 && !ReactingOrGuarding(opponent.action) &&
        MoveTry(kSelectThrow))
      return true;
    if (MoveTry(203)) return true;
  }
  return false;
}
