// Tilbor's command reader and move selection. The form decides which
// double quarter circle the reader takes and which specials and supers the
// selection may start; the normals, throws, dashes and the air jump keep
// their ids in both forms and play as the form in force plays them.
#include <cmath>

#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"

namespace {

// back, down-back, down-forward, twice, then a button.
constexpr MotionStep kDoubleBackDownForward[] = {StepDir(MotionDir::Back),
                                                 StepDir(MotionDir::DownBack),
                                                 StepDir(MotionDir::DownForward),
                                                 StepDir(MotionDir::Back),
                                                 StepDir(MotionDir::DownBack),
                                                 StepDir(MotionDir::DownForward),
                                                 StepFinish()};
constexpr int16_t CommandDoubleBackDownForward = 150;
constexpr int16_t kCommandBuff = CommandDoubleBackDownForward + 3;

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

constexpr uint32_t kFirstForm = 1u << 0;
constexpr uint32_t kSecondForm = 1u << 1;

// The supers on the double quarter circles: forward in the second form,
// back in the first; the button picks the highest level the power pays for.
constexpr CommandRow kSuperRows[] = {
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 305, .air = 305, .stances = kSecondForm},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 304, .air = 304, .stances = kSecondForm},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 303, .air = 303, .stances = kSecondForm},
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 302, .air = 302, .stances = kFirstForm},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 301, .air = 301, .stances = kFirstForm},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 300, .air = 300, .stances = kFirstForm},
};

// The specials on the ground: the scatters, the command grabs (tested
// with the rank of 250 whichever starts; the second form has 250 alone) and
// the rushes.
constexpr CommandRow kSpecialRows[] = {
    {.first = 32, .last = 32, .heat = true, .groundOnly = true, .ground = 261, .air = 261, .stances = kFirstForm},
    {.first = 31, .last = 32, .groundOnly = true, .ground = 260, .air = 260, .stances = kFirstForm},
    {.first = 30, .last = 30, .groundOnly = true, .ground = 259, .air = 259, .stances = kFirstForm},
    {.first = 72, .last = 72, .groundOnly = true, .ground = 264, .air = 264, .rankOf = 250, .stances = kFirstForm},
    {.first = 72, .last = 72, .groundOnly = true, .ground = 250, .air = 250, .rankOf = 250, .stances = kSecondForm},
    {.first = 71, .last = 71, .groundOnly = true, .ground = 263, .air = 263, .rankOf = 250, .stances = kFirstForm},
    {.first = 71, .last = 71, .groundOnly = true, .ground = 250, .air = 250, .rankOf = 250, .stances = kSecondForm},
    {.first = 70, .last = 70, .groundOnly = true, .ground = 250, .air = 250},
    {.first = 12, .last = 12, .heat = true, .groundOnly = true, .ground = 255, .air = 255, .stances = kFirstForm},
    {.first = 11, .last = 12, .groundOnly = true, .ground = 254, .air = 254, .stances = kFirstForm},
    {.first = 10, .last = 10, .groundOnly = true, .ground = 253, .air = 253, .stances = kFirstForm},
};

// One air dash a jump (it uses up the air jump); toward the opponent only
// 40 pixels up, and never out of the air just guard.
constexpr DashRules kTilborDashes{.airDashLimit = 1,
                                  .airDashUsesAirAction = true,
                                  .backStepCountsGround = false,
                                  .airDashTowardHeight = -40,
                                  .airJustGuardBlocks = true};


// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

}  // namespace

void CharacterTilbor::CommandRead() {
  command = CommandNone;
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {CommandDoubleBackDownForward, 135, kDoubleBackDownForward, true, true},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered && inSecondForm == 0},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered && inSecondForm == 1},
      {CommandBackDownForward, 90, motion::kBackDownForward, true, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while tilbor is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterTilbor::ActionSelect() {
  SelectBuffersUpkeep();
  const int form = inSecondForm != 0 ? 1 : 0;
  // The heat release cuts short anything that connected (a clash aside),
  // from a free state too.
  if (ConnectedHeatReleaseTry()) return;
  if (form == 0 && command == kCommandBuff && power >= 3000 && Grounded() && MoveTry(tilbor::kActionBuff)) return;
  if (FormSuperSelect()) return;
  if (CommandRowsTry(kSuperRows, form)) return;
  if (LeapSelect()) return;
  if (CommandRowsTry(kSpecialRows, form)) return;
  if (DashSelect(command, kTilborDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;
  NormalSelect();
}

// The supers that end in the second form. A rush that hit clean may be cut
// short by one whatever the ranks.
bool CharacterTilbor::FormSuperSelect() {
  if (inSecondForm != 0 || !Grounded()) return false;
  if (command < CommandDoubleBackDownForward || command > CommandDoubleBackDownForward + 2) return false;
  const bool rushHit = action >= 253 && action <= 255 && hitResult == kHitHit;
  const auto tryStart = [&](uint16_t id) {
    if (!Cancelable() || !AttackRuleHolds() || !(rushHit || RankAllows(id))) return false;
    MoveStart(id);
    return true;
  };
  const int button = command - CommandDoubleBackDownForward;
  if (button == 2 && power >= 3000 && tryStart(310)) return true;
  if (button >= 1 && power >= 2000 && tryStart(309)) return true;
  return power >= 1000 && tryStart(308);
}

// The leaps that end in the second form, on the ground or in the air; in
// the air they start late in their sequence, on the gravity they had.
bool CharacterTilbor::LeapSelect() {
  if (inSecondForm != 0 || !(Grounded() || Airborne())) return false;
  if (command < CommandForwardDownForward || command > CommandForwardDownForward + 2) return false;
  const int button = command - CommandForwardDownForward;
  // C with heat is the strong leap; B, or C without heat, the middle one;
  // A alone the light one.
  for (uint16_t id : {uint16_t{258}, uint16_t{257}, uint16_t{256}}) {
    if (id == 258 && (button != 2 || !HeatReady())) continue;
    if (id == 257 && button == 0) continue;
    if (id == 256 && button != 0) continue;
    if (!CanStart(id)) continue;
    if (Grounded()) {
      MoveStart(id);
    } else {
      MoveStartAt(id, 9);
      if (id == 258) actionVarC = 1;
    }
    return true;
  }
  return false;
}

bool CharacterTilbor::NormalSelect() {
  const CharacterBase& opponent = Opponent();
  const double apart = std::fabs(x - opponent.x);
  // Out of the run, a button strikes at once unless the stick holds back.
  const bool running = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (running) {
      MoveStart(stickY == 1 ? 233 : 230);
      return true;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B and C out of this tick too.
      MoveTry(207);
      return true;
    }
    if (DownGiven() && MoveTry(204)) return true;
    if (StandingAllowed() && MoveTry(200)) return true;
  }

  if (ButtonGiven(1)) {
    if (running) {
      MoveStart(stickY == 1 ? 234 : 231);
      return true;
    }
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (DownGiven() && MoveTry(205)) return true;
    if (StandingAllowed()) {
      if (apart < 70 && MoveTry(201)) return true;
      if (MoveTry(202)) return true;
    }
  }

  if (ButtonGiven(2)) {
    if (running) {
      MoveStart(stickY == 1 ? 235 : 232);
      return true;
    }
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && apart < 100 && opponent.y < 0 && !ReactingOrGuarding(opponent.action) &&
          MoveTry(tilbor::kActionAirThrow))
        return true;
      MoveTry(209);
      return true;
    }
    if (DownGiven() && MoveTry(206)) return true;
    if (!StandingAllowed()) return true;
    // The throw needs a direction held and a standing, free opponent.
    if (opponent.y == 0 && stickX != 0 && apart < 30 && !ReactingOrGuarding(opponent.action) && MoveTry(tilbor::kActionThrow))
      return true;
    if (MoveTry(203)) return true;
  }
  return false;
}
