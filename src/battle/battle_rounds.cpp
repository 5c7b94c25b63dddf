// How a fight is framed: the round announcer, knock-outs and the round
// judge, the per-tick sound players, the function keys with the training
// presets and pause, and the replay stream's per-frame words and restart.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/replay_header.h"
#include "character/character_base.h"
#include "context/game_context.h"
#include "host/dik.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

// roundPhase values.
constexpr uint8_t kPhaseFighting = 0;
constexpr uint8_t kPhaseFirstRound = 1;
constexpr uint8_t kPhaseNextRound = 2;
constexpr uint8_t kPhaseAnnouncing = 99;

constexpr uint16_t kEffectFirstRoundCall = 27;
constexpr uint16_t kEffectRoundCall = 5;
constexpr uint16_t kEffectKnockOut = 19;
constexpr uint8_t kSoundRoundCallBase = 11;
constexpr uint8_t kSoundKnockOut = 29;
constexpr uint8_t kRoundNumberLast = 9;

// Knocked out, both of them: the reaction every class has.
constexpr uint16_t kActionDoubleKnockOut = 59;
// The winner of a round that does not decide the match freezes the fight
// this many ticks for both.
constexpr int16_t kKnockOutFreeze = 180;

constexpr int kSoundEffectLast = 64;
constexpr int kVoiceLast = 49;

// The training presets.
constexpr int16_t kHeatPresetStep = 5;
constexpr int16_t kHeatPresetLimit = 2000;  // reaching it clears the presets
constexpr int16_t kHeatPresetMax = 1000;
constexpr int16_t kLifePresetLow = 3332;
// A damaged replay word is brought into these ranges.
constexpr int16_t kLifePresetMax = 9999;

bool TrainingPresetMode(GameMode mode) {
  return mode == GameMode::Training || mode == GameMode::VersusCpu || mode == GameMode::Versus ||
         mode == GameMode::Replay;
}

int16_t Clamped(uint16_t word, int16_t low, int16_t high) { return std::clamp(static_cast<int16_t>(word), low, high); }

}  // namespace

void BattleScene::RoundCall() {
  GameContext& ctx = *gameContext;
  if (ctx.roundPhase != kPhaseFirstRound && ctx.roundPhase != kPhaseNextRound) return;
  EffectDesc desc;
  desc.protect = 0;
  desc.x = 160;
  desc.y = 120;
  desc.mirrored = 0;
  desc.blendMode = 2;
  desc.layer = 2;
  desc.screenFixed = 1;
  if (ctx.roundPhase == kPhaseFirstRound) {
    desc.action = kEffectFirstRoundCall;
    desc.spawnSound = NoSound;
  } else {
    desc.action = kEffectRoundCall;
    desc.spawnSound = static_cast<uint8_t>(kSoundRoundCallBase + ctx.roundNumber);
  }
  ctx.EffectSpawn(desc);
  ctx.roundPhase = kPhaseAnnouncing;
}

void BattleScene::RoundJudge() {
  GameContext& ctx = *gameContext;
  if (heatPreset != 0 || ctx.gameMode == GameMode::Training) return;
  CharacterBase& p1 = *player1;
  CharacterBase& p2 = *player2;

  if (ctx.roundOver != 0) {
    std::fill(std::begin(p1.pressed), std::end(p1.pressed), uint8_t{0});
    std::fill(std::begin(p2.pressed), std::end(p2.pressed), uint8_t{0});
    // Nobody may still be reeling (dashes excepted), and a decided match
    // has no next round.
    for (CharacterBase* c : {&p1, &p2}) {
      if (c->action >= kActionHitFirst && !c->IsDashing()) return;
    }
    if (exitRequest == kExitForward) return;
    ctx.roundOver = 0;
    // Only life is restored: positions, gauges, states and every class's
    // own meters carry over into the next round.
    p1.life = 9999;
    p2.life = 9999;
    ctx.roundPhase = kPhaseNextRound;
    return;
  }

  auto roundNumberAdvance = [&ctx] {
    if (ctx.roundNumber < kRoundNumberLast) ++ctx.roundNumber;
  };

  if (p1.life <= 0 && p2.life <= 0) {
    // A double knock-out never decides the match.
    const int last = ctx.roundsToWin - 1;
    for (CharacterBase* c : {&p1, &p2}) {
      int won = c->roundsWon + 1;
      if (won >= ctx.roundsToWin) won = last;
      c->roundsWon = static_cast<uint8_t>(std::max(won, 0));
      c->action = kActionDoubleKnockOut;
      c->SequenceRestart();
    }
    ctx.roundOver = 1;
    roundNumberAdvance();
    return;
  }

  CharacterBase* winner = nullptr;
  CharacterBase* loser = nullptr;
  if (p1.life <= 0 && p1.noKoTimer == 0) {
    winner = &p2;
    loser = &p1;
  } else if (p2.life <= 0 && p2.noKoTimer == 0) {
    winner = &p1;
    loser = &p2;
  } else {
    return;
  }

  winner->lifeBonus += winner->life;
  if (winner->roundsWon < ctx.roundsToWin - 1) {
    ++winner->roundsWon;
    p1.freezeOpponent = static_cast<int16_t>(p1.freezeOpponent + kKnockOutFreeze);
    p2.freezeOpponent = static_cast<int16_t>(p2.freezeOpponent + kKnockOutFreeze);
    loser->SequenceRestart();
    EffectDesc desc;
    desc.protect = 0;
    desc.action = kEffectKnockOut;
    desc.x = winner == &p1 ? 240 : 80;
    desc.y = 100;
    desc.mirrored = 0;
    desc.blendMode = 0;
    desc.layer = 2;
    desc.screenFixed = 1;
    desc.spawnSound = kSoundKnockOut;
    ctx.EffectSpawn(desc);
    ctx.roundOver = 1;
    roundNumberAdvance();
  } else {
    ++winner->roundsWon;
    loser->SequenceRestart();
    ctx.roundOver = 1;
    matchOverFade = 0;
    exitRequest = kExitForward;
    ctx.winnerSide = static_cast<uint8_t>(winner->side);
  }
}

void BattleScene::CharacterSoundsPlay() {
  GameContext& ctx = *gameContext;
  for (CharacterBase* c : {player1, player2}) {
    if (exitRequest == kExitForward) {
      // The slow motion of the match-over phase is silent.
      c->soundEffectRequest = kRequestNone;
      c->voiceRequest = kRequestNone;
      continue;
    }
    if (c->soundEffectRequest <= kSoundEffectLast) {
      sound->Play(ctx.seChannels[c->soundEffectRequest], 0);
      c->soundEffectRequest = kRequestNone;
    }
    if (c->voiceRequest <= kVoiceLast) {
      sound->Play(c->voices[c->voiceRequest], 0);
      c->voiceRequest = kRequestNone;
    }
  }
}

void BattleScene::EffectSoundsPlay() {
  GameContext& ctx = *gameContext;
  const int oldest = ctx.effectOldest;
  const int next = ctx.effectNext;
  if (oldest < 0 || oldest >= kEffectSlotCount || next < 0 || next >= kEffectSlotCount) return;
  const bool silent = exitRequest == kExitForward;
  // Every slot of the walk, live or not, oldest first; the walk runs every
  // tick over a pool that may be full, so it goes as two plain ranges.
  auto walk = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      uint8_t& pending = ctx.effects[i].pendingSound;
      if (silent) {
        pending = NoSound;
      } else if (pending <= kSoundEffectLast) {
        sound->Play(ctx.seChannels[pending], 0);
        pending = NoSound;
      }
    }
  };
  if (oldest <= next) {
    walk(oldest, next);
  } else {
    walk(oldest, kEffectSlotCount);
    walk(0, next);
  }
}

void BattleScene::TrainingPresetsCopy() {
  for (CharacterBase* c : {player1, player2}) {
    c->trainingHeat = heatPreset;
    c->trainingLife = lifePreset;
  }
}

void BattleScene::PollSystemKeys() {
  GameContext& ctx = *gameContext;
  // A lost keyboard leaves the state untouched: no key counts this frame.
  uint8_t keys[256] = {};
  input->KeyboardStateRead(keys);

  if (ctx.replayMode == ReplayMode::Play && ctx.replayFile.endFlag) {
    ctx.replayFile.endFlag = 0;
    exitRequest = kExitBack;
  }

  if (exitRequest == kExitNone) {
    if (ctx.gameMode == GameMode::Demo) {
      ctx.MenuInputUpdate();
      const bool button =
          ctx.menuPressed[0][0] || ctx.menuPressed[0][1] || ctx.menuPressed[1][0] || ctx.menuPressed[1][1];
      if (button || KeyDown(keys, DIK_ESCAPE)) {
        exitRequest = kExitBack;
        ctx.BgmStop();
        paused = 0;
      }
    }
    if (KeyDown(keys, DIK_ESCAPE) && exitRequest == kExitNone) {
      exitRequest = kExitBack;
      paused = 0;
    }
  }

  if (TrainingPresetMode(ctx.gameMode)) {
    bool acted = false;
    if (KeyDown(keys, DIK_F4) && ctx.roundPhase == kPhaseFighting && ctx.roundOver == 0) {
      heatPreset = static_cast<int16_t>(heatPreset + kHeatPresetStep);
      if (heatPreset > kHeatPresetLimit) heatPreset = 0;
      lifePreset = kLifePresetFull;
      acted = true;
    } else if (KeyDown(keys, DIK_F5) && functionKeyLatch == 0) {
      if (heatPreset != kHeatPresetMax) {
        heatPreset = kHeatPresetMax;
      } else if (lifePreset == kLifePresetLow) {
        // Cleared below, in this same frame.
        heatPreset = kHeatPresetLimit;
      } else {
        lifePreset = kLifePresetLow;
      }
      functionKeyLatch = 1;
      acted = true;
    }
    if (acted) TrainingPresetsCopy();
  }

  if (ctx.gameMode == GameMode::Training) {
    if (KeyDown(keys, DIK_F6) && functionKeyLatch == 0) {
      ctx.dummyStance = static_cast<uint8_t>(ctx.dummyStance >= 2 ? 0 : ctx.dummyStance + 1);
      functionKeyLatch = 1;
    } else if (KeyDown(keys, DIK_F7) && functionKeyLatch == 0) {
      ctx.dummyAutoGuard = ctx.dummyAutoGuard ? 0 : 1;
      functionKeyLatch = 1;
    }
  } else if (ctx.gameMode == GameMode::Replay && ctx.replayMode == ReplayMode::Record) {
    // Not latched: every frame F6 is down starts the recording again.
    if (KeyDown(keys, DIK_F6)) ReplayRestart();
  }

  if (KeyDown(keys, DIK_F8) && functionKeyLatch == 0) {
    paused = paused ? 0 : 1;
    functionKeyLatch = 1;
  }

  if (heatPreset == kHeatPresetLimit) {
    heatPreset = kHeatPresetNone;
    lifePreset = kLifePresetFull;
    for (CharacterBase* c : {player1, player2}) {
      c->trainingHeat = 0;
      c->trainingLife = 9999;
      c->life = 9999;
    }
  }

  functionKeyLatch =
      KeyDown(keys, DIK_F5) || KeyDown(keys, DIK_F6) || KeyDown(keys, DIK_F7) || KeyDown(keys, DIK_F8) ? 1 : 0;

  // The replay's words of this frame come before its ticks; a paused frame
  // has neither.
  if (paused == 0) {
    if (ctx.replayMode == ReplayMode::Play) {
      if (ctx.replayVersion > 0) {
        // A damaged word is brought into the range the keys can produce.
        heatPreset = Clamped(ctx.replayFile.ReadWord(), 0, kHeatPresetLimit);
        lifePreset = Clamped(ctx.replayFile.ReadWord(), 0, kLifePresetMax);
      } else {
        // Old files knew no presets and play with full heat: no round ends.
        heatPreset = kHeatPresetMax;
        lifePreset = kLifePresetFull;
      }
      TrainingPresetsCopy();
    } else if (ctx.replayMode == ReplayMode::Record) {
      ctx.replayFile.ReplaySave(static_cast<uint16_t>(heatPreset));
      ctx.replayFile.ReplaySave(static_cast<uint16_t>(lifePreset));
    }
  }
}

void BattleScene::ReplayRestart() {
  GameContext& ctx = *gameContext;
  if (ctx.gameMode != GameMode::Replay || ctx.replayMode != ReplayMode::Record) return;

  FadeRun(ctx.palette, {FadeRange{0, 255, FadePercentOut}}, FadeVolumeHold, ctx.bgmChannel);

  ctx.replayFile.Close();
  ctx.replayFile.OpenWrite(ReplaySlotFileName(ctx.replaySlotPage, ctx.replaySlotRow).c_str());
  ReplayHeader header;
  header.rosterIndex[0] = player1->rosterIndex;
  header.rosterIndex[1] = player2->rosterIndex;
  header.stageNumber = ctx.stageNumber;
  header.colour[0] = player1->colour;
  header.colour[1] = player2->colour;
  ReplayHeaderWrite(ctx.replayFile, header);

  ctx.BattleReset();
  player1->DataLoad();
  player2->DataLoad();
  player1->trainingHeat = heatPreset;
  player2->trainingHeat = heatPreset;

  ctx.roundPhase = kPhaseFirstRound;
  // A restart during the match-over slow motion starts a new fight: left in
  // that phase, the new recording would run one tick per frame and end after
  // the phase's remaining frames, and its playback, which runs the fight at
  // full pace, would read input words where it expects the presets. A leave
  // asked for this frame still leaves.
  if (exitRequest == kExitForward) exitRequest = kExitNone;
  CameraReset();
  ticksPerFrame = kTicksPerFrame;
  CameraUpdate();
  Draw();
  FadeRun(ctx.palette, {FadeRange{0, 255, FadePercentIn}});
}
