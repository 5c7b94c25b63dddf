// Quenda's summon: the call 309, the companion 423 and its time through its
// appearance, its loop and its departure, what stops it, and the meter
// beside the life bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

class QuendaSummonTest : public QuendaRig {
 protected:
  // Player 1 summons, up to the tick the companion comes out.
  void Summon() {
    Start(CharacterQuenda::kSummon, 240.7);
    RunTo(5);
    Run(1);
  }
  SubObject& Companion() { return OneObject(CharacterQuenda::kCompanion); }
};

TEST_F(QuendaSummonTest, TheCallStandsStillAndBringsTheCompanionOutAtFrameFive) {
  Start(CharacterQuenda::kSummon, 240.7);
  P1().vx = 1.0;
  P1().ay = 0.5;
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  RunTo(5);
  EXPECT_EQ(P1().summonTime, 0);
  EXPECT_TRUE(Objects(CharacterQuenda::kCompanion).empty());
  // Frame 5 of three ticks each: the sixteenth tick.
  EXPECT_EQ(Now(), 15);
  P2().x = 100;  // the end turns quenda toward the opponent
  Run(1);
  const std::vector<int> found = Objects(CharacterQuenda::kCompanion);
  ASSERT_EQ(found.size(), 1u);
  const SubObject& companion = Object(found[0]);
  EXPECT_EQ(P1().objectProtect[found[0]], 1);
  EXPECT_EQ(companion.blendMode, 2);
  EXPECT_EQ(companion.layer, 1);
  // Spawned at quenda's whole-pixel feet and moved above it in the same
  // tick's walk, which spent the first 4 of its time.
  EXPECT_EQ(companion.x, 240.7);
  EXPECT_EQ(companion.y, -50);
  EXPECT_EQ(P1().summonTime, CharacterQuenda::kSummonBudget - 4);
  EXPECT_EQ(RunWhile(CharacterQuenda::kSummon), 8);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(QuendaSummonTest, TheCompanionRidesAboveQuendaLoopsAndLeavesAfterNineHundredTicks) {
  Summon();
  ASSERT_EQ(P1().summonTime, 3596);  // its first tick
  // Its appearance plays once, then frames 8 to 27 loop.
  int seenLoopTop = 0;
  for (int t = 2; t <= 900; ++t) {
    P1().x = 200 + t % 7;
    Run(1);
    const SubObject& c = Companion();
    ASSERT_EQ(c.x, P1().x);
    ASSERT_EQ(c.y, P1().y - 50);
    ASSERT_LT(c.frame, 28);
    if (t > 24) {
      ASSERT_GE(c.frame, 8) << t;
    }
    if (c.frame == 27) seenLoopTop = t;
    ASSERT_EQ(P1().summonTime, 3600 - 4 * t);
  }
  EXPECT_GT(seenLoopTop, 0);
  EXPECT_EQ(P1().summonTime, 0);
  Run(1);
  EXPECT_EQ(P1().summonTime, -4);
  EXPECT_LT(Companion().frame, 28);
  // The 902nd tick starts the departure and does nothing else.
  Run(1);
  EXPECT_EQ(Companion().frame, 28);
  EXPECT_EQ(Companion().frameTimer, 0);
  EXPECT_EQ(P1().summonTime, 0);
  // Frames 28 to 31 at the normal stepping, the time running negative again.
  Run(1);
  EXPECT_EQ(P1().summonTime, -4);
  EXPECT_EQ(Companion().frameTimer, 1);
  int ticks = 1;
  while (!Objects(CharacterQuenda::kCompanion).empty() && ticks < 100) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 4 * 3);
  EXPECT_EQ(P1().summonTime, 0);
}

TEST_F(QuendaSummonTest, TheCompanionWaitsThroughEitherFreezeAndKeepsItsTimeBetweenRounds) {
  Summon();
  const SubObject& c = Companion();
  const int time = P1().summonTime;
  const uint16_t frame = c.frame;
  const uint16_t timer = c.frameTimer;
  // The opponent's super flash: the whole walk is skipped.
  P2().freezeOpponent = 30;
  Run(10);
  EXPECT_EQ(P1().summonTime, time);
  EXPECT_EQ(c.frameTimer, timer);
  // Quenda's own flash: the companion does not move in it either.
  P2().freezeOpponent = 0;
  P1().freezeOpponent = 30;
  P1().x = 300;
  Run(10);
  EXPECT_EQ(P1().summonTime, time);
  EXPECT_EQ(c.frame, frame);
  EXPECT_EQ(c.frameTimer, timer);
  EXPECT_NE(c.x, 300);
  P1().freezeOpponent = 0;
  Run(1);
  EXPECT_EQ(P1().summonTime, time - 4);
  EXPECT_EQ(c.x, 300);
}

TEST_F(QuendaSummonTest, ANewFightStartsWithoutTheCompanion) {
  Summon();
  P1().projectileOut = 1;
  P1().grabAnchorX = 5;
  P1().slowMotionHeld = 1;
  P1().objectVarA[3] = P1().objectVarB[4] = P1().objectVarC[5] = 7;
  P1().DataLoad();
  EXPECT_EQ(P1().summonTime, 0);
  EXPECT_EQ(P1().projectileOut, 0);
  EXPECT_EQ(P1().grabAnchorX, 0);
  EXPECT_EQ(P1().slowMotionHeld, 0);
  EXPECT_EQ(P1().objectVarA[3] + P1().objectVarB[4] + P1().objectVarC[5], 0);
  EXPECT_TRUE(Objects(CharacterQuenda::kCompanion).empty());
  EXPECT_EQ(P1().grabPointX[4], 38);
  EXPECT_EQ(P1().grabPointY[0], -57);
}

// --- The meter ---

class QuendaMeterTest : public QuendaRig {
 protected:
  void SetUp() override {
    QuendaRig::SetUp();
    ScreenOpen();
    const std::pair<uint16_t, uint16_t> meter[] = {{CharacterQuenda::kMeterFrame, CharacterQuenda::kMeterBar}};
    MeterPictures(meter);
  }
};

TEST_F(QuendaMeterTest, TheBarShrinksTowardTheLifeBarsOuterEdgeAndIsHiddenWithoutTime) {
  struct Case {
    int side;
    int32_t time;
    bool drawn;
    int width;
  } cases[] = {
      {0, 3600, true, 80}, {0, 1800, true, 40}, {0, 45, true, 1}, {0, 44, true, 0}, {0, 0, false, 0},
      {0, -4, false, 0},   {1, 3600, true, 80}, {1, 1800, true, 40}, {1, 45, true, 1}, {1, -4, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " time " << k.time);
    CharacterQuenda& c = Q(k.side);
    c.summonTime = k.time;
    ScreenClear();
    c.DrawOverlay();
    ExpectMeter(k.side, k.drawn, k.width);
  }
}

}  // namespace
}  // namespace quenda_test
