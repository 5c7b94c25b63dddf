// The battle on the placeholder data: one whole frame with a busy screen
// (three ticks, the camera, every layer drawn and presented on the headless
// backend). The fight's simulation rate in real fights is in scene_bench.cpp.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "battle/battle_scene.h"
#include "bench_data_folder.h"
#include "bench_memory.h"
#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "context/game_context.h"
#include "host/headless.h"
#include "korvantis_data/character.h"
#include "korvantis_data/parts.h"
#include "korvantis_data/roster.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

// The parts of the placeholder set a fight on stage 1 between two bix figures
// reads, generated once per run.
const std::string& DataRoot() {
  static const BenchDataFolder folder("korvantis_battle_bench");
  static const std::string root = [] {
    const std::string path = folder.Path();
    datagen::DataWriter out(path);
    out.Folder("");
    out.Folder("replay");
    datagen::ObjectPictureWrite(out);
    datagen::EffectsWrite(out);
    datagen::StagesWrite(out);
    for (const datagen::ClassInfo& info : datagen::Classes()) {
      if (info.dataName != "bix") continue;
      out.Folder("bix\\wave");
      datagen::CharacterBuilder builder(info);
      datagen::CommonStates(builder);
      datagen::CommonObjects(builder);
      if (info.moves) info.moves(builder);
      builder.PicturesWrite(out);
      builder.PatternsWrite(out, "bix.pat");
    }
    return path;
  }();
  return root;
}

int PictureMaxOf(const std::string& name) {
  for (const datagen::ClassInfo& info : datagen::Classes()) {
    if (info.dataName == name) return info.pictureMax;
  }
  return 0;
}

// A character that walks to and fro, loops its sequences, trails ghosts and
// keeps a dozen sub-objects with shadows around it.
class BenchCharacter : public CharacterBase {
 public:
  BenchCharacter(CharacterBase** opponent, GameContext* ctx, Graphics* g, Input* in, Sound* s, int8_t side)
      : CharacterBase(opponent, ctx, g, in, s, side) {
    std::snprintf(dataName, sizeof dataName, "bix");
    pictureMax = static_cast<uint16_t>(PictureMaxOf("bix"));
  }
  void DrawOverlay() override {}
  void CommandRead() override { command = CommandNone; }
  void GroundControl() override { CharacterBase::GroundControl(); }
  void ActionSelect() override {}
  void CpuThink() override {}
  void ActionPre() override {}
  void ActionRun() override {
    ++ticks;
    const bool forward = (ticks / 240) % 2 == 0;
    if (action != (forward ? kActionWalkForward : kActionWalkBack)) {
      action = forward ? kActionWalkForward : kActionWalkBack;
      SequenceRestart();
      AfterimageStart(4);
    }
    vx = forward ? 1.5 : -1.5;
    if (++frameTimer >= CurrentFrame().sprite.duration) {
      frameTimer = 0;
      if (++frame >= FrameCount(action)) frame = 0;
    }
  }
  void ObjectUpdate() override {
    // Keep twelve sub-objects circling, half behind and half in front.
    if (ticks % 20 == 0) {
      ObjectDesc desc;
      ObjectDescInit(desc);
      desc.action = 0;
      desc.x = x + 40 * facing;
      desc.y = -30 - (ticks % 60);
      desc.facing = facing;
      desc.layer = static_cast<uint8_t>((ticks / 20) % 2);
      desc.shadowOn = 1;
      const int16_t slot = objectNext;
      ObjectSpawn(desc);
      objects[slot].vx = 0.5;
      if (++spawned > 12) ObjectRemove(objectOldest);
    }
  }
  int ticks = 0;
  int spawned = 0;
};

struct Fight {
  Fight() {
    host::headless::Use();
    host::DataRootSet(DataRoot());
    host::WindowClassRegister("KORVANTIS", host::DefaultWindowProc);
    hwnd = host::WindowCreate("KORVANTIS", "KORVANTIS");
    graphics.Init(hwnd, 0);
    input.Init(hwnd);
    sound.Init(hwnd);
    ctx = std::make_unique<GameContext>(&graphics, &input, &sound);
    ctx->EffectPatternsLoad();
    ctx->SystemPicturesLoad();
    ctx->stageNumber = 1;
    ctx->PictureLoad(ctx->stagePicture, "system\\bg\\bg01.dat", 0, StageColourBase);
    ctx->PictureLoad(ctx->backdropPicture, "system\\bg\\bg01b.dat", 0, SystemColourBase);
    graphics.PaletteLoad(ctx->palette, "system\\bg\\bg01.dat", 0, StageColourBase, 94);
    ctx->stageAnimation = StageAnimationCreate(&graphics, 1);
    // Training: no round ends, the fight runs for ever.
    ctx->gameMode = GameMode::Training;
    ctx->roundsToWin = 2;
    ctx->drawEveryFrame = 1;
    ctx->effectBursts = 1;
    ctx->BattleReset();
    for (int side = 0; side < 2; ++side) {
      slots[side] =
          new BenchCharacter(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
    }
    for (CharacterBase* c : slots) c->DataLoad();
    graphics.BlendTablesBuild(ctx->palette);
    scene = std::make_unique<BattleScene>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
    ctx->frameParity = 1;
    scene->Update();  // the entering frame with its fade-in
  }
  ~Fight() {
    scene.reset();
    for (CharacterBase*& c : slots) {
      delete c;
      c = nullptr;
    }
    ctx.reset();
    sound.Release();
    input.Release();
    graphics.Release();
  }

  // Sparks on every layer, a combo counter and a juggle bar on show.
  void Busy(int n) {
    for (int k = 0; k < 6; ++k) {
      EffectDesc spark;
      spark.action = static_cast<uint16_t>((n + k) % 20);
      spark.x = 80 + (n * 37 + k * 53) % 480;
      spark.y = -10.0 - (n * 13 + k * 29) % 120;
      spark.layer = static_cast<uint8_t>(k % 4);
      spark.blendMode = static_cast<uint8_t>(k % 3);
      ctx->EffectSpawn(spark);
    }
    for (CharacterBase* c : slots) {
      c->comboShownHits = 12;
      c->comboShownTimer = 100;
      c->comboShownDamage = 3456;
      c->power = 2500;
      c->heat = 700;
      c->hurtGauge = 120;
    }
  }

  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
  Input input;
  Sound sound;
  std::unique_ptr<GameContext> ctx;
  CharacterBase* slots[2] = {nullptr, nullptr};
  std::unique_ptr<BattleScene> scene;
};

// The counter peak_resident_MiB is the resident peak from the fight's set-up
// on (the process's size then included).
void BM_BattleFrame(benchmark::State& state) {
  DataRoot();
  ResidentPeakReset();
  Fight fight;
  int n = 0;
  for (auto _ : state) {
    fight.Busy(n++);
    fight.ctx->frameParity = 1;
    benchmark::DoNotOptimize(fight.scene->Update());
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_resident_MiB"] = ResidentMiB("VmHWM");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
