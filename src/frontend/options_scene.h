// The options screen, opened from the title over its dimmed picture: the
// five game settings (each change written to key.ini at once), one record
// page per character with its statistics, and the gallery of loading
// pictures.
#pragma once

#include <cstdint>
#include <memory>

#include "context/character_record.h"
#include "context/game_settings.h"
#include "frontend/front_end_scene.h"

class OptionsScene : public FrontEndScene {
 public:
  OptionsScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
               GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  // kSceneOptions to stay, kSceneTitle when left.
  SceneId Update() override;
  void PollSystemKeys() override;

  enum : uint8_t { kSubScreenMenu = 0, kSubScreenRecords = 1, kSubScreenGallery = 2 };
  enum : int8_t {
    kItemGallery = 5,
    kItemRecords = 6,
    kItemBack = 7,
    kItemCount = 8,
  };
  static constexpr int kRecordPageCount = 20;
  static constexpr int32_t kGalleryCount = 174;
  enum class Slide { Out, In };

  // The character data name shown on a record page (0 .. 19); null outside.
  static const char* RecordPageName(int page);

  // The page's portrait and its 40 colours at 214..253, and its record.
  void RecordPageLoad();
  // The page turn: the portrait swings out and back, the new page loaded
  // while it is off to the side.
  void RecordPageFlip();
  // Fades to black, loads the picture of galleryIndex with its colours and
  // fades it in; the gallery is then the sub-screen.
  void GalleryPictureOpen();
  // The fades between the gallery and the menu: the title's colours below
  // limit as the dark part, the rest fully. The fade-out leaves entry limit
  // alone; the fade-in includes it.
  void SubScreenFadeOut(uint8_t limit);
  void SubScreenFadeIn(uint8_t limit);
  // The menu or the record page slides out to the right, or back in.
  void PageSlide(Slide direction);

  std::unique_ptr<Surface> overlayPicture;
  std::unique_ptr<Surface> scorePicture;
  uint8_t scoreColourKey = 0;

  int8_t menuCursor = 0;
  int8_t recordPage = 0;
  uint8_t subScreen = kSubScreenMenu;
  uint8_t verticalLatch[2] = {};

  std::unique_ptr<Surface> portrait;
  uint8_t portraitColourKey = 0;
  CharacterRecord record;

  int32_t galleryIndex = 0;
  std::unique_ptr<Surface> galleryPicture;

  int16_t slideX = 0;
  int32_t pageFlipX = 0;

 private:
  void MenuInput(int player);
  void RecordsInput(int player);
  void GalleryInput(int player);
  void SettingStep(GameSetting setting, int direction);
  void RecordsOpen();
  void RecordsClose();
  void GalleryClose();
  void MenuDraw();
  void RecordsDraw();
  // A label of the overlay drawn where the menu places it: source (x, y)
  // at (x + slideX, y + 20).
  void LabelDraw(int32_t x, int32_t y, int32_t w, int32_t h);
};
