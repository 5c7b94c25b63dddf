// Lunket's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried. The aura level decides
// which specials and supers a command may call at all.
#include "character/jask_preset.h"
#include "characters/lunket/character_lunket.h"

namespace {

constexpr int16_t kCommandSecret = 98;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr int16_t kCommandTrapNear = CommandDownDown;
constexpr int16_t kCommandTrapFar = CommandDownDown + 1;

// B, an empty entry, B, down, an empty entry, C, A: a wrong button at the
// wrong moment spoils the whole command for the tick.
constexpr MotionStep kSecret[] = {
    StepPress(kButtonB),
    StepEmpty().AbortOn(kButtonA | kButtonC | kButtonD),
    StepPress(kButtonB).AbortEvenOnStep(kButtonA | kButtonC | kButtonD),
    StepDir(MotionDir::Down),
    StepEmpty().AbortOn(kButtonA | kButtonB | kButtonD),
    StepPress(kButtonC),
    StepPress(kButtonA),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The aura levels a row is offered at, as stance bits.
constexpr uint32_t Levels(std::initializer_list<int> levels) {
  uint32_t bits = 0;
  for (int level : levels) bits |= uint32_t{1} << level;
  return bits;
}
constexpr uint32_t kLevel03 = Levels({0, 3});
constexpr uint32_t kLevel13 = Levels({1, 3});
constexpr uint32_t kLevel23 = Levels({2, 3});

// The supers by command, power and footing. The air supers of level 2 test
// the rank of the ground rush of the same power.
constexpr CommandRow kSuperRows[] = {
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 314, .air = 314, .stances = kLevel23},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 313, .air = 313, .stances = kLevel23},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 312, .air = 312, .stances = kLevel23},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 305, .air = 305, .stances = kLevel13},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 304, .air = 304, .stances = kLevel13},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 303, .air = 303, .stances = kLevel13},
    {.first = 102,
     .last = 102,
     .power = 3000,
     .ground = 317,
     .air = 317,
     .rankOf = 302,
     .stances = kLevel23,
     .airOnly = true},
    {.first = 101,
     .last = 102,
     .power = 2000,
     .ground = 316,
     .air = 316,
     .rankOf = 301,
     .stances = kLevel23,
     .airOnly = true},
    {.first = 100,
     .last = 102,
     .power = 1000,
     .ground = 315,
     .air = 315,
     .rankOf = 300,
     .stances = kLevel23,
     .airOnly = true},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 302, .air = 302, .stances = kLevel13},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 301, .air = 301, .stances = kLevel13},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300, .stances = kLevel13},
};
// The trap, while none is out.
constexpr CommandRow kTrapRows[] = {
    {.first = kCommandTrapFar, .last = kCommandTrapFar, .groundOnly = true, .ground = 272, .air = 272,
     .stances = kLevel23},
    {.first = kCommandTrapNear, .last = kCommandTrapNear, .groundOnly = true, .ground = 271, .air = 271,
     .stances = kLevel23},
};
// The shots, while none is out; 268 tests the rank of 256.
constexpr CommandRow kShotRows[] = {
    {.first = 42, .last = 42, .heat = true, .groundOnly = true, .ground = 270, .air = 270, .stances = kLevel23},
    {.first = 41, .last = 42, .groundOnly = true, .ground = 269, .air = 269, .stances = kLevel23},
    {.first = 40, .last = 40, .groundOnly = true, .ground = 268, .air = 268, .rankOf = 256, .stances = kLevel23},
};
// The aura specials, the flights (each testing another flight's rank) and
// the rushes.
constexpr CommandRow kSpecialRows[] = {
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 252, .air = 252, .stances = kLevel03},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 251, .air = 251, .stances = kLevel03},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 250, .air = 250, .stances = kLevel03},
    {.first = 32, .last = 32, .ground = 256, .air = 261, .rankOf = 258, .stances = kLevel13},
    {.first = 31, .last = 32, .ground = 258, .air = 260, .rankOf = 257, .stances = kLevel13},
    {.first = 30, .last = 30, .ground = 257, .air = 259, .rankOf = 257, .stances = kLevel13},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 255, .air = 255, .stances = kLevel13},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 253, .air = 253, .stances = kLevel13},
};
// 254 does not start out of itself.
constexpr CommandRow kRepeatRows[] = {
    {.first = 10, .last = 10, .groundOnly = true, .ground = 254, .air = 254, .stances = kLevel13},
};

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterLunket::CommandRead() {
  // The long motions count only while the gauge holds a level: the power
  // at the time of reading.
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {kCommandSecret, 180, kSecret},
      // The button's entry tells the two apart.
      {CommandDownBackForward, 90, motion::kDownBackForward, true, powered, CommandDownBackForwardAtOnce},
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterForward, 80, motion::kDoubleQuarterForward, true},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true},
      {CommandBackDown, 45, motion::kBackDown, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true},
      {CommandUpTap, 5, motion::kUpTap},
      // The D version counts only while lunket is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps},
      {CommandDownDown + 1, 90, kDownDownB.steps},
      {CommandDownDown, 90, kDownDownA.steps},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterLunket::ActionSelect() {
  SelectBuffersUpkeep();

  if (command == kCommandHeatRelease && jask_preset::ReleaseReady(*this) && Cancelable() &&
      RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  // The secret super, at low life with a full gauge, from any cancelable
  // frame on the ground.
  if (command == kCommandSecret && life < 3333 && power >= 3000 && Cancelable() && Grounded() &&
      hitResult != kHitGuardPoint && RankAllows(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  const int level = auraLevel;
  if (CommandRowsTry(kSuperRows, level)) return;
  if (placedObjectOut == 0 && CommandRowsTry(kTrapRows, level)) return;
  if (shotObjectOut == 0 && CommandRowsTry(kShotRows, level)) return;
  if (CommandRowsTry(kSpecialRows, level)) return;
  if (action != 254 && CommandRowsTry(kRepeatRows, level)) return;
  if (DashSelect(command, jask_preset::kDashRules)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // During the dash a button starts its dash attack at once, with down its
  // low one; only a stick held back keeps it out.
  const bool dashing = action == kActionForwardDash && stickX != -facing;
  const bool down = stickY == 1;

  if (ButtonGiven(0)) {
    if (dashing) {
      MoveStart(down ? 233 : 230);
      return;
    }
    // An air A that cannot start keeps B, C and D out of this tick too.
    if (Airborne()) {
      MoveTry(207);
      return;
    }
    if (DownGiven() && MoveTry(204)) return;
    if (StandingAllowed() && MoveTry(200)) return;
  }

  if (ButtonGiven(1)) {
    if (dashing) {
      MoveStart(down ? 234 : 231);
      return;
    }
    if (Airborne()) {
      MoveTry(208);
      return;
    }
    if (DownGiven() && MoveTry(205)) return;
    if (StandingAllowed()) {
      if ((level == 2 || level == 3) && stickX == facing && MoveTry(kForwardB)) return;
      if (dx > -90 && dx < 90 && MoveTry(201)) return;
      if (MoveTry(202)) return;
    }
  }

  if (ButtonGiven(2)) {
    if (dashing) {
      MoveStart(down ? 235 : 232);
      return;
    }
    if (Airborne()) {
      // The air throw takes only a free opponent in the air, held toward.
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 &&
          !ReactingOrGuarding(opponent.action) && MoveTry(kAirThrow))
        return;
      MoveTry(209);
      return;
    }
    if (DownGiven() && MoveTry(206)) return;
    if (!StandingAllowed()) return;
    // The throw needs a direction held and a free opponent on its feet.
    if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && !ReactingOrGuarding(opponent.action) &&
        MoveTry(kGroundThrow))
      return;
    MoveTry(203);
  }
  // D starts nothing.
}
