// Polv's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include <cmath>

#include "characters/polv/character_polv.h"

namespace {

using namespace polv;

// down, down-forward, forward, up-forward, down-forward, then C (which may
// come with the last direction).
constexpr MotionStep kSecretMotion[] = {
    StepDir(MotionDir::Down),      StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::UpForward), StepDir(MotionDir::DownForward), StepFinish(kButtonC),
};

// forward, back, down-back, down-forward, then A, B or C: D alone does not
// finish it.
constexpr MotionStep kForwardBackDownForwardPunch[] = {
    StepDir(MotionDir::Forward),     StepDir(MotionDir::Back),
    StepDir(MotionDir::DownBack),    StepDir(MotionDir::DownForward),
    StepFinish(kButtonA | kButtonB | kButtonC),
};

constexpr motion::DownDown kPolvDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kPolvDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kPolvDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kPolvDownDownD = motion::DownDownWith(kButtonD);

// One air dash per jump, and it leaves the air jump free.
constexpr DashRules kPolvDashes{1, false, false};

// A command's move: the codes that call it, the power it needs, whether the
// EX heat is needed, and the move on the ground and in the air (0: none in
// the air). The rank and the other tests are those of the ground move.
struct PolvCommandRow {
  int16_t first;
  int16_t last;
  int16_t power;
  bool heat;
  uint16_t ground;
  uint16_t air;
};

// The supers, from the ground only. The D versions (113, 123, 173) are in
// no row: they start nothing.
constexpr PolvCommandRow kSuperRows[] = {
    {112, 112, 3000, false, kFlurry3, 0},     {111, 112, 2000, false, kFlurry2, 0},
    {110, 112, 1000, false, kFlurry1, 0},     {122, 122, 3000, false, kRisingGrab3, 0},
    {121, 122, 2000, false, kRisingGrab2, 0}, {120, 122, 1000, false, kRisingGrab1, 0},
    {172, 172, 3000, false, kDashGrab3, 0},   {171, 172, 2000, false, kDashGrab2, 0},
    {170, 172, 1000, false, kDashGrab1, 0},
};

// The grounded specials.
constexpr PolvCommandRow kGroundSpecialRows[] = {
    {72, 72, 0, true, kRunGrabC, 0},  {71, 72, 0, false, kRunGrabB, 0},     {70, 70, 0, false, kRunGrabA, 0},
    {73, 73, 0, false, kQuickGrab, 0}, {22, 22, 0, true, kLeapStrikeEx, 0}, {21, 22, 0, false, kLeapStrikeB, 0},
    {20, 20, 0, false, kLeapStrikeA, 0},
};

// The quarter-forward specials: a lunge or leap on the ground, a dive in
// the air.
constexpr PolvCommandRow kQuarterForwardRows[] = {
    {12, 12, 0, true, kLungeEx, kAirDiveEx},
    {11, 12, 0, false, kLeapB, kAirDiveB},
    {10, 10, 0, false, kLungeA, kAirDiveA},
};

// The wall jumps, by the button of the quarter-back motion.
struct WallJumpRow {
  int16_t code;
  uint16_t id;
};
constexpr WallJumpRow kWallJumpRows[] = {
    {33, kWallJumpGrab}, {32, kWallJumpC}, {31, kWallJumpB}, {30, kWallJumpA}};

// Hit, held or guarding: no throw takes such an opponent.
bool PolvUnthrowable(uint16_t id) { return id >= 50 && id <= 156; }

// Started in the air, a wall jump is already in its leap.
constexpr uint16_t kWallJumpAirFrame = 4;

// After the hop of the forward dash has reached this frame, a button starts
// a dash attack.
constexpr uint16_t kDashAttackAfterFrame = 5;

}  // namespace

void CharacterPolv::CommandRead() {
  command = CommandNone;
  const bool grounded = y == 0;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecret, 90, kSecretMotion, false, power == 3000 && grounded},  // exactly full power
      {CommandDownBackForward, 90, motion::kDownBackForward, true, powered && grounded},
      {CommandForwardBackDownForward, 75, kForwardBackDownForwardPunch, true, powered && grounded},
      {CommandDoubleQuarterBack, 80, motion::kDoubleQuarterBack, true, true},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, grounded},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, grounded},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while polv is getting up.
      {CommandDownDown + 3, 90, kPolvDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kPolvDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kPolvDownDownB.steps, false, true},
      {CommandDownDown, 45, kPolvDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterPolv::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected hit even from a free state.
  if (command == CommandDownDown + 2 && HeatReleaseReady() && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super may cut short an attack that has not connected; close
  // to the opponent it grabs at once.
  if (life < 3333 && command == kCommandSecret && power >= 3000 && Cancelable() && Grounded() &&
      hitResult != kHitGuardPoint && RankAllows(kSecretFar)) {
    MoveStart(kSecretFar);
    const double dx = x - Opponent().x;
    if (dx > -60 && dx < 60) action = kSecretClose;
    return;
  }
  if (SuperSelect()) return;
  if (SpecialSelect()) return;
  if (DashSelect(command, kPolvDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

bool CharacterPolv::SuperSelect() {
  if (!Grounded()) return false;
  for (const PolvCommandRow& row : kSuperRows) {
    if (command < row.first || command > row.last || power < row.power) continue;
    if (MoveTry(row.ground)) return true;
  }
  return false;
}

bool CharacterPolv::SpecialSelect() {
  if (Grounded()) {
    for (const PolvCommandRow& row : kGroundSpecialRows) {
      if (command < row.first || command > row.last) continue;
      if (row.heat && !HeatReady()) continue;
      if (MoveTry(row.ground)) return true;
    }
  }
  for (const PolvCommandRow& row : kQuarterForwardRows) {
    if (command < row.first || command > row.last) continue;
    if (row.heat && !HeatReady()) continue;
    // In the air the dive is judged by the lunge's rank.
    if (!CanStart(row.ground)) continue;
    MoveStart(Airborne() ? row.air : row.ground);
    return true;
  }
  for (const WallJumpRow& row : kWallJumpRows) {
    if (command != row.code || !CanStart(row.id)) continue;
    MoveStart(row.id);
    if (Airborne()) frame = kWallJumpAirFrame;
    return true;
  }
  return false;
}

bool CharacterPolv::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool hopping = Airborne() && action == kActionForwardDash && frame > kDashAttackAfterFrame;

  if (ButtonGiven(0)) {
    // In the hop of the forward dash: the dash attack or nothing.
    if (hopping) {
      if (Rank(kDashA) >= CancelLevel(kActionForwardDash)) MoveStart(kDashA);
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
    if (hopping) {
      if (Rank(kDashB) >= CancelLevel(kActionForwardDash)) MoveStart(kDashB);
      return true;
    }
    if (Airborne()) {
      MoveTry(kJumpB);
      return true;
    }
    if (DownGiven()) {
      if (stickX == -facing && MoveTry(kDownBackB)) return true;
      if (MoveTry(kCrouchB)) return true;
    }
    if (StandingAllowed()) {
      if (stickX == facing && MoveTry(kForwardB)) return true;
      if (dx > -70 && dx < 70 && MoveTry(kCloseB)) return true;
      if (MoveTry(kFarB)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (hopping) {
      if (Rank(kDashC) >= CancelLevel(kActionForwardDash)) MoveStart(kDashC);
      return true;
    }
    if (Airborne()) {
      // The air throw: pressing toward a free opponent in the air, close by.
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 &&
          !PolvUnthrowable(opponent.action) && MoveTry(kAirThrow))
        return true;
      MoveTry(kJumpC);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchC)) return true;
    if (StandingAllowed()) {
      // The throw needs a direction held and a standing, free opponent.
      if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && !PolvUnthrowable(opponent.action) &&
          MoveTry(kGroundThrow))
        return true;
      if (MoveTry(kStandC)) return true;
    }
  }
  return false;
}
