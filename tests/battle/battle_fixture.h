// A fight as the battle set-up leaves it, on the headless backend: two test
// characters loaded into the character slots, a game context with its
// pictures made in memory, and the battle scene driven frame by frame the
// way the main loop drives it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/stage_animation.h"
#include "context/context_fixture.h"
#include "datakit/data_folder.h"
#include "datakit/pattern_writer.h"
#include "datakit/wav_writer.h"
#include "host/dik.h"
#include "host/headless.h"
#include "support/fight_rig.h"

// The scene with every picture it draws noted in a shared log.
class SpyBattle : public BattleScene {
 public:
  using BattleScene::BattleScene;
  void Draw() override {
    if (log) log->push_back("Draw");
    ++draws;
    if (onDraw) onDraw();
    BattleScene::Draw();
  }
  std::vector<std::string>* log = nullptr;
  std::function<void()> onDraw;
  // Called after each tick of a frame, for what must hold tick by tick.
  std::function<void()> onTick;
  int draws = 0;

 protected:
  void TickRun() override {
    BattleScene::TickRun();
    if (onTick) onTick();
  }
};

// A stage animation that notes its calls.
class SpyStage : public StageAnimation {
 public:
  explicit SpyStage(std::vector<std::string>* log_) : log(log_) {}
  void Update() override {
    log->push_back("stage Update");
    if (onUpdate) onUpdate();
  }
  void Draw(int32_t camX, int32_t camY, uint8_t layer) override {
    log->push_back("stage Draw " + std::to_string(layer));
    lastCamX = camX;
    lastCamY = camY;
  }
  std::vector<std::string>* log;
  std::function<void()> onUpdate;
  int32_t lastCamX = 0;
  int32_t lastCamY = 0;
};

// Sequences 0 to 199 with a standing body of hurt and push boxes (40 x 80,
// anchored at its feet), and attack 200 whose second frame strikes up to 60
// pixels ahead for 1500, with 59 as its air reaction.
inline void BodiesAndAnAttack(CharacterData& data) {
  data.patterns.clear();
  auto body = [](int32_t duration, int32_t picture) {
    datakit::PatternFrameData f = datakit::PatternFrame(duration, picture);
    f.width = 40;
    f.height = 80;
    f.anchorX = 20;
    f.anchorY = 80;
    f.hurtBoxes[0] = Box{0, 0, 40, 80};
    f.pushBox = Box{5, 0, 35, 80};
    f.flags = kFrameStanding;
    return f;
  };
  for (int id = 0; id < 200; ++id) {
    datakit::PatternData p;
    p.id = id;
    p.frames = {body(2, 0), body(3, 1)};
    data.patterns.push_back(p);
  }
  datakit::PatternData attack;
  attack.id = 200;
  attack.frames = {body(1, 0), body(2, 1), body(2, 0)};
  attack.frames[1].attackBoxes[0] = Box{20, 10, 80, 40};
  attack.frames[1].damage = 1500;
  attack.frames[1].attackFlags = 0x10;  // medium strength
  attack.frames[1].airReaction = 59;
  data.patterns.push_back(attack);
}

class BattleTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    data = CharacterData::Small();
    // The life-bar pictures every class has.
    data.patterns.push_back(datakit::PatternSequence(45, {1}));
    data.patterns.push_back(datakit::PatternSequence(48, {1}));
    datakit::DataFolderMake(dir.path(), "replay");
    datakit::DataFolderMake(dir.path(), "system\\testchr");
  }

  void TearDown() override {
    scene.reset();
    for (CharacterBase*& slot : slots) {
      delete slot;
      slot = nullptr;
    }
    ctx.reset();
  }

  // The context after the test has written its files: sound effects and
  // effect patterns loaded, as at start-up, and reset for a fight.
  void ContextMake() {
    data.Write(dir.path());
    ctx = Make();
    ctx->SoundEffectsLoad();
    ctx->EffectPatternsLoad();
    ctx->gameMode = GameMode::Versus;
    ctx->roundsToWin = 2;
    ctx->drawEveryFrame = 1;
    ctx->BattleReset();
  }

  TestCharacter& Fighter(int side) { return *static_cast<TestCharacter*>(slots[side]); }

  // Both characters created and loaded, as the select screen and the battle
  // set-up leave them.
  void Fighters() {
    for (int side = 0; side < 2; ++side) {
      delete slots[side];
      auto* c = new TestCharacter(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
      c->cpuControlled = ctx->cpuControlled[side];
      slots[side] = c;
    }
    for (CharacterBase* c : slots) c->DataLoad();
  }

  void SceneMake() {
    scene = std::make_unique<SpyBattle>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  }

  // Everything up to the first frame.
  void Ready() {
    ContextMake();
    Fighters();
    SceneMake();
  }

  // One main-loop pass with exactly these keys held.
  SceneId Frame(const std::vector<uint8_t>& keys = {}) {
    host::headless::KeysClear();
    for (uint8_t key : keys) host::headless::KeySet(key, true);
    ctx->frameParity ^= 1;
    return scene->Update();
  }
  // One pass with both players' input bytes held.
  SceneId FrameInput(uint8_t player1, uint8_t player2 = 0, const std::vector<uint8_t>& keys = {}) {
    host::headless::KeysClear();
    InputKeysSet(input, 0, player1);
    InputKeysSet(input, 1, player2);
    for (uint8_t key : keys) host::headless::KeySet(key, true);
    ctx->frameParity ^= 1;
    return scene->Update();
  }
  // Frames without keys until the round is being fought (at most limit).
  void UntilFighting(int limit = 400) {
    for (int i = 0; i < limit && !(ctx->roundPhase == 0 && ctx->roundOver == 0); ++i) Frame();
    ASSERT_EQ(ctx->roundPhase, 0);
    ASSERT_EQ(ctx->roundOver, 0);
  }

  // A quiet sound long enough to be seen playing after a frame.
  static const std::string& LongSound() {
    static const std::string bytes = datakit::WavBytes(datakit::WavFormat{1, 11025, 8}, std::string(11025 * 4, '\x81'));
    return bytes;
  }
  void SoundEffectWrite(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "wave/se/%02d.wav", id);
    dir.Write(name, LongSound());
  }
  bool SoundEffectPlaying(int id) { return sound.IsPlaying(ctx->seChannels[id]); }

  uint8_t ScreenAt(int x, int y) {
    return host::headless::FramePixels()[static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x)];
  }

  CharacterData data;
  std::unique_ptr<GameContext> ctx;
  CharacterBase* slots[2] = {nullptr, nullptr};
  std::unique_ptr<SpyBattle> scene;
};
