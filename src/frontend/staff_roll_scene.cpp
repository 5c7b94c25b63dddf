/*
 * Loads the tall credits picture and its palette, and each Update advances scrollPosition and
 * draws the screen-sized window starting at that row. The frame with scrollPosition 0 starts the
 * music and fades in. Later frames read the buttons, and a press, or passing kScrollEnd, fades out
 * with the music and returns to the title. Both fields are reset on leaving, so the next visit
 * fades in again.
 */
#include "frontend/staff_roll_scene.h"

#include "context/game_context.h"
#include "frontend/menu_common.h"

namespace {

constexpr const char* kRollPicture = "system\\stfr.dat";
constexpr uint8_t kRollColourBase = 1;
constexpr int kRollColourCount = 250;
constexpr int kStaffRollMusic = 5;


// kFirstStep moves the position off 0 so the fade-in runs once; then 0.3 per frame passes 2800
// after about 9332 frames.
constexpr double kFirstStep = 0.5;
constexpr double kStep = 0.3;

}  // namespace

StaffRollScene::StaffRollScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2,
                               GameContext* context, Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  gameContext->PictureLoad(backgroundPicture, kRollPicture, 0, kRollColourBase);
  graphics->PaletteLoad(scenePalette, kRollPicture, 0, kRollColourBase, kRollColourCount);
  scrollPosition = 0;
  skipRequested = 0;
  // Every visit starts the same way, from scrollPosition 0.
  state = kSceneEnter;
  exitRequest = kExitNone;
}

SceneId StaffRollScene::Update() {
  if (scrollPosition == 0) {
    gameContext->BgmPlay(kStaffRollMusic);
    Draw();
    FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentIn}});
    scrollPosition += kFirstStep;
    return kSceneStaffRoll;
  }
  // Checked before input is read, so a press ends the roll on the following frame.
  if (scrollPosition > kScrollEnd || skipRequested) {
    FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentOut}}, FadeVolumeLoading,
            gameContext->bgmChannel);
    gameContext->BgmStop();
    // The next clear of the ladder rolls from the top again.
    scrollPosition = 0;
    skipRequested = 0;
    return kSceneTitle;
  }
  gameContext->MenuInputUpdate();
  // Any of the first four buttons on either side requests the skip.
  for (int button = 0; button < 4; ++button) {
    for (int side = 0; side < 2; ++side) {
      if (gameContext->menuPressed[button][side]) skipRequested = 1;
    }
  }
  scrollPosition += kStep;
  Draw();
  return kSceneStaffRoll;
}

void StaffRollScene::PollSystemKeys() {}

void StaffRollScene::Draw() {
  // Truncated to a whole row and held at 2280 from about frame 7598, so the last screen stays
  // still until the end.
  int top = static_cast<int>(scrollPosition);
  if (top > kScrollStop) top = kScrollStop;
  Rect dst, src;
  graphics->BltMasked(RectMake(dst, 0, 0, kScreenWidth, kScreenHeight), backgroundPicture.get(),
                      RectMake(src, 0, top, kScreenWidth, kScreenHeight), 0, 0);
  graphics->Present();
}
