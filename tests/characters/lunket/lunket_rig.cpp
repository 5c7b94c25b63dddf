/*
 * Builds the sequence data lunket's tests run on and the rig's setup, start and input steps: SetUp
 * loads LunketSequences into the fighters unless withData is off, and Start clears lunket's
 * counters on both sides before the shared start.
 */
#include "characters/lunket/lunket_rig.h"

#include <algorithm>

namespace lunket_test {

SequenceDurations LunketSequences() {
  SequenceDurations s = SharedSequences();
  // Every sequence lunket's code addresses, as long as it asks, a file
  // frame a frame; the frames it waits in as long as it waits.
  for (const SequenceNeed& need : kLunketProfile.sequences) {
    // A sequence with a strike needs frames through strikeTo: frames 4 with strikeTo 6 makes 7.
    const int frames = std::max<int>(need.frames, need.strike == StrikeKind::None ? 0 : need.strikeTo + 1);
    std::vector<int32_t>& d = s[need.id];
    if (static_cast<int>(d.size()) < frames) d.resize(static_cast<size_t>(frames), 1);
  }
  for (const FrameHold& hold : kLunketProfile.holds) {
    std::vector<int32_t>& d = s[hold.id];
    if (d.size() <= hold.frame) d.resize(hold.frame + 1u, 1);
    // At three ticks a frame, a 10-tick hold makes duration 4, kept if the frame already lasts
    // longer.
    d[hold.frame] = std::max<int32_t>(d[hold.frame], hold.ticks / 3 + 1);
  }
  return s;
}

void LunketRig::SetUp() {
  ClassRig::SetUp();
  if (withData) {
    Fighters(sequences);
  } else {
    FightersUnloaded();
  }
}

void LunketRig::Start(uint16_t id, double x, double y, int8_t facing, int level) {
  for (int side = 0; side < 2; ++side) {
    CharacterLunket& c = L(side);
    FieldsClear(c.shotObjectOut, c.placedObjectOut, c.superCounter, c.superLevel, c.auraLevel, c.auraEffectTimer,
                c.auraPaletteStep, c.auraOverlayStep, c.auraTime);
  }
  ClassRig::Start(id, x, y, facing);
  P1().auraLevel = level;
  if (level == 3) P1().auraTime = CharacterLunket::kAuraTimeFull;
}

void LunketRig::Press(uint8_t buttons, int8_t stickX, int8_t stickY) {
  CharacterLunket& c = P1();
  // Bit 4 + b of buttons is button b.
  for (int b = 0; b < 4; ++b) c.pressed[b] = (buttons >> (4 + b) & 1) != 0 ? 1 : 0;
  c.stickX = stickX;
  c.stickY = stickY;
}

}  // namespace lunket_test
