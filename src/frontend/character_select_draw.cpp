// The select screen's frame: scrolling background, the two sliding panels,
// both sides' portraits and name plates, the alternate-colour markers, the
// grid with its cursors and, in the stage phase, the stage list.
#include <cmath>

#include "context/game_context.h"
#include "frontend/character_select_scene.h"
#include "frontend/menu_common.h"

namespace {

// Rectangles of the overlay picture.
constexpr int kGridPanelX = 24, kGridPanelY = 0, kGridPanelW = 166, kGridPanelH = 171;
// These panels span the full screen width from overlay x 0. The middle band starts at overlay y
// 212 and the lower band at 348.
constexpr int kMiddlePanelY = 212, kMiddlePanelH = 136;
constexpr int kLowerPanelY = 348, kLowerPanelH = 95;
constexpr int kCursor1X = 7, kCursor1Y = 172, kCursor1W = 34, kCursor1H = 37;
constexpr int kCursor2X = 42, kCursor2Y = 172, kCursor2W = 41, kCursor2H = 36;
constexpr int kMarkerX = 115, kMarkerY = 172, kMarkerW = 63, kMarkerH = 19;
// Name plates are stacked at y 443 + 34 × row. Player 1's column starts at overlay x 0 and player
// 2's at 160.
constexpr int kPlateY = 443, kPlateW = 160, kPlateH = 34;
constexpr int kLockedStripX = 1, kLockedStripY = 1531;
// Every stage strip, in all.dat, a preview or the overlay's locked one.
constexpr int kStripX = 1, kStripW = 296, kStripH = 69;

// Where the grid panel and the cursors land on the screen.
constexpr int kGridScreenX = 77;
// The grid is drawn at gridPanelY + 40. At rest (0) it lies at y 40; at Enter's -480 it is far
// above the screen.
constexpr int kGridScreenTop = 40;
constexpr int kCursor1DX = 36, kCursor1DY = 20;
constexpr int kCursor2DX = 38, kCursor2DY = 25;

// Strip k below the top rests at y 55 + 30k; for example k = 2 rests at 115. With the stage panel
// closed, every strip falls to 55 + 190 = 245.
constexpr int kStripTop = 55;
constexpr int kStripPitch = 30;
constexpr int kStripDrop = 190;

using menu_math::Cos;
using menu_math::Sin;
using menu_math::Trunc;

}  // namespace

// Source and destination have the same size, so overlay pieces are copied unscaled, keyed on the
// overlay's top-left colour.
void CharacterSelectScene::OverlayDraw(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  Rect dst, src;
  graphics->BltMasked(RectMake(dst, x, y, w, h), overlayPicture.get(), RectMake(src, sx, sy, w, h), overlayColourKey,
                      0);
}

void CharacterSelectScene::Draw() {
  const GameContext& ctx = *gameContext;
  const bool ladder = ctx.gameMode == GameMode::Ladder;
  Rect dst, src;

  // The background scrolls only vertically: its source rows start at backgroundScroll.
  graphics->BltMasked(RectMake(dst, 0, 0, kScreenWidth, kScreenHeight), backgroundPicture.get(),
                      RectMake(src, 0, Trunc(backgroundScroll), kScreenWidth, kScreenHeight), 0, 0);
  OverlayDraw(0, Trunc(panelAY), 0, kLowerPanelY, kScreenWidth, kLowerPanelH);
  OverlayDraw(0, Trunc(panelBY), 0, kMiddlePanelY, kScreenWidth, kMiddlePanelH);

  for (int side = 0; side < 2; ++side) {
    // A side whose state value is 0 or below shows no portrait, plate or marker, and neither does
    // the ladder's computer side.
    if (static_cast<int>(sideState[side]) <= 0) continue;
    if (ladder && side == LadderComputerSide()) continue;
    const int32_t offset = portraitOffset[side];
    // Portraits rest at x -80 and 80 and move outward by portraitOffset, which is 300 when fully
    // out.
    if (side == 0) {
      graphics->BltMasked(RectMake(dst, -80 - offset, 0, kScreenWidth, kScreenHeight), portrait[0].get(),
                          RectMake(src, 0, 0, kScreenWidth, kScreenHeight), portraitKey[0], 1);
    } else {
      graphics->BltMasked(RectMake(dst, 80 + offset, 0, kScreenWidth, kScreenHeight), portrait[1].get(),
                          RectMake(src, 0, 0, kScreenWidth, kScreenHeight), portraitKey[1], 0);
    }
    const int cell = cursorCell[side];
    // Cells outside the plate table, and cells whose row is -1 (17 and 22), get no plate.
    const int row = cell >= 0 && cell < kNamePlateCount ? namePlateRow[cell] : -1;
    if (row >= 0) {
      // Plates move by half the portrait's offset. At offset 300, player 1's plate lies at x -150
      // and player 2's at 310.
      const int32_t plateX = side == 0 ? -(offset / 2) : offset / 2 + 160;
      OverlayDraw(plateX, 190, kPlateW * side, kPlateY + kPlateH * row, kPlateW, kPlateH);
    }
    if (ctx.altPalette[side]) OverlayDraw(side == 0 ? 30 : 227, 20, kMarkerX, kMarkerY, kMarkerW, kMarkerH);
  }

  OverlayDraw(kGridScreenX, Trunc(gridPanelY + kGridScreenTop), kGridPanelX, kGridPanelY, kGridPanelW, kGridPanelH);

  // Cursors are drawn only while the grid is at rest. Player 1's cursor comes last, so it covers
  // player 2's when both are on the same cell.
  if (gridPanelY == 0) {
    const int computer = ladder ? LadderComputerSide() : -1;
    if (computer != 1) {
      const SelectCell& cell = selectGrid[cursorCell[1]];
      OverlayDraw(cell.x + kCursor2DX, cell.y + kCursor2DY, kCursor2X, kCursor2Y, kCursor2W, kCursor2H);
    }
    if (computer != 0) {
      const SelectCell& cell = selectGrid[cursorCell[0]];
      OverlayDraw(cell.x + kCursor1DX, cell.y + kCursor1DY, kCursor1X, kCursor1Y, kCursor1W, kCursor1H);
    }
  }

  const SelectSideState s = sideState[0];
  // The list is drawn in every state of the stage phase, but never in ladder mode.
  if (!ladder && (s == SelectSideState::Stage || s == SelectSideState::StagePanelIn ||
                  s == SelectSideState::StagePanelOut || s == SelectSideState::StepNext ||
                  s == SelectSideState::StepPrevious)) {
    StageListDraw();
  }
  graphics->Present();
}

void CharacterSelectScene::StripDraw(int32_t x, int32_t y, int stageUnwrapped, bool fromPreview) {
  Rect dst, src;
  RectMake(dst, x, y, kStripW, kStripH);
  // The lock test uses the stage number before it is wrapped.
  if (!gameContext->extraContent && stageUnwrapped >= 13 && stageUnwrapped <= 16) {
    graphics->BltMasked(dst, overlayPicture.get(), RectMake(src, kLockedStripX, kLockedStripY, kStripW, kStripH),
                        overlayColourKey, 0);
  } else if (fromPreview) {
    graphics->BltMasked(dst, stagePreview.get(), RectMake(src, kStripX, 0, kStripW, kStripH), stagePreviewKey, 0);
  } else {
    // all.dat stacks one strip per stage, so stage 3 is read from y 3 × 69 = 207.
    const int stage = stageUnwrapped % kStageCount;
    graphics->BltMasked(dst, stageStripPicture.get(), RectMake(src, kStripX, kStripH * stage, kStripW, kStripH),
                        stageStripKey, 0);
  }
}

void CharacterSelectScene::StageListDraw() {
  const int stage = gameContext->stageNumber;
  const double slide = Cos(stagePanelSlide);
  // slide is 1 while the panel is closed and 0 once stagePanelSlide reaches 90.
  const auto stripY = [slide](int k) { return kStripTop + kStripPitch * k + Trunc(slide * (kStripDrop - kStripPitch * k)); };
  switch (sideState[0]) {
    // Strips are drawn bottom up, so each upper strip covers the one below it. Strips 1 to 6 rise
    // by up to 30 px while the current strip slides left to x -300. At the end, strip k sits where
    // strip k-1 rested, which is the next stage's layout.
    case SelectSideState::StepNext: {
      const double s = stageStepAngle;
      for (int k = 6; k >= 1; --k) StripDraw(0, stripY(k) - Trunc(30 * Sin(s)), stage + k, false);
      StripDraw(Trunc(-300 * Sin(s)), kStripTop, stage, false);
      break;
    }
    // Strips 0 to 5 drop by up to 30 px, and the strip of stage + kStageCount - 1 slides in on
    // top, from x -300 to 0.
    case SelectSideState::StepPrevious: {
      const double s = stageStepAngle;
      for (int k = 5; k >= 0; --k) StripDraw(0, stripY(k) + Trunc(30 * Sin(s)), stage + k, false);
      StripDraw(Trunc(-300 * Cos(s)), kStripTop, stage + kStageCount - 1, false);
      break;
    }
    default: {
      for (int k = 5; k >= 1; --k) StripDraw(0, stripY(k), stage + k, false);
      // While the roulette runs the preview is not loaded for each stage.
      StripDraw(0, stripY(0), stage, randomTimer[0] == 0);
      break;
    }
  }
}
