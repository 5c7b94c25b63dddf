// Every way from the title into a fight and back, through the real scenes
// on the placeholder data, with the fighters each mode creates.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "e2e/game_driver.h"
#include "frontend/roster_table.h"

namespace {

// One route from the title into a fight and back: item and player fill the plan's title choice,
// escape sets escapeFromFight, mode is the GameMode the single fight must report, and path is the
// exact scene order expected.
struct PathCase {
  const char* name;
  int item;
  int player;
  GameMode mode;
  bool escape;
  std::vector<SceneId> path;
};
// Lets gtest print a parameter by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// With the plan's default of one match, the driver leaves the select screen for the title after
// the first result, so the select scene appears twice.
const std::vector<SceneId> kMatchAndBack = {kSceneTitle,  kSceneCharacterSelect, kSceneLoading,
                                            kSceneBattle, kSceneResult,          kSceneCharacterSelect,
                                            kSceneTitle};

// The Training row has no kSceneResult: Training has no knock-out, so the fight is left with
// Escape and goes straight back to the select screen.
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
  // Every test in this file expects Play to return 1000, the shell's exit code after the driver
  // has come back to the title for good.
  EXPECT_EQ(Play(plan), 1000);
  EXPECT_EQ(SceneNames(scenes), SceneNames(c.path));
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].mode, c.mode);
  EXPECT_EQ(fights[0].fighters[0], "bix");
  EXPECT_EQ(fights[0].fighters[1], "bix");
}

// The name generator turns each case's name into the test's suffix, so the names must be unique
// and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Modes, ScenePaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

using GamePaths = GameDriver;

// The ladder with and without the extra content: seven drawn opponents, then
// the boss on its own stage, then the staff roll.
struct LadderCase {
  const char* name;
  bool extraContent;
  // The data name of the eighth, boss opponent and the stage number its fight must use.
  const char* boss;
  int bossStage;
};
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class LadderPaths : public GameDriver, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderPaths, TheLadderOfEightBattlesEndsWithItsBossInTheStaffRollAndTheTitle) {
  const LadderCase& c = GetParam();
  // The ASSERT fails if the fixture's directory lacks cubrin's data file, so each case starts from
  // the full placeholder data.
  if (!c.extraContent) {
    // The extra content is there when cubrin's data file is.
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(dir.path()) / "cubrin" / "cubrin.dat"));
  }
  Plan plan;
  plan.titleItem = 0;
  plan.matches = 8;
  EXPECT_EQ(Play(plan), 1000);
  std::vector<SceneId> path = {kSceneTitle, kSceneCharacterSelect};
  // The ladder passes through the select screen only once: the eight fights run back to back as
  // loading, battle and result.
  for (int i = 0; i < 8; ++i) {
    path.insert(path.end(), {kSceneLoading, kSceneBattle, kSceneResult});
  }
  path.insert(path.end(), {kSceneStaffRoll, kSceneTitle});
  EXPECT_EQ(SceneNames(scenes), SceneNames(path));
  ASSERT_EQ(fights.size(), 8u);
  // The player's bix meets seven different classes of the ladder, none of
  // them a boss and none locked away with the extra content.
  std::set<std::string> ladder;
  // The allowed opponents are the roster entries flagged for the ladder, minus those flagged as
  // extra content when that content was removed.
  for (int i = 0; i < kRosterCount; ++i) {
    const RosterEntry& entry = RosterTable[i];
    if ((entry.occurs & kRosterLadder) == 0) continue;
    if ((entry.occurs & kRosterExtraContent) != 0 && !c.extraContent) continue;
    ladder.insert(entry.dataName);
  }
  std::set<std::string> met;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("battle " + std::to_string(i + 1));
    EXPECT_EQ(fights[i].ladderNumber, i + 1);
    EXPECT_EQ(fights[i].fighters[0], "bix");
    // Only the first seven fights are checked against the set; insert's second is false when an
    // opponent repeats, and fight eight is the boss, checked below.
    if (i < 7) {
      EXPECT_TRUE(ladder.count(fights[i].fighters[1])) << fights[i].fighters[1];
      EXPECT_TRUE(met.insert(fights[i].fighters[1]).second) << fights[i].fighters[1] << " met again";
    }
  }
  EXPECT_EQ(fights[7].fighters[1], c.boss);
  EXPECT_EQ(fights[7].stageNumber, c.bossStage);
}

const LadderCase kLadders[] = {
    {"WithTheExtraContent", true, "welta", 16},
    {"WithoutTheExtraContent", false, "fendro", 12},
};
INSTANTIATE_TEST_SUITE_P(Ladders, LadderPaths, ::testing::ValuesIn(kLadders),
                         [](const ::testing::TestParamInfo<LadderCase>& info) { return info.param.name; });

TEST_F(GamePaths, TheIdleTitleStartsTheDemoAndTheDemoReturnsToTheTitle) {
  Plan plan;
  plan.demo = true;
  EXPECT_EQ(Play(plan), 1000);
  // The demo skips the select screen, and its result returns to the title directly.
  EXPECT_EQ(SceneNames(scenes), SceneNames({kSceneTitle, kSceneLoading, kSceneBattle, kSceneResult, kSceneTitle}));
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].mode, GameMode::Demo);
}

TEST_F(GamePaths, AFightRecordedFromTheReplayMenuPlaysBackFromItAndEndsInIt) {
  // The replay directory must exist before the recording is saved.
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
  // Equal states show that playback reproduces the recorded fight at the moment the loser was
  // knocked out.
  EXPECT_EQ(fights[1].state, fights[0].state);
  EXPECT_TRUE(dir.Exists("replay/data1-1.rep"));
}

}  // namespace
