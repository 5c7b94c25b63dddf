// Welta's specials played through on the class rig: the palm strikes'
// blows, the waves', the shot's and the shards' pieces, each on its frame
// and in its place either way round; the air palm strike's slowed flight;
// the rising hit's climb, its landing and the crouch it ends in; and how
// each one ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "welta_rig.h"

namespace {

class WeltaSpecialsTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
    // Each spawn noted with how the piece is drawn: mirrored (2) and with
    // its shadow (1). One piece a tick, into an emptied ring: the newest
    // slot is the one just spawned.
    SpawnsRecord([this] {
      const SubObject& o = P1().objects[(P1().objectNext + kSubObjectCount - 1) % kSubObjectCount];
      return o.mirrored * 2 + o.shadowOn;
    });
  }
  // Player 1 into `id` at (x, y) facing `facing`, with the heat given, the
  // spawns and requests counted from here.
  void Begin(uint16_t id, double heat = 0, double x = 240, double y = 0, int8_t facing = 1) {
    Start(id, x, y, facing);
    P1().heat = heat;
    SpawnsFromHere();
    RequestsFromHere();
  }
};

// A piece a special puts out: on which tick, where from welta's whole-pixel
// place (dx along the facing), and how it is drawn.
struct Piece {
  uint16_t id;
  int tick;
  int dx;
  int dy;
  uint8_t blend;
  bool mirrored;  // turned with welta when it faces left
  bool shadow;
};

// Every special either way round: its blows armed (each taken by a hit as
// it comes), its pieces, its glow and heat, its dust, its power and voice,
// and its end. The air palm strike starts 100 above the ground, hanging.
TEST_F(WeltaSpecialsTest, TheSpecialsPutOutTheirBlowsAndPiecesOnTheirFrames) {
  struct Row {
    uint16_t id;
    bool air;
    std::vector<int> armed;  // the ticks a blow is armed and taken
    std::vector<Piece> pieces;
    bool glow;    // the EX glow, for half the heat
    int dustTick;  // the palm's dust at welta's feet (0: none)
    int powerTick;  // 45 power
    uint8_t voice;
    int ticks;  // to its end
    uint16_t end;
  };
  // The palm's flash behind welta is turned like the dust put out on the
  // same tick before it; the air palm has no dust.
  const Row rows[] = {
      {250, false, {13}, {{404, 13, -80, -40, 2, true, false}}, false, 13, 13, 1, 21, kActionStand},
      {251, false, {1, 13}, {{427, 7, 0, 0, 2, false, false}}, true, 13, 13, 1, 21, kActionStand},
      {253, true, {13}, {{404, 13, -80, -40, 2, false, false}}, false, 0, 13, 1, 21, kActionFall},
      {263, false, {}, {{400, 1, 30, -40, 0, true, true}}, false, 0, 1, 2, 36, kActionStand},
      {264, false, {}, {{401, 1, 30, -40, 0, true, true}}, false, 0, 1, 2, 36, kActionStand},
      {265, false, {}, {{402, 1, 30, -40, 0, true, true}}, false, 0, 1, 2, 36, kActionStand},
      {266, false, {}, {{405, 22, 35, -63, 2, true, false}, {406, 25, 80, -63, 2, true, false}}, false, 0, 25, 2,
       30, kActionStand},
      {267, false, {}, {{429, 22, 35, -63, 2, true, false}}, true, 0, 25, 2, 30, kActionStand},
  };
  HitStandIn();
  hitOutcome = 3;
  for (const Row& r : rows) {
    for (int8_t facing : {1, -1}) {
      SCOPED_TRACE(testing::Message() << r.id << " facing " << int{facing});
      const double x = facing == 1 ? 240.6 : 400.4;
      const double y = r.air ? -100 : 0;
      Begin(r.id, 1000, x, y, facing);
      armed.clear();
      std::vector<int> taken;
      int powerTick = 0;
      int ticks = 0;
      while (P1().action == r.id && ticks < 100) {
        Run(1);
        ++ticks;
        if (P1().hitsLeft < armed.back()) taken.push_back(ticks);
        if (powerTick == 0 && P1().power > 0) powerTick = ticks;
        if (ticks == 1) {
          // The glow over welta's head with the flash's sound, for half the
          // heat (the tick's own gain left out).
          EXPECT_EQ(Effects(33).size(), r.glow ? 1u : 0u);
          if (r.glow) ExpectEffect(33, {std::trunc(x), y - 50, 2, 1, 11});
          EXPECT_NEAR(P1().heat, r.glow ? 500 : 1000, 0.5);
        }
        if (ticks == r.dustTick) {
          const EffectSlot dust = OneEffect(31);
          EXPECT_EQ(dust.x, std::trunc(x));
          EXPECT_EQ(dust.y, 0);
          EXPECT_EQ(dust.blendMode, 0);
          EXPECT_EQ(dust.layer, 1);
          EXPECT_EQ(dust.mirrored, facing == 1 ? 0 : 1);
        }
      }
      EXPECT_EQ(taken, r.armed);
      EXPECT_EQ(Effects(31).size(), r.dustTick != 0 ? 1u : 0u);
      EXPECT_EQ(powerTick, r.powerTick);
      EXPECT_EQ(P1().power, 45);
      EXPECT_EQ(VoicesHere(), (std::vector<Request>{{r.powerTick, r.voice}}));
      EXPECT_EQ(ticks, r.ticks);
      EXPECT_EQ(P1().action, r.end);
      size_t count = 0;
      for (const Piece& p : r.pieces) {
        SCOPED_TRACE(p.id);
        const std::vector<Spawn> made = SpawnsOf(p.id);
        count += made.size();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].tick, p.tick);
        EXPECT_EQ(made[0].x, std::trunc(x) + p.dx * facing);
        // In the air the strike has sunk by then: 0.01 a tick more each tick.
        const double atY = r.air ? std::trunc(y + 0.01 * (p.tick - 1) * p.tick / 2) : y;
        EXPECT_EQ(made[0].y, atY + p.dy);
        EXPECT_EQ(made[0].facing, facing);
        EXPECT_EQ(made[0].protect, 1);
        EXPECT_EQ(made[0].blendMode, p.blend);
        EXPECT_EQ(made[0].layer, 1);
        EXPECT_EQ(made[0].note, (p.mirrored && facing == -1 ? 2 : 0) + (p.shadow ? 1 : 0));
      }
      EXPECT_EQ(spawns.size(), count) << "nothing else is put out";
    }
  }
}

// A contact the move holds (for the cancels that need one) is dropped on
// the palm strikes' new frames up to the blow, kept through their
// follow-through; the waves drop it only from frame 10 on.
TEST_F(WeltaSpecialsTest, TheContactIsKeptOrDroppedByTheFrame) {
  struct Row {
    uint16_t id;
    uint16_t setAt;
    uint16_t checkAt;
    bool kept;
  };
  const Row rows[] = {
      {250, 3, 4, false}, {250, 4, 6, true}, {251, 1, 3, false}, {251, 4, 6, true},
      {263, 1, 9, true},  {263, 9, 10, false}, {265, 10, 11, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " from frame " << r.setAt << " to " << r.checkAt);
    Begin(r.id);
    ASSERT_TRUE(RunToFrame(r.setAt));
    Run(1);
    P1().hitResult = 2;
    ASSERT_TRUE(RunToFrame(r.checkAt));
    ASSERT_EQ(P1().action, r.id);
    EXPECT_EQ(P1().hitResult, r.kept ? 2 : 0);
  }
}

// In the air the palm strike slows the flight to three tenths and sinks at
// most 0.3 a tick, 0.01 a tick faster each tick; it falls on at its end.
// Meeting the ground, it is held there until its end, and the fall it ends
// in is then on the ground, where the stand's control takes it at once.
TEST_F(WeltaSpecialsTest, TheAirPalmStrikeSlowsTheFlightAndFallsAtItsEnd) {
  StartMoving(253, 240, -100, 1, 2.0, -2.0, 0.045);
  double x = 240, y = -100, vy = -0.6;
  for (int t = 1; t <= 21; ++t) {
    ASSERT_EQ(P1().action, 253) << "tick " << t;
    Run(1);
    vy = std::min(vy + 0.01, 0.3);
    x += 0.6;
    y += vy;
    EXPECT_NEAR(P1().vx, 0.6, 1e-9) << "tick " << t;
    EXPECT_NEAR(P1().vy, vy, 1e-9) << "tick " << t;
    EXPECT_NEAR(P1().x, x, 1e-9) << "tick " << t;
    EXPECT_NEAR(P1().y, y, 1e-9) << "tick " << t;
  }
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_LT(P1().y, -100);
  // A fast fall from 3 above the ground: slowed to 0.3 at once.
  StartMoving(253, 240, -3, 1, 2.0, 2.0, 0.045);
  Run(1);
  EXPECT_NEAR(P1().vy, 0.3, 1e-9);
  Run(10);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().action, 253);
  Run(10);
  EXPECT_EQ(P1().action, kActionFall) << "held at the ground to its end";
  EXPECT_EQ(P1().y, 0);
  // The control runs before the fall's own body: welta stands (or
  // crouches, with down held) with no landing.
  for (const auto& [keys, after] : {std::pair<uint8_t, uint16_t>{0, kActionStand}, {kDownKey, kActionCrouchDown}}) {
    SCOPED_TRACE(int{keys});
    StartMoving(253, 240, -3, 1, 2.0, 2.0, 0.045);
    RunWhile(253, 30);
    RequestsFromHere();
    Run(1, keys);
    EXPECT_EQ(P1().action, after);
    EXPECT_TRUE(SoundEffectsHere().empty());
  }
}

// The rising hit stands on frames 0 to 2 with two blows, climbs at frame 3
// (its trail at welta's exact place), repeats its last two frames until it
// lands in 259, which ends crouching, turned to the opponent.
TEST_F(WeltaSpecialsTest, TheRisingHitClimbsLoopsItsLastTwoFramesAndLandsInto259) {
  HitStandIn();
  hitOutcome = 3;
  Begin(256, 0, 240.5);
  P1().vx = 1.0;
  P1().groundDashes = 1;
  std::vector<int> taken;
  std::vector<int> frames;  // the frames it passes in the air
  int ticks = 0;
  while (P1().action == 256 && ticks < 300) {
    Run(1);
    ++ticks;
    if (P1().hitsLeft < armed.back()) taken.push_back(ticks);
    if (P1().y < 0 && (frames.empty() || frames.back() != P1().frame)) frames.push_back(P1().frame);
    if (ticks == 9) {
      EXPECT_EQ(P1().frame, 3);
      EXPECT_EQ(P1().vy, -2.5);
      EXPECT_EQ(P1().ay, 0.045);
      EXPECT_EQ(P1().y, -2.5);
    }
    if (ticks == 60) P2().x = 200;  // over to welta's back
  }
  EXPECT_EQ(taken, (std::vector<int>{1, 3})) << "two blows, the second as frame 1 comes";
  const std::vector<Spawn> trail = SpawnsOf(441);
  ASSERT_EQ(trail.size(), 1u);
  EXPECT_EQ(trail[0].tick, 9);
  EXPECT_EQ(trail[0].x, 240.5);
  EXPECT_EQ(trail[0].y, 0);
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(frames[0], 3);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], i % 2 == 1 ? 4 : 5) << i;
  EXPECT_EQ(ticks, 121);
  EXPECT_EQ(P1().action, 259);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().x, 240.5) << "it rises straight up";
  EXPECT_EQ(P1().facing, 1);
  EXPECT_EQ(RunWhile(259, 20), 9);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().facing, -1) << "the landing turns as it ends";
}

// The ground specials end in the stand as they are: an opponent who crossed
// over during one is faced by the stand's own control on the next tick, not
// by the special's last one.
TEST_F(WeltaSpecialsTest, TheGroundSpecialsEndInTheStandWithoutTurning) {
  for (uint16_t id : {250, 251, 263, 264, 265, 266, 267}) {
    SCOPED_TRACE(id);
    Begin(id, 1000);
    Run(1);
    ASSERT_EQ(P1().action, id);
    P2().x = P1().x - 40;  // over to welta's back
    RunWhile(id, 200);
    ASSERT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().frame, 0);
    EXPECT_EQ(P1().facing, 1) << "the special's end leaves the facing alone";
    Run(1);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, -1) << "the stand turns welta round";
  }
}

}  // namespace
