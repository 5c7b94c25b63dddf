// A whole match on the placeholder data's display, effects and sounds, with
// two scripted test characters: the announcer chain from the generated
// effect patterns, a knock-out, the next round, the deciding knock-out and
// the result.
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "support/placeholder_set.h"

namespace {

namespace hl = host::headless;

class BattlePlaceholder : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PlaceholderBattleCopy(dir.path());
    Ready();
    ctx->SystemPicturesLoad();
    ctx->drawEveryFrame = 0;
  }

  // Frames until the round is being fought; how many it took.
  int Announcer() {
    int frames = 0;
    while (frames < 1000 && !(ctx->roundPhase == 0 && ctx->roundOver == 0)) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(BattlePlaceholder, AMatchRunsFromTheFirstAnnouncerToTheResult) {
  ASSERT_TRUE(ctx->objectPicture != nullptr);
  ASSERT_TRUE(ctx->effectPatterns.Size() > 27);

  Frame();
  EXPECT_EQ(ctx->roundPhase, 99);
  // Type 27 hands on to type 5, whose spawn sound (round 1's voice) the
  // next tick plays.
  int first = 1;
  auto roundCallLive = [this] {
    for (int i = ctx->effectOldest; i != ctx->effectNext; i = (i + 1) % kEffectSlotCount) {
      if (ctx->effectActive[i] && ctx->effects[i].type == 5) return true;
    }
    return false;
  };
  while (first < 200 && !roundCallLive()) {
    Frame();
    ++first;
  }
  EXPECT_GE(first, 26);
  Frame();
  EXPECT_TRUE(sound.IsPlaying(ctx->seChannels[12]));
  first += 1 + Announcer();
  EXPECT_GT(first, 30);
  EXPECT_LT(first, 1000);

  // Player 2 falls: the knock-out effect with its sound, the next round.
  Fighter(1).life = 0;
  Frame();
  EXPECT_EQ(Fighter(0).roundsWon, 1);
  EXPECT_EQ(ctx->roundNumber, 2);
  Frame();
  EXPECT_TRUE(sound.IsPlaying(ctx->seChannels[29]));
  EXPECT_EQ(ctx->roundPhase, 99);  // the test characters stand: round 2 is called at once
  const int second = Announcer();
  EXPECT_GT(second, 10);

  // The deciding knock-out, the slow motion and the result.
  Fighter(1).life = -1;
  Frame();
  EXPECT_EQ(scene->exitRequest, kExitForward);
  SceneId next = kSceneBattle;
  int frames = 0;
  for (; frames < 300 && next == kSceneBattle; ++frames) next = Frame();
  EXPECT_EQ(next, kSceneResult);
  EXPECT_EQ(frames, 200);
  EXPECT_EQ(ctx->winnerSide, 0);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

}  // namespace
