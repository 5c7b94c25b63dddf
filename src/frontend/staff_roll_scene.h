// The credits after the ladder is cleared: a tall picture scrolled upward over
// the staff-roll music, ended early by any button.
#pragma once

#include <cstdint>

#include "frontend/front_end_scene.h"

class StaffRollScene : public FrontEndScene {
 public:
  // The picture stops at this top row; the roll ends once the position
  // passes kScrollEnd, so the last screen holds for a while.
  static constexpr int kScrollStop = 2280;
  static constexpr double kScrollEnd = 2800;

  StaffRollScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
                 GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  SceneId Update() override;
  // Escape does nothing here.
  void PollSystemKeys() override;

  // The top row of the shown window; 0 whenever the scene is not running.
  double scrollPosition = 0;
  // A button was pressed; the roll ends on the next frame.
  int32_t skipRequested = 0;
};
