// Dov's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button, the
// situation and the mode start, in the order they are tried.
#include "characters/dov/character_dov.h"

namespace {

constexpr motion::DownDown kDovDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDovDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDovDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDovDownDownD = motion::DownDownWith(kButtonD);

// The modes a command move holds in (bit n: mode n).
constexpr uint32_t kModes0 = 1u << 0;
constexpr uint32_t kModes01 = 1u << 0 | 1u << 1;
constexpr uint32_t kModes04 = 1u << 0 | 1u << 4;
constexpr uint32_t kModesAll = 0x1F;

enum class Footing2 : uint8_t { Ground, Air };
enum class Gate : uint8_t { None, Heat, HeatOrSuperMode };

// One command move: the codes, the power, the footing, the modes, a heat
// gate, whether it may cut a connected forward C short whatever the ranks
// say, and the move in the free mode (and in mode 1, for the supers whose
// placed-object pose replaces them there).
struct CommandMove {
  int16_t first;
  int16_t last;
  int16_t power;
  Footing2 footing;
  uint32_t modes;
  Gate gate;
  bool fromForwardC;
  uint16_t id;
  uint16_t idPlaced;
};

constexpr CommandMove kCommandMoves[] = {
    {112, 112, 3000, Footing2::Ground, kModes01, Gate::None, false, 322, 323},
    {111, 112, 2000, Footing2::Ground, kModes01, Gate::None, false, 320, 321},
    {110, 112, 1000, Footing2::Ground, kModes01, Gate::None, false, 318, 319},
    {102, 102, 3000, Footing2::Ground, kModesAll, Gate::None, false, 305, 305},
    {101, 102, 2000, Footing2::Ground, kModesAll, Gate::None, false, 304, 304},
    {100, 102, 1000, Footing2::Ground, kModesAll, Gate::None, false, 303, 303},
    {22, 22, 0, Footing2::Ground, kModes0, Gate::None, true, 268, 268},
    {21, 22, 0, Footing2::Ground, kModes0, Gate::None, true, 267, 267},
    {20, 20, 0, Footing2::Ground, kModes0, Gate::None, true, 266, 266},
    {22, 22, 0, Footing2::Air, kModesAll, Gate::HeatOrSuperMode, false, 252, 252},
    {21, 22, 0, Footing2::Air, kModesAll, Gate::None, false, 251, 251},
    {20, 20, 0, Footing2::Air, kModesAll, Gate::None, false, 250, 250},
    {32, 32, 0, Footing2::Ground, kModes04, Gate::None, true, 259, 259},
    {31, 32, 0, Footing2::Ground, kModes04, Gate::None, true, 258, 258},
    {30, 30, 0, Footing2::Ground, kModes04, Gate::None, true, 257, 257},
    {12, 12, 0, Footing2::Ground, kModes0, Gate::Heat, true, 265, 265},
    {11, 12, 0, Footing2::Ground, kModes0, Gate::None, true, 264, 264},
    {10, 10, 0, Footing2::Ground, kModes0, Gate::None, true, 263, 263},
    {42, 42, 0, Footing2::Ground, kModesAll, Gate::HeatOrSuperMode, true, 256, 256},
    {41, 42, 0, Footing2::Ground, kModesAll, Gate::None, true, 255, 255},
    {40, 40, 0, Footing2::Ground, kModesAll, Gate::None, true, 254, 254},
};

// The double quarter-circle forward with D: the secret supers.
constexpr int16_t kCommandSecret = CommandDoubleQuarterForward + 3;
constexpr int32_t kSecretLifeBelow = 3333;

constexpr DashRules kDovDashes{.airDashLimit = 1,
                               .airDashUsesAirAction = true,
                               .backStepCountsGround = true,
                               .airDashTowardHeight = -30};

// Hit, held or guarding: no throw takes such an opponent.
bool Unthrowable(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterDov::CommandRead() {
  command = CommandNone;
  const CommandScan scans[] = {
      // Only the backward one needs a level of power as it is read.
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, power >= 1000},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      {CommandDownDown + 3, 90, kDovDownDownD.steps, false, true},
      {CommandDownDown + 2, 90, kDovDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDovDownDownB.steps, false, true},
      {CommandDownDown, 45, kDovDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterDov::ActionSelect() {
  SelectBuffersUpkeep();
  if (CommandMovesTry()) return;
  // The air jump tests the rank of 14 whichever way it goes.
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (DashSelect(command, kDovDashes)) return;
  NormalSelect();
}

bool CharacterDov::CommandMovesTry() {
  // The heat release needs a connected hit even from a free state; in the
  // air too it tests the rank of the ground release.
  if (command == CommandDownDown + 2 && HeatReleaseReady() && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return true;
  }
  // The secret supers, both at low life: the super mode's while its timer
  // runs (no power needed, the mode holds it at 0), the free mode's with
  // full power.
  if (command == kCommandSecret && Grounded() && life < kSecretLifeBelow) {
    if (modeTimer > 0 && mode == kModeSuper && CanStart(kModeSecret)) {
      MoveStart(kModeSecret);
      return true;
    }
    if (mode == kModeFree && power >= 3000 && CanStart(kSecretSuper)) {
      MoveStart(kSecretSuper);
      return true;
    }
  }
  const uint32_t modeBit = mode >= 0 && mode < 32 ? 1u << mode : 0;
  for (const CommandMove& row : kCommandMoves) {
    if (command < row.first || command > row.last) continue;
    if (power < row.power) continue;
    if (row.footing == Footing2::Ground ? !Grounded() : !Airborne()) continue;
    if ((row.modes & modeBit) == 0) continue;
    if (row.gate == Gate::Heat && !HeatReady()) continue;
    if (row.gate == Gate::HeatOrSuperMode && !HeatReady() && mode != kModeSuper) continue;
    const uint16_t id = mode == kModePlaced ? row.idPlaced : row.id;
    // A connected forward C may be cut short by these whatever the ranks.
    const bool rank = RankAllows(id) || (row.fromForwardC && action == kForwardC);
    if (!(Cancelable() && rank && AttackRuleHolds())) continue;
    MoveStart(id);
    return true;
  }
  return false;
}

bool CharacterDov::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool forward = stickX == facing;
  const bool back = stickX == -facing;
  const bool superMode = mode == kModeSuper;

  if (ButtonGiven(0)) {
    if (Airborne()) {
      // An air A that cannot start keeps B, C and D out of this tick too.
      MoveTry(kAirA);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchA)) return true;
    if (StandingAllowed()) {
      uint16_t id = kStandA;
      if (superMode && forward) {
        id = kSuperForwardA;
      } else if (action != kForwardC && forward) {
        id = superMode ? kSuperForwardA : kForwardA;
      }
      if (MoveTry(id)) return true;
    }
  }

  if (ButtonGiven(1)) {
    if (Airborne()) {
      MoveTry(kAirB);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchB)) return true;
    if (StandingAllowed()) {
      uint16_t id = kFarB;
      if (superMode && forward) {
        id = kSuperForwardB;
      } else if (action != kForwardC && forward) {
        id = superMode ? kSuperForwardB : kForwardB;
      } else if (dx > -70 && dx < 70) {
        id = kCloseB;
      }
      if (MoveTry(id)) return true;
    }
  }

  if (ButtonGiven(2)) {
    // High in the hop, the dash attack comes out whatever the frame.
    if (y < -10.0 && action == kActionForwardDash) {
      MoveStart(kDashAttack);
      return true;
    }
    if (Airborne()) {
      if (forward && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 &&
          (opponent.action < 50 || opponent.action > 156) && MoveTry(kAirThrow))
        return true;
      MoveTry(kAirC);
      return true;
    }
    if (DownGiven()) {
      if (MoveTry(kCrouchC)) return true;
      if (forward && MoveTry(kSlidingC)) return true;
    }
    if (StandingAllowed()) {
      if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && !Unthrowable(opponent.action) &&
          MoveTry(kGroundThrow))
        return true;
      uint16_t id = kStandC;
      if (superMode && forward) {
        id = kSuperForwardC;
      } else if (forward) {
        id = superMode ? kSuperForwardC : kForwardC;
      } else if (back) {
        id = kSlidingC;
      }
      if (MoveTry(id)) return true;
    }
  }

  if (pressed[3] == 1 && stickY == 0) {
    if (mode == kModeFree && Grounded() && MoveTry(kPlace)) {
      // Where the object goes: ahead, behind or right here.
      actionVarC = forward ? 1 : back ? 2 : 0;
      return true;
    }
    if (command == CommandNone && mode == kModePlaced && Grounded() && MoveTry(kSetOff)) return true;
  }
  return false;
}
