// Nuspa's sub-objects on their own: a table of ids with their life cycles,
// then the drops' draws, the streaks, the creatures by form, the walker's
// burst and the secret super's pieces reporting back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/nuspa/nuspa_rig.h"

namespace nuspa_test {
namespace {

// SpawnOne restarts player 1 in the owner's action and puts one right-facing object at (x, y),
// returning its slot. Life counts the further steps while that slot still holds the id.
class NuspaObjectsTest : public NuspaRig {
 protected:
  // Player 1 standing at x 240 facing right, the opponent far ahead; one
  // sub-object put at (x, y); its slot.
  int SpawnOne(uint16_t id, double x = 300, double y = 0, uint16_t owner = kActionStand) {
    Start(owner);
    return ObjectPut(id, x, y, 1, 1);
  }
  // Steps until the slot is free or holds another id (at most `limit`).
  int Life(int slot, uint16_t id, int limit = 3000) { return ObjectStepsWhile(slot, limit, id); }
};

TEST_F(NuspaObjectsTest, LifeCycles) {
  struct Row {
    uint16_t id;
    int16_t hits;   // armed after its first step
    int life;       // steps until it ends
    uint16_t made;  // what it sends out at once (0: nothing)
  } rows[] = {
      {401, 0, 12, 0},   {402, 0, 12, 0},   {409, 0, 9, 0},    {414, 0, 9, 0},    {418, 0, 9, 0},
      {419, 0, 9, 0},    {423, 0, 9, 0},    {424, 1, 9, 0},    {425, 0, 9, 0},    {426, 1, 9, 0},
      {427, 1, 9, 0},    {430, 0, 9, 0},    {475, 0, 9, 0},    {403, 1, 9, 406},  {410, 1, 9, 411},
      {412, 1, 9, 413},  {428, 1, 9, 429},  {431, 1, 9, 0},    {433, 1, 9, 0},    {439, 1, 9, 0},
      // Unspent, the projectiles play out; the enhanced one plays frames 32
      // to 46 twice, the strongest four times, the walker's too.
      {406, 1, 150, 0},  {411, 1, 195, 0},  {413, 2, 285, 0},  {429, 4, 285, 0},
  };
  // Each row spawns at (300, 0) and steps once. It then checks the hit count, the one object sent
  // out, the total steps until the end, and that a freed slot's counter is back to 0.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // The projectile lifetimes: 406 takes 150 steps. Frames 32 to 46 are 15 three-step frames, or
    // 45 steps, so one extra pass gives 195 and three extra passes give 150 + 3 × 45 = 285.
    const int slot = SpawnOne(r.id);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, r.hits);
    EXPECT_EQ(Objects(r.made).size(), r.made != 0 ? 1u : 0u);
    // The step already taken counts as one, hence the 1 +.
    EXPECT_EQ(1 + Life(slot, r.id), r.life);
    EXPECT_FALSE(Live(slot) && Obj(slot).action == r.id);
    if (!Live(slot)) {
      EXPECT_EQ(P1().objectVarA[slot], 0) << "a freed slot's counters are cleared";
    }
  }
  {
    SCOPED_TRACE("the pillars call out, the rising spark follows nuspa");
    // The voice request is cleared first, so the 9 after 426's first step must come from it.
    SpawnOne(426);
    P1().voiceRequest = kRequestNone;
    ObjectStep();
    EXPECT_EQ(P1().voiceRequest, 9);
    // Spawned at (100, -20), the rising spark takes nuspa's position of 250.5 and -3 after one
    // step, keeping the fraction.
    const int slot = SpawnOne(CharacterNuspa::kRisingSpark, 100, -20);
    P1().x = 250.5;
    P1().y = -3;
    ObjectStep();
    EXPECT_EQ(Obj(slot).x, 250.5);
    EXPECT_EQ(Obj(slot).y, -3);
  }
  {
    SCOPED_TRACE("a projectile whose hits are spent vanishes from frame 47");
    for (uint16_t id : {406, 411, 413}) {
      // Spent after three steps, each projectile jumps to frame 47 and ends 9 steps later.
      const int slot = SpawnOne(id);
      ObjectStep(3);
      Obj(slot).hitsLeft = 0;
      ObjectStep();
      EXPECT_EQ(Obj(slot).frame, 47) << id;
      EXPECT_EQ(Life(slot, id), 9) << id;
    }
  }
  {
    SCOPED_TRACE("the walker's projectile has two hits in the second form");
    // In the second form, 429 gets 2 hits instead of the 4 from the table.
    Start(kActionStand);
    SecondFormPut(1000);
    const int slot = ObjectPut(429, 300, 0);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, 2);
  }
}

TEST_F(NuspaObjectsTest, DropsDrawTheirAngleThenTheirSpeed) {
  struct Case {
    uint16_t id;
    int lo;
    int hi;
    int angle;
    int tenths;
    double base;
  } cases[] = {{472, 90, 97, 96, 4, 3.2}, {473, 90, 100, 90, 0, 2.2}, {474, 90, 100, 99, 2, 2.8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    const int slot = SpawnOne(k.id, 300, -40);
    // The script answers the angle draw between lo and hi first, then the tenths draw out of 5.
    // ExpectAllDrawn checks that both were used.
    Script({RandomIn(k.lo, k.hi, k.angle), {k.tenths, 5}});
    ObjectStep();
    ExpectAllDrawn();
    Unscript();
    // For 472 the speed is 3.2 + 0.1 × 4 = 3.6 at angle 96. The angle is negated because up is
    // negative y, so vy comes out negative and the drop leaves upward.
    const double speed = k.base + 0.1 * k.tenths;
    EXPECT_EQ(P1().objectVarB[slot], k.angle);
    EXPECT_EQ(Obj(slot).vx, std::cos(-k.angle * 0.01745328888888889) * speed);
    EXPECT_EQ(Obj(slot).vy, std::sin(-k.angle * 0.01745328888888889) * speed);
    EXPECT_EQ(Obj(slot).frame, 0);
    // Launched once: no more draws while it flies, falls and lands.
    Script({});
    ObjectStepsWhile(slot, 500);
    ExpectAllDrawn();
    Unscript();
  }
  {
    SCOPED_TRACE("uncaught, a drop falls to the ground, lies there and vanishes");
    // Sent up at -1 from 40 above, the drop rises and falls for over 30 steps, lies in layer 0
    // with y in [0, 1), then vanishes without charging nuspa's stock.
    const int slot = SpawnOne(473, 300, -40);
    P1().objectVarA[slot] = 1;
    Obj(slot).vy = -1;
    const int rising = Life(slot, 473, 500);
    EXPECT_EQ(Obj(slot).action, CharacterNuspa::kDropLying);
    EXPECT_EQ(Obj(slot).layer, 0);
    EXPECT_GE(Obj(slot).y, 0);
    EXPECT_LT(Obj(slot).y, 1);
    EXPECT_GT(rising, 30);
    ObjectStepsWhile(slot, 1000, CharacterNuspa::kDropLying);
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(P1().stockCharge, 0);
  }
  {
    SCOPED_TRACE("a small drop is caught on its falling frames, the others while they fall");
    // Five ahead of nuspa on frame 1 and moving up at -0.5, the small 472 is caught, while 473
    // stays as it is.
    for (uint16_t id : {472, 473}) {
      const int slot = SpawnOne(id, 245, -30);
      P1().objectVarA[slot] = 1;
      Obj(slot).frame = 1;
      Obj(slot).vy = -0.5;
      ObjectStep();
      EXPECT_EQ(Obj(slot).action, id == 472 ? CharacterNuspa::kDropCaught : 473) << id;
    }
  }
}

TEST_F(NuspaObjectsTest, TheStreaksAndTheirSparks) {
  {
    SCOPED_TRACE("a streak plays again while its hold is before frame 7, and never out of the hold");
    // While its owner, action 304, is before frame 7, the low streak loops back to frame 0 after 3
    // × 40 steps. Once the owner is at frame 7, it plays its 41 frames once, 123 steps, the same
    // as when started outside the hold.
    const int slot = SpawnOne(CharacterNuspa::kStreakLow, 300, 0, 304);
    ObjectStep(3 * 40);
    EXPECT_EQ(Obj(slot).frame, 0);
    P1().frame = 7;
    EXPECT_EQ(Life(slot, CharacterNuspa::kStreakLow), 3 * 41);
    const int after = SpawnOne(CharacterNuspa::kStreakMiddle, 300, 0, kActionStand);
    EXPECT_EQ(Life(after, CharacterNuspa::kStreakMiddle), 3 * 41);
  }
  {
    SCOPED_TRACE("the strongest throws a spark on frames 0, 10, 20 and 30, four draws each");
    const int slot = SpawnOne(CharacterNuspa::kStreakHigh, 300.5, -20, 308);
    P1().frame = 7;
    SpawnsRecord();
    Draws draws;
    // Each spark takes four draws. The first value is 10 for the first two sparks and 70 for the
    // last two, and the fourth draw alternates between 20 and 80.
    for (int i = 0; i < 4; ++i) draws = draws + Draws{{i < 2 ? 10 : 70, 100}, {100, 120}, {30, 160}, {i % 2 == 0 ? 20 : 80, 100}};
    Script(draws);
    Life(slot, CharacterNuspa::kStreakHigh);
    ExpectAllDrawn();
    Unscript();
    const std::vector<int> a = Objects(CharacterNuspa::kStreakSparkA);
    const std::vector<int> b = Objects(CharacterNuspa::kStreakSparkB);
    EXPECT_EQ(a.size() + b.size(), 0u) << "short-lived, they are gone by the end";
  }
  {
    SCOPED_TRACE("the first spark, where its draws put it");
    SpawnOne(CharacterNuspa::kStreakHigh, 300.5, -20, 308);
    Script({{10, 100}, {100, 120}, {30, 160}, {20, 100}});
    ObjectStep();
    ExpectAllDrawn();
    Unscript();
    const SubObject& spark = OneObject(CharacterNuspa::kStreakSparkB);
    // Draws of 100 and 30 put the first spark at 300 + 100 - 60 = 340, dropping the streak's half,
    // and 30 above its -20. It is the B spark, faces left and blends in mode 2.
    EXPECT_EQ(spark.x, 300 + 100 - 60);
    EXPECT_EQ(spark.y, -20 - 30);
    EXPECT_EQ(spark.facing, -1);
    EXPECT_EQ(spark.blendMode, 2);
  }
}

TEST_F(NuspaObjectsTest, TheCreatures) {
  CharacterNuspa& c = P1();
  {
    SCOPED_TRACE("a creature turns into its vanishing the moment nuspa is hit");
    for (uint16_t id : {420, 421, 422}) {
      // After 20 steps and with speed given, nuspa entering 60 sends each creature to its
      // vanishing at frame 0, with its speed stopped.
      const int slot = SpawnOne(id);
      ObjectStep(20);
      Obj(slot).vx = 1;
      Enter(c, 60);
      ObjectStep();
      EXPECT_EQ(Obj(slot).action, CharacterNuspa::kCreatureGone) << id;
      EXPECT_EQ(Obj(slot).frame, 0);
      EXPECT_EQ(Obj(slot).vx, 0);
    }
  }
  {
    SCOPED_TRACE("the runner gathers nine times, runs, and looks out for the opponent from 27, or 31 in the second form");
    for (bool second : {false, true}) {
      Start(kActionStand);
      if (second) SecondFormPut(1260);
      const int slot = ObjectPut(420, 300, 0);
      N(1).x = 340;
      // The 129 steps are 3 × (18 + 25), that is 43 three-step frames up to frame 27, even with
      // the opponent only 40 away.
      int steps = 0;
      while (!(Obj(slot).frame == 27 && Obj(slot).frameTimer == 0) && steps < 1000) {
        ObjectStep();
        ++steps;
      }
      EXPECT_EQ(steps, 3 * (18 + 25)) << "an opponent close by does not shorten the gathering";
      // One step on, the runner moves at 2.5 with three hits. The first form goes straight to 35,
      // while the second stays on 27 for four frames, 12 steps.
      ObjectStep();
      EXPECT_EQ(Obj(slot).vx, 2.5);
      EXPECT_EQ(Obj(slot).hitsLeft, 3);
      ObjectStep();
      EXPECT_EQ(Obj(slot).frame, second ? 27 : 35);
      if (second) {
        for (int i = 0; i < 3 * 4; ++i) ObjectStep();
        EXPECT_EQ(Obj(slot).frame, 35);
      }
      // It slows past frame 38 by 0.07 a tick, 0.045 in the second form.
      while (Obj(slot).frame <= 38) ObjectStep();
      const double before = Obj(slot).vx;
      ObjectStep();
      EXPECT_NEAR(before - Obj(slot).vx, second ? 0.045 : 0.07, 1e-12);
    }
  }
  {
    SCOPED_TRACE("the leaper leaps at 45 and lands onto 55 on the ground");
    // Left alone, the first leaper ends in the vanishing. The second has vy -1.5 at frame 45 and
    // is on the ground at frame 55 with 13 in its counter.
    const int slot = SpawnOne(421);
    Life(slot, 421, 3000);
    EXPECT_EQ(Obj(slot).action, CharacterNuspa::kCreatureGone);
    const int leaper = SpawnOne(421);
    while (Obj(leaper).frame != 45) ObjectStep();
    EXPECT_EQ(Obj(leaper).vy, -1.5);
    while (Obj(leaper).action == 421 && Obj(leaper).frame < 55) ObjectStep();
    EXPECT_EQ(Obj(leaper).frame, 55);
    EXPECT_EQ(Obj(leaper).y, 0);
    EXPECT_EQ(P1().objectVarA[leaper], 13);
  }
  {
    SCOPED_TRACE("the walker walks 6 to 13 six times and sends out its burst ahead");
    // By frame 21 the walker has stopped, its counter reads 5, and its burst sits on the ground 50
    // ahead of the walker's truncated x.
    const int slot = SpawnOne(422);
    SpawnsRecord();
    while (Obj(slot).action == 422 && Obj(slot).frame != 21) ObjectStep();
    EXPECT_EQ(P1().objectVarB[slot], 5);
    EXPECT_EQ(Obj(slot).vx, 0);
    ASSERT_EQ(Objects(CharacterNuspa::kWalkerBurst).size(), 1u);
    const SubObject& burst = OneObject(CharacterNuspa::kWalkerBurst);
    EXPECT_EQ(burst.x, std::trunc(Obj(slot).x) + 50);
    EXPECT_EQ(burst.y, 0);
  }
}

TEST_F(NuspaObjectsTest, TheSecretPiecesReportBack) {
  CharacterNuspa& c = P1();
  {
    SCOPED_TRACE("a falling piece lands, tells the follow-up, and flies back on its frame 24");
    // Spawned 330 up under the follow-up, piece 435 moves 4 across and 4 down a step. On landing
    // it leaves frame 0 and sets the owner's actionVarA from 5 to 1. When the owner reaches frame
    // 24, the piece goes to frame 2 and rises at -4.
    const int slot = SpawnOne(435, 100, -330, CharacterNuspa::kSecretFollowUp);
    ObjectStep();
    EXPECT_EQ(Obj(slot).vx, 4.0);
    EXPECT_EQ(Obj(slot).vy, 4.0);
    c.actionVarA = 5;
    while (Obj(slot).frame == 0) ObjectStep();
    EXPECT_EQ(Obj(slot).y, 0);
    EXPECT_EQ(c.actionVarA, 1);
    c.frame = 24;
    ObjectStep();
    EXPECT_EQ(Obj(slot).frame, 2);
    ObjectStep();
    EXPECT_EQ(Obj(slot).vy, -4.0);
  }
  {
    SCOPED_TRACE("the other falling pieces land without telling");
    // Piece 436 lands from 495 up but leaves actionVarA at 5.
    const int slot = SpawnOne(436, 100, -495, CharacterNuspa::kSecretFollowUp);
    c.actionVarA = 5;
    while (Obj(slot).frame == 0) ObjectStep();
    EXPECT_EQ(c.actionVarA, 5);
  }
  {
    SCOPED_TRACE("the last touch reports its contact in the first form only");
    for (bool second : {false, true}) {
      // The last touch, 439, is given a hit after its first step, and it sets actionVarB to 1 only
      // in the first form.
      Start(CharacterNuspa::kSecretFollowUp);
      if (second) SecondFormPut(1000);
      const int slot = ObjectPut(439, 300, 0);
      ObjectStep();
      Obj(slot).hitResult = kHitHit;
      ObjectStep();
      EXPECT_EQ(c.actionVarB, second ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace nuspa_test
