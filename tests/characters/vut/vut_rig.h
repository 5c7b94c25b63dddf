// Vut's tests stand on the class rig: two vut characters on the battle's own
// tick, over small data written from a table of sequences (every state and
// move vut's code addresses, with frame counts and durations a test can
// count on: a file frame is three ticks). Hits come from the tests
// themselves, which write hitResult the way a connecting attack box would;
// requests are read with their ticks counted from the start of a check
// (RequestsFromHere, VoicesHere, SoundEffectsHere).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_profile.h"
#include "platform/input.h"
#include "support/class_rig.h"

// Four frames of one file frame for every id the class may show, with the
// lengths its scripts count on where four are not enough.
inline SequenceDurations VutDefaultSequences() {
  SequenceDurations s;
  for (int id = 0; id <= 199; ++id) s[id] = Frames(4);
  for (int id = 200; id <= 331; ++id) s[id] = Frames(8);
  for (int id = 404; id <= 454; ++id) s[id] = Frames(4);
  for (int id = 495; id <= 499; ++id) s[id] = Frames(2);
  s[1] = s[2] = Frames(8);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(6);
  s[47] = Frames(5);
  for (int id = 59; id <= 67; ++id) s[id] = Frames(14);
  s[71] = Frames(14);
  s[82] = Frames(18);
  s[96] = Frames(9);
  s[99] = {40, 1, 1};
  s[162] = Frames(14);
  s[164] = Frames(9);
  s[165] = s[166] = Frames(6);
  s[178] = Frames(2);
  s[180] = Frames(9);
  return s;
}

class VutRig : public ClassRig<CharacterVut, kVutProfile> {
 protected:
  // Loaded vut on both sides over the table's data: player 1 at x 240
  // facing right, player 2 at 400 facing left.
  void Fighters(const SequenceDurations& sequences = VutDefaultSequences()) {
    ClassRigBase::Fighters(sequences);
    for (CharacterBase* c : slots) c->voiceRequest = c->soundEffectRequest = kRequestNone;
  }
};
