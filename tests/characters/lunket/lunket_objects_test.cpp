// Lunket's sub-objects: each id's life from its spawn to its end, with the
// counters of the owner it frees, the auras that ride the flights, the
// trap's sowing and the sparks with their draws in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/lunket/lunket_rig.h"

namespace lunket_test {
namespace {

class LunketObjectsTest : public LunketRig {
 protected:
  // Steps of the slot's sub-object (at most `limit`) until it is gone; the
  // frames it showed, each once in order of arrival.
  std::vector<int> FramesUntilGone(int slot, int limit = 5000) {
    std::vector<int> frames;
    for (int t = 0; t < limit && Live(slot); ++t) {
      if (frames.empty() || frames.back() != Obj(slot).frame) frames.push_back(Obj(slot).frame);
      ObjectStep();
    }
    return frames;
  }
  static int Count(const std::vector<int>& frames, int frame) {
    return static_cast<int>(std::count(frames.begin(), frames.end(), frame));
  }
  // A shot of the shot specials out, holding them back; its slot.
  int ShotOut(uint16_t id) {
    Start(kActionStand);
    P1().shotObjectOut = 1;
    return ObjectPut(id, 100, -40, 1, 1);
  }
  static constexpr uint16_t kFadingShots[] = {CharacterLunket::kShotSlow, CharacterLunket::kShotMulti};
};

TEST_F(LunketObjectsTest, TheShotsLivesAndTheFlagTheyFree) {
  CharacterLunket& c = P1();
  struct Case {
    const char* name;
    uint16_t id;
    double x;
    int contactAtStep;  // -1: none
    int rounds;         // passes through frame 29 (-1: not checked)
    bool flagFreedAtEnd;
  } cases[] = {
      {"400 untouched: five rounds, then its fade", 400, 100, -1, 5, true},
      {"401 untouched: seven rounds", 401, 100, -1, 7, true},
      {"400 touched fades at once", 400, 100, 10, 0, true},
      {"400 off the stage", 400, 699, -1, 0, true},
      {"402 runs off the stage", 402, 300, -1, -1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(kActionStand);
    c.shotObjectOut = 1;
    const int slot = ObjectPut(k.id, k.x, -40, 1, 1);
    std::vector<int> frames;
    int step = 0;
    for (; step < 20000 && Live(slot); ++step) {
      if (step == k.contactAtStep) {
        Obj(slot).hitResult = 2;
        if (k.id == 400) {
          ObjectStep();
          EXPECT_EQ(Obj(slot).frame, 49);
          EXPECT_EQ(c.shotObjectOut, 0) << "free at once";
        }
      }
      if (frames.empty() || frames.back() != Obj(slot).frame) frames.push_back(Obj(slot).frame);
      ObjectStep();
      // Held in place, so that the rounds are not cut short by the stage's
      // end.
      if (k.rounds > 0) Obj(slot).vx = 0;
    }
    EXPECT_FALSE(Live(slot));
    if (k.rounds >= 0) {
      EXPECT_EQ(Count(frames, 29), k.rounds);
    }
    EXPECT_EQ(c.shotObjectOut, k.flagFreedAtEnd ? 0 : 1);
  }
  // The first tick arms them and sets them going.
  const int32_t hits[] = {1, 3, 99};
  const double speeds[] = {2.5, 1.2, 0.0025};
  for (int i = 0; i < 3; ++i) {
    Start(kActionStand);
    const int slot = ObjectPut(static_cast<uint16_t>(400 + i), 100, -40, 1, 1);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, hits[i]);
    EXPECT_DOUBLE_EQ(Obj(slot).vx, speeds[i]);
  }
  // 401 keeps flying until its three hits are spent.
  Start(kActionStand);
  c.shotObjectOut = 1;
  const int slot = ObjectPut(401, 100, -40, 1, 1);
  ObjectStep();
  for (int hit = 0; hit < 2; ++hit) {
    Obj(slot).hitResult = 3;
    --Obj(slot).hitsLeft;
    ObjectStep();
    EXPECT_LT(Obj(slot).frame, 29);
  }
  Obj(slot).hitResult = 3;
  Obj(slot).hitsLeft = 0;
  ObjectStep();
  EXPECT_EQ(Obj(slot).frame, 49);
  EXPECT_EQ(c.shotObjectOut, 0);
}

TEST_F(LunketObjectsTest, AShotThatLetGoAtItsFadeLeavesANewerShotsFlagAsItEnds) {
  CharacterLunket& c = P1();
  for (uint16_t id : kFadingShots) {
    SCOPED_TRACE(id);
    const int slot = ShotOut(id);
    ObjectStep();
    Obj(slot).hitResult = 3;
    Obj(slot).hitsLeft = 0;
    ObjectStep();
    ASSERT_GE(Obj(slot).frame, 49);
    EXPECT_EQ(c.shotObjectOut, 0);
    // The next shot is out while this one fades.
    c.shotObjectOut = 1;
    FramesUntilGone(slot, 200);
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(c.shotObjectOut, 1);
  }
}

TEST_F(LunketObjectsTest, AFlightAuraRidesItsOwnersMovesAndFadesOnceOutOfThem) {
  CharacterLunket& c = P1();
  struct Case {
    uint16_t aura;
    uint16_t owner;
    uint16_t ownerFrame;
    bool rides;
  } cases[] = {
      {404, 257, 5, true},  {404, 256, 5, true}, {404, 263, 6, true}, {404, 263, 5, false}, {403, 257, 5, false},
      {414, 304, 9, true},  {414, 307, 6, true}, {412, 306, 6, true}, {416, 310, 5, false}, {405, 60, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.aura << " on " << k.owner << " frame " << k.ownerFrame);
    Start(k.owner, 200.5, -30.25);
    c.frame = k.ownerFrame;
    RandomScript({{0, 50}, {0, 50}});
    const int slot = ObjectPut(k.aura, 100, -10, 1, 1);
    Obj(slot).frameTimer = 1;
    c.ObjectUpdate();
    if (k.rides) {
      EXPECT_EQ(Obj(slot).x, 200.5);
      EXPECT_EQ(Obj(slot).y, -30.25);
      EXPECT_LT(Obj(slot).frame, 26);
    } else {
      EXPECT_EQ(Obj(slot).frame, 26);
      EXPECT_EQ(Obj(slot).frameTimer, 1) << "the fade goes on with the frame's ticks";
      EXPECT_EQ(Obj(slot).x, 100);
    }
    const bool sparks = k.rides && k.aura >= 412;
    EXPECT_EQ(Objects(CharacterLunket::kSparkBig).size(), sparks ? 1u : 0u);
    if (!sparks) RandomScript({});
    ExpectAllDrawn();
  }
  // The super auras throw a spark at once and every twelfth tick after,
  // two draws each, from the owner's place.
  Start(305, 200.5, -30.25);
  c.frame = 9;
  const int slot = ObjectPut(414, 0, 0, 1, 1);
  RandomScript({{49, 50}, {10, 50}, {0, 50}, {0, 50}});
  c.ObjectUpdate();
  std::vector<int> sparks = Objects(CharacterLunket::kSparkBig);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(Obj(sparks[0]).x, 200 + 49 + 7);
  EXPECT_EQ(Obj(sparks[0]).y, -30 - 10 - 50);
  for (int t = 0; t < 11; ++t) c.ObjectUpdate();
  EXPECT_EQ(c.objectVarA[slot], 1);
  c.ObjectUpdate();
  sparks = Objects(CharacterLunket::kSparkBig);
  ASSERT_FALSE(sparks.empty());
  EXPECT_EQ(Obj(sparks.back()).x, 200 + 7);
  EXPECT_EQ(c.objectVarA[slot], 12);
  ExpectAllDrawn();
  // Faded, it plays its last frames out and is gone.
  Enter(c, kActionStand);
  EXPECT_LT(FramesUntilGone(slot, 500).size(), 10u);
}

TEST_F(LunketObjectsTest, TheTrapStrikesTwiceSowsEveryFifteenTicksAndFreesItsSpecial) {
  CharacterLunket& c = P1();
  Start(kActionStand);
  c.placedObjectOut = 1;
  const int slot = ObjectPut(CharacterLunket::kTrap, 300.75, -0.5, -1, 1);
  c.ObjectUpdate();
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  Obj(slot).hitsLeft = 0;
  while (Live(slot) && Obj(slot).frame < 18) ObjectStep();
  ASSERT_TRUE(Live(slot));
  c.ObjectUpdate();
  EXPECT_EQ(Obj(slot).hitsLeft, 1) << "again on frame 18";
  EXPECT_EQ(c.voiceRequest, 4) << "the call on frame 16";
  while (Live(slot) && Obj(slot).frame < 19) ObjectStep();
  // From frame 19 a piece at once, then every fifteenth tick: x drawn first.
  RandomScript({{0, 100}, {99, 100}, {50, 100}, {50, 100}});
  c.ObjectUpdate();
  std::vector<int> pieces = Objects(CharacterLunket::kTrapPiece);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(Obj(pieces[0]).x, 300 + 50);
  EXPECT_EQ(Obj(pieces[0]).y, 0 + 50 - 99);
  EXPECT_EQ(Obj(pieces[0]).facing, 1) << "the owner's facing";
  for (int t = 0; t < 14; ++t) c.ObjectUpdate();
  EXPECT_EQ(c.objectVarA[slot], 1);
  c.ObjectUpdate();
  pieces = Objects(CharacterLunket::kTrapPiece);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(Obj(pieces.back()).x, 300);
  ExpectAllDrawn();
  RandomScript(Draws(40, {0, 100}));
  FramesUntilGone(slot, 200);
  EXPECT_FALSE(Live(slot));
  EXPECT_EQ(c.placedObjectOut, 0);
}

TEST_F(LunketObjectsTest, TheOrbRidesTheChargeAndTheAirShotsBurstOnTheGround) {
  CharacterLunket& c = P1();
  // The orb fades at once without its super; with it, it hangs over the
  // owner and is thrown forward with the shots.
  Start(kActionStand);
  int slot = ObjectPut(CharacterLunket::kOrb, 0, 0, 1, 1);
  Obj(slot).frameTimer = 1;
  c.ObjectUpdate();
  EXPECT_EQ(Obj(slot).frame, 26);
  EXPECT_EQ(Obj(slot).frameTimer, 1);
  EXPECT_EQ(Obj(slot).hitsLeft, 0);
  Start(313, 200.5, 0);
  slot = ObjectPut(CharacterLunket::kOrb, 0, 0, 1, 1);
  c.ObjectUpdate();
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  EXPECT_EQ(Obj(slot).x, 215);
  EXPECT_EQ(Obj(slot).y, -148);
  c.frame = 12;
  c.ObjectUpdate();
  EXPECT_EQ(Obj(slot).x, 304);
  EXPECT_EQ(Obj(slot).y, -54);

  // An air shot in flight repeats 19 to 28, lands with its burst's hits and
  // bursts its rounds; one that lands spent ends at once.
  struct Case {
    uint16_t id;
    bool spent;
    int rounds;
  } cases[] = {{422, false, 20}, {425, false, 40}, {424, true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(kActionStand);
    slot = ObjectPut(k.id, 100, -200, 1, 1);
    c.ObjectUpdate();
    EXPECT_EQ(Obj(slot).hitsLeft, 1);
    EXPECT_GT(Obj(slot).vx, 0);
    EXPECT_GT(Obj(slot).vy, 0);
    if (k.spent) Obj(slot).hitsLeft = 0;
    std::vector<int> frames;
    bool landed = false;
    for (int t = 0; t < 20000 && Live(slot); ++t) {
      if (frames.empty() || frames.back() != Obj(slot).frame) frames.push_back(Obj(slot).frame);
      if (!landed && Obj(slot).y == 0 && Obj(slot).frame == 29) {
        landed = true;
        if (!k.spent) {
          EXPECT_EQ(Obj(slot).hitsLeft, k.id == 422 ? 2 : 4);
        }
        if (k.spent) Obj(slot).hitsLeft = 0;
      }
      ObjectStep();
    }
    EXPECT_FALSE(Live(slot));
    EXPECT_GE(Count(frames, 19), 1);
    EXPECT_EQ(Count(frames, 35), k.rounds == 0 ? 0 : k.rounds + 1) << "the first pass and its rounds";
  }
}

// Data whose shots end before their fading frames (49 on).
class LunketShortShotsTest : public LunketObjectsTest {
 protected:
  void SetUp() override {
    sequences[CharacterLunket::kShotSlow] = Frames(30);
    sequences[CharacterLunket::kShotMulti] = Frames(40);
    LunketObjectsTest::SetUp();
  }
};

TEST_F(LunketShortShotsTest, AShotEndingBeforeItsFadeLetsTheSpecialsGo) {
  CharacterLunket& c = P1();
  for (uint16_t id : kFadingShots) {
    SCOPED_TRACE(id);
    const int slot = ShotOut(id);
    const std::vector<int> frames = FramesUntilGone(slot, 500);
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(Count(frames, 29), 1) << "no rounds without the fade";
    EXPECT_EQ(c.shotObjectOut, 0);
  }
  // Through the special: the shot spawned, gone, and the shot specials open
  // again.
  Start(268, 240, 0, 1, 2);
  RunWhile(268);
  ASSERT_EQ(Objects(CharacterLunket::kShotSlow).size(), 1u);
  EXPECT_EQ(c.shotObjectOut, 1);
  Run(120);
  EXPECT_TRUE(Objects(CharacterLunket::kShotSlow).empty());
  EXPECT_EQ(c.shotObjectOut, 0);

  // A 401 spent by its hits jumps past its last frame and ends at once,
  // letting go as it jumps.
  const int slot = ShotOut(CharacterLunket::kShotMulti);
  ObjectStep();
  Obj(slot).hitResult = 3;
  Obj(slot).hitsLeft = 0;
  ObjectStep();
  EXPECT_FALSE(Live(slot));
  EXPECT_EQ(c.shotObjectOut, 0);
}

}  // namespace
}  // namespace lunket_test
