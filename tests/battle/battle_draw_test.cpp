// The picture of the fight: the order of its layers on the headless frame,
// the stage with its parallax, darkening and backdrop, shadows, borders, and
// the battle display's bars, gauges, marks and combo counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "context/pattern_file.h"

namespace {

namespace hl = host::headless;

// Colours as the screen shows them. Character colours are moved to 95 + c
// (player 1) and 135 + c (player 2).
constexpr uint8_t kStage = 3;
constexpr uint8_t kBody1 = 95 + 10;
constexpr uint8_t kBody2 = 135 + 10;
constexpr uint8_t kLife1 = 20, kRed1 = 21, kLife2 = 22, kRed2 = 23, kBlinkA = 24, kBlinkB = 25, kHurt = 26;
constexpr uint8_t kPowerRow[4] = {30, 31, 32, 33};
constexpr uint8_t kHeatLow = 40, kHeatHigh = 41, kHeatMax = 42;
constexpr uint8_t kWonMark = 80, kEmptyMark = 81;
constexpr uint8_t kBottomPanel = 60, kComboPanel = 70, kHitsDigit = 71, kSmallDigit = 72, kEffect = 90;

class BattleDraw : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    CharacterData custom;
    custom.colours = data.colours;
    datakit::Image key(4, 4, 5);
    datakit::Image body(20, 40, 10);
    datakit::Image shape(10, 30, 11);
    datakit::RectFill(shape, datakit::Rect{0, 0, 10, 15}, 5);  // the upper half is see-through
    datakit::Image portrait(30, 8, 12);
    custom.pictures = {key, body, shape, portrait};
    auto frame = [](int picture, int width, int height, int anchorX, int anchorY) {
      datakit::PatternFrameData f = datakit::PatternFrame(10, picture);
      f.width = width;
      f.height = height;
      f.anchorX = anchorX;
      f.anchorY = anchorY;
      return f;
    };
    auto sequence = [](int id, datakit::PatternFrameData f) {
      datakit::PatternData p;
      p.id = id;
      p.frames = {f};
      return p;
    };
    for (int id : {0, 1, 2, 3, 50, 60, 200}) custom.patterns.push_back(sequence(id, frame(1, 20, 40, 10, 40)));
    custom.patterns.push_back(sequence(100, frame(2, 10, 30, 2, 30)));
    custom.patterns.push_back(sequence(45, frame(3, 30, 8, 0, 0)));
    custom.patterns.push_back(sequence(48, frame(3, 30, 8, 0, 0)));
    data = custom;
    Ready();
    scene->player1 = slots[0];
    scene->player2 = slots[1];
    scene->scrollX = 0;
    scene->scrollY = 0;

    // A grey palette: the mixing tables are then easy to read.
    for (int i = 0; i < 256; ++i) {
      ctx->palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    }
    graphics.BlendTablesBuild(ctx->palette);
    ObjectPictureMake();
    ctx->stagePicture = SurfaceCreate(640, 480);
    std::fill(ctx->stagePicture->pixels.begin(), ctx->stagePicture->pixels.end(), kStage);
    for (CharacterBase* c : slots) {
      c->life = c->lifeShown = c->redLife = 9999;
      c->blinkCounter = 1;
    }
  }

  static void Fill(Surface& s, int x, int y, int w, int h, uint8_t colour) {
    for (int row = y; row < y + h; ++row) {
      for (int col = x; col < x + w; ++col) s.Row(row)[col] = colour;
    }
  }

  void ObjectPictureMake() {
    // Key 0 would copy every pixel: the see-through colour is 255 here.
    ctx->objectPicture = SurfaceCreate(320, 330);
    ctx->objectColourKey = 255;
    Surface& o = *ctx->objectPicture;
    std::fill(o.pixels.begin(), o.pixels.end(), uint8_t{255});
    Fill(o, 0, 45, 320, 28, kBottomPanel);
    Fill(o, 0, 74, 120, 8, kLife1);
    Fill(o, 120, 74, 120, 8, kRed1);
    Fill(o, 0, 82, 120, 8, kLife2);
    Fill(o, 120, 82, 120, 8, kRed2);
    Fill(o, 0, 90, 240, 8, kBlinkA);
    Fill(o, 0, 98, 240, 8, kBlinkB);
    Fill(o, 0, 106, 74, 2, kHurt);
    for (int k = 0; k < 4; ++k) Fill(o, 0, 117 + 11 * k, 222, 11, kPowerRow[k]);
    Fill(o, 0, 161, 222, 44, kPowerRow[3]);  // the later rows of the full gauge's blink
    Fill(o, 0, 206, 152, 3, kHeatLow);
    Fill(o, 0, 209, 152, 3, kHeatHigh);
    Fill(o, 0, 212, 152, 15, kHeatMax);
    for (int icon = 0; icon < 6; ++icon) Fill(o, 9 * icon, 227, 9, 14, static_cast<uint8_t>(50 + icon));
    Fill(o, 54, 227, 6, 11, kWonMark);
    Fill(o, 60, 227, 6, 11, kEmptyMark);
    Fill(o, 0, 241, 59, 39, kComboPanel);
    Fill(o, 0, 280, 80, 21, kHitsDigit);
    Fill(o, 0, 301, 60, 7, kSmallDigit);
    Fill(o, 0, 308, 60, 11, 74);
  }

  uint8_t BackAt(int x, int y) { return graphics.backBuffer->Row(y)[x]; }
  void Clear(uint8_t colour = 1) {
    std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), colour);
  }
  // The columns of row y showing the colour.
  std::vector<int> Columns(int y, uint8_t colour) {
    std::vector<int> out;
    for (int x = 0; x < kScreenWidth; ++x) {
      if (BackAt(x, y) == colour) out.push_back(x);
    }
    return out;
  }
  static std::vector<int> Span(int from, int to) {
    std::vector<int> out;
    for (int x = from; x <= to; ++x) out.push_back(x);
    return out;
  }
};

// --- The battle display -------------------------------------------------------

TEST_F(BattleDraw, LifeBarsAtFullLifeAndAtTheBlinkingLowLife) {
  Fighter(1).life = Fighter(1).lifeShown = Fighter(1).redLife = 3332;
  Clear();
  scene->LifeGaugesDraw();
  // 9999 is the full 120 pixels, right-aligned at 138 for player 1.
  EXPECT_EQ(Columns(16, kLife1), Span(18, 137));
  EXPECT_EQ(Columns(23, kLife1), Span(18, 137));
  EXPECT_EQ(BackAt(18, 24), 1);
  // 3332 is 39 pixels, below 40: the blinking look, left-aligned at 182.
  EXPECT_EQ(Columns(16, kBlinkA), Span(182, 220));
  Fighter(1).blinkCounter = 20;
  Clear();
  scene->LifeGaugesDraw();
  EXPECT_EQ(Columns(16, kBlinkB), Span(182, 220));
  // 0 draws nothing.
  Fighter(1).life = Fighter(1).lifeShown = Fighter(1).redLife = 0;
  Clear();
  scene->LifeGaugesDraw();
  EXPECT_TRUE(Columns(16, kBlinkA).empty());
  EXPECT_TRUE(Columns(16, kBlinkB).empty());
  EXPECT_TRUE(Columns(16, kRed2).empty());
}

TEST_F(BattleDraw, TheRedPartHoldsDuringTheOpponentsComboThenDrains) {
  CharacterBase& p1 = Fighter(0);
  p1.life = 5000;
  Fighter(1).comboHits = 4;
  scene->LifeGaugesDraw();
  EXPECT_EQ(p1.lifeShown, 9799);
  EXPECT_EQ(p1.redLife, 9999);
  for (int i = 0; i < 30; ++i) scene->LifeGaugesDraw();
  EXPECT_EQ(p1.lifeShown, 5000);  // never past the life
  EXPECT_EQ(p1.redLife, 9999);
  Clear();
  scene->LifeGaugesDraw();
  EXPECT_EQ(Columns(16, kRed1), Span(18, 77));  // 120 red under 60 of life
  EXPECT_EQ(Columns(16, kLife1), Span(78, 137));

  Fighter(1).comboHits = 0;
  scene->LifeGaugesDraw();
  EXPECT_EQ(p1.redLife, 9899);
  for (int i = 0; i < 49; ++i) scene->LifeGaugesDraw();
  EXPECT_EQ(p1.redLife, 5000 - 1);  // 100 a frame: the last step passes the life by one
  scene->LifeGaugesDraw();
  EXPECT_EQ(p1.redLife, 5000);  // raised to the life when below it

  // A life that rises: the bar climbs, the red part snaps up at once.
  p1.life = 9999;
  scene->LifeGaugesDraw();
  EXPECT_EQ(p1.lifeShown, 5200);
  EXPECT_EQ(p1.redLife, 9999);

  // Hidden, the bars still move; nothing is drawn.
  ctx->hudHideTimer = 2;
  Clear();
  scene->LifeGaugesDraw();
  scene->GaugesDraw();
  EXPECT_EQ(p1.lifeShown, 5400);
  EXPECT_TRUE(Columns(16, kLife1).empty());
  EXPECT_TRUE(Columns(230, kBottomPanel).empty());
}

TEST_F(BattleDraw, RoundMarksShowTheRoundsToWinAndTheRoundsWon) {
  ctx->roundsToWin = 2;
  Fighter(0).roundsWon = 1;
  Clear();
  scene->LifeGaugesDraw();
  EXPECT_EQ(Columns(28, kWonMark), Span(135, 140));
  EXPECT_EQ(Columns(28, kEmptyMark), (std::vector<int>{128, 129, 130, 131, 132, 133, 179, 180, 181, 182, 183, 184, 186,
                                                       187, 188, 189, 190, 191}));
}

TEST_F(BattleDraw, PowerGaugesByLevel) {
  struct Case {
    int16_t power;
    int32_t blink;
    int width;
    uint8_t row;
    int icon;  // colour of the level icon, 0 for none
  };
  const Case cases[] = {
      {999, 1, 36, kPowerRow[0], 0},   {1000, 1, 37, kPowerRow[1], 50},  {1999, 1, 73, kPowerRow[1], 50},
      {2000, 1, 74, kPowerRow[2], 51}, {3000, 1, 111, kPowerRow[3], 52}, {3000, 40, 111, kPowerRow[3], 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " " << c.blink);
    Fighter(0).power = Fighter(1).power = c.power;
    Fighter(0).blinkCounter = Fighter(1).blinkCounter = c.blink;
    Clear();
    scene->GaugesDraw();
    std::vector<int> expected = Span(137 - c.width, 136);
    for (int x : Span(183, 182 + c.width)) expected.push_back(x);
    EXPECT_EQ(Columns(221, c.row), expected);
    EXPECT_EQ(BackAt(4, 216), c.icon ? c.icon : kBottomPanel);
    EXPECT_EQ(BackAt(307, 229), c.icon ? c.icon : kBottomPanel);
  }
}

TEST_F(BattleDraw, HeatGaugesStartAgainAtFiveHundredAndShowMaxMode) {
  struct Case {
    double heat;
    uint8_t maxMode;
    int width;
    uint8_t colour;
  };
  const Case cases[] = {
      {499, 0, 75, kHeatLow},  {500, 0, 0, kHeatHigh},  {600, 0, 15, kHeatHigh},
      {999, 0, 75, kHeatHigh}, {1000, 1, 76, kHeatMax}, {400, 1, 30, kHeatMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heat);
    Fighter(0).heat = Fighter(1).heat = c.heat;
    Fighter(0).maxMode = Fighter(1).maxMode = c.maxMode;
    Clear();
    scene->GaugesDraw();
    std::vector<int> expected = Span(144 - c.width, 143);
    for (int x : Span(176, 175 + c.width)) expected.push_back(x);
    EXPECT_EQ(Columns(231, c.colour), expected);
    EXPECT_EQ(Columns(233, c.colour), expected);
    // At exactly 500 neither colour shows.
    if (c.width == 0) {
      EXPECT_TRUE(Columns(231, kHeatLow).empty());
    }
  }
}

TEST_F(BattleDraw, OneHurtGaugeAtATimePlayerOnesFirst) {
  Fighter(0).hurtGauge = 180;
  Fighter(1).hurtGauge = 360;
  Clear();
  scene->GaugesDraw();
  EXPECT_EQ(Columns(227, kHurt), Span(142, 159));  // 180 x 37/360 = 18, growing left
  Fighter(0).hurtGauge = 0;
  Clear();
  scene->GaugesDraw();
  EXPECT_EQ(Columns(228, kHurt), Span(160, 196));  // player 2's 37, growing right
}

TEST_F(BattleDraw, AJuggleBarUnderAnAirborneVictim) {
  CharacterBase& p1 = Fighter(0);
  p1.x = 100;
  p1.y = -50;
  p1.action = 60;
  p1.juggleTime = 45;
  Clear();
  scene->GaugesDraw();
  // Y = -50 - 1 + 210: three rows of 208, then two of 194, slanted right.
  EXPECT_EQ(Columns(159, 208), Span(100, 144));
  EXPECT_EQ(Columns(160, 208), Span(101, 145));
  EXPECT_EQ(Columns(161, 208), Span(102, 146));
  EXPECT_EQ(Columns(162, 194), Span(101, 145));
  EXPECT_EQ(Columns(163, 194), Span(102, 146));
  // Facing left it ends at x, slanted left; a short juggle is red.
  p1.facing = -1;
  p1.juggleTime = 20;
  Clear();
  scene->GaugesDraw();
  EXPECT_EQ(Columns(159, 211), Span(80, 99));
  EXPECT_EQ(Columns(161, 211), Span(78, 97));
  // None on the ground, after a round, or on a juggle-free frame.
  for (int variant = 0; variant < 3; ++variant) {
    p1.y = variant == 0 ? 0 : -50;
    ctx->roundOver = variant == 1 ? 1 : 0;
    p1.juggleFree = variant == 2 ? 1 : 0;
    Clear();
    scene->GaugesDraw();
    EXPECT_TRUE(Columns(159, 211).empty()) << variant;
  }
}

TEST_F(BattleDraw, TheComboCounterAlignsItsHitsAndFadesOut) {
  CharacterBase& p1 = Fighter(0);
  p1.comboShownHits = 5;
  p1.comboShownTimer = 50;
  p1.comboShownDamage = 1234;
  p1.comboShownRate = 87.5;
  Clear();
  scene->ComboDraw(p1);
  EXPECT_EQ(Columns(71, kComboPanel), Span(0, 58));
  // One digit ending at 39; two from 10 on, ending at 43.
  EXPECT_EQ(Columns(60, kHitsDigit), Span(31, 38));
  p1.comboShownHits = 150;  // shown as 99
  Clear();
  scene->ComboDraw(p1);
  EXPECT_EQ(Columns(60, kHitsDigit), Span(27, 42));
  // The damage's four digits end at 52.
  EXPECT_EQ(Columns(76, kSmallDigit), Span(32, 51));
  // Player 2's panel at 260.
  Fighter(1).comboShownHits = 3;
  Fighter(1).comboShownTimer = 50;
  Clear();
  scene->ComboDraw(Fighter(1));
  EXPECT_EQ(Columns(71, kComboPanel), Span(260, 318));

  // The last 6 frames mix it with what is under it.
  p1.comboShownTimer = 6;
  Clear(kStage);
  scene->ComboDraw(p1);
  EXPECT_EQ(BackAt(5, 52), graphics.BlendTable(0)[kComboPanel * 256 + kStage]);
}

// --- Shadows ------------------------------------------------------------------

TEST_F(BattleDraw, AShadowIsTheSpriteUpsideDownFlattenedUnderTheGround) {
  CharacterBase& p1 = Fighter(0);
  p1.action = 100;  // a 10 x 30 sprite, see-through in its upper half, anchor (2, 30)
  p1.x = 100;
  p1.y = 0;
  p1.facing = 1;
  Fighter(1).shadowOn = 0;
  const uint8_t shade = graphics.BlendTable(0)[kStage * 256 + 176];
  Clear(kStage);
  scene->ShadowsDraw();
  // Rows 210 to 219 (30 / 3); row k reads source row 29 - 3k, which is
  // solid for k up to 4.
  for (int row = 210; row < 215; ++row) EXPECT_EQ(Columns(row, shade), Span(98, 107)) << row;
  for (int row = 215; row < 221; ++row) EXPECT_TRUE(Columns(row, shade).empty()) << row;
  EXPECT_TRUE(Columns(209, shade).empty());

  // Facing left it is mirrored about the anchor.
  p1.facing = -1;
  Clear(kStage);
  scene->ShadowsDraw();
  EXPECT_EQ(Columns(210, shade), Span(92, 101));

  // Rising, it moves down: at y -20 it starts 21 rows lower and is cut by
  // the screen's bottom.
  p1.y = -20;
  Clear(kStage);
  scene->ShadowsDraw();
  EXPECT_TRUE(Columns(230, shade).empty());
  for (int row = 231; row < 236; ++row) EXPECT_EQ(Columns(row, shade), Span(92, 101)) << row;
  // Far up it is not drawn at all; nor without shadowOn.
  p1.y = -40;
  Clear(kStage);
  scene->ShadowsDraw();
  p1.y = 0;
  p1.shadowOn = 0;
  scene->ShadowsDraw();
  for (int row = 200; row < 240; ++row) EXPECT_TRUE(Columns(row, shade).empty()) << row;

  // A sub-object's own shadow, with the owner's pictures.
  SubObject& o = p1.objects[0];
  p1.objectActive[0] = 1;
  p1.objectOldest = 0;
  p1.objectNext = 1;
  o.action = 100;
  o.frame = 0;
  o.x = 200;
  o.y = -3;
  o.facing = 1;
  o.shadowOn = 1;
  Clear(kStage);
  scene->ShadowsDraw();
  EXPECT_EQ(Columns(213, shade), Span(198, 207));  // no extra row above the ground
  EXPECT_TRUE(Columns(212, shade).empty());
}

// --- The whole picture ----------------------------------------------------------

class BattleDrawOrder : public BattleDraw {
 protected:
  void SetUp() override {
    BattleDraw::SetUp();
    // Effect type 0: a 10 x 10 square of colour 90.
    datakit::PatternData effect;
    datakit::PatternFrameData f = datakit::PatternFrame(100, 0);
    f.width = f.height = 10;
    effect.frames = {f};
    PatternParse(datakit::PatternFileBytes({effect}), PatternLayout::SpritesOnly, ctx->effectPatterns, nullptr);
    ctx->effectPictures[0] = SurfaceCreate(10, 10);
    std::fill(ctx->effectPictures[0]->pixels.begin(), ctx->effectPictures[0]->pixels.end(), kEffect);
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
  }
  void Effect(int x, int y, uint8_t layer) {
    EffectDesc desc;
    desc.action = 0;
    desc.x = x;
    desc.y = y;
    desc.layer = layer;
    desc.screenFixed = 1;
    ctx->EffectSpawn(desc);
  }
  void Draw() { scene->Draw(); }
};

TEST_F(BattleDrawOrder, LayersFromTheStageToTheGauges) {
  CharacterBase& p1 = Fighter(0);
  CharacterBase& p2 = Fighter(1);
  // Player 1 high up over the life bar; player 2 low, under the gauge panel.
  p1.x = 60;
  p1.y = -180;  // with the scroll its sprite covers rows 9 to 48
  p2.x = 250;
  scene->scrollY = 20;
  Effect(55, 30, 0);  // behind the characters
  Effect(65, 30, 2);  // in front of them
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), kStage);
  EXPECT_EQ(ScreenAt(60, 20), kBody1);  // over the life bar
  EXPECT_EQ(ScreenAt(100, 20), kLife1);
  EXPECT_EQ(ScreenAt(57, 35), kBody1);   // the layer-0 effect is under the character
  EXPECT_EQ(ScreenAt(66, 35), kEffect);  // the layer-2 effect over it
  EXPECT_EQ(ScreenAt(250, 200), kBody2);
  EXPECT_EQ(ScreenAt(250, 220), kBottomPanel);  // the gauges over the characters
}

TEST_F(BattleDrawOrder, TheAttackerIsDrawnOverItsOpponentAndAHitVictimShakes) {
  CharacterBase& p1 = Fighter(0);
  CharacterBase& p2 = Fighter(1);
  p1.x = 150;
  p2.x = 160;  // overlapping at columns 150 to 159
  Draw();
  EXPECT_EQ(ScreenAt(155, 190), kBody1);
  p2.action = 200;
  Draw();
  EXPECT_EQ(ScreenAt(155, 190), kBody2);
  p2.action = 0;
  // In hit-stun with an odd hit-stop: 2 pixels to the right.
  p2.x = 250;
  p1.action = 60;
  p1.hitStop = 3;
  Draw();
  EXPECT_EQ(ScreenAt(141, 190), kStage);
  EXPECT_EQ(ScreenAt(142, 190), kBody1);
  EXPECT_EQ(ScreenAt(161, 190), kBody1);
  p1.hitStop = 2;
  Draw();
  EXPECT_EQ(ScreenAt(140, 190), kBody1);
  EXPECT_EQ(ScreenAt(160, 190), kStage);
}

TEST_F(BattleDrawOrder, DarkeningAndTheBackdropReplaceTheStageAndItsAnimation) {
  std::vector<std::string> log;
  ctx->stageAnimation.reset(new SpyStage(&log));
  CharacterBase& p1 = Fighter(0);
  CharacterBase& p2 = Fighter(1);
  p1.darkenColour = 77;
  p1.darkenFrames = 2;
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), 77);
  EXPECT_EQ(p1.darkenFrames, 1);
  EXPECT_TRUE(log.empty());  // neither of the animation's layers
  // A freeze holds the count.
  p2.freezeOpponent = 10;
  Draw();
  EXPECT_EQ(p1.darkenFrames, 1);
  p2.freezeOpponent = 0;
  // Both darkening: the side that set it last chooses the colour.
  p2.darkenColour = 66;
  p2.darkenFrames = 5;
  ctx->darkenSide = 1;
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), 66);
  EXPECT_EQ(p1.darkenFrames, 0);
  EXPECT_EQ(p2.darkenFrames, 4);
  p2.darkenFrames = 0;
  // The backdrop.
  ctx->backdropPicture = SurfaceCreate(640, 480);
  std::fill(ctx->backdropPicture->pixels.begin(), ctx->backdropPicture->pixels.end(), 88);
  ctx->backdropTimer = 2;
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), 88);
  EXPECT_EQ(ctx->backdropTimer, 1);
  EXPECT_TRUE(log.empty());
  // The counter runs out inside the stage drawing: the backdrop's last
  // frame already shows the animation's front layer.
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), 88);
  EXPECT_EQ(ctx->backdropTimer, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"stage Draw 1"}));
  Draw();
  EXPECT_EQ(ScreenAt(5, 100), kStage);
  EXPECT_EQ(log, (std::vector<std::string>{"stage Draw 1", "stage Draw 0", "stage Draw 1"}));
}

TEST_F(BattleDrawOrder, TheStageMovesWithTheCameraByItsParallax) {
  struct Case {
    double parallax;
    int32_t scrollX, scrollY;
    int sx, sy;  // the stage point at the screen's top-left corner
  };
  const Case cases[] = {
      {1.0, -160, 0, 160, 240}, {1.0, 0, 0, 0, 240},          {1.0, -319, 240, 319, 0},
      {0.125, 0, 0, 140, 135},  {0.125, -319, 240, 179, 105}, {0.125, -160, 100, 160, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parallax << " " << c.scrollX << " " << c.scrollY);
    std::fill(ctx->stagePicture->pixels.begin(), ctx->stagePicture->pixels.end(), kStage);
    ctx->stagePicture->Row(c.sy)[c.sx] = 99;
    ctx->stageParallax = c.parallax;
    scene->scrollX = c.scrollX;
    scene->scrollY = c.scrollY;
    Clear();
    scene->StageDraw();
    EXPECT_EQ(BackAt(0, 0), 99);
  }
}

TEST_F(BattleDrawOrder, BlackBandsWhereTheShakeCarriesTheViewPastTheStage) {
  struct Case {
    int32_t scrollX, scrollY;
    int bandX0, bandX1, bandY0, bandY1;  // the black band's columns and rows, -1 for none
  };
  const Case cases[] = {
      {5, 0, 0, 4, -1, -1},
      {-325, 0, 315, 319, -1, -1},
      {-160, -5, -1, -1, 235, 239},
      {-160, 245, -1, -1, 0, 4},
  };
  Fighter(0).x = Fighter(1).x = 150;  // out of the way of the checks
  ctx->hudHideTimer = 100;            // no display
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scrollX << " " << c.scrollY);
    scene->scrollX = c.scrollX;
    scene->scrollY = c.scrollY;
    Draw();
    // The frame read once: every pixel of it is looked at.
    const std::vector<uint8_t> screen = host::headless::FramePixels();
    ASSERT_EQ(screen.size(), static_cast<size_t>(kScreenWidth * kScreenHeight));
    auto at = [&screen](int x, int y) {
      return screen[static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x)];
    };
    for (int y = 0; y < kScreenHeight; y += 1) {
      for (int x = 0; x < kScreenWidth; x += 1) {
        const bool band = (x >= c.bandX0 && x <= c.bandX1) || (y >= c.bandY0 && y <= c.bandY1);
        if (band) {
          ASSERT_EQ(at(x, y), 0) << x << "," << y;
        } else if (x % 7 == 0 && y % 5 == 0 && (x < 100 || x > 200)) {
          ASSERT_EQ(at(x, y), kStage) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
