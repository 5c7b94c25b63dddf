// Rounds and the match: the announcer, knock-outs, the next round, the match
// over and the scene's return value by mode, double knock-outs, the no-KO
// timer, and the two sound players.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"

namespace {

using Op = TestCharacter::Op;

class BattleRounds : public BattleTest {
 protected:
  // Announcer effects that take a few frames each, as real data does: type
  // 27 needs 27 frames to call the round, type 5 16 to hand on.
  void AnnouncerDataWrite() {
    std::vector<datakit::PatternData> patterns;
    for (int type = 0; type < 70; ++type) {
      // Others show four frames of two each.
      int frames = 4;
      int32_t duration = 2;
      if (type == 27) frames = 27;
      if (type == 5) frames = 16;
      if (type >= 21 && type <= 25) frames = 2;
      if (type == 5 || type == 27 || (type >= 21 && type <= 25)) duration = 1;
      patterns.push_back(datakit::PatternSequence(type, std::vector<int32_t>(static_cast<size_t>(frames), duration)));
    }
    datakit::PatternFileWrite(dir.path(), "system\\effect\\effect.pat", patterns);
  }

  // The live effects of a type.
  int Effects(uint16_t type) const {
    int n = 0;
    for (int i = ctx->effectOldest; i != ctx->effectNext; i = (i + 1) % kEffectSlotCount) {
      if (ctx->effectActive[i] && ctx->effects[i].type == type) ++n;
    }
    return n;
  }

  // Runs frames until the predicate holds; false when it never did.
  template <class Pred>
  bool FramesUntil(Pred pred, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      Frame();
    }
    return pred();
  }

  // One frame of a single tick, so that a test sees each tick's judge.
  void OneTick() {
    scene->ticksPerFrame = 1;
    ctx->ticksPerFrameRequested = 1;
    ctx->ticksPerFrameRequest = 1;
    Frame();
  }
};

TEST_F(BattleRounds, AMatchOfTwoRoundsFromTheFirstAnnouncerToTheResult) {
  AnnouncerDataWrite();
  for (int id : {12, 13, 29}) SoundEffectWrite(id);
  Ready();

  // The first frame calls the first round.
  Frame();
  EXPECT_EQ(ctx->roundPhase, 99);
  EXPECT_EQ(Effects(27), 1);
  int frames = 0;
  ASSERT_TRUE(FramesUntil([&] {
    ++frames;
    return ctx->roundPhase == 0;
  }));
  EXPECT_GT(frames, 30);                // the announcer takes its time
  EXPECT_TRUE(SoundEffectPlaying(12));  // the voice of round 1, when type 5 began
  EXPECT_EQ(Effects(18), 1);            // the fight's opening effect

  // Player 2 is knocked out: the round goes to player 1, not the match.
  Fighter(0).life = 4000;
  Fighter(1).life = 0;
  Fighter(1).action = 60;
  Fighter(1).ClearCalls();
  OneTick();
  EXPECT_EQ(Fighter(0).roundsWon, 1);
  EXPECT_EQ(Fighter(0).lifeBonus, 4000);
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(ctx->roundNumber, 2);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // Both frozen for 180 ticks; the judge comes after the timers.
  EXPECT_EQ(Fighter(0).freezeOpponent, 180);
  EXPECT_EQ(Fighter(1).freezeOpponent, 180);
  EXPECT_EQ(Fighter(1).Count(Op::SequenceRestart), 1);
  EXPECT_EQ(Fighter(1).action, 60);  // the class decides the knock-out's pose
  ASSERT_EQ(Effects(19), 1);
  for (int i = ctx->effectOldest; i != ctx->effectNext; i = (i + 1) % kEffectSlotCount) {
    const EffectSlot& e = ctx->effects[i];
    if (!ctx->effectActive[i] || e.type != 19) continue;
    EXPECT_EQ(e.x, 240);
    EXPECT_EQ(e.y, 100);
    EXPECT_EQ(e.layer, 2);
    EXPECT_EQ(e.screenFixed, 1);
    EXPECT_EQ(e.blendMode, 0);
  }
  OneTick();
  EXPECT_TRUE(SoundEffectPlaying(29));

  // The next round waits while the loser still reels.
  for (int i = 0; i < 5; ++i) OneTick();
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(Fighter(1).life, 0);
  Fighter(1).action = 0;
  Fighter(0).x = 100;
  Fighter(0).power = 1500;
  OneTick();
  EXPECT_EQ(ctx->roundOver, 0);
  EXPECT_EQ(ctx->roundPhase, 2);
  // Only life is refilled.
  EXPECT_EQ(Fighter(0).life, 9999);
  EXPECT_EQ(Fighter(1).life, 9999);
  EXPECT_EQ(Fighter(0).power, 1500);
  EXPECT_EQ(Fighter(0).roundsWon, 1);
  OneTick();
  EXPECT_EQ(ctx->roundPhase, 99);
  EXPECT_EQ(Effects(5), 1);
  OneTick();
  EXPECT_TRUE(SoundEffectPlaying(13));  // round 2's voice
  ASSERT_TRUE(FramesUntil([&] { return ctx->roundPhase == 0; }));

  // Player 1 is knocked out twice: the second decides the match.
  Fighter(0).life = -5;
  OneTick();
  EXPECT_EQ(Fighter(1).roundsWon, 1);
  EXPECT_EQ(Effects(19), 1);
  for (int i = 0; i < 200 && ctx->roundOver; ++i) OneTick();
  ASSERT_TRUE(FramesUntil([&] { return ctx->roundPhase == 0; }));
  EXPECT_EQ(ctx->roundNumber, 3);
  const int knockOuts = Effects(19);
  Fighter(0).freezeOpponent = 0;
  Fighter(1).freezeOpponent = 0;
  Fighter(0).life = 0;
  Fighter(1).life = 1234;
  OneTick();
  EXPECT_EQ(Fighter(1).roundsWon, 2);
  EXPECT_EQ(Fighter(1).lifeBonus, 9999 + 1234);
  EXPECT_EQ(scene->exitRequest, kExitForward);
  EXPECT_EQ(ctx->winnerSide, 1);
  EXPECT_EQ(ctx->roundNumber, 3);  // no count change, no effect, no freeze
  EXPECT_EQ(Effects(19), knockOuts);
  EXPECT_EQ(Fighter(0).freezeOpponent, 0);
  EXPECT_EQ(Fighter(1).freezeOpponent, 0);

  // No next round while the match is over, even with both standing.
  SceneId next = kSceneBattle;
  for (int i = 0; i < 300 && next == kSceneBattle; ++i) next = Frame();
  EXPECT_EQ(next, kSceneResult);
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(ctx->roundPhase, 0);
}

// The scene's return value at the end of a match, by mode.
TEST_F(BattleRounds, TheMatchEndsInTheResultOrTheReplayMenuByMode) {
  struct Case {
    GameMode mode;
    ReplayMode replay;
    SceneId expected;
  };
  const Case cases[] = {
      {GameMode::Ladder, ReplayMode::Off, kSceneResult},        {GameMode::VersusCpu, ReplayMode::Off, kSceneResult},
      {GameMode::Versus, ReplayMode::Off, kSceneResult},        {GameMode::Demo, ReplayMode::Off, kSceneResult},
      {GameMode::Replay, ReplayMode::Record, kSceneReplayMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TearDown();
    Ready();
    ctx->gameMode = c.mode;
    ctx->roundsToWin = 1;
    ctx->replayMode = c.replay;
    if (c.replay == ReplayMode::Record) {
      ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\data1-2.rep"), 1);
    }
    Frame();
    Fighter(0).life = 0;
    EXPECT_EQ(Frame(), kSceneBattle);
    ASSERT_EQ(scene->exitRequest, kExitForward);
    // The phase's length has its own test: its last frames are enough here.
    scene->matchOverFade = 195;
    SceneId next = kSceneBattle;
    int frames = 0;
    for (; frames < 300 && next == kSceneBattle; ++frames) next = Frame();
    EXPECT_EQ(next, c.expected);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(ctx->winnerSide, 1);
    EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
    EXPECT_EQ(slots[0] == nullptr, c.expected == kSceneReplayMenu);
  }
}

TEST_F(BattleRounds, NoRoundEndsInTrainingNorWhileAPresetIsSet) {
  Ready();
  ctx->gameMode = GameMode::Training;
  Frame();
  Fighter(1).life = 0;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(ctx->roundOver, 0);
  EXPECT_EQ(Fighter(0).roundsWon, 0);

  ctx->gameMode = GameMode::Versus;
  scene->heatPreset = 5;
  Frame();
  EXPECT_EQ(ctx->roundOver, 0);
  scene->heatPreset = 0;
  OneTick();
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(Fighter(0).roundsWon, 1);
}

TEST_F(BattleRounds, ADoubleKnockOutNeverEndsTheMatch) {
  struct Case {
    uint8_t roundsToWin;
    uint8_t won1, won2;
    uint8_t after1, after2;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0},                   // both held at 0
      {2, 0, 0, 1, 1}, {2, 1, 0, 1, 1},  // 2 would win: put back to 1
      {2, 1, 1, 1, 1}, {3, 1, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.roundsToWin) << " " << int(c.won1) << " " << int(c.won2));
    TearDown();
    Ready();
    ctx->roundsToWin = c.roundsToWin;
    Frame();
    Fighter(0).roundsWon = c.won1;
    Fighter(1).roundsWon = c.won2;
    Fighter(0).life = 0;
    Fighter(1).life = -100;
    Fighter(1).noKoTimer = 50;  // not looked at
    Fighter(0).ClearCalls();
    Fighter(1).ClearCalls();
    OneTick();
    EXPECT_EQ(Fighter(0).roundsWon, c.after1);
    EXPECT_EQ(Fighter(1).roundsWon, c.after2);
    EXPECT_EQ(ctx->roundOver, 1);
    EXPECT_EQ(scene->exitRequest, kExitNone);
    EXPECT_EQ(ctx->roundNumber, 2);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(Fighter(side).action, 59);
      // The judge's restart, with the new action already stored.
      const std::vector<TestCharacter::Call>& calls = Fighter(side).calls;
      EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                              [](const TestCharacter::Call& call) {
                                return call.op == Op::SequenceRestart && call.action == 59;
                              }),
                1);
      EXPECT_EQ(Fighter(side).freezeOpponent, 0);
    }
    EXPECT_EQ(Effects(19), 0);
    // Another round follows once both are back on their feet.
    OneTick();
    EXPECT_EQ(ctx->roundOver, 1);
    Fighter(0).action = 0;
    Fighter(1).action = kActionBackStep;  // a dash does not hold it up
    OneTick();
    EXPECT_EQ(ctx->roundOver, 0);
    EXPECT_EQ(ctx->roundPhase, 2);
  }
}

TEST_F(BattleRounds, AKnockOutWaitsForTheLosersNoKoTimer) {
  Ready();
  Frame();
  Fighter(1).life = 0;
  Fighter(1).noKoTimer = 4;
  for (int tick = 1; tick <= 3; ++tick) {
    OneTick();
    EXPECT_EQ(ctx->roundOver, 0) << tick;
    EXPECT_EQ(Fighter(1).noKoTimer, 4 - tick);
  }
  // The tick on which the timer runs out judges the knock-out.
  OneTick();
  EXPECT_EQ(Fighter(1).noKoTimer, 0);
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(Fighter(0).roundsWon, 1);
}

TEST_F(BattleRounds, TheRoundNumberStopsAtNine) {
  Ready();
  Frame();
  ctx->roundsToWin = 3;
  for (int round = 0; round < 12; ++round) {
    UntilFighting();
    Fighter(0).life = 0;
    Fighter(1).life = 0;
    OneTick();
    Fighter(0).action = 0;
    Fighter(1).action = 0;
    OneTick();
  }
  EXPECT_EQ(ctx->roundNumber, 9);
  EXPECT_EQ(Fighter(0).roundsWon, 2);
  EXPECT_EQ(Fighter(1).roundsWon, 2);
}

TEST_F(BattleRounds, BetweenRoundsThePressedButtonsAreDropped) {
  Ready();
  Frame();
  Fighter(1).life = 0;
  Fighter(1).action = 70;
  OneTick();
  ASSERT_EQ(ctx->roundOver, 1);
  // A press that reaches the class code between rounds is dropped by the
  // judge at the end of the tick.
  for (int side = 0; side < 2; ++side) {
    Fighter(side).onActionRun = [](TestCharacter& t) { t.pressed[0] = t.pressed[3] = 1; };
  }
  OneTick();
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Fighter(side).pressed[0], 0);
    EXPECT_EQ(Fighter(side).pressed[3], 0);
  }
  // While the round is fought they stay.
  Fighter(1).action = 0;
  OneTick();
  ASSERT_EQ(ctx->roundOver, 0);
  OneTick();
  EXPECT_EQ(Fighter(0).pressed[0], 1);
}

TEST_F(BattleRounds, HitsAreResolvedOnlyWhileTheRoundIsFought) {
  BodiesAndAnAttack(data);
  Ready();
  Frame();
  UntilFighting();
  TestCharacter& p1 = Fighter(0);
  TestCharacter& p2 = Fighter(1);
  // Player 1 holds the striking frame of its attack, close to player 2.
  p1.onActionRun = [](TestCharacter&) {};
  p1.x = 300;
  p2.x = 350;
  auto strike = [&p1] {
    p1.action = 200;
    p1.frame = 1;
    p1.hitsLeft = 1;
    p1.hitResult = 0;
  };
  for (int phase : {1, 99}) {
    strike();
    ctx->roundPhase = static_cast<uint8_t>(phase);
    OneTick();
    EXPECT_EQ(p2.life, 9999) << phase;
    EXPECT_EQ(p1.hitResult, 0) << phase;
  }
  ctx->roundPhase = 0;
  ctx->roundOver = 1;  // held by player 1's attack
  strike();
  OneTick();
  EXPECT_EQ(p2.life, 9999);
  ctx->roundOver = 0;
  OneTick();
  EXPECT_LT(p2.life, 9999);
  EXPECT_EQ(p1.hitResult, 3);
  EXPECT_EQ(p2.action, 51);
}

// --- The sound players ------------------------------------------------------

TEST_F(BattleRounds, CharacterAndEffectSoundsPlayOnceAndOnlyInRange) {
  for (int id : {0, 4, 64}) SoundEffectWrite(id);
  Ready();
  Frame();
  TestCharacter& p1 = Fighter(0);
  TestCharacter& p2 = Fighter(1);
  // In range: played and cleared; out of range: left alone.
  p1.soundEffectRequest = 64;
  p1.voiceRequest = 7;
  p2.soundEffectRequest = 65;
  p2.voiceRequest = 50;
  scene->CharacterSoundsPlay();
  EXPECT_TRUE(SoundEffectPlaying(64));
  EXPECT_TRUE(sound.IsPlaying(p1.voices[7]));
  EXPECT_EQ(p1.soundEffectRequest, kRequestNone);
  EXPECT_EQ(p1.voiceRequest, kRequestNone);
  EXPECT_EQ(p2.soundEffectRequest, 65);
  EXPECT_EQ(p2.voiceRequest, 50);

  // Every slot of the walk, freed ones too, across the ring's end.
  ctx->EffectSlotsClear();
  ctx->effectOldest = ctx->effectNext = 638;
  EffectDesc a, b, c, d;
  a.spawnSound = 0;
  b.spawnSound = 4;
  c.spawnSound = 200;
  d.spawnSound = 64;
  for (const EffectDesc& desc : {a, b, c, d}) ctx->EffectSpawn(desc);
  ASSERT_EQ(ctx->effectNext, 2);
  ctx->effectActive[639] = 0;
  ctx->effects[5].pendingSound = 4;  // outside the walk
  sound.Stop(ctx->seChannels[64]);
  scene->EffectSoundsPlay();
  EXPECT_TRUE(SoundEffectPlaying(0));
  EXPECT_TRUE(SoundEffectPlaying(4));
  EXPECT_TRUE(SoundEffectPlaying(64));
  EXPECT_EQ(ctx->effects[638].pendingSound, NoSound);
  EXPECT_EQ(ctx->effects[639].pendingSound, NoSound);
  EXPECT_EQ(ctx->effects[0].pendingSound, 200);
  EXPECT_EQ(ctx->effects[1].pendingSound, NoSound);
  EXPECT_EQ(ctx->effects[5].pendingSound, 4);

  // Silent in the match-over phase: everything is dropped.
  for (int id : {0, 4, 64}) sound.Stop(ctx->seChannels[id]);
  sound.Stop(p1.voices[7]);
  scene->exitRequest = kExitForward;
  p1.soundEffectRequest = 4;
  p2.voiceRequest = 0;
  ctx->effects[0].pendingSound = 0;
  scene->CharacterSoundsPlay();
  scene->EffectSoundsPlay();
  EXPECT_FALSE(SoundEffectPlaying(0));
  EXPECT_FALSE(SoundEffectPlaying(4));
  EXPECT_EQ(p1.soundEffectRequest, kRequestNone);
  EXPECT_EQ(p2.voiceRequest, kRequestNone);
  EXPECT_EQ(ctx->effects[0].pendingSound, NoSound);
  EXPECT_EQ(ctx->effects[5].pendingSound, 4);
  scene->exitRequest = kExitNone;
}

}  // namespace
