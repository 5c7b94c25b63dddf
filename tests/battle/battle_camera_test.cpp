// The camera: where it heads for two characters, how it eases there, its
// vertical rates, the characters' bias requests and freezes, the shake and
// the view the characters read.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_fixture.h"

namespace {

class BattleCamera : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Ready();
  }
  void Place(double x1, double y1, double x2, double y2) {
    Fighter(0).x = x1;
    Fighter(0).y = y1;
    Fighter(1).x = x2;
    Fighter(1).y = y2;
  }
  // The camera positions of the next frames.
  std::vector<int32_t> StepsX(int frames) {
    std::vector<int32_t> out;
    for (int i = 0; i < frames; ++i) {
      scene->CameraUpdate();
      out.push_back(scene->cameraX);
    }
    return out;
  }
  std::vector<int32_t> StepsY(int frames) {
    std::vector<int32_t> out;
    for (int i = 0; i < frames; ++i) {
      scene->CameraUpdate();
      out.push_back(scene->cameraY);
    }
    return out;
  }
  void Start() {
    scene->player1 = slots[0];
    scene->player2 = slots[1];
  }
};

TEST_F(BattleCamera, HeadsForTheMidpointClampedToTheStageAndEasesThere) {
  Start();
  struct Case {
    double x1, x2;
    int32_t from;
    std::vector<int32_t> steps;
  };
  const Case cases[] = {
      // The fight's start: the world's centre, already there.
      {240, 400, -160, {-160, -160}},
      // Target 130, clamped to 0: a fifteenth of the way plus a pixel.
      {20, 40, -160, {-149, -139, -129, -120, -111, -103, -96, -89, -83}},
      // Target -449, clamped to -319.
      {619, 600, -160, {-171, -181, -191, -200, -208, -216, -223, -230}},
      // Near the target: one pixel a frame, never beyond it.
      {20, 40, -3, {-2, -1, 0, 0}},
      {619, 600, -317, {-318, -319, -319}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2 << " from " << c.from);
    Place(c.x1, 0, c.x2, 0);
    scene->cameraX = c.from;
    EXPECT_EQ(StepsX(static_cast<int>(c.steps.size())), c.steps);
  }
  // From far away it always lands exactly on the target and stays.
  Place(20, 0, 40, 0);
  scene->cameraX = -319;
  std::vector<int32_t> path = StepsX(80);
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_GE(path[i], path[i - 1] + (path[i - 1] < 0 ? 1 : 0));
    EXPECT_LE(path[i], 0);
  }
  EXPECT_EQ(path.back(), 0);
}

TEST_F(BattleCamera, RisesWithTheCharactersByItsVerticalRate) {
  Start();
  struct Case {
    double y1, y2;
    int32_t rate;
    int32_t target;
  };
  const Case cases[] = {
      {0, 0, 20, 0},
      // Both equally high: the mean height.
      {-100, -100, 20, 101},
      // Player 1 higher: the mean less a fifth of the difference.
      {-100, 0, 20, 30},
      {0, -100, 20, 30},
      // Above 240 the rate turns: the mean plus half the difference.
      {-250, 0, -50, 240},  // 125 + 125, clamped
      {-241, -10, -50, 240},
      {-240, -200, 20, 213},
      // Below the ground line nothing goes under 0.
      {0.5, 0, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y1 << " " << c.y2);
    Place(300, c.y1, 340, c.y2);
    scene->cameraY = c.target;
    scene->CameraUpdate();
    EXPECT_EQ(scene->cameraRateY, c.rate);
    EXPECT_EQ(scene->cameraY, c.target);
  }
  // A tenth of the way plus a pixel.
  Place(300, -250, 340, 0);
  scene->cameraY = 0;
  EXPECT_EQ(StepsY(5), (std::vector<int32_t>{25, 47, 67, 85, 101}));
}

TEST_F(BattleCamera, BiasRequestsHoldForTheirFramesAndStandStillInAFreeze) {
  Start();
  Place(300, 0, 500, 0);
  scene->cameraX = -140;  // on player 1's target already
  // Player 1 asked to be centred for 3 frames.
  ctx->cameraBiasX = 50;
  ctx->cameraBiasXFrames = 3;
  Fighter(1).hitStop = 2;  // a freeze: the count stands
  scene->CameraUpdate();
  EXPECT_EQ(scene->cameraWeight, 50);
  EXPECT_EQ(scene->cameraX, -140);
  EXPECT_EQ(ctx->cameraBiasXFrames, 3);
  Fighter(1).hitStop = 0;
  Fighter(0).freezeOpponent = 5;
  scene->CameraUpdate();
  EXPECT_EQ(ctx->cameraBiasXFrames, 3);
  Fighter(0).freezeOpponent = 0;
  for (int i = 0; i < 3; ++i) scene->CameraUpdate();
  EXPECT_EQ(ctx->cameraBiasXFrames, 0);
  EXPECT_EQ(scene->cameraX, -140);
  scene->CameraUpdate();
  EXPECT_EQ(scene->cameraWeight, 0);
  EXPECT_EQ(scene->cameraX, -140 - 100 / 15 - 1);  // back toward the midpoint, -240

  // A vertical bias replaces the rate, signed by who is higher.
  Place(300, -100, 340, 0);
  ctx->cameraBiasY = 40;
  ctx->cameraBiasYFrames = 2;
  scene->CameraUpdate();
  EXPECT_EQ(scene->cameraRateY, -40);
  Place(300, 0, 340, -100);
  scene->CameraUpdate();
  EXPECT_EQ(scene->cameraRateY, 40);
  EXPECT_EQ(ctx->cameraBiasYFrames, 0);
  scene->CameraUpdate();
  EXPECT_EQ(scene->cameraRateY, 20);
}

TEST_F(BattleCamera, TheShakeMovesTheScrollButNotTheViewRect) {
  Start();
  Place(240, 0, 400, 0);
  scene->cameraX = -160;
  scene->cameraY = 0;
  ctx->shakeAmplitude = 10;
  ctx->shakeHold = 5;
  scene->CameraUpdate();
  EXPECT_EQ(ctx->shakeOffsetX, 10);  // cos 0
  EXPECT_EQ(ctx->shakeOffsetY, 0);   // sin 0
  EXPECT_EQ(scene->scrollX, -150);
  EXPECT_EQ(scene->scrollY, 0);
  EXPECT_EQ(ctx->viewRect.left, 160);
  EXPECT_EQ(ctx->viewRect.right, 480);
  EXPECT_EQ(ctx->viewRect.top, -210);
  EXPECT_EQ(ctx->viewRect.bottom, 30);
  scene->CameraUpdate();
  EXPECT_EQ(scene->scrollX, -160 + ctx->shakeOffsetX);
  EXPECT_EQ(scene->scrollY, ctx->shakeOffsetY);
  EXPECT_NE(ctx->shakeOffsetY, 0);
}

TEST_F(BattleCamera, EveryFightStartsCentredWithTheWeightsReset) {
  Frame();
  scene->cameraX = -300;
  scene->cameraY = 200;
  scene->cameraWeightDefault = 20;
  scene->cameraRateYDefault = 7;
  scene->exitRequest = kExitBack;
  Frame();
  Fighters();
  Frame();
  EXPECT_EQ(scene->cameraWeightDefault, 0);
  EXPECT_EQ(scene->cameraRateYDefault, -50);
  EXPECT_EQ(scene->cameraX, -160);
  EXPECT_EQ(scene->cameraY, 0);
}

}  // namespace
