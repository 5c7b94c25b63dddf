// Fendro's specials and supers: what each puts out, where and when, the EX
// price, the air specials that hang, the pillars and the salvo by their
// draws, the drop that misses, the scenes' escape and finish by their
// draws, the leap that misses or hands over to the long super, the long
// super's count, and the chain's single flash.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fendro_rig.h"

namespace {

class FendroSpecialsTest : public FendroRig {
 protected:
  void SetUp() override {
    FendroRig::SetUp();
    Fighters(ProfileSequences());
  }
  // Ticks of the game, each spawn noted with its tick (from 1).
  void Ticks(int ticks) { Run(ticks); }
  void Record() {
    SpawnsRecord();
    SpawnsFromHere();
    CountFromHere();
  }
};

// ---------------------------------------------------------------------------
// The specials.

TEST_F(FendroSpecialsTest, EachSpecialPutsOutItsObjectWhereAndWhenItShould) {
  struct Row {
    uint16_t id;
    double y;
    int tick;
    uint16_t object;
    double x;
    double objectY;
    int32_t protect;
    uint8_t blend;
    int voice;
  };
  const Row rows[] = {
      {250, 0, 28, 417, 265, -38, 1, 2, 11},     {251, 0, 28, 418, 265, -33, 0, 2, 11},
      {262, -100, 22, 417, 265, -138, 1, 2, 11}, {263, -100, 22, 420, 265, -138, 1, 2, 11},
      // The air wave's cry, on its first update, drowns the move's.
      {265, -100, 22, 459, 278, -155, 1, 2, 13}, {253, 0, 19, 406, 300, 0, 0, 0, kRequestNone},
      {254, 0, 19, 406, 400, 0, 0, 0, kRequestNone}, {255, 0, 19, 408, 300, 0, 0, 0, kRequestNone},
      {259, 0, 12, 437, 240, 0, 0, 2, kRequestNone},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    Start(r.id, 240, r.y, 1, 1.0, 1.0);
    P1().heat = 1000;
    Record();
    Ticks(r.tick);
    ASSERT_EQ(spawns.size(), 1u);
    const Spawn& s = spawns[0];
    EXPECT_EQ(s.tick, r.tick);
    EXPECT_EQ(s.id, r.object);
    EXPECT_EQ(s.x, r.x);
    EXPECT_EQ(s.y, r.objectY);
    EXPECT_EQ(s.protect, r.protect);
    EXPECT_EQ(s.blendMode, r.blend);
    EXPECT_EQ(s.layer, 1);
    if (r.voice != kRequestNone) {
      EXPECT_TRUE(Voiced(r.tick, r.voice));
    }
    EXPECT_EQ(P1().power, 45);
    // The ground specials stand still; the air ones hang where they are.
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    Ticks(60);
    EXPECT_EQ(spawns.size(), 1u) << "once";
  }
}

TEST_F(FendroSpecialsTest, TheCatchingShotsSideDustAndTheAirSpecialsEnd) {
  Start(250, 240, 0, -1);
  Steps(27);
  Body();
  const EffectSlot dust = OneEffect(31);
  EXPECT_EQ(dust.mirrored, 1);
  EXPECT_EQ(dust.blendMode, 0);
  EXPECT_EQ(P1().objects[(P1().objectNext + kSubObjectCount - 1) % kSubObjectCount].mirrored, 1)
      << "the shot carries the dust's side";
  for (int32_t flight : {0, 300}) {
    Start(263, 240, -100);
    P1().flightTime = flight;
    while (P1().action == 263) Steps(1);
    EXPECT_EQ(P1().action, flight > 0 ? 179 : kActionFall);
    EXPECT_EQ(P1().y, -100);
  }
}

TEST_F(FendroSpecialsTest, TheVolleyPaysItsPriceAndLetsFourShotsGo) {
  for (uint8_t maxMode : {0, 1}) {
    SCOPED_TRACE(int{maxMode});
    RingEmpty();
    Start(252);
    P1().heat = 1000;
    P1().maxMode = maxMode;
    P1().volleyHit = 1;
    Body();
    EXPECT_EQ(P1().heat, maxMode ? 750 : 500);
    EXPECT_EQ(P1().volleyHit, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    ExpectEffect(33, {240, -50, 2, 1, 11});
    Record();
    Ticks(15);
    const double offsets[4][2] = {{60, -100}, {-60, -100}, {100, -40}, {-100, -40}};
    ASSERT_EQ(spawns.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(spawns[k].id, 419);
      EXPECT_EQ(spawns[k].tick, 15);
      EXPECT_EQ(spawns[k].x, 240 + offsets[k][0]);
      EXPECT_EQ(spawns[k].y, offsets[k][1]);
      EXPECT_EQ(spawns[k].protect, 0);
    }
    // Frames 6 to 8 play six times: 75 ticks in all.
    int ticks = 16;
    for (; P1().action == 252 && ticks < 200; ++ticks) Ticks(1);
    EXPECT_EQ(ticks, 75);
  }
}

TEST_F(FendroSpecialsTest, TheStrongRisingAttackPutsItsPillarsAtItsDraws) {
  Start(261);
  P1().heat = 600;
  Record();
  Script({{0, 70}, {69, 70}});
  Ticks(60);
  ExpectAllDrawn();
  Unscript();
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].x, 240 - 35);
  EXPECT_EQ(spawns[1].x, 240 + 34);
  EXPECT_EQ(spawns[0].tick, 16);
  EXPECT_EQ(spawns[1].tick, 16 + 9);
  EXPECT_EQ(P1().hitsLeft, 3);
}

TEST_F(FendroSpecialsTest, TheBurstsLetThreeFanShotsGoTwice) {
  Start(257);
  Record();
  Ticks(45);
  ASSERT_EQ(spawns.size(), 6u);
  const uint16_t ids[6] = {444, 447, 446, 451, 449, 448};
  const double at[6][2] = {{31, -51}, {26, -31}, {21, -11}, {6, -71}, {16, -61}, {26, -51}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(spawns[k].id, ids[k]) << k;
    EXPECT_EQ(spawns[k].x, 240 + at[k][0]) << k;
    EXPECT_EQ(spawns[k].y, at[k][1]) << k;
    EXPECT_EQ(spawns[k].blendMode, 0) << k;
    EXPECT_EQ(spawns[k].tick, k < 3 ? 28 : 43) << k;
  }
  EXPECT_EQ(P1().power, 30);
}

// ---------------------------------------------------------------------------
// The supers.

// The runners stay where they were launched: their own updates (and the
// draw of their speed) are left out.
TEST_F(FendroSpecialsTest, TheSalvoLaunchesBehindFendroByItsDraws) {
  struct Row {
    uint16_t id;
    int16_t power;
    int launches;
  };
  for (const Row& r : {Row{300, 1000, 7}, Row{301, 2000, 17}, Row{302, 3000, 35}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    Start(r.id, 400);
    P1().power = 3000;
    Draws draws;
    for (int k = 0; k < r.launches; ++k) draws = draws + Draws{{k % 20, 20}, {k % 4, 4}};
    Script(draws);
    while (P1().action == r.id) Body();
    ExpectAllDrawn();
    Unscript();
    EXPECT_EQ(P1().power, 3000 - r.power);
    const std::vector<int> launched = Objects(411, 416);
    ASSERT_EQ(static_cast<int>(launched.size()), r.launches);
    for (int k = 0; k < r.launches; ++k) {
      SCOPED_TRACE(k);
      const SubObject& o = Obj(launched[static_cast<size_t>(k)]);
      EXPECT_EQ(o.action, 411 + k % 6);
      EXPECT_EQ(o.x, 400 - (340 + 8 * k + k % 20));
      EXPECT_EQ(o.y, 4 - k % 4);
      EXPECT_EQ(P1().objectProtect[launched[static_cast<size_t>(k)]], 1);
    }
  }
}

TEST_F(FendroSpecialsTest, ADropThatMissesEndsStandingWithoutAScene) {
  Start(304);
  P1().power = 2000;
  P2().x = 400;
  Record();
  Ticks(21);
  EXPECT_EQ(P1().power, 2000) << "paid at the flash";
  Ticks(1);
  EXPECT_EQ(P1().power, 0);
  // Let go as frame 8 begins, the freeze over.
  while (P1().frame < 8) Ticks(1);
  ASSERT_EQ(P1().freezeOpponent, 0);
  Ticks(1);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].id, 440);
  EXPECT_EQ(spawns[0].x, 400);
  EXPECT_EQ(spawns[0].y, -480);
  EXPECT_EQ(spawns[0].protect, 0);
  while (P1().action == 304) Ticks(1);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().cutSceneStage, 0);
  // Struck, the scene of its level follows.
  Start(305);
  P1().power = 3000;
  while (P1().frame < 8) Steps(1);
  P1().cutSceneStage = 1;
  Body();
  EXPECT_EQ(P1().action, 308);
}

// The scene of each level with its dropped object: a draw of 5 to 8 is an
// escape, 0 to 4 the finish. The escape of a turn before the last starts
// the next turn; the finish ends the scene after eleven passes of the wait.
TEST_F(FendroSpecialsTest, TheScenesPlayTheirTurnsByTheDraws) {
  struct Row {
    uint16_t id;
    Draws draws;
    int turns;       // cue shots flown
    bool finished;   // the last turn ends in the finishing blow
    int waitPasses;  // of the wait loop after it
  };
  const Row rows[] = {
      {306, {{5, 9}}, 1, true, 11},
      {306, {{0, 9}}, 1, false, 0},
      {307, {{4, 9}, {8, 9}}, 2, true, 11},
      {307, {{0, 9}, {3, 9}}, 2, false, 0},
      {308, {{0, 9}, {4, 9}, {5, 9}}, 3, true, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " over " << r.draws.size() << " draws");
    RingEmpty();
    Start(r.id, 300);
    P1().cutSceneStage = 1;
    P2().life = 9999;
    const int dropped = ObjectPut(440, 420, 0);
    Obj(dropped).frame = 1;
    SpawnsRecord();
    SpawnsFromHere();
    Script(r.draws);
    int waitPasses = 0;
    int32_t damage = 0;
    bool finished = false;
    const uint16_t waitEnd = r.id == 306 ? 16 : 22;
    for (int tick = 0; tick < 20000 && P1().action == r.id; ++tick) {
      const int32_t life = P2().life;
      const uint16_t frameBefore = P1().frame;
      Run(1);
      if (P2().life < life) {
        damage = life - P2().life;
        finished = true;
      }
      if (finished && frameBefore == waitEnd && P1().frameTimer == 0 && P1().frame != waitEnd) ++waitPasses;
      if (tick == 3) {
        EXPECT_EQ(P2().action, 122);
        EXPECT_EQ(P2().x, 420);
        EXPECT_EQ(P1().x, 230);
      }
    }
    ExpectAllDrawn();
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().cutSceneStage, 0);
    const size_t cues = SpawnsOf(453).size() + SpawnsOf(454).size() + SpawnsOf(455).size();
    EXPECT_EQ(cues, static_cast<size_t>(r.turns));
    EXPECT_EQ(damage > 0, r.finished);
    if (r.finished) {
      EXPECT_EQ(waitPasses, r.waitPasses + 1);
    }
    // Out of the scene, the opponent is held no longer.
    Run(2);
    Unscript();
    EXPECT_TRUE(P2().action < 100 || P2().action >= 150) << P2().action;
  }
}

TEST_F(FendroSpecialsTest, TheSceneEndsWhenItsObjectIsGone) {
  Start(306, 300);
  P1().cutSceneStage = 1;
  const int dropped = ObjectPut(440, 420, 0);
  Obj(dropped).frame = 1;
  Run(40);
  ASSERT_EQ(P1().action, 306);
  P1().ObjectRemove(static_cast<int16_t>(dropped));
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().cutSceneStage, 0);
}

TEST_F(FendroSpecialsTest, TheLeapHandsOverOnlyWhenItHit) {
  for (int32_t hit : {0, 3}) {
    SCOPED_TRACE(hit);
    Start(314);
    P1().power = 3000;
    Steps(3);
    Body();
    EXPECT_EQ(P1().power, 0);
    EXPECT_EQ(P1().hitsLeft, 1);
    ASSERT_EQ(Effects(70).size(), 1u);
    ASSERT_EQ(Effects(71).size(), 1u);
    P1().hitResult = hit;
    while (P1().action == 314 && !(P1().frame == 9 && P1().frameTimer == 0)) Steps(1);
    EXPECT_EQ(P1().y, 0) << "down on frame 9";
    while (P1().action == 314) Steps(1);
    EXPECT_EQ(P1().action, hit == 3 ? 315 : kActionStand);
  }
}

TEST_F(FendroSpecialsTest, TheLongSuperCountsItsPiecesAndHopsBackFromTheSeizer) {
  Start(315, 200);
  P2().action = kActionStand;
  Body();
  EXPECT_EQ(P1().x, 320);
  EXPECT_EQ(P2().x, 320);
  EXPECT_EQ(P2().y, -160);
  EXPECT_EQ(P2().action, kActionKnockDown);
  ASSERT_EQ(Objects(434).size(), 1u);
  ASSERT_EQ(Objects(421).size(), 1u);
  // The backdrop is pinned to the screen; the first riser, like the later
  // ones, rises from below the stage.
  EXPECT_EQ(Obj(Objects(434)[0]).screenFixed, 1);
  EXPECT_EQ(Obj(Objects(421)[0]).screenFixed, 0);
  // Risers at the counts of 80, 160, 240, 320 and 400; the black flash 30
  // ticks before the end of frame 0 holds the opponent.
  Record();
  const int frame0 = 3 * (429 / 3 + 1);
  Ticks(frame0 - 30);
  ASSERT_EQ(spawns.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(spawns[k].id, 422 + k);
    EXPECT_EQ(spawns[k].tick, 80 * (k + 1) - 1);
  }
  EXPECT_EQ(P2().action, 121);
  EXPECT_EQ(P2().y, 0);
  EXPECT_EQ(P1().actionVarA, 0);
  // Frame 1 counts again from 30: the risers go.
  Ticks(30);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().actionVarA, 30);
  EXPECT_TRUE(Objects(421, 426).empty());
  // The seizer at the count of 150; while it holds, the count stands.
  Ticks(120);
  EXPECT_EQ(spawns.back().id, 438);
  EXPECT_EQ(spawns.back().x, 320 - 240);
  EXPECT_EQ(spawns.back().y, -20);
  Ticks(6);
  const int32_t count = P1().actionVarA;
  EXPECT_EQ(count, 155);
  Ticks(10);
  EXPECT_EQ(P1().actionVarA, count);
  // The seizer's end takes fendro there, hopping back.
  P1().actionVarB = 250;
  P1().actionVarC = -150;
  Body();
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().x, 250);
  EXPECT_EQ(P1().y, -150);
  EXPECT_EQ(P1().vx, -0.9);
  EXPECT_EQ(P1().vy, -1.5 + 0.035);
  while (P1().action == 315) Steps(1);
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(FendroSpecialsTest, TheChainFlashesOncePlaysSixPassesAndLetsItsLinkGo) {
  Start(316);
  P1().power = 3000;
  Record();
  int flashes = 0;
  int passes = 0;
  while (P1().action == 316) {
    const int16_t power = P1().power;
    const uint16_t frame = P1().frame;
    Ticks(1);
    flashes += P1().power != power;
    passes += frame != 4 && P1().frame == 4;
  }
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(passes, 6);
  ASSERT_EQ(SpawnsOf(452).size(), 1u);
  EXPECT_EQ(SpawnsOf(452)[0].x, 320);
  EXPECT_EQ(SpawnsOf(452)[0].y, 15);
  EXPECT_EQ(SpawnsOf(452)[0].protect, 1);
}

}  // namespace
