// Brustelk's specials on the tick driver: the rising attacks with their
// jumps and marks, the mines laid on the ground, in the air and with a hop
// back, the orb throws and the orders to the orb, and the jumping slams.
// Frame n starts on tick 3n + 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"

namespace brustelk_test::specials {
namespace {

constexpr uint8_t kDown = 0x04;

class BrustelkSpecialsTest : public BrustelkRig {
 protected:
  // Objects that keep their marks (a waiting comet reads none) around a
  // point: on it, and just inside and just outside a box of half size
  // (w, h).
  std::vector<int> MarkProbes(double cx, double cy, int w, int h) {
    return {ObjectPut(401, cx, cy), ObjectPut(401, cx + w - 0.5, cy - h + 0.5), ObjectPut(401, cx + w, cy), ObjectPut(401, cx, cy - h)};
  }
  void ExpectProbes(const std::vector<int>& probes) {
    const bool expected[] = {true, true, false, false};
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(P1().objectMarked[probes[i]], expected[i] ? 1 : 0) << i;
    for (int slot : probes) P1().ObjectRemove(static_cast<int16_t>(slot));
  }
};

TEST_F(BrustelkSpecialsTest, TheRisingAttacksJumpMarkAndComeDown) {
  const struct {
    uint16_t id;
    int16_t hits;
    std::vector<int> impulseFrames;
    int16_t gain;
    int landedFrame;
  } rows[] = {{250, 1, {2}, 30, 7}, {251, 2, {2, 5}, 30, 11}, {252, 3, {2, 5, 11}, 45, 22}};
  for (const auto& r : rows) {
    for (const int8_t f : {1, -1}) {
      SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
      const double x = f == 1 ? 200.5 : 440.5;
      Place(x, 0, x + 100 * f);
      P1().power = 0;
      P1().heat = 600;
      P1().groundDashes = 1;
      Start(r.id);
      Run(1);
      EXPECT_EQ(P1().hitsLeft, r.hits);
      EXPECT_EQ(P1().groundDashes, 0);
      EXPECT_EQ(P1().heat, r.id == 252 ? 100.0 + 0.3 : 600.0 + 0.1);  // the gauge refills a little each tick
      EXPECT_EQ(Effects(33).size(), r.id == 252 ? 1u : 0u);
      for (size_t i = 0; i < r.impulseFrames.size(); ++i) {
        const int frame = r.impulseFrames[i];
        while (!(P1().frame == frame && P1().frameTimer == 0)) Run(1);
        // The first two jumps set off the mines above and ahead.
        const bool marks = frame != 11;
        std::vector<int> probes;
        if (marks) probes = MarkProbes(std::trunc(P1().x) + 51 * f, std::trunc(P1().y) - 63, 36, 80);
        Run(1);
        EXPECT_EQ(P1().vy, (frame == 11 ? -2.8 : -2.2) + 0.05);
        if (marks) ExpectProbes(probes);
      }
      EXPECT_EQ(P1().power, r.gain);
      // It never shows the frames past its landing while still in the air.
      int landedAt = -1;
      while (P1().action == r.id && Now() < 400) {
        const bool airborne = P1().y < 0;
        Run(1);
        if (airborne && P1().y == 0 && landedAt < 0) landedAt = P1().frame;
        if (P1().y < 0) {
          EXPECT_LT(P1().frame, r.landedFrame);
        }
      }
      EXPECT_EQ(landedAt, r.landedFrame);
      EXPECT_EQ(P1().action, kActionStand);
    }
  }
  // Started in the air it skips its crouch.
  Place(240, -80);
  Start(250);
  Run(1);
  EXPECT_EQ(P1().frame, 1);
}

TEST_F(BrustelkSpecialsTest, GroundMinesAreLaidOnFrame3For50Power) {
  const struct {
    uint16_t id;
    uint16_t mine;
  } rows[] = {{255, 400}, {256, 406}, {257, 407}};
  for (const auto& r : rows) {
    for (const int8_t f : {1, -1}) {
      SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
      const double x = f == 1 ? 200.5 : 440.5;
      Place(x, 0, x + 100 * f);
      P1().power = 120;
      Start(r.id);
      Run(9);
      EXPECT_EQ(P1().power, 120);
      Run(1);
      EXPECT_EQ(P1().power, 70);
      EXPECT_TRUE(Voiced(10, 1));
      const std::vector<Spawn> mines = SpawnsOf(r.mine);
      ASSERT_EQ(mines.size(), 1u);
      EXPECT_EQ(mines[0].tick, 10);
      EXPECT_EQ(mines[0].x, std::trunc(x) + 30 * f);
      EXPECT_EQ(mines[0].y, -30);
      EXPECT_EQ(mines[0].facing, f);
      EXPECT_EQ(mines[0].layer, 1);
      EXPECT_EQ(mines[0].blendMode, 2);
      EXPECT_EQ(mines[0].protect, 0);
      // The opponent jumps over meanwhile: only the A version turns to it.
      P2().x = x - 100 * f;
      RunWhile(r.id);
      EXPECT_EQ(Now(), 24);
      EXPECT_EQ(P1().facing, r.id == 255 ? -f : f);
    }
  }
}

TEST_F(BrustelkSpecialsTest, AirMinesDropAtOnceAndTheJumpGoesOn) {
  const struct {
    uint16_t id;
    uint16_t mine;
    bool hop;  // 275..277 hop back; 260..262 keep the jump
    uint16_t landing;
  } rows[] = {{260, 400, false, 263}, {261, 406, false, 263}, {262, 408, false, 263},
              {275, 400, true, kActionLanding}, {276, 406, true, kActionLanding}, {277, 408, true, kActionLanding}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    Place(240.5, -120.5);
    P1().vx = 0.7;
    P1().vy = -1.0;
    P1().ay = 0.045;
    P1().power = 51;
    Start(r.id);
    Run(1);
    EXPECT_EQ(P1().power, 1);
    EXPECT_TRUE(Voiced(1, 1));
    const std::vector<Spawn> mines = SpawnsOf(r.mine);
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_EQ(mines[0].x, 270);
    EXPECT_EQ(mines[0].y, -150);
    EXPECT_EQ(mines[0].layer, 1);
    EXPECT_EQ(mines[0].blendMode, 2);
    if (r.hop) {
      EXPECT_EQ(P1().vx, -0.9);
      EXPECT_EQ(P1().vy, -1.5 + 0.05);
    } else {
      EXPECT_EQ(P1().vx, 0.7);
      EXPECT_EQ(P1().vy, -1.0 + 0.045);
    }
    // One mine only, however long the fall: the sequence repeats from frame 1.
    std::vector<int> frames;
    while (P1().action == r.id && Now() < 400) {
      if (P1().frameTimer == 0) frames.push_back(P1().frame);
      Run(1);
    }
    EXPECT_EQ(SpawnsOf(r.mine).size(), 1u);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 0), 0);
    EXPECT_GT(std::count(frames.begin(), frames.end(), 1), 1);
    EXPECT_EQ(P1().action, r.landing);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
  }
  // The landing of the dropped ones stands or crouches.
  for (const bool down : {false, true}) {
    Place(240);
    Start(263);
    Run(9, down ? kDown : 0);
    EXPECT_EQ(P1().action, down ? kActionCrouch : kActionStand);
  }
}

TEST_F(BrustelkSpecialsTest, TheOrbThrowsAndTheOrders) {
  {
    SCOPED_TRACE("TheOrbThrowsSendTheOrbOut");
    const struct {
      uint16_t id;
      uint16_t orb;
      int tick;
      bool ex;
    } rows[] = {{267, 411, 16, false}, {268, 412, 13, false}, {269, 413, 16, true}};
    for (const auto& r : rows) {
      for (const int8_t f : {1, -1}) {
        SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
        const double x = f == 1 ? 200.5 : 440.5;
        Place(x, 0, x + 150 * f);
        P1().heat = 500;
        Start(r.id);
        Run(1);
        EXPECT_EQ(Effects(33).size(), r.ex ? 1u : 0u);
        EXPECT_LT(P1().heat, r.ex ? 1.0 : 500.0 + 1);
        Run(3);
        // It counts as connected from its first new frame on.
        EXPECT_EQ(P1().hitResult, kHitHit);
        Run(r.tick - 5);
        EXPECT_EQ(P1().orbState, 0);
        Run(1);
        EXPECT_EQ(P1().orbState, 1);
        EXPECT_TRUE(Sounded(r.tick, 32));
        const std::vector<Spawn> orbs = SpawnsOf(r.orb);
        ASSERT_EQ(orbs.size(), 1u);
        EXPECT_EQ(orbs[0].x, std::trunc(x) + 33 * f);
        EXPECT_EQ(orbs[0].y, -56);
        EXPECT_EQ(orbs[0].protect, 1);
        EXPECT_EQ(orbs[0].layer, 1);
        EXPECT_EQ(orbs[0].facing, f);
        RunWhile(r.id);
        EXPECT_EQ(P1().action, kActionStand);
      }
    }
  }
  // Counted as connected, an orb throw's cancelable frames give way to
  // another special even when nothing was hit.
  {
    SCOPED_TRACE("AnOrbThrowCancelsIntoASpecialWithoutAHit");
    Place(240);
    P1().power = 100;
    Start(267);
    Run(4);
    for (FrameRecord& f : P1().frameTable->Find(267)->frames) f.flags = kFrameCancelable;
    P1().command = 30;
    P1().ActionSelect();
    EXPECT_EQ(P1().action, 255);
  }
  {
    SCOPED_TRACE("TheOrdersToTheOrbComeOnFrame2");
    const struct {
      uint16_t id;
      int32_t order;
      uint8_t voice;
    } rows[] = {{273, 1, 4}, {274, -1, 3}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(240);
      P1().vx = 1.5;
      P1().groundDashes = 1;
      Start(r.id);
      Run(6);
      EXPECT_EQ(P1().orbCommand, 0);
      EXPECT_EQ(P1().x, 240);
      EXPECT_EQ(P1().groundDashes, 0);
      Run(1);
      EXPECT_EQ(P1().orbCommand, r.order);
      EXPECT_TRUE(Voiced(7, r.voice));
      RunWhile(r.id);
      EXPECT_EQ(Now(), 12);
    }
  }
}


TEST_F(BrustelkSpecialsTest, TheJumpingSlams) {
  {
    SCOPED_TRACE("TheJumpingSlamsLeapMarkAndLand");
    const struct {
      uint16_t id;
      double vx, vy, ay;
      int16_t hits;
      bool laysMine;
    } rows[] = {{270, 1.5, -1.4, 0.09, 2, false}, {271, 0.8, -3.3, 0.09, 2, true}, {272, 1.8, -1.0, 0.03, 1, true}};
    for (const auto& r : rows) {
      for (const int8_t f : {1, -1}) {
        SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
        const double x = f == 1 ? 200.5 : 440.5;
        Place(x, 0, x + 150 * f);
        P1().heat = 500;
        Start(r.id);
        Run(7);
        EXPECT_EQ(P1().hitsLeft, r.hits);
        const std::vector<EffectSlot> launch = Effects(31);
        ASSERT_EQ(launch.size(), 1u);
        EXPECT_EQ(launch[0].mirrored, f == 1 ? 0 : 1);
        EXPECT_EQ(launch[0].layer, 1);
        Run(2);
        EXPECT_EQ(P1().frame, 3);
        EXPECT_EQ(P1().vx, r.vx);
        EXPECT_EQ(P1().vy, r.vy);
        EXPECT_EQ(P1().ay, r.ay);
        // In the air on frames 4 and 5 it sets off the mines under it.
        while (P1().frame < 4) Run(1);
        int marked = 0;
        while (P1().y < 0 && Now() < 400) {
          EXPECT_TRUE(P1().frame == 4 || P1().frame == 5);
          const std::vector<int> probes = MarkProbes(std::trunc(P1().x) - 34 * f, std::trunc(P1().y) - 66, 39, 42);
          Run(1);
          if (P1().y < 0 || P1().frame != 6) {
            ExpectProbes(probes);
            ++marked;
          } else {
            for (int slot : probes) P1().ObjectRemove(static_cast<int16_t>(slot));
          }
        }
        EXPECT_GT(marked, 5);
        ASSERT_EQ(P1().frame, 6);
        EXPECT_TRUE(Sounded(Now(), 35));
        const std::vector<Spawn> mines = SpawnsOf(400);
        const std::vector<Spawn> dust = SpawnsOf(414);
        if (r.laysMine) {
          ASSERT_EQ(mines.size(), 1u);
          ASSERT_EQ(dust.size(), 1u);
          EXPECT_EQ(mines[0].x, std::trunc(P1().x) + 50 * f);
          EXPECT_EQ(mines[0].y, -30);
          EXPECT_EQ(dust[0].x, mines[0].x);
          EXPECT_EQ(mines[0].blendMode, 2);
          if (r.id == 272) {
            EXPECT_EQ(P1().hitsLeft, 1);
          }
        } else {
          EXPECT_TRUE(mines.empty());
        }
        RunWhile(r.id);
        EXPECT_EQ(P1().action, kActionStand);
      }
    }
  }
  // The landing of the first slam sets off the mines before it.
  {
    SCOPED_TRACE("TheFirstSlamsLandingMarksAhead");
    Place(200.5, 0, 350);
    Start(270);
    while (!(P1().frame >= 4 && P1().y + P1().vy + P1().ay > 0)) Run(1);
    const std::vector<int> probes = MarkProbes(std::trunc(P1().x) + 39, -35, 70, 75);
    Run(1);
    ASSERT_EQ(P1().frame, 6);
    ExpectProbes(probes);
  }
  // Down on frame 6, the slam goes on with the ticks its flight frame has
  // run: landing late in the frame it gets up a frame sooner.
  {
    SCOPED_TRACE("TheLandingKeepsTheFlightFramesTicks");
    const struct {
      uint16_t id;
      uint16_t frameTimer;
      int frame;
      uint16_t frameTimerAfter;
    } rows[] = {{270, 0, 6, 1}, {270, 2, 7, 0}, {271, 1, 6, 2}, {272, 2, 7, 0}};
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.id << " landing at frame timer " << r.frameTimer);
      Place(200.5, 0, 350);
      P1().heat = 500;
      Start(r.id);
      while (P1().frame < 4) Run(1);
      P1().frameTimer = r.frameTimer;
      P1().y = -0.5;
      P1().vy = 1.0;
      Run(1);
      EXPECT_EQ(P1().y, 0);
      EXPECT_EQ(P1().frame, r.frame);
      EXPECT_EQ(P1().frameTimer, r.frameTimerAfter);
    }
  }
}


// The slams connect only from the landing (frame 7) on; the heavy ones may
// also connect as they leap (frame 3), and the EX one on every frame while
// it has a hit armed (here spent on frame 3, armed again by the landing).
TEST_F(BrustelkSpecialsTest, TheSlamsConnectOnlyWhereTheyMay) {
  const struct {
    uint16_t id;
    std::vector<int> open;
  } rows[] = {{270, {7}}, {271, {3, 7}}, {272, {3, 7, 8}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    Place(240);
    P1().heat = 500;
    Start(r.id);
    std::vector<int> open;
    int last = 0;
    while (P1().action == r.id && Now() < 400) {
      P1().hitResult = 5;
      Run(1);
      if (P1().action == r.id && P1().frame != last && P1().frameTimer == 0 && P1().hitResult == 0)
        open.push_back(P1().frame);
      last = P1().frame;
      // A spent hit: the EX slam keeps its results from there on.
      if (P1().frame == 3) P1().hitsLeft = 0;
    }
    EXPECT_EQ(open, r.open);
  }
}


}  // namespace
}  // namespace brustelk_test::specials
