// Yalde's sub-objects by id: whom they follow, what closes or removes them
// and what they leave, with the owner in the move that keeps them or out of
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/yalde/yalde_rig.h"

namespace yalde_test {
namespace {

class YaldeObjectsTest : public YaldeRig {};

TEST_F(YaldeObjectsTest, EachPieceLivesAsLongAsItsMoveSays) {
  struct Case {
    const char* name;
    uint16_t id;
    uint16_t ownerAction;
    uint16_t ownerFrame;
    uint16_t frame;  // the piece's frame before the step
    bool live;       // after one step
    uint16_t frameAfter;
    double xAfter;  // the owner stands at 240 facing right; the piece at 100
  } cases[] = {
      {"400 rides with the owner through the stances", 400, 258, 7, 5, true, 5, 280},
      {"400 closes when the owner leaves them", 400, 0, 0, 5, true, 62, 100},
      {"411 rides on while the owner is hit", 411, 52, 0, 29, true, 29, 280},
      {"411 stays put in its closing frames", 411, 52, 0, 62, true, 62, 100},
      {"410 keeps working while the owner stands in 256", 410, 256, 9, 5, true, 5, 100},
      {"410 closes when the owner leaves 256", 410, 203, 0, 5, true, 62, 100},
      {"402 goes with the super", 402, 200, 0, 0, false, 0, 0},
      {"403 goes past the follow-up's frame 21", 403, 303, 22, 0, false, 0, 0},
      {"404 stays through frame 21", 404, 303, 21, 0, true, 0, 100},
      {"405 goes with the super", 405, 0, 0, 0, false, 0, 0},
      {"406 waits for frame 22", 406, 305, 21, 0, true, 0, 100},
      {"408 goes when the owner leaves the cut-in", 408, 52, 0, 0, false, 0, 0},
      {"409 goes at the cut-in's frame 3", 409, CharacterYalde::kCutIn, 3, 0, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.ownerAction);
    P1().frame = k.ownerFrame;
    const int slot = ObjectPut(k.id, 100, -20);
    Obj(slot).frame = k.frame;
    ObjectStep();
    ASSERT_EQ(Live(slot), k.live);
    if (!k.live) continue;
    EXPECT_EQ(Obj(slot).frame, k.frameAfter);
    EXPECT_DOUBLE_EQ(Obj(slot).x, k.xAfter);
  }
}

// Sent to their closing frames, the stances' pieces keep the ticks already
// spent on the frame they leave (three ticks a frame on the rig): late in a
// frame the closing steps on at once.
TEST_F(YaldeObjectsTest, AClosedStancePieceKeepsItsFrameTimer) {
  struct Case {
    const char* name;
    uint16_t id;
    uint16_t ownerAction;
    uint16_t timer;  // the piece's frameTimer before the step
    uint16_t frameAfter;
    uint16_t timerAfter;
  } cases[] = {
      {"400 early in its frame", CharacterYalde::kRider, 0, 0, 62, 1},
      {"400 late in its frame", CharacterYalde::kRider, 0, 2, 63, 0},
      {"410 early in its frame", CharacterYalde::kField, 203, 1, 62, 2},
      {"410 late in its frame", CharacterYalde::kField, 203, 2, 63, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.ownerAction);
    const int slot = ObjectPut(k.id, 100, 0);
    Obj(slot).frame = 5;
    Obj(slot).frameTimer = k.timer;
    ObjectStep();
    ASSERT_TRUE(Live(slot));
    EXPECT_EQ(Obj(slot).frame, k.frameAfter);
    EXPECT_EQ(Obj(slot).frameTimer, k.timerAfter);
  }
}

TEST_F(YaldeObjectsTest, TheBurstersBurstIntoThreeShardsAtTheFollowUpsFrame22) {
  struct Case {
    uint16_t id;
    int dx[3];
    int y[3];
  } cases[] = {
      {405, {36, 63, 90}, {-47, -62, -77}},
      {406, {30, 54, 78}, {-59, -33, -7}},
      {407, {30, 32, 34}, {-32, -72, -112}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(305, 300, 0, -1);
    P1().frame = 22;
    const int slot = ObjectPut(k.id, 150.6, -30);
    ObjectStep();
    EXPECT_FALSE(Live(slot) && Obj(slot).action == k.id);
    const std::vector<int> shards = Objects(CharacterYalde::kShard);
    ASSERT_EQ(shards.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(Obj(shards[i]).x, 150 - k.dx[i]) << i;
      EXPECT_DOUBLE_EQ(Obj(shards[i]).y, k.y[i]) << i;
      EXPECT_EQ(Obj(shards[i]).facing, -1);
    }
  }
}

TEST_F(YaldeObjectsTest, TheFieldHitsInNineWindowsAndTheCutInPicturesShowThroughTheHiding) {
  Start(256);
  P1().frame = 7;
  const int slot = ObjectPut(CharacterYalde::kField, 280, 0);
  ObjectStep();
  EXPECT_EQ(Obj(slot).hitsLeft, 15);
  // Only the windows' first frames open a hit again.
  const std::vector<int> windows = {1, 8, 11, 14, 17, 20, 23, 26, 29};
  for (int f = 1; f < 30; ++f) {
    SCOPED_TRACE(f);
    Obj(slot).frame = static_cast<uint16_t>(f - 1);
    Obj(slot).frameTimer = 2;
    Obj(slot).hitResult = 3;
    ObjectStep();
    const bool window = std::find(windows.begin(), windows.end(), f) != windows.end();
    EXPECT_EQ(Obj(slot).hitResult, window ? 0 : 3);
  }
  Obj(slot).frame = 29;
  Obj(slot).frameTimer = 2;
  ObjectStep();
  EXPECT_EQ(Obj(slot).frame, 62) << "after the ninth window it closes";

  // The cut-in's pictures: drawn through the hiding once they run, the
  // front one drifting right; not run while yalde's freeze lasts.
  Start(CharacterYalde::kCutIn);
  P1().frame = 1;
  P1().freezeOpponent = 2;
  const int back = ObjectPut(CharacterYalde::kCutInBack, 0, 0);
  const int front = ObjectPut(CharacterYalde::kCutInFront, 0, 0);
  ObjectStep();
  EXPECT_EQ(Obj(back).alwaysVisible, 0);
  P1().freezeOpponent = 0;
  ObjectStep();
  EXPECT_EQ(Obj(back).alwaysVisible, 30000);
  EXPECT_EQ(Obj(front).alwaysVisible, 30000);
  EXPECT_DOUBLE_EQ(Obj(front).vx, 0.08);
  EXPECT_EQ(Obj(back).vx, 0);
}

// A data set that lacks yalde's own sequences, or gives each a single
// frame, makes no move or piece read outside the tables: every frame one
// jumps to, holds or counts from is taken through the checked accessors,
// and the cut-in's hiding never outlasts it.
TEST_F(YaldeObjectsTest, EveryMoveAndPieceRunsOnDataThatLacksTheirFrames) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "one frame each");
    SequenceDurations s = SharedSequences();
    if (!missing) {
      for (int id = 200; id <= 425; ++id) s[id] = {1};
    }
    Fighters(s);
    for (int id = 200; id <= 316; ++id) {
      SCOPED_TRACE(id);
      const bool air = (id >= 207 && id <= 209) || id == 248 || id == 249;
      Start(static_cast<uint16_t>(id), 300, air ? -100 : 0);
      P1().power = 3000;
      P1().life = 2000;
      P1().hitResult = 3;
      Run(30);
      P1().hitResult = 6;
      Run(30);
      Start(kActionStand, 300);
      Run(1);
      EXPECT_EQ(context->hudHideTimer, 0);
      EXPECT_EQ(context->objectHideTimer, 0);
    }
    for (int id = 400; id <= 411; ++id) {
      SCOPED_TRACE(id);
      Start(kActionStand, 300);
      const int slot = ObjectPut(static_cast<uint16_t>(id), 300, -50);
      Run(30);
      Obj(slot).hitResult = 3;
      Run(30);
    }
  }
}

}  // namespace
}  // namespace yalde_test
