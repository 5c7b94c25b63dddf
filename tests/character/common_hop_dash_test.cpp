// The kit's low hop as a forward dash, the air jumps a hop carries, the air
// dash that takes off on its first tick only, and the meter pieces: a
// class on bix's data with those switches set.
#include <gtest/gtest.h>

#include "support/bix_rig.h"

namespace {

// Switches the kit's forward dash to the hop family. It launches on frame 1, applies gravity only
// from frame 2, can land from frame 2 and lands by frame 4. Its loop bounds are 2 and 4, and it
// ends in a crouch.
MovementValues HopperValues() {
  MovementValues v;
  v.forwardDash = ForwardDashFamily::Hop;
  v.forwardHop.afterimageEveryTick = false;
  v.forwardHop.launchFrame = 1;
  v.forwardHop.vx = 2.0;
  v.forwardHop.vy = -0.5;
  v.forwardHop.ay = 0.05;
  v.forwardHop.landSound = kRequestNone;
  v.forwardHop.landFrom = 2;
  v.forwardHop.landFrame = 4;
  v.forwardHop.landClearsAll = true;
  v.forwardHop.loopFirst = 2;
  v.forwardHop.loopEnd = 4;
  v.forwardHop.gravityFrom = 2;
  v.forwardHop.endAction = kActionCrouch;
  v.airJumpDashBonus = true;
  v.airJumpLandingFrame = 0;
  v.airJumpBackLandingFrame = 2;
  v.airDashTakeoffFirstTickOnly = true;
  v.airDashAfterimage = 3;
  v.airDashTrails = false;
  v.heatReleaseAfterimage = 10;
  return v;
}

// Built once at namespace scope, so every Hopper passes the same values to its base.
const MovementValues kHopperValues = HopperValues();

class Hopper : public CharacterCommon {
 public:
  Hopper(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
         int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kHopperValues) {}
  // No command is ever read and no action chosen, so the character only runs the states a test
  // enters.
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  using CharacterCommon::WidthCut;
};

class CommonHopDashTest : public BixRig {
 protected:
  // Both sequences get six frames of one tick each, so the frame number advances every tick. Slot
  // 0 is cleared before the new Hopper takes it, with slot 1 as its opponent.
  Hopper& Make() {
    SequenceDurations s = BixSequences();
    s[kActionForwardDash] = std::vector<int32_t>(6, 1);
    s[kActionAirJumpBack] = std::vector<int32_t>(6, 1);
    Fighters(s);
    Clear(0);
    auto* h = new Hopper(&slots[1], context.get(), &graphics, &input, &sound, 0);
    slots[0] = h;
    h->DataLoad();
    h->x = 240;
    h->facing = 1;
    return *h;
  }
};

TEST_F(CommonHopDashTest, TheLowHopLoopsInTheAirLandsOnItsFrameAndEndsCrouching) {
  Hopper& h = Make();
  Enter(h, kActionForwardDash);
  Run(3);  // frame 1 begins on the next tick
  Run(1);
  EXPECT_EQ(h.vx, 2.0);
  EXPECT_EQ(h.vy, -0.5) << "no gravity before its own frame";
  int t = 0;
  // The tick cap turns a hop that never reaches frame 4 into a failure rather than a hang. The
  // assert catches a frame that skips past 4.
  while (h.frame != 4 && t < 400) {
    Run(1);
    ++t;
    ASSERT_LE(h.frame, 4);
  }
  EXPECT_EQ(h.y, 0);
  EXPECT_EQ(h.vx, 0);
  EXPECT_EQ(h.ay, 0) << "the landing stops every speed";
  while (h.action == kActionForwardDash && t < 800) {
    Run(1);
    ++t;
  }
  EXPECT_EQ(h.action, kActionCrouch);
}

TEST_F(CommonHopDashTest, AnAirJumpCarriesTheHopOnceAndLandsOnItsOwnFrames) {
  Hopper& h = Make();
  struct Case {
    uint16_t id;
    uint8_t dashes;
    double vx;
    uint8_t after;
  } cases[] = {{kActionAirJumpForward, 1, 1.1, 0}, {kActionAirJumpUp, 1, 0.4, 0}, {kActionAirJumpForward, 2, 0.9, 2}};
  for (const Case& k : cases) {
    Enter(h, k.id);
    h.y = -50;
    h.groundDashes = k.dashes;
    h.ActionRun();
    EXPECT_EQ(h.vx, k.vx);
    EXPECT_EQ(h.groundDashes, k.after);
  }
  // The back air jump lands only from its own frame on; the others at once.
  for (uint16_t id : {kActionAirJumpBack, kActionAirJumpUp}) {
    Enter(h, id);
    h.y = -50;
    h.ActionRun();
    // One pixel up and falling at 2, so the next run reaches the ground while still on frame 0.
    h.y = -1;
    h.vy = 2;
    h.ActionRun();
    ASSERT_EQ(h.frame, 0);
    EXPECT_EQ(h.action, id == kActionAirJumpBack ? kActionAirJumpBack : kActionLanding);
  }
}

TEST_F(CommonHopDashTest, TheAirDashTakesOffOnItsFirstTickWithoutALatch) {
  Hopper& h = Make();
  Enter(h, kActionAirDashForward);
  h.y = -80;
  h.vy = 1.0;
  h.ay = 0.5;
  // One run on the first tick sets the dash speed, clears gravity and leaves actionVarC at 0. The
  // afterimage length takes the value 3 from airDashAfterimage.
  h.ActionRun();
  EXPECT_EQ(h.vx, 1.8);
  EXPECT_EQ(h.ay, 0);
  EXPECT_EQ(h.actionVarC, 0);
  EXPECT_EQ(h.afterimageLength, 3);
}

TEST(CommonMeterWidth, IsCutInWideArithmeticAndKeptInsideThePicture) {
  struct Case {
    int32_t width;
    int64_t value;
    int64_t full;
    int32_t cut;
  } cases[] = {{80, 5000, 10000, 40}, {80, 124, 10000, 0},  {80, 125, 10000, 1},       {80, 10000, 10000, 80},
               {80, 20000, 10000, 80}, {80, -200, 1200, 0}, {80, INT32_MAX, 1200, 80}, {80, 5, 0, 0}};
  for (const Case& k : cases) EXPECT_EQ(Hopper::WidthCut(k.width, k.value, k.full), k.cut) << k.value;
}

}  // namespace
