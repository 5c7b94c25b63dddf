/*
 * Runs the options screen over the dimmed title: a menu of five settings plus further items that
 * open the records pages, open the picture gallery or leave. Update reads Escape, resets the
 * screen on each entry, hands each player's input to the handler of the current sub-screen, then
 * draws one frame. Opening or closing a sub-screen runs a blocking loop that redraws, changes
 * slideX, pageFlipX or the palette, and waits between steps. All three sub-screens share
 * scenePalette, and each transition reloads the ranges that the next sub-screen's pictures need.
 */
#include "frontend/options_scene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/number_draw.h"
#include "context/game_context.h"
#include "frontend/menu_common.h"
#include "frontend/roster_table.h"
#include "platform/config_file.h"

namespace {

constexpr const char* kOptionsOverlayPicture = "system\\config_ob.dat";
constexpr const char* kScorePicture = "system\\score.dat";

// Entries 214..253 lie inside the menu range 193..254, so a page's portrait colours replace the
// score picture's there; RecordPageLoad therefore runs after the score palette is loaded.
constexpr uint8_t kRecordPortraitColourBase = 214;
constexpr int kRecordPortraitColourCount = 40;

// The record pages in the order they are shown, as roster indices: the
// twelve characters of the first rows, the three extra-content characters
// (pages 12 to 14), then the rest. The bosses have no page.
constexpr int kRecordPageRoster[OptionsScene::kRecordPageCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                   10, 11, 23, 21, 20, 18, 12, 13, 14, 15};
constexpr int kFirstExtraPage = 12;
constexpr int kLastExtraPage = 14;

// A rectangle of the overlay picture that LabelDraw copies to the same x and 20 pixels lower,
// shifted by slideX.
struct LabelRect {
  int32_t x, y, w, h;
};

// Indexed by menuCursor: the one label drawn highlighted.
constexpr LabelRect kItemLabels[OptionsScene::kItemCount] = {
    {43, 31, 62, 18}, {44, 49, 91, 19},  {44, 69, 105, 18},  {43, 87, 71, 19},
    {43, 107, 62, 18}, {44, 126, 105, 18}, {44, 144, 120, 18}, {43, 164, 33, 18},
};

// The value labels of each setting, from its lowest value up.
constexpr LabelRect kDrawEveryFrameLabels[] = {{161, 32, 18, 15}, {196, 32, 17, 15}};
constexpr LabelRect kDamageLevelLabels[] = {{161, 50, 25, 17}, {204, 50, 31, 17}, {252, 50, 33, 17}};
constexpr LabelRect kEffectBurstsLabels[] = {{161, 69, 32, 18}, {204, 69, 32, 17}};
constexpr LabelRect kCpuLevelLabels[] = {{161, 90, 8, 15}, {187, 90, 10, 15}, {214, 90, 11, 15}, {241, 90, 11, 15}};
constexpr LabelRect kRoundsLabels[] = {{161, 109, 8, 15}, {187, 109, 10, 15}, {214, 109, 11, 15}};

// A setting and its value labels, indexed by value minus the setting's lowest value, so the array
// needs one entry per value.
struct SettingLabels {
  GameSetting setting;
  const LabelRect* labels;
};

// Menu items 0 to 4, in order.
constexpr SettingLabels kSettingItems[kGameSettingCount] = {
    {GameSetting::DrawEveryFrame, kDrawEveryFrameLabels}, {GameSetting::DamageLevel, kDamageLevelLabels},
    {GameSetting::EffectBursts, kEffectBurstsLabels},     {GameSetting::CpuLevel, kCpuLevelLabels},
    {GameSetting::RoundsSetting, kRoundsLabels},
};

// The key.ini byte that tells whether the settings were ever saved.
constexpr uint8_t kIniSettingsSaved = 33;

// The score picture's digits, 13 pixels wide, drawn 10 pixels apart.
constexpr DigitStrip kScoreDigits{0, 240, 13, 16};
constexpr int32_t kScoreDigitAdvance = 10;
constexpr int32_t kRecordNumberRight = 165;

}  // namespace

OptionsScene::OptionsScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2,
                           GameContext* context, Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  // The screen is marked as entering only at the end, so the first Update performs the entry
  // reset.
  state = kSceneConstructing;
  exitRequest = kExitNone;
  gameContext->PictureLoad(backgroundPicture, kTitlePicture, 0, kTitleColourFirst);
  gameContext->PictureLoad(overlayPicture, kOptionsOverlayPicture, 0, kMenuColourFirst);
  gameContext->PictureLoad(scorePicture, kScorePicture, 0, kMenuColourFirst);
  graphics->PaletteLoad(scenePalette, kTitlePicture, 0, kTitleColourFirst, kTitleColourCount);
  graphics->PaletteLoad(scenePalette, kOptionsOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
  // Each picture's top-left pixel serves as its transparent colour.
  overlayColourKey = graphics->SurfaceTopLeftPixel(overlayPicture.get());
  scoreColourKey = graphics->SurfaceTopLeftPixel(scorePicture.get());
  menuCursor = 0;
  recordPage = 0;
  subScreen = kSubScreenMenu;
  slideX = 0;
  pageFlipX = 0;
  state = kSceneEnter;
}

// Null for a page out of range, which RecordPageLoad turns into no load; page 12, for example, is
// roster index 23.
const char* OptionsScene::RecordPageName(int page) {
  if (page < 0 || page >= kRecordPageCount) return nullptr;
  return RosterTable[kRecordPageRoster[page]].dataName;
}

void OptionsScene::PollSystemKeys() { EscapeExitPoll(*this); }

SceneId OptionsScene::Update() {
  PollSystemKeys();
  // Runs once per visit: cursor, page and sub-screen start over, and only the menu colours are
  // reloaded and applied.
  if (state != kSceneRunning) {
    menuCursor = 0;
    recordPage = 0;
    subScreen = kSubScreenMenu;
    // The title's colours stay dimmed as the title left them.
    graphics->PaletteLoad(scenePalette, kOptionsOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
    graphics->PaletteApplyRange(scenePalette, kMenuColourFirst, kMenuColourCount);
    state = kSceneRunning;
  }
  // A request set by MenuInput is taken on the next Update, after one more frame is drawn; state
  // goes back to entering so the next visit resets.
  if (exitRequest != kExitNone) {
    // No fade: the title undims itself.
    state = kSceneEnter;
    exitRequest = kExitNone;
    subScreen = kSubScreenMenu;
    return kSceneTitle;
  }
  gameContext->MenuInputUpdate();
  // Both players drive the same cursor, each with its own latch, so two players pressing in one
  // frame move it twice.
  for (int player = 0; player < 2; ++player) {
    switch (subScreen) {
      case kSubScreenMenu: MenuInput(player); break;
      case kSubScreenRecords: RecordsInput(player); break;
      case kSubScreenGallery: GalleryInput(player); break;
      default: break;
    }
  }
  Draw();
  return kSceneOptions;
}

void OptionsScene::MenuInput(int player) {
  GameContext& context = *gameContext;
  const int moveX = context.menuX[player];
  const int moveY = context.menuY[player];
  // Vertical and horizontal moves share one latch: a diagonal moves only the cursor, and the latch
  // blocks the setting change on that frame.
  if (moveY != 0 && !verticalLatch[player]) {
    menuCursor = CursorWrap(menuCursor + moveY, 0, kItemCount - 1);
    context.SoundEffectPlay(kSoundCursor);
    verticalLatch[player] = 1;
  }
  // Only the items below kGameSettingCount are settings; the others ignore left and right.
  if (menuCursor < kGameSettingCount && moveX != 0 && !verticalLatch[player]) {
    SettingStep(kSettingItems[menuCursor].setting, moveX);
    context.SoundEffectPlay(kSoundCursor);
    verticalLatch[player] = 1;
  }
  // The records item plays its decision sound inside RecordsOpen.
  if (context.menuPressed[kMenuButtonA][player]) {
    if (menuCursor == kItemGallery) {
      context.SoundEffectPlay(kSoundDecision);
      GalleryPictureOpen();
    } else if (menuCursor == kItemRecords) {
      RecordsOpen();
    } else if (menuCursor == kItemBack) {
      exitRequest = kExitBack;
    }
  }
  if (context.menuPressed[kMenuButtonB][player]) exitRequest = kExitBack;
  // The latch is released only when both axes are centred, so a held direction counts once.
  if (moveX == 0 && moveY == 0) verticalLatch[player] = 0;
}

// Steps by direction with wrap-around: stepping up from the highest value gives the lowest, and
// stepping down from the lowest gives the highest.
void OptionsScene::SettingStep(GameSetting setting, int direction) {
  const GameSettingInfo& info = GameSettingInfoGet(setting);
  // A stored value out of range is stepped from the default it stands for.
  int32_t value = GameSettingValue(*gameContext, setting) + direction;
  if (value > info.highest) value = info.lowest;
  if (value < info.lowest) value = info.highest;
  GameSettingStore(*gameContext, setting, value);
  if (ConfigByteRead(kIniSettingsSaved) == 0) {
    // The file's settings were never saved, so at the next start its bytes
    // would all be read as the defaults and this change would be lost (or,
    // with the CPU level written alone, the others read as whatever the
    // file holds). All five values in force are written instead.
    for (int i = 0; i < kGameSettingCount; ++i) {
      const GameSetting each = kSettingItems[i].setting;
      const GameSettingInfo& eachInfo = GameSettingInfoGet(each);
      ConfigByteWrite(eachInfo.iniByte,
                      static_cast<uint8_t>(GameSettingValue(*gameContext, each) + eachInfo.storedOffset));
    }
    return;
  }
  // Once the settings have been saved, only the changed setting's byte is written, plus its stored
  // offset.
  ConfigByteWrite(info.iniByte, static_cast<uint8_t>(value + info.storedOffset));
}

// Slides the menu out, puts the score colours into the menu range, switches the sub-screen, loads
// the page and its portrait colours, applies the palette with the title dimmed, then slides back
// in. The switch must come before the slide-in so that Draw shows the records.
void OptionsScene::RecordsOpen() {
  gameContext->SoundEffectPlay(kSoundDecision);
  PageSlide(Slide::Out);
  graphics->PaletteLoad(scenePalette, kScorePicture, 0, kMenuColourFirst, kMenuColourCount);
  subScreen = kSubScreenRecords;
  RecordPageLoad();
  PaletteApplyTitleDimmed(*graphics, scenePalette);
  PageSlide(Slide::In);
}

void OptionsScene::RecordsInput(int player) {
  GameContext& context = *gameContext;
  const int moveX = context.menuX[player];
  const int moveY = context.menuY[player];
  if (moveX != 0 && !verticalLatch[player]) {
    context.SoundEffectPlay(kSoundCursor);
    // Without the extra content, moving right from page 11 gives 15 and moving left from 15 gives
    // 11; CursorWrap then wraps page 20 to 0 and page -1 to 19.
    int page = recordPage + moveX;
    // Without the extra content its three pages are passed over both ways.
    if (!context.extraContent) {
      if (page == kFirstExtraPage) {
        page = kLastExtraPage + 1;
      } else if (page == kLastExtraPage) {
        page = kFirstExtraPage - 1;
      }
    }
    recordPage = CursorWrap(page, 0, kRecordPageCount - 1);
    RecordPageFlip();
    verticalLatch[player] = 1;
  }
  if (context.menuPressed[kMenuButtonA][player]) {
    context.SoundEffectPlay(kSoundDecision);
    RecordsClose();
  } else if (context.menuPressed[kMenuButtonB][player]) {
    RecordsClose();
  }
  if (moveX == 0 && moveY == 0) verticalLatch[player] = 0;
}

// Mirrors RecordsOpen, with the overlay colours restored in place of the score colours.
void OptionsScene::RecordsClose() {
  PageSlide(Slide::Out);
  graphics->PaletteLoad(scenePalette, kOptionsOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
  PaletteApplyTitleDimmed(*graphics, scenePalette);
  subScreen = kSubScreenMenu;
  PageSlide(Slide::In);
}

void OptionsScene::GalleryInput(int player) {
  GameContext& context = *gameContext;
  const int moveX = context.menuX[player];
  const int moveY = context.menuY[player];
  // No latch here: a held direction pages on every frame.
  if (moveX != 0 || moveY != 0) {
    context.SoundEffectPlay(kSoundCursor);
    // Left and right step by one picture, up and down by ten: 5 plus one step down is 15. Each
    // step runs a full blocking fade, so a held direction pages once per fade.
    galleryIndex += moveX + 10 * moveY;
    // Ten pictures past either end lands on the other end, not ten in.
    if (galleryIndex > kGalleryCount - 1) galleryIndex = 0;
    if (galleryIndex < 0) galleryIndex = kGalleryCount - 1;
    GalleryPictureOpen();
  }
  if (context.menuPressed[kMenuButtonA][player]) {
    context.SoundEffectPlay(kSoundDecision);
    GalleryClose();
  } else if (context.menuPressed[kMenuButtonB][player]) {
    GalleryClose();
  }
  if (moveX == 0 && moveY == 0) verticalLatch[player] = 0;
}

// The gallery picture's palette replaced entries 1..254, so both the title's and the overlay's
// colours are reloaded before the fade-in.
void OptionsScene::GalleryClose() {
  SubScreenFadeOut(1);
  graphics->PaletteLoad(scenePalette, kTitlePicture, 0, kTitleColourFirst, kTitleColourCount);
  graphics->PaletteLoad(scenePalette, kOptionsOverlayPicture, 0, kMenuColourFirst, kMenuColourCount);
  subScreen = kSubScreenMenu;
  SubScreenFadeIn(kMenuColourFirst);
}

// The portrait is read from the page's own folder, system\name\name.dat, and the record is loaded
// under the same name.
void OptionsScene::RecordPageLoad() {
  const char* name = RecordPageName(recordPage);
  if (name == nullptr) return;
  const std::string file = std::string("system\\") + name + "\\" + name + ".dat";
  portrait.reset();
  gameContext->PictureLoad(portrait, file.c_str(), 0, kRecordPortraitColourBase);
  graphics->PaletteLoad(scenePalette, file.c_str(), 0, kRecordPortraitColourBase, kRecordPortraitColourCount);
  portraitColourKey = graphics->SurfaceTopLeftPixel(portrait.get());
  record.Load(name);
}

// 37 steps at 0..360 degrees: pageFlipX = 160 - 160cos gives 0, then 320 at 180 degrees, then 0
// again. Draw runs before the new x is set, so each frame shows the previous step's offset.
void OptionsScene::RecordPageFlip() {
  uint32_t t = host::TimeGetTime();
  for (int step = 0; step <= 36; ++step) {
    const int angle = 10 * step;
    Draw();
    pageFlipX = static_cast<int32_t>(160.0 - 160.0 * std::cos(angle * kDegreesToRadians));
    if (angle == 180) {
      // The page is off to the side: the next one takes its place unseen.
      RecordPageLoad();
      PaletteApplyTitleDimmed(*graphics, scenePalette);
    }
    // Waits alternate 16 and 15 from the same time base t, so two steps take 31.
    StepWait(t, step % 2 == 0 ? 16u : 15u);
  }
  pageFlipX = 0;
}

// 19 steps at 0..90 degrees: slideX = (1 - cos) * 320, so at 60 degrees it is 160. Sliding out
// goes 0 to 320; sliding in goes 320 to 0.
void OptionsScene::PageSlide(Slide direction) {
  uint32_t t = host::TimeGetTime();
  for (int step = 0; step <= 18; ++step) {
    const int angle = direction == Slide::Out ? 5 * step : 90 - 5 * step;
    slideX = static_cast<int16_t>((1.0 - std::cos(angle * kDegreesToRadians)) * 320.0);
    Draw();
    StepWait(t, angle % 2 != 0 ? 15u : 16u);
  }
}

// The picture changes behind 11 fade-out steps and 11 fade-in steps. Both loops share t, so the
// waits continue on one schedule. From the menu, the title fades from its 40 percent (4 * v) while
// the menu colours after 193 fade from 100 percent.
void OptionsScene::GalleryPictureOpen() {
  uint32_t t = host::TimeGetTime();
  for (int step = 0; step <= 10; ++step) {
    const int v = 10 - step;
    Draw();
    if (subScreen == kSubScreenMenu) {
      // The dimmed title goes on from its 40 percent; entry 193 is left be.
      graphics->PaletteFadeBlack(scenePalette, kTitleColourFirst, kTitleColourFirst + kTitleColourCount,
                                 static_cast<uint8_t>(4 * v));
      graphics->PaletteFadeBlack(scenePalette, kMenuColourFirst + 1, 255, static_cast<uint8_t>(10 * v));
    } else {
      graphics->PaletteFadeBlack(scenePalette, 0, 255, static_cast<uint8_t>(10 * v));
    }
    StepWait(t, step % 2 == 0 ? 16u : 15u);
  }

  galleryPicture.reset();
  char file[32];
  std::snprintf(file, sizeof file, "system\\nl\\nl%03d.dat", static_cast<int>(galleryIndex));
  gameContext->PictureLoad(galleryPicture, file, 0, kTitleColourFirst);
  // The loading pictures' 254 colours take entries 1..254, overwriting the title and menu colours
  // until GalleryClose reloads them.
  graphics->PaletteLoad(scenePalette, file, 0, kTitleColourFirst, 254);
  subScreen = kSubScreenGallery;

  for (int v = 0; v <= 10; ++v) {
    Draw();
    graphics->PaletteFadeBlack(scenePalette, 0, 255, static_cast<uint8_t>(10 * v));
    StepWait(t, v % 2 == 0 ? 16u : 15u);
  }
}

// Entries 1..limit use the dark fade curve and the rest use the plain one; GalleryClose passes 1,
// so only entry 1 takes the dark curve.
void OptionsScene::SubScreenFadeOut(uint8_t limit) {
  FadeRun(scenePalette, {FadeRange{kTitleColourFirst, limit, FadePercentDarkOut},
                         FadeRange{static_cast<uint8_t>(limit + 1), 255, FadePercentOut}});
}

void OptionsScene::SubScreenFadeIn(uint8_t limit) {
  FadeRun(scenePalette,
          {FadeRange{kTitleColourFirst, limit, FadePercentDarkIn}, FadeRange{limit, 255, FadePercentIn}});
}

// Labels are stored in the overlay picture 20 pixels above their place on screen.
void OptionsScene::LabelDraw(int32_t x, int32_t y, int32_t w, int32_t h) {
  Rect dst;
  Rect src;
  graphics->BltMasked(RectMake(dst, x + slideX, y + 20, w, h), overlayPicture.get(), RectMake(src, x, y, w, h),
                      overlayColourKey, 0);
}

void OptionsScene::MenuDraw() {
  Rect dst;
  Rect src;
  // The menu panel comes from the overlay's y 182 and is drawn at y 51; the header strip from y 0
  // is drawn at y 20.
  graphics->BltMasked(RectMake(dst, slideX, 51, 320, 151), overlayPicture.get(), RectMake(src, 0, 182, 320, 151),
                      overlayColourKey, 0);
  graphics->BltMasked(RectMake(dst, slideX, 20, 320, 25), overlayPicture.get(), RectMake(src, 0, 0, 320, 25),
                      overlayColourKey, 0);
  if (menuCursor >= 0 && menuCursor < kItemCount) {
    const LabelRect& item = kItemLabels[menuCursor];
    LabelDraw(item.x, item.y, item.w, item.h);
  }
  for (const SettingLabels& entry : kSettingItems) {
    // Always in range: an out-of-range stored value shows as its default.
    const int32_t index = GameSettingValue(*gameContext, entry.setting) - GameSettingInfoGet(entry.setting).lowest;
    const LabelRect& label = entry.labels[index];
    LabelDraw(label.x, label.y, label.w, label.h);
  }
}

void OptionsScene::RecordsDraw() {
  Rect dst;
  Rect src;
  // The portrait sits 80 pixels in from the left and moves with both the slide and the page flip;
  // the score panel moves only with the slide.
  graphics->BltMasked(RectMake(dst, 80 + slideX + pageFlipX, 0, 320, 240), portrait.get(),
                      RectMake(src, 0, 0, 320, 240), portraitColourKey, 0);
  graphics->BltMasked(RectMake(dst, slideX, 0, 287, 151), scorePicture.get(), RectMake(src, 0, 0, 287, 151),
                      scoreColourKey, 0);
  const int32_t right = kRecordNumberRight + slideX;
  const int32_t values[] = {record.playCount, record.wins, record.losses, record.maxComboDamage, record.maxCombo};
  // The five record values go one per row at y 32, 52, 72, 92 and 112.
  int32_t y = 32;
  for (int32_t value : values) {
    NumberDraw(*graphics, scorePicture.get(), scoreColourKey, kScoreDigits, right, y, static_cast<uint32_t>(value),
               kScoreDigitAdvance, false);
    y += 20;
  }
}

void OptionsScene::Draw() {
  Rect dst;
  Rect src;
  // Full-screen pictures are copied whole (key 0: no transparent colour).
  if (subScreen == kSubScreenGallery) {
    graphics->BltMasked(RectMake(dst, 0, 0, 320, 240), galleryPicture.get(), RectMake(src, 0, 0, 320, 240), 0, 0);
  } else {
    graphics->BltMasked(RectMake(dst, 0, 0, 320, 240), backgroundPicture.get(), RectMake(src, 0, 0, 320, 240), 0,
                        0);
    if (subScreen == kSubScreenRecords) {
      RecordsDraw();
    } else {
      MenuDraw();
    }
  }
  graphics->Present();
}
