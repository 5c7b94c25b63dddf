/*
 * Builds the sequence durations trovel's tests run on and the rig helpers over them.
 * TrovelSequences starts from the shared sequences and stretches them to trovel's profile, and
 * SetUp hands the result to both fighters. Alone puts player 1 alone with a waiting companion,
 * clearing the sub-object ring first so that CompanionSlot finds the companion afterwards.
 */
#include "characters/trovel/trovel_rig.h"

#include <algorithm>

namespace trovel_test {

SequenceDurations TrovelSequences() {
  SequenceDurations s = SharedSequences();
  for (const SequenceNeed& need : kTrovelProfile.sequences) {
    std::vector<int32_t>& frames = s[need.id];
    // A sequence shorter than the profile asks for gets one-unit frames appended, and a longer one
    // keeps every frame it has.
    if (frames.size() < need.frames) frames.resize(need.frames, 1);
  }
  for (const FrameHold& hold : kTrovelProfile.holds) {
    int32_t& duration = s[hold.id][hold.frame];
    // A hold of 10 ticks gives 10 / 3 + 1 = 4 units, twelve ticks at three a unit, so the frame
    // outlasts the wait. A longer duration already there is kept.
    duration = std::max(duration, hold.ticks / 3 + 1);
  }
  // Jumps that take off at frame 2 and land from frame 4; air jumps long
  // enough to come down in them.
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(8, 4);
  return s;
}

void TrovelRig::SetUp() {
  ClassRig::SetUp();
  Fighters(TrovelSequences());
}

void TrovelRig::Alone(double x, double y, double opponentX) {
  driver.players = 1;
  CharacterTrovel& c = T();
  Start(kActionStand, x, y, 1);
  c.companionMode = trovel::kCompanionReady;
  c.shotObjectOut = 0;
  c.shotAnchorX = 0;
  std::fill(std::begin(c.objectVarA), std::end(c.objectVarA), 0);
  std::fill(std::begin(c.objectVarB), std::end(c.objectVarB), 0);
  std::fill(std::begin(c.objectVarC), std::end(c.objectVarC), 0);
  c.objectNext = c.objectOldest = 0;
  CharacterBase& o = *slots[1];
  o.x = opponentX;
  o.y = 0;
  o.facing = opponentX >= x ? -1 : 1;
  o.action = kActionStand;
  o.SequenceRestart();
  o.hitStop = 0;
  o.freezeOpponent = 0;
  c.freezeOpponent = 0;
  c.hitStop = 0;
  ObjectPut(trovel::kCompanionWait, x - 40, 0, 1, 1);
}

int TrovelRig::CompanionSlot() {
  CharacterTrovel& c = T();
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (c.objectActive[i] == 0) continue;
    const uint16_t id = c.objects[i].action;
    // Only these ids count as the companion, and the first active slot holding one is returned.
    const bool companion = (id >= 400 && id <= 428) || id == 436 || id == 437 || id == 446 || (id >= 460 && id <= 462);
    if (companion) return i;
  }
  return -1;
}

SubObject& TrovelRig::Companion() {
  const int slot = CompanionSlot();
  EXPECT_GE(slot, 0) << "no companion";
  // With no companion the expectation fails and slot 0 is used, so callers never index with -1.
  return T().objects[slot < 0 ? 0 : slot];
}

void TrovelRig::CompanionPut(uint16_t id, uint16_t frame, double x, double y, int8_t facing) {
  SubObject& o = Companion();
  o.action = id;
  o.frame = frame;
  o.frameTimer = 0;
  o.x = x;
  o.y = y;
  o.vx = o.vy = o.ay = 0;
  o.facing = facing;
  o.hitResult = 0;
  o.hitsLeft = 0;
  o.hitStop = 0;
  o.movesInFreeze = 0;
}

void TrovelRig::Pose(uint16_t id, uint16_t frame) {
  CharacterTrovel& c = T();
  Enter(c, id);
  c.frame = frame;
  c.vx = c.vy = c.ay = 0;
}

}  // namespace trovel_test
