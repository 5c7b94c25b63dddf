#include "characters/yalde/yalde_rig.h"

#include <algorithm>

namespace yalde_test {

SequenceDurations YaldeSequences() {
  SequenceDurations s = SharedSequences();
  for (const SequenceNeed& need : kYaldeProfile.sequences) {
    const int frames = std::max<int>(need.frames, need.strike == StrikeKind::None ? 0 : need.strikeTo + 1);
    std::vector<int32_t>& d = s[need.id];
    if (static_cast<int>(d.size()) < frames) d.resize(static_cast<size_t>(frames), 1);
  }
  for (const FrameHold& hold : kYaldeProfile.holds) {
    std::vector<int32_t>& d = s[hold.id];
    if (d.size() <= hold.frame) d.resize(hold.frame + 1u, 1);
    d[hold.frame] = std::max<int32_t>(d[hold.frame], hold.ticks / 3 + 1);
  }
  return s;
}

void YaldeRig::SetUp() {
  ClassRig::SetUp();
  if (withData) {
    Fighters(sequences);
  } else {
    FightersUnloaded();
  }
}

}  // namespace yalde_test
