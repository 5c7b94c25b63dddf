// The class rig (support/class_rig.h) for plinto: two plinto characters on
// the tick driver, over small data written for its moves or over its
// placeholder data.
#pragma once

#include <string>
#include <vector>

#include "characters/plinto/character_plinto.h"
#include "support/class_rig.h"

using PlintoRig = ClassRig<CharacterPlinto, kPlintoProfile>;

// The shared states' sequences and every sequence plinto's code addresses,
// each frame one file frame (three ticks) long, with the frame counts its
// profile asks for.
inline SequenceDurations PlintoSequences() {
  SequenceDurations s = SharedSequences();
  for (const SequenceNeed& need : kPlintoProfile.sequences) {
    std::vector<int32_t>& frames = s[need.id];
    if (frames.size() < need.frames) frames.resize(need.frames, 1);
  }
  // The frames the code waits in last longer than it waits.
  for (const FrameHold& hold : kPlintoProfile.holds) s[hold.id][hold.frame] = hold.ticks / 3 + 1;
  // The forward dash takes off on frame 3 and loops its last two frames
  // after it; the back step loops two frames in the air and lands on a
  // later one.
  s[163] = std::vector<int32_t>(6, 1);
  s[164] = std::vector<int32_t>(7, 1);
  // The jumps take off on frame 3 and land from frame 4.
  for (int id : {4, 5, 6}) s[id] = std::vector<int32_t>(7, 1);
  return s;
}
