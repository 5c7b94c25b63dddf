// Vut's command reader and move selection. The stance decides part of the
// commands (two scans exist only in stance 0, two only in stance 1) and
// which of the two move lists the selection tries; the heat release, the
// dashes, the air jump and the stance change on D exist in both.
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"

using vut::kActionAirThrow;
using vut::kActionDiveLanding;
using vut::kActionGroundThrow;
using vut::kActionStanceChange;

namespace {

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

constexpr uint8_t kDownBits = 0x04;
constexpr int kSecretWindow = 135;


// The moves the commands start, stance 0's rows then stance 1's, each list
// in the order it is tried. A move that may start in the air has a ground
// row and an air row: started in the air it skips its first three frames.
// The D versions and the codes no move answers (120, 121, 123 and the down
// taps but C) are in no row; the secret supers have rules of their own.
constexpr uint32_t kStance0 = 1u << 0;
constexpr uint32_t kStance1 = 1u << 1;

constexpr CommandRow Ground(uint32_t stances, int16_t first, int16_t last, int16_t power, bool heat, uint16_t id) {
  return CommandRow{.first = first, .last = last, .power = power, .heat = heat, .groundOnly = true, .ground = id,
                    .air = id, .stances = stances};
}
constexpr CommandRow Air(uint32_t stances, int16_t first, int16_t last, int16_t power, bool heat, uint16_t id) {
  return CommandRow{.first = first, .last = last, .power = power, .heat = heat, .ground = id, .air = id,
                    .startFrame = 3, .stances = stances};
}

constexpr CommandRow kCommandRows[] = {
    Ground(kStance0, 112, 112, 3000, false, 311), Ground(kStance0, 111, 112, 2000, false, 310),
    Ground(kStance0, 110, 112, 1000, false, 309), Ground(kStance0, 102, 102, 3000, false, 305),
    Ground(kStance0, 101, 102, 2000, false, 304), Ground(kStance0, 100, 102, 1000, false, 303),
    Ground(kStance0, 22, 22, 0, true, 252),       Ground(kStance0, 21, 22, 0, false, 251),
    Ground(kStance0, 20, 20, 0, false, 250),      Ground(kStance0, 32, 32, 0, true, 260),
    Ground(kStance0, 31, 32, 0, false, 259),      Ground(kStance0, 30, 30, 0, false, 258),
    Ground(kStance0, 12, 12, 0, true, 255),       Ground(kStance0, 10, 12, 0, false, 254),

    Ground(kStance1, 112, 112, 3000, false, 314), Ground(kStance1, 111, 112, 2000, false, 313),
    Ground(kStance1, 110, 112, 1000, false, 312), Ground(kStance1, 102, 102, 3000, false, 308),
    Air(kStance1, 102, 102, 3000, false, 308),    Ground(kStance1, 101, 102, 2000, false, 307),
    Air(kStance1, 101, 102, 2000, false, 307),    Ground(kStance1, 100, 102, 1000, false, 306),
    Air(kStance1, 100, 102, 1000, false, 306),    Ground(kStance1, 32, 32, 0, false, 269),
    Ground(kStance1, 31, 31, 0, false, 268),      Ground(kStance1, 30, 30, 0, false, 267),
    Ground(kStance1, 12, 12, 0, true, 266),       Ground(kStance1, 11, 12, 0, false, 265),
    Ground(kStance1, 10, 10, 0, false, 264),      Ground(kStance1, 42, 42, 0, true, 263),
    Air(kStance1, 42, 42, 0, true, 263),          Ground(kStance1, 41, 42, 0, false, 262),
    Air(kStance1, 41, 42, 0, false, 262),         Ground(kStance1, 40, 40, 0, false, 261),
    Air(kStance1, 40, 40, 0, false, 261),
};

// Hit, held or guarding: no throw takes such an opponent.
bool ReactingOrGuarding(uint16_t action) { return action >= 50 && action <= 156; }

// B, an empty entry, A, down, A, B over the 135 newest entries. The wrong
// buttons on the way throw the motion away: A, C or D before the empty
// entry; B, C or D before the first A (tested before the A itself), and B,
// C or D without the second A once down is in.
bool SecretFound(const uint8_t (&history)[kInputHistoryLength], int pos) {
  constexpr uint8_t kNotB = kButtonA | kButtonC | kButtonD;
  constexpr uint8_t kNotA = kButtonB | kButtonC | kButtonD;
  if (pos < 0 || pos >= kInputHistoryLength) pos = 0;
  int state = 0;
  for (int k = kInputHistoryLength - kSecretWindow; k < kInputHistoryLength; ++k) {
    const uint8_t entry = history[(pos + k) % kInputHistoryLength];
    switch (state) {
      case 5:
        if (entry & kButtonB) return true;
        break;
      case 4:
        if (entry & kButtonA) {
          state = 5;
        } else if (entry & kNotA) {
          return false;
        }
        break;
      case 3:
        if ((entry & kDirectionBits) == kDownBits) state = 4;
        break;
      case 2:
        if (entry & kNotA) return false;
        if (entry & kButtonA) state = 3;
        break;
      case 1:
        if (entry == 0) {
          state = 2;
        } else if (entry & kNotB) {
          return false;
        }
        break;
      default:
        if (entry & kButtonB) state = 1;
        break;
    }
  }
  return false;
}

}  // namespace

void CharacterVut::CommandRead() {
  command = CommandNone;
  if (stance == 1 && power == 3000 && SecretFound(inputHistory, inputHistoryPos)) {
    command = kCommandSecretVut;
    return;
  }
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {CommandForwardBackDownForward, 75, motion::kForwardBackDownForward, true, stance == 0 && power == 3000},
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, stance == 0},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, stance == 1},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while vut is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterVut::ActionSelect() {
  SelectBuffersUpkeep();
  if (HeatReleaseSelect()) return;
  if (SecretSelect()) return;
  if (CommandMoveSelect()) return;
  if (DashesSelect()) return;
  if (AirJumpUpTapSelect()) return;
  if (stance == 0 ? ButtonSelectStance0() : ButtonSelectStance1()) return;
  StanceChangeSelect();
}

// With heat the release may follow anything that connected, a guard point
// included; in max mode alone it may not follow a guard point.
bool CharacterVut::HeatReleaseSelect() {
  if (command != CommandDownDown + 2) return false;
  if (!(hitResult > 1 && (heat >= 500 || (maxMode > 0 && hitResult != kHitGuardPoint)))) return false;
  if (!Cancelable() || !RankAllows(kActionHeatRelease)) return false;
  MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
  return true;
}

bool CharacterVut::SecretSelect() {
  if (stance == 0) {
    if (command == CommandForwardBackDownForward + 2 && life < 3333 && power >= 3000 && Grounded() && MoveTry(315))
      return true;
    return false;
  }
  // The stance-1 secret may cut short an attack that has not connected.
  if (command == kCommandSecretVut && life < 3333 && power >= 3000 && Grounded() && Cancelable() &&
      hitResult != kHitGuardPoint && RankAllows(330)) {
    MoveStart(330);
    return true;
  }
  return false;
}

bool CharacterVut::CommandMoveSelect() {
  if (!CommandRowsTry(kCommandRows, stance)) return false;
  // The EX volley started in the air pays its heat at frame 3.
  if (action == 263 && Airborne()) actionVarA = 100;
  return true;
}

bool CharacterVut::DashesSelect() {
  const DashRules rules{static_cast<uint8_t>(stance == 0 ? 1 : 2), true, false};
  if (!DashSelect(command, rules)) return false;
  // Stance 0's air dashes skip their drifting start.
  if (stance == 0 && (action == kActionAirDashForward || action == kActionAirDashBack)) frame = 3;
  return true;
}

// Turned to the opponent first, the stick then picks up, forward or back.
bool CharacterVut::AirJumpUpTapSelect() {
  if (command != CommandUpTap) return false;
  if (!(Airborne() && airActions < 1 && CanStart(kActionAirJumpUp))) return false;
  SequenceRestart();
  InputBufferClear();
  FacingUpdate();
  ++airActions;
  action = stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp;
  return true;
}

bool CharacterVut::ButtonSelectStance0() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool inRun = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 233 : 230);
      return true;
    }
    if (Airborne()) {
      // An air A that cannot start keeps B, C and D out of this tick too.
      MoveTry(207);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(204)) return true;
      if (StandingAllowed() && MoveTry(200)) return true;
    }
  }

  if (ButtonGiven(1)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 234 : 231);
      return true;
    }
    if (Airborne()) {
      MoveTry(208);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(205)) return true;
      if (StandingAllowed()) {
        if (dx > -70 && dx < 70 && MoveTry(201)) return true;
        if (MoveTry(202)) return true;
      }
    }
  }

  if (ButtonGiven(2)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 235 : 232);
      return true;
    }
    if (Airborne()) {
      if (stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 &&
          RankAllows(kActionAirThrow) && !ReactingOrGuarding(opponent.action) && MoveTry(kActionAirThrow))
        return true;
      if (stickY == 1 && MoveTry(223)) {
        // One more try of the air C against the dive just started; an
        // attack that has not connected cannot be cancelled, so the dive
        // stays.
        MoveTry(209);
        return true;
      }
      MoveTry(209);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(206)) return true;
      if (StandingAllowed()) {
        if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && RankAllows(kActionGroundThrow) &&
            !ReactingOrGuarding(opponent.action) && MoveTry(kActionGroundThrow))
          return true;
        if (stickX == facing && MoveTry(225)) return true;
        if (MoveTry(203)) return true;
      }
    }
  }
  return false;
}

bool CharacterVut::ButtonSelectStance1() {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  const bool inRun = action == kActionForwardDash && stickX != -facing;

  if (ButtonGiven(0)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 239 : 236);
      return true;
    }
    if (Airborne()) {
      MoveTry(217);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(214)) return true;
      if (StandingAllowed() && MoveTry(210)) return true;
    }
  }

  if (ButtonGiven(1)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 240 : 237);
      return true;
    }
    if (Airborne()) {
      if (stickY == 1 && MoveTry(227)) return true;
      MoveTry(218);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(215)) return true;
      if (StandingAllowed()) {
        if (stickX == -facing && MoveTry(228)) return true;
        if (dx > -70 && dx < 70 && MoveTry(211)) return true;
        if (MoveTry(212)) return true;
      }
    }
  }

  if (ButtonGiven(2)) {
    if (inRun) {
      MoveStart(stickY == 1 ? 241 : 238);
      return true;
    }
    if (Airborne()) {
      if (stickY == 1 && MoveTry(229)) {
        MoveTry(219);
        return true;
      }
      MoveTry(219);
      return true;
    }
    if (Grounded()) {
      if (DownGiven() && MoveTry(216)) return true;
      if (StandingAllowed()) {
        if (stickX != 0 && opponent.y == 0 && dx > -30 && dx < 30 && RankAllows(kActionGroundThrow) &&
            !ReactingOrGuarding(opponent.action) && MoveTry(kActionGroundThrow))
          return true;
        if (MoveTry(213)) return true;
      }
    }
  }
  return false;
}

// D on the ground changes the stance; not out of the dive's landing.
bool CharacterVut::StanceChangeSelect() {
  if (!ButtonGiven(3)) return false;
  if (action == kActionDiveLanding || !Grounded()) return false;
  return MoveTry(kActionStanceChange);
}
