// The class rig (class_rig.h) for tilbor: two tilbor characters on the tick
// driver, over small data with three ticks a frame in both pattern files,
// or over tilbor's placeholder data. The characters can be put straight
// into either form, as the moves and the pickup put them.
#pragma once

#include <cstdint>

#include "characters/tilbor/character_tilbor.h"
#include "support/class_rig.h"

class TilborUnderTest : public CharacterTilbor {
 public:
  using CharacterTilbor::CharacterTilbor;
  // The form's tables and its move list together, as every change does.
  void FormPut(int form) {
    FormSwitch(static_cast<uint8_t>(form));
    inSecondForm = form;
  }
  bool Second() const { return SecondForm(); }
};

class TilborRig : public ClassRig<TilborUnderTest, kTilborProfile> {
 protected:
  // One form's sequences on top of `s`: every sequence the form's code
  // addresses as long as the profile asks, three ticks a frame, the frames
  // its code waits in as long as the profile says.
  static SequenceDurations FormSequences(const FormNeeds& needs, SequenceDurations s) {
    for (const SequenceNeed& need : needs.sequences) {
      std::vector<int32_t>& frames = s[need.id];
      if (frames.size() < need.frames) frames.resize(need.frames, 1);
      for (int32_t& f : frames) f = 1;
    }
    for (const FrameHold& hold : needs.holds) s[hold.id][hold.frame] = hold.ticks / 3 + 1;
    return s;
  }
  static SequenceDurations Sequences() { return FormSequences(kTilborProfile.FirstForm(), SharedSequences()); }
  // The second file starts as a copy of the first, as the data set's does.
  static SequenceDurations SecondSequences() { return FormSequences(kTilborProfile.secondForm, Sequences()); }

  void BothForms() { Fighters(Sequences(), SecondSequences()); }

  // Player 1 put into `id` in `form` at (x, y) facing `facing`, the
  // opponent far off on the side it faces; gauges at rest, its stick and
  // requests cleared, ticks counted from here.
  void StartIn(int form, uint16_t id, double x = 240, double y = 0, int8_t facing = 1) {
    TilborUnderTest& c = P1();
    c.FormPut(form);
    ClassRigBase::Start(id, x, y, facing);
    c.stickX = c.stickY = 0;
    c.voiceRequest = c.soundEffectRequest = kRequestNone;
  }
};
