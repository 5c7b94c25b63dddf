// Every built class against built classes (itself included), on the
// placeholder data set: the computer fights a match out on both sides from
// a fixed seed, recorded through the real loading scene as the replay menu
// records, then the recording is played back the same way and the state of
// both fighters and their live sub-objects must be the same after every
// tick. On the way no frame leaves its sequence and no message box comes up.
//
// A class joins by being built: one test case per class fights it, at level
// 4, against itself and against the class listed after it (the last against
// the first), so each class meets two others. A class whose computer player
// another class installs fights that class at every level too: one player
// then plays moves it was not written for. So does a class whose sub-object
// removal or fight reset another class takes (kSharedBodies). Each boss
// fights bix on its own stage, as the ladder's last battle. A pair costs about six seconds
// under the sanitizers, so every pair of 22 classes (253) would not fit the
// CI's time; before a release, or after a change of the shared layer, run
// every pair and every level outside CI:
//
//   KORVANTIS_CROSS_PAIRS=all KORVANTIS_CROSS_LEVELS=1,2,3,4 korvantis_tests
//     --gtest_filter='*CrossClassFight*'
//
// (KORVANTIS_CROSS_PAIRS=all: each class against itself and every class
// listed before it, so each pair fights once. KORVANTIS_CROSS_PAIRS=<name>:
// each class against that class alone, so with a filter on one class's case
// one pair fights.) With KORVANTIS_CROSS_PAIRS set, each match prints a
// line of its figures: its ticks, knock-outs and rounds, and for each side
// its share of ticks in a move of its own and how often it was struck or
// held.
//
// Two computer players that seldom attack at the lowest levels wear each
// other down far more slowly than any CI match lasts; outside CI such a
// pair is given a longer limit with KORVANTIS_CROSS_FRAMES (frames, only
// ever raised above the usual limit):
//
//   KORVANTIS_CROSS_PAIRS=welta KORVANTIS_CROSS_LEVELS=1
//     KORVANTIS_CROSS_FRAMES=600000 korvantis_tests
//     --gtest_filter='*CrossClassFight*/welta'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/battle_scene.h"
#include "character/character_base.h"
#include "character/character_common.h"
#include "character/fight_state.h"
#include "characters/class_registry.h"
#include "context/context_fixture.h"
#include "frontend/character_create.h"
#include "frontend/loading_scene.h"
#include "host/headless.h"
#include "support/placeholder_set.h"

namespace {

namespace hl = host::headless;

// A fight's frames at most: far more than a match at any level lasts.
constexpr int kFrameLimit = 40000;

// The limit, or the longer one KORVANTIS_CROSS_FRAMES asks for.
int FrameLimit() {
  const char* frames = std::getenv("KORVANTIS_CROSS_FRAMES");
  if (frames == nullptr) return kFrameLimit;
  return std::max(kFrameLimit, std::atoi(frames));
}
constexpr int kDefaultLevel = 4;
constexpr uint32_t kSeed = 2024;
constexpr uint8_t kStage = 3;

// The opponents of the class listed at `own`: itself and the next one, or
// with KORVANTIS_CROSS_PAIRS=all itself and every class listed before it.
std::vector<size_t> Opponents(size_t own) {
  const char* pairs = std::getenv("KORVANTIS_CROSS_PAIRS");
  std::vector<size_t> opponents;
  if (pairs != nullptr && std::string(pairs) == "all") {
    for (size_t other = 0; other <= own; ++other) opponents.push_back(other);
    return opponents;
  }
  if (pairs != nullptr && *pairs != '\0') {
    const std::span<const BuiltClass> built = BuiltClasses();
    for (size_t other = 0; other < built.size(); ++other)
      if (std::string(pairs) == built[other].profile->dataName) opponents.push_back(other);
    return opponents;
  }
  opponents.push_back(own);
  const size_t next = (own + 1) % BuiltClasses().size();
  if (next != own) opponents.push_back(next);
  return opponents;
}

constexpr int kEveryLevel[] = {1, 2, 3, 4};

// The levels fought: 4, or those KORVANTIS_CROSS_LEVELS lists.
std::vector<int> Levels() {
  const char* list = std::getenv("KORVANTIS_CROSS_LEVELS");
  if (list == nullptr || *list == '\0') return {kDefaultLevel};
  std::vector<int> levels;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    const int level = std::atoi(item.c_str());
    if (level >= 1 && level <= 4) levels.push_back(level);
  }
  return levels;
}

// The bodies a class takes unchanged from another besides its computer
// player (those are found by comparing the players installed): the class
// whose body it is fights the class that takes it.
struct SharedBody {
  const char* owner;
  const char* taker;
};
constexpr SharedBody kSharedBodies[] = {
    {"polv", "fendroB"},     // the removal of a sub-object
    {"plinto", "trovel"},    // the removal of a sub-object
    {"plinto", "EXtilbor"},  // the removal of a sub-object
    {"jask", "lunket"},      // the fight's reset and the removal
    {"verdo", "yalde"},      // the fight's reset and the removal
};

// A built class by its data name; null when there is none.
const BuiltClass* BuiltNamed(std::string_view dataName) {
  for (const BuiltClass& c : BuiltClasses()) {
    if (c.profile->dataName == dataName) return &c;
  }
  return nullptr;
}

// What a character tells only its own class: the computer player it plays
// with, reached through a pointer to the member.
struct PlayerPeek : CharacterCommon {
  static constexpr auto kInstalled = &PlayerPeek::InstalledCpu;
};

// The digest of both fighters after each tick.
using Digests = std::vector<std::pair<uint64_t, uint64_t>>;

// The battle scene with a look at the state after each of its ticks.
class WatchedBattle : public BattleScene {
 public:
  using BattleScene::BattleScene;

  Digests digests;
  int knockOuts = 0;
  int roundsWon[2] = {0, 0};
  // What each side did, for the line a run outside CI prints: ticks in a
  // move of its own, and how often it was struck or taken hold of.
  int moveTicks[2] = {0, 0};
  int struck[2] = {0, 0};
  int held[2] = {0, 0};
  // The first tick on which a frame lay outside its sequence, as text.
  std::string outside;

 private:
  int lastGroup[2] = {0, 0};

 protected:
  void TickRun() override {
    const bool over = gameContext->roundOver != 0;
    BattleScene::TickRun();
    digests.emplace_back(FightStateHash(*player1), FightStateHash(*player2));
    if (gameContext->roundOver != 0 && !over) ++knockOuts;
    for (int side = 0; side < 2; ++side) {
      CharacterBase& c = side == 0 ? *player1 : *player2;
      roundsWon[side] = c.roundsWon;
      // 1 struck, 2 held, 3 in a move of its own, 0 anything else.
      int group = 0;
      if (c.action >= kActionAttackFirst) {
        group = 3;
      } else if (c.action >= kActionHeldFirst && c.action < kActionGuardFirst) {
        group = 2;
      } else if (c.action >= kActionHitFirst && c.action < kActionHeldFirst) {
        group = 1;
      }
      if (group == 3) ++moveTicks[side];
      if (group != lastGroup[side]) {
        if (group == 1) ++struck[side];
        if (group == 2) ++held[side];
      }
      lastGroup[side] = group;
      if (!outside.empty()) continue;
      if (c.frame >= c.FrameCount(c.action)) {
        outside = c.DataName() + " action " + std::to_string(c.action) + " frame " + std::to_string(c.frame);
      }
      c.ForEachLiveObject([&](int i) {
        const SubObject& o = c.objects[i];
        if (outside.empty() && o.frame >= c.FrameCount(o.action)) {
          outside = c.DataName() + " sub-object " + std::to_string(o.action) + " frame " + std::to_string(o.frame);
        }
      });
      if (!outside.empty()) outside += " at tick " + std::to_string(digests.size());
    }
  }
};

class CrossClassFight : public ContextTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    PlaceholderSetCopy(dir.path());
    ctx = Make();
    ctx->SoundEffectsLoad();
    ctx->EffectPatternsLoad();
    ctx->SystemPicturesLoad();
    hl::MessageBoxesClear();
  }
  void TearDown() override {
    for (const auto& box : hl::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
    for (CharacterBase*& slot : slots) {
      delete slot;
      slot = nullptr;
    }
    ctx.reset();
  }

  // One run of the fight through the loading scene and the battle, as the
  // replay menu starts it: recording with both fighters chosen, or playing
  // the recording back. The battle's watch of it.
  std::unique_ptr<WatchedBattle> Run(ReplayMode mode, uint8_t first, uint8_t second, int level, uint8_t stage) {
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = mode;
    ctx->replaySlotPage = 0;
    ctx->replaySlotRow = 0;
    ctx->cpuControlled[0] = ctx->cpuControlled[1] = 1;
    ctx->cpuLevel = static_cast<uint8_t>(level);
    // As the title's replay item sets it.
    ctx->roundsToWin = 2;
    ctx->drawEveryFrame = 0;
    ctx->altPalette[0] = ctx->altPalette[1] = 0;
    if (mode == ReplayMode::Record) {
      // As the select screen leaves them.
      EXPECT_TRUE(CharacterCreate(*ctx, first, &slots[0], 0));
      EXPECT_TRUE(CharacterCreate(*ctx, second, &slots[1], 1));
      if (slots[0] == nullptr || slots[1] == nullptr) return nullptr;
      slots[1]->colour = first == second ? 1 : 0;
      ctx->stageNumber = stage;
    }
    // The computer's guard draws from the C library outside the recording:
    // the same generator state meets the same guards.
    host::Srand(kSeed);
    LoadingScene loading(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
    EXPECT_EQ(loading.Update(), kSceneBattle);
    auto battle = std::make_unique<WatchedBattle>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
    SceneId next = kSceneBattle;
    const int limit = FrameLimit();
    for (int f = 0; f < limit && next == kSceneBattle; ++f) {
      // Drawn now and then, on the same frames in both runs: the drawing
      // decides nothing, and costs most under the sanitizers.
      ctx->frameParity = f % 32 == 0 ? 1 : 0;
      next = battle->Update();
    }
    // After the match the battle leaves for the replay menu, both fighters
    // deleted with the recording closed.
    EXPECT_EQ(next, kSceneReplayMenu) << "no end after " << limit << " frames";
    EXPECT_EQ(slots[0], nullptr);
    return battle;
  }

  void Fight(const BuiltClass& a, const BuiltClass& b, int level, uint8_t stage = kStage) {
    const uint8_t first = a.profile->rosterIndices[0];
    const uint8_t second = b.profile->rosterIndices[0];
    const std::unique_ptr<WatchedBattle> recorded = Run(ReplayMode::Record, first, second, level, stage);
    ASSERT_NE(recorded, nullptr);
    EXPECT_TRUE(recorded->outside.empty()) << recorded->outside;
    EXPECT_GE(recorded->knockOuts, ctx->roundsToWin) << "the match ends by knock-outs";
    EXPECT_EQ(std::max(recorded->roundsWon[0], recorded->roundsWon[1]), ctx->roundsToWin);
    RecordProperty(std::string(a.profile->dataName) + "_" + b.profile->dataName + "_level" + std::to_string(level) +
                       "_ticks",
                   static_cast<int>(recorded->digests.size()));
    // Run by hand over many pairs, the figures of each match are wanted
    // (the longest, and what made it long) without the XML report.
    if (std::getenv("KORVANTIS_CROSS_PAIRS") != nullptr) {
      const WatchedBattle& w = *recorded;
      const double ticks = std::max<double>(1.0, static_cast<double>(w.digests.size()));
      std::printf(
          "match %s %s level %d: %zu ticks, %d knock-outs, rounds %d-%d, in a move %.0f%%/%.0f%%, "
          "struck %d/%d, held %d/%d\n",
          a.profile->dataName, b.profile->dataName, level, w.digests.size(), w.knockOuts, w.roundsWon[0],
          w.roundsWon[1], 100.0 * w.moveTicks[0] / ticks, 100.0 * w.moveTicks[1] / ticks, w.struck[0], w.struck[1],
          w.held[0], w.held[1]);
      std::fflush(stdout);
    }

    const std::unique_ptr<WatchedBattle> played = Run(ReplayMode::Play, first, second, level, stage);
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->digests.size(), recorded->digests.size()) << "the playback lasts as long as the fight";
    for (size_t t = 0; t < recorded->digests.size(); ++t) {
      ASSERT_EQ(played->digests[t], recorded->digests[t]) << "the playback parts from the fight at tick " << t + 1;
    }
  }

  // The computer player a class installs.
  CpuPlayer::Pass PlayerOf(const BuiltClass& c) {
    CharacterBase* made = nullptr;
    EXPECT_TRUE(CharacterCreate(*ctx, c.profile->rosterIndices[0], &made, 0));
    const auto* common = dynamic_cast<const CharacterCommon*>(made);
    const CpuPlayer::Pass pass = common != nullptr ? (common->*PlayerPeek::kInstalled)().pass : nullptr;
    delete made;
    return pass;
  }

  std::unique_ptr<GameContext> ctx;
  CharacterBase* slots[2] = {nullptr, nullptr};
};

TEST_P(CrossClassFight, AgainstItselfAndTheNext) {
  const std::span<const BuiltClass> built = BuiltClasses();
  const BuiltClass& own = built[GetParam()];
  const auto fight = [&](size_t other, int level) {
    SCOPED_TRACE(std::string(own.profile->dataName) + " against " + built[other].profile->dataName + " at level " +
                 std::to_string(level));
    Fight(own, built[other], level);
  };
  const std::vector<size_t> opponents = Opponents(GetParam());
  for (const int level : Levels()) {
    for (const size_t other : opponents) {
      fight(other, level);
      if (HasFatalFailure()) return;
    }
  }
  // Each class that plays with this class's computer player, and each that
  // takes another body of this class, at every level not fought above.
  const CpuPlayer::Pass player = PlayerOf(own);
  const std::vector<int> levels = Levels();
  for (size_t other = 0; other < built.size(); ++other) {
    if (other == GetParam()) continue;
    bool shares = player != nullptr && PlayerOf(built[other]) == player;
    for (const SharedBody& body : kSharedBodies) {
      shares |= own.profile->dataName == std::string_view(body.owner) &&
                built[other].profile->dataName == std::string_view(body.taker);
    }
    if (!shares) continue;
    for (const int level : kEveryLevel) {
      const bool fought = std::find(opponents.begin(), opponents.end(), other) != opponents.end() &&
                          std::find(levels.begin(), levels.end(), level) != levels.end();
      if (fought) continue;
      fight(other, level);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(CrossClassPairs, EverySharedBodyNamesTwoBuiltClasses) {
  for (const SharedBody& body : kSharedBodies) {
    EXPECT_NE(BuiltNamed(body.owner), nullptr) << body.owner;
    EXPECT_NE(BuiltNamed(body.taker), nullptr) << body.taker;
  }
}

// The ladder's last battle: the player's bix against each boss on the
// boss's own stage, whose animation runs through the recording too.
using BossFight = CrossClassFight;

TEST_F(BossFight, EachBossFightPlaysBack) {
  struct Boss {
    const char* name;
    uint8_t stage;
  };
  const BuiltClass* bix = BuiltNamed("bix");
  ASSERT_NE(bix, nullptr);
  for (const Boss& boss : {Boss{"welta", 16}, Boss{"fendro", 12}}) {
    SCOPED_TRACE(boss.name);
    const BuiltClass* made = BuiltNamed(boss.name);
    ASSERT_NE(made, nullptr);
    Fight(*bix, *made, kDefaultLevel, boss.stage);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, CrossClassFight, ::testing::Range<size_t>(0, BuiltClasses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(BuiltClasses()[info.param].profile->dataName);
                         });

}  // namespace
