// Vut's level supers: the flash by level, the rain of the falling-objects
// supers on scripted random words (which draws, what falls where, the ticks
// that do not count), the barrage and the binding shot, the aerial shot's
// jump, shot and recoil, and the triple volley's counts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutSupersTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    // The rain's frame outlasts its window (200 ticks at most).
    for (int id : {303, 304, 305}) s[id] = {1, 1, 1, 1, 1, 70, 1, 1};
    for (int id : {306, 307, 308}) s[id] = Frames(14);
    for (int id : {309, 310, 311}) s[id] = {1, 1, 1, 4, 4, 4, 1, 1};
    for (int id : {312, 313, 314}) s[id] = Frames(26);
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
  }
  void Start(uint16_t id, int32_t stance = 0, double y = 0) {
    CharacterVut& c = P1();
    ObjectsRemove();
    c.stance = stance;
    ClassRigBase::Start(id, 300, y);
    c.power = 3000;
    c.groundDashes = 1;
    c.soundEffectRequest = c.voiceRequest = kRequestNone;
    P2().x = 420;
    P2().hitStop = 0;
    context->backdropTimer = 0;
  }
  void Body(int n) {
    for (int i = 0; i < n; ++i) P1().ActionRun();
  }
  // The live sub-objects of player 1 as (id, x, y) in ring order.
  struct Placed {
    int id;
    double x;
    double y;
    bool operator==(const Placed&) const = default;
  };
  std::vector<Placed> All() {
    std::vector<Placed> out;
    P1().ForEachLiveObject([&](int i) {
      const SubObject& o = P1().objects[i];
      out.push_back({o.action, o.x, o.y});
    });
    return out;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutSupersChecks : public VutSupersTest {
 public:
  void EachSuperFlashesAtItsLevel();
  void TheRainDrawsItsKindThenItsPlaceAndASpawningTickDoesNotCount();
  void TheThreeLevelsChooseTheirKindsByTheirOwnThresholds();
  void TheRainLastsItsTicksPlusOneForEveryObject();
  void TheEarlyHitHoldsTheOpponentForTheRainOnce();
  void TheLevelThreeRainKeepsTheBackdropFromFrameTwo();
  void TheBarrageShootsEveryTwentyOneOrFifteenTicks();
  void TheBindingShotHoldsTheOpponentOnceItHits();
  void TheAerialShotJumpsHangsThroughItsFlashShootsOnceAndRecoils();
  void TheTripleVolleysThrowFourSixAndTenVolleys();
};

void VutSupersChecks::EachSuperFlashesAtItsLevel() {
  struct Case {
    uint16_t id;
    int32_t stance;
    int ticks;  // to the flash, inclusive
    int level;
    int dx;
    int dy;
  } cases[] = {
      {303, 0, 13, 1, 0, -40}, {304, 0, 13, 2, 0, -40}, {305, 0, 7, 3, 0, -40},  {309, 0, 1, 1, 0, -38},
      {310, 0, 1, 2, 0, -38},  {311, 0, 1, 3, 0, -38},  {306, 1, 16, 1, 0, -40}, {307, 1, 16, 2, 0, -40},
      {308, 1, 16, 3, 0, -40}, {312, 1, 1, 1, -10, -40}, {313, 1, 1, 2, -10, -40}, {314, 1, 1, 3, -10, -40},
  };
  const uint16_t effects[3] = {68, 69, 70};
  const int sounds[3] = {19, 5, 64};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, k.stance);
    context->replayMode = ReplayMode::Off;  // the rain's draws, if any, from the generator
    Body(k.ticks - 1);
    EXPECT_EQ(P1().power, 3000);
    Body(1);
    EXPECT_EQ(P1().power, 3000 - 1000 * k.level);
    EXPECT_EQ(P1().freezeOpponent, 120);
    EXPECT_EQ(P1().darkenColour, 176);
    const std::vector<EffectSlot> flash = Effects(effects[k.level - 1]);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0].x, std::trunc(P1().x) + k.dx);
    EXPECT_EQ(flash[0].y, std::trunc(P1().y) + k.dy);
    EXPECT_EQ(flash[0].pendingSound, sounds[k.level - 1]);
    EXPECT_EQ(P1().soundEffectRequest, k.level == 3 ? 37 : 255);
    EXPECT_EQ(P1().groundDashes, 0);
  }
}

void VutSupersChecks::TheRainDrawsItsKindThenItsPlaceAndASpawningTickDoesNotCount() {
  Start(303);
  Body(15);  // frames 0 to 4
  ASSERT_EQ(P1().frame, 5);
  ASSERT_EQ(P1().frameTimer, 0);
  // A rock 15 in front; a burster 60 behind; a bouncer 89 in front; then
  // nothing, which lets the frame's timer run on.
  RandomScript({{0, 100}, {75, 150}});
  Body(1);
  ExpectAllDrawn();
  EXPECT_EQ(All(), (std::vector<Placed>{{411, 315, -480}}));
  EXPECT_EQ(P1().frameTimer, 0);
  RandomScript({{1, 100}, {2, 100}, {0, 150}});
  Body(1);
  ExpectAllDrawn();
  RandomScript({{1, 100}, {3, 100}, {6, 100}, {149, 150}});
  Body(1);
  ExpectAllDrawn();
  EXPECT_EQ(All(), (std::vector<Placed>{{411, 315, -480}, {413, 240, -480}, {412, 389, -480}}));
  EXPECT_EQ(P1().frameTimer, 0);
  RandomScript({{1, 100}, {3, 100}, {7, 100}});
  Body(1);
  ExpectAllDrawn();
  EXPECT_EQ(All().size(), 3u);
  EXPECT_EQ(P1().frameTimer, 1);
  // Every object falls facing right, whatever vut's facing.
  P1().ForEachLiveObject([&](int i) { EXPECT_EQ(P1().objects[i].facing, 1); });
  // Facing left the places mirror.
  Start(303);
  P1().facing = -1;
  Body(15);
  RandomScript({{0, 100}, {75, 150}});
  Body(1);
  ExpectAllDrawn();
  EXPECT_EQ(All(), (std::vector<Placed>{{411, 285, -480}}));
}

void VutSupersChecks::TheThreeLevelsChooseTheirKindsByTheirOwnThresholds() {
  struct Case {
    uint16_t id;
    int rock, burster, bouncer;  // the first value that no longer gives the kind
  } cases[] = {{303, 1, 3, 7}, {304, 2, 3, 6}, {305, 3, 4, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    while (!(P1().frame == (k.id == 305 ? 4 : 5) && P1().frameTimer == 0)) Body(1);
    RandomScript({{k.rock - 1, 100}, {60, 150},                                 // rock
            {k.rock, 100}, {k.burster - 1, 100}, {60, 150},              // burster
            {k.rock, 100}, {k.burster, 100}, {k.bouncer - 1, 100}, {60, 150},  // bouncer
            {k.rock, 100}, {k.burster, 100}, {k.bouncer, 100}});        // nothing
    Body(4);
    ExpectAllDrawn();
    std::vector<int> kinds;
    for (const Placed& p : All()) kinds.push_back(p.id);
    EXPECT_EQ(kinds, (std::vector<int>{411, 413, 412}));
  }
}

void VutSupersChecks::TheRainLastsItsTicksPlusOneForEveryObject() {
  Start(303);
  Body(15);
  // Objects on the first 5 ticks, then none: 100 counted ticks.
  Draws draws;
  for (int i = 0; i < 5; ++i) draws = draws + Draws{{0, 100}, {60, 150}};
  for (int i = 0; i < 100; ++i) draws = draws + Draws{{99, 100}, {99, 100}, {99, 100}};
  RandomScript(draws);
  Body(105);
  ExpectAllDrawn();
  EXPECT_EQ(P1().frameTimer, 100);
  // Past the window nothing more is drawn.
  RandomScript({});
  Body(5);
  ExpectAllDrawn();
}

void VutSupersChecks::TheEarlyHitHoldsTheOpponentForTheRainOnce() {
  Start(304);
  context->replayMode = ReplayMode::Off;
  Body(9);
  ASSERT_EQ(P1().frame, 3);
  P1().hitResult = 3;
  Body(1);
  EXPECT_EQ(P2().hitStop, 120);
  P1().hitResult = 3;
  Body(1);
  EXPECT_EQ(P2().hitStop, 120);
  // Without the hit the rain falls all the same.
  Start(304);
  Body(15);
  RandomScript({{0, 100}, {60, 150}});
  Body(1);
  ExpectAllDrawn();
  EXPECT_EQ(P2().hitStop, 0);
  EXPECT_EQ(All().size(), 1u);
}

void VutSupersChecks::TheLevelThreeRainKeepsTheBackdropFromFrameTwo() {
  Start(305);
  context->replayMode = ReplayMode::Off;
  Body(6);
  EXPECT_EQ(context->backdropTimer, 0);
  EXPECT_EQ(P1().hitsLeft, 0);
  Body(1);
  EXPECT_GT(context->backdropTimer, 0);
  EXPECT_EQ(P1().hitsLeft, 1);
}

void VutSupersChecks::TheBarrageShootsEveryTwentyOneOrFifteenTicks() {
  struct Case {
    uint16_t id;
    int interval;
    int passes;
  } cases[] = {{309, 21, 8}, {310, 15, 7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    std::vector<int> shots;
    int passes = 0;
    bool ownHitsStopped = false;
    for (int t = 1; P1().action == k.id && t < 1000; ++t) {
      const size_t before = Objects(446).size();
      const uint16_t frameBefore = P1().frame;
      Body(1);
      if (Objects(446).size() > before) shots.push_back(t);
      if (P1().frame == 4 && frameBefore == 5) ++passes;
      if (k.id == 309 && passes == 6 && P1().hitsLeft == 0) ownHitsStopped = true;
    }
    // The first at the first tick of frame 3, then one every interval.
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0], 10);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], k.interval);
    EXPECT_EQ(passes + 1, k.passes);
    if (k.id == 309) {
      EXPECT_TRUE(ownHitsStopped) << "no more hits of its own after the sixth pass";
    }
    EXPECT_EQ(P1().action, kActionStand);
  }
}

void VutSupersChecks::TheBindingShotHoldsTheOpponentOnceItHits() {
  Start(311);
  Body(9);
  EXPECT_TRUE(Objects(446).empty());
  Body(1);
  EXPECT_EQ(Objects(446).size(), 1u);
  EXPECT_EQ(P1().soundEffectRequest, 18);
  EXPECT_EQ(P1().voiceRequest, 6);
  P1().hitResult = 3;
  P2().x = 377.9;
  P2().y = -20.5;
  Body(1);
  EXPECT_EQ(P2().hitStop, 180);
  const std::vector<int> binding = Objects(447);
  ASSERT_EQ(binding.size(), 1u);
  EXPECT_EQ(P1().objects[binding[0]].x, 377);
  EXPECT_EQ(P1().objects[binding[0]].y, -20 - 50);
  EXPECT_EQ(P1().objectProtect[binding[0]], 1);
  P1().hitResult = 3;
  Body(1);
  EXPECT_EQ(P2().hitStop, 180);
  EXPECT_EQ(Objects(447).size(), 1u);
}

void VutSupersChecks::TheAerialShotJumpsHangsThroughItsFlashShootsOnceAndRecoils() {
  Start(307, 1);
  P1().vx = 1.0;  // cleared at frame 0 on the ground
  Run(10);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_DOUBLE_EQ(P1().vy, -1.1 + 0.012);
  Run(6);  // frame 5: the flash
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().power, 1000);
  Run(12);  // frame 9 comes by advancing from 8
  EXPECT_EQ(P1().frame, 9);
  EXPECT_DOUBLE_EQ(P1().vx, -0.7);
  EXPECT_EQ(SoundEffectsHere().back(), (Request{27, 22}));
  Run(1);
  EXPECT_EQ(Objects(424).size(), 1u);
  // Sixteen passes of frames 9 and 10 end it still in the air, in the fall.
  RunWhile(307);
  EXPECT_EQ(Objects(424).size(), 1u) << "one shot only";
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_LT(P1().y, 0);
  // Touching down in frame 9 or 10 ends the loops at once.
  Start(307, 1, -2);
  P1().frame = 10;
  P1().vy = 3;
  P1().actionVarA = 1;
  P1().ActionRun();
  EXPECT_EQ(P1().frame, 11);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  for (int i = 0; i < 20 && P1().action == 307; ++i) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionStand);
  // Started in the air at frame 3 it keeps half its speed.
  Start(306, 1, -50);
  P1().frame = 3;
  P1().vx = 1.0;
  P1().ActionRun();
  EXPECT_DOUBLE_EQ(P1().vx, 0.5);
}

void VutSupersChecks::TheTripleVolleysThrowFourSixAndTenVolleys() {
  struct Case {
    uint16_t id;
    int volleys;
  } cases[] = {{312, 4}, {313, 6}, {314, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 1);
    int volleys = 0;
    for (int t = 0; P1().action == k.id && t < 2000; ++t) {
      const uint16_t f = P1().frame;
      const bool volleyTick = P1().frameTimer == 0 && (f == 12 || f == 16 || f == 20 || f == 24);
      ObjectsRemove();
      Body(1);
      if (!volleyTick) continue;
      ++volleys;
      ASSERT_EQ(Objects(426).size(), 3u);
      const std::vector<int> thrown = Objects(426);
      const bool allFront = f == 16 || f == 24;
      const int dx[3] = {-15, -20, -25};
      const int dy[3] = {-65, -45, -25};
      for (int i = 0; i < 3; ++i) {
        const SubObject& o = P1().objects[thrown[static_cast<size_t>(i)]];
        EXPECT_EQ(o.x, 300 + dx[i]);
        EXPECT_EQ(o.y, dy[i]);
        EXPECT_EQ(o.layer, i == 0 || allFront ? 1 : 0);
        EXPECT_EQ(o.blendMode, 0);
      }
    }
    EXPECT_EQ(volleys, k.volleys);
  }
}

// --- The test cases ---

TEST(VutSupers, TheRain) {
  EachOnItsOwnFixture<VutSupersChecks>({
      {"the rain draws its kind then its place and a spawning tick does not count",
       &VutSupersChecks::TheRainDrawsItsKindThenItsPlaceAndASpawningTickDoesNotCount},
      {"the three levels choose their kinds by their own thresholds",
       &VutSupersChecks::TheThreeLevelsChooseTheirKindsByTheirOwnThresholds},
      {"the rain lasts its ticks plus one for every object",
       &VutSupersChecks::TheRainLastsItsTicksPlusOneForEveryObject},
      {"the early hit holds the opponent for the rain once",
       &VutSupersChecks::TheEarlyHitHoldsTheOpponentForTheRainOnce},
      {"the level three rain keeps the backdrop from frame two",
       &VutSupersChecks::TheLevelThreeRainKeepsTheBackdropFromFrameTwo},
  });
}

TEST(VutSupers, TheFlashesAndTheShots) {
  EachOnItsOwnFixture<VutSupersChecks>({
      {"each super flashes at its level",
       &VutSupersChecks::EachSuperFlashesAtItsLevel},
      {"the barrage shoots every twenty one or fifteen ticks",
       &VutSupersChecks::TheBarrageShootsEveryTwentyOneOrFifteenTicks},
      {"the binding shot holds the opponent once it hits",
       &VutSupersChecks::TheBindingShotHoldsTheOpponentOnceItHits},
      {"the aerial shot jumps hangs through its flash shoots once and recoils",
       &VutSupersChecks::TheAerialShotJumpsHangsThroughItsFlashShootsOnceAndRecoils},
      {"the triple volleys throw four six and ten volleys",
       &VutSupersChecks::TheTripleVolleysThrowFourSixAndTenVolleys},
  });
}

}  // namespace
