// The battle's function keys: what each does in each mode, the latch that
// makes F5 to F8 act once per press, F4 held, the F5 cycle, the training
// dummy's keys, and a keyboard that lost its input.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"

namespace {

namespace hl = host::headless;
using Op = TestCharacter::Op;

class BattleKeys : public BattleTest {
 protected:
  // A fight in the mode, its round being fought.
  void Start(GameMode mode) {
    Ready();
    ctx->gameMode = mode;
    if (mode == GameMode::Replay) {
      ctx->replayMode = ReplayMode::Record;
      ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\data1-1.rep"), 1);
    }
    Frame();
    UntilFighting();
    Fighter(0).ClearCalls();
    Fighter(1).ClearCalls();
  }
};

TEST_F(BattleKeys, EachKeyActsInTheModesItBelongsTo) {
  const GameMode modes[] = {GameMode::Ladder, GameMode::Training, GameMode::VersusCpu,
                            GameMode::Versus, GameMode::Replay,   GameMode::Demo};
  struct Row {
    const char* name;
    uint8_t key;
    std::function<int()> seen;
    std::array<int, 6> expected;  // by mode, in the order above
  };
  const Row rows[] = {
      {"F4 raises the heat preset", DIK_F4, [this] { return int{scene->heatPreset}; }, {0, 5, 5, 5, 5, 0}},
      {"F5 starts the preset cycle", DIK_F5, [this] { return int{scene->heatPreset}; }, {0, 1000, 1000, 1000, 1000, 0}},
      {"F6 moves the dummy's stance", DIK_F6, [this] { return int{ctx->dummyStance}; }, {0, 1, 0, 0, 0, 0}},
      {"F6 restarts a recording",
       DIK_F6,
       [this] { return Fighter(0).Count(Op::FightReset) + Fighter(1).Count(Op::FightReset); },
       {0, 0, 0, 0, 2, 0}},
      {"F7 toggles the dummy's guard", DIK_F7, [this] { return ctx->dummyAutoGuard; }, {0, 1, 0, 0, 0, 0}},
      {"F8 pauses", DIK_F8, [this] { return scene->paused; }, {1, 1, 1, 1, 1, 1}},
      {"Escape leaves", DIK_ESCAPE, [this] { return int{scene->exitRequest}; }, {1, 1, 1, 1, 1, 1}},
  };
  for (size_t m = 0; m < std::size(modes); ++m) {
    TearDown();
    Start(modes[m]);
    // One key at a time, released in between, from a fight without presets.
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << row.name << ", mode " << static_cast<int>(modes[m]));
      ASSERT_EQ(ctx->roundPhase, 0);
      scene->heatPreset = 0;
      scene->lifePreset = 9999;
      scene->paused = 0;
      ctx->dummyStance = 0;
      ctx->dummyAutoGuard = 0;
      Fighter(0).ClearCalls();
      Fighter(1).ClearCalls();
      Frame({row.key});
      EXPECT_EQ(row.seen(), row.expected[m]);
      scene->paused = 0;
      Frame();
    }
  }
}

TEST_F(BattleKeys, F4HeldRaisesTheHeatPresetEveryFrameUntilItClears) {
  Start(GameMode::Training);
  for (int frame = 1; frame <= 10; ++frame) Frame({DIK_F4});
  EXPECT_EQ(scene->heatPreset, 50);
  EXPECT_EQ(scene->lifePreset, 9999);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Fighter(side).trainingHeat, 50);
    EXPECT_EQ(Fighter(side).trainingLife, 9999);
  }
  // The presets act while both are free: full power, the preset's heat.
  EXPECT_EQ(Fighter(0).power, 3000);
  // The tick's own heat gain comes after the preset.
  EXPECT_DOUBLE_EQ(Fighter(0).heat, 50 + 0.1 * 3);

  // When F4 acts, F5 is not looked at.
  Frame({DIK_F4, DIK_F5});
  EXPECT_EQ(scene->heatPreset, 55);

  // It reaches 2000 and clears everything in the same frame.
  scene->heatPreset = 1990;
  Fighter(0).life = 100;
  Fighter(1).life = 200;
  Frame({DIK_F4});
  EXPECT_EQ(scene->heatPreset, 1995);
  Frame({DIK_F4});
  EXPECT_EQ(scene->heatPreset, 0);
  EXPECT_EQ(scene->lifePreset, 9999);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Fighter(side).trainingHeat, 0);
    EXPECT_EQ(Fighter(side).trainingLife, 9999);
    EXPECT_EQ(Fighter(side).life, 9999);
  }
  Frame({DIK_F4});
  EXPECT_EQ(scene->heatPreset, 5);

  // Not while no round is being fought.
  ctx->roundPhase = 99;
  Frame({DIK_F4});
  EXPECT_EQ(scene->heatPreset, 5);
  // F5 is looked at then.
  Frame({DIK_F4, DIK_F5});
  EXPECT_EQ(scene->heatPreset, 1000);
}

TEST_F(BattleKeys, F5CyclesThroughFullHeatLowLifeAndNoPreset) {
  Start(GameMode::Versus);
  struct Step {
    int16_t heat, life;
  };
  const Step cycle[] = {{1000, 9999}, {1000, 3332}, {0, 9999}, {1000, 9999}};
  Fighter(1).life = 1;
  for (const Step& step : cycle) {
    SCOPED_TRACE(testing::Message() << step.heat << " " << step.life);
    // Held for three frames it acts once.
    Frame({DIK_F5});
    Frame({DIK_F5});
    Frame({DIK_F5});
    EXPECT_EQ(scene->heatPreset, step.heat);
    EXPECT_EQ(scene->lifePreset, step.life);
    EXPECT_EQ(Fighter(0).trainingHeat, step.heat);
    EXPECT_EQ(Fighter(1).trainingLife, step.life);
    Frame();
  }
  // The cycle's end refilled both lives; no round ended meanwhile.
  EXPECT_EQ(ctx->roundOver, 0);
  EXPECT_EQ(Fighter(0).roundsWon, 0);
}

TEST_F(BattleKeys, APresetKeepsTheLifeAndHeatOfBothWhileTheyAreFree) {
  Start(GameMode::Versus);
  Frame({DIK_F5});  // heat 1000
  Frame();
  Frame({DIK_F5});  // life 3332
  Frame();
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Fighter(side).life, 3332);
    EXPECT_EQ(Fighter(side).maxMode, 1);
    EXPECT_EQ(Fighter(side).heat, 1000);
    EXPECT_EQ(Fighter(side).power, 3000);
  }
  // A knock-out is not judged while it holds.
  Fighter(0).action = 60;  // not free: no refill
  Fighter(1).life = 0;
  Frame();
  EXPECT_EQ(ctx->roundOver, 0);
}

TEST_F(BattleKeys, TheTrainingDummyKeysAndTheSharedLatch) {
  Start(GameMode::Training);
  const uint8_t stances[] = {1, 2, 0, 1};
  for (uint8_t stance : stances) {
    Frame({DIK_F6});
    Frame({DIK_F6});
    EXPECT_EQ(ctx->dummyStance, stance);
    Frame();
  }
  Frame({DIK_F7});
  EXPECT_EQ(ctx->dummyAutoGuard, 1);
  Frame({DIK_F7});
  EXPECT_EQ(ctx->dummyAutoGuard, 1);
  Frame();
  Frame({DIK_F7});
  EXPECT_EQ(ctx->dummyAutoGuard, 0);
  Frame();

  // F6 and F7 together: only the stance moves.
  Frame({DIK_F6, DIK_F7});
  EXPECT_EQ(ctx->dummyStance, 2);
  EXPECT_EQ(ctx->dummyAutoGuard, 0);
  // A key pressed while another latched key is held does nothing.
  Frame({DIK_F6, DIK_F8});
  EXPECT_EQ(scene->paused, 0);
  Frame({DIK_F8});
  EXPECT_EQ(scene->paused, 0);
  Frame();
  // A press acts and latches the keys after it in the same frame.
  Frame({DIK_F5, DIK_F8});
  EXPECT_EQ(scene->heatPreset, 1000);
  EXPECT_EQ(scene->paused, 0);
}

TEST_F(BattleKeys, ALostKeyboardCountsNoKey) {
  Start(GameMode::Versus);
  hl::KeyboardLose();
  Frame({DIK_F8, DIK_ESCAPE});
  EXPECT_EQ(scene->paused, 0);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // Acquired again: the next frame sees the keys.
  Frame({DIK_ESCAPE});
  EXPECT_EQ(scene->exitRequest, kExitBack);
}

TEST_F(BattleKeys, InAPlaybackTheRecordedPresetsReplaceTheKeys) {
  Ready();
  ctx->gameMode = GameMode::Replay;
  ctx->replayMode = ReplayMode::Play;
  ctx->replayVersion = 104;
  // Frame words: heat 20, life 9999; then six input words; then the next
  // frame's presets.
  std::string words;
  auto word = [&words](uint16_t w) {
    words.push_back(static_cast<char>(w & 0xFF));
    words.push_back(static_cast<char>(w >> 8));
  };
  for (int frame = 0; frame < 4; ++frame) {
    word(20);
    word(9999);
    for (int i = 0; i < 6; ++i) word(0);
  }
  dir.Write("replay/data1-1.rep", words);
  ASSERT_GT(ctx->replayFile.OpenRead("replay\\data1-1.rep"), 0u);
  Frame();
  Frame({DIK_F5});
  EXPECT_EQ(scene->heatPreset, 20);
  EXPECT_EQ(Fighter(1).trainingHeat, 20);
  Frame();
  // Paused frames read nothing.
  Frame({DIK_F8});
  EXPECT_EQ(scene->paused, 1);
  EXPECT_EQ(ctx->replayFile.remaining, 8u * 2);
}

}  // namespace
