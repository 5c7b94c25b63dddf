// Hoskel's power level as its moves spend and read it: the two charges and
// the get-up, the walk and the back hop that read it as they go, the
// overlay that shows it; the air dashes and their launch (and the fall of a
// dash never launched); the normals, specials, stance and supers whose
// frames, stages and hits the level decides.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "hoskel_rig.h"

namespace {

class HoskelMovesTest : public HoskelRig {
 protected:
  void SetUp() override {
    HoskelRig::SetUp();
    Fighters(ProfileSequences());
  }
  // The frames player 1's action shows until it leaves it.
  std::set<int> FramesShown(uint16_t id, int limit = 2000) {
    std::set<int> shown;
    for (int t = 0; t < limit && P1().action == id; ++t) {
      shown.insert(P1().frame);
      Run(1);
    }
    return shown;
  }
};

TEST_F(HoskelMovesTest, TheLevelsEconomyThroughChargesWalksAndGetUps) {
  CharacterHoskel& c = P1();
  EXPECT_EQ(c.powerLevel, 3) << "a new fight";
  // Two whole charges: 5.
  for (int charge = 0; charge < 2; ++charge) {
    Start(hoskel::ActionIdPowerUp, 240, 0, 1, c.powerLevel);
    RunWhile(hoskel::ActionIdPowerUp);
  }
  EXPECT_EQ(c.powerLevel, 5);
  Start(kActionWalkForward, 100, 0, 1, c.powerLevel);
  Steps(100);
  EXPECT_NEAR(c.x, 170.0, 1e-9) << "0.7 a tick";
  // A get-up costs a level: the walk and the back hop slow with it.
  Start(kActionGetUp, 240, 0, 1, c.powerLevel);
  RunWhile(kActionGetUp);
  EXPECT_EQ(c.powerLevel, 4);
  Start(kActionWalkForward, 100, 0, 1, c.powerLevel);
  Steps(100);
  EXPECT_NEAR(c.x, 168.0, 1e-9);
  Start(kActionWalkBack, 300, 0, 1, c.powerLevel);
  P2().x = 400;
  Steps(100);
  EXPECT_NEAR(c.x, 232.0, 1e-9);
  Start(kActionBackStep, 240, 0, 1, c.powerLevel);
  ASSERT_TRUE(RunToFrame(4));
  EXPECT_NEAR(c.vx, -2.4, 1e-9);
  // Interrupted before its height, a charge raises nothing; the get-up at
  // 0 leaves 0; the charge never passes 9.
  Start(hoskel::ActionIdPowerUp, 240, 0, 1, 4);
  ASSERT_TRUE(RunToFrame(9));
  Enter(c, kActionStand);
  Run(1);
  EXPECT_EQ(c.powerLevel, 4);
  Start(kActionGetUp, 240, 0, 1, 0);
  RunWhile(kActionGetUp);
  EXPECT_EQ(c.powerLevel, 0);
  Start(hoskel::ActionIdStancePowerUp, 240, 0, 1, 8);
  RunWhile(hoskel::ActionIdStancePowerUp);
  EXPECT_EQ(c.powerLevel, 9);
  Start(hoskel::ActionIdPowerFeint, 240, 0, 1, 8);
  RunWhile(hoskel::ActionIdPowerFeint);
  EXPECT_EQ(c.powerLevel, 8);
  // The next fight starts at 3 again.
  c.FightReset();
  EXPECT_EQ(c.powerLevel, 3);
}

class HoskelOverlayTest : public HoskelMovesTest {
 protected:
  static constexpr uint8_t kFrameColour = 90;
  static constexpr uint8_t kFigureColour = 91;
  void SetUp() override {
    HoskelMovesTest::SetUp();
    ScreenOpen();
    for (CharacterBase* c : slots) {
      PictureMake(*c, 2, 30, 20, [](int, int) { return kFrameColour; });
      PictureMake(*c, 3, 10, 12, [](int, int) { return kFigureColour; });
      SpriteFramesSet(*c, 44, {{1, 2, 6, 4, 30, 20}});
      for (uint16_t figure = 34; figure <= 43; ++figure) SpriteFramesSet(*c, figure, {{1, 3, 6, 2, 10, 12}});
    }
  }
};

// On the right the frame sits its anchor right of the corner and the
// figure its anchor left of it; on the left both sit their anchors left.
TEST_F(HoskelOverlayTest, TheFrameAndTheFigureAtEachSide) {
  struct Case {
    int side;
    Area frame;
    Area figure;
  } cases[] = {
      {0, {0, 192, 26, 212, 26 * 20 - 6 * 12}, {0, 194, 6, 206, 6 * 12}},
      {1, {286, 192, 316, 212, 30 * 20}, {274, 194, 284, 206, 10 * 12}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side);
    ScreenClear();
    Fighter(k.side).DrawOverlay();
    EXPECT_EQ(ScreenArea(kFigureColour), k.figure);
    EXPECT_EQ(ScreenArea(kFrameColour), k.frame);
  }
}

TEST_F(HoskelMovesTest, TheAirDashWaitsForItsLauncherAndFallsIfNeverLaunched) {
  CharacterHoskel& c = P1();
  Start(kActionAirDashForward, 240, -80, 1, 3);
  int ticks = 0;
  for (; ticks < 200 && c.frame == 0; ++ticks) {
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.vy, 0);
    Run(1);
  }
  ASSERT_EQ(c.frame, 1);
  EXPECT_EQ(c.vx, 1.9);
  EXPECT_EQ(c.ay, 0.035);
  EXPECT_NEAR(c.y, -80.2, 1e-9) << "launched at -0.2";
  const std::vector<int> launchers = Objects(400);
  ASSERT_EQ(launchers.size(), 1u);
  EXPECT_EQ(Obj(launchers[0]).frame, 5);
  EXPECT_EQ(Obj(launchers[0]).vx, -0.9);
  EXPECT_EQ(c.hitsLeft, 0) << "a forward dash strikes only from level 8";
  RunWhile(kActionAirDashForward);
  EXPECT_EQ(c.action, 179);
  EXPECT_EQ(c.y, 0);

  // The launcher gone before its frame 5: frame 0 runs out, and the dash
  // falls by the launch's gravity, without its speed, into its landing.
  Start(kActionAirDashBack, 240, -80, 1, 5);
  Run(1);
  EXPECT_EQ(c.hitsLeft, 1) << "a back dash strikes from level 5";
  ObjectsRemove();
  for (ticks = 0; ticks < 200 && c.frame == 0; ++ticks) Run(1);
  ASSERT_EQ(c.action, kActionAirDashBack);
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.ay, 0.035);
  EXPECT_EQ(RunWhile(kActionAirDashBack) < 200, true);
  EXPECT_EQ(c.action, 179);
  EXPECT_EQ(c.x, 240);
}

TEST_F(HoskelMovesTest, FramesTheLevelSkipsOrShortens) {
  struct Case {
    const char* name;
    uint16_t id;
    int32_t level;
    std::set<int> shown;
    std::set<int> skipped;
  } cases[] = {
      {"close B at 3", 201, 3, {1, 2}, {3}},
      {"close B at 4", 201, 4, {1, 3}, {2}},
      {"crouching A at 4", 204, 4, {1, 2}, {3}},
      {"crouching A at 5", 204, 5, {1, 3}, {2}},
      {"rising strike at 4: one stage", 261, 4, {7, 15}, {8, 11}},
      {"rising strike at 6: two", 261, 6, {10, 15}, {11, 14}},
      {"rising strike at 7: three", 261, 7, {14, 15}, {}},
      {"uppercut at 2 rises in 5", 260, 2, {5, 9}, {6, 7, 8}},
      {"uppercut at 3 rises in 6", 260, 3, {6, 9}, {5, 7, 8}},
      {"uppercut at 9 rises in 8", 260, 9, {8, 9}, {5, 6, 7}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.id, 240, 0, 1, k.level);
    const std::set<int> shown = FramesShown(k.id);
    for (int f : k.shown) EXPECT_TRUE(shown.count(f)) << "frame " << f;
    for (int f : k.skipped) EXPECT_FALSE(shown.count(f)) << "frame " << f;
  }
}

TEST_F(HoskelMovesTest, TheSpinsCheckpointsAndShieldGrowWithTheLevel) {
  CharacterHoskel& c = P1();
  for (int32_t level : {0, 4, 9}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Start(262, 240, 0, 1, level);
    c.heat = 500;
    ASSERT_TRUE(RunToFrame(4));
    EXPECT_GE(c.invulnTimer, 12 * level + 29);
    EXPECT_LE(c.invulnTimer, 12 * level + 30);
    EXPECT_LT(c.heat, 10) << "the EX cost paid";
    ASSERT_TRUE(RunToFrame(12));
    EXPECT_EQ(c.actionVarA, level + 1) << "checkpoints passed";
    RunWhile(262);
    EXPECT_EQ(c.action, kActionStandUp);
    EXPECT_EQ(c.y, 0);
  }
}

TEST_F(HoskelMovesTest, ThePunchesComeThreeTimesAndRecoverFasterWithTheLevel) {
  CharacterHoskel& c = P1();
  struct Case {
    int32_t level;
    int frame11;
  } cases[] = {{0, 42}, {3, 33}, {4, 24}, {9, 15}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level);
    Start(266, 240, 0, 1, k.level);
    Run(1);
    EXPECT_EQ(c.hitsLeft, k.level + 1);
    int punches = 0;
    int in11 = 0;
    for (int t = 0; t < 500 && c.action == 266; ++t) {
      if (c.frame == 4 && c.frameTimer == 0) ++punches;
      if (c.frame == 11) ++in11;
      Run(1);
      if (c.action == 266 && c.frame > 10) {
        EXPECT_EQ(c.hitsLeft, 1);
      }
    }
    EXPECT_EQ(punches, 3);
    EXPECT_EQ(in11, k.frame11);
  }
}

// Hoskel's ground jumps rise through frame 4 before they may land; its air
// jumps may come down from frame 4 on, as everyone's do.
TEST_F(HoskelMovesTest, OnlyTheGroundJumpsWaitForFrame5ToLand) {
  CharacterHoskel& c = P1();
  struct Case {
    const char* name;
    uint16_t id;
    uint16_t after;  // the action once down on the ground in frame 4
  } cases[] = {
      {"jump up", kActionJumpUp, kActionJumpUp},
      {"jump forward", kActionJumpForward, kActionJumpForward},
      {"air jump up", kActionAirJumpUp, kActionLanding},
      {"air jump forward", kActionAirJumpForward, kActionLanding},
      {"air jump back", kActionAirJumpBack, kActionLanding},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.id, 240, k.id >= kActionAirJumpUp ? -40 : 0, 1, 3);
    ASSERT_TRUE(RunToFrame(4));
    c.y = -0.5;
    c.vy = 1.0;
    Body();
    EXPECT_EQ(c.action, k.after);
  }
}

// From level 4 the punches' recovery frame 11 ends after 24 ticks at most,
// and that cut also forgets the punch's contact, so nothing cancels out of
// the recovery; it does so even when the level's own shortening would end
// the frame on that very tick. The shortening alone keeps the contact.
TEST_F(HoskelMovesTest, ThePunchesCapOfTwentyFourTicksForgetsTheContact) {
  struct Case {
    const char* name;
    int32_t duration;  // ticks of frame 11, three a data frame
    int32_t level;
    int ticks;  // spent in frame 11
    int16_t hitResult;  // on reaching frame 12
  } cases[] = {
      {"capped at level 5", 42, 5, 24, kHitNone},
      {"cap and shortening on the same tick", 36, 4, 24, kHitNone},
      {"shortened below the cap at level 7", 42, 7, 21, kHitHit},
      {"no cap below level 4", 36, 3, 27, kHitHit},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SequenceDurations s = ProfileSequences();
    s[264][11] = k.duration / 3;
    Fighters(s);
    CharacterHoskel& c = P1();
    Start(264, 240, 0, 1, k.level);
    ASSERT_TRUE(RunToFrame(11));
    c.hitResult = kHitHit;
    EXPECT_EQ(RunTo(12), k.ticks);
    EXPECT_EQ(c.hitResult, k.hitResult);
  }
}

TEST_F(HoskelMovesTest, TheStancesFollowUpsInOrderAtItsFrame7) {
  CharacterHoskel& c = P1();
  struct Case {
    const char* name;
    int32_t level;
    int8_t facing;
    int16_t command;
    int button;  // -1: none
    int8_t stickX;
    int8_t stickY;
    uint16_t action;
    uint16_t frame;
  } cases[] = {
      {"tap right facing right", 3, 1, 1, -1, 0, 0, 163, 0},
      {"tap right facing left", 3, -1, 1, -1, 0, 0, 164, 0},
      {"tap left facing left", 3, -1, 0, -1, 0, 0, 163, 0},
      {"the tap before the buttons", 3, 1, 0, 0, 0, 0, 164, 0},
      {"ball from level 1", 1, 1, 10, -1, 0, 0, 250, 0},
      {"no ball at level 0", 0, 1, 10, -1, 0, 0, 268, 7},
      {"uppercut from level 1", 1, 1, 20, -1, 0, 0, 260, 0},
      {"A below 5", 4, 1, 99, 0, 0, 0, 275, 0},
      {"A from 5", 5, 1, 99, 0, 0, 0, 269, 0},
      {"B", 3, 1, 99, 1, 0, 0, 274, 0},
      {"C", 3, 1, 99, 2, 0, 0, 276, 0},
      {"down C", 3, 1, 99, 2, 0, 1, 281, 0},
      {"D forward", 3, 1, 99, 3, 1, 0, 277, 0},
      {"D back", 3, 1, 99, 3, -1, 0, 278, 0},
      {"D", 3, 1, 99, 3, 0, 0, hoskel::ActionIdStancePowerUp, 0},
      {"down D", 3, 1, 99, 3, 0, 1, hoskel::ActionIdPowerFeint, 0},
      {"D at 9 keeps the stance", 9, 1, 99, 3, 0, 0, hoskel::ActionIdStance, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(hoskel::ActionIdStance, 240, 0, k.facing, k.level);
    ASSERT_TRUE(RunToFrame(7));
    c.command = k.command;
    c.stickX = k.stickX;
    c.stickY = k.stickY;
    if (k.button >= 0) c.pressed[k.button] = 1;
    Body();
    EXPECT_EQ(c.action, k.action);
    EXPECT_EQ(c.frame, k.frame);
  }
  // Before frame 7 a press is not read.
  Start(hoskel::ActionIdStance, 240, 0, 1, 3);
  ASSERT_TRUE(RunToFrame(6));
  c.pressed[0] = 1;
  Body();
  EXPECT_EQ(c.action, hoskel::ActionIdStance);
  // The steps repeat four times, then go back into the stance at frame 8.
  Start(277, 240, 0, 1, 3);
  int passes = 0;
  for (int t = 0; t < 400 && c.action == 277; ++t) {
    if (c.frame == 0 && c.frameTimer == 0) ++passes;
    Run(1);
  }
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(c.action, hoskel::ActionIdStance);
  EXPECT_EQ(c.frame, 8);
}

TEST_F(HoskelMovesTest, TheBombSupersRecoveryShortensByTheLevelWhileATickRemains) {
  SequenceDurations s = ProfileSequences();
  s[300][5] = 12;
  Fighters(s);
  CharacterHoskel& c = P1();
  // Frame 5 holds 36 ticks: 6 a level less, all 36 once that leaves none.
  struct Case {
    int32_t level;
    int ticks;
  } cases[] = {{0, 36}, {3, 18}, {5, 6}, {6, 36}, {9, 36}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level);
    Start(300, 240, 0, 1, k.level);
    c.power = 1000;
    ASSERT_TRUE(RunToFrame(5));
    EXPECT_EQ(c.power, 0) << "paid at frame 2";
    EXPECT_EQ(RunTo(6), k.ticks);
  }
}

// The rush bounces off a wall only once faster than 4.0; slower it keeps
// pressing on.
TEST_F(HoskelMovesTest, TheRushBouncesOnlyFastAtAWall) {
  CharacterHoskel& c = P1();
  struct Case {
    double x;
    double vx;
    uint16_t action;
  } cases[] = {{619, 4.1, 257}, {619, 3.9, 306}, {400, 5.0, 306}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "x " << k.x << " vx " << k.vx);
    Start(306, k.x, 0, 1, 3);
    P2().x = k.x - 100;
    c.frame = 16;
    c.frameTimer = 1;
    c.vx = k.vx;
    RingEmpty();
    Body();
    EXPECT_EQ(c.action, k.action);
    EXPECT_EQ(Objects(411).size(), k.action == 257 ? 2u : 0u);
    if (k.action == 257) {
      EXPECT_EQ(c.vx, -2.7);
      EXPECT_EQ(c.vy, -3.5);
    }
  }
}

}  // namespace
