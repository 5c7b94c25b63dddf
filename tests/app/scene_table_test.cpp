// The game's scene table: the menu screens sit at their ids.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "frontend/options_scene.h"
#include "frontend/replay_menu_scene.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

// The fixture joins gtest with HeadlessTest, so the shell below runs on the headless host and
// needs no window or devices.
class SceneTable : public ::testing::Test, public HeadlessTest {};

TEST_F(SceneTable, OptionsAndReplayMenuSitAtTheirIds) {
  Shell shell;
  bool options = false;
  bool replayMenu = false;
  // The factory runs inside Run; the table is checked right after ScenesCreate fills it, and the
  // posted close makes Run return 1000.
  shell.sceneFactory = [&](Shell& s) {
    ScenesCreate(s);
    options = dynamic_cast<OptionsScene*>(s.sceneTable[kSceneOptions]) != nullptr;
    replayMenu = dynamic_cast<ReplayMenuScene*>(s.sceneTable[kSceneReplayMenu]) != nullptr;
    EXPECT_EQ(s.sceneTable[kSceneNone], nullptr);
    host::MessagePost(s.hwnd, host::kMsgClose);
  };
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_TRUE(options);
  EXPECT_TRUE(replayMenu);
}

}  // namespace
