// Yalde's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried. A code the reader knows but
// no move answers still ends the scan.
#include "characters/yalde/character_yalde.h"

namespace {

constexpr int16_t kCommandSecret = CommandSecret + 3;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;

// Three taps forward, each after a neutral entry, then D.
constexpr MotionStep kSecretMotion[] = {
    StepNeutral(), StepDir(MotionDir::Forward), StepNeutral(), StepDir(MotionDir::Forward),
    StepNeutral(), StepDir(MotionDir::Forward), StepPress(kButtonD),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers by command and power, each on the ground; the button picks
// the highest level the power pays for.
constexpr CommandRow kSuperRows[] = {
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 314, .air = 314},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 313, .air = 313},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 312, .air = 312},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 310, .air = 310},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 306, .air = 306},
};

// The specials, on the ground; the C versions need heat and fall back to
// the B ones without it.
constexpr CommandRow kSpecialRows[] = {
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 258, .air = 258},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 257, .air = 257},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 256, .air = 256},
    {.first = 32, .last = 32, .heat = true, .groundOnly = true, .ground = 255, .air = 255},
    {.first = 31, .last = 32, .groundOnly = true, .ground = 254, .air = 254},
    {.first = 30, .last = 30, .groundOnly = true, .ground = 253, .air = 253},
};

// One air dash a jump, toward the opponent only 30 pixels up; on the
// ground the tap toward starts yalde's own dash and both taps count.
constexpr DashRules kYaldeDashes{.airDashLimit = 1,
                                 .airDashUsesAirAction = true,
                                 .backStepCountsGround = true,
                                 .airDashTowardHeight = -30,
                                 .airJustGuardBlocks = false,
                                 .groundForwardDash = CharacterYalde::kDash};

// The buttons go the usual way, without run attacks: B is the close one
// within 50 pixels, and the throw takes an opponent only on its feet.
constexpr ButtonRows kButtons{.run = 0, .closeRange = 50, .groundThrow = CharacterYalde::kGroundThrow,
                              .airThrow = CharacterYalde::kAirThrow, .throwNeedsFooting = true};

}  // namespace

void CharacterYalde::CommandRead() {
  command = CommandNone;
  // The gauges' gates hold at the time of reading.
  const bool powered = power > 999;
  const CommandScan scans[] = {
      {kCommandSecret, 135, kSecretMotion, false, power == 3000},
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true},
      {CommandBackDown, 45, motion::kBackDown, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true},
      {CommandUpTap, 5, motion::kUpTap},
      // The D version counts only while yalde is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps},
      {CommandDownDown + 1, 45, kDownDownB.steps},
      {CommandDownDown, 45, kDownDownA.steps},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterYalde::ActionSelect() {
  SelectBuffersUpkeep();

  if (command == kCommandHeatRelease && HeatReleaseReady() && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  // The secret may cut short an attack that has not connected, but never
  // one that ran into a guard point.
  if (life < 3333 && command == kCommandSecret && power >= 3000 && Grounded() && Cancelable() &&
      hitResult != kHitGuardPoint && RankAllows(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  if (CommandRowsTry(kSuperRows)) return;
  if (CommandRowsTry(kSpecialRows)) return;
  if (DashSelect(command, kYaldeDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  ButtonsSelect(kButtons);
}
