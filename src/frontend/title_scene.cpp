#include "frontend/title_scene.h"

#include "context/game_context.h"
#include "context/game_settings.h"
#include "frontend/menu_common.h"
#include "host/dik.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

constexpr const char* kTitleOverlayPicture = "system\\title_ob.dat";

// The title picture's colours sit at 1..192, the menu's at 193..240.
constexpr uint8_t kTitleColourBase = 1;
constexpr uint8_t kMenuColourBase = 193;
constexpr int kTitleMenuColourCount = 48;

// Where the menu block and its highlighted strips lie in the overlay
// picture and on the screen; each item is 11 rows below the one above.
constexpr int kMenuSourceX = 1;
constexpr int kMenuScreenX = 18;
constexpr int kMenuScreenY = 134;
constexpr int kMenuWidth = 64;
constexpr int kMenuHeight = 75;
constexpr int kStripSourceY = 77;
constexpr int kStripHeight = 9;
constexpr int kItemPitch = 11;

// The versus modes play the rounds setting. A key.ini value outside the
// options' choices 1 to 3 is shown by the options screen as the default,
// so it is played as the default too (0 would end a match before it began).
uint8_t VersusRoundsToWin(const GameContext& ctx) {
  return static_cast<uint8_t>(GameSettingValue(ctx, GameSetting::RoundsSetting));
}

}  // namespace

TitleScene::TitleScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2, GameContext* context,
                       Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  gameContext->PictureLoad(backgroundPicture, kTitlePicture, 0, kTitleColourBase);
  gameContext->PictureLoad(overlayPicture, kTitleOverlayPicture, 0, kMenuColourBase);
  graphics->PaletteLoad(scenePalette, kTitlePicture, 0, kTitleColourBase, kTitleColourCount);
  graphics->PaletteLoad(scenePalette, kTitleOverlayPicture, 0, kMenuColourBase, kTitleMenuColourCount);
  overlayColourKey = graphics->SurfaceTopLeftPixel(overlayPicture.get());
  menuCursor = 0;
  verticalLatch[0] = verticalLatch[1] = 0;
  idleCount = 0;
  state = kSceneEnter;
  exitRequest = kExitNone;
}

SceneId TitleScene::Update() {
  switch (state) {
    case kSceneEnter:
      state = kSceneRunning;
      graphics->PaletteApply(scenePalette);
      break;
    case kSceneEnterFade:
      // The music runs on at full volume through the fade.
      FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentIn}}, FadeVolumeHold,
              gameContext->bgmChannel);
      state = kSceneRunning;
      break;
    case kSceneEnterPartialFade:
      graphics->PaletteApply(scenePalette);
      MenuUndim();
      state = kSceneRunning;
      break;
    default: break;
  }

  if (idleCount > kDemoIdleLimit) {
    idleCount = 0;
    gameContext->gameMode = GameMode::Demo;
    gameContext->roundsToWin = 1;
    // A recording left armed by a cancelled replay select would otherwise
    // "record" the demo into a closed file and end it in the replay menu.
    gameContext->replayMode = ReplayMode::Off;
    FadeOut();
    state = kSceneEnterFade;
    return kSceneLoading;
  }

  PollSystemKeys();
  gameContext->MenuInputUpdate();
  for (int side = 0; side < 2; ++side) {
    const int8_t vertical = gameContext->menuY[side];
    if (!verticalLatch[side] && vertical != 0) {
      gameContext->SoundEffectPlay(kSoundCursor);
      menuCursor = static_cast<int8_t>(menuCursor + vertical);
      if (menuCursor >= kItemCount) menuCursor = 0;
      if (menuCursor < 0) menuCursor = kItemCount - 1;
      verticalLatch[side] = 1;
    }
    if (vertical == 0) {
      verticalLatch[side] = 0;
      ++idleCount;
    } else {
      idleCount = 0;
    }
    if (gameContext->menuPressed[0][side]) {
      SceneId next = ItemPerform(side);
      if (next != kSceneTitle) return next;
    }
  }
  Draw();
  return kSceneTitle;
}

SceneId TitleScene::ItemPerform(int side) {
  GameContext& ctx = *gameContext;
  const auto bySide = [&ctx, side] {
    ctx.cpuControlled[0] = side == 1;
    ctx.cpuControlled[1] = side == 0;
  };
  switch (menuCursor) {
    case kItemLadder:
    case kItemTraining:
      ctx.gameMode = menuCursor == kItemLadder ? GameMode::Ladder : GameMode::Training;
      bySide();
      ctx.humanSide = static_cast<uint8_t>(side);
      ctx.roundsToWin = 2;
      break;
    case kItemVersusCpu:
      ctx.gameMode = GameMode::VersusCpu;
      bySide();
      ctx.roundsToWin = VersusRoundsToWin(ctx);
      break;
    case kItemVersus:
      ctx.gameMode = GameMode::Versus;
      ctx.cpuControlled[0] = ctx.cpuControlled[1] = 0;
      ctx.roundsToWin = VersusRoundsToWin(ctx);
      break;
    case kItemReplay:
      ctx.gameMode = GameMode::Replay;
      ctx.cpuControlled[0] = ctx.cpuControlled[1] = 0;
      ctx.roundsToWin = 2;
      ctx.SoundEffectPlay(kSoundDecision);
      MenuDim();
      state = kSceneEnterPartialFade;
      return kSceneReplayMenu;
    case kItemOptions:
      ctx.SoundEffectPlay(kSoundDecision);
      MenuDim();
      state = kSceneEnterPartialFade;
      return kSceneOptions;
    default:
      // Quit: the window's closing ends the program; the other player is
      // still handled this frame.
      host::MessagePost(hwnd, host::kMsgClose);
      return kSceneTitle;
  }
  ctx.SoundEffectPlay(kSoundDecision);
  FadeOut();
  state = kSceneEnterFade;
  return kSceneCharacterSelect;
}

void TitleScene::PollSystemKeys() {
  // A lost read leaves the buffer as it was: no key counts this frame.
  uint8_t keys[256] = {};
  input->KeyboardStateRead(keys);
  if (keys[DIK_ESCAPE] & 0x80) host::MessagePost(hwnd, host::kMsgClose);
}

void TitleScene::FadeOut() {
  FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentOut}}, FadeVolumeHold,
          gameContext->bgmChannel);
}

void TitleScene::MenuDim() {
  FadeRun(scenePalette, {FadeRange{kTitleColourBase, kMenuColourBase, FadePercentDim}});
}

void TitleScene::MenuUndim() {
  FadeRun(scenePalette, {FadeRange{kTitleColourBase, kMenuColourBase, FadePercentUndim}});
}

void TitleScene::Draw() {
  Rect dst, src;
  graphics->BltMasked(RectMake(dst, 0, 0, kScreenWidth, kScreenHeight), backgroundPicture.get(),
                      RectMake(src, 0, 0, kScreenWidth, kScreenHeight), 0, 0);
  graphics->BltMasked(RectMake(dst, kMenuScreenX, kMenuScreenY, kMenuWidth, kMenuHeight), overlayPicture.get(),
                      RectMake(src, kMenuSourceX, 0, kMenuWidth, kMenuHeight), overlayColourKey, 0);
  const int offset = kItemPitch * menuCursor;
  graphics->BltMasked(RectMake(dst, kMenuScreenX, kMenuScreenY + offset, kMenuWidth, kStripHeight),
                      overlayPicture.get(), RectMake(src, kMenuSourceX, kStripSourceY + offset, kMenuWidth, kStripHeight),
                      overlayColourKey, 0);
  graphics->Present();
}
