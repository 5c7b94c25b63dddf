// Hoskel's sub-objects as a table of life cycles, the ball's kick and
// bounce, the bombs' timed blasts, the explosions' draws, the escorts that
// play out once their flight is over, and the flights of the lobbed and
// thrown pieces, with the lob the stance's B picks by the stick.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hoskel_rig.h"
#include "platform/input.h"

namespace {

class HoskelObjectsTest : public HoskelRig {
 protected:
  void SetUp() override {
    HoskelRig::SetUp();
    Fighters(ProfileSequences());
    Start(kActionStand);
  }
};

// Each sub-object left to itself, hoskel standing by: how many steps it
// lives (the first tick counted) and where it ends.
TEST_F(HoskelObjectsTest, LifeCyclesLeftToThemselves) {
  struct Case {
    uint16_t id;
    double y;
    int steps;  // the steps it lives, at most 1000
  } cases[] = {
      {400, -60, 24},   // eight frames of three ticks
      {405, 0, 9},      // plays out once
      {413, 0, 1},      // no flight: it turns into a 405 at once
      {415, 0, 9},      // one pass
      {417, 0, 0},      // the thrown piece: until 60 under the ground or its sequence ends
      {428, -50, 0},    // the lob: likewise
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "id " << k.id);
    RingEmpty();
    const int slot = ObjectPut(k.id, 300, k.y);
    const int steps = ObjectStepsWhile(slot, 1000, k.id);
    if (k.steps > 0) {
      EXPECT_EQ(steps, k.steps);
    }
    EXPECT_LT(steps, 1000);
  }
  // A ball nobody kicks lands, fades at frame 2 and is gone at frame 3.
  RingEmpty();
  const int ball = ObjectPut(401, 254, -41);
  ObjectStep(1);
  EXPECT_EQ(Obj(ball).vx, 0.3);
  EXPECT_EQ(Obj(ball).hitsLeft, 1);
  int landed = 0;
  for (; landed < 200 && Obj(ball).frame == 0; ++landed) ObjectStep(1);
  EXPECT_EQ(Obj(ball).frame, 1);
  EXPECT_EQ(Obj(ball).y, 0);
  EXPECT_EQ(Obj(ball).layer, 1);
  const int left = ObjectStepsWhile(ball, 100, 401);
  EXPECT_EQ(left, 4) << "frame 1 goes on with the ticks frame 0 ran: one tick, then frame 2's three";
}

// The kick: only the ball's own special, at its frame 6, with the ball
// within 60 pixels in front; only in the ball's frames 0 to 4.
TEST_F(HoskelObjectsTest, ABallIsKickedOnlyByItsOwnSpecialInFront) {
  CharacterHoskel& c = P1();
  struct Case {
    const char* name;
    uint16_t ball;
    uint16_t action;
    uint16_t frame;
    int8_t facing;
    double ballDx;  // ball x minus hoskel's, along the screen
    bool kicked;
  } cases[] = {
      {"401 by 250", 401, 250, 6, 1, 30, true},
      {"402 by 251 facing left", 402, 251, 6, -1, -59, true},
      {"403 by 252", 403, 252, 6, 1, 1, true},
      {"not by another special", 401, 251, 6, 1, 30, false},
      {"not by the D version", 401, 279, 6, 1, 30, false},
      {"not at frame 5", 401, 250, 5, 1, 30, false},
      {"not 60 away", 401, 250, 6, 1, 60, false},
      {"not behind", 401, 250, 6, 1, -10, false},
      {"not at the same x", 401, 250, 6, 1, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.action, 240, 0, k.facing);
    c.frame = k.frame;
    RingEmpty();
    const int slot = ObjectPut(k.ball, 240 + k.ballDx, 0, k.facing);
    Obj(slot).frame = 1;
    ObjectStep(1);
    EXPECT_EQ(Obj(slot).frame == 5, k.kicked);
    if (k.kicked) {
      EXPECT_EQ(Obj(slot).ay, 0.025);
    }
  }
  // Kicked, the C ball takes five hits before it bounces back; the others
  // bounce at once.
  Start(kActionStand);
  for (uint16_t id : {401, 403}) {
    SCOPED_TRACE(testing::Message() << "ball " << id);
    RingEmpty();
    const int slot = ObjectPut(id, 300, -40);
    ObjectStep(1);
    SubObject& b = Obj(slot);
    b.frame = 5;
    b.vx = 2.0;
    b.hitsLeft = id == 403 ? 4 : 0;
    b.hitResult = kHitHit;
    ObjectStep(1);
    EXPECT_EQ(b.frame == 6, id == 401) << "bounced";
    if (id == 403) {
      b.hitsLeft = 0;
      b.hitResult = kHitContact;
      ObjectStep(1);
      EXPECT_EQ(b.frame, 6);
      EXPECT_EQ(b.vx, -1.0);
    }
  }
}

// The bombs go off at fixed ticks of their frame 5: one blast, two, three,
// the side ones placed on the screen whatever the facing.
TEST_F(HoskelObjectsTest, TheBombsBlastOnTheirTimers) {
  struct Blast {
    int timer;
    double dx;
    double dy;
    uint16_t id;
  };
  struct Case {
    uint16_t bomb;
    int8_t facing;
    std::vector<Blast> blasts;
  } cases[] = {
      {406, 1, {{30, 0, 0, 409}}},
      {407, -1, {{24, 40, 0, 410}, {30, -40, 0, 410}}},
      {408, 1, {{19, 0, 15, 411}, {24, 50, -10, 411}, {30, -50, -10, 411}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "bomb " << k.bomb);
    Start(kActionStand, 240, 0, k.facing);
    RingEmpty();
    const int slot = ObjectPut(k.bomb, 300, 0, k.facing);
    ObjectStep(1);
    Obj(slot).frame = 5;
    Obj(slot).frameTimer = 0;
    Obj(slot).vx = Obj(slot).vy = 0;
    Obj(slot).y = 0;
    for (int t = 0; t <= 30; ++t) {
      const std::vector<int> before = Objects(409, 411);
      const double x = Obj(slot).x;
      const double y = Obj(slot).y;
      RandomScript({{99, 100}, {99, 100}, {99, 100}, {99, 100}, {99, 100}, {99, 100}});
      ObjectStep(1);
      const std::vector<int> after = Objects(409, 411);
      int expected = 0;
      for (const Blast& b : k.blasts) {
        if (b.timer != t) continue;
        ++expected;
        bool found = false;
        for (int s : after) {
          found |= Obj(s).action == b.id && Obj(s).x == std::trunc(x) + b.dx && Obj(s).y == std::trunc(y) + b.dy;
        }
        EXPECT_TRUE(found) << "blast at " << t;
      }
      EXPECT_EQ(after.size(), before.size() + expected) << "tick " << t;
    }
  }
}

// Each explosion draws once a tick below its frame 12, twice more for a
// spark, and each spark twice for its glint every second tick.
TEST_F(HoskelObjectsTest, TheExplosionsDrawsAndTheirSparks) {
  RingEmpty();
  const int slot = ObjectPut(409, 300, 0);
  RandomScript({{13, 100}, {20, 100}, {30, 100}, {5, 40}, {10, 40}});
  ObjectStep(1);
  ExpectAllDrawn();
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  const std::vector<int> sparks = Objects(412);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(Obj(sparks[0]).x, 270);
  EXPECT_EQ(Obj(sparks[0]).y, -30);
  // The next tick: no spark from the explosion, the spark rests.
  RandomScript({{14, 100}});
  ObjectStep(1);
  ExpectAllDrawn();
  // From frame 12 on it draws nothing.
  RingEmpty();
  const int late = ObjectPut(411, 300, 0);
  Obj(late).frame = 12;
  RandomScript({});
  ObjectStep(1);
  ExpectAllDrawn();
}

// The escorts ride with their flight and put out hit pieces by its level;
// at the flight's frame 8 each turns into a 405 that plays out once.
TEST_F(HoskelObjectsTest, TheEscortsRideTheFlightThenPlayOut) {
  CharacterHoskel& c = P1();
  Start(304, 200, -50);
  c.frame = 6;
  RingEmpty();
  const int upper = ObjectPut(413, 200, -130);
  const int lower = ObjectPut(414, 200, -50);
  c.x = 230;
  ObjectStep(1);
  EXPECT_EQ(Obj(upper).x, 230);
  EXPECT_EQ(Obj(lower).y, -50);
  EXPECT_EQ(c.upperEscortY, -130);
  EXPECT_EQ(Objects(415).size(), 1u);
  EXPECT_EQ(Objects(416).size(), 1u);
  EXPECT_EQ(c.objectVarA[upper], 2) << "every second pass in 304";
  c.frame = 8;
  ObjectStep(1);
  EXPECT_EQ(Obj(upper).action, 405);
  EXPECT_EQ(Obj(lower).action, 405);
}

// The stance's B lobs its piece as its frame 7 begins, from above hoskel's
// hand: the far one with the stick forward, the short one with it back, the
// middle one otherwise.
TEST_F(HoskelObjectsTest, TheStanceBLobsThePieceTheStickAsksFor) {
  CharacterHoskel& c = P1();
  struct Case {
    const char* name;
    int8_t facing;
    uint8_t stick;
    uint16_t piece;
  } cases[] = {
      {"forward", 1, kInputRight, 429},
      {"forward facing left", -1, kInputLeft, 429},
      {"back", 1, kInputLeft, 427},
      {"back facing left", -1, kInputRight, 427},
      {"neutral", -1, 0, 428},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(274, 300.5, 0, k.facing);
    SpawnsRecord();
    SpawnsFromHere();
    ASSERT_TRUE(RunToFrame(7, 2000, k.stick));
    ASSERT_EQ(c.action, 274);
    ASSERT_EQ(spawns.size(), 1u);
    const Spawn& lob = spawns[0];
    EXPECT_EQ(lob.id, k.piece);
    EXPECT_EQ(lob.tick, Now()) << "as frame 7 begins";
    EXPECT_EQ(lob.x, 300 + 30 * k.facing);
    EXPECT_EQ(lob.y, -50);
    EXPECT_EQ(lob.facing, k.facing);
    EXPECT_EQ(lob.blendMode, 0);
    EXPECT_EQ(lob.layer, 0);
    EXPECT_EQ(OneObject(k.piece).shadowOn, 1);
    EXPECT_TRUE(Voiced(Now(), 0));
    EXPECT_EQ(c.power, 45);
  }
}

// Each lobbed piece leaves at its own speed along hoskel's facing and falls
// by the same weight; the rush's thrown piece flies up and back behind
// hoskel, falling slower.
TEST_F(HoskelObjectsTest, ThePiecesFlyAtTheirSpeeds) {
  struct Case {
    uint16_t id;
    int8_t facing;
    double vx;  // along the facing
    double vy;
    double ay;
  } cases[] = {
      {427, 1, 0.3, -3.5, 0.045},
      {428, -1, 0.8, -3.5, 0.045},
      {429, 1, 1.3, -3.5, 0.045},
      {417, 1, -1.9, -2.5, 0.035},
      {417, -1, -1.9, -2.5, 0.035},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "piece " << k.id << " facing " << int{k.facing});
    RingEmpty();
    const int slot = ObjectPut(k.id, 300, -50, k.facing);
    // The weight pulls from the first tick on.
    constexpr int kTicks = 40;
    ObjectStep(kTicks);
    ASSERT_TRUE(Live(slot));
    const SubObject& s = Obj(slot);
    EXPECT_EQ(s.vx, k.vx);
    EXPECT_EQ(s.ay, k.ay);
    EXPECT_NEAR(s.vy, k.vy + kTicks * k.ay, 1e-9);
    EXPECT_NEAR(s.x, 300 + k.facing * k.vx * kTicks, 1e-9);
    EXPECT_NEAR(s.y, -50 + kTicks * k.vy + k.ay * kTicks * (kTicks + 1) / 2, 1e-9);
    if (k.id != 417) {
      EXPECT_EQ(s.hitsLeft, 1);
    }
  }
}

}  // namespace
