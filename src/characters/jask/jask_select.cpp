// Jask's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried, with the meter's rule at
// the start of the specials and supers.
#include "character/jask_preset.h"
#include "characters/jask/character_jask.h"

namespace {

constexpr int16_t kCommandBackDownDownBack = 20;      // the button on the last direction's entry
constexpr int16_t kCommandBackDownDownBackLate = 60;  // the button on a later entry
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr int16_t kCommandFieldSuper = CommandDownDown + 1;
constexpr int16_t kCommandSecret = CommandDownBackForward + 3;
constexpr int16_t kCommandRefill = CommandQuarterForward + 3;

// back, down, down-back, button
constexpr MotionStep kBackDownDownBack[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Down),
                                            StepDir(MotionDir::DownBack), StepFinish()};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers by command and power, each on the ground; those of the first
// table take the meter's rule.
constexpr CommandRow kChargingSuperRows[] = {
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 314, .air = 314},
    {.first = 111, .last = 111, .power = 2000, .groundOnly = true, .ground = 313, .air = 313},
    {.first = 110, .last = 110, .power = 1000, .groundOnly = true, .ground = 312, .air = 312},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 101, .last = 101, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 100, .last = 100, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
};
// With C the strongest level the gauge allows, with B the second at most.
constexpr CommandRow kMultiShotRows[] = {
    {.first = 172, .last = 172, .power = 3000, .groundOnly = true, .ground = 308, .air = 308},
    {.first = 171, .last = 172, .power = 2000, .groundOnly = true, .ground = 307, .air = 307},
    {.first = 170, .last = 172, .power = 1000, .groundOnly = true, .ground = 306, .air = 306},
};
constexpr CommandRow kSecondSuperRows[] = {
    {.first = kCommandFieldSuper, .last = kCommandFieldSuper, .power = 2000, .groundOnly = true, .ground = 309,
     .air = 309},
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 121, .last = 121, .power = 2000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 120, .last = 120, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
};

// The specials of one family: codes base..base + 2 for A, B and C.
bool SpecialCode(int16_t command, int16_t base) { return command >= base && command <= base + 2; }

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterJask::CommandRead() {
  // The long motions count only while the gauge holds a level: the power
  // at the time of reading.
  const bool powered = power > 999;
  const CommandScan scans[] = {
      // The button's entry tells the two apart.
      {CommandDownBackForward, 90, motion::kDownBackForward, true, powered, CommandDownBackForwardAtOnce},
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, powered},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {kCommandBackDownDownBackLate, 60, kBackDownDownBack, true, true, kCommandBackDownDownBack},
      {CommandQuarterForward, 45, motion::kQuarterForward, true},
      {CommandBackDown, 45, motion::kBackDown, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true},
      {CommandUpTap, 5, motion::kUpTap},
      // The D version counts only while jask is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps},
      {CommandDownDown + 1, 45, kDownDownB.steps},
      {CommandDownDown, 45, kDownDownA.steps},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterJask::ActionSelect() {
  SelectBuffersUpkeep();

  if (command == kCommandHeatRelease && jask_preset::ReleaseReady(*this) && Cancelable() &&
      RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  // The secret super answers a just guard on the ground.
  if (life < 3333 && (action == kActionJustGuardStand || action == kActionJustGuardCrouch) &&
      command == kCommandSecret && power >= 3000 && Grounded() && CanStart(kSecretSuper)) {
    MoveStart(kSecretSuper);
    return;
  }
  if (CommandRowsTry(kChargingSuperRows)) {
    FullMeterStart(0);
    return;
  }
  if (CommandRowsTry(kMultiShotRows)) return;
  if (CommandRowsTry(kSecondSuperRows)) {
    FullMeterStart(0);
    return;
  }
  // The specials: a family starts again only once all its pieces are gone.
  struct Family {
    int16_t base;
    uint16_t first;
    const int32_t& out;
  };
  const Family families[] = {
      {kCommandBackDownDownBackLate, 260, skyObjectsOut},
      {CommandQuarterBack, 257, shotsOut},
      {CommandQuarterForward, 254, groundObjectsOut},
  };
  for (const Family& f : families) {
    if (!SpecialCode(command, f.base) || f.out != 0 || !Grounded()) continue;
    const int b = command - f.base;
    const uint16_t id = static_cast<uint16_t>(f.first + b);
    if (!CanStart(id)) continue;
    MoveStart(id);
    FullMeterStart(kMeterAfter[b]);
    return;
  }
  if (command == kCommandRefill && HeatReady() && CanStart(kRefill) && Grounded() && privateMeter < kMeterFull) {
    MoveStart(kRefill);
    return;
  }
  if (DashSelect(command, jask_preset::kDashRules)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool close = dx > -70 && dx < 70;
  // During the dash a button starts its dash attack at once, with down its
  // low one; only a stick held back keeps it out.
  const bool dashing = action == kActionForwardDash && stickX != -facing;
  const bool down = stickY == 1;

  if (ButtonGiven(0)) {
    if (dashing) {
      MoveStart(down ? 233 : 230);
      return;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B, C and D out of this tick too.
      if (down && MoveTry(213)) return;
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
      if (down && MoveTry(214)) return;
      MoveTry(208);
      return;
    }
    if (DownGiven() && MoveTry(205)) return;
    if (StandingAllowed()) {
      if (close && MoveTry(201)) return;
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
      if (down && MoveTry(215)) return;
      if (MoveTry(209)) return;
    }
    // Whatever its height, a C the air moves could not take goes on to
    // these.
    if (DownGiven() && stickX == facing && MoveTry(kSlideC)) return;
    if (DownGiven() && MoveTry(206)) return;
    if (StandingAllowed()) {
      // The throw needs a direction held and a free opponent on its feet.
      if (opponent.y == 0 && stickX != 0 && dx > -30 && dx < 30 &&
          (opponent.action < 50 || opponent.action > 156) && MoveTry(kGroundThrow))
        return;
      if (Grounded() && stickX == facing && MoveTry(kForwardC)) return;
      if (MoveTry(203)) return;
    }
  }

  // The charge on D, not with a full meter.
  if (ButtonGiven(3) && privateMeter < kMeterFull && Grounded() && MoveTry(kCharge)) return;
}
