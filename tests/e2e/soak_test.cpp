// The attract demo left running for twenty minutes of game time: fight
// after fight between two computer players, with no message, no sanitizer
// report and no memory kept from one fight to the next. Every built class
// fights in it: the demo's draw runs as ever, and each fight puts the next
// two built classes in turn in its place, so that every class has fought
// after half as many fights as there are classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/shell.h"
#include "characters/class_registry.h"
#include "e2e/game_driver.h"
#include "frontend/character_create.h"
#include "frontend/loading_scene.h"
#include "host/headless.h"

namespace {

using Soak = GameDriver;

constexpr uint64_t kTwentyMinutes = 20 * 60 * 60;
// Allocator bookkeeping may differ a little from one visit to the next.
constexpr size_t kSlack = 64 * 1024;

TEST_F(Soak, TheDemoRunsForTwentyMinutesOfGameTime) {
  Plan plan;
  plan.demo = true;
  plan.soakFrames = kTwentyMinutes;
  // The headless backend keeps the last minute of mixed sound for tests to
  // hear; emptied every frame it stays out of the game's count.
  const std::span<const BuiltClass> built = BuiltClasses();
  size_t turn = 0;
  watch = [&](Shell& shell) {
    host::headless::AudioOutputClear();
    auto* loading = static_cast<LoadingScene*>(shell.sceneTable[kSceneLoading]);
    if (loading == nullptr) return;
    loading->creator = [&](GameContext& ctx, uint8_t, CharacterBase** slot, CharacterBase**, uint8_t side) {
      // Each pass over the classes shifts by one, so that the pairs change.
      const size_t n = built.size();
      const BuiltClass& c = built[(turn + turn / n) % n];
      ++turn;
      return CharacterCreate(ctx, c.profile->rosterIndices[0], slot, side);
    };
  };
  EXPECT_EQ(Play(plan), 1000);
  std::set<std::string> fought;
  std::string names;
  for (const Fight& fight : fights) {
    fought.insert(fight.fighters[0]);
    fought.insert(fight.fighters[1]);
    names += fight.fighters[0] + "-" + fight.fighters[1] + " ";
  }
  for (const BuiltClass& c : built) {
    EXPECT_TRUE(fought.count(c.profile->dataName)) << c.profile->dataName << " never fought: " << names;
  }
  RecordProperty("fights", names);
  const auto demos = std::count(scenes.begin(), scenes.end(), kSceneBattle);
  EXPECT_GE(demos, 3) << SceneNames(scenes);
  for (const Fight& fight : fights) EXPECT_EQ(fight.mode, GameMode::Demo);
  // The title of the first return is the measure: by then every lasting
  // load of the program has been made.
  ASSERT_GE(allocatedAtTitle.size(), 3u) << SceneNames(scenes);
  for (size_t i = 2; i < allocatedAtTitle.size(); ++i) {
    EXPECT_LE(allocatedAtTitle[i], allocatedAtTitle[1] + kSlack) << "return " << i;
  }
  std::string sizes;
  for (size_t bytes : allocatedAtTitle) sizes += std::to_string(bytes) + " ";
  RecordProperty("allocatedAtTitle", sizes);
}

}  // namespace
