// The game as it runs on the placeholder data set, headless: the start-up
// to the title, every screen's per-frame work through the real shell and
// scenes, a fight's peak memory, and the fight's simulation rate in real
// computer fights of every built class. The whole data set is generated once
// per run into a temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "app/shell.h"
#include "battle/battle_scene.h"
#include "bench_data_folder.h"
#include "bench_memory.h"
#include "character/character_base.h"
#include "characters/class_profiles.h"
#include "context/game_context.h"
#include "frontend/roster_factory.h"
#include "frontend/staff_roll_scene.h"
#include "frontend/title_scene.h"
#include "host/headless.h"
#include "korvantis_data/data_set.h"

namespace {

namespace hl = host::headless;

constexpr uint8_t kBixRosterIndex = 1;
// An animated stage: its sprites run and are drawn every frame.
constexpr uint8_t kAnimatedStage = 1;
// The computer's strongest level, and the game's ticks a second.
constexpr uint8_t kFightLevel = 4;
constexpr double kTicksPerSecond = 187.5;

const std::string& GameDataRoot() {
  static const BenchDataFolder folder("korvantis_scene_bench");
  static const std::string root = [] {
    datagen::DataSetGenerate(folder.Path());
    return folder.Path();
  }();
  return root;
}

void HeadlessGame() {
  const std::string& root = GameDataRoot();
  hl::Use();
  host::DataRootSet(root);
}

// Runs body inside the game: the shell's own start-up on the data set with
// the game's scenes created; the window closes after it.
void InGame(const std::function<void(Shell&)>& body) {
  HeadlessGame();
  Shell shell;
  shell.sceneFactory = [&body](Shell& s) {
    ScenesCreate(s);
    body(s);
    host::MessagePost(s.hwnd, host::kMsgClose);
  };
  shell.Run();
}

// One pass of the main loop's frame work for a scene.
SceneId Frame(Shell& s, SceneId id) {
  s.gameContext->frameParity ^= 1;
  s.sound.LoopUpdate(s.gameContext->bgmChannel);
  return s.sceneTable[id]->Update();
}

void SlotsEmpty(Shell& s) {
  for (CharacterBase*& c : s.characterSlot) {
    delete c;
    c = nullptr;
  }
}

// A versus fight between two computer-controlled characters (two bix
// unless given) on the animated stage, set up by the loading screen as after
// the select screen, the computer at `level` (the options' setting).
bool VersusLoad(Shell& s, uint8_t first = kBixRosterIndex, uint8_t second = kBixRosterIndex, uint8_t level = 2) {
  GameContext& ctx = *s.gameContext;
  SlotsEmpty(s);
  ctx.gameMode = GameMode::Versus;
  ctx.cpuControlled[0] = 1;
  ctx.cpuControlled[1] = 1;
  ctx.cpuLevel = level;
  ctx.stageNumber = kAnimatedStage;
  const uint8_t rosterIndex[2] = {first, second};
  for (uint8_t side = 0; side < 2; ++side) {
    if (!RosterCharacterCreate(ctx, rosterIndex[side], &s.characterSlot[side], &s.characterSlot[1 - side], side)) {
      return false;
    }
  }
  if (first == second) s.characterSlot[1]->colour = 1;
  return s.sceneTable[kSceneLoading]->Update() == kSceneBattle;
}

void FramesPerSecond(benchmark::State& state) {
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// From the shell's start to the title's first frames: the devices, the
// context's sounds, effect patterns and system pictures, and every scene
// with the pictures it loads when it is made.
void BM_StartUpToTitle(benchmark::State& state) {
  GameDataRoot();
  for (auto _ : state) {
    HeadlessGame();
    Shell shell;
    std::chrono::steady_clock::time_point shown;
    hl::FrameWaitHookSet([&shell, &shown] {
      if (hl::FrameWaitCount() == 1) {
        shown = std::chrono::steady_clock::now();
        host::MessagePost(shell.hwnd, host::kMsgClose);
      }
    });
    const auto start = std::chrono::steady_clock::now();
    shell.Run();
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    hl::FrameWaitHookSet(nullptr);
    if (shell.currentSceneId != kSceneTitle) state.SkipWithError("the title was not reached");
  }
}
BENCHMARK(BM_StartUpToTitle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The title with its menu, nobody pressing anything (the attract demo held
// off).
void BM_SceneTitle(benchmark::State& state) {
  InGame([&state](Shell& s) {
    auto* title = static_cast<TitleScene*>(s.sceneTable[kSceneTitle]);
    for (auto _ : state) {
      title->idleCount = 0;
      if (Frame(s, kSceneTitle) != kSceneTitle) state.SkipWithError("the title left");
    }
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneTitle)->Unit(benchmark::kMicrosecond);

// The select screen of a versus game: both sides choosing, its background
// scrolling and the panels in place.
void BM_SceneCharacterSelect(benchmark::State& state) {
  InGame([&state](Shell& s) {
    s.gameContext->gameMode = GameMode::Versus;
    for (auto _ : state) {
      if (Frame(s, kSceneCharacterSelect) != kSceneCharacterSelect) state.SkipWithError("the select screen left");
    }
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneCharacterSelect)->Unit(benchmark::kMicrosecond);

// The loading screen's one frame is the whole sequence: a loading picture
// faded in, the demo's fighters drawn and created, the stage and both bix
// loaded, the fade out.
void BM_SceneLoading(benchmark::State& state) {
  InGame([&state](Shell& s) {
    for (auto _ : state) {
      state.PauseTiming();
      SlotsEmpty(s);
      s.gameContext->gameMode = GameMode::Demo;
      state.ResumeTiming();
      if (Frame(s, kSceneLoading) != kSceneBattle) state.SkipWithError("the fight was not set up");
    }
    SlotsEmpty(s);
  });
}
BENCHMARK(BM_SceneLoading)->Unit(benchmark::kMillisecond);

// The fight scene as the game runs it: two computer-controlled bix on the
// animated stage, three ticks and the whole picture a frame. A fight that
// ends is set up again outside the timing. The counter peak_resident_MiB is
// the process's resident peak from the game's start-up through the fight.
void BM_SceneBattle(benchmark::State& state) {
  GameDataRoot();
  ResidentPeakReset();
  int fights = 0;
  InGame([&state, &fights](Shell& s) {
    bool ready = VersusLoad(s);
    ++fights;
    for (auto _ : state) {
      if (!ready) {
        state.PauseTiming();
        s.sceneTable[kSceneBattle]->state = kSceneEnter;
        ready = VersusLoad(s);
        ++fights;
        state.ResumeTiming();
        if (!ready) {
          state.SkipWithError("the fight was not set up");
          break;
        }
      }
      ready = Frame(s, kSceneBattle) == kSceneBattle;
    }
    SlotsEmpty(s);
  });
  FramesPerSecond(state);
  state.counters["fights"] = fights;
  state.counters["peak_resident_MiB"] = ResidentMiB("VmHWM");
}
BENCHMARK(BM_SceneBattle)->Unit(benchmark::kMicrosecond);

// The result screen after a versus fight won by player 1: the pose, the
// sliding panels and tiles, nobody pressing anything.
void BM_SceneResult(benchmark::State& state) {
  InGame([&state](Shell& s) {
    if (!VersusLoad(s)) {
      state.SkipWithError("the fight was not set up");
      return;
    }
    s.gameContext->winnerSide = 0;
    for (auto _ : state) {
      if (Frame(s, kSceneResult) != kSceneResult) state.SkipWithError("the result screen left");
    }
    SlotsEmpty(s);
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneResult)->Unit(benchmark::kMicrosecond);

// The fight's simulation as the game runs it, drawing off: a class against
// bix, both played by the computer at level 4, from the loading screen's
// set-up to the knock-out; the next fight is set up outside the timing. The
// game runs 187.5 ticks a second (62.5 frames of three); times_real_time is
// the rate over that.
void BM_FightSimulation(benchmark::State& state, const ClassProfile* profile) {
  GameDataRoot();
  double ticks = 0;
  int fights = 0;
  InGame([&](Shell& s) {
    GameContext& ctx = *s.gameContext;
    auto* battle = static_cast<BattleScene*>(s.sceneTable[kSceneBattle]);
    bool ready = false;
    for (auto _ : state) {
      if (!ready) {
        state.PauseTiming();
        host::Srand(static_cast<uint32_t>(1000 + fights));
        battle->state = kSceneEnter;
        // A match of two won rounds, the versus game's own.
        ctx.roundsToWin = 2;
        ready = VersusLoad(s, profile->rosterIndices[0], kBixRosterIndex, kFightLevel);
        ctx.drawEveryFrame = 0;
        ++fights;
        state.ResumeTiming();
        if (!ready) {
          state.SkipWithError("the fight was not set up");
          break;
        }
      }
      // Never drawn: the parity of a frame that draws only every second one.
      ctx.frameParity = 0;
      ready = battle->Update() == kSceneBattle;
      // The last frame of the match-over ends it before its ticks.
      if (ready) ticks += battle->ticksPerFrame;
    }
    SlotsEmpty(s);
  });
  state.counters["ticks_per_second"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
  state.counters["times_real_time"] = benchmark::Counter(ticks / kTicksPerSecond, benchmark::Counter::kIsRate);
  state.counters["fights"] = fights;
}

// One line per built class.
const bool kFightSimulationsRegistered = [] {
  for (const ClassProfile* profile : kClassProfiles) {
    benchmark::RegisterBenchmark((std::string("BM_FightSimulation/") + profile->dataName).c_str(), BM_FightSimulation,
                                 profile)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void BM_SceneOptions(benchmark::State& state) {
  InGame([&state](Shell& s) {
    for (auto _ : state) {
      if (Frame(s, kSceneOptions) != kSceneOptions) state.SkipWithError("the options screen left");
    }
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneOptions)->Unit(benchmark::kMicrosecond);

void BM_SceneReplayMenu(benchmark::State& state) {
  InGame([&state](Shell& s) {
    for (auto _ : state) {
      if (Frame(s, kSceneReplayMenu) != kSceneReplayMenu) state.SkipWithError("the replay menu left");
    }
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneReplayMenu)->Unit(benchmark::kMicrosecond);

// The staff roll scrolling; it is kept in its scrolling part, before the
// picture stops.
void BM_SceneStaffRoll(benchmark::State& state) {
  InGame([&state](Shell& s) {
    auto* roll = static_cast<StaffRollScene*>(s.sceneTable[kSceneStaffRoll]);
    Frame(s, kSceneStaffRoll);  // the fade-in
    for (auto _ : state) {
      if (roll->scrollPosition > StaffRollScene::kScrollStop - 100) roll->scrollPosition = 1;
      if (Frame(s, kSceneStaffRoll) != kSceneStaffRoll) state.SkipWithError("the staff roll ended");
    }
  });
  FramesPerSecond(state);
}
BENCHMARK(BM_SceneStaffRoll)->Unit(benchmark::kMicrosecond);

}  // namespace
