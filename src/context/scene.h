// A screen of the game, driven one frame at a time by the main loop. The
// battle and the front end implement it and the shell drives it, so it sits
// below all of them, beside the context it hands to every scene.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "host/host.h"
#include "platform/graphics.h"

class CharacterBase;
class GameContext;
class Input;
class Sound;

using SceneId = uint8_t;

enum : SceneId {
  kSceneTitle = 0,
  kSceneCharacterSelect = 1,
  kSceneLoading = 2,
  kSceneBattle = 3,
  kSceneNone = 4,
  kSceneResult = 5,
  kSceneOptions = 6,
  kSceneStaffRoll = 7,
  kSceneReplayMenu = 8,
  kSceneCount = 9,
};

// Scene::state values.
enum : uint8_t {
  kSceneRunning = 0,
  kSceneEnter = 1,
  kSceneEnterFade = 2,
  kSceneEnterPartialFade = 3,
  kSceneConstructing = 255,
};

// Scene::exitRequest values.
enum : uint8_t { kExitNone = 0, kExitBack = 1, kExitForward = 2 };

// Every blocking fade has this many steps.
constexpr int FadeSteps = 21;

// One palette range of a fade: entries [from, to) follow percent(k) toward
// black, or toward white.
struct FadeRange {
  uint8_t from;
  uint8_t to;
  int (*percent)(int step);
  bool toWhite = false;
};

// The percent functions the scenes fade with.
int FadePercentIn(int step);      // 0, 5, ..., 100
int FadePercentOut(int step);     // 100, 95, ..., 0
int FadePercentDim(int step);     // 100 down to 40
int FadePercentUndim(int step);   // 40 up to 100
int FadePercentDarkIn(int step);  // 0 up to 40
int FadePercentDarkOut(int step); // 40 down to 0

// Music volume functions, hundredths of a decibel.
int FadeVolumeLoading(int step);  // -500 - 100k
int FadeVolumeLeave(int step);    // -50k
int FadeVolumeSelect(int step);   // -25k
int FadeVolumeHold(int step);     // 0

// The pacing of one step of a blocking animation: busy-waits until waitMs
// have passed since t, then notes the time in t again.
void StepWait(uint32_t& t, uint32_t waitMs);

class Scene {
 public:
  Scene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot, GameContext* gameContext,
        Graphics* graphics, Input* input, Sound* sound);
  // Scenes are deleted through the table's base pointers.
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Draws the whole frame and presents it.
  virtual void Draw() = 0;
  // One frame; returns the scene to run next.
  virtual SceneId Update() = 0;
  virtual void PollSystemKeys() = 0;

  host::WindowHandle hwnd;
  CharacterBase* player1;
  CharacterBase* player2;
  CharacterBase** player1Slot;
  CharacterBase** player2Slot;
  GameContext* gameContext;
  Graphics* graphics;
  Input* input;
  Sound* sound;
  uint8_t state = kSceneConstructing;
  uint8_t exitRequest = kExitNone;
  PaletteEntry scenePalette[256] = {};

 protected:
  // The blocking fade: 21 steps of draw, palette, music volume, then a
  // busy-wait of 16 and 15 ms in turn. Nothing else runs meanwhile. source
  // is the palette the ranges fade from; volume, when given, steps the
  // music channel.
  void FadeRun(const PaletteEntry* source, std::initializer_list<FadeRange> ranges, int (*volume)(int step) = nullptr,
               uint16_t musicChannel = 0);
};
