// Cubrin's barrages with their spouts' shots and the geyser's spark fan,
// and the secret super giving back the display and the music it took; and,
// on cubrin's own placeholder data, the companion supers and the geyser
// playing out in the frames they wait in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

#include "context/game_context.h"
#include "cubrin_rig.h"

namespace {

class CubrinSupersTest : public CubrinRig {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    Fighters(ProfileSequences());
  }
  // The slots of player 1's sub-objects of `id` that were not live as it
  // before the last step.
  std::vector<int> Fresh(uint16_t id, std::set<int>& known) {
    std::vector<int> fresh;
    std::set<int> now;
    for (int slot : Objects(id)) {
      now.insert(slot);
      if (known.count(slot) == 0) fresh.push_back(slot);
    }
    known = now;
    return fresh;
  }
};

TEST_F(CubrinSupersTest, TheBarragesHoldCubrinStillThroughTheirPasses) {
  CharacterCubrin& c = P1();
  struct Case {
    uint16_t id;
    int passes;  // of frames 6 to 8
    uint16_t spout;
    double dx;
    double dy;
    uint8_t sound;  // of the flash
  } cases[] = {{307, 7, 436, 60, 0, 19}, {308, 8, 438, 60, -45, 5}, {309, 11, 440, -50, 200, 64}};
  SpawnsRecord();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    const int level = k.id - 306;
    Start(k.id);
    c.power = static_cast<int16_t>(1000 * level);
    c.vx = 1.5;
    SpawnsFromHere();
    ASSERT_TRUE(RunToFrame(4));
    Run(1);
    ExpectSuperFlash(level, 0, 240, -44, k.sound);
    const std::vector<Spawn> spouts = SpawnsOf(k.spout);
    ASSERT_EQ(spouts.size(), 1u);
    EXPECT_EQ(spouts[0].x, 240 + k.dx);
    EXPECT_EQ(spouts[0].y, k.dy);
    EXPECT_EQ(spouts[0].protect, 1);
    EXPECT_EQ(spouts[0].movesInFreeze, 1);
    int passes = 0;
    while (c.action == k.id && Now() < 1000) {
      const uint16_t before = c.frame;
      Run(1);
      if (c.action == k.id && c.frame == 6 && before != 6) ++passes;
    }
    EXPECT_EQ(passes, k.passes);
    EXPECT_EQ(c.action, kActionStand);
    EXPECT_EQ(c.x, 240) << "held still";
  }
}

TEST_F(CubrinSupersTest, TheSpoutsFireTwentyOneShotsWhileTheBarrageLasts) {
  CharacterCubrin& c = P1();
  struct Case {
    uint16_t barrage;
    uint16_t spout;
    uint16_t shot;
    int stopAfter;  // shots before cubrin leaves the barrage (0: it stays)
    int shots;
  } cases[] = {{307, 436, 437, 0, 21}, {308, 438, 439, 0, 21}, {307, 436, 437, 5, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.spout << " stopped after " << k.stopAfter);
    Start(kActionStand);
    c.action = k.barrage;
    const int slot = ObjectPut(k.spout, 300, -45, 1, 1);
    std::set<int> known;
    int shots = 0;
    int steps = 0;
    while (Live(slot) && Obj(slot).action == k.spout && steps < 500) {
      ObjectStep(1);
      ++steps;
      shots += static_cast<int>(Fresh(k.shot, known).size());
      if (k.stopAfter != 0 && shots == k.stopAfter) c.action = kActionStand;
    }
    EXPECT_EQ(shots, k.shots);
    // It fades out at once when cubrin leaves its barrage, else at its end.
    EXPECT_EQ(Obj(slot).action, 442);
    EXPECT_EQ(Obj(slot).vx, 0);
    EXPECT_EQ(Obj(slot).vy, 0);
    ObjectStepsWhile(slot, 50, 442);
    EXPECT_FALSE(Live(slot));
  }
}

TEST_F(CubrinSupersTest, TheGeyserFansThirtyTwoSparksFrom43DegreesDownTo19Up) {
  CharacterCubrin& c = P1();
  Start(kActionStand);
  c.action = 309;
  const int slot = ObjectPut(440, 190, 200, 1, 1);
  // Each spark draws two tenths onto its speeds; none here.
  Draws none;
  for (int n = 0; n < 64; ++n) none.push_back({0, 10});
  RandomScript(none);
  std::set<int> known;
  std::vector<double> angles;
  int steps = 0;
  while (Live(slot) && steps < 500) {
    ObjectStep(1);
    ++steps;
    for (int s : Fresh(441, known)) {
      // As it left: 4 along its angle, less its first tick's slowing.
      const SubObject& spark = Obj(s);
      EXPECT_NEAR(std::hypot(spark.vx + 0.025, spark.vy + 0.03), 4, 1e-9);
      angles.push_back(std::atan2(spark.vy + 0.03, spark.vx + 0.025) / 0.01745328888888889);
    }
  }
  ExpectAllDrawn();
  EXPECT_FALSE(Live(slot));
  EXPECT_EQ(c.sparkCount, 0);
  ASSERT_EQ(angles.size(), 32u);
  for (size_t n = 0; n < angles.size(); ++n) EXPECT_NEAR(angles[n], 43.0 - 2.0 * n, 1e-9) << n;
  // Left alone by cubrin before it tops out, it drops away at once.
  RingEmpty();
  c.action = kActionStand;
  const int early = ObjectPut(440, 190, 200, 1, 1);
  ObjectStep(1);
  EXPECT_EQ(Obj(early).frame, 4);
  EXPECT_TRUE(Objects(441).empty());
}

TEST_F(CubrinSupersTest, TheSecretGivesBackTheMusicAndTheDisplayItTook) {
  CharacterCubrin& c = P1();
  // Struck out of it early: what it had taken comes back, and nothing else
  // is touched.
  struct Case {
    const char* what;
    bool faded;  // struck once the music has faded out
  } cases[] = {{"before the music fades", false}, {"once the music has faded", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(316);
    c.power = 3000;
    context->bgmVolumeTarget = -300;
    context->bgmVolumeStep = 7;
    while (context->bgmVolumeTarget != -10000 && c.frame < 10) Run(1);
    if (k.faded) {
      while (context->bgmVolumeTarget != -10000 && Now() < 1000) Run(1);
      ASSERT_EQ(context->bgmVolumeTarget, -10000);
    }
    EXPECT_EQ(context->hudHideTimer, 0) << "not hidden yet";
    Enter(c, 55);
    Run(1);
    EXPECT_EQ(context->bgmVolumeTarget, k.faded ? 0 : -300);
    EXPECT_EQ(context->bgmVolumeStep, k.faded ? 1000 : 7);
  }

  // Its grab missed (no blow is resolved here), it plays on with the
  // display hidden until its blow on frame 41, which brings the display
  // and the music back, and gets up.
  Start(316);
  c.power = 3000;
  bool heldFrame = false;
  while (c.action == 316 && !(c.frame == 41 && c.frameTimer == 0) && Now() < 3000) {
    Run(1);
    heldFrame = heldFrame || c.frame == 38;
  }
  ASSERT_EQ(c.frame, 41);
  EXPECT_FALSE(heldFrame);
  EXPECT_TRUE(Objects(449).empty());
  EXPECT_EQ(context->hudHideTimer, 30000);
  EXPECT_EQ(context->objectHideTimer, 30000);
  EXPECT_EQ(context->bgmVolumeTarget, 0);
  EXPECT_EQ(context->bgmVolumeStep, 1000);
  EXPECT_EQ(c.x, 240 + 97);
  Run(1);
  EXPECT_EQ(context->hudHideTimer, 0);
  EXPECT_EQ(context->objectHideTimer, 0);
  RunWhile(316);
  EXPECT_EQ(c.action, kActionGetUp);
}

TEST_F(CubrinSupersTest, StruckOutOfTheFollowUpItLiftsTheGuardAgainstAKnockOutAtOnce) {
  CharacterCubrin& c = P1();
  CharacterCubrin& o = P2();
  struct Case {
    const char* what;
    int struckAfter;  // ticks of the follow-up (0: never struck)
    int16_t guard;    // the opponent's, a tick later
  } cases[] = {
      {"struck on its first pass", 5, 0},
      {"struck on its last pass", 19 * 12 - 2, 0},
      {"played out, it lifts the guard on frame 4", 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // As the finisher hands over: the opponent lying under its guard.
    Start(317);
    Enter(o, kActionLying);
    o.noKoTimer = 30000;
    if (k.struckAfter == 0) {
      EXPECT_EQ(RunTo(4), 19 * 12);
      EXPECT_GT(o.noKoTimer, 0) << "still owed";
      Run(1);
    } else {
      Run(k.struckAfter);
      EXPECT_GT(o.noKoTimer, 30000 - k.struckAfter - 1);
      Enter(c, 55);
      Run(1);
    }
    EXPECT_EQ(o.noKoTimer, k.guard);
  }
}

// The class's own files, as korvantis-data writes them from its profile:
// every frame lasts nine ticks but those cubrin's code waits in.
class CubrinSupersOnItsDataTest : public CubrinSupersTest {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    PlaceholderFighters();
  }
};

TEST_F(CubrinSupersOnItsDataTest, TheCompanionLandsAndWaitsOutTheFreezeBeforeItStrikes) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    uint16_t super;
    uint16_t attack;
    uint16_t wait;  // the frame it waits in for the freeze to end
    double y;       // the companion's height as cubrin starts
  } cases[] = {
      {"443 from where a fight starts it", 313, 443, 14, -320},
      {"444 from there", 314, 444, 3, -320},
      {"445 from there", 315, 445, 3, -320},
      // Back under the ground line from its dive, it lands at once and
      // waits while cubrin still stands in its super.
      {"444 from under the ground line", 314, 444, 3, 2.64},
      {"445 from under the ground line", 315, 445, 3, 2.64},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(k.super);
    c.stockCount = 1;
    const int slot = ObjectPut(400, 195, k.y, 1, 1);
    double landed = -1;   // its height as frame 2 began
    int waited = 0;       // ticks in its waiting frame
    int freezeLeft = -1;  // cubrin's freeze as it went on from there
    int shot = -1;
    bool cued = false;
    bool attacked = false;
    uint16_t before = 0;
    for (int t = 0; t < 2000 && !(attacked && Obj(slot).action == 400); ++t) {
      Run(1);
      const SubObject& o = Obj(slot);
      if (o.action != k.attack) continue;
      attacked = true;
      if (o.frame == 2 && before == 1) landed = o.y;
      if (o.frame == k.wait) ++waited;
      if (o.frame == k.wait + 1 && before == k.wait) freezeLeft = c.freezeOpponent;
      before = o.frame;
      if (shot < 0 && !Objects(446).empty()) shot = Objects(446)[0];
      if (shot >= 0 && !cued && c.launchCue == 1) {
        // The shot waited in its frame 0 for the cue and goes on it.
        cued = true;
        EXPECT_EQ(Obj(shot).frame, 1);
        EXPECT_EQ(Obj(shot).vx, 3.5);
      }
    }
    EXPECT_EQ(Obj(slot).action, 400) << "back to following";
    EXPECT_EQ(c.companionBusy, 0);
    EXPECT_EQ(landed, 0) << "it came down before its frame 1 ran out";
    EXPECT_EQ(freezeLeft, 0) << "it struck only once the freeze was over";
    EXPECT_TRUE(k.attack != 443 || waited > 30) << waited << " ticks in frame 14";
    EXPECT_EQ(cued, k.attack == 444);
  }
}

TEST_F(CubrinSupersOnItsDataTest, TheGeyserTopsOutAndFansItsSparksOnceTheFreezeIsOver) {
  CharacterCubrin& c = P1();
  Start(309);
  c.power = 3000;
  std::set<int> known;
  int geyser = -1;
  std::vector<int32_t> counts;  // cubrin's spark count as each spark left
  while (c.action == 309 && Now() < 1000) {
    Run(1);
    if (geyser < 0 && !Objects(440).empty()) geyser = Objects(440)[0];
    for (int s : Fresh(441, known)) {
      ASSERT_GE(geyser, 0);
      // Off on the tick it came, at the angle its count gives it, from a
      // geyser standing at its top.
      EXPECT_EQ(c.freezeOpponent, 0);
      EXPECT_EQ(c.objectVarA[s], 1) << "left at once";
      EXPECT_EQ(Obj(geyser).vy, 0);
      EXPECT_TRUE(Obj(geyser).frame == 1 || Obj(geyser).frame == 2);
      counts.push_back(c.sparkCount);
    }
  }
  // Cubrin's passes end before the 32nd on this data.
  ASSERT_GE(counts.size(), 16u);
  for (size_t n = 0; n < counts.size(); ++n) EXPECT_EQ(counts[n], static_cast<int32_t>(n + 1)) << n;
}

}  // namespace
