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

// The supers and specials by command: codes, power, heat, ground only, the
// ground and air moves, and the move whose start condition is tested (the
// ground move's for the 170 and 30 families, the air move's for the 40
// family).
constexpr CommandRow kSuperRows[] = {
    {.first = 172, .last = 172, .power = 3000, .ground = 317, .air = 314, .rankOf = 317},
    {.first = 171, .last = 172, .power = 2000, .ground = 316, .air = 313, .rankOf = 316},
    {.first = 170, .last = 172, .power = 1000, .ground = 315, .air = 312, .rankOf = 315},
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 307, .air = 307},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 306, .air = 306},
    // On the ground the C version of the 40 family needs no heat.
    {.first = 42, .last = 42, .groundOnly = true, .ground = 267, .air = 267, .rankOf = 258},
    {.first = 42, .last = 42, .heat = true, .ground = 267, .air = 258, .rankOf = 258},
    {.first = 41, .last = 42, .ground = 266, .air = 257, .rankOf = 257},
    {.first = 40, .last = 40, .ground = 265, .air = 256, .rankOf = 256},
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 255, .air = 255},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 254, .air = 254},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 253, .air = 253},
};

// The callers of the hovering attackers: none while one is out.
constexpr CommandRow kCallerRows[] = {
    {.first = 32, .last = 32, .heat = true, .ground = 261, .air = 270, .rankOf = 261},
    {.first = 31, .last = 32, .ground = 260, .air = 269, .rankOf = 260},
    {.first = 30, .last = 30, .ground = 259, .air = 268, .rankOf = 259},
};

constexpr CommandRow kShotRows[] = {
    {.first = 12, .last = 12, .heat = true, .ground = 252, .air = 264, .rankOf = 252},
    {.first = 11, .last = 12, .ground = 251, .air = 263, .rankOf = 251},
    {.first = 10, .last = 10, .ground = 250, .air = 262, .rankOf = 250},
};

// The ground throw takes an opponent only on its feet.
constexpr ButtonRows kButtons{.throwNeedsFooting = true};

}  // namespace

void CharacterQuenda::CommandRead() {
  const bool full = power == 3000;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecretQuenda, 90, kSecret, false, full},
      // The button on the entry of the last forward is another move.
      {CommandDownBackForward, 90, motion::kDownBackForward, true, powered, CommandDownBackForwardAtOnce},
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
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

// A move that cuts the gliding air dash short takes the gravity the dash
// would hand its fall (MoveStart).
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
  if (CommandRowsTry(kSuperRows)) return;
  if (projectileOut == 0 && CommandRowsTry(kCallerRows)) return;
  if (CommandRowsTry(kShotRows)) return;
  if (DashSelect(command, kQuendaDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  if (ButtonsSelect(kButtons)) return;

  // Only one companion at a time: a new one may be called once the last
  // has gone.
  if (ButtonGiven(3) && summonTime == 0 && Grounded() && MoveTry(kSummon)) return;
}
