// EXtilbor's supers as they play out: the rush grabs' reach and rush, the
// carry that runs the opponent into a wall, and the leap that hangs through
// its flash and dives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

using X = CharacterEXtilbor;

class EXtilborSupersTest : public EXtilborRig {};

std::vector<int> FramesFromTo(int first, int last) {
  std::vector<int> frames;
  for (int f = first; f <= last; ++f) frames.push_back(f);
  return frames;
}

// The rush grabs run on player 1's body alone, so that nobody moves and the
// opponent stays as far as the row puts it. Frames of three ticks: the rush
// sets off on frame 6 (tick 18); an opponent less than 80 pixels ahead, or
// behind, sends the move on the next tick straight to its grab frame 10;
// else frames 8 and 9 are rushed through 3, 5 or 7 times by level before
// the grab frames 10 to 13 play out.
TEST_F(EXtilborSupersTest, TheRushGrabsSkipToTheGrabWithin80PixelsAndElseRush3Or5Or7Times) {
  struct Row {
    const char* name;
    uint16_t id;
    int8_t facing;
    double ahead;  // the opponent in front of EXtilbor (behind when below 0)
    int rushes;    // passes through frames 8 and 9; 0: skipped from frame 6
    double vx;     // the rush's speed
    int16_t powerLeft;
  } rows[] = {
      {"far, level 1", 309, 1, 300, 3, 1.3, 2000},
      {"far, level 2", 311, -1, 300, 5, 1.7, 1000},
      {"far, level 3", 313, 1, 300, 7, 2.1, 0},
      {"80 ahead is not within reach", 309, 1, 80, 3, 1.3, 2000},
      {"79 ahead", 309, 1, 79, 0, 1.3, 2000},
      {"79 ahead, facing left", 311, -1, 79, 0, 1.7, 1000},
      {"behind", 313, 1, -30, 0, 2.1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Start(r.id, 300, 0, r.facing);
    P1().power = 3000;
    P2().x = 300 + r.ahead * r.facing;
    std::vector<int> frames;
    int ticks = 0;
    double vxAtGrab = -1;
    while (P1().action == r.id && ticks < 300) {
      Body();
      ++ticks;
      if (P1().action != r.id) break;
      if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
      if (P1().frame == 10 && vxAtGrab < 0) vxAtGrab = P1().vx;
    }
    std::vector<int> expected;
    if (r.rushes == 0) {
      expected = FramesFromTo(0, 6);
    } else {
      expected = FramesFromTo(0, 9);
      for (int pass = 1; pass < r.rushes; ++pass) expected.insert(expected.end(), {8, 9});
    }
    const std::vector<int> grab = FramesFromTo(10, 13);
    expected.insert(expected.end(), grab.begin(), grab.end());
    EXPECT_EQ(frames, expected);
    // Three ticks a frame, and the skip's own tick.
    EXPECT_EQ(ticks, r.rushes == 0 ? 18 + 1 + 12 : 42 + 6 * (r.rushes - 1));
    EXPECT_EQ(vxAtGrab, r.vx);
    EXPECT_EQ(P1().power, r.powerLeft);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

// The carry sets off on frame 5 (tick 15) at 3.5 a tick with the opponent
// laid 40 pixels ahead, striking it for 80 at the start of frames 6, 8 and
// 10 and going round frames 5 to 10 (a carry loop each time) until
// EXtilbor's own x passes 610 or 30. There the opponent is thrown off for
// 3000 with the finisher, and EXtilbor flies back, falling 0.035 faster a
// tick, until it lands in its own ground hit.
TEST_F(EXtilborSupersTest, TheCarryRunsTheOpponentIntoAWallThrowsItOffAndLandsInTheGroundHit) {
  struct Row {
    const char* name;
    double x;
    int8_t facing;
    int releaseTick;
    int blows;  // of 80 before the wall
    std::vector<int> loopTicks;
  } rows[] = {
      {"to the right wall", 560, 1, 30, 2, {}},
      {"to the left wall", 80, -1, 30, 2, {}},
      // 310 pixels at 3.5 a tick: round five times, the fifth cut short.
      {"from mid-stage, round until the wall", 300, 1, 104, 15, {33, 51, 69, 87}},
  };
  SpawnsRecord();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Start(X::kCarrySuper, r.x, 0, r.facing);
    SpawnsFromHere();
    P1().power = 1000;
    Enter(P2(), kActionStand);
    P2().life = 20000;
    int blows = 0;
    int releaseTick = 0;
    double lastX = P1().x;
    double xAtRelease = 0;
    for (int t = 1; t <= 200 && releaseTick == 0; ++t) {
      const int32_t lifeBefore = P2().life;
      const int32_t blow = Damage(80);
      const int32_t wall = Damage(3000);
      lastX = P1().x;
      Run(1);
      if (P2().action == X::kTossed) {
        releaseTick = t;
        xAtRelease = lastX;
        EXPECT_EQ(lifeBefore - P2().life, wall);
        break;
      }
      ASSERT_EQ(P1().action, X::kCarrySuper);
      if (P2().life != lifeBefore) {
        EXPECT_EQ(lifeBefore - P2().life, blow) << "tick " << t;
        ++blows;
      }
      if (t > 15) {
        EXPECT_EQ(P2().action, kActionLying) << "tick " << t;
        EXPECT_EQ(P2().x, lastX + 40 * r.facing) << "tick " << t;
      }
    }
    ASSERT_EQ(releaseTick, r.releaseTick);
    EXPECT_TRUE(r.facing == 1 ? xAtRelease > 610 : xAtRelease < 30) << xAtRelease;
    EXPECT_EQ(blows, r.blows);
    std::vector<int> loops;
    for (const Spawn& s : SpawnsOf(X::kCarryLoop)) loops.push_back(s.tick);
    EXPECT_EQ(loops, r.loopTicks);
    ASSERT_EQ(SpawnsOf(X::kCarry).size(), 1u);
    EXPECT_EQ(SpawnsOf(X::kCarry)[0].tick, 15);
    // Thrown off the wall.
    EXPECT_EQ(P2().knockbackX, -6.0);
    EXPECT_EQ(P2().knockbackY, -3.5);
    EXPECT_EQ(P2().y, -5.0);
    EXPECT_EQ(P2().x, xAtRelease + 40 * r.facing);
    const std::vector<Spawn> finisher = SpawnsOf(X::kFinisher);
    ASSERT_EQ(finisher.size(), 1u);
    EXPECT_EQ(finisher[0].tick, r.releaseTick);
    EXPECT_EQ(finisher[0].x, std::trunc(xAtRelease) + 40 * r.facing);
    EXPECT_EQ(finisher[0].y, -11);
    EXPECT_TRUE(Voiced(r.releaseTick, X::kVoiceFinish));
    EXPECT_EQ(context->shakeAmplitude, 20);
    EXPECT_EQ(P1().vx, -6.0);
    // The flight back: up and down again under 0.035 a tick, the last two
    // frames going round.
    int flight = 0;
    double vy = P1().vy;
    EXPECT_EQ(vy, -3.5);
    while (P1().action == X::kCarrySuper && flight < 400) {
      Run(1);
      ++flight;
      if (P1().action != X::kCarrySuper) break;
      EXPECT_LT(P1().y, 0) << "flight tick " << flight;
      EXPECT_NEAR(P1().vy, vy + 0.035, 1e-9) << "flight tick " << flight;
      vy = P1().vy;
      if (flight > 9) {
        EXPECT_TRUE(P1().frame == 12 || P1().frame == 13) << P1().frame;
      }
    }
    // 3.5 up at 0.035 a tick: a hundred ticks up and a hundred down.
    EXPECT_NEAR(flight, 200, 1);
    EXPECT_EQ(P1().action, kActionGroundHit);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
  }
}

// The leap rises from frame 2 at 10 pixels a tick under 0.045; falling and
// within 90 pixels of the ground in frame 4 it hangs, still, through the
// 120 ticks of its flash's freeze, then dives at 10 a tick and lands on
// the opponent: 4500, a 300-tick hit stop, the impact beside it; the move
// plays its last frames on the ground and lifts its darkening.
TEST_F(EXtilborSupersTest, TheLeapHangsThroughItsFlashThenDivesAndLandsWithItsImpact) {
  struct Row {
    double x;
    int8_t facing;
  } rows[] = {{240, 1}, {400, -1}};
  SpawnsRecord();
  for (const Row& r : rows) {
    SCOPED_TRACE(int{r.facing});
    Start(X::kLeapSuper, r.x + 0.6, 0, r.facing);
    SpawnsFromHere();
    P1().power = 1000;
    Enter(P2(), kActionStand);
    P2().life = 20000;
    int t = 0;
    int leapTick = 0;
    int hangTick = 0;
    int diveTick = 0;
    int impactTick = 0;
    double yBefore = 0;
    double hangY = 0;
    while (P1().action == X::kLeapSuper && t < 1000) {
      yBefore = P1().y;
      const double vyBefore = P1().vy;
      const int32_t varBefore = P1().actionVarA;
      const int32_t damage = Damage(4500);
      const int32_t lifeBefore = P2().life;
      Run(1);
      ++t;
      CharacterEXtilbor& c = P1();
      if (leapTick == 0 && c.vy == -10.0) {
        leapTick = t;
        EXPECT_EQ(c.frame, 2);
        EXPECT_EQ(c.ay, 0.045);
        continue;
      }
      if (leapTick == 0 || c.action != X::kLeapSuper) continue;
      if (hangTick == 0 && c.actionVarA == 1) {
        hangTick = t;
        hangY = c.y;
        EXPECT_EQ(c.frame, 4);
        EXPECT_GT(yBefore, -90.0);
        EXPECT_GT(vyBefore, 0);
        EXPECT_EQ(c.vy, 0);
        EXPECT_EQ(c.power, 0) << "the flash's cost";
        EXPECT_EQ(c.freezeOpponent, 120 - 1);
        EXPECT_GT(c.darkenFrames, 1000);
        ExpectEffect(sfx::kSuperFlashEffect3, {std::trunc(r.x + 0.6) - 25 * r.facing, std::trunc(yBefore) - 60, 2, 1,
                                               sfx::kSuperFlash3});
        continue;
      }
      if (hangTick == 0) {
        // Rising and falling freely, not yet low enough to hang.
        EXPECT_NEAR(c.vy, vyBefore + 0.045, 1e-9) << "tick " << t;
        EXPECT_TRUE(yBefore <= -90.0 || vyBefore <= 0) << "tick " << t;
        continue;
      }
      if (diveTick == 0 && c.actionVarA == 2) {
        diveTick = t;
        EXPECT_EQ(c.vy, 10.0);
        continue;
      }
      if (diveTick == 0) {
        EXPECT_EQ(c.y, hangY) << "hanging, tick " << t;
        EXPECT_EQ(varBefore, 1);
        continue;
      }
      if (impactTick == 0 && c.frame == 5) {
        impactTick = t;
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.vx, 0);
        EXPECT_EQ(c.vy, 0);
        EXPECT_EQ(lifeBefore - P2().life, damage);
        EXPECT_EQ(lifeBefore, 20000) << "the only blow";
        EXPECT_EQ(P2().hitStop, 300 - 1);
        EXPECT_TRUE(Sounded(t, 22));
        EXPECT_EQ(context->shakeAmplitude, 10);
        const std::vector<Spawn> impact = SpawnsOf(X::kImpact);
        ASSERT_EQ(impact.size(), 1u);
        EXPECT_EQ(impact[0].x, std::trunc(r.x + 0.6) + 17 * r.facing);
        EXPECT_EQ(impact[0].y, 11);
        EXPECT_EQ(impact[0].facing, r.facing);
        continue;
      }
      if (impactTick == 0) {
        EXPECT_NEAR(c.vy, vyBefore + 0.045, 1e-9) << "diving, tick " << t;
      }
    }
    EXPECT_GT(leapTick, 0);
    EXPECT_EQ(diveTick - hangTick, 120) << "the hang lasts the freeze";
    EXPECT_GT(impactTick, diveTick);
    EXPECT_LT(impactTick - diveTick, 10) << "from below 90 pixels at 10 a tick";
    EXPECT_EQ(t - impactTick, 5) << "frames 5 and 6 on the ground";
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().darkenFrames, 0);
    EXPECT_EQ(P1().darkenHeld, 0);
  }
}

}  // namespace
}  // namespace extilbor_test
