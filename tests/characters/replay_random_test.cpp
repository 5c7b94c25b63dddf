// A fight between two people, recorded and played back: each built class
// uses every move of its own that draws random numbers (as its profile
// lists them) against the class listed after it, with the replay menu's
// recording on. The recording is played back twice, the C library seeded
// differently each time: both playbacks must pass through the same state
// after every frame as the fight did, read every word the fight wrote and
// not one more. Each listed move must also have drawn at least once.
//
// A class joins by being built: one test case per class with such moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/replay_header.h"
#include "characters/class_registry.h"
#include "host/host.h"
#include "support/class_battle.h"

namespace {

// Frames a move may take to come back to a standing start.
constexpr int kMoveLimit = 1500;

class ReplayRandom : public ClassBattleTest, public ::testing::WithParamInterface<size_t> {
 protected:
  CharacterBase& P(int side) { return *slots[side]; }

  struct Run {
    std::vector<std::pair<uint64_t, uint64_t>> hashes;  // after each frame
    std::vector<uint32_t> read;                         // bytes read in each frame (playback)
    std::vector<std::pair<size_t, size_t>> moves;       // each move's first and last frame
  };

  SceneId Step(Run& run, const Hold& h1 = {}) {
    const uint32_t before = ctx->replayFile.remaining;
    const SceneId next = FrameHeld(h1, {}, run.hashes.size() % 32 == 0);
    run.read.push_back(before - ctx->replayFile.remaining);
    run.hashes.emplace_back(FightHash(P(0)), FightHash(P(1)));
    return next;
  }

  // The whole script: every drawing move from a fresh standing start, the
  // gauges it needs set as a new fight starts both fighters.
  void Script(Run& run, const ClassProfile& own) {
    for (const ScriptedMove& m : own.drawing) {
      const size_t first = run.hashes.size();
      for (int i = 0; i < 2000 && !Fighting(); ++i) Step(run);
      ASSERT_TRUE(Fighting()) << "no round to fight";
      for (int side = 0; side < 2; ++side) {
        CharacterBase& c = P(side);
        c.FightReset();
        c.x = side == 0 ? 240 : 240 + m.gap;
        c.FacingUpdate();
      }
      P(0).power = m.power;
      P(0).heat = m.heat;
      P(0).life = m.life;
      Step(run);
      const std::vector<Hold> keys = ScriptParse(m.keys);
      bool started = false;
      for (int f = 0; f < kMoveLimit; ++f) {
        Step(run, static_cast<size_t>(f) < keys.size() ? keys[f] : Hold{});
        started = started || P(0).action == m.id;
        int objects = 0;
        P(0).ForEachLiveObject([&](int) { ++objects; });
        if (started && f > static_cast<int>(keys.size()) + 30 && P(0).action < kActionAttackFirst &&
            P(1).action < kActionHeldFirst && objects == 0) {
          break;
        }
      }
      EXPECT_TRUE(started) << own.dataName << " " << m.id << " by \"" << m.keys << "\" never started";
      run.moves.emplace_back(first, run.hashes.size());
    }
  }

  Run Record(const ClassProfile& own, const ClassProfile& other) {
    Run run;
    host::Srand(1);
    ClassFighters(own, other);
    SceneMake();
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = ReplayMode::Record;
    EXPECT_EQ(ctx->replayFile.OpenWrite("replay\\random.rep"), 1);
    ReplayHeader header;
    header.rosterIndex[0] = own.rosterIndices[0];
    header.rosterIndex[1] = other.rosterIndices[0];
    ReplayHeaderWrite(ctx->replayFile, header);
    Script(run, own);
    ctx->replayFile.Close();
    return run;
  }

  Run Play(const ClassProfile& own, const ClassProfile& other, unsigned seed) {
    Run run;
    host::Srand(seed);
    ClassFighters(own, other);
    SceneMake();
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = ReplayMode::Play;
    EXPECT_GT(ctx->replayFile.OpenRead("replay\\random.rep"), 0u);
    ctx->replayVersion = ReplayHeaderRead(ctx->replayFile).version;
    Script(run, own);
    EXPECT_EQ(ctx->replayFile.remaining, 0u) << "words written were never read";
    EXPECT_EQ(ctx->replayFile.endFlag, 0) << "read past the end";
    ctx->replayFile.Close();
    return run;
  }
};

TEST_P(ReplayRandom, EveryDrawingMovePlaysBackWhateverTheSeed) {
  const std::span<const BuiltClass> built = BuiltClasses();
  const ClassProfile& own = *built[GetParam()].profile;
  const ClassProfile& other = *built[(GetParam() + 1) % built.size()].profile;
  if (own.drawing.empty()) GTEST_SKIP() << own.dataName << " draws in no move of its own";
  const Run recorded = Record(own, other);
  if (HasFatalFailure()) return;
  for (const unsigned seed : {1u, 48271u}) {
    SCOPED_TRACE("played back with the C library seeded " + std::to_string(seed));
    const Run played = Play(own, other, seed);
    if (HasFatalFailure()) return;
    ASSERT_EQ(played.hashes.size(), recorded.hashes.size()) << "the playback lasts as long as the fight";
    for (size_t f = 0; f < recorded.hashes.size(); ++f) {
      ASSERT_EQ(played.hashes[f], recorded.hashes[f]) << "the playback parts from the fight at frame " << f;
    }
    // The words of a frame beyond its fewest are the draws made in it: a
    // frame always reads the same number of input words.
    const uint32_t inputs = *std::min_element(played.read.begin(), played.read.end());
    for (size_t i = 0; i < own.drawing.size(); ++i) {
      const auto [first, last] = played.moves[i];
      uint32_t draws = 0;
      for (size_t f = first; f < last; ++f) draws += played.read[f] - inputs;
      EXPECT_GT(draws, 0u) << own.dataName << " " << own.drawing[i].id << " drew nothing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, ReplayRandom, ::testing::Range<size_t>(0, BuiltClasses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(BuiltClasses()[info.param].profile->dataName);
                         });

}  // namespace
