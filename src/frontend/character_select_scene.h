// Character, colour and stage select: each side moves a cursor over the grid
// of character cells, confirms a character (or lets a random pick choose
// one), chooses one of six colours, and in the two-character modes both
// sides then choose the stage on a scrolling list. Characters are created as
// soon as they are confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "frontend/front_end_scene.h"

// What one side of the select screen is doing.
enum class SelectSideState : int8_t {
  Choosing = 0,
  SlidingIn = 1,
  Cancelling = 2,
  Colour = 3,
  Stage = 4,
  Intro = 5,
  Decided = 6,
  StagePanelIn = 7,
  StagePanelOut = 8,
  StepNext = 9,
  StepPrevious = 10,
};

// One cell of the select grid: the roster indices of its neighbours and its
// position in the grid panel.
struct SelectCell {
  uint8_t up, down, left, right;
  int16_t x, y;
};

class CharacterSelectScene : public FrontEndScene {
 public:
  static constexpr int kGridSize = 25;
  static constexpr int kNamePlateCount = 24;
  static constexpr int kStageCount = 23;
  static constexpr int kColourCount = 6;
  // The colour of the ladder's computer side, which never chooses.
  static constexpr int8_t kParkedColour = -1;  // 255 as a byte
  static constexpr int16_t kRandomPickFrames = 120;
  // The cells reachable on the grid, in roster order.
  static constexpr uint8_t kReachableCells[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 20, 21, 23};

  CharacterSelectScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
                       GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  // kSceneCharacterSelect to stay, kSceneLoading when the choices are made,
  // kSceneTitle (kSceneReplayMenu while recording a replay) on cancel.
  SceneId Update() override;
  // Escape cancels; F1 reloads the key bindings, F2 to F4 load the presets
  // 1 to 3 when key.ini allows them.
  void PollSystemKeys() override;

  void Enter();
  // The current stage's preview and its colours.
  void StagePreviewLoad();
  // The side's portrait colours in its chosen colour.
  void PortraitPaletteLoad(int side);
  // True when a side may confirm the cell: its class exists and, without
  // the extra content, it is not one of the extra cells.
  bool CellChoosable(int cell) const;
  // True when the random pick may end on the cell.
  bool RandomPickMayEnd(int cell) const;
  // The side the ladder's computer plays.
  int LadderComputerSide() const;

  // Creates the character of rosterIndex for a side into its slot; the
  // roster factory unless a test puts its own.
  std::function<bool(uint8_t rosterIndex, CharacterBase** slot, uint8_t side)> characterCreate;
  // Whether the class of a roster index exists in this build.
  std::function<bool(uint8_t rosterIndex)> classBuilt;

  std::unique_ptr<Surface> overlayPicture;
  std::unique_ptr<Surface> stageStripPicture;
  std::unique_ptr<Surface> stagePreview;
  std::unique_ptr<Surface> portrait[2];
  uint8_t stageStripKey = 0;
  uint8_t stagePreviewKey = 0;
  uint8_t portraitKey[2] = {};

  SelectCell selectGrid[kGridSize] = {};
  int8_t namePlateRow[kNamePlateCount] = {};

  SelectSideState sideState[2] = {SelectSideState::Intro, SelectSideState::Intro};
  int8_t cursorCell[2] = {2, 9};
  int8_t colourChoice[2] = {};
  uint8_t stickHeld[2] = {};
  // Frames left of a random pick; side 0's is also the stage roulette's.
  int16_t randomTimer[2] = {};
  int16_t slideAngle[2] = {};
  int16_t portraitOffset[2] = {};
  int32_t introCounter[4] = {};
  double backgroundScroll = 0;
  double panelAY = 0;
  double panelBY = 0;
  double gridPanelY = 0;
  int32_t stagePanelSlide = 0;
  int32_t stageStepAngle = 0;

 private:
  // The per-side step of its state; a scene id when the screen leaves.
  bool SideStep(int side, SceneId& next);
  void ChoosingStep(int side);
  void SlidingInStep(int side);
  void CancellingStep(int side);
  // True when the ladder leaves right after the colour.
  bool ColourStep(int side);
  bool StageStep(int side);
  void JointSteps();
  void StageStepAnimate();
  void InputRoute();
  // The character of the side's cursor cell into its slot, with its
  // portrait.
  bool SideCharacterCreate(int side);
  void PortraitLoad(int side);
  void PortraitSlide(int side);
  void BothSides(SelectSideState value);
  // Fades out and sets up the ladder: black after the ladder's colour,
  // white after the stage.
  SceneId LeaveForward(bool toWhite);
  CharacterBase* SideCharacter(int side) const;
  CharacterBase** SideSlot(int side) const;

  void StageListDraw();
  void StripDraw(int32_t x, int32_t y, int stageUnwrapped, bool fromPreview);
  void OverlayDraw(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);
};
