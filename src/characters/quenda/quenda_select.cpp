// Quenda's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include "characters/quenda/character_quenda.h"

namespace {

constexpr int16_t kCommandSecretQuenda = CommandSecret + 5;
// The double quarter forward on B: with full power it is the secret's motion
// before its C, and starts nothing; it only keeps the quarter circle it ends
// in from being read.
constexpr int16_t kCommandDoubleQuarterForwardB = CommandDoubleQuarterForward + 1;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;

// The double quarter forward, then B on the entry of the last forward or
// later, then C on a later entry than the B.
constexpr MotionStep kSecret[] = {
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepFinish(kButtonB),     StepPress(kButtonC),
};

// The double quarter forward with B.
constexpr MotionStep kDoubleQuarterForwardB[] = {
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepFinish(kButtonB),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// Two air dashes a jump, each using up the air jump; the back step is not
// counted as a ground dash.
constexpr DashRules kQuendaDashes{2, true, false};

// A command's move: the codes that call it, the power it needs, whether it
// needs heat (or max mode, or the ground), whether it is a ground move only,
// the ground and air ids and the id whose start condition is tested.
struct CommandRow {
  int16_t first;
  int16_t last;
  int16_t power;
  enum class Heat : uint8_t { None, Ready, ReadyOrGrounded } heat;
  bool groundOnly;
  bool projectileFree;  // only while no hovering attacker is out
  uint16_t ground;
  uint16_t air;
  uint16_t testOf;
};

using Heat = CommandRow::Heat;

constexpr CommandRow kCommandRows[] = {
    // The 170 family on the ground and in the air; the start condition is
    // always the ground super's.
    {172, 172, 3000, Heat::None, false, false, 317, 314, 317},
    {171, 172, 2000, Heat::None, false, false, 316, 313, 316},
    {170, 172, 1000, Heat::None, false, false, 315, 312, 315},
    {122, 122, 3000, Heat::None, true, false, 305, 305, 305},
    {121, 122, 2000, Heat::None, true, false, 304, 304, 304},
    {120, 122, 1000, Heat::None, true, false, 303, 303, 303},
    {112, 112, 3000, Heat::None, true, false, 308, 308, 308},
    {111, 112, 2000, Heat::None, true, false, 307, 307, 307},
    {110, 112, 1000, Heat::None, true, false, 306, 306, 306},
    // The 40 family tests the air special's condition on the ground too; on
    // the ground the C version needs no heat.
    {42, 42, 0, Heat::ReadyOrGrounded, false, false, 267, 258, 258},
    {41, 42, 0, Heat::None, false, false, 266, 257, 257},
    {40, 40, 0, Heat::None, false, false, 265, 256, 256},
    {22, 22, 0, Heat::Ready, true, false, 255, 255, 255},
    {21, 22, 0, Heat::None, true, false, 254, 254, 254},
    {20, 20, 0, Heat::None, true, false, 253, 253, 253},
    {32, 32, 0, Heat::Ready, false, true, 261, 270, 261},
    {31, 32, 0, Heat::None, false, true, 260, 269, 260},
    {30, 30, 0, Heat::None, false, true, 259, 268, 259},
    {12, 12, 0, Heat::Ready, false, false, 252, 264, 252},
    {11, 12, 0, Heat::None, false, false, 251, 263, 251},
    {10, 10, 0, Heat::None, false, false, 250, 262, 250},
};

constexpr uint16_t kActionRun = kActionForwardDash;

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterQuenda::CommandRead() {
  command = CommandNone;
  const bool full = power == 3000;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecretQuenda, 90, kSecret, false, full},
      // The button's entry tells the two apart (CommandDownBackForwardAtOnce
      // on the entry of the last forward), below.
      {CommandDownBackForward, 90, motion::kDownBackForward, true, powered},
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {kCommandDoubleQuarterForwardB, 90, kDoubleQuarterForwardB, false, full},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The D version counts only while quenda is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  for (const CommandScan& scan : scans) {
    if (!scan.open) continue;
    const MotionMatch match = MotionScan(inputHistory, inputHistoryPos, scan.window, facing, scan.steps);
    if (!match) continue;
    int16_t code = scan.code;
    if (code == CommandDownBackForward && match.onSameEntry) code = CommandDownBackForwardAtOnce;
    if (scan.addButton) code = static_cast<int16_t>(code + match.Button());
    command = code;
    return;
  }
}

void CharacterQuenda::ActionSelect() {
  SelectBuffersUpkeep();

  // The heat release needs a connected attack even from a free state.
  // With heat the contact may be a guard point; in max mode it may not.
  const bool released = (heat >= 500 && hitResult >= kHitContact) ||
                        (maxMode > 0 && hitResult >= kHitContact && hitResult != kHitGuardPoint);
  if (command == kCommandHeatRelease && released && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super may cut short an attack that has not connected.
  if (life < 3333 && command == kCommandSecretQuenda && power >= 3000 && Cancelable() && Grounded() &&
      hitResult != kHitGuardPoint && RankAllows(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  for (const CommandRow& row : kCommandRows) {
    if (command < row.first || command > row.last) continue;
    if (power < row.power) continue;
    if (row.heat == Heat::Ready && !HeatReady()) continue;
    if (row.heat == Heat::ReadyOrGrounded && !HeatReady() && !Grounded()) continue;
    if (row.groundOnly && !Grounded()) continue;
    if (row.projectileFree && projectileOut != 0) continue;
    if (!CanStart(row.testOf)) continue;
    MoveStart(Grounded() ? row.ground : row.air);
    return;
  }
  if (DashSelect(command, kQuendaDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // During the run a button starts its run attack at once, with down its
  // low one; only a stick held back keeps it out.
  const bool running = action == kActionRun && stickX != -facing;

  if (ButtonGiven(0)) {
    if (running) {
      MoveStart(stickY == 1 ? 233 : 230);
      return;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B, C and D out of this tick too.
      MoveTry(207);
      return;
    }
    if (DownGiven() && MoveTry(204)) return;
    if (StandingAllowed() && MoveTry(200)) return;
  }

  if (ButtonGiven(1)) {
    if (running) {
      MoveStart(stickY == 1 ? 234 : 231);
      return;
    }
    if (Airborne()) {
      MoveTry(208);
      return;
    }
    if (DownGiven() && MoveTry(205)) return;
    if (StandingAllowed()) {
      if (dx > -70 && dx < 70 && MoveTry(201)) return;
      if (MoveTry(202)) return;
    }
  }

  if (ButtonGiven(2)) {
    if (running) {
      MoveStart(stickY == 1 ? 235 : 232);
      return;
    }
    if (Airborne()) {
      // The air throw takes only a free opponent in the air, held toward.
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 && RankAllows(248) &&
          !ReactingOrGuarding(opponent.action) && MoveTry(248))
        return;
      MoveTry(209);
      return;
    }
    if (DownGiven() && MoveTry(206)) return;
    if (StandingAllowed()) {
      // The throw needs a direction held and a free opponent on its feet.
      if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && RankAllows(220) &&
          !ReactingOrGuarding(opponent.action) && MoveTry(220))
        return;
      if (MoveTry(203)) return;
    }
  }

  // Only one companion at a time: a new one may be called once the last
  // has gone.
  if (ButtonGiven(3) && summonTime == 0 && Grounded() && MoveTry(kSummon)) return;
}
