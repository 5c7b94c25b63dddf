#include "frontend/replay_menu_scene.h"

#include <cmath>
#include <string>

#include "context/game_context.h"
#include "frontend/menu_common.h"
#include "frontend/roster_table.h"
#include "host/host.h"

namespace {

constexpr const char* kReplayOverlayPicture = "system\\replay.dat";

// The panel opens in 90 passes of 2 degrees; the rows shift so that the
// chosen one ends 17 pixels below row 1's place per row beyond it.
constexpr double kPanelAngleStep = 2;
constexpr double kPanelAngleOpen = 180;
constexpr double kPanelShiftPerRow = 0.18888888888888888;

// A slot's file can take a recording: it opens for writing (made empty when
// missing, as the probe does) without losing what it holds.
bool SlotWritable(const std::string& name) {
  host::File file;
  const bool ok = file.Open(name.c_str(), host::kFileWrite, host::FileDisposition::OpenAlways);
  file.Close();
  return ok;
}

}  // namespace

ReplayMenuScene::ReplayMenuScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2,
                                 GameContext* context, Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  state = kSceneConstructing;
  exitRequest = kExitNone;
  gameContext->PictureLoad(backgroundPicture, kTitlePicture, 0, kTitleColourFirst);
  gameContext->PictureLoad(overlayPicture, kReplayOverlayPicture, 0, kMenuColourFirst);
  graphics->PaletteLoad(scenePalette, kTitlePicture, 0, kTitleColourFirst, kTitleColourCount);
  graphics->PaletteLoad(scenePalette, kReplayOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
  overlayColourKey = graphics->SurfaceTopLeftPixel(overlayPicture.get());
  slotExists.fill(0);
  for (auto& roster : slotRoster) roster = {0, 0};
  state = kSceneEnter;
}

void ReplayMenuScene::PollSystemKeys() { EscapeExitPoll(*this); }

bool ReplayMenuScene::SlotExists(int page, int row) const {
  if (page < 0 || page >= kReplaySlotPages || row < 0 || row >= kReplaySlotRows) return false;
  return slotExists[static_cast<size_t>(page * kReplaySlotRows + row)] != 0;
}

void ReplayMenuScene::Enter() {
  panelAngle = 0;
  panelShift = 0;
  stickHeld[0] = 0;
  stickHeld[1] = 0;
  menuPhase = kPhaseChoosing;
  actionChoice = kActionPlay;
  overwriteChoice = kOverwriteYes;
  GameContext& context = *gameContext;
  context.ladderNumber = 0;
  context.continued = 0;
  context.continueLadderNumber = 0;
  context.altPalette[0] = 0;
  context.altPalette[1] = 0;
  graphics->PaletteLoad(scenePalette, kReplayOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
  SlotsProbe();
  if (state == kSceneEnterFade) {
    Draw();
    FadeIn();
  } else {
    PaletteApplyTitleDimmed(*graphics, scenePalette);
    Draw();
  }
  state = kSceneRunning;
}

void ReplayMenuScene::SlotsProbe() {
  ReplayFile& file = gameContext->replayFile;
  for (int page = 0; page < kReplaySlotPages; ++page) {
    for (int row = 0; row < kReplaySlotRows; ++row) {
      const size_t slot = static_cast<size_t>(page * kReplaySlotRows + row);
      // A missing file is made empty here; a missing or empty file is an
      // empty slot.
      if (file.OpenRead(ReplaySlotFileName(page, row).c_str()) != 0) {
        slotRoster[slot][0] = file.ReadWord();
        slotRoster[slot][1] = file.ReadWord();
        slotExists[slot] = 1;
      } else {
        slotExists[slot] = 0;
      }
      file.Close();
    }
  }
}

SceneId ReplayMenuScene::Update() {
  if (state != kSceneRunning) Enter();
  GameContext& context = *gameContext;
  if (exitRequest == kExitForward) {
    // To the select screen, which records the fight.
    state = kSceneEnterFade;
    context.stageNumber = 0;
    exitRequest = kExitNone;
    context.BgmStop();
    FadeOut();
    return kSceneCharacterSelect;
  }
  if (exitRequest == kExitBack) {
    // No fade: the title undims itself. Nothing is being recorded any more,
    // so the demo cannot take up a stale recording.
    state = kSceneEnter;
    context.stageNumber = 0;
    exitRequest = kExitNone;
    context.BgmStop();
    context.replayMode = ReplayMode::Off;
    return kSceneTitle;
  }
  PollSystemKeys();
  context.MenuInputUpdate();
  for (int player = 0; player < 2; ++player) {
    if (!PlayerPass(player)) return kSceneLoading;
    stickHeld[player] = (context.menuX[player] != 0 || context.menuY[player] != 0) ? 1 : 0;
  }
  Draw();
  return kSceneReplayMenu;
}

bool ReplayMenuScene::PlayerPass(int player) {
  const double shift = (slotRow - 1) * kPanelShiftPerRow;
  switch (menuPhase) {
    case kPhaseChoosing: ChoosingPass(player); break;
    case kPhaseOpening:
      // Once per player pass, so twice a frame.
      panelAngle += kPanelAngleStep;
      panelShift += shift;
      if (panelAngle >= kPanelAngleOpen) menuPhase = kPhaseActions;
      break;
    case kPhaseActions:
      if (ActionsPass(player)) return false;
      break;
    case kPhaseClosing:
      panelAngle -= kPanelAngleStep;
      panelShift -= shift;
      if (panelAngle <= 0) menuPhase = kPhaseChoosing;
      break;
    case kPhaseOverwrite: OverwritePass(player); break;
    default: break;
  }
  return true;
}

void ReplayMenuScene::ChoosingPass(int player) {
  GameContext& context = *gameContext;
  if (!stickHeld[player]) {
    if (context.menuY[player] != 0) {
      slotRow = CursorWrap(slotRow + context.menuY[player], 0, kBackRow);
      context.SoundEffectPlay(kSoundCursor);
    }
    if (context.menuX[player] != 0) {
      slotPage = CursorWrap(slotPage + context.menuX[player], 0, kReplaySlotPages - 1);
      context.SoundEffectPlay(kSoundCursor);
    }
  }
  if (context.menuPressed[kMenuButtonA][player]) {
    if (slotRow == kBackRow) {
      exitRequest = kExitBack;
    } else {
      context.SoundEffectPlay(kSoundDecision);
      menuPhase = kPhaseOpening;
    }
  }
  if (menuPhase == kPhaseChoosing && context.menuPressed[kMenuButtonB][player]) exitRequest = kExitBack;
}

bool ReplayMenuScene::ActionsPass(int player) {
  GameContext& context = *gameContext;
  if (!stickHeld[player] && context.menuY[player] != 0) {
    actionChoice = CursorWrap(actionChoice + context.menuY[player], kActionPlay, kActionCancel);
    context.SoundEffectPlay(kSoundCursor);
  }
  if (context.menuPressed[kMenuButtonA][player]) {
    context.SoundEffectPlay(kSoundDecision);
    const bool exists = SlotExists(slotPage, slotRow);
    if (actionChoice == kActionPlay && exists) {
      context.replaySlotRow = static_cast<uint8_t>(slotRow);
      context.replaySlotPage = static_cast<uint8_t>(slotPage);
      context.replayMode = ReplayMode::Play;
      FadeRun(scenePalette, {FadeRange{0, 255, FadePercentOut}}, FadeVolumeSelect, context.bgmChannel);
      state = kSceneEnterFade;
      return true;
    }
    if (actionChoice == kActionRecord && !exists) {
      RecordRequest();
    } else if (actionChoice == kActionRecord) {
      menuPhase = kPhaseOverwrite;
    } else {
      // Cancel, or play on an empty slot.
      menuPhase = kPhaseClosing;
    }
    return false;
  }
  if (context.menuPressed[kMenuButtonB][player]) menuPhase = kPhaseClosing;
  return false;
}

void ReplayMenuScene::OverwritePass(int player) {
  GameContext& context = *gameContext;
  if (!stickHeld[player] && context.menuX[player] != 0) {
    overwriteChoice = overwriteChoice == kOverwriteYes ? kOverwriteNo : kOverwriteYes;
    context.SoundEffectPlay(kSoundCursor);
  }
  if (context.menuPressed[kMenuButtonA][player]) {
    context.SoundEffectPlay(kSoundDecision);
    menuPhase = kPhaseActions;
    if (overwriteChoice == kOverwriteYes) RecordRequest();
  } else if (context.menuPressed[kMenuButtonB][player]) {
    menuPhase = kPhaseActions;
  }
}

void ReplayMenuScene::RecordRequest() {
  GameContext& context = *gameContext;
  // Without a writable slot file (no replay folder, a read-only file) the
  // fight would try to write every word of its stream; the player hears of
  // it once, here, and stays in the menu.
  if (!SlotWritable(ReplaySlotFileName(slotPage, slotRow))) {
    host::MessageBox(nullptr, kReplayWriteErrorText, kReplayWriteErrorCaption);
    menuPhase = kPhaseClosing;
    return;
  }
  context.replaySlotRow = static_cast<uint8_t>(slotRow);
  context.replaySlotPage = static_cast<uint8_t>(slotPage);
  context.replayMode = ReplayMode::Record;
  exitRequest = kExitForward;
}

void ReplayMenuScene::FadeOut() {
  FadeRun(scenePalette, {FadeRange{kTitleColourFirst, kMenuColourFirst, FadePercentDarkOut},
                         FadeRange{kMenuColourFirst + 1, 255, FadePercentOut}});
}

void ReplayMenuScene::FadeIn() {
  FadeRun(scenePalette, {FadeRange{kTitleColourFirst, kMenuColourFirst, FadePercentDarkIn},
                         FadeRange{kMenuColourFirst + 1, 255, FadePercentIn}});
}

void ReplayMenuScene::OverlayDraw(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  Rect dst;
  Rect src;
  graphics->BltMasked(RectMake(dst, x, y, w, h), overlayPicture.get(), RectMake(src, sx, sy, w, h), overlayColourKey,
                      0);
}

void ReplayMenuScene::Draw() {
  Rect dst;
  Rect src;
  // The title picture is copied whole (key 0: no transparent colour).
  graphics->BltMasked(RectMake(dst, 0, 0, 320, 240), backgroundPicture.get(), RectMake(src, 0, 0, 320, 240), 0, 0);
  OverlayDraw(60, 8, 0, 19 * slotPage, 173, 19);
  OverlayDraw(240, 8, 181, 0, 34, 18);

  const double panelCos = std::cos(panelAngle * kDegreesToRadians);
  if (menuPhase != kPhaseOverwrite) {
    // Off to the left while the panel is closed, in place when it is open.
    const int32_t buttonX = 83 - static_cast<int32_t>((panelCos + 1.0) * 320.0);
    OverlayDraw(buttonX, 90, 81, 721, 154, 30);
    OverlayDraw(buttonX, 124, 81, 755, 154, 30);
    OverlayDraw(buttonX, 158, 81, 789, 154, 30);
  }

  // Every row but the chosen one slides off to the right as the panel opens.
  const int32_t rowSlide = 320 - static_cast<int32_t>(320.0 * panelCos);
  const int32_t rowShift = static_cast<int32_t>(panelShift);
  for (int row = 0; row <= kBackRow; ++row) {
    const int32_t y = 47 + 17 * row - rowShift;
    const int32_t dx = row == slotRow ? 0 : rowSlide;
    OverlayDraw(12 + dx, y, 0, 179 + 14 * row, 56, 14);
    if (!SlotExists(slotPage, row)) continue;
    const auto& roster = slotRoster[static_cast<size_t>(slotPage * kReplaySlotRows + row)];
    const int32_t plateX[2] = {90, 205};
    for (int side = 0; side < 2; ++side) {
      // A header index that names no roster entry has no plate to show.
      if (RosterEntryFind(roster[side]) == nullptr) continue;
      OverlayDraw(plateX[side] + dx, y, 0, 322 + 14 * roster[side], 90, 14);
    }
  }

  if (menuPhase == kPhaseChoosing) {
    OverlayDraw(0, 62 + 17 * slotRow, 0, 918, 320, 2);
  } else if (menuPhase == kPhaseActions) {
    OverlayDraw(0, 119 + 34 * actionChoice, 0, 918, 320, 2);
  } else if (menuPhase == kPhaseOverwrite) {
    OverlayDraw(40, 115, 81, 823, 239, 83);
    OverlayDraw(112 + 26 * overwriteChoice, 183, 80, 913, 37, 5);
  }
  graphics->Present();
}
