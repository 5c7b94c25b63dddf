// The program: start-up, the main loop, the window procedure and shutdown.
#pragma once

#include <cstdint>
#include <functional>

#include "app/frame_pacer.h"
#include "context/scene.h"
#include "host/host.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"

class CharacterBase;
class GameContext;

class Shell {
 public:
  Shell();
  // The devices' teardown at exit, in the order Sound, Input, Graphics; it
  // finds nothing left when the window was closed the ordinary way.
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Start-up and the main loop. Returns 1000 after the window was closed,
  // 0 when the game could not start: the window could not be made, or the
  // data root holds no data set (which is then reported, once).
  int Run();

  // Builds the scene table at start-up; the game's scenes by default.
  std::function<void(Shell&)> sceneFactory;

  Graphics graphics;
  Input input;
  Sound sound;
  host::WindowHandle hwnd = nullptr;
  GameContext* gameContext = nullptr;
  CharacterBase* characterSlot[2] = {nullptr, nullptr};
  Scene* sceneTable[kSceneCount] = {};
  SceneId currentSceneId = kSceneTitle;
  host::Event frameEvent;
  host::Event pacerWaitEvent;
  FramePacer pacer{pacerWaitEvent, frameEvent};
  host::Thread pacerThread;

 private:
  static int64_t WindowProcEntry(host::WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam);
  int64_t WindowProc(host::WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam);
  void Shutdown();
};

// Creates the game's scenes into the shell's table.
void ScenesCreate(Shell& shell);
