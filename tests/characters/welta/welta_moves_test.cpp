// Welta's ground control, its stick-started air actions and float-fall, the
// contact cancels of its air normals, the rising barrage, and the supers'
// moments that decide a fight: the power they take, the rain's draws, the
// secret super's stages and its darkness when it is left early, and the
// quiet stand that ends by itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "welta_rig.h"

namespace {

class WeltaMovesTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
  }
  int Ticks() { return P1().frame * 3 + P1().frameTimer; }
};

// The stand and the walks hand the running frame on: the id changes, the
// count does not start again.
TEST_F(WeltaMovesTest, WalkingForwardThenBackThenLettingGoKeepsTheStride) {
  Start(kActionStand);
  Run(4, kRightKey);
  ASSERT_EQ(P1().action, kActionWalkForward);
  const int before = Ticks();
  EXPECT_GT(before, 1);
  Run(1, kLeftKey);
  EXPECT_EQ(P1().action, kActionWalkBack);
  EXPECT_EQ(Ticks(), before + 1);
  Run(1, 0);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(Ticks(), before + 2);
  // Down crouches; letting go stands up through 7.
  Run(1, kDownKey);
  EXPECT_EQ(P1().action, kActionCrouchDown);
  Run(1, 0);
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(WeltaMovesTest, TheStickStartsTheAirActions) {
  struct Case {
    const char* name;
    uint16_t action;
    int32_t ticksRun;  // actionVarC before the tick
    uint8_t used;      // airActions
    uint8_t keys;
    uint16_t after;
    uint8_t usedAfter;
  } cases[] = {
      {"the jump's 60th tick offers nothing", kActionJumpUp, 59, 0, kUpKey, kActionJumpUp, 0},
      {"up on its 61st tick", kActionJumpUp, 60, 0, kUpKey, kActionAirJumpUp, 1},
      {"up-forward", kActionJumpForward, 60, 0, kUpKey | kRightKey, kActionAirJumpForward, 1},
      {"up-back", kActionJumpBack, 60, 1, kUpKey | kLeftKey, kActionAirJumpBack, 2},
      {"forward", kActionJumpUp, 60, 0, kRightKey, 17, 1},
      {"back", kActionJumpUp, 60, 0, kLeftKey, 19, 1},
      {"down-forward", kActionAirJumpUp, 60, 1, kDownKey | kRightKey, 18, 2},
      {"down-back", kActionJumpUp, 60, 0, kDownKey | kLeftKey, 20, 1},
      {"down alone falls", kActionJumpUp, 60, 0, kDownKey, kActionFall, 0},
      {"down with both used still falls, no drop", kActionJumpUp, 60, 2, kDownKey | kRightKey, kActionFall, 2},
      {"up with both used does nothing", kActionJumpUp, 60, 2, kUpKey, kActionJumpUp, 2},
      {"neutral does nothing", kActionJumpUp, 60, 0, 0, kActionJumpUp, 0},
      {"the fall offers them at once", kActionFall, 0, 0, kRightKey, 17, 1},
      {"so does the float-fall", 10, 0, 1, kUpKey, kActionAirJumpUp, 2},
      {"an air move waits its 60 ticks too", 17, 30, 0, kUpKey, 17, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.action, 240, -100);
    P1().frame = 4;
    P1().actionVarC = k.ticksRun;
    P1().airActions = k.used;
    Run(1, k.keys);
    EXPECT_EQ(P1().action, k.after);
    EXPECT_EQ(P1().airActions, k.usedAfter);
  }
}

// The float-fall slows the flight to three tenths once and never sinks
// faster than 0.4 a tick; down in it falls on in the same tick.
TEST_F(WeltaMovesTest, TheFloatFallDriftsDown) {
  Start(10, 240, -100);
  P1().vx = 2.0;
  P1().vy = 1.0;
  P1().ay = 0.045;
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.6);
  EXPECT_DOUBLE_EQ(P1().vy, 0.4);
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.6);
  EXPECT_DOUBLE_EQ(P1().vy, 0.4);
  Run(1, kDownKey);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().frameTimer, 1) << "the fall took this tick's step";
  // Held down the fall starts again every tick and comes down as a crouch,
  // without the landing.
  Start(kActionFall, 240, -1);
  P1().vy = 2;
  Run(3, kDownKey);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().action, kActionCrouchDown);
}

// An air normal that connected leaves by the stick into a further jump or
// an air move, each taking one of the jump's two air actions.
TEST_F(WeltaMovesTest, TheContactCancelsShareTheAirActions) {
  struct Case {
    const char* name;
    int32_t hit;
    uint8_t used;
    uint8_t keys;
    uint16_t after;
  } cases[] = {
      {"up after a guard", 2, 0, kUpKey, kActionAirJumpUp},
      {"up-forward after a hit", 3, 1, kUpKey | kRightKey, kActionAirJumpForward},
      {"forward", 3, 1, kRightKey, kActionAirDashForward},
      {"back", 2, 0, kLeftKey, kActionAirDashBack},
      {"none with both used", 3, 2, kUpKey, 208},
      {"none before contact", 0, 0, kUpKey, 208},
      {"none with the stick neutral", 3, 0, 0, 208},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(208, 240, -120);
    P1().frame = 1;
    P1().hitResult = k.hit;
    P1().airActions = k.used;
    Run(1, k.keys);
    EXPECT_EQ(P1().action, k.after);
    if (k.after != 208) {
      EXPECT_EQ(P1().airActions, k.used + 1);
    }
  }
}

// The rising barrage takes off once and passes frames 0 to 7 six times,
// each pass armed anew, then falls on.
TEST_F(WeltaMovesTest, TheRisingBarrageTakesOffOncePassesSixTimes) {
  Start(257);
  P1().heat = 500;
  Run(1);
  EXPECT_LT(P1().heat, 1.0) << "the heat is spent on the first tick";
  int takeoffs = 0;
  int passes = 1;
  int armed = P1().hitsLeft == 1 ? 1 : 0;
  for (int t = 0; t < 400 && P1().action == 257; ++t) {
    const bool passStart = P1().frame == 0 && P1().frameTimer == 0;
    Run(1);
    if (P1().action != 257) break;
    if (passStart) ++passes;
    if (passStart && P1().hitsLeft == 1) ++armed;
    if (P1().vy == -3.5) ++takeoffs;
  }
  EXPECT_EQ(takeoffs, 1);
  EXPECT_EQ(passes, 6);
  EXPECT_EQ(armed, 6);
  EXPECT_EQ(P1().action, kActionFall);
}

TEST_F(WeltaMovesTest, EverySuperTakesTheWholeGauge) {
  for (uint16_t id : {300, 303, 309}) {
    SCOPED_TRACE(id);
    Start(id);
    P1().power = 1000;
    if (id == 309) P1().frame = 4;
    Run(1);
    EXPECT_EQ(P1().power, 0);
  }
}

// Each tick of frames 14 to 16 draws whether a piece falls, the chance
// falling with the count; a piece draws its kind and its height.
TEST_F(WeltaMovesTest, TheRainDrawsItsPieces) {
  Start(300);
  P1().frame = 14;
  P1().actionVarB = 99;  // 100 on this tick: a piece needs a draw above 68
  SpawnsRecord();
  Script({{68, 100}});
  Run(1);
  ExpectAllDrawn();
  EXPECT_TRUE(SpawnsOf(416).empty() && SpawnsOf(417).empty());
  // A piece behind the characters, then its own first update's draws.
  Script({{69, 100}, {51, 100}, {10, 320}, {50, 100}, {20, 100}, {7, 15}});
  Run(1);
  ExpectAllDrawn();
  const std::vector<Spawn> behind = SpawnsOf(416);
  ASSERT_EQ(behind.size(), 1u);
  EXPECT_DOUBLE_EQ(behind[0].x, P1().x - 300);
  EXPECT_DOUBLE_EQ(behind[0].y, 10 - 320);
  EXPECT_EQ(behind[0].layer, 0);
  const SubObject& piece = OneObject(416);
  EXPECT_DOUBLE_EQ(piece.ay, 20 * 0.0002);
  EXPECT_EQ(piece.frame, 7);
  Unscript();
}

// Without its early blows the secret super ends at frame 27 in the stand,
// the power spent.
TEST_F(WeltaMovesTest, TheSecretSuperEndsAtFrame27WithoutItsEarlyBlows) {
  Start(309);
  P1().power = 3000;
  uint16_t last = 0;
  for (int t = 0; t < 600 && P1().action == 309; ++t) {
    last = P1().frame;
    Run(1);
  }
  EXPECT_EQ(last, 26);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P2().noKoTimer, 0);
}

// With its blows landing: the opponent kept from a knock-out from frame 32,
// the sub-objects hidden and the stage dark from 44 until the last blow,
// and the guard lifted at 55.
TEST_F(WeltaMovesTest, TheSecretSuperHoldsTheOpponentThroughItsStages) {
  HitStandIn();
  hitOutcome = 3;
  Start(309);
  P1().power = 3000;
  bool guarded = false, hidden = false, lifted = false, struck = false;
  for (int t = 0; t < 3000 && P1().action == 309; ++t) {
    Run(1);
    if (P1().action != 309) break;
    if (P1().frame >= 33 && P1().frame <= 53) guarded = guarded || P2().noKoTimer > 0;
    if (P1().frame >= 45 && P1().frame <= 52) hidden = hidden || context->objectHideTimer > 0;
    if (P1().frame == 54 && !struck) {
      struck = true;
      EXPECT_EQ(context->objectHideTimer, 0);
      EXPECT_EQ(P2().hitStop, 3000);
      EXPECT_EQ(Objects(439).size(), 1u);
    }
    if (P1().frame == 55) lifted = lifted || P2().noKoTimer == 0;
  }
  EXPECT_TRUE(guarded);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(struck);
  EXPECT_TRUE(lifted);
  EXPECT_EQ(P1().action, kActionLanding);
}

// Struck out of the long hold, the stage's darkness ends at once, and so do
// the hiding of the sub-objects, the freeze that holds the opponent in
// place and the guard against a knock-out.
TEST_F(WeltaMovesTest, TheSecretSuperLeftEarlyEndsItsDarkness) {
  Start(309);
  P1().power = 3000;
  P1().frame = 32;
  Run(1);
  P1().frame = 44;
  P1().frameTimer = 0;
  Run(1);
  ASSERT_EQ(P1().action, 309);
  EXPECT_GT(P1().darkenFrames, 100);
  EXPECT_GT(context->objectHideTimer, 0);
  EXPECT_GT(P1().freezeOpponent, 500);
  EXPECT_GT(P2().noKoTimer, 20000);
  Enter(P1(), 51);
  EXPECT_EQ(P1().darkenFrames, 0);
  EXPECT_EQ(P1().secretDarkening, 0);
  EXPECT_EQ(context->objectHideTimer, 0);
  EXPECT_EQ(P1().freezeOpponent, 0);
  EXPECT_EQ(P2().noKoTimer, 0);
}

// 304 has nothing of its own: it stands a moment and ends, taking no
// power; without a sequence it ends at once.
TEST_F(WeltaMovesTest, TheQuietStandEndsByItself) {
  Start(304);
  P1().power = 2500;
  const int ticks = RunWhile(304, 100);
  EXPECT_LT(ticks, 100);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().power, 2500);
  SpriteFramesSet(P1(), 304, {});
  Start(304);
  EXPECT_LE(RunWhile(304, 10), 2);
  EXPECT_EQ(P1().action, kActionStand);
}

}  // namespace
