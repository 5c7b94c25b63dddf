#include "app/shell.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "character/character_base.h"
#include "context/game_context.h"
#include "platform/config_file.h"

namespace {
constexpr const char* kWindowName = "KORVANTIS";
// The one shell whose window is open; the window procedure reaches it here.
Shell* g_running = nullptr;

// The display's set-up ran to its last step (the back buffer).
bool DisplayReady(const Graphics& graphics) {
  return graphics.Initialised() && graphics.primarySurface && graphics.backBuffer;
}

// The audio device exists (a stream it would not start still loads sounds).
bool AudioReady(const Sound& sound) { return sound.directSound; }

// Started in a folder without the game's data, the game would only show a
// black window: it says where it looked and how a data set is made.
void NoDataSetReport() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::canonical(host::DataRoot(), error);
  if (error) folder = host::DataRoot();
  const std::string text = "No KORVANTIS data set in " + folder.string() +
                           ": none of the files the game starts with is there.\n"
                           "Make one with  korvantis-data FOLDER  (built as "
                           "build/release/tools/korvantis_data/korvantis-data) and start the game in FOLDER, "
                           "or start it with tools/play.sh, which does both.";
  host::MessageBox(nullptr, text.c_str(), "ERROR");
}
}  // namespace

Shell::Shell() : sceneFactory(ScenesCreate) {}

Shell::~Shell() {
  sound.Release();
  input.Release();
  graphics.Release();
}

int Shell::Run() {
  if (!host::WindowClassRegister(kWindowName, &Shell::WindowProcEntry)) return 0;
  if (!GameContext::StartFilesPresent()) {
    NoDataSetReport();
    return 0;
  }
  hwnd = host::WindowCreate(kWindowName, kWindowName);
  if (!hwnd) return 0;
  g_running = this;
  host::WindowShow(hwnd);
  host::Srand(static_cast<uint32_t>(host::TimeSeconds()));

  // The first wait of either thread returns at once.
  pacerWaitEvent.Reset();
  frameEvent.Reset();
  pacerWaitEvent.Set();
  frameEvent.Set();
  // Under virtual time the frame signal is given at once; no clock thread.
  if (!host::ClockIsVirtual()) pacerThread.Start(FramePacerThread, &pacer, true);
  host::CursorShow(false);

  graphics.Init(hwnd, ConfigByteRead(32));
  input.Init(hwnd);
  sound.Init(hwnd);
  // The start-up preset of key.ini, else its first binding set.
  if (uint8_t preset = ConfigByteRead(156); preset != 0) {
    input.BindingsLoadPreset(preset);
  } else {
    input.BindingsLoad();
  }

  // A device that failed has reported it and asked for the window to close;
  // until that request is handled nothing is loaded through it: sounds need
  // the audio device, pictures a display whose set-up went through.
  gameContext = new GameContext(&graphics, &input, &sound);
  if (AudioReady(sound)) gameContext->SoundEffectsLoad();
  gameContext->EffectPatternsLoad();
  if (DisplayReady(graphics)) gameContext->SystemPicturesLoad();

  characterSlot[0] = nullptr;
  characterSlot[1] = nullptr;
  if (sceneFactory) sceneFactory(*this);
  currentSceneId = kSceneTitle;

  host::Message message;
  for (;;) {
    if (host::MessagePeek()) {
      if (!host::MessageGet(message)) break;
      host::MessageDispatch(message);
      continue;
    }
    if (gameContext) gameContext->frameParity ^= 1;
    Scene* scene = currentSceneId < kSceneCount ? sceneTable[currentSceneId] : nullptr;
    if (scene) {
      sound.LoopUpdate(gameContext ? gameContext->bgmChannel : NoChannel);
      currentSceneId = scene->Update();
    }
    frameEvent.Wait();
  }
  g_running = nullptr;
  return static_cast<int>(message.wParam);
}

int64_t Shell::WindowProcEntry(host::WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam) {
  if (g_running) return g_running->WindowProc(window, id, wParam, lParam);
  return host::DefaultWindowProc(window, id, wParam, lParam);
}

int64_t Shell::WindowProc(host::WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam) {
  switch (id) {
    case host::kMsgActivateApp: return 0;
    case host::kMsgDestroy: Shutdown(); return 0;
    default: return host::DefaultWindowProc(window, id, wParam, lParam);
  }
}

void Shell::Shutdown() {
  for (Scene*& scene : sceneTable) {
    delete scene;
    scene = nullptr;
  }
  delete gameContext;
  gameContext = nullptr;
  for (CharacterBase*& character : characterSlot) {
    delete character;
    character = nullptr;
  }
  sound.Release();
  input.Release();
  graphics.Release();
  pacer.Stop();
  pacerThread.Join();
  host::QuitPost(1000);
}
