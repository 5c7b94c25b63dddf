// Hoskel's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried. Many of them wait for the
// power level.
//
// The reader knows motions its selection starts nothing for (the D codes
// other than the quarter circle forward, the back-down family, the taps
// down with A, B or D). Such a motion still ends the reading once complete.
#include "characters/hoskel/character_hoskel.h"



namespace {

// C, then the double quarter circle forward: complete on the last forward,
// with no button after it.
constexpr MotionStep kSecret[] = {
    StepPress(kButtonC),      StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
};
constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

constexpr int16_t kCodeHeatRelease = CommandDownDown + 2;
constexpr int16_t kCodeBallD = CommandQuarterForward + 3;

constexpr uint16_t kActionFarB = 202;
constexpr uint16_t kActionCloseB = 201;
constexpr uint16_t kActionCrouchB = 205;
constexpr uint16_t kActionSecretSuper = 306;

// The supers by command and power: the button picks the highest level the
// power pays for.
constexpr CommandRow kSuperRows[] = {
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
};
// The dashing punches, from level 1.
constexpr CommandRow kPunchRows[] = {
    {.first = 72, .last = 72, .heat = true, .groundOnly = true, .ground = 266, .air = 266},
    {.first = 71, .last = 72, .groundOnly = true, .ground = 265, .air = 265},
    {.first = 70, .last = 70, .groundOnly = true, .ground = 264, .air = 264},
};
// The rising moves, from level 2.
constexpr CommandRow kRiseRows[] = {
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 262, .air = 262},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 261, .air = 261},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 260, .air = 260},
};
// The balls.
constexpr CommandRow kBallRows[] = {
    {.first = kCodeBallD, .last = kCodeBallD, .groundOnly = true, .ground = 279, .air = 279},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 252, .air = 252},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 251, .air = 251},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 250, .air = 250},
};

// Hit, held or guarding: the throws take an opponent only outside these.
bool Free(uint16_t action) { return action < 50 || action > 156; }

}  // namespace

void CharacterHoskel::CommandRead() {
  command = CommandNone;
  // The power a motion needs is read now, as the history is scanned.
  const CommandScan scans[] = {
      {static_cast<int16_t>(CommandDoubleQuarterBack), 90, motion::kDoubleQuarterBack, true, power >= 1000},
      {static_cast<int16_t>(CommandDoubleQuarterForward), 90, motion::kDoubleQuarterForward, true, power >= 1000},
      {hoskel::CommandSecret, 90, kSecret, false, power == 3000},
      {CommandBackDownForward, 60, motion::kBackDownForward, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true},
      {CommandBackDown, 45, motion::kBackDown, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true},
      {CommandUpTap, 5, motion::kUpTap, false},
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false},
      {CommandDownDown + 1, 45, kDownDownB.steps, false},
      {CommandDownDown, 45, kDownDownA.steps, false},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterHoskel::ActionSelect() {
  SelectBuffersUpkeep();
  const int32_t pl = powerLevel;

  // The heat release needs a connected attack even from a free state.
  if (command == kCodeHeatRelease && HeatReady() && hitResult >= kHitContact && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // Near the end, the secret super cuts any cancelable frame short.
  if (command == hoskel::CommandSecret && life < 3333 && power >= 3000 && Grounded() && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionSecretSuper)) {
    MoveStart(kActionSecretSuper);
    return;
  }
  if (CommandRowsTry(kSuperRows)) return;
  if (pl >= 1 && CommandRowsTry(kPunchRows)) return;
  // The stance takes a higher rank from level 7, and cuts the first two
  // punches short whatever their cancel level.
  if (command >= CommandQuarterBack && command <= CommandQuarterBack + 2 && Grounded() && Cancelable() &&
      AttackRuleHolds()) {
    const bool rankFree = action == 264 || action == 265;
    if (rankFree || Rank(hoskel::ActionIdStance) + (pl >= 7 ? 10 : 0) >= CancelLevel(action)) {
      MoveStart(hoskel::ActionIdStance);
      return;
    }
  }
  if (pl >= 2 && CommandRowsTry(kRiseRows)) return;
  if (CommandRowsTry(kBallRows)) return;
  if (DashRowSelect()) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (NormalSelect()) return;
  if (ButtonGiven(3) && Grounded() && pl <= 8 && CanStart(hoskel::ActionIdPowerUp)) {
    MoveStart(stickY == 1 ? hoskel::ActionIdPowerFeint : hoskel::ActionIdPowerUp);
  }
}

// The double taps: air dashes, as many a jump as the level allows, toward
// the opponent only well off the ground; on the ground the two hops.
bool CharacterHoskel::DashRowSelect() {
  if (command != CommandDoubleTapLeft && command != CommandDoubleTapRight) return false;
  const double d = Opponent().x - x;
  const bool toward = d != 0 ? (command == CommandDoubleTapRight) == (d > 0)
                             : (command == CommandDoubleTapRight ? facing == 1 : facing == -1);
  const int32_t limit = 1 + (powerLevel >= 3 ? 1 : 0) + (powerLevel >= 8 ? 1 : 0);
  if (Airborne()) {
    if (airDashes >= limit || action == kActionJustGuardAir) return false;
    const uint16_t dash = toward ? kActionAirDashForward : kActionAirDashBack;
    if (toward && !(y < -40)) return false;
    if (!CanStart(dash)) return false;
    SequenceRestart();
    action = dash;
    FacingUpdate();
    ++airDashes;
    ++airActions;
    bufferedAttack = 0;
    return true;
  }
  if (!Grounded() || !Cancelable()) return false;
  const uint16_t dash = toward ? kActionForwardDash : kActionBackStep;
  if (!CanStart(dash)) return false;
  if (action != dash) SequenceRestart();
  action = dash;
  FacingUpdate();
  bufferedAttack = 0;
  return true;
}

bool CharacterHoskel::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool hopping = action == kActionForwardDash;
  const int32_t pl = powerLevel;

  if (ButtonGiven(0)) {
    if (Airborne()) {
      // An air A that cannot start keeps the other buttons out of this tick.
      MoveTry(hopping ? 230 : 207);
      return true;
    }
    if (DownGiven() && MoveTry(204)) return true;
    if (StandingAllowed() && MoveTry(200)) return true;
  }

  if (ButtonGiven(1)) {
    if (Airborne()) {
      MoveTry(hopping ? 231 : 208);
      return true;
    }
    if (DownGiven() && (action != kActionCloseB || pl >= 1) && MoveTry(kActionCrouchB)) return true;
    if (StandingAllowed()) {
      if (stickX == facing && pl >= 2 && MoveTry(210)) return true;
      if (dx > -80 && dx < 80 && MoveTry(kActionCloseB)) return true;
      // From the crouching B the far B comes at once from level 2.
      if (action == kActionCrouchB && pl >= 2) {
        MoveStart(kActionFarB);
        return true;
      }
      if (MoveTry(kActionFarB)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 && Free(opponent.action)) {
        MoveTry(hopping ? 232 : 248);
        return true;
      }
      const uint16_t id = hopping ? 232 : (action == kActionFarB && pl >= 5) ? 214 : 209;
      MoveTry(id);
      return true;
    }
    if (DownGiven() && MoveTry(206)) return true;
    if (StandingAllowed()) {
      if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && Free(opponent.action) && MoveTry(220)) return true;
      if (MoveTry(203)) return true;
    }
  }
  return false;
}
