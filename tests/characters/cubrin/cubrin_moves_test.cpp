// Cubrin's moves and sub-objects where they decide a fight: the counter and
// its blast, the stock bought and spent, the secret's hover, grab, finisher
// and follow-up, the traps, the wisps and the counter blast's sparks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "context/game_context.h"
#include "cubrin_rig.h"

namespace {

class CubrinMovesTest : public CubrinRig {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    Fighters(ProfileSequences());
  }
};

TEST_F(CubrinMovesTest, ACounterCaughtOnItsGuardPointStrikesWithItsBlast) {
  CharacterCubrin& c = P1();
  // Uncaught, frame 8 is skipped and the stance ends in the stand.
  Start(300);
  c.power = 1000;
  Run(1);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.freezeOpponent, 119);
  bool sawEight = false;
  while (c.action == 300) {
    sawEight = sawEight || c.frame == 8;
    Run(1);
  }
  EXPECT_FALSE(sawEight);
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_TRUE(Objects(425).empty());
  // Caught on frame 7: the counter pose with the opponent frozen 159 ticks,
  // then the strike and the blast 15 behind and 44 up.
  Start(302);
  c.power = 3000;
  ASSERT_TRUE(RunToFrame(7));
  c.hitResult = kHitGuardPoint;
  Run(1);
  EXPECT_EQ(c.frame, 8);
  EXPECT_EQ(c.freezeOpponent, 159 - 1);
  RunWhile(302);
  EXPECT_EQ(c.action, 303);
  ASSERT_EQ(Objects(427).size(), 1u);
  const int blast = Objects(427)[0];
  EXPECT_EQ(Obj(blast).x, 240 - 15);
  EXPECT_EQ(Obj(blast).y, -44) << "it waits out cubrin's own freeze";
  // Its hit raises the curse straight to 5, once.
  c.freezeOpponent = 0;
  c.curseLevel = 0;
  Obj(blast).hitResult = kHitHit;
  ObjectStep(1);
  EXPECT_EQ(c.curseLevel, 5);
  EXPECT_EQ(c.curseTime, 3000);
  EXPECT_EQ(Obj(blast).hitResult, 0);
}

TEST_F(CubrinMovesTest, TheStockIsBoughtOnFrameNineAndSpentOnTheFlash) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    uint16_t super;
    int16_t power;
    int32_t stockBefore;
    int32_t stockAfter;
  } cases[] = {
      {"one on three stays three", 310, 1000, 3, 3},
      {"three on two makes three", 312, 3000, 2, 3},
      {"two from none", 311, 2500, 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(k.super);
    c.power = k.power;
    c.stockCount = k.stockBefore;
    RunWhile(k.super);
    EXPECT_EQ(c.stockCount, k.stockAfter);
    EXPECT_EQ(c.power, k.power - 1000 * (k.super - 309));
  }
  // Struck after its flash and before frame 9: the power spent, no charge.
  Start(311);
  c.power = 2000;
  ASSERT_TRUE(RunToFrame(8));
  EXPECT_EQ(c.power, 0);
  Enter(c, 55);
  RunWhile(55);
  EXPECT_EQ(c.stockCount, 0);
  // A companion super takes its charge on its flash; 313 struck before its
  // frame 2 takes none.
  Start(313);
  c.stockCount = 1;
  ASSERT_TRUE(RunToFrame(1));
  Enter(c, 55);
  Run(1);
  EXPECT_EQ(c.stockCount, 1);
  Start(314);
  c.stockCount = 2;
  ASSERT_TRUE(RunToFrame(1));
  Run(1);
  EXPECT_EQ(c.stockCount, 1);
  EXPECT_EQ(c.freezeOpponent, 179);
  EXPECT_EQ(c.hitResult, kHitHit) << "314 counts as connected at every new frame";
}

TEST_F(CubrinMovesTest, TheSecretHoversElevenTimesFadesTheMusicOnTheSixthAndLandsOnTheFifteenthPass) {
  CharacterCubrin& c = P1();
  Start(316);
  c.power = 3000;
  int lifts = 0;
  int liftsAtFade = 0;
  double top = 0;
  for (int t = 0; t < 3000 && c.action == 316 && c.frame < 14; ++t) {
    const uint16_t before = c.frame;
    Run(1);
    if (c.frame == 10 && c.frameTimer == 0 && before != 10) ++lifts;
    if (c.secretMusicFaded != 0 && liftsAtFade == 0) liftsAtFade = lifts;
    top = std::min(top, c.y);
  }
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.frame, 14);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(lifts, 11);
  EXPECT_EQ(liftsAtFade, 7) << "the sixth arrival at frame 12 sends it up a seventh time";
  EXPECT_NEAR(top, -9.9, 1e-9);
  EXPECT_EQ(context->bgmVolumeTarget, -10000);
  EXPECT_EQ(context->hudHideTimer, 30000);
  EXPECT_EQ(c.freezeOpponent, 1) << "2 a tick, counted down";
  // Struck out of it now: the music and the display come back at once.
  Enter(c, 55);
  Run(1);
  EXPECT_EQ(context->bgmVolumeTarget, 0);
  EXPECT_EQ(context->bgmVolumeStep, 1000);
  EXPECT_EQ(context->hudHideTimer, 0);
  EXPECT_EQ(context->objectHideTimer, 0);
  EXPECT_EQ(c.secretMusicFaded, 0);
}

TEST_F(CubrinMovesTest, TheFinisherHandsOverOrPlaysOnWhenItDecidesTheMatch) {
  CharacterCubrin& c = P1();
  CharacterBase& o = P2();
  struct Case {
    const char* what;
    uint8_t roundsWon;
    int32_t life;
    bool decides;
  } cases[] = {
      {"a round that does not end the match", 0, 3000, false},
      {"the match point, the opponent left standing", 1, 6000, false},
      {"the deciding blow", 1, 3000, true},
  };
  context->roundsToWin = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(kActionGetUp);
    c.roundsWon = k.roundsWon;
    Enter(o, 107);
    o.life = k.life;
    const int slot = ObjectPut(449, 0, 0, 1, 1);
    Obj(slot).movesInFreeze = 1;
    context->hudHideTimer = context->objectHideTimer = 30000;
    while (Live(slot) && !(Obj(slot).frame == 16 && Obj(slot).frameTimer == 1)) ObjectStep(1);
    EXPECT_EQ(o.life, k.life - 5000);
    EXPECT_EQ(o.noKoTimer, 30000);
    EXPECT_EQ(Obj(slot).alwaysVisible, 30000);
    EXPECT_EQ(c.freezeOpponent, 2);
    EXPECT_EQ(o.action, k.decides ? 107 : kActionLying);
    EXPECT_EQ(c.action, k.decides ? kActionGetUp : 317);
    const int steps = ObjectStepsWhile(slot, 3000, 449);
    if (!k.decides) {
      EXPECT_LT(steps, 460) << "gone as it enters frame 17";
      EXPECT_EQ(context->hudHideTimer, 0);
      EXPECT_EQ(o.noKoTimer, 30000) << "the follow-up lifts it";
    } else {
      EXPECT_EQ(o.noKoTimer, 0) << "lifted at frame 18, 900 ticks in";
      EXPECT_EQ(c.freezeOpponent, 0);
      EXPECT_EQ(o.action, 107) << "held to the end";
    }
  }
  // The follow-up: the opponent's lying pose held, the music back once,
  // the guard against a knock-out lifted on frame 4.
  Start(317);
  Enter(o, kActionLying);
  o.noKoTimer = 30000;
  o.frameTimer = 5;
  Run(1);
  EXPECT_EQ(context->bgmVolumeTarget, 0);
  EXPECT_EQ(context->bgmVolumeStep, 20);
  EXPECT_EQ(c.actionVarB, 1);
  EXPECT_EQ(1 + RunTo(4), 19 * 12) << "19 passes of four frames";
  EXPECT_LE(o.frameTimer, 1) << "the lying pose held (the opponent's own tick counts one)";
  EXPECT_GT(o.noKoTimer, 0);
  Run(1);
  EXPECT_EQ(o.noKoTimer, 0);
}

TEST_F(CubrinMovesTest, TrapsBlockTheirSpecialAndTheStrongerCastClearsThem) {
  CharacterCubrin& c = P1();
  Start(kActionStand);
  const int a = ObjectPut(403, 240, -80, 1, 1);
  const int b = ObjectPut(404, 240, -80, 1, 1);
  ObjectStep(1);
  EXPECT_EQ(c.airTrapOutA, 1);
  EXPECT_EQ(c.airTrapOutB, 1);
  // It waits in frame 1; a grounded opponent under it, or one getting up
  // in the air, never sets it off.
  Obj(a).frame = 1;
  Obj(a).frameTimer = 0;
  P2().x = 240;
  P2().y = 0;
  ObjectStep(1);
  EXPECT_EQ(Obj(a).frame, 1);
  P2().y = -40;
  Enter(P2(), kActionGetUp);
  ObjectStep(1);
  EXPECT_EQ(Obj(a).frame, 1);
  Enter(P2(), kActionJumpUp);
  ObjectStep(1);
  EXPECT_EQ(Obj(a).frame, 2);
  // The EX cast clears both on its frames 0 and 1.
  Enter(c, 252);
  ObjectStep(1);
  EXPECT_FALSE(Live(a));
  EXPECT_FALSE(Live(b));
  EXPECT_EQ(c.airTrapOutA, 0);
  EXPECT_EQ(c.airTrapOutB, 0);
  // The ground trap's wait running out clears its flag as well.
  Enter(c, kActionStand);
  P2().x = 500;
  const int g = ObjectPut(406, 270, 0, 1, 1);
  ObjectStepsWhile(g, 100, 406);
  EXPECT_FALSE(Live(g));
  EXPECT_EQ(c.groundTrapOutA, 0);
}

TEST_F(CubrinMovesTest, AWispCursesOnlyWhenItHits) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    int32_t result;
    int32_t levelBefore;
    int32_t levelAfter;
  } cases[] = {{"hit", kHitHit, 0, 1}, {"hit at 5", kHitHit, 5, 5}, {"guarded", kHitContact, 2, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(kActionStand);
    c.curseLevel = k.levelBefore;
    c.curseTime = 10;
    const int w = ObjectPut(415, 300, -60);
    ObjectStep(2);
    Obj(w).hitResult = k.result;
    ObjectStep(1);
    EXPECT_EQ(Obj(w).action, 424);
    EXPECT_EQ(c.curseLevel, k.levelAfter);
    EXPECT_EQ(c.curseTime, k.result == kHitHit ? 3000 : 10);
  }
}

TEST_F(CubrinMovesTest, TheBlastsSparksAndEmbersDrawInReadingOrder) {
  CharacterCubrin& c = P1();
  Start(kActionStand);
  const int blast = ObjectPut(425, 300, -100);
  ObjectStep(3);
  const double bx = Obj(blast).x;
  const double by = Obj(blast).y;
  // Six sparks: id, x, y each; then each spark's first tick, vx then vy.
  Draws draws = {{2, 3}, {70, 100}, {10, 100}};
  for (int n = 0; n < 5; ++n) draws = draws + Draws{{0, 3}, {50, 100}, {50, 100}};
  for (int n = 0; n < 6; ++n) draws = draws + Draws{{20, 40}, {0, 40}};
  RandomScript(draws);
  ObjectStep(1);
  ExpectAllDrawn();
  const std::vector<int> sparks = Objects(428, 430);
  ASSERT_EQ(sparks.size(), 6u);
  const SubObject& first = Obj(sparks[0]);
  EXPECT_EQ(first.action, 430);
  EXPECT_DOUBLE_EQ(first.vx, 0);
  EXPECT_DOUBLE_EQ(first.vy, -0.8 + 0.04);
  EXPECT_DOUBLE_EQ(first.x, bx + 20 + first.vx);
  EXPECT_DOUBLE_EQ(first.y, by - 40 + first.vy);
  // A spark touching down breaks into four embers (id, x, y each), which
  // draw their speeds on their first tick.
  RingEmpty();
  const int spark = ObjectPut(428, 300, -1);
  RandomScript({{20, 40}, {0, 40}});
  ObjectStep(1);
  Obj(spark).vy = 2;
  Obj(spark).y = -1;
  Draws embers = {{3, 4}, {0, 20}, {19, 20}};
  for (int n = 0; n < 3; ++n) embers = embers + Draws{{0, 4}, {10, 20}, {10, 20}};
  for (int n = 0; n < 4; ++n) embers = embers + Draws{{10, 20}, {5, 10}};
  RandomScript(embers);
  ObjectStep(1);
  ExpectAllDrawn();
  EXPECT_FALSE(Live(spark));
  ASSERT_EQ(Objects(431, 434).size(), 4u);
  EXPECT_EQ(Obj(Objects(431, 434)[0]).action, 434);
  EXPECT_EQ(P1().voiceRequest, 11);
  (void)c;
}

}  // namespace
