// Cubrin's own ways with the shared states and its moves below the supers,
// through whole ticks: the floating hops and the air dashes' ends, the
// forward C's hop, the throws and where they put the opponent, the rising
// specials' landings, the held poses it does not animate and the lying
// wake-up.
#include <gtest/gtest.h>

#include <map>

#include "cubrin_rig.h"
#include "platform/input.h"

namespace {

class CubrinActionsTest : public CubrinRig {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    Fighters(ProfileSequences());
  }
  // Where the opponent stood as a throw's frame began, against cubrin.
  struct Placed {
    uint16_t action = 0;
    double dx = 0;  // along cubrin's facing
    double dy = 0;
    int8_t facing = 0;  // against cubrin's
    bool operator==(const Placed&) const = default;
  };
  // Both as the first tick of a frame of the hold leaves them, once both
  // characters have acted (before either moves).
  struct Seen {
    Placed at;
    int8_t facing = 0;  // cubrin's
    int32_t life = 0;
    int32_t lifeDue = 0;  // its life less a throw's 1200 as this tick began
    int16_t comboHits = 0;
    int16_t comboShownHits = 0;
    double proration = 0;
    double knockbackX = 0;
    double knockbackY = 0;
  };
  std::map<int, Seen> seen;
  int32_t lifeDue = 0;
  void HoldRecord(uint16_t hold) {
    seen.clear();
    driver.roundCall = [this] { lifeDue = P2().life - Damage(1200); };
    driver.afterActionRun = [this, hold] {
      const CharacterCubrin& c = P1();
      const CharacterCubrin& o = P2();
      if (c.action != hold || c.frameTimer != 1 || seen.count(c.frame) != 0) return;
      seen[c.frame] = {{o.action, (o.x - c.x) * c.facing, o.y - c.y, static_cast<int8_t>(o.facing * c.facing)},
                       c.facing,
                       o.life,
                       lifeDue,
                       c.comboHits,
                       c.comboShownHits,
                       c.proration,
                       o.knockbackX,
                       o.knockbackY};
    };
  }
  // Player 2 standing free at (x, y), whole and at rest.
  void OpponentAt(double x, double y, int8_t facing) {
    CharacterCubrin& o = P2();
    Enter(o, kActionStand);
    o.x = x;
    o.y = y;
    o.vx = o.vy = o.ay = 0;
    o.facing = facing;
    o.life = 9999;
    o.hitStop = 0;
    o.juggleFree = 0;
    o.knockbackX = o.knockbackY = 0;
  }
};

// The height gained in `ticks` ticks by a climb that starts at vy `launch`
// and gains `gain` every tick, its first included.
double Risen(double launch, double gain, int ticks) { return launch * ticks + gain * ticks * (ticks + 1) / 2; }

TEST_F(CubrinActionsTest, TheHopsFloatForTheirCountAndFallOnWithTheirDrift) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    uint16_t id;
    int8_t facing;
    uint8_t stick;  // held throughout
    int ticks;      // until it falls, its first tick counted
    double vx;      // from frame 3 on, along the facing
    double vy;      // the launch on frame 3, gaining 0.01 a tick
    double drift;   // along the facing in the fall
  } cases[] = {
      {"forward, released", 163, 1, 0, 39, 1.8, -1.2, 0.5},
      {"forward, held", 163, 1, kInputRight, 120, 1.8, -1.2, 0.5},
      {"forward, back held counts as released", 163, 1, kInputLeft, 39, 1.8, -1.2, 0.5},
      {"forward facing left, held", 163, -1, kInputLeft, 120, 1.8, -1.2, 0.5},
      {"back, released: more than 39", 164, 1, 0, 40, -1.8, -1.3, -0.5},
      {"back, held", 164, 1, kInputLeft, 120, -1.8, -1.3, -0.5},
      {"back facing left, held", 164, -1, kInputRight, 120, -1.8, -1.3, -0.5},
      {"back facing left, forward held", 164, -1, kInputLeft, 40, -1.8, -1.3, -0.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const double x0 = k.facing == 1 ? 240 : 400;
    Start(k.id, x0, 0, k.facing);
    // Ahead, within a screen of cubrin all the way.
    P2().x = x0 + (k.vx > 0 ? 260 : 70) * k.facing;
    EXPECT_EQ(RunWhile(k.id, 500, k.stick), k.ticks);
    EXPECT_EQ(c.action, kActionFall);
    // Off the ground from the first tick of frame 3, the tenth.
    const int air = k.ticks - 9;
    EXPECT_NEAR(c.y, Risen(k.vy, 0.01, air), 1e-9);
    EXPECT_NEAR((c.x - x0) * k.facing, k.vx * (air - 1) + k.drift, 1e-9);
    EXPECT_EQ(c.vx, k.drift);
    EXPECT_EQ(c.ay, 0.03);
  }
}

TEST_F(CubrinActionsTest, TheAirDashesEndByTheStickAndKeepTheirWayOnTheScreen) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    uint16_t id;
    uint8_t stick;
    double opponentX;  // cubrin starts at 300 facing right; a screen apart at most
    int ticks;
    double vx;     // on the screen
    double drift;  // on the screen, once it falls
  } cases[] = {
      {"forward, released", 165, 0, 560, 48, 1.8, 1.3},
      {"forward, held", 165, kInputRight, 560, 120, 1.8, 1.3},
      {"forward, turned round by its end", 165, 0, 200, 48, 1.8, 1.3},
      {"back, released", 166, 0, 340, 48, -1.8, -0.9},
      {"back, held", 166, kInputLeft, 340, 120, -1.8, -0.9},
      {"back, turned round by its end", 166, 0, 150, 48, -1.8, -0.9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Start(k.id, 300, -100, 1);
    P2().x = k.opponentX;
    EXPECT_EQ(RunWhile(k.id, 500, k.stick), k.ticks);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(c.facing, k.opponentX > 300 ? 1 : -1);
    EXPECT_EQ(c.vx * c.facing, k.drift);
    EXPECT_EQ(c.ay, 0.03);
    EXPECT_NEAR(c.x - 300, k.vx * (k.ticks - 1) + k.drift, 1e-9);
    EXPECT_NEAR(c.y + 100, Risen(-0.3, 0.01, k.ticks), 1e-9);
  }
}

TEST_F(CubrinActionsTest, TheForwardCHopsOnFrameSevenAndStrikesTheTickAfterItLands) {
  CharacterCubrin& c = P1();
  Start(211);
  P2().x = 619;
  HitStandIn();
  double top = 0;
  int takeoff = 0;
  while (!(c.frame == 8 && c.frameTimer == 0) && Now() < 200) {
    Run(1);
    if (c.y < 0 && takeoff == 0) takeoff = Now();
    top = std::min(top, c.y);
  }
  // It hops as frame 7 comes, on the 21st tick, at 0.5 forward and 1.2 up,
  // falls 0.055 a tick faster, and comes down into frame 8 on the 65th.
  EXPECT_EQ(takeoff, 21);
  EXPECT_EQ(Now(), 65);
  EXPECT_NEAR(top, -13.695, 1e-9);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.vy, 0);
  EXPECT_NEAR(c.x, 240 + 0.5 * 44, 1e-9);
  EXPECT_EQ(ArmedTick(), 0) << "nothing struck in the air";
  EXPECT_EQ(c.power, 0);
  // The strike comes on the next tick, once.
  Run(1);
  EXPECT_EQ(ArmedTick(), 66);
  EXPECT_EQ(c.power, 35);
  EXPECT_TRUE(Sounded(66, sfx::kSwing));
  EXPECT_EQ(RunWhile(211), 5);
  EXPECT_EQ(c.action, kActionStand);
}

TEST_F(CubrinActionsTest, TheGroundThrowTakesOnOneTickThenCarriesTheOpponentAndThrowsItHigh) {
  CharacterCubrin& c = P1();
  CharacterCubrin& o = P2();
  // It reaches out on the first tick of frame 1 only, for an opponent on
  // the ground; missed, it stands up.
  Start(220);
  o.x = 260;
  HitStandIn();
  Run(6);
  EXPECT_EQ(armed, (std::vector<int16_t>{0, 0, 0, 1, 0, 0}));
  Start(220);
  o.x = 260;
  o.y = -1;
  armed.clear();
  EXPECT_EQ(RunWhile(220), 9);
  EXPECT_EQ(ArmedTick(), 0);
  EXPECT_EQ(c.action, kActionStandUp);

  for (const int8_t f : {1, -1}) {
    SCOPED_TRACE(testing::Message() << "facing " << int{f});
    const double x0 = f == 1 ? 240 : 400;
    Start(220, x0, 0, f);
    OpponentAt(x0 + 20 * f, 0, static_cast<int8_t>(-f));
    hitOutcome = kHitHit;
    hitOnce = true;
    HoldRecord(221);
    RunWhile(220);
    ASSERT_EQ(c.action, 221);
    EXPECT_EQ(o.action, 110);
    EXPECT_EQ(o.juggleFree, 1);
    ExpectEffect(0, {x0 + 36 * f, -44, 2, 1, kRequestNone});
    RunWhile(221);
    EXPECT_EQ(c.action, kActionStand);
    // Close in front, then over cubrin's head, then thrown off from 15 in
    // front at 59 high, turned back to face cubrin.
    const std::map<int, Placed> expected = {
        {0, {100, 42, 0, -1}}, {1, {108, 36, 0, -1}},  {2, {108, 35, 0, -1}},
        {3, {108, 34, 0, -1}}, {4, {104, -2, -48, 1}}, {5, {kActionKnockDown, 15, -59, -1}},
    };
    for (const auto& [frame, at] : expected) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      EXPECT_EQ(seen[frame].at, at);
    }
    EXPECT_EQ(seen[4].life, 9999);
    const Seen& thrown = seen[5];
    EXPECT_EQ(thrown.life, thrown.lifeDue);
    EXPECT_LT(thrown.life, 9999 - 1100);
    EXPECT_EQ(thrown.knockbackX, 2.0);
    EXPECT_EQ(thrown.knockbackY, -1.0);
    // The throw's damage counts no hit of its own.
    EXPECT_EQ(thrown.comboHits, 0);
    EXPECT_EQ(thrown.comboShownHits, 0);
    EXPECT_EQ(thrown.proration, 10000 * 0.75);
  }
  driver.afterActionRun = nullptr;
  driver.roundCall = nullptr;
}

TEST_F(CubrinActionsTest, TheAirThrowHoldsTheOpponentOverheadAndSlamsItBehind) {
  CharacterCubrin& c = P1();
  CharacterCubrin& o = P2();
  // Missed, it goes on as the jump C from its frame 2.
  Start(248, 240, -150);
  RunWhile(248);
  EXPECT_EQ(c.action, 209);
  EXPECT_EQ(c.frame, 2);

  HitStandIn();
  for (const int8_t f : {1, -1}) {
    SCOPED_TRACE(testing::Message() << "facing " << int{f});
    const double x0 = f == 1 ? 240 : 400;
    Start(248, x0, -80, f);
    OpponentAt(x0 + 20 * f, -80, f);  // turned away
    hitOutcome = kHitHit;
    hitOnce = true;
    HoldRecord(249);
    RunWhile(248);
    ASSERT_EQ(c.action, 249);
    EXPECT_EQ(o.action, 100);
    ExpectEffect(0, {x0 + 31 * f, -80 - 64, 2, 1, kRequestNone});
    RunWhile(249, 1000);
    // It comes down only after its turn, into the landing.
    EXPECT_EQ(c.action, kActionLanding);
    EXPECT_EQ(c.y, 0);
    // Held before cubrin and turned to face it, raised overhead facing its
    // way, then slammed down behind it.
    const std::map<int, Placed> expected = {
        {0, {100, 31, -64, 1}},  {1, {100, 30, -64, -1}}, {2, {100, 29, -64, -1}},
        {3, {104, 11, -96, 1}},  {4, {63, -33, -39, 1}},
    };
    for (const auto& [frame, at] : expected) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      EXPECT_EQ(seen[frame].at, at);
    }
    EXPECT_EQ(seen[3].life, 9999);
    const Seen& slammed = seen[4];
    EXPECT_EQ(slammed.life, slammed.lifeDue);
    EXPECT_LT(slammed.life, 9999 - 1100);
    EXPECT_EQ(slammed.knockbackX, -2.0);
    EXPECT_EQ(slammed.knockbackY, 0);
    EXPECT_EQ(slammed.comboHits, 1);
    EXPECT_EQ(slammed.proration, 10000 * 0.5);
    EXPECT_EQ(seen[7].facing, f);
    EXPECT_EQ(seen[8].facing, -f) << "turned round on frame 8";
  }
  driver.afterActionRun = nullptr;
  driver.roundCall = nullptr;
}

TEST_F(CubrinActionsTest, TheRisingSpecialsLaunchAndLandIntoTheirLandingFrames) {
  CharacterCubrin& c = P1();
  struct Case {
    uint16_t id;
    double y;
    int launchTick;
    double vx;
    double vy;
    double ay;
    uint16_t landFrame;
    int landTick;
    int voiceTick;
    int voice;
  } cases[] = {
      // From the ground: launched on frame 8, frames 15 and 16 over again
      // until the landing puts it on 17.
      {259, 0, 25, 1.2, -1.6, 0.035, 17, 115, 30, 9},
      {260, 0, 25, 1.4, -1.5, 0.035, 17, 109, 30, 9},
      {261, 0, 25, 1.8, -1.6, 0.035, 17, 115, 30, 10},
      // From the air: launched at once, landing on 9.
      {262, -60, 1, 1.2, -1.3, 0.025, 9, 138, 6, 9},
      {263, -60, 1, 1.2, -1.5, 0.025, 9, 151, 6, 9},
      {264, -60, 1, 1.8, -1.3, 0.025, 9, 138, 6, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 100, k.y);
    P2().x = 619;
    Run(k.launchTick);
    EXPECT_EQ(c.vx, k.vx);
    EXPECT_EQ(c.vy, k.vy + k.ay);
    while (c.y < 0 && Now() < 400) Run(1);
    EXPECT_EQ(Now(), k.landTick);
    EXPECT_EQ(c.frame, k.landFrame);
    EXPECT_EQ(c.frameTimer, 0);
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.vy, 0);
    EXPECT_NEAR(c.x, 100 + k.vx * (k.landTick - k.launchTick), 1e-9);
    EXPECT_TRUE(Voiced(k.voiceTick, k.voice));
    // Two frames on the ground, then the stand.
    EXPECT_EQ(RunWhile(k.id), 6);
    EXPECT_EQ(c.action, kActionStand);
  }
}

TEST_F(CubrinActionsTest, HeldPosesStayAsTheThrowLeftThem) {
  CharacterCubrin& c = P1();
  // Only cubrin acts: nothing holds it, and nothing lets it go.
  driver.players = 1;
  struct Case {
    uint16_t id;
    bool frozen;
  } cases[] = {{103, true}, {107, true}, {113, true}, {104, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, -30);
    c.frame = 2;
    c.frameTimer = 1;
    c.vx = 0.5;
    Run(7);
    EXPECT_EQ(c.action, k.id);
    EXPECT_EQ(c.frame != 2 || c.frameTimer != 1, !k.frozen);
    EXPECT_EQ(c.vx, k.frozen ? 0.5 : 0);
    EXPECT_EQ(c.y, -30);
  }
}

TEST_F(CubrinActionsTest, ALyingCubrinGetsUpOnceItsFirstFrameHasRunAHundredTicks) {
  CharacterCubrin& c = P1();
  struct Case {
    const char* what;
    uint16_t firstFrame;  // ticks of lying frame 0; the other two 3 each
    int32_t life;
    int ticks;
    bool turns;  // faces the opponent as it rises
  } cases[] = {
      {"a long first frame", 120, 9999, 100, false},
      {"knocked out, to the end of its lying", 120, 0, 126, true},
      {"a first frame shorter than 100", 30, 9999, 36, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FrameTicks(kActionLying, 0, k.firstFrame);
    Start(kActionLying, 240, 0, -1);
    P2().x = 400;
    c.life = k.life;
    EXPECT_EQ(RunWhile(kActionLying), k.ticks);
    EXPECT_EQ(c.action, kActionGetUp);
    EXPECT_EQ(c.facing, k.turns ? 1 : -1);
  }
}

}  // namespace
