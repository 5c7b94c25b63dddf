// Fendro's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried.
//
// The reader knows many motions its selection starts nothing for. Such a
// motion still ends the reading once complete, and so hides every motion
// looked for after it while its first entry stays in its window.
#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"

using namespace fendro_ids;

namespace {

constexpr uint8_t kNotA = kButtonB | kButtonC | kButtonD;
constexpr uint8_t kNotB = kButtonA | kButtonC | kButtonD;

// A, an empty entry, A, forward (or back), B, C: until the second A is in,
// B, C or D throw the motion away (from the empty entry on even with A);
// after the direction, A, C or D without B do.
constexpr MotionStep kAForwardBC[] = {
    StepPress(kButtonA),         StepEmpty().AbortOn(kNotA),         StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Forward), StepPress(kButtonB).AbortOn(kNotB), StepPress(kButtonC),
};
constexpr MotionStep kABackBC[] = {
    StepPress(kButtonA),      StepEmpty().AbortOn(kNotA),         StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Back), StepPress(kButtonB).AbortOn(kNotB), StepPress(kButtonC),
};
// Forward, B, A, forward, an empty entry, A.
constexpr MotionStep kForwardBA[] = {
    StepDir(MotionDir::Forward),
    StepPress(kButtonB).AbortEvenOnStep(kNotB),
    StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Forward),
    StepEmpty(),
    StepPress(kButtonA).AbortEvenOnStep(kNotA),
};
// B, an empty entry, A, down, A, B.
constexpr MotionStep kBDownAB[] = {
    StepPress(kButtonB),
    StepEmpty().AbortOn(kButtonA | kButtonC | kButtonD),
    StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Down),
    StepPress(kButtonA).AbortOn(kNotA),
    StepPress(kButtonB),
};
// B, an empty entry, A, back, B, A: the whole history long.
constexpr MotionStep kBBackBA[] = {
    StepPress(kButtonB),
    StepEmpty().AbortOn(kNotA),
    StepPress(kButtonA).AbortEvenOnStep(kNotA),
    StepDir(MotionDir::Back),
    StepPress(kButtonB).AbortOn(kNotB),
    StepPress(kButtonA),
};
// Three taps down, then C.
constexpr MotionStep kTripleDownC[] = {StepNeutral(), StepDir(MotionDir::Down), StepNeutral(), StepDir(MotionDir::Down),
                                       StepNeutral(), StepDir(MotionDir::Down), StepPress(kButtonC)};
// The double quarter circle forward, B (with the last forward or later),
// then C.
constexpr MotionStep kDoubleQuarterBC[] = {
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepFinish(kButtonB),     StepPress(kButtonC),
};
// C, then the double quarter circle forward: complete on the last forward.
constexpr MotionStep kCDoubleQuarter[] = {
    StepPress(kButtonC),      StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
};
constexpr MotionStep kDoubleBackDownForward[] = {
    StepDir(MotionDir::Back), StepDir(MotionDir::DownBack), StepDir(MotionDir::DownForward),
    StepDir(MotionDir::Back), StepDir(MotionDir::DownBack), StepDir(MotionDir::DownForward),
    StepFinish(),
};
// Down, down-forward, forward, down-back, back, button.
constexpr MotionStep kQuarterForwardBack[] = {StepDir(MotionDir::Down),     StepDir(MotionDir::DownForward),
                                              StepDir(MotionDir::Forward),  StepDir(MotionDir::DownBack),
                                              StepDir(MotionDir::Back),     StepFinish()};
// Back, forward, down-forward, down-back, button.
constexpr MotionStep kBackForwardDownBack[] = {StepDir(MotionDir::Back), StepDir(MotionDir::Forward),
                                               StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
                                               StepFinish()};
// Forward, down-forward, down-back, button.
constexpr MotionStep kForwardDownBack[] = {StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward),
                                           StepDir(MotionDir::DownBack), StepFinish()};
// Down, forward, down-forward, then C only.
constexpr MotionStep kDownForwardC[] = {StepDir(MotionDir::Down), StepDir(MotionDir::Forward),
                                        StepDir(MotionDir::DownForward), StepFinish(kButtonC)};
constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);
// Forward tapped twice, the button with the second or later.
constexpr MotionStep kForwardForward[] = {StepNeutral(), StepDir(MotionDir::Forward), StepNeutral(),
                                          StepDir(MotionDir::Forward), StepFinish()};

// Codes of the motions no other class reads the same way.
constexpr int16_t kCodeAForwardBC = CommandSecret;
constexpr int16_t kCodeForwardBA = CommandSecret + 1;
constexpr int16_t kCodeTripleDownC = CommandSecret + 2;
constexpr int16_t kCodeABackBC = CommandSecret + 3;
constexpr int16_t kCodeBDownAB = CommandSecret + 4;
constexpr int16_t kCodeDoubleQuarterBC = CommandSecret + 5;
constexpr int16_t kCodeDownForwardC = CommandSecret + 6;
constexpr int16_t kCodeCDoubleQuarter = CommandSecret + 7;
constexpr int16_t kCodeBBackBA = CommandSecret + 8;
constexpr int16_t kCodeDoubleForwardDownBack = 160;
constexpr int16_t kCodeDoubleBackDownForward = 150;
constexpr int16_t kCodeQuarterForwardBack = 140;
constexpr int16_t kCodeBackForwardDownBack = 130;
constexpr int16_t kCodeForwardDownBack = 80;
constexpr int16_t kCodeForwardForward = 60;

// One row of the reader: the motion, its window, its code and whether the
// completing button is added; a motion that ends on a direction and a
// button on the same entry gives `atOnce` instead (+ the button).
struct Scan {
  int16_t code;
  int window;
  std::span<const MotionStep> steps;
  bool addButton;
  int16_t atOnce = -1;
};

constexpr Scan kScans[] = {
    {kCodeAForwardBC, 135, kAForwardBC, false},
    {kCodeForwardBA, 135, kForwardBA, false},
    {kCodeTripleDownC, 80, kTripleDownC, false},
    {kCodeABackBC, 135, kABackBC, false},
    {kCodeBDownAB, 135, kBDownAB, false},
    {kCodeDoubleQuarterBC, 80, kDoubleQuarterBC, false},
    {kCodeCDoubleQuarter, 80, kCDoubleQuarter, false},
    {kCodeBBackBA, 180, kBBackBA, false},
    {CommandDownBackForward, 80, motion::kDownBackForward, true, CommandDownBackForwardAtOnce},
    {kCodeDoubleForwardDownBack, 90, motion::kDoubleForwardDownBack, true},
    {kCodeDoubleBackDownForward, 90, kDoubleBackDownForward, true},
    {kCodeQuarterForwardBack, 80, kQuarterForwardBack, true, CommandDownBackForwardAtOnce},
    {kCodeBackForwardDownBack, 80, kBackForwardDownBack, true},
    {CommandForwardBackDownForward, 80, motion::kForwardBackDownForward, true},
    {CommandDoubleQuarterBack, 80, motion::kDoubleQuarterBack, true},
    {CommandDoubleQuarterForward, 80, motion::kDoubleQuarterForward, true},
    {kCodeForwardDownBack, 70, kForwardDownBack, true},
    {CommandBackDownForward, 70, motion::kBackDownForward, true},
    {kCodeDownForwardC, 70, kDownForwardC, false},
    {CommandForwardDownForward, 70, motion::kForwardDownForward, true},
    {CommandQuarterForward, 70, motion::kQuarterForward, true},
    {CommandBackDown, 70, motion::kBackDown, true},
    {CommandQuarterBack, 70, motion::kQuarterBack, true},
    {CommandUpTap, 5, motion::kUpTap, false},
    {CommandDownDown + 3, 90, kDownDownD.steps, false},
    {CommandDownDown + 2, 90, kDownDownC.steps, false},
    {CommandDownDown + 1, 90, kDownDownB.steps, false},
    {CommandDownDown, 90, kDownDownA.steps, false},
    {kCodeForwardForward, 55, kForwardForward, true},
    {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false},
    {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false},
};

constexpr int16_t kCodeHeatRelease = CommandDownDown + 2;
constexpr int16_t kCodeChain = kCodeBackForwardDownBack + 2;
constexpr int16_t kCodeLeap = CommandDoubleQuarterBack + 2;

// The supers and specials by command, in the order they are tried: the
// button of the 100 and 120 families picks the highest level the power
// pays for. Only the quarter circles forward and back have air moves.
constexpr CommandRow kCommandRows[] = {
    {.first = kCodeChain, .last = kCodeChain, .power = 3000, .groundOnly = true, .ground = 316, .air = 316},
    {.first = kCodeLeap, .last = kCodeLeap, .power = 3000, .groundOnly = true, .ground = 314, .air = 314},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 302, .air = 302},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 301, .air = 301},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 300, .air = 300},
    {.first = 122, .last = 122, .power = 3000, .groundOnly = true, .ground = 305, .air = 305},
    {.first = 121, .last = 122, .power = 2000, .groundOnly = true, .ground = 304, .air = 304},
    {.first = 120, .last = 122, .power = 1000, .groundOnly = true, .ground = 303, .air = 303},
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 261, .air = 261},
    {.first = 20, .last = 22, .groundOnly = true, .ground = 259, .air = 259},
    {.first = 30, .last = 32, .ground = 265, .air = 265, .airOnly = true},
    {.first = 32, .last = 32, .heat = true, .groundOnly = true, .ground = 255, .air = 255},
    {.first = 31, .last = 32, .groundOnly = true, .ground = 254, .air = 254},
    {.first = 30, .last = 30, .groundOnly = true, .ground = 253, .air = 253},
    {.first = 72, .last = 72, .groundOnly = true, .ground = 258, .air = 258},
    {.first = 71, .last = 71, .groundOnly = true, .ground = 257, .air = 257},
    {.first = 70, .last = 70, .groundOnly = true, .ground = 256, .air = 256},
    {.first = 12, .last = 12, .heat = true, .ground = 252, .air = 264},
    {.first = 11, .last = 12, .ground = 251, .air = 263},
    {.first = 10, .last = 10, .ground = 250, .air = 262},
};


// Hit, held or guarding: the throw takes an opponent only outside these.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterFendro::CommandRead() {
  command = CommandNone;
  for (const Scan& scan : kScans) {
    const MotionMatch match = MotionScan(inputHistory, inputHistoryPos, scan.window, facing, scan.steps);
    if (!match) continue;
    int16_t code = scan.atOnce >= 0 && match.onSameEntry ? scan.atOnce : scan.code;
    if (scan.addButton) code = static_cast<int16_t>(code + match.Button());
    command = code;
    return;
  }
}

void CharacterFendro::ActionSelect() {
  SelectBuffersUpkeep();
  if (y == 0) flightTime = 0;

  // The heat release needs a connected attack even from a free state, and
  // tests the rank of the ground release in the air too.
  if (command == kCodeHeatRelease && HeatReady() && hitResult >= kHitContact && hitResult != kHitGuardPoint &&
      Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  if (CommandRowsTry(kCommandRows)) return;
  if (DashRowSelect()) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  if (NormalSelect()) return;
  // The flight: not while one still has time.
  if (ButtonGiven(3) && flightTime <= 0 && CanStart(kHover)) MoveStart(kHover);
}

// The double taps: one air dash a jump, toward the opponent only well off
// the ground unless flying; on the ground the run or the back hop.
bool CharacterFendro::DashRowSelect() {
  if (command != CommandDoubleTapLeft && command != CommandDoubleTapRight) return false;
  const double d = Opponent().x - x;
  const bool toward = d != 0 ? (command == CommandDoubleTapRight) == (d > 0)
                             : (command == CommandDoubleTapRight ? facing == 1 : facing == -1);
  uint16_t dash = 0;
  if (Airborne() && airDashes == 0 && action != kActionJustGuardAir) {
    if (toward && (y < -40 || flightTime > 0) && CanStart(kActionAirDashForward)) dash = kActionAirDashForward;
    if (!toward && CanStart(kActionAirDashBack)) dash = kActionAirDashBack;
  }
  if (dash == 0 && Grounded() && Cancelable()) {
    if (toward && CanStart(kActionForwardDash)) dash = kActionForwardDash;
    if (!toward && CanStart(kActionBackStep)) dash = kActionBackStep;
  }
  if (dash == 0) return false;
  if (action != dash) SequenceRestart();
  action = dash;
  FacingUpdate();
  bufferedAttack = 0;
  if (dash == kActionAirDashForward || dash == kActionAirDashBack) {
    ++airDashes;
    ++airActions;
  } else {
    ++groundDashes;
  }
  return true;
}

bool CharacterFendro::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // Out of the run, a button strikes at once unless the stick holds back.
  const bool running = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (running) {
      MoveStart(230);
      return true;
    }
    if (Airborne()) {
      // An air A that cannot start keeps the other buttons out of this tick.
      MoveTry(207);
      return true;
    }
    if (DownGiven() && MoveTry(204)) return true;
    if (StandingAllowed() && MoveTry(200)) return true;
  }

  if (ButtonGiven(1)) {
    if (running) {
      MoveStart(231);
      return true;
    }
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      if (dx > -70 && dx < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (running) {
      MoveStart(232);
      return true;
    }
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && MoveTry(210)) return true;
      MoveTry(209);
      return true;
    }
    if (DownGiven() && MoveTry(206)) return true;
    if (StandingAllowed()) {
      // The throw needs a direction held and a free opponent close by.
      if (stickX != 0 && dx > -40 && dx < 40 && !ReactingOrGuarding(opponent.action) && MoveTry(kThrow)) return true;
      if (MoveTry(203)) return true;
    }
  }
  return false;
}
