// A character's input step: the stick, the button edges, the input history
// the command readers scan, and the replay stream of human input.
#include <algorithm>

#include "character/character_base.h"
#include "context/game_context.h"
#include "platform/input.h"

namespace {

// A fresh press of back starts a window of this many ticks (guarding in
// the air and just guards look at it).
constexpr int16_t kBackWindow = 60;
// A button pressed during a dash is kept this many ticks for a chain.
constexpr uint8_t kDashBufferTicks = 15;

}  // namespace

void CharacterBase::InputBufferClear() {
  bufferedAttack = 0;
  bufferedDash = 0;
}

void CharacterBase::InputHistoryClear() {
  std::fill(std::begin(inputHistory), std::end(inputHistory), uint8_t{0});
  command = CommandNone;
}

MotionMatch CharacterBase::MotionFind(int window, std::span<const MotionStep> steps) const {
  return MotionScan(inputHistory, inputHistoryPos, window, facing, steps);
}

void CharacterBase::InputRead() {
  GameContext& context = *gameContext;
  auto roundIdle = [&context] { return context.roundPhase != 0 || context.roundOver != 0; };

  if (cpuControlled != 0) {
    if (context.gameMode == GameMode::Training) {
      // The training dummy only takes its stance.
      std::fill(std::begin(pressed), std::end(pressed), uint8_t{0});
      stickX = 0;
      stickY = context.dummyStance == 1 ? -1 : context.dummyStance == 2 ? 1 : 0;
      return;
    }
    CpuThink();
    if (roundIdle()) {
      std::fill(std::begin(pressed), std::end(pressed), uint8_t{0});
      command = CommandNone;
    }
    return;
  }

  // The device is read in every mode; a replay being played replaces its
  // byte, one being recorded keeps it.
  uint8_t raw = input ? input->Read(side) : 0;
  if (context.replayMode == ReplayMode::Play) {
    raw = static_cast<uint8_t>(context.replayFile.ReadWord() & 0xFF);
  } else if (context.replayMode == ReplayMode::Record) {
    context.replayFile.ReplaySave(raw);
  }

  stickX = 0;
  stickY = 0;
  std::fill(std::begin(pressed), std::end(pressed), uint8_t{0});
  if (raw & kInputUp) {
    stickY = -1;
  } else if (raw & kInputDown) {
    stickY = 1;
  }
  // Both ways held: the one pointing away from the opponent wins.
  if (facing == 1) {
    if (raw & kInputLeft) {
      stickX = -1;
    } else if (raw & kInputRight) {
      stickX = 1;
    }
  } else {
    if (raw & kInputRight) {
      stickX = 1;
    } else if (raw & kInputLeft) {
      stickX = -1;
    }
  }
  for (int b = 0; b < 4; ++b) {
    if (raw & (kInputA << b)) {
      if (held[b] == 0) pressed[b] = 1;
      held[b] = 1;
    } else {
      held[b] = 0;
    }
  }
  if (roundIdle()) {
    std::fill(std::begin(pressed), std::end(pressed), uint8_t{0});
    command = CommandNone;
  }

  uint8_t entry = 0;
  if (stickX == 1) entry |= kInputRight;
  if (stickX == -1) entry |= kInputLeft;
  if (stickY == 1) entry |= kInputDown;
  if (stickY == -1) entry |= kInputUp;
  for (int b = 0; b < 4; ++b)
    if (pressed[b]) entry = static_cast<uint8_t>(entry | (kInputA << b));
  if (inputHistoryPos < 0 || inputHistoryPos >= kInputHistoryLength) inputHistoryPos = 0;
  inputHistory[inputHistoryPos] = entry;

  if (entry > 15) {
    if (action > 199) bufferedAttack = entry;
    if (action >= 163 && action <= 166) {
      bufferedDash = entry;
      bufferedDashTimer = kDashBufferTicks;
    }
  }
  inputHistoryPos = static_cast<int16_t>((inputHistoryPos + 1) % kInputHistoryLength);

  if (stickX == BackDirection() && backTimer == 0 && stickHeld == 0) backTimer = kBackWindow;
  if (Opponent().hitStop == 0 && backTimer > 0) --backTimer;
  stickHeld = stickX != 0 ? 1 : 0;

  CommandRead();
}
