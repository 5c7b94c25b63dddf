// Tilbor's sub-objects, each through its life: the objects thrown away at a
// change of form and what they land as, bounce as and rest as; the pieces,
// shards and scatterer of the scatters; the sparkles. Each form's update
// runs only its own bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "tilbor_rig.h"

namespace {

class TilborObjectsTest : public TilborRig {
 protected:
  void SetUp() override {
    TilborRig::SetUp();
    BothForms();
  }
  // Player 1 standing in `form`, its ring empty from its first slot, the
  // requests cleared.
  void In(int form) {
    StartIn(form, kActionStand);
    RingEmpty();
  }
};

// The leap's object flies down at a slant, hitting again every 15 ticks,
// lands with a blast, bounces and comes to rest where tilbor can pick it up.
TEST_F(TilborObjectsTest, TheLeapsObjectLandsBouncesAndRests) {
  TilborUnderTest& c = P1();
  In(1);
  const int slot = ObjectPut(400, 300, -44);
  ObjectStep();
  SubObject& o = Obj(slot);
  EXPECT_EQ(o.vx, 3.0);
  EXPECT_EQ(o.vy, 1.8);
  EXPECT_EQ(o.hitsLeft, 99);
  o.hitResult = 3;
  ObjectStep(13);
  EXPECT_EQ(o.hitResult, 3) << "its own steps leave a hit standing";
  ObjectStep();
  EXPECT_EQ(o.hitResult, 0) << "re-armed on its 15th tick";
  RequestsFromHere();
  SpawnsRecord();
  ASSERT_LT(ObjectStepsWhile(slot, 100, 400), 100);
  EXPECT_EQ(o.action, 403);
  ASSERT_EQ(Objects(402).size(), 1u);
  EXPECT_EQ(Obj(Objects(402)[0]).y, 0);
  EXPECT_EQ(Obj(Objects(402)[0]).x, std::trunc(o.x - o.vx));
  EXPECT_EQ(c.voiceRequest, 2);
  // The bounce, then the rest at the ground.
  ASSERT_LT(ObjectStepsWhile(slot, 1000, 403), 1000);
  EXPECT_EQ(o.action, 404);
  EXPECT_EQ(o.y, 0);
  EXPECT_EQ(o.vx, 0);
  EXPECT_EQ(o.vy, 0);
  EXPECT_EQ(o.ay, 0);
  // Past a wall it is put back at the wall and stops.
  const int walled = ObjectPut(400, 618, -44);
  ObjectStep(2);
  EXPECT_EQ(Obj(walled).x, 620);
  EXPECT_EQ(Obj(walled).vx, 0);
}

// The glitter beside it goes as it lands; the strong leap's object leaves a
// column of four parts, each 4 pixels above the last.
TEST_F(TilborObjectsTest, TheGlitterGoesAtTheLandingAndTheColumnStacksFour) {
  In(1);
  const int glitter = ObjectPut(401, 300, -20);
  ObjectStep();
  EXPECT_EQ(Obj(glitter).hitsLeft, 99);
  ASSERT_LT(ObjectStepsWhile(glitter, 100), 100);
  EXPECT_GT(Obj(glitter).y, 0);

  In(1);
  const int thrown = ObjectPut(413, 300, -20);
  std::set<double> heights;
  for (int t = 0; t < 400; ++t) {
    ObjectStep();
    for (const int i : Objects(414)) heights.insert(Obj(i).y);
    if (t > 20 && Objects(414).empty()) break;
  }
  EXPECT_EQ(Obj(thrown).action, 403);
  EXPECT_EQ(heights, (std::set<double>{-12, -8, -4, 0}));
}

// A super's object flies without gravity and lands with its blasts and a
// shake; its glow follows it and goes as it lands.
TEST_F(TilborObjectsTest, ASupersObjectFliesStraightAndLandsWithItsBlasts) {
  struct Row {
    uint16_t id;
    double vx;
    double vy;
    uint16_t blast;
    std::vector<double> smallBlasts;  // their heights
  } rows[] = {
      {419, 2.0, 1.2, 422, {}},
      {420, 2.4, 0.8, 425, {15, 15}},
      {428, 2.4, 0.4, 426, {15, 15, -30, -30}},
  };
  TilborUnderTest& c = P1();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    In(1);
    const int slot = ObjectPut(r.id, 280, -40, 1, 1);
    const int glow = ObjectPut(423, 280, -40, 1, 1);
    int t = 0;
    for (; t < 200 && Obj(slot).action == r.id; ++t) {
      ObjectStep();
      if (Obj(slot).action != r.id) break;
      EXPECT_EQ(Obj(slot).vy, r.vy);
      EXPECT_EQ(Obj(slot).vx, r.vx);
      EXPECT_EQ(c.thrownY, static_cast<int32_t>(std::trunc(Obj(slot).y - r.vy)));
      // The glow goes once the whole-pixel height reads 0, which the
      // slowest object reaches a tick or two before it lands.
      if (Live(glow)) {
        EXPECT_EQ(Obj(glow).x, c.thrownX);
      }
    }
    EXPECT_EQ(Obj(slot).action, 424);
    EXPECT_EQ(Obj(slot).y, 0 - 3.5);
    EXPECT_EQ(c.thrownY, 0);
    EXPECT_FALSE(Live(glow)) << "the glow went with the landing";
    EXPECT_EQ(context->shakeAmplitude, 10);
    EXPECT_EQ(c.soundEffectRequest, 22);
    EXPECT_EQ(Objects(r.blast).size(), 1u);
    std::vector<double> heights;
    for (const int i : Objects(421)) heights.push_back(Obj(i).y);
    EXPECT_EQ(heights, r.smallBlasts);
    ASSERT_LT(ObjectStepsWhile(slot, 2000, 424), 2000);
    EXPECT_EQ(Obj(slot).action, 404);
  }
}

// A piece: in the first form it bursts where it connects or lands, in the
// second it bursts only on landing, on the ground; either way into three
// shards. A shard bounces once and is gone at its second landing.
TEST_F(TilborObjectsTest, PiecesBurstIntoShardsThatBounceOnce) {
  TilborUnderTest& c = P1();
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    In(form);
    const int slot = ObjectPut(405, 300, -80);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, 1);
    Obj(slot).hitResult = 2;
    RequestsFromHere();
    ObjectStep();
    if (form == 0) {
      EXPECT_FALSE(Live(slot));
      EXPECT_EQ(c.voiceRequest, 1);
      ASSERT_EQ(Objects(409).size(), 3u);
      for (const int i : Objects(409)) EXPECT_LT(Obj(i).y, -70);
      continue;
    }
    EXPECT_TRUE(Live(slot)) << "the second form's pieces fly on";
    ASSERT_LT(ObjectStepsWhile(slot, 200, 405), 200);
    ASSERT_EQ(Objects(409).size(), 3u);
    for (const int i : Objects(409)) EXPECT_LE(Obj(i).y, 0);
  }
  In(0);
  const int shard = ObjectPut(409, 300, -10);
  ObjectStep();
  int landings = 0;
  double lastVy = Obj(shard).vy;
  for (int t = 0; t < 300 && Live(shard); ++t) {
    ObjectStep();
    if (Live(shard) && Obj(shard).vy < 0 && lastVy > 0) {
      ++landings;
      EXPECT_EQ(Obj(shard).blendMode, 1);
    }
    if (Live(shard)) lastVy = Obj(shard).vy;
  }
  EXPECT_FALSE(Live(shard));
  EXPECT_EQ(landings, 1);
}

// The scatterer rolls on and throws a burst, four shards and four pieces at
// the start of each of its four cycles.
TEST_F(TilborObjectsTest, TheScattererThrowsAtTheStartOfEachOfItsFourCycles) {
  TilborUnderTest& c = P1();
  In(0);
  const int slot = ObjectPut(429, 300, 0);
  int bursts = 0;
  int steps = 0;
  while (Live(slot) && steps < 300) {
    const size_t before = Objects(411).size();
    RequestsFromHere();
    ObjectStep();
    ++steps;
    if (Objects(411).size() > before) {
      ++bursts;
      EXPECT_EQ(c.voiceRequest, 0);
    }
    if (Live(slot)) {
      EXPECT_EQ(Obj(slot).vx, 2.0);
    }
  }
  EXPECT_EQ(bursts, 4);
  EXPECT_FALSE(Live(slot));
  EXPECT_EQ(steps, 4 * 4 * 3) << "four cycles of its four frames";
}

// Each form's update runs only its own bodies: the first form leaves the
// thrown objects as they are and plays the blast as a plain animation.
TEST_F(TilborObjectsTest, TheFirstFormsUpdateHasNoBodyForTheThrownObjects) {
  In(0);
  const int thrown = ObjectPut(400, 300, -44);
  const int blast = ObjectPut(402, 300, 0);
  ObjectStep(3);
  EXPECT_EQ(Obj(thrown).frameTimer, 0);
  EXPECT_EQ(Obj(thrown).x, 300);
  EXPECT_EQ(Obj(thrown).hitsLeft, 0);
  EXPECT_EQ(Obj(blast).frame, 1);
  EXPECT_EQ(Obj(blast).hitsLeft, 0) << "no hit in the first form";
  ObjectStepsWhile(blast, 100);
  EXPECT_FALSE(Live(blast));
  EXPECT_TRUE(Live(thrown));
}

}  // namespace
