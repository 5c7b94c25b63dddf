// Jask's sub-objects: how long each lives and what ends it, the counters
// of the owner they free, the aimed shots' bands, the draws of the pieces
// that scatter explosions, and the falling objects' landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/jask/jask_rig.h"

namespace jask_test {
namespace {

class JaskObjectsTest : public JaskRig {
 protected:
  void SetUp() override {
    JaskRig::SetUp();
    Start(kActionStand);
  }
  // Steps of the slot's object until it is gone (at most `limit`).
  int Life(int slot, int limit = 3000) { return ObjectStepsWhile(slot, limit); }
};

TEST_F(JaskObjectsTest, EachPieceLivesItsSequenceOrUntilWhatEndsIt) {
  struct Case {
    uint16_t id;
    double y;
    int steps;  // until it is gone
    int16_t hitsAtFirst;
  } cases[] = {
      // Played once: frames of three ticks.
      {405, 0, 9, 0},   {406, 0, 9, 0},   {422, 0, 6, 0},   {400, 0, 6, 1},  {403, 0, 6, 1},
      {410, 0, 9, 1},   {421, 0, 6, 1},   {424, 0, 6, 1},   {454, 0, 6, 1},  {411, 0, 9, 0},
      {409, -40, 9, 1}, {428, -60, 12, 7},
      // The pillar strikes five times, or stands for 1200 ticks.
      {429, 0, 1200, 5},
      // The field opens while jask stands over it and closes after 2400
      // ticks: 30 ticks to open, the 2400, then its closing frames.
      {431, 0, 2401 + 6, 0},
      // The rocket flies off the top of the stage.
      {450, -55, 259, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    const int slot = ObjectPut(k.id, 240, k.y);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, k.hitsAtFirst);
    EXPECT_EQ(1 + Life(slot), k.steps);
  }
  // The still bonus drifts up and fades from its second frame.
  RingEmpty();
  const int bonus = ObjectPut(CharacterJask::kStillBonus, 240, -50);
  ObjectStep(4);
  EXPECT_EQ(Obj(bonus).vy, -0.2);
  EXPECT_EQ(Obj(bonus).blendMode, 1);
}

TEST_F(JaskObjectsTest, CountedPiecesFreeTheirCountOnContactOffTheStageAndWhenJaskIsHit) {
  struct Case {
    const char* name;
    uint16_t id;
    double x;
    double y;
    int32_t CharacterJask::*counter;
    void (*end)(CharacterJask& c, SubObject& o);
    uint16_t leaves;  // the piece it leaves behind, 0: none
  } cases[] = {
      {"a shot on contact", CharacterJask::kShot, 300, -40, &CharacterJask::shotsOut,
       [](CharacterJask&, SubObject& o) { o.hitResult = 3; }, CharacterJask::kShotBurst},
      {"a shot off the stage", CharacterJask::kShot, 681, -40, &CharacterJask::shotsOut,
       [](CharacterJask&, SubObject&) {}, 0},
      {"a ground piece when jask is hit", 443, 300, 0, &CharacterJask::groundObjectsOut,
       [](CharacterJask& c, SubObject&) { c.action = 52; }, 0},
      {"a sky piece when jask is hit", 441, 300, -80, &CharacterJask::skyObjectsOut,
       [](CharacterJask& c, SubObject&) { c.action = 105; }, CharacterJask::kExplosion},
      {"an aimed shot below the ground", 437, 300, 1, &CharacterJask::skyObjectsOut,
       [](CharacterJask&, SubObject&) {}, CharacterJask::kExplosion},
      {"an aimed shot off the stage", 437, -41, -50, &CharacterJask::skyObjectsOut,
       [](CharacterJask&, SubObject&) {}, 0},
      {"an aimed shot on contact", 439, 300, -50, &CharacterJask::skyObjectsOut,
       [](CharacterJask&, SubObject& o) { o.hitResult = 2; }, CharacterJask::kExplosion},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Start(kActionStand);
    RingEmpty();
    CharacterJask& c = P1();
    c.*k.counter = 1;
    const int slot = ObjectPut(k.id, k.x, k.y, 1, 1);
    ObjectStep();
    ASSERT_TRUE(Live(slot) || k.x > 680 || k.x < -40 || k.y > 0);
    if (Live(slot)) {
      k.end(c, Obj(slot));
      ObjectStep();
    }
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(c.*k.counter, 0);
    if (k.leaves != 0) {
      EXPECT_EQ(Objects(k.leaves).size(), 1u);
    }
  }
  // A shot that misses slows to 1.5 and holds it.
  RingEmpty();
  const int shot = ObjectPut(CharacterJask::kShot, 100, -40);
  ObjectStep(100);
  EXPECT_EQ(Obj(shot).vx, 1.5);
}

TEST_F(JaskObjectsTest, TheAimedShotsBandsForEitherFacing) {
  // The band's bounds by angle from the piece down to the opponent.
  auto at = [](double degrees) {
    const double a = degrees / 57.29579143313326;
    return std::pair{100 * std::cos(a), 100 * std::sin(a)};
  };
  struct Case {
    int8_t facing;
    double degrees;  // from the positive x axis, y down
    uint16_t shot;
  } cases[] = {
      {1, 70.5, 435},  {1, 69.5, 436},  {1, 54.5, 437},  {1, 39.5, 438},   {1, 24.5, 439},   {1, -30, 439},
      {1, 90, 435},    {1, 150, 439},   {1, 240, 436},   {-1, 100, 435},   {-1, 110.5, 436}, {-1, 125.5, 437},
      {-1, 140.5, 438}, {-1, 164.5, 438}, {-1, 165.5, 439}, {-1, 180, 439}, {-1, 60, 435},    {-1, 200, 435},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << int{k.facing} << " at " << k.degrees);
    const auto [dx, dy] = at(k.degrees);
    EXPECT_EQ(JaskAimedShot(k.facing, dx, dy), k.shot);
  }
  EXPECT_EQ(JaskAimedShot(1, 0, 100), 435) << "straight below";
  EXPECT_EQ(JaskAimedShot(-1, 0, 100), 435);
}

TEST_F(JaskObjectsTest, SkyPiecesRiseAHundredPixelsAndFireTheirShots) {
  struct Case {
    uint16_t id;
    size_t shots;
  } cases[] = {{440, 1}, {441, 3}, {442, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    P1().skyObjectsOut = 1;
    P2().x = 500;
    const int slot = ObjectPut(k.id, 240, -80);
    double top = 0;
    std::vector<int> shotSteps;
    for (int step = 1; step <= 600 && Live(slot) && Obj(slot).action == k.id; ++step) {
      const size_t before = Objects(CharacterJask::kAimedFirst, CharacterJask::kAimedLast).size();
      ObjectStep();
      top = std::min(top, Obj(slot).y);
      if (Objects(CharacterJask::kAimedFirst, CharacterJask::kAimedLast).size() > before) shotSteps.push_back(step);
    }
    // About 100 pixels above where it came (the one shot of 440 cuts its
    // rise short).
    if (k.id != 440) {
      EXPECT_LT(top, -175);
      EXPECT_GT(top, -181);
    }
    ASSERT_EQ(shotSteps.size(), k.shots);
    for (size_t i = 1; i < shotSteps.size(); ++i) EXPECT_EQ(shotSteps[i] - shotSteps[i - 1], 16);
    // The shots count among the pieces out until they end.
    EXPECT_EQ(P1().skyObjectsOut, static_cast<int32_t>(k.shots));
    ObjectsRemove();
  }
}

TEST_F(JaskObjectsTest, PiecesThatScatterExplosionsDrawInOrder) {
  {
    SCOPED_TRACE("the blasts: six passes, each drawing its voice");
    RingEmpty();
    const int slot = ObjectPut(CharacterJask::kDiverBlast, 300, -50);
    RandomScript({{0, 3}, {1, 3}, {2, 3}, {0, 3}, {1, 3}, {2, 3}, {0, 3}});
    std::vector<int> voicesHeard;
    for (int i = 0; i < 200 && Live(slot); ++i) {
      P1().voiceRequest = kRequestNone;
      ObjectStep();
      if (P1().voiceRequest != kRequestNone) voicesHeard.push_back(P1().voiceRequest);
    }
    ExpectAllDrawn();
    EXPECT_EQ(voicesHeard, (std::vector<int>{11, 12, 13, 11, 12, 13, 11}));
    EXPECT_EQ(Objects(CharacterJask::kBlastSpark).size(), 0u) << "their sparks have played out";
  }
  {
    SCOPED_TRACE("the roller: a piece each pass by id x and y, then eight explosions once struck");
    RingEmpty();
    const int slot = ObjectPut(CharacterJask::kRoller, 100, -20);
    RandomScript({{2, 4}, {3, 10}, {4, 10}, {50, 100}, {10, 20}});
    ObjectStep(9);
    const std::vector<int> pieces = Objects(426);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(Obj(pieces[0]).x, 100 + 4 * 8 + 3);
    EXPECT_EQ(Obj(pieces[0]).y, -20 + 4 - 5);
    Obj(slot).hitResult = 3;
    ObjectStep();
    ExpectAllDrawn();
    EXPECT_EQ(Objects(CharacterJask::kExplosion).size(), 1u);
  }
  {
    SCOPED_TRACE("the rain: a drop on every round of its frame, each with a chance of a spark");
    RingEmpty();
    ObjectPut(CharacterJask::kRain, 100, -20);
    RandomScript({{5, 40}, {6, 20}});
    ObjectStep();
    ExpectAllDrawn();
    ASSERT_EQ(Objects(CharacterJask::kRainDrop).size(), 1u);
    const int drop = Objects(CharacterJask::kRainDrop)[0];
    EXPECT_EQ(Obj(drop).x, 105);
    EXPECT_EQ(Obj(drop).y, -14);
  }
}

TEST_F(JaskObjectsTest, AFallingObjectLandsInDustABlastAndAPiece) {
  for (const int8_t side : {1, -1}) {
    SCOPED_TRACE(int{side});
    RingEmpty();
    P1().fallSide = side;
    const int slot = ObjectPut(CharacterJask::kFalling, 300, -480, side, 1);
    P1().voiceRequest = kRequestNone;
    ObjectStep();
    EXPECT_EQ(P1().voiceRequest, 24);
    EXPECT_EQ(Obj(slot).vx, 4 * std::cos(1.0471973333333335));
    const int steps = Life(slot);
    EXPECT_EQ(steps, static_cast<int>(std::ceil(480 / (4 * std::sin(1.0471973333333335)))));
    for (uint16_t id : {CharacterJask::kDust, CharacterJask::kFallDust, CharacterJask::kFallBlast}) {
      ASSERT_EQ(Objects(id).size(), 1u) << id;
      EXPECT_EQ(Obj(Objects(id)[0]).y, 0);
      EXPECT_EQ(Obj(Objects(id)[0]).facing, side);
    }
    EXPECT_EQ(Obj(Objects(CharacterJask::kDust)[0]).layer, 0);
  }
}

TEST_F(JaskObjectsTest, TheChargeWaveGrowsWhileAIsHeldAndLetsGoThreeBlasts) {
  RingEmpty();
  const int slot = ObjectPut(CharacterJask::kChargeWave, 300, 0);
  P1().held[0] = 1;
  ObjectStep(100);
  EXPECT_LT(Obj(slot).frame, 15) << "frames 0 to 14 go round while A is held";
  EXPECT_GT(Obj(slot).vx, 0.2);
  P1().held[0] = 0;
  P1().voiceRequest = kRequestNone;
  ObjectStep();
  EXPECT_EQ(P1().voiceRequest, CharacterJask::kVoiceWaveLet);
  EXPECT_EQ(Obj(slot).vx, 0);
  const double x = std::trunc(Obj(slot).x);
  std::vector<double> blasts;
  std::vector<int> seen;
  auto note = [&] {
    for (int b : Objects(CharacterJask::kChargeBlast)) {
      if (std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
      seen.push_back(b);
      blasts.push_back(Obj(b).x);
    }
  };
  note();
  while (Live(slot) && Obj(slot).action == CharacterJask::kChargeWave) {
    ObjectStep();
    note();
  }
  EXPECT_EQ(blasts, (std::vector<double>{x, x - 45, x + 45}));
}

// A data set that lacks jask's own sequences, or gives each a single frame,
// makes no move or sub-object read outside the tables: every frame it
// jumps to, steps back to or holds is taken through the checked accessors.
TEST_F(JaskObjectsTest, EveryMoveAndSubObjectRunsOnDataThatLacksTheirFrames) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "one frame each");
    SequenceDurations s = SharedSequences();
    if (!missing) {
      for (int id = 200; id <= 456; ++id) s[id] = {1};
    }
    Fighters(s);
    for (int id = 200; id <= 316; ++id) {
      const bool air = (id >= 207 && id <= 209) || (id >= 213 && id <= 215) || id == 248 || id == 249;
      Start(static_cast<uint16_t>(id), 300, air ? -100 : 0);
      P1().power = 3000;
      P1().life = 2000;
      P1().hitResult = 3;
      Run(30);
      P1().hitResult = 3;
      Run(30);
    }
    for (int id = 400; id <= 456; ++id) {
      Start(kActionStand, 300);
      const int slot = ObjectPut(static_cast<uint16_t>(id), 300, -50);
      Run(30);
      Obj(slot).hitResult = 3;
      Run(30);
    }
  }
}

}  // namespace
}  // namespace jask_test
