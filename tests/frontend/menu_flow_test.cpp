// The game itself from the title into the options screen and the replay
// menu and back, driven by scripted keys frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell.h"
#include "context/game_context.h"
#include "datakit/data_folder.h"
#include "datakit/key_ini.h"
#include "host/dik.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

namespace hl = host::headless;

class MenuFlow : public ::testing::Test, public HeadlessTest {};

TEST_F(MenuFlow, FromTheTitleToTheOptionsAndTheReplayMenuAndBackAndTheSettingLastsIntoTheNextStart) {
  ASSERT_TRUE(datakit::KeyIniBuilder().Resize(200).Write(dir.path()));
  ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
  StartUpPatternsWrite();
  // Player 1's keys, one step per frame, each followed by a frame of rest.
  std::vector<uint8_t> steps;
  for (int i = 0; i < 5; ++i) steps.push_back(DIK_N);  // title: down to the options item
  steps.push_back(DIK_Q);                              // into the options
  for (int i = 0; i < 4; ++i) steps.push_back(DIK_N);  // down to the rounds
  steps.push_back(DIK_J);                              // rounds 2 -> 3
  steps.push_back(DIK_W);                              // button B: back to the title
  steps.push_back(DIK_Y);                              // title: up to the replay item
  steps.push_back(DIK_Q);                              // into the replay menu
  steps.push_back(DIK_Y);                              // up to the back row
  steps.push_back(DIK_Q);                              // back to the title

  Shell shell;
  std::vector<SceneId> scenes;
  hl::FrameWaitHookSet([&] {
    const uint64_t n = hl::FrameWaitCount();
    if (scenes.empty() || scenes.back() != shell.currentSceneId) scenes.push_back(shell.currentSceneId);
    hl::KeysClear();
    const uint64_t step = (n - 1) / 2;
    if (step < steps.size()) {
      if (n % 2 == 1) hl::KeySet(steps[step], true);
    } else if (step == steps.size() + 2) {
      host::MessagePost(shell.hwnd, host::kMsgClose);
    }
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(scenes, (std::vector<SceneId>{kSceneTitle, kSceneOptions, kSceneTitle, kSceneReplayMenu, kSceneTitle}));
  // The rounds setting was written at once and lasts into the next start.
  EXPECT_EQ(dir.Read("key.ini").size(), 200u);
  EXPECT_EQ(dir.Read("key.ini").at(38), 3);
  EXPECT_TRUE(dir.Exists("replay/data1-1.rep"));
  EXPECT_TRUE(hl::MessageBoxes().empty());

  // The next start plays with it: the program reads key.ini again.
  hl::FrameWaitHookSet(nullptr);
  Shell again;
  uint8_t rounds = 0;
  hl::FrameWaitHookSet([&] {
    rounds = again.gameContext->roundsSetting;
    host::MessagePost(again.hwnd, host::kMsgClose);
  });
  EXPECT_EQ(again.Run(), 1000);
  hl::FrameWaitHookSet(nullptr);
  EXPECT_EQ(rounds, 3);
}

}  // namespace
