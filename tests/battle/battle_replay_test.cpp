// The replay stream: its header, the words a fight writes frame by frame
// and tick by tick, a recorded fight played back to the same states, the old
// five-word format, damaged words, and the restart of a recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/replay_header.h"
#include "characters/bix/character_bix.h"
#include "support/bix_rig.h"

namespace {

using Op = TestCharacter::Op;
using Words = std::vector<uint16_t>;

std::string Bytes(const Words& words) {
  std::string out;
  for (uint16_t w : words) {
    out.push_back(static_cast<char>(w & 0xFF));
    out.push_back(static_cast<char>(w >> 8));
  }
  return out;
}

Words WordsOf(const std::string& bytes) {
  Words out;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    out.push_back(static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
  }
  return out;
}

// The state hash of a fight. The life preset means nothing while no heat
// preset is set: a recording leaves it as the fight reset left it, a
// playback copies the recorded 9999 into it; both fight the same.
uint64_t Hash(CharacterBase& c) {
  const int16_t life = c.trainingLife;
  if (c.trainingHeat == 0) c.trainingLife = 0;
  const uint64_t hash = StateHash(c);
  c.trainingLife = life;
  return hash;
}

// --- The header ---------------------------------------------------------------

class ReplayHeaderTest : public ::testing::Test, public HeadlessTest {
 protected:
  ReplayHeader Read(const Words& words) {
    dir.Write("h.rep", Bytes(words));
    EXPECT_EQ(file.OpenRead("h.rep"), words.size() * 2);
    ReplayHeader header = ReplayHeaderRead(file);
    remaining = file.remaining;
    file.Close();
    return header;
  }
  ReplayFile file;
  uint32_t remaining = 0;
};

TEST_F(ReplayHeaderTest, WritesSixWordsOfTheCurrentFormat) {
  ReplayHeader header;
  header.rosterIndex[0] = 3;
  header.rosterIndex[1] = 24;
  header.stageNumber = 16;
  header.colour[0] = 0;
  header.colour[1] = 5;
  ASSERT_EQ(file.OpenWrite("w.rep"), 1);
  ReplayHeaderWrite(file, header);
  file.Close();
  EXPECT_EQ(WordsOf(dir.Read("w.rep")), (Words{3, 24, 104, 16, 0, 5}));

  // Each value is its byte taken as signed, widened.
  header.colour[1] = 200;
  ASSERT_EQ(file.OpenWrite("w.rep"), 1);
  ReplayHeaderWrite(file, header);
  file.Close();
  EXPECT_EQ(WordsOf(dir.Read("w.rep")).back(), 0xFFC8);
}

TEST_F(ReplayHeaderTest, ReadsTheCurrentAndTheOldFormat) {
  ReplayHeader now = Read({3, 24, 104, 16, 1, 5, 777});
  EXPECT_EQ(now.version, 104);
  EXPECT_EQ(now.rosterIndex[0], 3);
  EXPECT_EQ(now.rosterIndex[1], 24);
  EXPECT_EQ(now.stageNumber, 16);
  EXPECT_EQ(now.colour[0], 1);
  EXPECT_EQ(now.colour[1], 5);
  EXPECT_FALSE(now.damaged);
  EXPECT_EQ(remaining, 2u);  // the stream follows

  // An old file: the third word is the stage, five words in all.
  ReplayHeader old = Read({2, 7, 12, 4, 3, 777});
  EXPECT_EQ(old.version, 0);
  EXPECT_EQ(old.stageNumber, 12);
  EXPECT_EQ(old.colour[0], 4);
  EXPECT_EQ(old.colour[1], 3);
  EXPECT_FALSE(old.damaged);
  EXPECT_EQ(remaining, 2u);

  // 101 and above is a version (as a signed byte), 100 is not.
  EXPECT_EQ(Read({0, 0, 101, 5, 0, 0}).version, 101);
  ReplayHeader hundred = Read({0, 0, 100, 0, 0});
  EXPECT_EQ(hundred.version, 0);
  EXPECT_TRUE(hundred.damaged);  // stage 100 does not exist
  EXPECT_EQ(hundred.stageNumber, 22);
}

TEST_F(ReplayHeaderTest, DamagedWordsAreClampedIntoTheirRanges) {
  ReplayHeader header = Read({30, 0xFFFF, 104, 0x80, 9, 0x00FE});
  EXPECT_TRUE(header.damaged);
  EXPECT_EQ(header.rosterIndex[0], 24);
  EXPECT_EQ(header.rosterIndex[1], 0);
  EXPECT_EQ(header.stageNumber, 0);  // 0x80 is -128 as a byte
  EXPECT_EQ(header.colour[0], 5);
  EXPECT_EQ(header.colour[1], 0);

  // A file too short reads zeros and ends the stream.
  dir.Write("s.rep", Bytes({1, 2}));
  file.OpenRead("s.rep");
  ReplayHeader cut = ReplayHeaderRead(file);
  EXPECT_EQ(cut.rosterIndex[0], 1);
  EXPECT_EQ(cut.rosterIndex[1], 2);
  EXPECT_EQ(cut.version, 0);
  EXPECT_EQ(file.endFlag, 1);
}

// --- The stream of a fight ------------------------------------------------------

class BattleReplay : public BattleTest {
 protected:
  void Record(const char* name = "replay\\data1-1.rep") {
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = ReplayMode::Record;
    ASSERT_EQ(ctx->replayFile.OpenWrite(name), 1);
    ReplayHeader header;
    header.rosterIndex[0] = 3;
    header.rosterIndex[1] = 7;
    header.stageNumber = 12;
    header.colour[0] = 1;
    header.colour[1] = 2;
    ReplayHeaderWrite(ctx->replayFile, header);
  }
  // The battle set-up of a playback: the header read, the version kept.
  void Play(const char* name = "replay\\data1-1.rep") {
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = ReplayMode::Play;
    ASSERT_GT(ctx->replayFile.OpenRead(name), 0u);
    ctx->replayVersion = ReplayHeaderRead(ctx->replayFile).version;
  }
};

TEST_F(BattleReplay, AShortRecordingHoldsTheHeaderThenTheWordsFrameByFrame) {
  Ready();
  Record();
  FrameInput(kInputRight, kInputLeft);         // presets, then three ticks
  FrameInput(kInputA, 0, {DIK_F5});            // the heat preset set this frame
  FrameInput(0, 0);                            // F5 released
  Frame({DIK_F8});                             // paused: nothing
  Frame();                                     // still paused
  FrameInput(kInputUp, kInputDown, {DIK_F8});  // going on
  Frame({DIK_ESCAPE});                         // leaving: this frame still runs
  EXPECT_EQ(Frame(), kSceneReplayMenu);        // the fade-out writes nothing
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);

  Words expected = {3, 7, 104, 12, 1, 2};
  auto frame = [&expected](uint16_t heat, uint16_t life, uint16_t p1, uint16_t p2) {
    expected.push_back(heat);
    expected.push_back(life);
    for (int tick = 0; tick < 3; ++tick) {
      expected.push_back(p1);
      expected.push_back(p2);
    }
  };
  frame(0, 9999, kInputRight, kInputLeft);
  frame(1000, 9999, kInputA, 0);
  frame(1000, 9999, 0, 0);
  frame(1000, 9999, kInputUp, kInputDown);
  frame(1000, 9999, 0, 0);
  EXPECT_EQ(WordsOf(dir.Read("replay/data1-1.rep")), expected);
}

TEST_F(BattleReplay, AComputerPlayerWritesNoInputWord) {
  ContextMake();
  ctx->cpuControlled[1] = 1;
  Fighters();
  SceneMake();
  Record();
  FrameInput(kInputB, kInputB);
  EXPECT_EQ(Fighter(1).Count(Op::CpuThink), 3);
  scene->exitRequest = kExitBack;
  EXPECT_EQ(Frame(), kSceneReplayMenu);
  EXPECT_EQ(WordsOf(dir.Read("replay/data1-1.rep")), (Words{3, 7, 104, 12, 1, 2, 0, 9999, kInputB, kInputB, kInputB}));
}

TEST_F(BattleReplay, DamagedPresetWordsAreClampedValidOnesKept) {
  Ready();
  const std::pair<Words, std::pair<int16_t, int16_t>> cases[] = {
      {{1000, 3332}, {1000, 3332}},
      {{1995, 9999}, {1995, 9999}},
      {{0x7FFF, 0xFFFF}, {2000, 0}},
      {{0x8000, 30000}, {0, 9999}},
  };
  Words words;
  for (const auto& c : cases) {
    words.insert(words.end(), c.first.begin(), c.first.end());
    for (int i = 0; i < 6; ++i) words.push_back(0);
  }
  dir.Write("replay/data1-1.rep", Bytes(Words{0, 0, 104, 0, 0, 0}) + Bytes(words));
  Play();
  for (const auto& c : cases) {
    Frame();
    EXPECT_EQ(scene->heatPreset, c.second.first);
    EXPECT_EQ(scene->lifePreset, c.second.second);
    EXPECT_EQ(Fighter(0).trainingHeat, c.second.first);
    EXPECT_EQ(Fighter(1).trainingLife, c.second.second);
  }
  EXPECT_EQ(ctx->replayFile.endFlag, 0);
}

// A fight of test characters whose A button hits when they stand close:
// every hit takes a random amount of life and every tick draws a number for
// each character; the input decides everything else.
class BattleReplayFight : public BattleReplay {
 protected:
  using Hashes = std::vector<std::pair<uint64_t, uint64_t>>;

  // With random, every tick draws a number for each character and every hit
  // another for its damage, all through the replayed random numbers.
  void Rules(bool random = true) {
    for (int side = 0; side < 2; ++side) {
      TestCharacter& c = Fighter(side);
      c.onActionRun = [this, random](TestCharacter& t) {
        t.StandardActionRun();
        CharacterBase& other = t.Opponent();
        if (t.pressed[0] && std::abs(t.x - other.x) < 150) {
          other.life -= random ? t.Random(2000, 3200) : 2600;
          ++hits;
        }
      };
      if (random) c.onActionPre = [](TestCharacter& t) { t.cpuRoll = t.Random(0, 100); };
      // The state after each tick, noted as the next tick begins.
      if (side == 0) {
        c.onCommandRead = [this](TestCharacter& t) {
          hashes.emplace_back(Hash(*slots[0]), Hash(*slots[1]));
          t.StandardCommandRead();
        };
      }
    }
  }

  // Per frame: walk in, press A now and then; player 2 mostly backs off.
  static std::pair<uint8_t, uint8_t> Script(int frame) {
    const int p = frame % 24;
    const uint8_t p1 = p < 10 ? kInputRight : (p == 12 || p == 18) ? kInputA : 0;
    const uint8_t p2 = p < 3 ? kInputRight : (p == 20 && frame % 3 == 0) ? kInputA : p > 21 ? kInputUp : 0;
    return {p1, p2};
  }

  // Runs frames until the scene leaves; the return value and the frames.
  std::pair<SceneId, int> RunToEnd(bool scripted) {
    SceneId next = kSceneBattle;
    int frame = 0;
    for (; frame < 5000 && next == kSceneBattle; ++frame) {
      const auto in = scripted ? Script(frame) : std::pair<uint8_t, uint8_t>{0, 0};
      next = FrameInput(in.first, in.second);
      if (slots[0]) {
        maxRounds = std::max<int>(maxRounds, slots[0]->roundsWon + slots[1]->roundsWon);
        roundNumber = ctx->roundNumber;
      }
    }
    return {next, frame};
  }

  Hashes hashes;
  int hits = 0;
  int maxRounds = 0;
  int roundNumber = 0;
};

TEST_F(BattleReplayFight, ARecordedFightOfSeveralRoundsPlaysBackToTheSameStates) {
  Ready();
  // Only every second frame is drawn, and the display counters in the
  // state move on drawn frames: both fights start on the same parity.
  ctx->drawEveryFrame = 0;
  ctx->frameParity = 0;
  Record();
  Rules();
  const auto recorded = RunToEnd(true);
  EXPECT_EQ(recorded.first, kSceneReplayMenu);
  EXPECT_GE(maxRounds, 2);  // two rounds at least, the match over
  EXPECT_GE(roundNumber, 2);
  const Hashes first = std::move(hashes);
  const int firstHits = hits;
  // The file holds the header, two preset words a frame (the last frame of
  // the match too, which runs no tick), and per tick two input words and two
  // random words, plus one for each hit.
  const size_t words = dir.Read("replay/data1-1.rep").size() / 2;
  EXPECT_EQ(words, 6 + 2 * static_cast<size_t>(recorded.second) + 4 * first.size() + static_cast<size_t>(firstHits));
  EXPECT_GE(firstHits, 8);

  // The set-up of the playback: new characters, the header read.
  hashes.clear();
  hits = 0;
  ctx->BattleReset();
  ctx->frameParity = 0;
  host::Srand(987654);  // the generator now says something else too
  Fighters();
  Play();
  EXPECT_EQ(ctx->replayVersion, 104);
  Rules();
  const auto played = RunToEnd(false);  // the keys say nothing now
  EXPECT_EQ(played.first, kSceneReplayMenu);
  EXPECT_EQ(played.second, recorded.second);
  EXPECT_EQ(hits, firstHits);
  ASSERT_EQ(hashes.size(), first.size());
  for (size_t t = 0; t < first.size(); ++t) ASSERT_EQ(hashes[t], first[t]) << "tick " << t;
  EXPECT_EQ(ctx->replayFile.endFlag, 0);  // every word used, none missing
}

// The same with the fight's own hit resolution and body push: button A
// starts the attack, and a struck character reels for a while.
TEST_F(BattleReplayFight, AFightDecidedByTheHitResolutionPlaysBackToTheSameStates) {
  BodiesAndAnAttack(data);
  Ready();
  ctx->drawEveryFrame = 0;
  ctx->frameParity = 0;
  Record();
  auto rules = [this] {
    Rules();
    for (int side = 0; side < 2; ++side) {
      TestCharacter& c = Fighter(side);
      c.onActionSelect = [](TestCharacter& t) {
        if (t.pressed[0] && t.action < 50 && t.y == 0) {
          t.SequenceRestart();
          t.action = 200;
          t.hitsLeft = 1;
        }
      };
      c.onActionRun = [](TestCharacter& t) {
        if (t.action >= 50 && t.action < 200) {
          if (++t.actionVarA > 24) {
            t.action = 0;
            t.SequenceRestart();
          }
          return;
        }
        t.StandardActionRun();
      };
      c.onCommandRead = [this, side](TestCharacter& t) {
        if (side == 0) hashes.emplace_back(Hash(*slots[0]), Hash(*slots[1]));
        t.StandardCommandRead();
      };
    }
  };
  rules();
  int reeling = 0;
  SceneId next = kSceneBattle;
  int frames = 0;
  for (; frames < 5000 && next == kSceneBattle; ++frames) {
    const auto in = Script(frames);
    next = FrameInput(in.first, in.second);
    if (slots[0]) {
      reeling += slots[1]->action >= 50 && slots[1]->action < 200;
      maxRounds = std::max<int>(maxRounds, slots[0]->roundsWon + slots[1]->roundsWon);
    }
  }
  ASSERT_EQ(next, kSceneReplayMenu);
  EXPECT_GE(maxRounds, 2);
  EXPECT_GT(reeling, 20);
  const Hashes first = std::move(hashes);

  hashes.clear();
  ctx->BattleReset();
  ctx->frameParity = 0;
  Fighters();
  Play();
  rules();
  int played = 0;
  next = kSceneBattle;
  for (; played < 5000 && next == kSceneBattle; ++played) next = Frame();
  EXPECT_EQ(next, kSceneReplayMenu);
  EXPECT_EQ(played, frames);
  ASSERT_EQ(hashes.size(), first.size());
  for (size_t t = 0; t < first.size(); ++t) ASSERT_EQ(hashes[t], first[t]) << "tick " << t;
}

TEST_F(BattleReplayFight, AnOldFilePlaysWithFullHeatAndNeverEndsARound) {
  // Five header words, then per tick the two input words: no preset words.
  Words words = {3, 7, 12, 1, 2};
  const int ticks = 3 * 300;
  for (int t = 0; t < ticks; ++t) {
    const auto in = Script(t / 3);
    words.push_back(in.first);
    words.push_back(in.second);
  }
  ContextMake();
  dir.Write("replay/data1-1.rep", Bytes(words));
  Fighters();
  SceneMake();
  Play();
  ASSERT_EQ(ctx->replayVersion, 0);
  Rules(false);
  bool roundEnded = false;
  SceneId next = kSceneBattle;
  int frames = 0;
  for (; frames < 1000 && next == kSceneBattle; ++frames) {
    next = Frame();
    if (slots[0]) {
      roundEnded = roundEnded || ctx->roundOver != 0;
      EXPECT_EQ(scene->heatPreset, 1000);
      EXPECT_EQ(slots[0]->trainingHeat, 1000);
    }
  }
  EXPECT_GT(hits, 8);
  EXPECT_FALSE(roundEnded);
  // The words run out after 300 frames; the next frame leaves, the one
  // after fades out.
  EXPECT_EQ(next, kSceneReplayMenu);
  EXPECT_EQ(frames, 303);
}

// Two characters of the first class on the shared states: walks, jumps,
// crouches, dashes and buttons from a fixed generator, recorded and played
// back through the battle, compared frame by frame.
TEST_F(BattleReplay, TwoBixFightersPlayBackToTheSameStatesFrameByFrame) {
  ContextMake();
  datakit::DataFolderMake(dir.path(), "system\\bix");
  BixData().Write(dir.path());
  auto bixFighters = [this] {
    for (int side = 0; side < 2; ++side) {
      delete slots[side];
      slots[side] = new CharacterBix(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
    }
    for (CharacterBase* c : slots) c->DataLoad();
  };
  bixFighters();
  SceneMake();
  ctx->drawEveryFrame = 0;
  ctx->frameParity = 0;
  Record();

  const uint8_t moves[] = {0,       kInputRight, kInputLeft, kInputDown, kInputUp | kInputRight, kInputUp,
                           kInputA, kInputB,     kInputC,    kInputD,    kInputDown | kInputB,   kInputRight};
  uint32_t state = 5;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  std::vector<std::pair<uint8_t, uint8_t>> script;
  while (script.size() < 600) {
    const uint8_t a = moves[next() % std::size(moves)];
    const uint8_t b = moves[next() % std::size(moves)];
    // Short taps now and then, so that dashes and commands come out.
    const uint32_t hold = next() % 3 == 0 ? 1 : 1 + next() % 12;
    for (uint32_t i = 0; i < hold; ++i) script.emplace_back(a, b);
    if (hold == 1) script.emplace_back(0, 0);
  }
  using FrameHashes = std::vector<std::pair<uint64_t, uint64_t>>;
  FrameHashes recorded;
  std::set<uint16_t> actions;
  for (const auto& in : script) {
    ASSERT_EQ(FrameInput(in.first, in.second), kSceneBattle);
    recorded.emplace_back(Hash(*slots[0]), Hash(*slots[1]));
    actions.insert(slots[0]->action);
    actions.insert(slots[1]->action);
  }
  Frame({DIK_ESCAPE});
  recorded.emplace_back(Hash(*slots[0]), Hash(*slots[1]));
  ASSERT_EQ(Frame(), kSceneReplayMenu);
  EXPECT_GE(actions.size(), 8u);  // the fight went through many states

  ctx->BattleReset();
  ctx->frameParity = 0;
  bixFighters();
  Play();
  FrameHashes played;
  SceneId result = kSceneBattle;
  for (int frame = 0; frame < 1000 && result == kSceneBattle; ++frame) {
    result = Frame();
    if (slots[0]) played.emplace_back(Hash(*slots[0]), Hash(*slots[1]));
  }
  EXPECT_EQ(result, kSceneReplayMenu);
  // The playback runs on past the recording's end by the frame that reads
  // past it and the frame that sees it.
  ASSERT_GE(played.size(), recorded.size());
  for (size_t f = 0; f < recorded.size(); ++f) ASSERT_EQ(played[f], recorded[f]) << "frame " << f;
}

TEST_F(BattleReplay, F6RestartsTheRecordingFromTheBeginningOfTheSameSlot) {
  dir.Write("replay/data3-5.rep", "old contents");
  Ready();
  ctx->replaySlotPage = 2;
  ctx->replaySlotRow = 4;
  ctx->stageNumber = 9;
  Record("replay\\data3-5.rep");
  Fighter(0).rosterIndex = 11;
  Fighter(1).rosterIndex = 4;
  Fighter(0).colour = 3;
  Fighter(1).colour = 0;
  for (int i = 0; i < 5; ++i) FrameInput(kInputRight, kInputLeft);
  EXPECT_NE(Fighter(0).x, 240);
  Frame({DIK_F5});
  Frame();
  Fighter(0).ClearCalls();
  Fighter(1).ClearCalls();
  Fighter(0).trainingLife = 1234;
  ctx->roundPhase = 0;
  ctx->roundNumber = 4;
  const int draws = scene->draws;

  FrameInput(kInputB, kInputA, {DIK_F6});
  // The fight was set up again: both characters reloaded, the round called.
  EXPECT_EQ(Fighter(0).Count(Op::DataLoad), 1);
  EXPECT_EQ(Fighter(1).Count(Op::FightReset), 1);
  EXPECT_EQ(ctx->roundNumber, 1);
  EXPECT_EQ(Fighter(0).trainingHeat, 1000);
  EXPECT_EQ(Fighter(0).trainingLife, 1234);  // left as it was
  // Fade out, one picture, fade in, then the frame's own picture.
  EXPECT_EQ(scene->draws - draws, 21 + 1 + 21 + 1);
  Words expected = {11, 4, 104, 9, 3, 0, 1000, 9999};
  for (int t = 0; t < 3; ++t) {
    expected.push_back(kInputB);
    expected.push_back(kInputA);
  }
  ctx->replayFile.Close();
  EXPECT_EQ(WordsOf(dir.Read("replay/data3-5.rep")), expected);

  // Not latched: held, it starts again on every frame.
  ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\data3-5.rep"), 1);
  FrameInput(0, 0, {DIK_F6});
  FrameInput(0, 0, {DIK_F6});
  EXPECT_EQ(Fighter(1).Count(Op::FightReset), 3);
}

TEST_F(BattleReplay, F6InTheMatchOverPhaseStartsAFightThatPlaysBack) {
  Ready();
  ctx->stageNumber = 12;
  Record();
  Fighter(0).rosterIndex = 3;
  Fighter(1).rosterIndex = 7;
  Fighter(0).colour = 1;
  Fighter(1).colour = 2;
  FrameInput(kInputRight, kInputLeft);
  // The match has just been decided: the slow motion runs one tick a frame.
  scene->exitRequest = kExitForward;
  scene->matchOverFade = 0;
  FrameInput(kInputA, 0);
  EXPECT_EQ(scene->ticksPerFrame, 1);

  FrameInput(kInputB, kInputA, {DIK_F6});
  // A new fight at full pace, no longer on its way to the replay menu.
  EXPECT_EQ(scene->exitRequest, kExitNone);
  EXPECT_EQ(scene->ticksPerFrame, 3);
  for (int i = 0; i < 250; ++i) ASSERT_EQ(FrameInput(0, 0), kSceneBattle) << "frame " << i;
  EXPECT_EQ(ctx->replayMode, ReplayMode::Record);

  // The new file is laid out as a playback reads it: presets, three ticks.
  ctx->replayFile.Close();
  const Words words = WordsOf(dir.Read("replay/data1-1.rep"));
  Words expected = {3, 7, 104, 12, 1, 2, 0, 9999, kInputB, kInputA, kInputB, kInputA, kInputB, kInputA};
  ASSERT_GE(words.size(), expected.size());
  EXPECT_EQ(Words(words.begin(), words.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(words.size(), expected.size() + 250 * 8);
}

TEST_F(BattleReplay, F6DoesNotRestartAPlayback) {
  Ready();
  dir.Write("replay/data1-1.rep", Bytes(Words{0, 0, 104, 0, 0, 0}) + std::string(400, '\0'));
  Play();
  Frame();
  Fighter(0).ClearCalls();
  Frame({DIK_F6});
  EXPECT_EQ(Fighter(0).Count(Op::FightReset), 0);
  scene->ReplayRestart();  // called directly: only a recording restarts
  EXPECT_EQ(Fighter(0).Count(Op::FightReset), 0);
}

}  // namespace
