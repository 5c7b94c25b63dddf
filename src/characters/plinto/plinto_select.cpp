// Plinto's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
#include "characters/plinto/character_plinto.h"

namespace {

// The secret motion: down, an empty entry, A, down, an empty entry, B. B, C
// or D pressed between the A and the second down throws the attempt away.
constexpr MotionStep kSecret[] = {
    StepDir(MotionDir::Down),
    StepEmpty(),
    StepPress(kButtonA),
    StepDir(MotionDir::Down).AbortOn(kButtonB | kButtonC | kButtonD),
    StepEmpty(),
    StepPress(kButtonB),
};

// Forward, down-forward, down-back, twice, and a button.
constexpr MotionStep kForwardRollTwice[] = {
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepFinish(),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers and the ground specials, strongest level first; each needs the
// ground. The C versions of the specials need heat (or max mode).
constexpr CommandRow kGroundRows[] = {
    {172, 172, 3000, false, true, 302, 302, 0},
    {171, 172, 2000, false, true, 301, 301, 0},
    {170, 172, 1000, false, true, 300, 300, 0},
    {162, 162, 3000, false, true, 313, 313, 0},
    {161, 162, 2000, false, true, 311, 311, 0},
    {160, 162, 1000, false, true, 309, 309, 0},
    {102, 102, 3000, false, true, 308, 308, 0},
    {101, 102, 2000, false, true, 307, 307, 0},
    {100, 102, 1000, false, true, 306, 306, 0},
    {22, 22, 0, true, true, 264, 264, 0},
    {21, 22, 0, false, true, 263, 263, 0},
    {20, 20, 0, false, true, 262, 262, 0},
    {30, 32, 0, false, true, 256, 256, 0},
    {72, 72, 0, true, true, 255, 255, 0},
    {71, 72, 0, false, true, 254, 254, 0},
    {70, 70, 0, false, true, 253, 253, 0},
};

constexpr DashRules kPlintoDashes{1, true, false};

// Hit, held or guarding: no throw takes such an opponent.
bool ThrowableAction(uint16_t action) { return action < 50 || action > 156; }

}  // namespace

void CharacterPlinto::CommandRead() {
  command = CommandNone;
  // Every gate is read now: the state cannot change during the scan.
  const bool grounded = Grounded();
  const bool airborne = Airborne();
  if (power == 3000 && grounded && MotionScan(inputHistory, inputHistoryPos, 90, facing, kSecret)) {
    command = kCommandSecret;
    return;
  }
  // The half circle: with the button on the forward entry itself it calls
  // the grab supers, with the button after it the running supers.
  if (power >= 1000 && grounded) {
    const MotionMatch half = MotionScan(inputHistory, inputHistoryPos, 90, facing, motion::kDownBackForward);
    if (half) {
      command = static_cast<int16_t>((half.onSameEntry ? kCommandHalfCircle : kCommandRunSuper) + half.Button());
      return;
    }
  }
  const CommandScan scans[] = {
      {kCommandHalfCircle, 90, kForwardRollTwice, true, grounded},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, grounded},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, grounded},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, grounded},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, grounded},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, airborne},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The D version counts only while plinto is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterPlinto::ActionSelect() {
  SelectBuffersUpkeep();
  MarkTest(false);
  const bool dashing = action == kActionForwardDash;
  MoveSelect();
  // The forward dash rises without gravity; a move that cuts it short in
  // the air falls with the dash's own exit gravity instead of rising for
  // good.
  if (dashing && action != kActionForwardDash && Airborne() && ay == 0) ay = kForwardDashExitAy;
}

void CharacterPlinto::MoveSelect() {
  // The heat release needs a connected hit, never a clash, even in max mode.
  if (command == CommandDownDown + 2 && (heat >= 500 || maxMode > 0) && hitResult >= kHitContact &&
      hitResult != kHitGuardPoint && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
    return;
  }
  if (command == kCommandSecret && Grounded() && life < 3333 && power >= 3000 && MoveTry(kSecretSuper)) return;
  if (CommandRowsTry(kGroundRows)) return;
  if (AirSpecialSelect()) return;
  if (ProjectileSelect()) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (DashSelect(command, kPlintoDashes)) return;
  NormalSelect();
}

// The diving kicks, from the air only; B cannot cut short the bounce.
bool CharacterPlinto::AirSpecialSelect() {
  if (!Airborne()) return false;
  if (command == CommandBackDown + 2 && HeatReady() && MoveTry(kDiveEx)) return true;
  if ((command == CommandBackDown + 1 || command == CommandBackDown + 2) && action != kBounce && MoveTry(kDiveB))
    return true;
  return command == CommandBackDown && MoveTry(kDiveA);
}

// The projectile throws, while none of plinto's projectiles is out: on the
// ground or in the air, the C version on the ground only with heat.
bool CharacterPlinto::ProjectileSelect() {
  if (projectileOut != 0) return false;
  const auto throwTry = [&](uint16_t ground, uint16_t air) { return MoveTry(Airborne() ? air : ground); };
  if (command == CommandQuarterForward + 2 && (HeatReady() || Airborne()) && throwTry(kShotEx, kAirShotC)) return true;
  if ((command == CommandQuarterForward + 1 || command == CommandQuarterForward + 2) && throwTry(kShotB, kAirShotB))
    return true;
  return command == CommandQuarterForward && throwTry(kShotA, kAirShotA);
}

bool CharacterPlinto::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;

  if (ButtonGiven(0)) {
    if (Airborne()) {
      // An air A that cannot start keeps B and C out of this tick too.
      MoveTry(kAirA);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchA)) return true;
    if (StandingAllowed() && MoveTry(kStandA)) return true;
  }

  if (ButtonGiven(1)) {
    if (Airborne()) {
      MoveTry(kAirB);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchB)) return true;
    if (StandingAllowed() && MoveTry(dx > -70 && dx < 70 ? kCloseB : kFarB)) return true;
  }

  if (ButtonGiven(2)) {
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 &&
          ThrowableAction(opponent.action) && MoveTry(kAirThrow))
        return true;
      MoveTry(kAirC);
      return true;
    }
    if (DownGiven() && MoveTry(kCrouchC)) return true;
    if (!StandingAllowed()) return true;
    // The throw needs a direction held and a standing, free opponent.
    if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && ThrowableAction(opponent.action) &&
        MoveTry(kThrow))
      return true;
    MoveTry(kStandC);
    return true;
  }
  return false;
}
