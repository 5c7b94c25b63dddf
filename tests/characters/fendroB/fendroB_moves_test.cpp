// FendroB's move bodies through the tick: the spirit's follow-up and the
// frame it is taken in, the pillars' passes and where the EX pair is drawn,
// the vanish's reappearance, the shard volleys, the air throw's damage, the
// leaping dash attack, the air supers' hang and fall, and the recoil hop.
// Here every frame lasts three ticks unless a test says otherwise, so the
// step to frame n comes on tick 3n and frame n begins on tick 3n + 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "fendroB_rig.h"

namespace {

class FendroBMovesTest : public FendroBRig {
 protected:
  void SetUp() override {
    FendroBRig::SetUp();
    Fighters(ProfileSequences());
  }
  void Record() {
    SpawnsRecord();
    SpawnsFromHere();
    CountFromHere();
  }
};

// The spirit's follow-up is read only in its frame 10, here 18 ticks long
// (ticks 31 to 48): the motion read on any of them plays frames 11 to 17
// and ends the move on the step to 18; read a tick before or after, or
// another motion, the move runs out through frame 18. The spirit out on
// tick 28 is launched at fendroB's frame 13 only once it has reached its
// frame 5 (tick 43 on): a follow-up taken at once finds it too young.
TEST_F(FendroBMovesTest, TheSpiritFollowsUpOnlyOnItsFrameTen) {
  SequenceDurations sequences = ProfileSequences();
  sequences[F::kSpiritA][10] = 6;
  sequences[F::kSpiritB][10] = 6;
  Fighters(sequences);
  struct Row {
    const char* name;
    uint16_t move;
    int commandTick;
    int16_t code;
    bool follows;
    int endTick;
    int launchTick;  // 0: the spirit is never launched
  } rows[] = {
      {"250, the middle of frame 10", F::kSpiritA, 38, 10, true, 58, 43},
      {"251, the last tick of frame 10, on C", F::kSpiritB, 48, 12, true, 68, 53},
      {"250 on B, the first tick of frame 10", F::kSpiritA, 31, 11, true, 51, 0},
      {"250, the last tick of frame 9", F::kSpiritA, 30, 10, false, 51, 0},
      {"251, the first tick of frame 18", F::kSpiritB, 49, 10, false, 51, 0},
      {"251, another motion in frame 10", F::kSpiritB, 40, 20, false, 51, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(row.move);
    int tick = 0;
    // The code the command reader gives on that tick, as the move reads it.
    driver.roundCall = [&] {
      if (tick + 1 == row.commandTick) P1().command = row.code;
    };
    std::set<uint16_t> frames;
    int launched = 0;
    while (P1().action == row.move && tick < 200) {
      Run(1);
      ++tick;
      frames.insert(P1().frame);
      if (launched == 0 && !Objects(F::kSpiritFlying).empty()) launched = tick;
    }
    driver.roundCall = nullptr;
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(tick, row.endTick);
    EXPECT_EQ(frames.count(13) == 1, row.follows);
    EXPECT_EQ(frames.count(18) == 1, !row.follows);
    EXPECT_EQ(launched, row.launchTick);
  }
}

// The pillar rises on the step to frame 4 (tick 12) at fendroB's whole x on
// the ground, once; frames 4 to 6 go round seven times and the move stands
// on tick 78. Its body stays armed through the first two rounds only: the
// step that opens the third (tick 30) disarms it.
TEST_F(FendroBMovesTest, ThePillarGoesRoundSevenTimesArmedForTheFirstTwo) {
  struct Row {
    uint16_t move;
    double x;
    int8_t facing;
  } rows[] = {{F::kPillar, 240.6, 1}, {F::kPillarB, 300.2, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.move);
    Start(row.move, row.x, 0, row.facing);
    HitStandIn();
    armed.clear();
    Record();
    int rounds = 0;
    int tick = 0;
    while (P1().action == row.move && tick < 200) {
      const uint16_t before = P1().frame;
      Run(1);
      ++tick;
      if (P1().action == row.move && P1().frame == 4 && before != 4) ++rounds;
    }
    EXPECT_EQ(tick, 78);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(rounds, 7);
    ASSERT_EQ(armed.size(), 78u);
    for (int t = 1; t <= 78; ++t) EXPECT_EQ(armed[t - 1] > 0, t < 30) << "tick " << t;
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].id, F::kPillarObject);
    EXPECT_EQ(spawns[0].tick, 12);
    EXPECT_EQ(spawns[0].x, static_cast<int>(row.x));
    EXPECT_EQ(spawns[0].y, 0);
    EXPECT_EQ(spawns[0].facing, row.facing);
    EXPECT_EQ(P1().power, 45);
  }
}

// The EX pillars: one draw of Random(0, 70) (0 to 69) at the first tick of
// frame 5 in each of the first two rounds (ticks 16 and 25), each pillar
// standing r - 35 from fendroB's whole x whichever way it faces; no more
// draws after.
TEST_F(FendroBMovesTest, TheExPillarsStandWhereTheirDrawsPutThem) {
  struct Row {
    double x;
    int8_t facing;
    int first;
    int second;
  } rows[] = {{240, 1, 0, 69}, {300.5, -1, 35, 12}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.x << " facing " << int{row.facing});
    Start(F::kPillarPair, row.x, 0, row.facing);
    P1().heat = 1000;
    Record();
    Script({{row.first, 70}, {row.second, 70}});
    RunWhile(F::kPillarPair, 200);
    ExpectAllDrawn();
    Unscript();
    EXPECT_EQ(P1().action, kActionStand);
    const std::vector<Spawn> pillars = SpawnsOf(F::kPillarObject);
    ASSERT_EQ(pillars.size(), 2u);
    const int whole = static_cast<int>(row.x);
    EXPECT_EQ(pillars[0].tick, 16);
    EXPECT_EQ(pillars[0].x, whole + row.first - 35);
    EXPECT_EQ(pillars[1].tick, 25);
    EXPECT_EQ(pillars[1].x, whole + row.second - 35);
    EXPECT_EQ(pillars[1].y, 0);
    EXPECT_EQ(P1().power, 40);
  }
}

// The vanish reappears on the step to frame 16 (tick 48): 268 above the
// opponent, 10 short of it, at height 130, and falls when it ends (tick
// 75); the air 271 on the ground 60 short of it, and stands.
TEST_F(FendroBMovesTest, TheVanishReappearsByTheOpponent) {
  struct Row {
    uint16_t move;
    double x;
    double y;
    int8_t facing;
    double opponentX;
    double atX;
    double atY;
    uint16_t end;
  } rows[] = {
      {F::kVanishAbove, 240, 0, 1, 500.5, 490.5, -130, kActionFall},
      {F::kVanishAbove, 400, 0, -1, 150, 160, -130, kActionFall},
      {F::kAirVanishDown, 240, -100, 1, 500.5, 440.5, 0, kActionStand},
      {F::kAirVanishDown, 400, -100, -1, 150, 210, 0, kActionStand},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.move << " facing " << int{row.facing});
    Start(row.move, row.x, row.y, row.facing);
    P2().x = row.opponentX;
    P1().heat = 1000;
    if (row.y < 0) P1().levitating = 1;
    Run(47);
    EXPECT_EQ(P1().x, row.x);
    EXPECT_EQ(P1().y, row.y);
    Run(1);
    EXPECT_EQ(P1().x, row.atX);
    EXPECT_EQ(P1().y, row.atY);
    EXPECT_EQ(RunWhile(row.move, 100), 27);
    EXPECT_EQ(P1().action, row.end);
    EXPECT_EQ(P1().levitating, 0);
    if (row.end == kActionFall) {
      EXPECT_DOUBLE_EQ(P1().ay, 0.035);
    } else {
      EXPECT_EQ(P1().y, 0);
    }
  }

  // The air vanish ends the levitation itself at its frame 16, with nothing
  // else (no heat drain, no selection) to end it.
  Start(F::kAirVanishDown, 240, -100);
  P1().levitating = 1;
  Steps(48);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().levitating, 1);
  Steps(1);
  EXPECT_EQ(P1().levitating, 0);
}

// Two volleys of three shards: on the step to frame 9 (tick 27) and at the
// first tick of frame 14 (tick 43), each at its offset along the facing,
// with the wind-up's voice at frame 4 and the throw's with each volley.
TEST_F(FendroBMovesTest, TheShardVolleysLeaveOnFramesNineAndFourteen) {
  struct Shot {
    uint16_t id;
    int dx;
    int dy;
  };
  struct Row {
    uint16_t move;
    int8_t facing;
    Shot shots[6];
  } rows[] = {
      {256, 1, {{444, 31, -51}, {447, 26, -31}, {446, 21, -11}, {445, 13, -58}, {447, 18, -38}, {446, 21, -18}}},
      {257, -1, {{444, 31, -51}, {447, 26, -31}, {446, 21, -11}, {451, 6, -71}, {449, 16, -61}, {448, 26, -51}}},
      {258, 1, {{451, 6, -71}, {450, 16, -61}, {448, 26, -51}, {451, 6, -71}, {449, 16, -61}, {448, 26, -51}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.move);
    Start(row.move, 300, 0, row.facing);
    Record();
    EXPECT_EQ(RunWhile(row.move, 200), 48);
    ASSERT_EQ(spawns.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      const Spawn& s = spawns[static_cast<size_t>(k)];
      EXPECT_EQ(s.id, row.shots[k].id);
      EXPECT_EQ(s.tick, k < 3 ? 27 : 43);
      EXPECT_EQ(s.x, 300 + row.shots[k].dx * row.facing);
      EXPECT_EQ(s.y, row.shots[k].dy);
      EXPECT_EQ(s.facing, row.facing);
      EXPECT_EQ(s.blendMode, 0);
      EXPECT_EQ(s.layer, 1);
    }
    EXPECT_EQ(VoicesHere(), (std::vector<Request>{{13, F::kVoiceWindUp}, {27, F::kVoiceThrow}, {43, F::kVoiceThrow}}));
    EXPECT_EQ(P1().power, 30);
  }
}

// The air throw's hold carries the opponent to 29 ahead and a pixel above
// on the step to frame 3 (tick 9) and throws it on the step to frame 4
// (tick 12) for 1000 damage, which counts no hit toward the combo; from
// frame 7 (tick 22) fendroB falls by 0.035 a tick and lands.
TEST_F(FendroBMovesTest, TheAirThrowDealsAThousandWithoutCountingAHit) {
  struct Row {
    int8_t facing;
    int16_t combo;
  } rows[] = {{1, 0}, {-1, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "facing " << int{row.facing} << " combo " << row.combo);
    Start(F::kAirThrowHold, 300, -80, row.facing);
    Enter(P2(), F::kHeldAirThrow);
    P2().x = 300 + 20 * row.facing;
    P2().y = -80;
    P2().juggleFree = 0;
    P1().comboHits = row.combo;
    P1().comboShownHits = row.combo;
    Run(8);
    EXPECT_EQ(P2().x, 300 + 20 * row.facing);
    Run(1);
    EXPECT_EQ(P2().x, 300 + 29 * row.facing);
    EXPECT_EQ(P2().y, -81);
    Run(2);
    EXPECT_EQ(P2().action, F::kHeldAirThrow);
    const int32_t life = P2().life;
    const int32_t damage = Damage(1000);
    Run(1);
    EXPECT_EQ(P2().action, 60);
    EXPECT_EQ(life - P2().life, damage);
    EXPECT_EQ(P1().comboHits, row.combo);
    EXPECT_EQ(P1().comboShownHits, row.combo);
    EXPECT_EQ(P2().juggleFree, 1);
    // -80 + 0.035 n(n+1)/2 first comes out above 0 at n = 68.
    EXPECT_EQ(RunWhile(F::kAirThrowHold, 200), 21 + 68 - 12);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
}

// The leaping dash attack: 1.5 a tick for five ticks, counted as connected
// on the step to frame 1 (tick 3), then up at -1.3 under 0.02 with 1.0
// forward from tick 6: its peak 42.9 up, its last two frames going round,
// and down on the tick its height comes back to the ground (n = 130 ticks
// after the leap, a tie the rounding may carry to 131), into the landing
// at its first frame. It keeps the hit it had.
TEST_F(FendroBMovesTest, TheLeapingDashAttackArcsAndLands) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    Start(F::kDashLeap, 300, 0, facing);
    P1().hitsLeft = 1;
    Run(3);
    EXPECT_EQ(P1().hitResult, 3);
    Run(2);
    EXPECT_DOUBLE_EQ(P1().x, 300 + 7.5 * facing);
    EXPECT_EQ(P1().y, 0);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, 1.0);
    EXPECT_DOUBLE_EQ(P1().vy, -1.3);
    EXPECT_DOUBLE_EQ(P1().ay, 0.02);
    EXPECT_DOUBLE_EQ(P1().x, 300 + 8.5 * facing);
    EXPECT_DOUBLE_EQ(P1().y, -1.3);
    double peak = 0;
    int tick = 6;
    while (P1().action == F::kDashLeap && tick < 300) {
      Run(1);
      ++tick;
      peak = std::min(peak, P1().y);
      // The step out of its last frame (tick 21) goes back to frame 5.
      if (tick == 21) {
        EXPECT_EQ(P1().frame, 5);
      }
      if (tick == 60) {
        EXPECT_DOUBLE_EQ(P1().x, 300 + 62.5 * facing);
      }
    }
    EXPECT_NEAR(peak, -42.9, 1e-9);
    EXPECT_GE(tick, 136);
    EXPECT_LE(tick, 137);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().frame, 0);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().hitsLeft, 1);
  }
}

// The air supers hang fendroB where it was, whatever its speed, through
// frame 19 (tick 60); from frame 20 it falls by 0.035 a tick, landing when
// it comes out below the ground (from 2 up: n = 11 ticks), or turning into
// a plain fall on the step to frame 24 (tick 72) when still up.
TEST_F(FendroBMovesTest, TheAirSupersHangThenLandOrFallPlainly) {
  struct Row {
    uint16_t move;
    double y;
    int8_t facing;
    int endTick;
    uint16_t end;
  } rows[] = {
      {317, -2, 1, 71, kActionLanding},
      {318, -300, -1, 72, kActionFall},
      {319, -2, -1, 71, kActionLanding},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.move);
    Start(row.move, 240, row.y, row.facing, 1.0, -1.0);
    P1().power = 3000;
    for (int tick = 1; tick <= 60; ++tick) {
      Run(1);
      ASSERT_EQ(P1().x, 240) << tick;
      ASSERT_EQ(P1().y, row.y) << tick;
    }
    EXPECT_EQ(60 + RunWhile(row.move, 100), row.endTick);
    EXPECT_EQ(P1().action, row.end);
    EXPECT_EQ(P1().frame, 0);
    if (row.end == kActionLanding) {
      EXPECT_EQ(P1().y, 0);
    } else {
      EXPECT_DOUBLE_EQ(P1().ay, 0.035);
      EXPECT_NEAR(P1().vy, 0.035 * 12, 1e-12);
      EXPECT_NEAR(P1().y, row.y + 0.035 * 78, 1e-9);
    }
  }
}

// The recoil hop: still until the step to frame 2 (tick 6), then back at
// 0.5 and up at 1.0 under 0.028; frames 8 and 9 go round in the air; it
// comes down when its height comes out above the ground (n = 72 ticks after
// the hop), on frame 10 with the landing sound, and stands on the step out
// of frame 11.
TEST_F(FendroBMovesTest, TheRecoilHopLandsOnFrameTenAndStands) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    Start(F::kHopBack, 300, 0, facing, 1.0, 0, 0.5);
    P2().x = 300 + 100 * facing;
    Run(1);
    EXPECT_EQ(P1().afterimageLength, 2);
    Run(4);
    EXPECT_EQ(P1().x, 300);
    EXPECT_EQ(P1().y, 0);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, -0.5);
    EXPECT_DOUBLE_EQ(P1().vy, -1.0);
    EXPECT_DOUBLE_EQ(P1().ay, 0.028);
    EXPECT_DOUBLE_EQ(P1().x, 300 - 0.5 * facing);
    EXPECT_DOUBLE_EQ(P1().y, -1.0);
    int tick = 6;
    int wraps = 0;
    uint16_t highest = 0;
    while (P1().y < 0 && tick < 200) {
      const uint16_t before = P1().frame;
      Run(1);
      ++tick;
      if (P1().y < 0) {
        highest = std::max(highest, P1().frame);
        if (before == 9 && P1().frame == 8) ++wraps;
      }
    }
    EXPECT_EQ(tick, 78);
    EXPECT_EQ(P1().action, F::kHopBack);
    EXPECT_EQ(P1().frame, 10);
    EXPECT_TRUE(Sounded(78, 9));
    EXPECT_DOUBLE_EQ(P1().x, 300 - 36 * facing);
    EXPECT_EQ(highest, 9);
    EXPECT_GE(wraps, 5);
    EXPECT_EQ(RunWhile(F::kHopBack, 20), 5);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

}  // namespace
