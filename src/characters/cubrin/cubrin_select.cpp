// Cubrin's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/cubrin/character_cubrin.h"

namespace {

// A, an empty entry, A, down, B, C, begun on a full gauge: any other
// button between the two A presses, or between down and B, spoils it.
constexpr int16_t kCommandSecretCubrin = CommandSecret + 3;
constexpr uint8_t kButtonsBCD = kButtonB | kButtonC | kButtonD;
constexpr MotionStep kSecretMotion[] = {
    StepPress(kButtonA),
    StepEmpty().AbortOn(kButtonsBCD),
    StepPress(kButtonA).AbortEvenOnStep(kButtonsBCD),
    StepDir(MotionDir::Down),
    StepPress(kButtonB).AbortOn(kButtonA | kButtonC | kButtonD),
    StepPress(kButtonC),
};

// back, forward, down-forward, down-back, button: the stock supers.
constexpr int16_t kCommandStock = 130;
constexpr MotionStep kStockMotion[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Forward),
                                       StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack), StepFinish()};
// back, down, down-back, button: the wisps.
constexpr int16_t kCommandWisp = 60;
constexpr MotionStep kWispMotion[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Down),
                                      StepDir(MotionDir::DownBack), StepFinish()};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers: within a command the strongest version the gauge pays for
// comes first, and one that cannot start falls through to the next.
constexpr CommandRow kSuperRows[] = {
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    {.first = 132, .last = 132, .power = 3000, .groundOnly = true, .ground = 312, .air = 312},
    {.first = 131, .last = 132, .power = 2000, .groundOnly = true, .ground = 311, .air = 311},
    {.first = 130, .last = 132, .power = 1000, .groundOnly = true, .ground = 310, .air = 310},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 309, .air = 309},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 307, .air = 307},
};

// The rising specials, on the ground or in the air.
constexpr CommandRow kRisingRows[] = {
    {.first = 22, .last = 22, .heat = true, .ground = 261, .air = 264},
    {.first = 21, .last = 22, .ground = 260, .air = 263},
    {.first = 20, .last = 22, .ground = 259, .air = 262},
};

constexpr CommandRow kWispRows[] = {
    {.first = 62, .last = 62, .heat = true, .groundOnly = true, .ground = 267, .air = 267},
    {.first = 61, .last = 62, .groundOnly = true, .ground = 266, .air = 266},
    {.first = 60, .last = 62, .groundOnly = true, .ground = 265, .air = 265},
};

// One air dash a jump, not out of the air just guard or a ground trap's
// cast; toward the opponent it needs 30 pixels of height. The back hop
// counts as a ground dash just as the forward one does.
constexpr DashRules kCubrinDashes{.airDashLimit = 1,
                                  .airDashUsesAirAction = true,
                                  .backStepCountsGround = true,
                                  .airDashTowardHeight = -30,
                                  .airDashTowardExcept = 253,
                                  .airJustGuardBlocks = true};

constexpr uint16_t kSelectSecret = 316;
constexpr uint16_t kSelectThrow = 220;
constexpr uint16_t kSelectAirThrow = 248;

// Hit, held or guarding (up to the air guard): no throw takes such an
// opponent.
bool CubrinReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterCubrin::CommandRead() {
  command = CommandNone;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecretCubrin, 135, kSecretMotion, false, power == 3000},
      {kCommandStock, 75, kStockMotion, true, true},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, true},
      {kCommandWisp, 45, kWispMotion, true, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while cubrin is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterCubrin::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit (not a clash) even from a free
  // state; in the air too it tests the rank of the ground release.
  if (command == CommandDownDown + 2 && HeatReady() && hitResult >= 2 && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  // The secret may cut any cancelable frame short, connected or not,
  // unless the attack ran into a guard point.
  if (command == kCommandSecretCubrin && life < 3333 && power >= 3000 && Grounded() && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kSelectSecret)) {
    MoveStart(kSelectSecret);
    return;
  }
  if (CommandRowsTry(kSuperRows)) return;
  if (CompanionRowsTry()) return;
  if (CommandRowsTry(kRisingRows)) return;
  // Each anti-air trap while its own lies out gives way to the next row.
  if (command == 32 && airTrapOutC == 0 && HeatReady() && Grounded() && MoveTry(252)) return;
  if ((command == 31 || command == 32) && airTrapOutB == 0 && Grounded() && MoveTry(251)) return;
  if (command == 30 && airTrapOutA == 0 && Grounded() && MoveTry(250)) return;
  if (CommandRowsTry(kWispRows)) return;
  if (command == 12 && groundTrapOutC == 0 && HeatReady() && Grounded() && MoveTry(255)) return;
  if ((command == 11 || command == 12) && groundTrapOutB == 0 && Grounded() && MoveTry(254)) return;
  if (command == 10 && groundTrapOutA == 0 && Grounded() && MoveTry(253)) return;
  if (DashSelect(command, kCubrinDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

// Within 50 pixels of the companion, either side, exclusive.
bool CharacterCubrin::CompanionNear() const { return companionX - 50 < x && x < companionX + 50; }

// The companion attacks, stocked while a charge is left; the rank tested
// is the plain attack's in either case, and a charge stands in for the
// heat of the C version.
bool CharacterCubrin::CompanionRowsTry() {
  if (companionBusy != 0 || !Grounded() || !CompanionNear()) return false;
  const bool stocked = stockCount > 0;
  const auto start = [&](uint16_t plain, uint16_t stockedId) {
    if (!CanStart(plain)) return false;
    MoveStart(stocked ? stockedId : plain);
    return true;
  };
  if (command == 72 && (HeatReady() || stocked) && start(258, 315)) return true;
  if ((command == 71 || command == 72) && start(257, 314)) return true;
  if (command == 70 && start(256, 313)) return true;
  return false;
}

bool CharacterCubrin::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;

  if (ButtonGiven(0)) {
    if (Airborne()) {
      // An air A that cannot start keeps B and C out of this tick too.
      MoveTry(207);
      return true;
    }
    if (DownGiven() && MoveTry(204)) return true;
    if (StandingAllowed() && MoveTry(200)) return true;
  }

  if (ButtonGiven(1)) {
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      if (-70 < dx && dx < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && -100 < dx && dx < 100 && opponent.y < 0 &&
          !CubrinReactingOrGuarding(opponent.action) && MoveTry(kSelectAirThrow))
        return true;
      MoveTry(209);
      return true;
    }
    if (DownGiven() && MoveTry(206)) return true;
    if (!StandingAllowed()) return false;
    // The throw takes a sideways stick either way and a standing, free
    // opponent close by.
    if (stickX != 0 && opponent.y == 0 && -30 < dx && dx < 30 && !CubrinReactingOrGuarding(opponent.action) &&
        MoveTry(kSelectThrow))
      return true;
    if (stickX == facing && MoveTry(211)) return true;
    if (MoveTry(203)) return true;
  }
  return false;
}
