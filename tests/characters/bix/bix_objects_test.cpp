// Bix's own sub-objects 400..421: their speeds and how those decay, when
// they arm and re-arm their hits, how many passes of their sequence they
// run, the EX shot that turns in place (and holds up the rest of the ring
// for that tick), the followers that read their owner's action and frame,
// and which random generator each start draws from.
//
// The objects are spawned directly and the owner is put into the actions
// they watch, so each object's own body is what runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "support/bix_rig.h"
#include "support/rand_seed.h"

namespace {

class BixObjectsTest : public BixRig {
 protected:
  // Every frame of every object lasts three ticks.
  void SetUp() override {
    BixRig::SetUp();
    SequenceDurations s = BixSequences();
    s[400] = UnitFrames(6);
    s[405] = s[419] = s[420] = UnitFrames(20);
    s[406] = s[407] = s[421] = UnitFrames(10);
    s[408] = s[409] = UnitFrames(6);
    s[410] = UnitFrames(3);
    s[414] = UnitFrames(16);
    s[415] = UnitFrames(3);
    s[416] = s[417] = UnitFrames(15);
    s[418] = UnitFrames(4);
    Fighters(s);
  }
};

// ---------------------------------------------------------------------------
// 400: the rising strike's shot.

TEST_F(BixObjectsTest, TheShotRisesArmedOnceAndLoopsItsLastFourFrames) {
  const int s = ObjectPut(400, 280, -54);
  std::vector<int> newFrames;
  for (int t = 1; t <= 30; ++t) {
    SCOPED_TRACE(t);
    Obj(s).hitResult = 3;
    ObjectStep();
    ASSERT_TRUE(Live(s));
    EXPECT_EQ(Obj(s).vx, 2.0);
    EXPECT_EQ(Obj(s).vy, -4.0);
    EXPECT_EQ(Obj(s).x, 280 + 2 * t);
    EXPECT_EQ(Obj(s).y, -54 - 4 * t);
    if (t == 1) {
      EXPECT_EQ(Obj(s).hitsLeft, 3);
      Obj(s).hitsLeft = 1;  // two of its hits used: the start does not come again
    }
    EXPECT_EQ(Obj(s).hitsLeft, 1);
    // Each new frame may hit anew.
    const bool newFrame = Obj(s).frameTimer == 0;
    EXPECT_EQ(Obj(s).hitResult, newFrame ? 0 : 3);
    if (newFrame) newFrames.push_back(Obj(s).frame);
  }
  EXPECT_EQ(newFrames, (std::vector<int>{1, 2, 3, 4, 5, 2, 3, 4, 5, 2}));
}

TEST_F(BixObjectsTest, ShotsAndTrailsAreGoneOutsideTheArea) {
  struct Case {
    double x;
    double y;
    bool gone;
  };
  const Case cases[] = {{-100.5, 0, true}, {-100, 0, false},   {800.5, 0, true},
                        {800, 0, false},   {0, -480.5, true}, {0, -480, false},
                        {300, 40, false}};
  for (const uint16_t id : {400, 401, 402}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << id << " at " << c.x << ", " << c.y);
      RingEmpty();
      const int s = ObjectPut(id, c.x, c.y);
      P1().ObjectUpdate();
      EXPECT_EQ(Live(s), !c.gone);
    }
  }
}

// ---------------------------------------------------------------------------
// 401, 402: the dash trails.

TEST_F(BixObjectsTest, TrailsStartFromTheCLibraryGeneratorAndRecordNothing) {
  context->replayMode = ReplayMode::Record;
  ASSERT_EQ(context->replayFile.OpenWrite("replay\\t.rep"), 1);
  const std::vector<int> r = rand_seed::Values(9001, 9);
  host::Srand(9001);
  const int small = ObjectPut(401, 229, -50, -1);
  const int large = ObjectPut(402, 215, -70, -1);
  P1().ObjectUpdate();

  // A fresh draw for each value, in the order vx, vy, ax, ay; the first tick
  // already adds the acceleration.
  const double ax1 = -0.001 + -0.005 * r[2] / 32768.0;
  const double ay1 = 0.003 + 0.005 * r[3] / 32768.0;
  EXPECT_EQ(Obj(small).ax, ax1);
  EXPECT_EQ(Obj(small).ay, ay1);
  EXPECT_EQ(Obj(small).vx, -0.3 + -0.2 * r[0] / 32768.0 + ax1);
  EXPECT_EQ(Obj(small).vy, -0.1 + -0.1 * r[1] / 32768.0 + ay1);
  const double ax2 = -0.005 + -0.03 * r[6] / 32768.0;
  const double ay2 = 0.005 + 0.005 * r[7] / 32768.0;
  EXPECT_EQ(Obj(large).ax, ax2);
  EXPECT_EQ(Obj(large).ay, ay2);
  EXPECT_EQ(Obj(large).vx, -0.03 + -0.2 * r[4] / 32768.0 + ax2);
  EXPECT_EQ(Obj(large).vy, 0.1 + -0.2 * r[5] / 32768.0 + ay2);

  // No more draws after the start; the speeds keep gathering the
  // accelerations.
  const double vx = Obj(small).vx;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(small).vx, vx + ax1);
  EXPECT_EQ(host::Rand(), r[8]) << "eight draws in all";
  context->replayFile.Close();
  EXPECT_TRUE(dir.Read("replay/t.rep").empty()) << "the trails are not part of the replay";

  // Two frames of three ticks, then they are gone.
  for (int t = 3; t <= 5; ++t) P1().ObjectUpdate();
  EXPECT_TRUE(Live(small));
  EXPECT_TRUE(Live(large));
  P1().ObjectUpdate();
  EXPECT_FALSE(Live(small));
  EXPECT_FALSE(Live(large));
}

// ---------------------------------------------------------------------------
// 405, 419, 420: the waves of the supers.

TEST_F(BixObjectsTest, WavesSlowToACrawlHitAgainAfterFrames6_12_18AndRunTheirPasses) {
  struct Case {
    uint16_t id;
    int32_t superSpeed;  // 420 only
    double start;
    double decay;
    int passes;
  };
  const Case cases[] = {{405, 0, 3.0, 0.05, 2}, {419, 0, 3.3, 0.04, 4}, {420, 50, 50 * 0.1, 0.05, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RingEmpty();
    P1().superObjectSpeed = c.superSpeed;
    const int s = ObjectPut(c.id, 255, -42);
    double vx = c.start;
    std::vector<int> cleared;  // the frames left when the hits came back
    int loopBacks = 0;
    int ticks = 0;
    while (Live(s) && ticks < 1000) {
      SubObject& o = Obj(s);
      const int before = o.frame;
      o.hitResult = 3;
      o.vy = 0.7;
      P1().ObjectUpdate();
      ++ticks;
      if (!Live(s)) break;
      if (ticks == 1) {
        EXPECT_EQ(o.hitsLeft, 99);
      }
      vx -= c.decay;
      if (vx < 0.3) vx = 0.3;
      ASSERT_EQ(o.vx, vx) << ticks;
      ASSERT_EQ(o.vy, 0) << ticks;
      if (o.hitResult == 0) cleared.push_back(before);
      if (o.frameTimer == 0 && o.frame == 1 && before == 19) {
        ++loopBacks;
        EXPECT_EQ(P1().objectVarA[s], loopBacks) << "the passes are counted";
      }
    }
    // The first pass runs all twenty frames, the others from frame 1.
    EXPECT_EQ(ticks, 20 * 3 + (c.passes - 1) * 19 * 3);
    EXPECT_EQ(loopBacks, c.passes - 1);
    std::vector<int> expected;
    for (int p = 0; p < c.passes; ++p) expected.insert(expected.end(), {6, 12, 18});
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(vx, 0.3) << "long since at its slowest";
    EXPECT_EQ(P1().objectVarA[s], 0) << "the freed slot's count is cleared";
  }
}

TEST_F(BixObjectsTest, TheThreeReleasesOfTheHeavyWaveLeaveAt45_30_15TenthsAndSlowTo0_3) {
  // The super hands each wave its speed just before the spawn; the wave
  // takes it on its first update, in the same tick.
  const int32_t speeds[3] = {45, 30, 15};
  int slots[3] = {-1, -1, -1};
  double expected[3] = {0, 0, 0};
  for (int t = 0; t < 120; ++t) {
    const int release = t / 27;
    if (t % 27 == 0 && release < 3) {
      P1().superObjectSpeed = speeds[release];
      slots[release] = ObjectPut(420, 255, -22 - 20 * release);
      expected[release] = speeds[release] * 0.1;
    }
    P1().ObjectUpdate();
    for (int w = 0; w < 3; ++w) {
      if (slots[w] < 0) continue;
      SCOPED_TRACE(testing::Message() << "wave " << w << " tick " << t);
      expected[w] -= 0.05;
      if (expected[w] < 0.3) expected[w] = 0.3;
      ASSERT_TRUE(Live(slots[w]));
      ASSERT_EQ(Obj(slots[w]).vx, expected[w]);
    }
    // Each leaves at its speed and slows from its first update on.
    const int first[3] = {0, 27, 54};
    const double left[3] = {4.45, 2.95, 1.45};
    for (int w = 0; w < 3; ++w) {
      if (t == first[w]) {
        EXPECT_DOUBLE_EQ(Obj(slots[w]).vx, left[w]);
      }
    }
  }
  // 4.5 needs 84 ticks to come down to 0.3, and holds there.
  for (int w = 0; w < 3; ++w) EXPECT_EQ(Obj(slots[w]).vx, 0.3) << w;
}

// ---------------------------------------------------------------------------
// 406, 407, 421: the pillars of the stamps.

TEST_F(BixObjectsTest, PillarsStandBesideTheStampAndRiseUntilItsFrameIsReached) {
  struct Case {
    uint16_t id;
    uint16_t ownerAction;
    uint16_t ownerFrame;
    bool follows;
    bool holds;  // on reaching frame 7 it goes back to 5
  };
  const Case cases[] = {
      {406, 307, 12, true, true},  {406, 307, 13, true, false},  {406, 308, 28, true, true},
      {406, 308, 29, true, false}, {406, 306, 0, false, false},  {406, 0, 0, false, false},
      {407, 308, 44, true, true},  {407, 308, 45, true, false},  {407, 307, 0, false, false},
      {421, 306, 12, true, true},  {421, 306, 13, true, false},  {421, 308, 12, true, true},
      {421, 308, 13, true, false}, {421, 307, 12, false, false}, {421, 98, 0, false, false},
  };
  for (const Case& c : cases) {
    for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
      SCOPED_TRACE(testing::Message() << c.id << " owner " << c.ownerAction << " frame " << c.ownerFrame << " facing "
                                      << int{facing});
      RingEmpty();
      P1().action = c.ownerAction;
      P1().frame = c.ownerFrame;
      P1().x = 300.5;
      const int s = ObjectPut(c.id, 17, 0, facing);
      SubObject& o = Obj(s);
      o.frame = 6;
      o.frameTimer = 2;
      o.hitResult = 3;
      P1().ObjectUpdate();
      EXPECT_EQ(o.x, c.follows ? 300.5 + 10 * facing : 17);
      EXPECT_EQ(o.frame, c.holds ? 5 : 7);
      EXPECT_EQ(o.hitResult, 0);
      EXPECT_EQ(o.hitsLeft, 0) << "the stamp itself strikes; the pillar is never armed";
    }
  }
}

TEST_F(BixObjectsTest, APillarRisesThroughTheStampThenPlaysOutAndGoes) {
  P1().action = 307;
  P1().frame = 0;
  const int s = ObjectPut(406, 250, 0);
  // While the stamp is below its frame 13 the pillar keeps going 5, 6, 5, 6
  // (frames 0..6 take 21 ticks, each round 6 more).
  for (int t = 0; t < 60; ++t) P1().ObjectUpdate();
  EXPECT_EQ(Obj(s).frame, 6);
  EXPECT_EQ(Obj(s).frameTimer, 0);
  P1().frame = 13;
  int ticks = 0;
  while (Live(s) && ticks < 100) {
    P1().ObjectUpdate();
    ++ticks;
  }
  // Frame 6, then 7, 8 and 9 of the ten.
  EXPECT_EQ(ticks, 4 * 3);
}

// ---------------------------------------------------------------------------
// 408 -> 409 -> 410: the EX shot.

TEST_F(BixObjectsTest, TheRisingShotTurnsInPlaceAtTheTopAndTheRestOfTheRingWaits) {
  P2().x = 400;
  P2().y = -20;
  const int before = ObjectPut(400, 100, -100);
  const int shot = ObjectPut(408, 140, -681);
  const int after = ObjectPut(400, 120, -100);
  Obj(shot).vx = 2.0;
  Obj(shot).vy = -4.0;
  Obj(shot).frame = 3;
  Obj(shot).frameTimer = 2;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(before).frameTimer, 1);
  EXPECT_EQ(Obj(shot).action, 409);
  EXPECT_EQ(Obj(shot).frame, 0);
  EXPECT_EQ(Obj(shot).frameTimer, 0);
  // On the line that falls 6 for every 3 across onto the opponent.
  EXPECT_EQ(Obj(shot).x, 400 + (-681 + 20) * 0.5);
  EXPECT_EQ(Obj(shot).y, -681);
  EXPECT_EQ(Obj(after).frameTimer, 0) << "the objects after it miss this tick";
  EXPECT_EQ(P1().objectVarA[after], 0);
  // The turn leaves the rising speed for this tick's move.
  EXPECT_EQ(Obj(shot).vx, 2.0);
  EXPECT_EQ(Obj(shot).vy, -4.0);

  P1().ObjectUpdate();
  EXPECT_EQ(Obj(before).frameTimer, 2);
  EXPECT_EQ(Obj(after).frameTimer, 1);
  EXPECT_EQ(Obj(shot).hitsLeft, 4);
  EXPECT_EQ(Obj(shot).vx, 3.0);
  EXPECT_EQ(Obj(shot).vy, 6.0);
}

TEST_F(BixObjectsTest, TheEXShotGoesUpOutOfSightAndComesDownOnTheOpponent) {
  for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
    SCOPED_TRACE(int{facing});
    RingEmpty();
    P2().x = 400;
    P2().y = 0;
    // Where the EX rising strike of a bix at 240 lets it go.
    const double startX = 240 + 40 * facing;
    const int s = ObjectPut(408, startX, -54, facing);
    int rising = 0;
    while (Obj(s).action == 408 && rising < 400) {
      ObjectStep();
      ++rising;
    }
    // Up at 4 a tick from -54: the first update above -680 sees -682.
    EXPECT_EQ(rising, 158);
    ASSERT_EQ(Obj(s).action, 409);
    // x = opponent x + (y - opponent y) / 2 along the facing, then this tick's
    // move at the rising speed.
    EXPECT_EQ(Obj(s).x, 400 - 341 * facing + 2 * facing);
    EXPECT_EQ(Obj(s).y, -682 - 4);
    int falling = 0;
    while (Obj(s).action == 409 && falling < 400) {
      ObjectStep();
      ++falling;
    }
    ASSERT_EQ(Obj(s).action, 410);
    // 115 moves of 3 across for 6 down: the line of the turn ran through the
    // opponent's point; the tick of the turn and the last step past the
    // ground add their own few pixels.
    EXPECT_EQ(falling, 116);
    EXPECT_EQ(Obj(s).x, 400 + 6 * facing);
    EXPECT_EQ(Obj(s).y, 0);
    EXPECT_EQ(Obj(s).vx, 0);
    EXPECT_EQ(Obj(s).vy, 0);
    EXPECT_EQ(Obj(s).blendMode, 2);
  }
}

TEST_F(BixObjectsTest, TheRisingShotClearsItsHitsOnlyBelowTheTopAndArmsOnce) {
  const int low = ObjectPut(408, 100, -400);
  const int high = ObjectPut(408, 100, -500);
  const int edge = ObjectPut(408, 100, -480);
  P1().ObjectUpdate();
  for (const int s : {low, high, edge}) {
    EXPECT_EQ(Obj(s).hitsLeft, 4);
    EXPECT_EQ(Obj(s).vx, 2.0);
    EXPECT_EQ(Obj(s).vy, -4.0);
    Obj(s).hitsLeft = 1;
  }
  std::vector<int> lowFrames;
  for (int t = 2; t <= 30; ++t) {
    for (const int s : {low, high, edge}) Obj(s).hitResult = 3;
    P1().ObjectUpdate();
    const bool newFrame = Obj(low).frameTimer == 0;
    EXPECT_EQ(Obj(low).hitResult, newFrame ? 0 : 3) << t;
    EXPECT_EQ(Obj(high).hitResult, 3) << t;
    EXPECT_EQ(Obj(edge).hitResult, 3) << t;
    if (newFrame) lowFrames.push_back(Obj(low).frame);
  }
  // Six frames, the last four looping; the start is never seen again.
  EXPECT_EQ(lowFrames, (std::vector<int>{1, 2, 3, 4, 5, 2, 3, 4, 5, 2}));
  for (const int s : {low, high, edge}) EXPECT_EQ(Obj(s).hitsLeft, 1);
}

TEST_F(BixObjectsTest, TheFallingShotBurstsOnTheGroundAndTheRestOfTheRingWaits) {
  const int shot = ObjectPut(409, 300.25, 0.5);
  const int after = ObjectPut(400, 120, -100);
  Obj(shot).vx = 3.0;
  Obj(shot).vy = 6.0;
  Obj(shot).frame = 4;
  P1().voiceRequest = kRequestNone;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(shot).action, 410);
  EXPECT_EQ(Obj(shot).frame, 0);
  EXPECT_EQ(Obj(shot).frameTimer, 0);
  EXPECT_EQ(Obj(shot).x, 300.25);
  EXPECT_EQ(Obj(shot).y, 0);
  EXPECT_EQ(Obj(shot).vx, 0);
  EXPECT_EQ(Obj(shot).vy, 0);
  EXPECT_EQ(Obj(shot).blendMode, 2);
  EXPECT_EQ(Obj(after).frameTimer, 0) << "the objects after it miss this tick";
  EXPECT_EQ(P1().voiceRequest, kRequestNone);

  // The blast: its voice on the first tick, one hit every tick of every frame.
  P1().ObjectUpdate();
  EXPECT_EQ(P1().voiceRequest, 3);
  EXPECT_EQ(Obj(shot).hitsLeft, 1);
  EXPECT_EQ(Obj(after).frameTimer, 1);
  P1().voiceRequest = kRequestNone;
  for (int t = 2; t <= 8; ++t) {
    Obj(shot).hitsLeft = 0;
    Obj(shot).hitResult = 3;
    P1().ObjectUpdate();
    EXPECT_EQ(Obj(shot).hitsLeft, 1) << t;
    EXPECT_EQ(Obj(shot).hitResult, Obj(shot).frameTimer == 0 ? 0 : 3) << t;
  }
  EXPECT_EQ(P1().voiceRequest, kRequestNone);
  EXPECT_TRUE(Live(shot));
  P1().ObjectUpdate();
  EXPECT_FALSE(Live(shot)) << "three frames of three ticks";
}

TEST_F(BixObjectsTest, TheFallingShotArmsOnItsFirstTickAndLoopsItsLastFourFrames) {
  const int s = ObjectPut(409, 100, -600);
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(s).hitsLeft, 4);
  EXPECT_EQ(Obj(s).vx, 3.0);
  EXPECT_EQ(Obj(s).vy, 6.0);
  Obj(s).hitsLeft = 0;
  std::vector<int> frames;
  for (int t = 2; t <= 30; ++t) {
    Obj(s).hitResult = 3;
    P1().ObjectUpdate();
    if (Obj(s).frameTimer == 0) {
      frames.push_back(Obj(s).frame);
      EXPECT_EQ(Obj(s).hitResult, 0);
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 2, 3, 4, 5, 2}));
  EXPECT_EQ(Obj(s).hitsLeft, 0);
}

// ---------------------------------------------------------------------------
// 414, 415: the carrier of the secret super and its blast.

TEST_F(BixObjectsTest, TheCarrierRidesTheSecretSuperAndLetsItsBlastGoOnce) {
  P1().action = 318;
  P1().x = 300.6;
  P1().y = -10.4;
  P1().facing = -1;
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = 414;
  desc.x = 304;
  desc.y = -55;
  desc.facing = -1;
  desc.blendMode = 2;
  desc.layer = 0;
  desc.protect = 1;
  desc.movesInFreeze = 1;
  const int carrier = P1().objectNext;
  P1().ObjectSpawn(desc);

  int blast = -1;
  int blastTick = 0;
  for (int t = 1; t <= 16 * 3 + 12; ++t) {
    SCOPED_TRACE(t);
    P1().voiceRequest = kRequestNone;
    P1().x = 300.6 + t;  // the owner moves; the carrier stays with it
    P1().ObjectUpdate();
    ASSERT_TRUE(Live(carrier));
    EXPECT_EQ(Obj(carrier).x, 300.6 + t + 4);
    EXPECT_EQ(Obj(carrier).y, -10.4 - 45);
    const std::vector<int> blasts = Objects(415);
    if (blast < 0 && !blasts.empty()) {
      blast = blasts[0];
      blastTick = t;
      const SubObject& b = Obj(blast);
      EXPECT_EQ(b.x, std::trunc(300.6 + t + 4));
      EXPECT_EQ(b.y, -55);
      EXPECT_EQ(b.facing, -1);
      EXPECT_EQ(b.blendMode, 2);
      EXPECT_EQ(b.layer, 1);
      EXPECT_EQ(P1().objectProtect[blast], 0);
      EXPECT_EQ(b.movesInFreeze, 0) << "each object's turn starts from a fresh descriptor";
      // Spawned during the walk, it had its first update in it.
      EXPECT_EQ(b.hitsLeft, 1);
      EXPECT_EQ(b.frameTimer, 1);
      EXPECT_EQ(P1().voiceRequest, 7);
    }
    EXPECT_LE(blasts.size(), 1u) << "the last two frames loop past frame 12";
  }
  // The first tick of frame 12.
  EXPECT_EQ(blastTick, 12 * 3 + 1);
  EXPECT_FALSE(Live(blast)) << "three frames of three ticks";
  EXPECT_TRUE(Obj(carrier).frame == 14 || Obj(carrier).frame == 15);

  // Hit out of the super: gone at its next update, before anything else.
  const uint16_t frameTimer = Obj(carrier).frameTimer;
  P1().action = 52;
  P1().ObjectUpdate();
  EXPECT_FALSE(Live(carrier));
  EXPECT_EQ(Obj(carrier).frameTimer, frameTimer);
}

TEST_F(BixObjectsTest, TheSecretBlastArmsOnceHitsAnewEachFrameAndEnds) {
  const int s = ObjectPut(415, 300, -45);
  P1().voiceRequest = kRequestNone;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  EXPECT_EQ(P1().voiceRequest, 7);
  Obj(s).hitsLeft = 0;
  P1().voiceRequest = kRequestNone;
  for (int t = 2; t <= 8; ++t) {
    Obj(s).hitResult = 3;
    P1().ObjectUpdate();
    EXPECT_EQ(Obj(s).hitResult, Obj(s).frameTimer == 0 ? 0 : 3) << t;
  }
  EXPECT_EQ(Obj(s).hitsLeft, 0);
  EXPECT_EQ(P1().voiceRequest, kRequestNone);
  P1().ObjectUpdate();
  EXPECT_FALSE(Live(s));
}

// ---------------------------------------------------------------------------
// 416, 417: the stars of the secret super.

TEST_F(BixObjectsTest, StarsDrawTheirStartFromTheRecordedStream) {
  // Speed, lift and first frame of a 416, then of a 417.
  RandomWords({16384, 8192, 32767, 0, 32767, 16384});
  const int front = ObjectPut(416, -60, -100, 1);
  const int back = ObjectPut(417, 700, -200, -1);
  P1().ObjectUpdate();

  const double frontLift = 25 * 0.00015;
  EXPECT_EQ(Obj(front).hitsLeft, 1);
  EXPECT_EQ(Obj(front).vx, 2.5 + 50 * 0.01);
  EXPECT_EQ(Obj(front).ay, frontLift);
  EXPECT_EQ(Obj(front).vy, 0.5 - frontLift);
  EXPECT_EQ(Obj(front).frame, 14);
  EXPECT_EQ(Obj(front).frameTimer, 2);
  const double backLift = 99 * 0.0002;
  EXPECT_EQ(Obj(back).hitsLeft, 1);
  EXPECT_EQ(Obj(back).vx, 1.0 + 0 * 0.01);
  EXPECT_EQ(Obj(back).ay, backLift);
  EXPECT_EQ(Obj(back).vy, 0.5 - backLift);
  EXPECT_EQ(Obj(back).frame, 7);

  // The start is drawn once: the stream is not read again.
  double vy = Obj(front).vy;
  for (int t = 2; t <= 40; ++t) {
    P1().ObjectUpdate();
    vy -= frontLift;
    ASSERT_EQ(Obj(front).vy, vy) << t;
  }
  ExpectAllDrawn();
  // Two steps a tick through frames of three: a new frame every second
  // tick, and frame 14 of 15 was the last, so the sequence went round.
  EXPECT_EQ(Obj(front).frame, (14 + 40 / 2) % 15);
  EXPECT_TRUE(Live(front));
  EXPECT_TRUE(Live(back));
}

// The stars' frames turn twice as fast as the common step alone would turn
// them, and every new frame lets a star strike again.
TEST_F(BixObjectsTest, StarsTurnTheirFramesTwiceAsFastAndStrikeAgainOnEach) {
  for (const uint16_t id : {416, 417}) {
    SCOPED_TRACE(id);
    RingEmpty();
    const int s = ObjectPut(id, 300, -100, 1);
    P1().ObjectUpdate();  // the start: its draws, and the first two steps
    Obj(s).frame = 0;
    Obj(s).frameTimer = 0;
    std::vector<int> frames;
    int rearmed = 0;
    for (int t = 0; t < 12; ++t) {
      Obj(s).hitResult = 3;
      P1().ObjectUpdate();
      frames.push_back(Obj(s).frame);
      if (Obj(s).hitResult == 0) ++rearmed;
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
    EXPECT_EQ(rearmed, 6);
  }
}

TEST_F(BixObjectsTest, StarsAreGoneBeyondTheSideTheyFlyTowardOrHighAbove) {
  struct Case {
    int8_t facing;
    double x;
    double y;
    bool gone;
  };
  const Case cases[] = {{1, 680.5, -100, true},  {1, 680, -100, false},  {1, -100, -100, false},
                        {-1, -60.5, -100, true}, {-1, -60, -100, false}, {-1, 700, -100, false},
                        {1, 300, -320.5, true},  {-1, 300, -320, false}};
  for (const uint16_t id : {416, 417}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << id << " facing " << int{c.facing} << " at " << c.x << ", " << c.y);
      RingEmpty();
      const int s = ObjectPut(id, c.x, c.y, c.facing);
      P1().ObjectUpdate();
      EXPECT_EQ(Live(s), !c.gone);
    }
  }
}

// ---------------------------------------------------------------------------
// 418: the beam of the rushes.

TEST_F(BixObjectsTest, TheBeamRidesAheadOfTheRushAndWaitsThroughItsHitStops) {
  struct Case {
    uint16_t ownerAction;
    int16_t ownerHitStop;
    double dx;
    bool advances;
  };
  const Case cases[] = {{315, 0, 68, true},  {316, 0, 68, true},  {317, 0, 92, true},  {315, 4, 68, false},
                        {316, 1, 68, false}, {317, 9, 92, false}, {0, 4, 68, true},    {52, 4, 68, true},
                        {314, 4, 68, true},  {318, 4, 68, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << c.ownerAction << " hitStop " << c.ownerHitStop);
    RingEmpty();
    P1().action = c.ownerAction;
    P1().hitStop = c.ownerHitStop;
    P1().x = 300.5;
    P1().y = -10;
    P1().facing = -1;
    const int s = ObjectPut(418, 0, 0, -1);
    Obj(s).frameTimer = 2;
    Obj(s).hitResult = 3;
    P1().ObjectUpdate();
    EXPECT_EQ(Obj(s).x, 300.5 - c.dx);
    EXPECT_EQ(Obj(s).y, -73);
    EXPECT_EQ(Obj(s).frame, c.advances ? 1 : 0);
    EXPECT_EQ(Obj(s).frameTimer, c.advances ? 0 : 2);
    EXPECT_EQ(Obj(s).hitResult, c.advances ? 0 : 3);
  }
  P1().hitStop = 0;
}

TEST_F(BixObjectsTest, TheBeamPlaysItsSequenceOnceAndEnds) {
  P1().action = 316;
  const int s = ObjectPut(418, 0, 0);
  for (int t = 1; t < 12; ++t) P1().ObjectUpdate();
  EXPECT_TRUE(Live(s));
  P1().ObjectUpdate();
  EXPECT_FALSE(Live(s)) << "four frames of three ticks";
}

// ---------------------------------------------------------------------------

TEST_F(BixObjectsTest, IdsWithoutABodyStandStill) {
  for (const uint16_t id : {403, 404, 411, 412, 413, 422}) {
    SCOPED_TRACE(id);
    RingEmpty();
    const int s = ObjectPut(id, 100, -20);
    Obj(s).vx = 1;
    P1().ObjectUpdate();
    EXPECT_TRUE(Live(s));
    EXPECT_EQ(Obj(s).frameTimer, 0);
    EXPECT_EQ(Obj(s).vx, 1);
  }
}

}  // namespace
