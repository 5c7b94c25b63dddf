// Every way from the title into a fight and back, through the real scenes
// on the placeholder data, with the fighters each mode creates.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/class_registry.h"
#include "e2e/game_driver.h"

namespace {

struct PathCase {
  const char* name;
  int item;
  int player;
  GameMode mode;
  bool escape;
  std::vector<SceneId> path;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SceneId> kMatchAndBack = {kSceneTitle,  kSceneCharacterSelect, kSceneLoading,
                                            kSceneBattle, kSceneResult,          kSceneCharacterSelect,
                                            kSceneTitle};

const PathCase kPaths[] = {
    {"VersusTheComputer", 1, 0, GameMode::VersusCpu, false, kMatchAndBack},
    {"VersusTheComputerAsPlayer2", 1, 1, GameMode::VersusCpu, false, kMatchAndBack},
    {"Versus", 2, 0, GameMode::Versus, false, kMatchAndBack},
    {"Training",
     3,
     0,
     GameMode::Training,
     true,
     {kSceneTitle, kSceneCharacterSelect, kSceneLoading, kSceneBattle, kSceneCharacterSelect, kSceneTitle}},
};

class ScenePaths : public GameDriver, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ScenePaths, ReachABixFightAndComeBack) {
  const PathCase& c = GetParam();
  Plan plan;
  plan.titleItem = c.item;
  plan.titlePlayer = c.player;
  plan.escapeFromFight = c.escape;
  EXPECT_EQ(Play(plan), 1000);
  EXPECT_EQ(SceneNames(scenes), SceneNames(c.path));
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].mode, c.mode);
  EXPECT_EQ(fights[0].fighters[0], "bix");
  EXPECT_EQ(fights[0].fighters[1], "bix");
}

INSTANTIATE_TEST_SUITE_P(Modes, ScenePaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

using GamePaths = GameDriver;

TEST_F(GamePaths, TheLadderOfEightBattlesEndsInTheStaffRollAndTheTitle) {
  Plan plan;
  plan.titleItem = 0;
  plan.matches = 8;
  EXPECT_EQ(Play(plan), 1000);
  std::vector<SceneId> path = {kSceneTitle, kSceneCharacterSelect};
  for (int i = 0; i < 8; ++i) {
    path.insert(path.end(), {kSceneLoading, kSceneBattle, kSceneResult});
  }
  path.insert(path.end(), {kSceneStaffRoll, kSceneTitle});
  EXPECT_EQ(SceneNames(scenes), SceneNames(path));
  ASSERT_EQ(fights.size(), 8u);
  // The player's bix meets the classes built so far, each drawn again once
  // all are beaten.
  std::set<std::string> built;
  for (const BuiltClass& b : BuiltClasses()) built.insert(b.profile->dataName);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(fights[i].ladderNumber, i + 1);
    EXPECT_EQ(fights[i].fighters[0], "bix");
    EXPECT_TRUE(built.count(fights[i].fighters[1])) << fights[i].fighters[1];
  }
}

TEST_F(GamePaths, TheIdleTitleStartsTheDemoAndTheDemoReturnsToTheTitle) {
  Plan plan;
  plan.demo = true;
  EXPECT_EQ(Play(plan), 1000);
  EXPECT_EQ(SceneNames(scenes), SceneNames({kSceneTitle, kSceneLoading, kSceneBattle, kSceneResult, kSceneTitle}));
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].mode, GameMode::Demo);
}

TEST_F(GamePaths, AFightRecordedFromTheReplayMenuPlaysBackFromItAndEndsInIt) {
  ASSERT_TRUE(dir.Exists("replay"));
  Plan plan;
  plan.replay = true;
  EXPECT_EQ(Play(plan), 1000);
  EXPECT_EQ(SceneNames(scenes),
            SceneNames({kSceneTitle, kSceneReplayMenu, kSceneCharacterSelect, kSceneLoading, kSceneBattle,
                        kSceneReplayMenu, kSceneLoading, kSceneBattle, kSceneReplayMenu, kSceneTitle}));
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[0].replayMode, ReplayMode::Record);
  EXPECT_EQ(fights[1].replayMode, ReplayMode::Play);
  EXPECT_EQ(fights[1].fighters[0], "bix");
  EXPECT_EQ(fights[1].fighters[1], "bix");
  // The played fight stands where the recorded one stood at the same frame.
  EXPECT_FALSE(fights[0].state.empty());
  EXPECT_EQ(fights[1].state, fights[0].state);
  EXPECT_TRUE(dir.Exists("replay/data1-1.rep"));
}

}  // namespace
