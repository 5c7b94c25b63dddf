// Vut's own sub-objects, id by id: their first tick, their motion, what
// they spawn and the cues they exchange with their owner, and how they end
// (the end of the sequence, a bound, an owner's cue).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutObjectsTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    s[406] = {150, 150, 4, 4};      // the EX shot flies long enough to leave the stage
    s[422] = {1, 1, 1, 20};         // the marker's frame 3 outlasts its three drops
    for (int id : {418, 424, 425}) s[id] = Frames(9);
    s[445] = Frames(10);
    s[432] = Frames(8);  // it outlasts the last strike
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
    P1().x = 300;
    P1().y = 0;
    P1().facing = 1;
    P2().x = 400;
    P2().y = 0;
    Enter(P1(), kActionStand);
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutObjectsChecks : public VutObjectsTest {
 public:
  void TheVolleysShotsDriftDownAndForward();
  void TheThrownShotStopsOnAHitAndBouncesAwayWhenGuarded();
  void TheExShotComesBackInOnceFromTheOtherSide();
  void TheEruptionDropsThreeColumnsFromTheMarkerOnTheGround();
  void TheRainFallsBouncesOnceAndBursts();
  void TheAerialShotsSpeedUpStrikeEveryThirdFrameAndLeaveTrails();
  void TrailsComeOnTheSecondTickThenEveryNineteenOrSevenWithSparksAndDust();
  void TheHoldsStrikesEndOnTheOwnersCueAndTheLastCallsTheFinalBlow();
  void FollowersEndWithTheirOwnersMove();
  void TheSlamPiecesFlyOnceAndHoldTheirLastFrame();
  void DuringItsOwnFreezeOnlyObjectsThatMoveInTheFreezeRun();
};

void VutObjectsChecks::TheVolleysShotsDriftDownAndForward() {
  // 404: its fall and speed drawn at its first tick, fall first.
  const int shot = ObjectPut(404, 300, -50);
  RandomScript({{3, 10}, {2, 5}});
  ObjectStep();
  ExpectAllDrawn();
  context->replayMode = ReplayMode::Off;
  EXPECT_EQ(Obj(shot).hitsLeft, 1);
  EXPECT_DOUBLE_EQ(Obj(shot).vy, 1.8 - 0.02);
  EXPECT_DOUBLE_EQ(Obj(shot).vx, 1.9 - 0.02);
  // It slows to 0.1 at least.
  Obj(shot).vx = 0.11;
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(shot).vx, 0.1);
  ObjectStep(9);
  EXPECT_TRUE(Live(shot));
  ObjectStep(1);
  EXPECT_FALSE(Live(shot)) << "played once: four frames of three ticks";
  // 444 takes its fall from the owner's oscillator.
  P1().actionRealB = 1.5;
  const int ex = ObjectPut(444, 300, -50);
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(ex).vy, 1.5 - 0.02);
  EXPECT_DOUBLE_EQ(Obj(ex).vx, 2.8 - 0.75 - 0.02);
}

void VutObjectsChecks::TheThrownShotStopsOnAHitAndBouncesAwayWhenGuarded() {
  int shot = ObjectPut(405, 330, -50);
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(shot).vx, 6.0);
  EXPECT_EQ(Obj(shot).hitsLeft, 1);
  EXPECT_EQ(Obj(shot).frameTimer, 2) << "twice the rate of its frames";
  Obj(shot).hitResult = 3;
  P2().hitStop = 5;
  ObjectStep();
  EXPECT_EQ(Obj(shot).vx, 0);
  EXPECT_EQ(Obj(shot).frame, 2);
  EXPECT_EQ(Obj(shot).frameTimer, 0);
  EXPECT_EQ(Obj(shot).hitResult, 0);
  EXPECT_EQ(P2().hitStop, 65);
  EXPECT_EQ(P1().voiceRequest, 5);
  // Guarded: up and away, then out below y 30.
  shot = ObjectPut(405, 330, -50);
  ObjectStep();
  Obj(shot).hitResult = 2;
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(shot).vx, -1.0);
  EXPECT_DOUBLE_EQ(Obj(shot).vy, -2.0);
  EXPECT_EQ(Obj(shot).frame, 1);
  Obj(shot).y = 31;
  Obj(shot).vy = 0;
  ObjectStep();
  EXPECT_FALSE(Live(shot));
  // Off the side of the stage: the bound is tested before the step moves it.
  shot = ObjectPut(405, 790, -50);
  ObjectStep(2);
  EXPECT_TRUE(Live(shot));
  ObjectStep(1);
  EXPECT_FALSE(Live(shot));
}

void VutObjectsChecks::TheExShotComesBackInOnceFromTheOtherSide() {
  const int shot = ObjectPut(406, 1630, -50);
  ObjectStep(2);
  EXPECT_EQ(Obj(shot).frame, 0);
  ObjectStep(1);
  EXPECT_EQ(Obj(shot).frame, 1);
  EXPECT_DOUBLE_EQ(Obj(shot).x, -1642 + 6);
  // Past the wrap the bounds are 2000 either way.
  Obj(shot).x = 1990;
  ObjectStep();
  EXPECT_TRUE(Live(shot));
  ObjectStep(2);
  EXPECT_FALSE(Live(shot));
  const int left = ObjectPut(406, -955, -50, -1);
  ObjectStep(2);
  EXPECT_EQ(Obj(left).frame, 1);
  EXPECT_DOUBLE_EQ(Obj(left).x, 961 - 6);
}

void VutObjectsChecks::TheEruptionDropsThreeColumnsFromTheMarkerOnTheGround() {
  const int eruption = ObjectPut(453, 400, -3, 1, 1);
  ObjectStep(7);
  std::vector<std::pair<double, double>> markers;
  for (int i : Objects(422)) {
    markers.push_back({Obj(i).x, Obj(i).y});
    EXPECT_EQ(P1().objectProtect[i], 1);
    EXPECT_EQ(Obj(i).layer, 0);
  }
  EXPECT_EQ(markers, (std::vector<std::pair<double, double>>{{400, -3}, {427, 0}, {409, 4}}));
  ObjectStep(6);
  EXPECT_FALSE(Live(eruption));
  // The marker at y 0 drops a column at frame 3's ticks 30, 39 and 48; its
  // siblings never do.
  std::vector<std::pair<double, double>> tops;
  int segments = 0;
  int tips = 0;
  for (int t = 0; t < 200; ++t) {
    ObjectStep();
    for (int i : Objects(410)) {
      if (Obj(i).frame == 0 && Obj(i).frameTimer == 1) {
        ++segments;
        if (Obj(i).y < -500) tops.push_back({Obj(i).x, Obj(i).y});
      }
    }
    for (int i : Objects(409))
      if (Obj(i).frame == 0 && Obj(i).frameTimer == 1) ++tips;
  }
  EXPECT_EQ(tops, (std::vector<std::pair<double, double>>{{427 - 15, -556}, {427 + 6, -564}, {427 - 36, -560}}));
  // Each column falls in four segments 160 apart and puts a tip down.
  EXPECT_EQ(segments, 12);
  EXPECT_EQ(tips, 3);
}

void VutObjectsChecks::TheRainFallsBouncesOnceAndBursts() {
  // 411 falls and leaves below y 100.
  const int rock = ObjectPut(411, 300, 90);
  ObjectStep();
  EXPECT_EQ(Obj(rock).hitsLeft, 1);
  EXPECT_DOUBLE_EQ(Obj(rock).vy, 0.045);
  Obj(rock).y = 100.5;
  ObjectStep();
  EXPECT_FALSE(Live(rock));
  // 412 bounces once, with a voice, and no longer hits.
  const int bouncer = ObjectPut(412, 300, -10);
  ObjectStep();
  Obj(bouncer).hitResult = 2;
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(bouncer).vy, -1.5);
  EXPECT_EQ(Obj(bouncer).hitsLeft, 0);
  EXPECT_EQ(P1().voiceRequest, 7);
  Obj(bouncer).y = 5;
  P1().voiceRequest = kRequestNone;
  ObjectStep();
  EXPECT_GT(Obj(bouncer).vy, -1.5) << "no second bounce";
  EXPECT_EQ(P1().voiceRequest, kRequestNone);
  // 413 bursts in frame 0 into four fragments whose speeds are drawn in
  // ring order, each fall then speed.
  const int burster = ObjectPut(413, 300, -1);
  ObjectStep();
  Obj(burster).y = 0.5;
  RandomScript({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}});
  P1().soundEffectRequest = kRequestNone;
  ObjectStep();
  ExpectAllDrawn();
  context->replayMode = ReplayMode::Off;
  EXPECT_EQ(Obj(burster).frame, 1);
  EXPECT_EQ(P1().soundEffectRequest, 1);
  struct Fragment {
    int id;
    double x, y, vx, vy;
  } expected[] = {{414, 300, -15, 0.7, -0.9 + 0.04},
                  {415, 300, 15, 1.3, -1.0 + 0.04},
                  {416, 315, 0, 0.1, -0.5 + 0.04},
                  {417, 285, 0, -0.1, -0.1 + 0.04}};
  for (const Fragment& f : expected) {
    const std::vector<int> found = Objects(static_cast<uint16_t>(f.id));
    ASSERT_EQ(found.size(), 1u) << f.id;
    const SubObject& o = Obj(found[0]);
    EXPECT_NEAR(o.vx, f.vx, 1e-9) << f.id;
    EXPECT_NEAR(o.vy, f.vy, 1e-9) << f.id;
    EXPECT_NEAR(o.x - o.facing * o.vx, f.x, 1e-9) << f.id;
    EXPECT_NEAR(o.y - o.vy, f.y, 1e-9) << f.id;
    EXPECT_EQ(o.hitsLeft, 0);
  }
  // Once burst it does not burst again.
  Obj(burster).hitResult = 2;
  RandomScript({});
  ObjectStep();
  ExpectAllDrawn();
}

void VutObjectsChecks::TheAerialShotsSpeedUpStrikeEveryThirdFrameAndLeaveTrails() {
  struct Case {
    uint16_t id;
    double speedUp;
    int loopTo;
  } cases[] = {{418, 0.02, 0}, {424, 0.03, 1}, {425, 0.04, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    ObjectsRemove();
    const int shot = ObjectPut(k.id, 100, -60);
    context->replayMode = ReplayMode::Off;
    ObjectStep();
    EXPECT_EQ(Obj(shot).hitsLeft, 7);
    EXPECT_DOUBLE_EQ(Obj(shot).vx, 1.0 + k.speedUp);
    // Hit results stay but on frames 2, 5 and 8.
    std::vector<int> cleared;
    for (int t = 0; t < 27; ++t) {
      Obj(shot).hitResult = 3;
      const uint16_t before = Obj(shot).frame;
      ObjectStep();
      if (Obj(shot).frame != before && Obj(shot).hitResult == 0) cleared.push_back(Obj(shot).frame);
    }
    EXPECT_EQ(cleared, (std::vector<int>{2, 5, 8}));
    // Past its last frame it loops.
    while (Obj(shot).frame != 8) ObjectStep();
    while (Obj(shot).frame == 8) ObjectStep();
    EXPECT_EQ(Obj(shot).frame, k.loopTo);
    // Out above the ground line... below it, the shot ends.
    Obj(shot).y = 0.5;
    ObjectStep();
    EXPECT_FALSE(Live(shot));
  }
}

void VutObjectsChecks::TrailsComeOnTheSecondTickThenEveryNineteenOrSevenWithSparksAndDust() {
  for (uint16_t id : {424, 425}) {
    SCOPED_TRACE(id);
    ObjectsRemove();
    context->EffectSlotsClear();
    const int shot = ObjectPut(id, 100, -60);
    std::vector<int> trails;
    int sparks = 0;
    for (int t = 1; t <= 40; ++t) {
      if (id == 425) RandomScript({{10, 80}, {70, 80}});
      const size_t before = Objects(419).size();
      const size_t sparksBefore = Effects(36).size();
      ObjectStep();
      if (id == 425) ExpectAllDrawn();
      if (Objects(419).size() > before) trails.push_back(t);
      sparks += static_cast<int>(Effects(36).size() - sparksBefore);
      for (int i : Objects(419)) P1().ObjectRemove(static_cast<int16_t>(i));
    }
    context->replayMode = ReplayMode::Off;
    if (id == 424) {
      EXPECT_EQ(trails, (std::vector<int>{2, 21, 40}));
    } else {
      EXPECT_EQ(trails, (std::vector<int>{2, 9, 16, 23, 30, 37}));
      EXPECT_EQ(sparks, 40);
      // Dust on the second and sixth trail while low.
      EXPECT_EQ(Effects(31).size(), 2u);
      const std::vector<EffectSlot> sparksNow = Effects(36);
      EXPECT_EQ(sparksNow.back().x, std::trunc(Obj(shot).x - Obj(shot).vx) - 10 + 40);
    }
  }
}

void VutObjectsChecks::TheHoldsStrikesEndOnTheOwnersCueAndTheLastCallsTheFinalBlow() {
  Enter(P2(), kActionLying);
  const int strike = ObjectPut(427, 330, 0);
  const int mark = ObjectPut(441, 330, 0);
  const int rising = ObjectPut(432, 360, 0);
  const int last = ObjectPut(439, 240, 0);
  ObjectStep(3);
  EXPECT_TRUE(Live(strike));
  P1().actionRealB = 1.0;
  ObjectStep();
  EXPECT_FALSE(Live(strike));
  EXPECT_FALSE(Live(mark));
  EXPECT_EQ(P2().action, 121);
  EXPECT_TRUE(Live(rising));
  P1().actionRealB = 0;
  // 439: a voice at frame 1; after its last frame, the final blow's cue.
  while (Obj(last).action == 439) ObjectStep();
  EXPECT_EQ(Obj(last).action, 440);
  EXPECT_EQ(Obj(last).frame, 0);
  EXPECT_EQ(P1().actionRealA, 1.0);
  EXPECT_EQ(P1().voiceRequest, 8);
  const std::vector<int> ground = Objects(443);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_EQ(Obj(ground[0]).x, 400);
  EXPECT_EQ(Obj(ground[0]).y, 0);
  // The cue turns 432 into the rising 433, its frame kept.
  ObjectStep();
  EXPECT_EQ(Obj(rising).action, 433);
  // They rise out of the view.
  EXPECT_LT(Obj(last).y, 0);
  Obj(last).y = -641;
  ObjectStep();
  EXPECT_FALSE(Live(last));
}

void VutObjectsChecks::FollowersEndWithTheirOwnersMove() {
  // 445 follows vut 50 above it while the EX rising attack lasts.
  Enter(P1(), 252);
  const int aura = ObjectPut(445, 0, 0);
  P1().x = 310;
  P1().y = -20;
  ObjectStep();
  EXPECT_EQ(Obj(aura).x, 310);
  EXPECT_EQ(Obj(aura).y, -70);
  ObjectStep(40);
  EXPECT_GE(Obj(aura).frame, 7) << "it loops from frame 7";
  Enter(P1(), 253);
  ObjectStep();
  EXPECT_FALSE(Live(aura));
  // 442 while the beam finisher shows frame 5 or earlier.
  Enter(P1(), 324);
  P1().frame = 5;
  const int beam = ObjectPut(442, 300, -53);
  ObjectStep();
  EXPECT_EQ(Obj(beam).hitsLeft, 2);
  P1().frame = 6;
  ObjectStep();
  EXPECT_FALSE(Live(beam));
  // 454 lights while the hold shows frame 4, and goes past it.
  Enter(P1(), 221);
  P1().frame = 3;
  const int holdMark = ObjectPut(454, 300, 0);
  ObjectStep();
  EXPECT_EQ(Obj(holdMark).frame, 0);
  P1().frame = 4;
  ObjectStep();
  EXPECT_EQ(Obj(holdMark).frame, 1);
  P1().frame = 5;
  ObjectStep();
  EXPECT_FALSE(Live(holdMark));
}

void VutObjectsChecks::TheSlamPiecesFlyOnceAndHoldTheirLastFrame() {
  const int a = ObjectPut(450, 300, -60);
  const int b = ObjectPut(452, 300, -60);
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(a).vx, 0.5);
  EXPECT_DOUBLE_EQ(Obj(a).vy, -1.8 + 0.05);
  EXPECT_DOUBLE_EQ(Obj(b).vx, 0.4);
  EXPECT_DOUBLE_EQ(Obj(b).vy, -1.7 + 0.05);
  ObjectStep(20);
  EXPECT_EQ(Obj(a).frame, 3);
  EXPECT_TRUE(Live(a));
  Obj(a).y = 101;
  ObjectStep();
  EXPECT_FALSE(Live(a));
}

void VutObjectsChecks::DuringItsOwnFreezeOnlyObjectsThatMoveInTheFreezeRun() {
  const int still = ObjectPut(426, 300, -60);
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = 426;
  desc.x = 300;
  desc.y = -60;
  desc.facing = 1;
  desc.movesInFreeze = 1;
  const int moving = P1().objectNext;
  P1().ObjectSpawn(desc);
  P1().freezeOpponent = 50;
  ObjectStep();
  EXPECT_EQ(Obj(still).vx, 0);
  EXPECT_DOUBLE_EQ(Obj(moving).vx, 6.0);
  EXPECT_DOUBLE_EQ(Obj(moving).vy, -4.5);
  EXPECT_EQ(Obj(moving).hitsLeft, 1);
}

// --- The test cases ---

TEST(VutObjects, Shots) {
  EachOnItsOwnFixture<VutObjectsChecks>({
      {"the volleys shots drift down and forward",
       &VutObjectsChecks::TheVolleysShotsDriftDownAndForward},
      {"the thrown shot stops on a hit and bounces away when guarded",
       &VutObjectsChecks::TheThrownShotStopsOnAHitAndBouncesAwayWhenGuarded},
      {"the ex shot comes back in once from the other side",
       &VutObjectsChecks::TheExShotComesBackInOnceFromTheOtherSide},
  });
}

TEST(VutObjects, FallingPieces) {
  EachOnItsOwnFixture<VutObjectsChecks>({
      {"the eruption drops three columns from the marker on the ground",
       &VutObjectsChecks::TheEruptionDropsThreeColumnsFromTheMarkerOnTheGround},
      {"the rain falls bounces once and bursts",
       &VutObjectsChecks::TheRainFallsBouncesOnceAndBursts},
      {"the slam pieces fly once and hold their last frame",
       &VutObjectsChecks::TheSlamPiecesFlyOnceAndHoldTheirLastFrame},
  });
}

TEST(VutObjects, AerialShotsAndTrails) {
  EachOnItsOwnFixture<VutObjectsChecks>({
      {"the aerial shots speed up strike every third frame and leave trails",
       &VutObjectsChecks::TheAerialShotsSpeedUpStrikeEveryThirdFrameAndLeaveTrails},
      {"trails come on the second tick then every nineteen or seven with sparks and dust",
       &VutObjectsChecks::TrailsComeOnTheSecondTickThenEveryNineteenOrSevenWithSparksAndDust},
  });
}

TEST(VutObjects, HoldsFollowersAndTheFreeze) {
  EachOnItsOwnFixture<VutObjectsChecks>({
      {"the holds strikes end on the owners cue and the last calls the final blow",
       &VutObjectsChecks::TheHoldsStrikesEndOnTheOwnersCueAndTheLastCallsTheFinalBlow},
      {"followers end with their owners move",
       &VutObjectsChecks::FollowersEndWithTheirOwnersMove},
      {"during its own freeze only objects that move in the freeze run",
       &VutObjectsChecks::DuringItsOwnFreezeOnlyObjectsThatMoveInTheFreezeRun},
  });
}

}  // namespace
