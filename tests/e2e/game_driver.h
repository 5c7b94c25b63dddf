// The whole game on the placeholder data, played by a scripted player
// frame by frame through the real scenes: it picks a title item, bix on
// every side it chooses for, the first colour and stage, and leaves each
// screen with the button a player would press. Fights are shortened by
// knocking the losing side out once the round is being fought; what the
// fight itself does is the business of other tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "context/game_context.h"
#include "frontend/character_select_scene.h"
#include "support/temp_dir.h"

class GameDriver : public ::testing::Test, public HeadlessTest {
 protected:
  // What the scripted player does.
  struct Plan {
    int titleItem = 2;    // the title's menu item chosen
    int titlePlayer = 0;  // the player whose A confirms it
    // Matches played before leaving for the title from the select screen.
    int matches = 1;
    // Training has no knock-out: the fight is left with Escape.
    bool escapeFromFight = false;
    // Leave the title idle until the demo has run and come back.
    bool demo = false;
    // In the replay menu: record a fight into the first slot, play it back,
    // then leave by the back row.
    bool replay = false;
    // When non-zero: the demo runs over and over, fought out by the
    // computer on both sides, for this many frames of game time.
    uint64_t soakFrames = 0;
    // The select grid's cells chosen on every side, one for each match in
    // turn (bix's by default), reached with the directions from cell to
    // neighbouring cell.
    std::vector<int> cells = {1};
  };

  // One fight as the battle scene began it.
  struct Fight {
    std::string fighters[2];
    GameMode mode;
    int ladderNumber;
    ReplayMode replayMode;
    // Both characters' positions, actions and gauges at the moment the
    // loser was knocked out (or the fight left).
    std::string state;
    int stageNumber = 0;
  };

  void SetUp() override;
  void TearDown() override;

  // Runs the game with the plan until it is back on the title for good (or
  // a frame limit); the shell's exit code.
  int Play(const Plan& plan, uint64_t frameLimit = 20000);

  // The scenes in the order they ran (each run of the same scene once).
  std::vector<SceneId> scenes;
  std::vector<Fight> fights;
  // Bytes allocated each time the title came back (the soak's memory check).
  std::vector<size_t> allocatedAtTitle;
  // Called at every frame after the scripted player, for a test's own look.
  std::function<void(Shell&)> watch;

 private:
  void Frame(Shell& shell, const Plan& plan);
  // The direction that takes a cursor on `from` one cell nearer to `to`.
  static int GridStep(const CharacterSelectScene& select, int from, int to);
  void Tap(int player, int button);
  void ReplayMenuFrame(Shell& shell, bool press);
  void FightInput(const GameContext& ctx);

  uint64_t frames_ = 0;
  int matches_ = 0;  // fights left, by a knock-out or otherwise
  int fightFrames_ = 0;
  bool fightNoted_ = false;
  bool titleLeft_ = false;  // the title was left by a choice or the demo
  bool done_ = false;
  int replayFights_ = 0;  // fights run from the replay menu
};

// The names of scenes for readable failures.
std::string SceneNames(const std::vector<SceneId>& scenes);
