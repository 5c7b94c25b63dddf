// The options screen: settings stepped and written to key.ini, the record
// pages, the picture gallery and the ways out.
#include "frontend/options_scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "context/character_record.h"
#include "context/game_settings.h"
#include "datakit/key_ini.h"
#include "frontend/menu_fixture.h"

namespace {

using namespace menutest;

// The scene draws the overlay's stored colours shifted by the menu base, so an overlay ink n shows
// on screen as n + 193; kHeadingInk 1, for example, shows as 194.
uint8_t Overlay(uint8_t ink) { return static_cast<uint8_t>(ink + kMenuBase); }
// Digit glyphs are stored as kDigitInk + d and drawn with the menu base as well, so the digit 3
// shows as 20 + 3 + 193 = 216.
uint8_t Digit(int d) { return static_cast<uint8_t>(kDigitInk + d + kMenuBase); }
// The score panel's stored colour 3 shows as 196 on screen.
constexpr uint8_t kScorePanel = kScorePanelInk + kMenuBase;

// Each portrait page is filled with its own stored colour 1 + page, so a single pixel tells which
// page's portrait is on screen once kPortraitBase is added.
uint8_t PortraitInk(int page) { return static_cast<uint8_t>(1 + page); }
// Each gallery picture is filled with 60 + index % 150, so index 173 gives 83, a colour unlike
// those of indices 0 to 23; the screen shows it after adding kTitleBase.
uint8_t GalleryInk(int index) { return static_cast<uint8_t>(60 + index % 150); }

// Builds the data folder and one OptionsScene per Start, and drives them through the fixture's
// frame helpers.
class Options : public MenuTest {
 protected:
  // Pictures, key.ini (none when not given), the context and the scene; the
  // first frame enters the menu.
  void Start(std::optional<std::string> keyIni = datakit::KeyIniBuilder().bytes()) {
    // The pictures and key.ini are put in the folder before ContextMake, so the context sees them;
    // the retest at the end of the stepping test shows that a GameContext reads key.ini when it is
    // made.
    MenuPicturesWrite();
    // With std::nullopt no key.ini is written at all; the default argument is the builder's
    // unchanged bytes.
    if (keyIni) dir.Write("key.ini", *keyIni);
    ContextMake();
    // Each Start replaces the scene, so a case starts on a freshly entered menu.
    scene = SceneMake<OptionsScene>();
    // The first Update is the entry frame, and it must already report the options scene.
    ASSERT_EQ(Frame(*scene), kSceneOptions);
  }

  void PortraitWrite(int page) {
    // A portrait lives at system\<name>\<name>.dat, the name coming from the scene's page table;
    // page 0 gives system\tilbor\tilbor.dat.
    const std::string name = OptionsScene::RecordPageName(page);
    datakit::Image image(320, 240, PortraitInk(page));
    image.Set(0, 0, 0);
    PictureWrite("system\\" + name + "\\" + name + ".dat", image, PortraitColours(page));
  }
  void RecordWrite(const char* name, int32_t playCount, int32_t wins, int32_t losses, int32_t maxCombo,
                   int32_t maxComboDamage) {
    // The character's folder is made first, and Save is then given only the name.
    ASSERT_TRUE(datakit::DataFolderMake(dir.path(), std::string("system\\") + name));
    CharacterRecord record;
    record.playCount = playCount;
    record.wins = wins;
    record.losses = losses;
    record.maxCombo = maxCombo;
    record.maxComboDamage = maxComboDamage;
    record.Save(name);
  }
  void GalleryWrite(int index) {
    char name[32];
    // Gallery names are zero-padded to three digits: index 11 gives system\nl\nl011.dat.
    std::snprintf(name, sizeof name, "system\\nl\\nl%03d.dat", index);
    // The ramp's first entry has its red set to the index, so palette entry 1 shows which
    // picture's colours were loaded last.
    datakit::ColourTable colours = datakit::ColourRamp({static_cast<uint8_t>(index), 1, 2}, {3, 4, 250}, 254);
    PictureWrite(name, datakit::Image(320, 240, GalleryInk(index)), colours);
  }

  // Taps down from item 0, so this helper assumes a freshly entered menu with the cursor at the
  // top.
  void CursorTo(int item) {
    for (int i = 0; i < item; ++i) Tap(*scene, kDown);
    ASSERT_EQ(scene->menuCursor, item);
  }
  void RecordsOpen() {
    // A on the records item opens the records sub-screen in the same tap.
    CursorTo(OptionsScene::kItemRecords);
    Tap(*scene, kA);
    ASSERT_EQ(scene->subScreen, OptionsScene::kSubScreenRecords);
  }
  void GalleryOpen() {
    CursorTo(OptionsScene::kItemGallery);
    Tap(*scene, kA);
    ASSERT_EQ(scene->subScreen, OptionsScene::kSubScreenGallery);
  }

  // The value labels of the five settings, in the order of the menu.
  void ExpectValueLabels(int drawEveryFrame, int damageLevel, int effectBursts, int cpuLevel, int rounds) {
    // These are the left edges of the value labels in config_ob.dat. Index 0 is unused for damage,
    // cpu and rounds, because their values start at 1.
    const int everyFrameX[] = {161, 196};
    const int damageX[] = {0, 161, 204, 252};
    const int burstsX[] = {161, 204};
    const int cpuX[] = {0, 161, 187, 214, 241};
    const int roundsX[] = {0, 161, 187, 214};
    // The overlay is drawn 20 pixels lower than it is stored (a label stored at row 32 shows at
    // 52), and sampling x + 1 stays inside the label.
    EXPECT_EQ(Pixel(everyFrameX[drawEveryFrame] + 1, 53), Overlay(kDrawEveryFrameInk + drawEveryFrame));
    // The label that is not chosen shows the panel colour beneath it, so only the chosen value is
    // drawn.
    EXPECT_EQ(Pixel(everyFrameX[1 - drawEveryFrame] + 1, 53), Overlay(kPanelInk));
    EXPECT_EQ(Pixel(damageX[damageLevel] + 1, 71), Overlay(kDamageLevelInk + damageLevel));
    EXPECT_EQ(Pixel(burstsX[effectBursts] + 1, 90), Overlay(kEffectBurstsInk + effectBursts));
    EXPECT_EQ(Pixel(cpuX[cpuLevel] + 1, 111), Overlay(kCpuLevelInk + cpuLevel));
    EXPECT_EQ(Pixel(roundsX[rounds] + 1, 130), Overlay(kRoundsInk + rounds));
  }

  std::unique_ptr<OptionsScene> scene;
};

// Does not use Start, so that the hardware palette can be marked before the entry frame.
TEST_F(Options, EntryShowsTheMenuOverTheDimmedTitle) {
  MenuPicturesWrite();
  dir.Write("key.ini", datakit::KeyIniBuilder().bytes());
  ContextMake();
  scene = SceneMake<OptionsScene>();
  // The title left its colours dimmed: the entry only brings in its own.
  std::vector<PaletteEntry> marker(256, PaletteEntry{1, 2, 3, 0});
  // Every entry gets a marker colour, so entries the entry frame leaves alone still show the
  // marker afterwards.
  host::DisplayPaletteSet(marker.data(), 0, 256);
  ASSERT_EQ(Frame(*scene), kSceneOptions);
  auto hw = host::headless::Palette();
  // Entries 1 to 192 keep the marker: the entry frame does not rewrite the title's colours.
  EXPECT_TRUE(hw[1] == (PaletteEntry{1, 2, 3, 0}));
  EXPECT_TRUE(hw[192] == (PaletteEntry{1, 2, 3, 0}));
  // The overlay's 62 colours fill entries 193 to 254, from OverlayColours()[0] to
  // OverlayColours()[61].
  EXPECT_TRUE(hw[193] == Entry(OverlayColours()[0]));
  EXPECT_TRUE(hw[254] == Entry(OverlayColours()[61]));

  // Row 10 lies above the heading, which starts on screen at row 20, so the title shows there.
  EXPECT_EQ(Pixel(10, 10), kBackground);
  EXPECT_EQ(Pixel(0, 20), kBackground);  // the heading's own transparent corner
  EXPECT_EQ(Pixel(1, 20), Overlay(kHeadingInk));
  EXPECT_EQ(Pixel(319, 44), Overlay(kHeadingInk));
  // Picture rows 30 and 31 are transparent; the panel, stored at rows 182 to 332, is drawn as its
  // own piece on screen rows 51 to 201.
  EXPECT_EQ(Pixel(300, 50), kBackground);
  EXPECT_EQ(Pixel(300, 51), Overlay(kPanelInk));
  EXPECT_EQ(Pixel(300, 201), Overlay(kPanelInk));
  EXPECT_EQ(Pixel(300, 202), kBackground);
  // The item under the cursor is lit at its own place, 20 pixels lower.
  ExpectBlock(43, 51, 62, 18, Overlay(kItemInk), "item 0");
  // Items not under the cursor are not drawn: where item 1 would show, the panel colour shows.
  EXPECT_EQ(Pixel(45, 70), Overlay(kPanelInk));
  // The builder's defaults are every frame 1, damage 2, bursts 1, cpu 2 and rounds 2.
  ExpectValueLabels(1, 2, 1, 2, 2);

  // Up from item 0 wraps to the last item, the back item 7.
  Tap(*scene, kUp);
  EXPECT_EQ(scene->menuCursor, OptionsScene::kItemBack);
  // Item 7 is stored at row 164 and lit at row 184.
  ExpectBlock(43, 184, 33, 18, Overlay(kItemInk + 7), "item 7");
  Tap(*scene, kDown);
  ExpectBlock(43, 51, 62, 18, Overlay(kItemInk), "item 0 again");
  Tap(*scene, kDown);
  ExpectBlock(44, 69, 91, 19, Overlay(kItemInk + 1), "item 1");
  // Once the cursor leaves item 0, its place shows the panel again.
  EXPECT_EQ(Pixel(45, 52), Overlay(kPanelInk));
}

TEST_F(Options, EachSettingIsSteppedWithItsWrapAndWrittenAtOnce) {
  // byte is the setting's offset in key.ini and stored is the byte written there. The every-frame
  // and bursts bytes hold the value plus one (value 0 is stored as 1); damage, cpu and rounds are
  // stored as they are.
  struct Case {
    const char* name;
    datakit::GameSettings start;
    int item;
    Pad pad;
    int player;
    GameSetting setting;
    int32_t expected;
    uint8_t byte;
    uint8_t stored;
  };
  const datakit::GameSettings defaults;
  // Copies the defaults and applies one change, so each case can start from a single setting
  // changed.
  auto with = [&](auto change) {
    datakit::GameSettings s = defaults;
    change(s);
    return s;
  };
  // Some cases use player 2's pads, to show that both players step the settings.
  const Case cases[] = {
      {"every frame: 1 wraps to 0", defaults, 0, kRight, 0, GameSetting::DrawEveryFrame, 0, 34, 1},
      {"every frame: 0 back to 1", with([](auto& s) { s.drawEveryFrame = 0; }), 0, kLeft, 0,
       GameSetting::DrawEveryFrame, 1, 34, 2},
      {"damage 2 to 3", defaults, 1, kRight, 0, GameSetting::DamageLevel, 3, 36, 3},
      {"damage 3 wraps to 1", with([](auto& s) { s.damageLevel = 3; }), 1, kRight, 1, GameSetting::DamageLevel, 1,
       36, 1},
      {"bursts 1 to 0", defaults, 2, kLeft, 0, GameSetting::EffectBursts, 0, 35, 1},
      {"cpu 2 to 1", defaults, 3, kLeft, 0, GameSetting::CpuLevel, 1, 33, 1},
      {"cpu 1 wraps to 4", with([](auto& s) { s.cpuLevel = 1; }), 3, kLeft, 1, GameSetting::CpuLevel, 4, 33, 4},
      {"cpu 4 wraps to 1", with([](auto& s) { s.cpuLevel = 4; }), 3, kRight, 0, GameSetting::CpuLevel, 1, 33, 1},
      {"rounds 2 to 3", defaults, 4, kRight, 0, GameSetting::RoundsSetting, 3, 38, 3},
      {"rounds 1 wraps to 3", with([](auto& s) { s.roundsSetting = 1; }), 4, kLeft, 0, GameSetting::RoundsSetting,
       3, 38, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::KeyIniBuilder ini;
    // The file is 200 bytes long, with marker bytes at 150 and 199, so the loop below proves that
    // only the setting's byte changes and that the length is kept.
    ini.Settings(c.start).Resize(200).Byte(150, 0xAB).Byte(199, 0x5A);
    const std::string before = ini.bytes();
    Start(before);
    CursorTo(c.item);
    // A held direction changes the setting once.
    for (int frame = 0; frame < 4; ++frame) Frame(*scene, {c.pad}, c.player);
    Frame(*scene);
    EXPECT_EQ(GameSettingStored(*ctx, c.setting), c.expected);
    const std::string after = dir.Read("key.ini");
    ASSERT_EQ(after.size(), before.size());
    // Every byte other than the setting's own must come back unchanged.
    for (size_t i = 0; i < after.size(); ++i) {
      if (i == c.byte) {
        EXPECT_EQ(static_cast<uint8_t>(after[i]), c.stored);
      } else {
        EXPECT_EQ(after[i], before[i]) << "byte " << i;
      }
    }
    // A new start reads the change back.
    GameContext again(&graphics, &input, &sound);
    EXPECT_EQ(GameSettingStored(again, c.setting), c.expected);
  }
}

TEST_F(Options, StoredValuesOutOfRangeAreShownAndSteppedAsTheirDefaults) {
  datakit::KeyIniBuilder ini;
  // Each setting byte is out of range: cpu 9, every-frame byte 0, bursts byte 7, damage 0, rounds
  // 0.
  ini.Byte(33, 9).Byte(34, 0).Byte(35, 7).Byte(36, 0).Byte(38, 0);
  Start(ini.bytes());
  // The context keeps the raw values; the every-frame and bursts bytes less one give -1 and 6.
  ASSERT_EQ(ctx->cpuLevel, 9);
  ASSERT_EQ(ctx->drawEveryFrame, -1);
  ASSERT_EQ(ctx->effectBursts, 6);
  ASSERT_EQ(ctx->damageLevel, 0);
  ASSERT_EQ(ctx->roundsSetting, 0);
  // The labels show the defaults, not the raw values.
  ExpectValueLabels(1, 2, 1, 2, 2);

  struct Step {
    GameSetting setting;
    int32_t expected;
    uint8_t byte;
    uint8_t stored;
  };
  // Items 0 to 4, each one step right from its default.
  const Step steps[] = {
      {GameSetting::DrawEveryFrame, 0, 34, 1}, {GameSetting::DamageLevel, 3, 36, 3},
      {GameSetting::EffectBursts, 0, 35, 1},   {GameSetting::CpuLevel, 3, 33, 3},
      {GameSetting::RoundsSetting, 3, 38, 3},
  };
  // One right tap on the current item, then down to the next item.
  for (const Step& step : steps) {
    Tap(*scene, kRight);
    EXPECT_EQ(GameSettingStored(*ctx, step.setting), step.expected);
    EXPECT_EQ(static_cast<uint8_t>(dir.Read("key.ini").at(step.byte)), step.stored);
    Tap(*scene, kDown);
  }
  ExpectValueLabels(0, 3, 0, 3, 3);
}

TEST_F(Options, SettingsNeverSavedBeforeAreWrittenWhole) {
  // Byte 33 at 0: the file's settings do not count. Writing the one changed
  // byte alone would lose the change at the next start.
  datakit::KeyIniBuilder ini;
  // All five setting bytes are zeroed; byte 37, which lies among them, holds a marker that must
  // survive.
  for (uint8_t b : {33, 34, 35, 36, 38}) ini.Byte(b, 0);
  ini.Byte(37, 0x77);
  const std::string before = ini.bytes();
  Start(before);
  CursorTo(1);
  Tap(*scene, kRight);
  EXPECT_EQ(ctx->damageLevel, 3);
  const std::string after = dir.Read("key.ini");
  ASSERT_EQ(after.size(), before.size());
  // The whole block is written from the context: cpu 2, every frame 1 stored as 2, bursts 1 stored
  // as 2, damage 3, byte 37 kept, rounds 2.
  const uint8_t expected[] = {2, 2, 2, 3, 0x77, 2};  // bytes 33 .. 38
  for (size_t i = 0; i < after.size(); ++i) {
    if (i >= 33 && i <= 38) {
      EXPECT_EQ(static_cast<uint8_t>(after[i]), expected[i - 33]) << "byte " << i;
    } else {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  // A new start finds the changed damage together with the defaults of the other settings.
  GameContext again(&graphics, &input, &sound);
  EXPECT_EQ(again.damageLevel, 3);
  EXPECT_EQ(again.cpuLevel, 2);
  EXPECT_EQ(again.drawEveryFrame, 1);
  EXPECT_EQ(again.effectBursts, 1);
  EXPECT_EQ(again.roundsSetting, 2);
}

TEST_F(Options, WithoutAUsableKeyIniAChangeLastsForThisRunOnly) {
  // With no key.ini, the change still reaches the context.
  Start(std::nullopt);
  CursorTo(4);
  Tap(*scene, kRight);
  EXPECT_EQ(ctx->roundsSetting, 3);
  // No file is created.
  EXPECT_FALSE(dir.Exists("key.ini"));

  // A file of 32 bytes holds bindings only; it is never rewritten.
  const std::string shortIni = datakit::KeyIniBuilder().Resize(32).bytes();
  Start(shortIni);
  CursorTo(3);
  Tap(*scene, kRight);
  EXPECT_EQ(ctx->cpuLevel, 3);
  // The short file comes back byte for byte.
  EXPECT_EQ(dir.Read("key.ini"), shortIni);
}

TEST_F(Options, ButtonBAndTheBackItemLeaveToTheTitleAndTheNextVisitStartsAtTheTop) {
  Start();
  CursorTo(3);
  // The frame with B still reports the options scene; the title follows on the next frame.
  EXPECT_EQ(Frame(*scene, {kB}), kSceneOptions);
  EXPECT_EQ(Frame(*scene), kSceneTitle);
  // Leaving resets the state to kSceneEnter and clears the exit request, so the same scene object
  // can be entered again.
  EXPECT_EQ(scene->state, kSceneEnter);
  EXPECT_EQ(scene->exitRequest, kExitNone);

  // Entering again puts the cursor back at item 0.
  ASSERT_EQ(Frame(*scene), kSceneOptions);
  EXPECT_EQ(scene->menuCursor, 0);
  // Player 2's pads move the cursor and choose as well.
  Tap(*scene, kUp, 1);
  EXPECT_EQ(scene->menuCursor, OptionsScene::kItemBack);
  EXPECT_EQ(Frame(*scene, {kA}, 1), kSceneOptions);
  EXPECT_EQ(Frame(*scene), kSceneTitle);
}

TEST_F(Options, EscapeLeavesStraightToTheTitleFromEverySubScreen) {
  Start();
  GalleryWrite(0);
  GalleryWrite(1);
  GalleryOpen();
  // Moves the gallery to index 1 before leaving.
  Tap(*scene, kRight);
  ASSERT_EQ(scene->galleryIndex, 1);
  // Escape reports the title in the very frame it is pressed, unlike B, and it returns the
  // sub-screen to the menu.
  EXPECT_EQ(EscapeFrame(*scene), kSceneTitle);
  EXPECT_EQ(scene->subScreen, OptionsScene::kSubScreenMenu);

  ASSERT_EQ(Frame(*scene), kSceneOptions);
  RecordsOpen();
  Tap(*scene, kRight);
  ASSERT_EQ(scene->recordPage, 1);
  // Escape from the records leaves the same way.
  EXPECT_EQ(EscapeFrame(*scene), kSceneTitle);

  // The next visit opens on the menu's first item and the first record
  // page; the gallery keeps its place.
  ASSERT_EQ(Frame(*scene), kSceneOptions);
  EXPECT_EQ(scene->subScreen, OptionsScene::kSubScreenMenu);
  EXPECT_EQ(scene->menuCursor, 0);
  EXPECT_EQ(scene->recordPage, 0);
  EXPECT_EQ(scene->galleryIndex, 1);
  EXPECT_EQ(EscapeFrame(*scene), kSceneTitle);
}

TEST_F(Options, RecordPagesShowEachCharactersPortraitAndStatistics) {
  Start();
  // Portraits exist only for pages 0, 1 and 19, the pages visited below.
  for (int page : {0, 1, 19}) PortraitWrite(page);
  RecordWrite("tilbor", 1205, 7, 0, 99, 4321);
  RecordWrite("bix", 3, 2, 1, 4, 5);
  RecordsOpen();
  EXPECT_EQ(scene->recordPage, 0);
  // slideX is 0 once the records screen stands open.
  EXPECT_EQ(scene->slideX, 0);
  EXPECT_EQ(scene->record.playCount, 1205);
  EXPECT_EQ(scene->record.maxComboDamage, 4321);

  // The portrait from x 80 behind the record panel.
  EXPECT_EQ(Pixel(300, 200), PortraitInk(0) + kPortraitBase);
  // Left of x 80 there is no portrait, so the title shows.
  EXPECT_EQ(Pixel(79, 200), kBackground);
  // The score panel is 287 pixels wide, so it covers the portrait up to x 286.
  EXPECT_EQ(Pixel(286, 150), kScorePanel);
  EXPECT_EQ(Pixel(287, 150), PortraitInk(0) + kPortraitBase);
  // The panel is 151 rows tall; at row 151 and x 10 neither the panel nor the portrait is drawn.
  EXPECT_EQ(Pixel(10, 151), kBackground);
  // Numbers end at x 165, their 13-pixel digits 10 pixels apart: play count
  // 1205 at y 32, wins, losses (0 is one digit), most damage, longest combo.
  struct Number {
    int y;
    const char* digits;
  } numbers[] = {{32, "1205"}, {52, "7"}, {72, "0"}, {92, "4321"}, {112, "99"}};
  for (const Number& n : numbers) {
    SCOPED_TRACE(n.digits);
    const int count = static_cast<int>(std::strlen(n.digits));
    for (int i = 0; i < count; ++i) {
      // The last digit's left edge is 165 - 13 = 152, and each earlier digit is 10 further left;
      // for 1205 the first digit starts at 152 - 30 = 122.
      const int left = 165 - 13 - 10 * (count - 1 - i);
      EXPECT_EQ(Pixel(left, n.y), Digit(n.digits[i] - '0'));
      // Checks the glyph block's far corner, 9 right and 15 down.
      EXPECT_EQ(Pixel(left + 9, n.y + 15), Digit(n.digits[i] - '0'));
    }
    // The pixel one column left of the first digit shows the panel; for 1205 that is x 121.
    EXPECT_EQ(Pixel(165 - 13 - 10 * count + 9, n.y), kScorePanel);
  }

  // The record colours replace the menu's; the portrait takes 214..253.
  auto hw = host::headless::Palette();
  // The score colours fill 193 to 213 and entry 254 (ScoreColours()[20] at 213, [61] at 254),
  // while the portrait's 40 colours take 214 to 253.
  EXPECT_TRUE(hw[193] == Entry(ScoreColours()[0]));
  EXPECT_TRUE(hw[213] == Entry(ScoreColours()[20]));
  EXPECT_TRUE(hw[214] == Entry(PortraitColours(0)[0]));
  EXPECT_TRUE(hw[253] == Entry(PortraitColours(0)[39]));
  EXPECT_TRUE(hw[254] == Entry(ScoreColours()[61]));
  // The title's colours are dimmed to 40 percent.
  EXPECT_TRUE(hw[1] == Scaled(TitleColours()[0], 40));
  EXPECT_TRUE(hw[192] == Scaled(TitleColours()[191], 40));

  // Paging turns to the next character's record.
  Tap(*scene, kRight);
  EXPECT_EQ(scene->recordPage, 1);
  // pageFlipX is back at 0 once the tap is done.
  EXPECT_EQ(scene->pageFlipX, 0);
  EXPECT_EQ(scene->record.playCount, 3);
  EXPECT_EQ(Pixel(300, 200), PortraitInk(1) + kPortraitBase);
  EXPECT_TRUE(host::headless::Palette()[214] == Entry(PortraitColours(1)[0]));
  // The one-digit play count 3 starts at 165 - 13 = 152.
  EXPECT_EQ(Pixel(165 - 13, 32), Digit(3));
  // A character without a record file shows zeros.
  Tap(*scene, kLeft);
  Tap(*scene, kLeft);
  EXPECT_EQ(scene->recordPage, 19);
  // There is no record file for page 19, so the record reads as zeros.
  EXPECT_EQ(scene->record.playCount, 0);
  EXPECT_EQ(Pixel(300, 200), PortraitInk(19) + kPortraitBase);

  // A held direction turns one page.
  for (int frame = 0; frame < 3; ++frame) Frame(*scene, {kRight});
  Frame(*scene);
  EXPECT_EQ(scene->recordPage, 0);

  // Back to the menu with its colours.
  Tap(*scene, kB);
  EXPECT_EQ(scene->subScreen, OptionsScene::kSubScreenMenu);
  EXPECT_EQ(scene->slideX, 0);
  // Entry 214 goes back to the overlay's colour 21 (214 - 193), and the title stays dimmed.
  EXPECT_TRUE(host::headless::Palette()[214] == Entry(OverlayColours()[21]));
  EXPECT_TRUE(host::headless::Palette()[192] == Scaled(TitleColours()[191], 40));
  // The records item is stored at row 144 and lit at row 164.
  ExpectBlock(44, 164, 120, 18, Overlay(kItemInk + 6), "records item");
}

// With extraContent 0, paging skips pages 12 to 14 in both directions; with 1 it visits them.
// Paging wraps between 19 and 0 in both modes.
TEST_F(Options, RecordPagingSkipsTheExtraCharactersWithoutTheExtraContent) {
  struct Case {
    uint8_t extraContent;
    int8_t from;
    Pad pad;
    int8_t expected;
  } cases[] = {
      {0, 11, kRight, 15}, {0, 15, kLeft, 11}, {1, 11, kRight, 12}, {1, 15, kLeft, 14},
      {1, 12, kRight, 13}, {0, 19, kRight, 0}, {0, 0, kLeft, 19},   {1, 19, kRight, 0},
  };
  Start();
  RecordsOpen();
  for (const Case& c : cases) {
    ctx->extraContent = c.extraContent;
    // The page is set directly, so each case starts where it needs to.
    scene->recordPage = c.from;
    Tap(*scene, c.pad);
    EXPECT_EQ(scene->recordPage, c.expected) << int{c.extraContent} << " from " << int{c.from};
  }
}

TEST(OptionsRecordPages, PageOrderAndNames) {
  const char* expected[] = {"tilbor", "bix",   "dov",   "gorwen",  "verdo",    "polv",  "brustelk",
                            "dolvek", "quenda", "plinto", "hoskel", "vut",     "cubrin", "trovel",
                            "jask",   "fendroB", "EXtilbor", "yalde", "nuspa", "lunket"};
  // There are 20 pages, and RecordPageName returns nullptr outside 0 to 19.
  for (int page = 0; page < OptionsScene::kRecordPageCount; ++page) {
    EXPECT_STREQ(OptionsScene::RecordPageName(page), expected[page]) << page;
  }
  EXPECT_EQ(OptionsScene::RecordPageName(-1), nullptr);
  EXPECT_EQ(OptionsScene::RecordPageName(20), nullptr);
}

TEST_F(Options, GalleryMovesByOneAndByTenAndWrapsToTheOtherEnd) {
  Start();
  // Pictures exist only for indices 0, 1, 11 and 173; 173 is the last, since the wraps land there.
  for (int index : {0, 1, 11, 173}) GalleryWrite(index);
  GalleryOpen();
  EXPECT_EQ(scene->galleryIndex, 0);
  // The gallery picture is drawn with the title base.
  EXPECT_EQ(Pixel(5, 5), GalleryInk(0) + kTitleBase);
  // The picture's colours fill 1..254 at full strength.
  auto hw = host::headless::Palette();
  // Entry 1's red equals picture 0's index, and the ramp ends at blue 250 in entry 254.
  EXPECT_EQ(hw[1].red, 0);
  EXPECT_EQ(hw[254].blue, 250);

  // Right and left move by one and down and up by ten, as the expected indices show.
  struct Move {
    Pad pad;
    int32_t expected;
  } moves[] = {
      {kRight, 1}, {kDown, 11}, {kUp, 1},
      {kUp, 173},   // -9: below 0 lands on the last picture
      {kDown, 0},   // 183: past the last lands on the first, not on 9
      {kLeft, 173}, {kRight, 0},
  };
  for (const Move& move : moves) {
    Tap(*scene, move.pad);
    EXPECT_EQ(scene->galleryIndex, move.expected);
    EXPECT_EQ(Pixel(5, 5), GalleryInk(move.expected) + kTitleBase) << move.expected;
  }
  // After the moves end on picture 0, its colours are loaded again: red 0, green 1.
  EXPECT_EQ(host::headless::Palette()[1].red, 0);
  EXPECT_EQ(host::headless::Palette()[1].green, 1);

  // No latch: a held direction pages every frame. A missing picture shows
  // nothing new and is no fault.
  for (int frame = 0; frame < 3; ++frame) Frame(*scene, {kRight}, 1);
  EXPECT_EQ(scene->galleryIndex, 3);
  // A missing picture leaves galleryPicture null.
  EXPECT_EQ(scene->galleryPicture, nullptr);

  // A leaves for the menu with the title dimmed again.
  Tap(*scene, kA);
  EXPECT_EQ(scene->subScreen, OptionsScene::kSubScreenMenu);
  hw = host::headless::Palette();
  // Leaving the gallery dims the title again and restores the overlay's colours.
  EXPECT_TRUE(hw[1] == Scaled(TitleColours()[0], 40));
  EXPECT_TRUE(hw[192] == Scaled(TitleColours()[191], 40));
  EXPECT_TRUE(hw[193] == Entry(OverlayColours()[0]));
  EXPECT_TRUE(hw[254] == Entry(OverlayColours()[61]));
  // The gallery item is stored at row 126 and lit at row 146.
  ExpectBlock(44, 146, 105, 18, Overlay(kItemInk + 5), "gallery item");
}

TEST_F(Options, SoundCues) {
  Start();
  GalleryWrite(0);
  GalleryWrite(1);
  // Silences the entry's sounds, so only cues from later frames count.
  SoundsQuiet();
  Frame(*scene, {kDown});
  ExpectCue(8, "cursor");
  Frame(*scene);
  Frame(*scene, {kRight});
  ExpectCue(8, "setting");
  Frame(*scene);
  // The cursor moved to item 1 before the setting change; five downs reach the records item, 6.
  Taps(*scene, kDown, 5);
  SoundsQuiet();
  Frame(*scene, {kA});
  ExpectCue(6, "records open");
  Frame(*scene);
  Frame(*scene, {kRight});
  ExpectCue(8, "page turned");
  Frame(*scene);
  Frame(*scene, {kB});
  // Leaving the records with B starts no cue.
  ExpectCue(-1, "records left with B");
  Frame(*scene);
  // A reopens the records; its cue is silenced, and the next A, which leaves, must play 6.
  Tap(*scene, kA);
  SoundsQuiet();
  Frame(*scene, {kA});
  ExpectCue(6, "records left with A");
  Frame(*scene);
  // Up from the records item reaches the gallery item, 5.
  Tap(*scene, kUp);
  SoundsQuiet();
  Frame(*scene, {kA});
  ExpectCue(6, "gallery open");
  Frame(*scene);
  Frame(*scene, {kRight});
  ExpectCue(8, "next picture");
  Frame(*scene);
  Frame(*scene, {kB});
  ExpectCue(-1, "gallery left with B");
  Frame(*scene);
  // Two downs from item 5 reach the back item, 7; choosing it plays no cue.
  Taps(*scene, kDown, 2);
  SoundsQuiet();
  Frame(*scene, {kA});
  ExpectCue(-1, "back");
}

}  // namespace
