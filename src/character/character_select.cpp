// The rules a class's move selection is made of: when the current action
// may be cut short, how a move starts, the buffered presses, the air jump
// and the dashes.
#include "character/character_common.h"

namespace {

constexpr uint8_t kBufferDown = 0x04;

}  // namespace

bool CharacterCommon::Cancelable() const { return (CurrentFrame().record.flags & kFrameCancelable) != 0; }

bool CharacterCommon::RankAllows(int id) const { return Rank(id) >= CancelLevel(action); }

bool CharacterCommon::AttackRuleHolds() const {
  return action < kActionAttackFirst || (hitResult > 1 && hitResult != kHitGuardPoint);
}

void CharacterCommon::MoveStart(uint16_t id) {
  // An air dash that holds its height takes its gravity away and gives one
  // back only at its own end: a move that cuts it short takes that gravity
  // now, or the character would hang in the air for the rest of the round.
  // A diving dash lifts itself with a negative gravity, which would carry
  // the character off upward for ever in the same way.
  const MovementValues& m = *movement_;
  const bool airDash = action == kActionAirDashForward || action == kActionAirDashBack;
  if (airDash && Airborne() && m.airDashDives) {
    ay = m.dive.exitAy;
  } else if (airDash && Airborne() && ay == 0) {
    ay = m.airDashExitAy;
  }
  // The air just guard gives a missing gravity back on its first tick; one
  // answered on that very tick (it may be answered at once) has not run
  // yet, and out of an air dash the move would hang or rise as well.
  if (action == kActionJustGuardAir && FirstTick() && Airborne()) {
    if (ay == 0) ay = m.airJustGuardAy;
    if (m.airDashDives && ay < 0) ay = m.dive.exitAy;
  }
  if (m.handFallMove != 0 && action == m.handFallMove && id != action && Airborne() && ay == 0) ay = m.handFallAy;
  SequenceRestart();
  InputBufferClear();
  action = id;
}

bool CharacterCommon::MoveTry(uint16_t id) {
  if (!CanStart(id)) return false;
  MoveStart(id);
  return true;
}

void CharacterCommon::MoveStartAt(uint16_t id, uint16_t startFrame) {
  MoveStart(id);
  frame = startFrame;
}

bool CharacterCommon::CommandRowsTry(std::span<const CommandRow> rows, int stance) {
  const uint32_t stanceBit = stance >= 0 && stance < 32 ? uint32_t{1} << stance : 0;
  for (const CommandRow& row : rows) {
    if (command < row.first || command > row.last) continue;
    if ((row.stances & stanceBit) == 0) continue;
    if (power < row.power) continue;
    if (row.heat && !HeatReady()) continue;
    if (row.groundOnly && !Grounded()) continue;
    if (row.airOnly && !Airborne()) continue;
    const uint16_t id = Grounded() ? row.ground : row.air;
    if (!CanStart(row.rankOf != 0 ? row.rankOf : id)) continue;
    MoveStartAt(id, row.startFrame);
    return true;
  }
  return false;
}

void CharacterCommon::SelectBuffersUpkeep() {
  if (action < kActionAttackFirst) bufferedAttack = 0;
  if (bufferedDashTimer > 0) {
    --bufferedDashTimer;
  } else {
    bufferedDash = 0;
  }
  if (bufferedDash == 0) bufferedDashTimer = 0;
}

bool CharacterCommon::ButtonGiven(int b) const {
  if (b < 0 || b > 3) return false;
  const uint8_t bit = static_cast<uint8_t>(kButtonA << b);
  // A press is the value 1 exactly: computer players may leave other values
  // in a button's byte, and those start no move.
  return pressed[b] == 1 || (bufferedAttack & bit) != 0 || (bufferedDash & bit) != 0;
}

bool CharacterCommon::DownGiven() const { return stickY == 1 || DownBuffered(); }

bool CharacterCommon::DownBuffered() const {
  return (bufferedAttack & kBufferDown) != 0 || (bufferedDash & kBufferDown) != 0;
}

bool CharacterCommon::StandingAllowed() const {
  return stickY == 0 || (bufferedAttack & kBufferDown) == 0 || (bufferedDash & kBufferDown) == 0;
}

bool CharacterCommon::HeatReleaseReady() const {
  return (heat >= 500 && hitResult > 1 && hitResult != kHitGuardPoint) || (maxMode > 0 && hitResult > 1);
}

bool CharacterCommon::ConnectedHeatReleaseTry() {
  if (command != CommandDownDown + 2 || !HeatReady()) return false;
  if (hitResult < kHitContact || hitResult == kHitGuardPoint) return false;
  if (!Cancelable() || !RankAllows(kActionHeatRelease)) return false;
  MoveStart(Airborne() ? kActionHeatReleaseAir : kActionHeatRelease);
  return true;
}

bool CharacterCommon::AirJumpSelect() {
  if (!Airborne() || airActions != 0 || !CanStart(kActionAirJumpUp)) return false;
  ++airActions;
  MoveStart(stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp);
  return true;
}

bool CharacterCommon::DashSelect(int16_t code, const DashRules& rules) {
  if (code != CommandDoubleTapLeft && code != CommandDoubleTapRight) return false;
  const int d = code == CommandDoubleTapRight ? 1 : -1;
  const double gap = Opponent().x - x;
  // At the same x the facing decides which way is toward.
  const bool toward = gap != 0 ? d * gap > 0 : d == facing;

  uint16_t dash = 0;
  const bool blocked = rules.airJustGuardBlocks && action == kActionJustGuardAir;
  if (Airborne() && airDashes < rules.airDashLimit && !blocked && Cancelable() && AttackRuleHolds()) {
    if (toward && y < rules.airDashTowardHeight && action != rules.airDashTowardExcept &&
        RankAllows(kActionAirDashForward)) {
      dash = kActionAirDashForward;
    } else if (!toward && RankAllows(kActionAirDashBack)) {
      dash = kActionAirDashBack;
    }
  }
  if (dash == 0 && Grounded() && Cancelable() && AttackRuleHolds()) {
    if (toward && RankAllows(rules.groundForwardDash)) {
      dash = rules.groundForwardDash;
    } else if (!toward && RankAllows(kActionBackStep)) {
      dash = kActionBackStep;
    }
  }
  if (dash == 0) return false;

  // A dash taken again from itself runs on from the frame it is in.
  if (action != dash) SequenceRestart();
  action = dash;
  FacingUpdate();
  if (dash == kActionAirDashForward || dash == kActionAirDashBack) {
    ++airDashes;
    if (rules.airDashUsesAirAction) ++airActions;
  } else if (dash == rules.groundForwardDash || rules.backStepCountsGround) {
    ++groundDashes;
  }
  bufferedAttack = 0;
  return true;
}

bool CharacterCommon::ButtonsSelect(const ButtonRows& rows) {
  const CharacterBase& opponent = Opponent();
  const double dx = x - opponent.x;
  // Only a stick held back keeps the run attacks out during the run.
  const bool running = rows.run != 0 && action == rows.run && stickX != -facing;
  // Hit, held or guarding: no throw takes such an opponent.
  const bool opponentFree = opponent.action < 50 || opponent.action > 156;
  for (int b = 0; b < 3; ++b) {
    if (!ButtonGiven(b)) continue;
    if (running) {
      MoveStart(stickY == 1 ? rows.runLow[b] : rows.runAttack[b]);
      return true;
    }
    if (Airborne()) {
      // The air throw takes only a free opponent in the air, held toward.
      if (b == 2 && stickX == facing && stickY == 0 && dx > -100 && dx < 100 && opponent.y < 0 && opponentFree &&
          MoveTry(rows.airThrow))
        return true;
      if (b == 2 && rows.airForwardC != 0 && stickX == facing && stickY == 0 && MoveTry(rows.airForwardC)) return true;
      MoveTry(rows.air[b]);
      return true;
    }
    if (DownGiven() && MoveTry(rows.crouch[b])) return true;
    if (!StandingAllowed()) continue;
    if (b == 1 && dx > -rows.closeRange && dx < rows.closeRange) {
      if (MoveTry(rows.closeB)) return true;
      if (rows.closeBOnly) continue;
    }
    if (b == 2 && stickX != 0 && (opponent.y == 0 || !rows.throwNeedsFooting) && dx > -rows.throwRange &&
        dx < rows.throwRange && opponentFree && MoveTry(rows.groundThrow))
      return true;
    // Held toward the opponent, C lunges; where the lunge may not cut the
    // current action short, the plain C may.
    const bool toward = b == 2 && rows.towardC != 0 && stickX == facing;
    if (toward && MoveTry(rows.towardC)) return true;
    if (MoveTry(rows.stand[b])) return true;
  }
  return false;
}
