// Hoskel's normals and throws as they play out: the far B's strikes that
// the level opens, the hops of the forward B and of the air C after the far
// B coming down into their landing frames, the ground throw kept inside the
// stage, and the air throw's carry, slam and turn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "hoskel_rig.h"

namespace {

class HoskelNormalsTest : public HoskelRig {
 protected:
  void SetUp() override {
    HoskelRig::SetUp();
    Fighters(ProfileSequences());
  }
  // The hit stand-in gives every armed tick a clean hit; what each frame of
  // player 1's move lands is counted in `landed`.
  void HitsCounted() {
    HitStandIn(0);
    armed.clear();
    hitOutcome = kHitHit;
    const std::function<void()> stand = driver.hitResolve;
    driver.hitResolve = [this, stand] {
      const int16_t before = P1().hitsLeft;
      stand();
      if (P1().hitsLeft < before) ++landed[P1().frame];
    };
    landed.clear();
  }
  // The hit stand-in armed afresh: a clean hit for the first armed tick
  // only.
  void OneHitArmed() {
    HitStandIn(0);
    armed.clear();
    hitOutcome = kHitHit;
    hitOnce = true;
  }
  // The opponent standing still at x on the ground, whatever the last case
  // left it doing.
  void OpponentStanding(double x) {
    CharacterHoskel& o = P2();
    Enter(o, kActionStand);
    o.VelocityClear();
    o.x = x;
    o.y = 0;
  }
  std::map<int, int> landed;
};

// The far B strikes at its frame 4 only from level 6 and at its frame 11
// only from level 5, and leaves the ground faster the higher the level.
TEST_F(HoskelNormalsTest, TheFarBsFirstAndLastStrikesByTheLevel) {
  CharacterHoskel& c = P1();
  struct Case {
    int32_t level;
    int first;  // hits landed in frame 4
    int last;   // in frame 11
    double takeoff;
  } cases[] = {{4, 0, 0, 1.2}, {5, 0, 1, 1.25}, {6, 1, 1, 1.3}, {9, 1, 1, 1.45}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level);
    Start(202, 240, 0, 1, k.level);
    HitsCounted();
    ASSERT_TRUE(RunToFrame(5));
    EXPECT_NEAR(c.vx, k.takeoff, 1e-12);
    RunWhile(202, 400);
    EXPECT_EQ(c.action, kActionStand);
    EXPECT_EQ(landed[4], k.first);
    EXPECT_EQ(landed[11], k.last);
    EXPECT_EQ(landed[3] + landed[10], 0) << "the wind-up and the stamp strike nothing";
    EXPECT_GT(landed[5], 0) << "the flight strikes";
  }
}

// The forward B's hop lands into its frame 11 and the air C after the far B
// into its frame 10, from whatever frame of its flight, skipping those
// between; the body stops dead there and plays the rest out on the ground.
TEST_F(HoskelNormalsTest, TheHopsLandIntoTheirOwnFrames) {
  struct Case {
    const char* name;
    uint16_t id;
    int8_t facing;
    uint16_t airFrame;  // the frame it comes down in
    uint16_t landsIn;
    bool thud;  // the landing's sound
    uint16_t after;
  } cases[] = {
      {"forward B", 210, 1, 5, 11, true, kActionCrouch},
      {"forward B facing left", 210, -1, 5, 11, true, kActionCrouch},
      {"air C after the far B", 214, 1, 3, 10, false, kActionStandUp},
      {"forward B down late", 210, 1, 10, 11, true, kActionCrouch},
      {"air C after the far B down late", 214, -1, 9, 10, false, kActionStandUp},
  };
  // Down late: every frame of the flight short but the one before the
  // landing frame.
  SequenceDurations late = ProfileSequences();
  for (uint16_t f = 3; f < 11; ++f) late[210][f] = f == 10 ? 40 : 1;
  for (uint16_t f = 3; f < 10; ++f) late[214][f] = f == 9 ? 40 : 1;
  bool lateLoaded = false;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.airFrame + 1 == k.landsIn && !lateLoaded) {
      Fighters(late);
      lateLoaded = true;
    }
    CharacterHoskel& c = P1();
    const double x0 = 300;
    if (k.id == 214) {
      // Out of the far B at level 6, in its flight.
      Start(202, x0, 0, k.facing, 6);
      ASSERT_TRUE(RunToFrame(6));
      Run(6);
      ASSERT_LT(c.y, 0);
      Enter(c, 214);
    } else {
      Start(k.id, x0, 0, k.facing, 3);
    }
    std::set<int> shown;
    int landings = 0;
    double landedAt = 0;
    for (int t = 0; t < 400 && c.action == k.id; ++t) {
      shown.insert(c.frame);
      const uint16_t before = c.frame;
      const bool airborne = c.y < 0;
      Run(1);
      if (c.action != k.id || !airborne || c.y < 0) continue;
      ++landings;
      EXPECT_EQ(before, k.airFrame) << "came down in";
      EXPECT_EQ(c.frame, k.landsIn);
      EXPECT_EQ(c.frameTimer, 0);
      EXPECT_EQ(c.vx, 0);
      EXPECT_EQ(c.vy, 0);
      EXPECT_EQ(Sounded(Now(), sfx::kLanding), k.thud);
      EXPECT_GT((c.x - x0) * k.facing, 0) << "it went forward";
      landedAt = c.x;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(shown.count(k.landsIn));
    for (int f = k.airFrame + 1; f < k.landsIn; ++f) EXPECT_FALSE(shown.count(f)) << "frame " << f;
    EXPECT_EQ(c.action, k.after);
    EXPECT_EQ(c.x, landedAt) << "no slide on the ground";
    EXPECT_EQ(c.y, 0);
  }
}

// The ground throw takes a grounded opponent on its frame 1's first tick
// only. Caught, hoskel stands inside 40..600, the opponent 15 pixels ahead;
// it is drawn back a pixel a frame, then thrown from above hoskel's head
// for 1000.
TEST_F(HoskelNormalsTest, TheGroundThrowKeepsInsideTheStageAndThrowsForAThousand) {
  CharacterHoskel& c = P1();
  CharacterHoskel& o = P2();
  struct Case {
    const char* name;
    double x;
    int8_t facing;
    double held;  // hoskel's x once caught
  } cases[] = {
      {"at the left wall", 25, 1, 40},
      {"at the right wall facing left", 615, -1, 600},
      {"at the right wall facing it", 610, 1, 600},
      {"mid-stage facing left", 300.5, -1, 300.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(220, k.x, 0, k.facing);
    OpponentStanding(k.x + 10 * k.facing);
    OneHitArmed();
    for (int t = 0; t < 20 && c.action == 220; ++t) Run(1);
    ASSERT_EQ(c.action, 221);
    EXPECT_EQ(ArmedTick(), 4) << "the first tick of frame 1";
    EXPECT_EQ(c.x, k.held);
    EXPECT_EQ(o.action, 107);
    EXPECT_EQ(o.x, k.held + 15 * k.facing);
    EXPECT_EQ(o.y, 0);
    ExpectEffect(0, {std::trunc(k.held) + 37 * k.facing, -22, 2, 1, kRequestNone});
    for (uint16_t frame = 1; frame <= 3; ++frame) {
      ASSERT_TRUE(RunToFrame(frame));
      EXPECT_EQ(o.x, k.held + (15 - frame) * k.facing) << "frame " << frame;
    }
    ASSERT_TRUE(RunToFrame(4));
    const int32_t life = o.life;
    const int32_t damage = Damage(1000);
    Body();
    EXPECT_EQ(o.life, life - damage);
    EXPECT_EQ(o.action, 63);
    EXPECT_EQ(o.x, c.x);
    EXPECT_EQ(o.y, -50);
    EXPECT_EQ(o.knockbackX, 1.0);
    EXPECT_EQ(o.knockbackY, -2.5);
    RunWhile(221, 100);
    EXPECT_EQ(c.action, kActionStand);
  }
  // An opponent off the ground is never taken: the throw plays out.
  Start(220, 240, 0, 1);
  OpponentStanding(250);
  Enter(o, kActionJumpUp);
  o.y = -30;
  OneHitArmed();
  RunWhile(220, 100);
  EXPECT_EQ(ArmedTick(), 0);
  EXPECT_EQ(c.action, kActionStand);
}

// The air throw's catch holds the opponent over hoskel's head on a path of
// its own, frame by frame, while hoskel hangs; at frame 7 it is slammed down
// behind for 1300, and at frame 11 hoskel turns round and falls to its
// landing.
TEST_F(HoskelNormalsTest, TheAirThrowCarriesSlamsBehindAndTurns) {
  CharacterHoskel& c = P1();
  CharacterHoskel& o = P2();
  // Where the opponent is held in frames 1 to 6, from hoskel's body.
  static constexpr int kCarry[7][2] = {{0, 0}, {23, -66}, {21, -69}, {19, -73}, {19, -74}, {17, -71}, {16, -70}};
  for (int8_t f : {1, -1}) {
    SCOPED_TRACE(testing::Message() << "facing " << int{f});
    const double x0 = f == 1 ? 240 : 400;
    const double y0 = -100;
    Start(248, x0, y0, f);
    Enter(o, kActionJumpUp);
    o.VelocityClear();
    o.x = x0 + 25 * f;
    o.y = -130;
    o.facing = f;
    OneHitArmed();
    for (int t = 0; t < 20 && c.action == 248; ++t) Run(1);
    ASSERT_EQ(c.action, 249);
    EXPECT_EQ(o.action, 100);
    EXPECT_EQ(o.x, x0 + 33 * f);
    EXPECT_EQ(o.y, y0 - 61);
    ExpectEffect(0, {x0 + 33 * f, y0 - 51, 2, 1, kRequestNone});
    std::set<int> carried;
    int slammed = 0;
    for (int t = 0; t < 600 && c.action == 249; ++t) {
      const uint16_t frame = c.frame;
      const int32_t timer = c.frameTimer;
      if (frame == 7 && timer == 0) {
        // The slam: hoskel's body alone, so the opponent is seen where the
        // slam puts it before it flies.
        const int32_t life = o.life;
        const int32_t damage = Damage(1300);
        Body();
        ++slammed;
        EXPECT_EQ(o.life, life - damage);
        EXPECT_EQ(o.action, 63);
        EXPECT_EQ(o.facing, f);
        EXPECT_EQ(o.x, x0 - 37 * f);
        EXPECT_EQ(o.y, y0 - 60);
        EXPECT_EQ(o.knockbackX, -2.0);
        EXPECT_EQ(o.knockbackY, -1.0);
        continue;
      }
      Run(1);
      if (c.action != 249) break;
      SCOPED_TRACE(testing::Message() << "frame " << frame << " tick " << timer);
      if (frame == 0 && timer == 1) {
        EXPECT_EQ(o.facing, -f) << "turned to face hoskel";
      }
      if (frame >= 1 && frame <= 6) {
        carried.insert(frame);
        EXPECT_EQ(o.x, x0 + kCarry[frame][0] * f);
        EXPECT_EQ(o.y, y0 + kCarry[frame][1]);
      }
      if (c.frame < 11) {
        EXPECT_EQ(c.facing, f);
        EXPECT_EQ(c.y, y0) << "it hangs until frame 11";
        EXPECT_EQ(c.x, x0);
      } else {
        EXPECT_EQ(c.facing, -f) << "turned round";
      }
      if (frame >= 11) {
        EXPECT_EQ(c.ay, 0.035) << "falling";
      }
    }
    EXPECT_EQ(carried, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(slammed, 1);
    EXPECT_EQ(c.action, kActionLanding);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.facing, -f);
  }
}

}  // namespace
