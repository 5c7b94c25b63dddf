// The screen the program starts on and comes back to: the title picture with
// the main menu that either player can move and confirm, and the attract
// demo when nobody touches it.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/front_end_scene.h"

class TitleScene : public FrontEndScene {
 public:
  // Menu items, top to bottom.
  enum : int8_t {
    kItemLadder = 0,
    kItemVersusCpu = 1,
    kItemVersus = 2,
    kItemTraining = 3,
    kItemReplay = 4,
    kItemOptions = 5,
    kItemQuit = 6,
    kItemCount = 7,
  };
  // The demo starts once the idle count passes this: both players count,
  // so about 900 quiet frames.
  static constexpr uint32_t kDemoIdleLimit = 1800;

  TitleScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
             GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  SceneId Update() override;
  // Escape closes the window.
  void PollSystemKeys() override;

  // The title picture's colours down to 40 % and back, the menu's colours
  // kept: the options and the replay menu show the dimmed title behind them.
  void MenuDim();
  void MenuUndim();

  std::unique_ptr<Surface> overlayPicture;
  int8_t menuCursor = 0;
  // Per player: a held direction moves the cursor once.
  uint8_t verticalLatch[2] = {};
  // Frames times players without vertical input.
  uint32_t idleCount = 0;

 private:
  // To black with the music left at full volume.
  void FadeOut();
  // Performs the item under the cursor for the player who confirmed it;
  // returns the scene to run next, or kSceneTitle to stay.
  SceneId ItemPerform(int side);
};
