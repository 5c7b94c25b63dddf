// The README's first fight, key by key: each key named there must do what
// the README says it does, on the placeholder data, through the real scenes.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "character/character_base.h"
#include "e2e/game_driver.h"
#include "frontend/character_select_scene.h"
#include "frontend/roster_table.h"
#include "frontend/title_scene.h"
#include "host/dik.h"
#include "host/headless.h"

namespace {

namespace hl = host::headless;

// One key of the README and what shows that it was taken. The key goes
// down on every second frame until its effect shows, so a press the scene
// was not yet ready for is simply repeated; a key that can never take
// effect (a step the README gets wrong) stalls the run.
struct Step {
  const char* what;
  uint8_t key;
  std::function<bool(Shell&)> taken;
};

CharacterSelectScene& Select(Shell& shell) {
  return *static_cast<CharacterSelectScene*>(shell.sceneTable[kSceneCharacterSelect]);
}

bool Chosen(Shell& shell, int side) {
  return shell.currentSceneId == kSceneCharacterSelect && Select(shell).sideState[side] != SelectSideState::Choosing;
}
bool ColourChosen(Shell& shell, int side) {
  if (shell.currentSceneId != kSceneCharacterSelect) return true;
  const SelectSideState s = Select(shell).sideState[side];
  return s != SelectSideState::SlidingIn && s != SelectSideState::Colour;
}
// Right moved the side's cursor to the cell `cell`.
std::function<bool(Shell&)> CursorOn(int side, int cell) {
  return [side, cell](Shell& shell) {
    return shell.currentSceneId == kSceneCharacterSelect && Select(shell).cursorCell[side] == cell;
  };
}

using FirstFight = GameDriver;

TEST_F(FirstFight, TheReadmesKeysLeadToBixAgainstTheComputer) {
  // The cells the cursors pass on their way to bix (cell 1).
  constexpr int kFirstRight = 9;
  constexpr int kBix = 1;
  const std::vector<Step> steps = {
      // 1. Down once to "VS CPU", then A.
      {"down to the second item", DIK_N,
       [](Shell& shell) {
         return static_cast<TitleScene*>(shell.sceneTable[kSceneTitle])->menuCursor == 1;
       }},
      {"A on the title", DIK_Q, [](Shell& shell) { return shell.currentSceneId == kSceneCharacterSelect; }},
      // 2. Right twice to bix, A, A for the first colour.
      {"right", DIK_J, CursorOn(0, kFirstRight)},
      {"right again", DIK_J, CursorOn(0, kBix)},
      {"A on bix", DIK_Q, [](Shell& shell) { return Chosen(shell, 0); }},
      {"A on the first colour", DIK_Q, [](Shell& shell) { return ColourChosen(shell, 0); }},
      // 3. For the computer: right once, A, A.
      {"right for the computer", DIK_J, CursorOn(1, kBix)},
      {"A on bix for the computer", DIK_Q, [](Shell& shell) { return Chosen(shell, 1); }},
      {"A on the computer's colour", DIK_Q, [](Shell& shell) { return ColourChosen(shell, 1); }},
      // 4. A on the stage list.
      {"A on the stage list", DIK_Q,
       [](Shell& shell) {
         return shell.currentSceneId == kSceneLoading || shell.currentSceneId == kSceneBattle;
       }},
  };

  Shell shell;
  size_t next = 0;
  uint64_t frames = 0;
  std::string fighters[2];
  int computerSide = -1;
  GameMode mode = GameMode::Ladder;
  hl::FrameWaitHookSet([&] {
    ++frames;
    hl::KeysClear();
    while (next < steps.size() && steps[next].taken(shell)) ++next;
    if (next < steps.size()) {
      if (frames % 2 == 1) hl::KeySet(steps[next].key, true);
    } else if (shell.currentSceneId == kSceneBattle && shell.characterSlot[0] && shell.characterSlot[1]) {
      for (int side = 0; side < 2; ++side) {
        fighters[side] = shell.characterSlot[side]->dataName;
        if (shell.characterSlot[side]->cpuControlled) computerSide = side;
      }
      mode = shell.gameContext->gameMode;
      host::MessagePost(shell.hwnd, host::kMsgClose);
      return;
    }
    if (frames > 3000) {
      ADD_FAILURE() << "stuck at: " << (next < steps.size() ? steps[next].what : "the fight's start");
      host::MessagePost(shell.hwnd, host::kMsgClose);
    }
  });
  EXPECT_EQ(shell.Run(), 1000);
  hl::FrameWaitHookSet(nullptr);
  EXPECT_EQ(next, steps.size());
  EXPECT_EQ(mode, GameMode::VersusCpu);
  EXPECT_EQ(fighters[0], "bix");
  EXPECT_EQ(fighters[1], "bix");
  EXPECT_EQ(computerSide, 1);
}

// The same first fight with each class of the grid in turn, on both sides:
// the cursors walk from cell to cell with the directions, and each fight
// starts with the class chosen and is fought to its knock-out.
TEST_F(FirstFight, EveryClassOnTheGridCanBeChosenForBothSides) {
  Plan plan;
  plan.titleItem = 1;
  plan.cells.assign(std::begin(CharacterSelectScene::kReachableCells), std::end(CharacterSelectScene::kReachableCells));
  plan.matches = static_cast<int>(plan.cells.size());
  EXPECT_EQ(Play(plan, 100000), 1000);
  ASSERT_EQ(fights.size(), plan.cells.size());
  for (size_t k = 0; k < plan.cells.size(); ++k) {
    const std::string name = RosterEntryFind(plan.cells[k])->dataName;
    SCOPED_TRACE(name);
    EXPECT_EQ(fights[k].mode, GameMode::VersusCpu);
    EXPECT_EQ(fights[k].fighters[0], name);
    EXPECT_EQ(fights[k].fighters[1], name);
    EXPECT_FALSE(fights[k].state.empty()) << "the fight was not fought";
  }
}

}  // namespace
