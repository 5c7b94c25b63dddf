/*
 * Each override logs a Call holding the op, the current action and any argument, then runs the
 * test's std::function body or a fallback. The command reader's fallback is the reference reader
 * and the action runner's is a small frame-and-velocity machine. Other overrides fall back to the
 * base class or to nothing. SequenceRestart, ObjectRemove and FightReset also clear the class's
 * own fields before they defer to CharacterBase. The machine restarts sequences through
 * SequenceRestart, so every transition it makes also shows up in the call log.
 */
#include "support/test_character.h"

#include <algorithm>
#include <cstring>

TestCharacter::TestCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                             Sound* sound, int8_t side, const char* name)
    : CharacterBase(opponentSlot, gameContext, graphics, input, sound, side) {
  // The name fills at most the 16 bytes, without a closing zero when it is
  // that long.
  const size_t length = strnlen(name, sizeof dataName);
  std::memcpy(dataName, name, length);
  std::fill(dataName + length, dataName + sizeof dataName, '\0');
  pictureMax = kPictureMax;
  winQuoteCount = 2;
  winQuoteOpponents[0] = 3;
  // Grab point i is set to (10*i, -20*i), so point 2 sits at (20, -40); FightReset puts back these
  // same values.
  for (int i = 0; i < kGrabPointCount; ++i) {
    grabPointX[i] = static_cast<int16_t>(10 * i);
    grabPointY[i] = static_cast<int16_t>(-20 * i);
  }
  actionVarA = actionVarB = actionVarC = 0;
  ownMeter = 0;
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
}

TestCharacter::~TestCharacter() {
  if (onDestroy) onDestroy();
}

const char* TestCharacter::OpName(Op op) {
  switch (op) {
    case Op::SequenceRestart: return "SequenceRestart";
    case Op::DrawOverlay: return "DrawOverlay";
    case Op::CommandRead: return "CommandRead";
    case Op::GroundControl: return "GroundControl";
    case Op::ActionSelect: return "ActionSelect";
    case Op::CpuThink: return "CpuThink";
    case Op::ActionRun: return "ActionRun";
    case Op::ObjectUpdate: return "ObjectUpdate";
    case Op::ActionPre: return "ActionPre";
    case Op::ObjectRemove: return "ObjectRemove";
    case Op::DataLoad: return "DataLoad";
    case Op::FightReset: return "FightReset";
  }
  return "?";
}

std::vector<TestCharacter::Op> TestCharacter::Ops() const {
  std::vector<Op> ops;
  for (const Call& call : calls) ops.push_back(call.op);
  return ops;
}

int TestCharacter::Count(Op op) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
}

void TestCharacter::SequenceRestart() {
  Log(Op::SequenceRestart);
  // The per-action variables are zeroed on every restart, including the ones the default action
  // machine makes through start().
  actionVarA = actionVarB = actionVarC = 0;
  CharacterBase::SequenceRestart();
}

void TestCharacter::DrawOverlay() {
  Log(Op::DrawOverlay);
  if (onDrawOverlay) onDrawOverlay(*this);
}

void TestCharacter::CommandRead() {
  Log(Op::CommandRead);
  if (onCommandRead) {
    onCommandRead(*this);
  } else {
    StandardCommandRead();
  }
}

void TestCharacter::GroundControl() {
  Log(Op::GroundControl);
  if (onGroundControl) {
    onGroundControl(*this);
  } else {
    CharacterBase::GroundControl();
  }
}

void TestCharacter::ActionSelect() {
  Log(Op::ActionSelect);
  if (onActionSelect) onActionSelect(*this);
}

void TestCharacter::CpuThink() {
  Log(Op::CpuThink);
  if (onCpuThink) onCpuThink(*this);
}

void TestCharacter::ActionRun() {
  Log(Op::ActionRun);
  if (onActionRun) {
    onActionRun(*this);
  } else {
    StandardActionRun();
  }
}

void TestCharacter::ObjectUpdate() {
  Log(Op::ObjectUpdate);
  if (onObjectUpdate) onObjectUpdate(*this);
}

void TestCharacter::ActionPre() {
  Log(Op::ActionPre);
  if (onActionPre) onActionPre(*this);
}

void TestCharacter::ObjectRemove(int16_t index) {
  // The call is logged before the range check, so an out-of-range index is still recorded and
  // still passed on to the base class.
  Log(Op::ObjectRemove, index);
  if (index >= 0 && index < kSubObjectCount) {
    objectVarA[index] = objectVarB[index] = objectVarC[index] = 0;
  }
  CharacterBase::ObjectRemove(index);
}

void TestCharacter::DataLoad() {
  Log(Op::DataLoad);
  CharacterBase::DataLoad();
}

void TestCharacter::FightReset() {
  Log(Op::FightReset);
  ownMeter = 0;
  // The action variables are left alone here because SequenceRestart already clears them.
  for (int i = 0; i < kGrabPointCount; ++i) {
    grabPointX[i] = static_cast<int16_t>(10 * i);
    grabPointY[i] = static_cast<int16_t>(-20 * i);
  }
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
  CharacterBase::FightReset();
}

void TestCharacter::StandardCommandRead() {
  // The command is cleared first, so it stays CommandNone when nothing below matches.
  command = CommandNone;
  // found sets the command to the base code plus match.Button() when withButton is true, or to the
  // bare code otherwise.
  auto found = [this](int window, std::span<const MotionStep> steps, int16_t code, bool withButton) {
    MotionMatch match = MotionFind(window, steps);
    if (!match) return false;
    command = static_cast<int16_t>(code + (withButton ? match.Button() : 0));
    return true;
  };
  // The scan stops at the first match, so a motion listed earlier wins. The double-quarter motions
  // are only tried when power is at least 1000.
  if (power > 999 && found(90, motion::kDoubleQuarterForward, CommandDoubleQuarterForward, true)) return;
  if (power > 999 && found(90, motion::kDoubleQuarterBack, CommandDoubleQuarterBack, true)) return;
  if (found(60, motion::kForwardDownForward, CommandForwardDownForward, true)) return;
  if (found(45, motion::kQuarterForward, CommandQuarterForward, true)) return;
  if (found(45, motion::kQuarterBack, CommandQuarterBack, true)) return;
  if (found(5, motion::kUpTap, CommandUpTap, false)) return;
  // The down-down codes are offset per button: A gives +0, B +1, C +2, and D +3 only while getting
  // up.
  if (action == kActionGetUp && found(90, motion::DownDownWith(kButtonD).steps, CommandDownDown + 3, false)) return;
  if (found(90, motion::DownDownWith(kButtonC).steps, CommandDownDown + 2, false)) return;
  if (found(45, motion::DownDownWith(kButtonB).steps, CommandDownDown + 1, false)) return;
  if (found(45, motion::DownDownWith(kButtonA).steps, CommandDownDown, false)) return;
  if (found(45, motion::kDoubleTapRight, CommandDoubleTapRight, false)) return;
  found(45, motion::kDoubleTapLeft, CommandDoubleTapLeft, false);
}

void TestCharacter::StandardActionRun() {
  // During hit stop or the opponent's freeze nothing advances, not even the frame timer.
  if (hitStop > 0 || Opponent().freezeOpponent > 0) return;
  auto start = [this](uint16_t next) {
    action = next;
    SequenceRestart();
  };
  const bool jump = (action >= kActionJumpUp && action <= kActionJumpBack) ||
                    (action >= kActionHighJumpUp && action <= kActionHighJumpBack) ||
                    (action >= kActionAirJumpUp && action <= kActionAirJumpBack);
  switch (action) {
    case kActionWalkForward: vx = 2.0; break;
    case kActionWalkBack: vx = -1.5; break;
    case kActionStand:
    case kActionCrouch:
    case kActionStandUp:
    case kActionCrouchDown:
    case kActionLanding: vx = 0; break;
    default: break;
  }
  // Take-off speed is set only on the first tick of frame 0. kind is the offset within the
  // action's jump range: offset 1 gets vx 4.0, offset 2 gets -3.0, and the rest get 0. A high jump
  // at offset 1 starts at vy -10, vx 4.
  if (jump && frame == 0 && frameTimer == 0) {
    const bool high = action >= kActionHighJumpUp && action <= kActionHighJumpBack;
    vy = high ? -10.0 : -8.0;
    const int kind = (action - (high                         ? kActionHighJumpUp
                                : action >= kActionAirJumpUp ? kActionAirJumpUp
                                                             : kActionJumpUp));
    vx = kind == 1 ? 4.0 : kind == 2 ? -3.0 : 0.0;
    ay = 0.5;
  }
  if (jump || action == kActionFall) {
    vy += ay;
    // The fighter lands when the coming step, while falling, would reach or pass y = 0. For
    // example, y = -2 with vy = 2.5 lands. The return skips frame timing for that tick.
    if (y + vy >= 0 && vy > 0) {
      VelocityClear();
      y = 0;
      start(kActionLanding);
      return;
    }
  }
  // Frame timing; a duration of 0 ends the sequence.
  ++frameTimer;
  if (frameTimer >= CurrentFrame().sprite.duration) {
    frameTimer = 0;
    ++frame;
    // When a sequence ends, StandUp, Landing and every attack return to Stand, CrouchDown goes to
    // Crouch, and jumps go to Fall. Any other action loops from frame 0.
    if (frame >= FrameCount(action)) {
      frame = 0;
      if (action == kActionStandUp || action == kActionLanding || action >= kActionAttackFirst) {
        start(kActionStand);
      } else if (action == kActionCrouchDown) {
        start(kActionCrouch);
      } else if (jump) {
        start(kActionFall);
      }
    }
  }
}
