// Nuspa's command reader and move selection: the motions it knows, in the
// order they are looked for, and the moves a command, a button and the
// situation start, in the order they are tried, with the stock's variants
// of the specials and what they cost.
#include <span>

#include "characters/nuspa/character_nuspa.h"
#include "characters/nuspa/nuspa_movement.h"

namespace {

constexpr int16_t kCommandSecretNuspa = CommandSecret + 4;
constexpr int16_t kCommandDoubleBackDownForward = 150;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr int16_t kCodeGrab = CommandBackDownForward + 2;

// The quarter circle forward three times, then C on the entry of the last
// forward or later.
constexpr MotionStep kSecretMotion[] = {
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepDir(MotionDir::Down), StepDir(MotionDir::DownForward), StepDir(MotionDir::Forward),
    StepFinish(kButtonC),
};

// Back, down-back, down-forward twice, then a button.
constexpr MotionStep kDoubleBackDownForward[] = {
    StepDir(MotionDir::Back), StepDir(MotionDir::DownBack), StepDir(MotionDir::DownForward),
    StepDir(MotionDir::Back), StepDir(MotionDir::DownBack), StepDir(MotionDir::DownForward),
    StepFinish(),
};

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// A special's three variants by the stock: plain (0 to 2 stocks), enhanced
// (3 to 5) and strongest (6 to 8, or the second form). The A versions of
// the dash and rising strikes have none.
struct Special {
  int16_t first;
  int16_t last;
  bool heat;
  uint16_t plain;
  uint16_t enhanced;
  uint16_t strongest;
};
constexpr Special kSpecials[] = {
    {22, 22, true, 258, 273, 277},  {21, 22, false, 257, 272, 276}, {20, 20, false, 256, 256, 256},
    {32, 32, false, 252, 281, 284}, {31, 31, false, 251, 280, 283}, {30, 30, false, 250, 279, 282},
    {12, 12, true, 255, 267, 270},  {11, 12, false, 254, 266, 269}, {10, 10, false, 253, 253, 253},
};

// Supers by command code: the lowest code of the row, the power above which
// it may start (strictly), and the move.
struct SuperRow {
  int16_t first;
  int16_t last;
  int16_t powerAbove;
  uint16_t move;
};
constexpr SuperRow kFormSupers[] = {{172, 172, 2999, 320}, {171, 172, 1999, 319}, {170, 172, 999, 318}};
constexpr SuperRow kChargedSupers[] = {{172, 172, 2999, 314}, {171, 172, 1999, 313}, {170, 172, 999, 312}};
constexpr SuperRow kGrabSupers[] = {{152, 152, 2999, 307}, {151, 152, 1999, 305}, {150, 152, 999, 303}};
constexpr SuperRow kCreatureSupers[] = {{112, 112, 999, 311}, {111, 111, 999, 310}, {110, 110, 999, 309}};

// The throws take an opponent wherever it stands.
constexpr ButtonRows kButtons{};

}  // namespace

void CharacterNuspa::CommandRead() {
  const bool powered = power > 999;
  const CommandScan scans[] = {
      {kCommandSecretNuspa, 110, kSecretMotion, false, true},
      {kCommandDoubleBackDownForward, 135, kDoubleBackDownForward, true, true},
      // The button on the entry of the last forward is another move.
      {CommandDownBackForward, 70, motion::kDownBackForward, true, powered || superLevel > 0,
       CommandDownBackForwardAtOnce},
      {CommandDoubleQuarterBack, 70, motion::kDoubleQuarterBack, true, powered},
      {CommandBackDownForward, 60, motion::kBackDownForward, true, true},
      {CommandForwardDownForward, 55, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 55, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 55, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      {CommandDownDown + 3, 90, kDownDownD.steps, false, true},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 90, kDownDownB.steps, false, true},
      {CommandDownDown, 90, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterNuspa::ActionSelect() {
  SelectBuffersUpkeep();
  // The first row of a family of supers the code, the power and the footing
  // allow whose move may start.
  const auto superTry = [this](std::span<const SuperRow> rows) {
    for (const SuperRow& row : rows) {
      if (command < row.first || command > row.last || power <= row.powerAbove) continue;
      if (Grounded() && MoveTry(row.move)) return true;
    }
    return false;
  };

  // The heat release: a connected attack with heat for it (a guard point
  // counts), or any connection in max mode but a guard point.
  const bool released = (heat >= 500 && hitResult > 1) || (maxMode > 0 && hitResult > 1 && hitResult != kHitGuardPoint);
  if (command == kCommandHeatRelease && released && Cancelable() && RankAllows(kActionHeatRelease)) {
    MoveStart(Grounded() ? kActionHeatRelease : kActionHeatReleaseAir);
    return;
  }
  // The secret super, in the first form only; it may cut short an attack
  // that has not connected.
  if (command == kCommandSecretNuspa && power >= 3000 && life < 3333 && Cancelable() && Grounded() &&
      hitResult != kHitGuardPoint && formTime == 0 && RankAllows(kSecret)) {
    MoveStart(kSecret);
    return;
  }
  if (formTime == 0 && superTry(kCreatureSupers)) return;
  if (formTime > 0 && superTry(kFormSupers)) return;
  // A stored level is let out for nothing, whatever the button.
  if (command >= 170 && command <= 172 && superLevel > 0 && Grounded() && MoveTry(315)) {
    if (superLevel == 2) action = 316;
    if (superLevel == 3) action = 317;
    return;
  }
  if (superTry(kChargedSupers)) return;
  if (superTry(kGrabSupers)) return;
  if (command == kCodeGrab && Grounded() && MoveTry(kCommandGrab)) return;
  for (const Special& s : kSpecials) {
    if (command < s.first || command > s.last || (s.heat && !HeatReady())) continue;
    if (!Grounded() || !CanStart(s.plain)) continue;
    uint16_t id = s.plain;
    if (stockCount >= kStrongestFrom || formTime > 0) {
      id = s.strongest;
    } else if (stockCount >= kEnhancedFrom) {
      id = s.enhanced;
    }
    MoveStart(id);
    // A stronger variant costs a stock in the first form.
    if (id != s.plain && formTime == 0) --stockCount;
    return;
  }
  if (DashSelect(command, kNuspaDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  ButtonsSelect(kButtons);
}
