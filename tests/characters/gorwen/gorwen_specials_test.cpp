// Gorwen's specials and supers: what each spawns and when, the heat and
// power they take, the leaps' landings, the orb casts held through their
// freeze, the barrages' volleys, the lunges, and the secret super waiting
// for its orb.
#include <gtest/gtest.h>

#include <vector>

#include "gorwen_rig.h"

namespace {

class GorwenSpecialsTest : public GorwenRig {
 protected:
  void SetUp() override {
    GorwenRig::SetUp();
    Fighters(ProfileSequences());
    SpawnsRecord();
  }
  // Player 1 into `id` with the gauges given, the spawns and requests
  // counted from here.
  void Begin(uint16_t id, double heat = 0, int16_t power = 0, uint8_t maxMode = 0) {
    Start(id);
    P1().heat = heat;
    P1().power = power;
    P1().maxMode = maxMode;
    SpawnsFromHere();
    RequestsFromHere();
  }
};

TEST_F(GorwenSpecialsTest, TheTrapsCrawlersAndProjectilesComeOutOnTheirFrames) {
  struct Row {
    uint16_t id;
    uint16_t object;
    int tick;  // of the first spawn
    int count;  // spawned by the move's end
    double dx;
    double dy;
    int32_t projectileOut;
  };
  const Row rows[] = {
      {250, 403, 9, 1, 23, -76, 0},  {251, 404, 9, 1, 23, -76, 0},  {252, 405, 9, 4, 23, -76, 0},
      {253, 406, 12, 1, 17, -26, 0}, {255, 408, 12, 1, 17, -26, 0}, {259, 410, 13, 1, 36, -78, 1},
      {260, 411, 13, 1, -36, -78, 1}, {261, 412, 13, 1, 36, -78, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Begin(r.id, 1000);
    RunWhile(r.id);
    const std::vector<Spawn> made = SpawnsOf(r.object);
    ASSERT_EQ(static_cast<int>(made.size()), r.count);
    EXPECT_EQ(made[0].tick, r.tick);
    EXPECT_EQ(made[0].x, 240 + r.dx);
    EXPECT_EQ(made[0].y, r.dy);
    EXPECT_EQ(made[0].protect, 1);
    EXPECT_EQ(P1().projectileOut, r.projectileOut);
    if (r.id >= 259) {
      // The muzzle flash with the projectile; behind the character it faces
      // away from the opponent.
      const std::vector<Spawn> flash = SpawnsOf(402);
      ASSERT_EQ(flash.size(), 1u);
      EXPECT_EQ(flash[0].x, made[0].x);
      EXPECT_EQ(flash[0].facing, r.id == 260 ? -1 : 1);
    }
  }
  // The EX trap: one trap as frame 3 begins and one more on each of its
  // three ticks, the voice only on those.
  Begin(252, 1000);
  RunWhile(252);
  std::vector<int> ticks;
  for (const Spawn& s : SpawnsOf(405)) ticks.push_back(s.tick);
  EXPECT_EQ(ticks, (std::vector<int>{9, 10, 11, 12}));
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{10, 5}, {11, 5}, {12, 5}}));
}

TEST_F(GorwenSpecialsTest, TheOpeningsHeatAndPowerAndTheFrameChangesThatCountAsHits) {
  struct Row {
    uint16_t id;
    uint8_t maxMode;
    double heatLeft;
    int16_t power;  // after the first tick
    bool glow;      // the EX glow
  };
  const Row rows[] = {
      {250, 0, 1000, 45, false}, {252, 0, 500, 45, true}, {252, 1, 750, 45, true},
      {258, 0, 500, 0, true},    {261, 1, 750, 0, true},  {256, 0, 1000, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " max " << int{r.maxMode});
    Begin(r.id, 1000, 0, r.maxMode);
    P1().vx = 1.5;
    P1().groundDashes = 1;
    Run(1);
    // The heat the tick's own gain gives back is left out.
    EXPECT_NEAR(P1().heat, r.heatLeft, 0.5);
    EXPECT_EQ(P1().power, r.power);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(Effects(33).size(), r.glow ? 1u : 0u);
  }
  // From its first frame change a thrown trap counts as connected.
  Begin(250);
  Run(2);
  EXPECT_EQ(P1().hitResult, 0);
  Run(1);
  EXPECT_EQ(P1().hitResult, kHitHit);
}

TEST_F(GorwenSpecialsTest, TheLeapsLandInsideTheirWindowsStopped) {
  struct Row {
    uint16_t id;
    std::vector<int> landings;  // the frames landed into
    int strikes;
  };
  const Row rows[] = {{256, {8}, 1}, {257, {8}, 1}, {258, {8, 19}, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Begin(r.id, 1000);
    std::vector<int> landings;
    int dust = 0;
    while (P1().action == r.id && Now() < 2000) {
      const bool airborne = P1().y < 0;
      Run(1);
      if (airborne && P1().y == 0 && P1().action == r.id) {
        landings.push_back(P1().frame);
        EXPECT_EQ(P1().vx, 0);
        EXPECT_EQ(P1().vy, 0);
      }
      dust = static_cast<int>(Effects(31).size());
    }
    EXPECT_EQ(landings, r.landings);
    EXPECT_EQ(P1().power, 30 * r.strikes) << "each strike gains 30";
    EXPECT_EQ(dust, static_cast<int>(r.landings.size()));
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(GorwenSpecialsTest, TheOrbCastHoldsThroughItsFreezeAndCastsOnce) {
  Begin(301, 0, 1000);
  int frames2 = 0;
  while (P1().action == 301 && Now() < 600) {
    const uint16_t before = P1().frame;
    Run(1);
    if (P1().frame == 2 && before != 2) ++frames2;
  }
  // Frames 2 to 4 come round until the 120-tick freeze is over.
  EXPECT_GE(frames2, 120 / 9);
  EXPECT_EQ(P1().power, 0);
  ASSERT_EQ(SpawnsOf(419).size(), 1u);
  EXPECT_EQ(SpawnsOf(419)[0].x, 240 + 77);
  EXPECT_EQ(SpawnsOf(419)[0].y, -43);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(GorwenSpecialsTest, TheBarragesFireTheirVolleysUntilTheyLand) {
  struct Row {
    uint16_t id;
    int16_t power;
    uint16_t zone;
    int volleys;
  };
  const Row rows[] = {{303, 1000, 415, 10}, {304, 2000, 416, 17}, {305, 3000, 417, 27}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Begin(r.id, 0, r.power);
    // Each impact's place ahead on the ground is drawn; the pebbles draw
    // their flights.
    while (P1().action == r.id && Now() < 4000) Run(1);
    EXPECT_EQ(P1().action, kActionStandUp);
    EXPECT_EQ(static_cast<int>(SpawnsOf(401).size()), r.volleys);
    EXPECT_EQ(static_cast<int>(SpawnsOf(421).size()), 2 * r.volleys);
    ASSERT_EQ(SpawnsOf(r.zone).size(), 1u);
    EXPECT_EQ(SpawnsOf(r.zone)[0].y, 0);
    EXPECT_EQ(P1().power, 0);
  }
  // Landed during the passes, it stops firing.
  Begin(303, 0, 1000);
  while (!(P1().frame == 18 && P1().frameTimer == 1) && Now() < 2000) Run(1);
  // The descent is held at 0.15 a tick while the volleys last.
  P1().y = -0.1;
  P1().vy = 0.15;
  Run(1);
  EXPECT_EQ(P1().frame, 22);
  RunWhile(303);
  EXPECT_EQ(SpawnsOf(401).size(), 2u);
}

TEST_F(GorwenSpecialsTest, TheLungeChargesTenTimesAndHoldsItsLungeUntilItLands) {
  for (uint16_t id : {uint16_t{306}, uint16_t{308}}) {
    SCOPED_TRACE(id);
    Begin(id, 0, 3000);
    int charges = 0;
    double xBefore = 0;
    while (P1().action == id && P1().frame < 5 && Now() < 1000) {
      const uint16_t before = P1().frame;
      xBefore = P1().x;
      Run(1);
      if (P1().frame == 0 && before == 1) ++charges;
    }
    EXPECT_EQ(charges, 9);
    EXPECT_EQ(P1().hitsLeft, id == 306 ? 5 : 19);
    EXPECT_EQ(P1().x, xBefore + 30 + (id == 306 ? 1.9 : 2.5));
    EXPECT_EQ(Voiced(Now(), 4), true);
    ASSERT_EQ(SpawnsOf(423).size(), 1u);
    EXPECT_EQ(SpawnsOf(423)[0].facing, -1) << "the aura faces away";
    int inFive = 0;
    while (P1().frame == 5 && Now() < 2000) {
      Run(1);
      ++inFive;
    }
    EXPECT_EQ(P1().frame, 6);
    EXPECT_EQ(P1().y, 0);
    // The lunge's vy grew 0.01 a tick from its start until it came down.
    EXPECT_GT(inFive, 2 * (id == 306 ? 40 : 80) - 5);
    RunWhile(id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(GorwenSpecialsTest, TheSecretSuperWaitsForItsOrbAndHealsOrBreaksOff) {
  struct Row {
    const char* what;
    int orb;  // what becomes of the orb: 1 back down, 2 struck, 0 gone from the ring
    uint16_t next;
  };
  const Row rows[] = {{"back down", 1, 6}, {"struck", 2, 310}, {"gone", 0, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Begin(309, 0, 3000);
    P1().life = 9990;
    ASSERT_TRUE(RunToFrame(5));
    ASSERT_EQ(Objects(422).size(), 1u);
    // The orb hangs in the super's own freeze; the super waits on.
    while (P1().freezeOpponent > 0) Run(1);
    Run(10);
    EXPECT_EQ(P1().frame, 5) << "waits for its orb";
    if (r.orb == 0) {
      ObjectsRemove();
    } else if (r.orb == 2) {
      Obj(Objects(422)[0]).hitResult = kHitStruckObject;
    } else {
      Obj(Objects(422)[0]).y = -69;
      Obj(Objects(422)[0]).vy = 0;
    }
    Run(2);
    EXPECT_EQ(r.next == 310 ? P1().action : P1().frame, r.next);
    if (r.next == 310) {
      // Frames 0 and 1 nine times, frame 2, then the stand.
      EXPECT_EQ(RunWhile(310), 9 * 6 + 3);
      continue;
    }
    RunWhile(309);
    EXPECT_EQ(P1().life, 10000) << "healed, to 10000 at most";
  }
}

// On the placeholder data every hop and leap comes down inside its landing
// window, where the move lands it; none stands in the air at its end.
TEST_F(GorwenSpecialsTest, OnThePlaceholderDataTheHopsAndLeapsLandInsideTheirWindows) {
  PlaceholderFighters();
  struct Row {
    uint16_t id;
    double y;  // where it starts
    std::vector<int> landings;
  };
  const Row rows[] = {{210, 0, {9}},   {221, 0, {9}},     {232, 0, {3}},     {249, -80, {8, 13}},
                      {256, 0, {8}},   {257, 0, {8}},     {258, 0, {8, 19}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, r.y);
    P1().heat = 1000;
    std::vector<int> landings;
    while (Now() < 3000 && (P1().action == r.id || (r.id == 249 && P1().y < 0))) {
      const bool airborne = P1().y < 0;
      Run(1);
      if (airborne && P1().y == 0) landings.push_back(P1().action == r.id ? P1().frame : P1().action);
    }
    EXPECT_EQ(landings, r.landings);
  }
}

}  // namespace
