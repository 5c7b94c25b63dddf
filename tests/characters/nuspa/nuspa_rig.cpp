/*
 * Builds the sequence lengths that nuspa's tests load, and drives nuspa's form state for them.
 * NuspaSequences adds every sequence the profile names to the shared states. Start puts player 1
 * back in the first form before the rig's own start runs. SecondFormPut enters the second form by
 * playing the transformation's closing tick.
 */
#include "characters/nuspa/nuspa_rig.h"

#include <algorithm>

namespace nuspa_test {

SequenceDurations NuspaSequences() {
  SequenceDurations s = SharedSequences();
  for (const SequenceNeed& need : kNuspaProfile.sequences) {
    // A striking sequence needs frames up to strikeTo, so frames 3 with strikeTo 5 gives 6. New
    // frames get duration 1, and no sequence is ever shortened.
    const size_t frames = std::max<size_t>(need.frames, need.strike != StrikeKind::None ? need.strikeTo + 1u : 1u);
    std::vector<int32_t>& d = s[need.id];
    if (d.size() < frames || need.id >= kActionAttackFirst) d.resize(std::max(frames, d.size()), 1);
  }
  // A frame that is waited in gets ticks / 3 + 1 units, so at three ticks a unit it lasts longer
  // than the wait: 90 ticks give 31 units, which is 93 ticks.
  for (const FrameHold& hold : kNuspaProfile.holds) s[hold.id][hold.frame] = hold.ticks / 3 + 1;
  return s;
}

void NuspaRig::SetUp() {
  ClassRig::SetUp();
  Reset();
}

void NuspaRig::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterNuspa& c = P1();
  if (c.formFlag == 1) {
    // The second form runs out on its last tick.
    c.stockCount = CharacterNuspa::kFormStock;
    c.formTime = 1;
    c.ActionPre();
  }
  FieldsClear(c.stockCharge, c.stockCount, c.formTime, c.paletteCycle, c.superLevel, c.armorTimer, c.noGuardTimer);
  ClassRig::Start(id, x, y, facing);
}

void NuspaRig::SecondFormPut(int32_t time, int side) {
  // The transformation's last tick.
  CharacterNuspa& c = N(side);
  const uint16_t was = c.action;
  Enter(c, CharacterNuspa::kTransformation);
  c.actionVarC = 8;
  // Setting the last frame one tick before its end makes ActionRun play just the closing tick.
  // Both sides' stops and freezes are cleared first so that tick runs.
  c.frame = static_cast<uint16_t>(c.FrameCount(CharacterNuspa::kTransformation) - 1);
  c.frameTimer = static_cast<uint16_t>(c.CurrentFrame().sprite.duration - 1);
  c.hitStop = 0;
  N(1 - side).freezeOpponent = 0;
  c.ActionRun();
  ASSERT_EQ(c.formFlag, 1);
  c.formTime = time;
  c.freezeOpponent = 0;
  // Only after the form is entered are the given time set and the old action restored.
  Enter(c, was);
}

}  // namespace nuspa_test
