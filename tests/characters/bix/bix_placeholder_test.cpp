// Bix on the placeholder data set: every shared state entered the way the
// fight enters it, run on the tick driver against a second bix. Whatever the
// state does, the frame it shows stays inside its sequence, no message box
// comes up, and the state comes back to the free states on the ground.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "characters/bix/character_bix.h"
#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

class BixPlaceholderTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    PlaceholderFighters();
  }

  // Player 1 put into `id` at (x, y) with a launch's velocity and knockback.
  void Start(uint16_t id, bool airborne) {
    CharacterBix& c = P1();
    c.x = 300;
    c.y = airborne ? -80 : 0;
    c.vx = airborne ? 1 : 0;
    c.vy = airborne ? -1 : 0;
    c.ay = airborne ? 0.04 : 0;
    // The carried reactions fly straight along their knockback: downward.
    c.knockbackX = -1.2;
    c.knockbackY = id == 68 || id == 69 ? 1.0 : -2.0;
    c.landingVariant = 0;
    c.life = 9999;
    c.power = 3000;
    c.heat = 600;
    c.freezeOpponent = 0;
    P2().x = 400;
    P2().freezeOpponent = 0;
    Enter(c, id);
  }
};

TEST_F(BixPlaceholderTest, EverySharedStateRunsInsideItsSequenceAndComesBack) {
  std::vector<std::pair<uint16_t, bool>> states;
  for (uint16_t id : {1, 2, 3, 7, 8, 13}) states.emplace_back(id, false);
  for (uint16_t id : {4, 5, 6}) states.emplace_back(id, false);
  for (uint16_t id : {9, 14, 15, 16}) states.emplace_back(id, true);
  for (uint16_t id = 50; id <= 58; ++id) states.emplace_back(id, false);
  for (uint16_t id = 59; id <= 71; ++id) states.emplace_back(id, true);
  for (uint16_t id = 72; id <= 77; ++id) states.emplace_back(id, false);
  for (uint16_t id : {82, 86}) states.emplace_back(id, true);
  // The thrown tumble launched from the ground comes down on its frame 1.
  states.emplace_back(81, false);
  for (uint16_t id : {83, 84, 87, 96, 97, 98, 99}) states.emplace_back(id, false);
  for (uint16_t id = 150; id <= 155; ++id) states.emplace_back(id, false);
  for (uint16_t id : {156, 157, 158, 161, 165, 166, 170, 171}) states.emplace_back(id, true);
  for (uint16_t id : {162, 163, 164, 167, 168, 169, 180}) states.emplace_back(id, false);

  for (const auto& [id, airborne] : states) {
    SCOPED_TRACE(id);
    Start(id, airborne);
    int t = 0;
    bool back = false;
    for (; t < 2000 && !back; ++t) {
      Run(1);
      ExpectInside(t);
      back = P1().action < 50 && P1().y == 0 && !(P1().action >= 4 && P1().action <= 16) && P1().action != 9;
    }
    EXPECT_TRUE(back) << id << " still in " << P1().action << " at y " << P1().y;
    // Settle: free, on the ground, nothing frozen.
    Run(200);
    ExpectInside(t);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(BixPlaceholderTest, TheResultPoseAndTheLandingOnlyOnFrameOneHoldTheirLastFrame) {
  // Two states that are meant to stay: the loser's pose, and the follower
  // reaction once it has missed its landing frame. The data set's frame 1
  // of 81 outlasts every flight, so the miss is shown on the shared states'
  // short frames (three ticks each) instead.
  for (const uint16_t id : {uint16_t{kActionResultPose}, uint16_t{81}}) {
    SCOPED_TRACE(id);
    if (id == 81) Fighters();
    Start(id, true);
    for (int t = 0; t < 600; ++t) {
      P1().ActionRun();
      P1().ObjectUpdate();
      P1().Move();
      ExpectInside(t);
    }
    EXPECT_EQ(P1().action, id);
    EXPECT_EQ(P1().frame, P1().FrameCount(id) - 1);
    EXPECT_EQ(P1().y, 0);
  }
}

TEST_F(BixPlaceholderTest, TheSameRunTwiceGivesTheSameStates) {
  auto run = [this] {
    std::vector<uint64_t> hashes;
    PlaceholderFighters();
    host::Srand(31);
    for (const uint16_t id : {uint16_t{163}, uint16_t{83}, uint16_t{64}, uint16_t{165}}) {
      Start(id, id == 64 || id == 165);
      for (int t = 0; t < 300; ++t) {
        Run(1, t % 40 < 20 ? kInputRight : 0);
        hashes.push_back(StateHash(P1()) ^ (StateHash(P2()) << 1));
      }
    }
    return hashes;
  };
  const std::vector<uint64_t> first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
