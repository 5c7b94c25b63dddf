// The replay menu: 81 replay slots on 9 pages of 9 rows over the dimmed
// title. For a chosen slot the player plays the stored replay, records a new
// one (asking before a stored one is overwritten) or cancels. Every replay
// fight comes back here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "context/replay_file.h"
#include "frontend/front_end_scene.h"

class ReplayMenuScene : public FrontEndScene {
 public:
  ReplayMenuScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
                  GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  // kSceneReplayMenu to stay, kSceneLoading to play, kSceneCharacterSelect
  // to record, kSceneTitle when left.
  SceneId Update() override;
  void PollSystemKeys() override;

  enum : uint8_t {
    kPhaseChoosing = 0,
    kPhaseOpening = 1,
    kPhaseActions = 2,
    kPhaseClosing = 3,
    kPhaseOverwrite = 4,
  };
  enum : int8_t { kActionPlay = 0, kActionRecord = 1, kActionCancel = 2 };
  enum : int8_t { kOverwriteYes = 0, kOverwriteNo = 1 };
  // Row 9 of every page is the way back.
  static constexpr int8_t kBackRow = kReplaySlotRows;
  static constexpr int kSlotCount = kReplaySlotPages * kReplaySlotRows;

  // Resets the panel, rescans every slot and shows the menu: with a fade-in
  // after a replay fight, at once over the dimmed title otherwise.
  void Enter();
  // Entry 193 is left alone by both.
  void FadeOut();
  void FadeIn();

  // False for the back row and anything else outside the 81 slots.
  bool SlotExists(int page, int row) const;

  std::unique_ptr<Surface> overlayPicture;

  uint8_t menuPhase = kPhaseChoosing;
  int8_t slotRow = 0;
  int8_t slotPage = 0;
  int8_t actionChoice = kActionPlay;
  int8_t overwriteChoice = kOverwriteYes;
  uint8_t stickHeld[2] = {};
  // Index page * 9 + row.
  std::array<uint8_t, kSlotCount> slotExists = {};
  // The two roster indices of each stored replay, as its header gives them.
  std::array<std::array<uint16_t, 2>, kSlotCount> slotRoster = {};
  double panelAngle = 0;
  double panelShift = 0;

 private:
  void SlotsProbe();
  // One player's pass; false when the scene leaves for a replay fight.
  bool PlayerPass(int player);
  void ChoosingPass(int player);
  // True when the play was started.
  bool ActionsPass(int player);
  void OverwritePass(int player);
  // Asks for a recording into the chosen slot, or reports a slot that
  // cannot be written and closes the panel.
  void RecordRequest();
  void OverlayDraw(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);
};
