#include "characters/jask/jask_rig.h"

#include <algorithm>

namespace jask_test {

SequenceDurations JaskSequences() {
  SequenceDurations s = SharedSequences();
  // Every sequence jask's code addresses, as long as it asks, a file frame
  // a frame; the frames it waits in as long as it waits.
  for (const SequenceNeed& need : kJaskProfile.sequences) {
    const int frames = std::max<int>(need.frames, need.strike == StrikeKind::None ? 0 : need.strikeTo + 1);
    std::vector<int32_t>& d = s[need.id];
    if (static_cast<int>(d.size()) < frames) d.resize(static_cast<size_t>(frames), 1);
  }
  for (const FrameHold& hold : kJaskProfile.holds) {
    std::vector<int32_t>& d = s[hold.id];
    if (d.size() <= hold.frame) d.resize(hold.frame + 1u, 1);
    d[hold.frame] = std::max<int32_t>(d[hold.frame], hold.ticks / 3 + 1);
  }
  return s;
}

void JaskRig::SetUp() {
  ClassRig::SetUp();
  if (withData) {
    Fighters(sequences);
  } else {
    FightersUnloaded();
  }
}

void JaskRig::Start(uint16_t id, double x, double y, int8_t facing) {
  for (int side = 0; side < 2; ++side) {
    CharacterJask& c = J(side);
    FieldsClear(c.privateMeter, c.powerTickCounter, c.stillTicks, c.fallCount, c.fallTimer, c.fallSide,
                c.skyObjectsOut, c.shotsOut, c.groundObjectsOut);
  }
  ClassRig::Start(id, x, y, facing);
}

}  // namespace jask_test
