// The attract demo left running for twenty minutes of game time: fight
// after fight between two computer players, with no message, no sanitizer
// report and no memory kept from one fight to the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/game_driver.h"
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
  watch = [](Shell&) { host::headless::AudioOutputClear(); };
  EXPECT_EQ(Play(plan), 1000);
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
