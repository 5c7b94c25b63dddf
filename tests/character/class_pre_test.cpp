// The kit's ActionPre pieces and overlay pieces: a class that goes into a
// power-up by itself, cycles a tint and trails an aura in its power mode,
// shows a stock as pips and animates an indicator.
#include <gtest/gtest.h>

#include <vector>

#include "character/character_common.h"
#include "context/game_context.h"
#include "platform/input.h"
#include "support/class_rig.h"

namespace {

constexpr uint16_t kPowerUp = 320;
constexpr uint16_t kPip = 42;
constexpr uint16_t kIndicator = 40;
constexpr uint16_t kAuraLow = 34;
constexpr uint16_t kAuraHigh = 36;

inline constexpr uint8_t kPreRoster[] = {0};
inline constexpr ClassProfile kPreProfile = [] {
  ClassProfile p;
  p.dataName = "prekit";
  p.pictureMax = 9;
  p.winQuoteCount = 1;
  p.rosterIndices = kPreRoster;
  return p;
}();

constexpr TintStep kTints[] = {{18, 209}, {36, 208}, {144, 210}};

// At full power, standing, it powers up by itself; from then on it cycles a
// tint and trails an aura, whose kind a level above 2 draws for.
class PreCharacter : public CharacterCommon {
 public:
  PreCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kPreProfile, kReferenceMovement) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}

  void Tint() { TintCycleStep(tintStep, TintCycle{144, 27, kTints}); }
  void ActionPre() override {
    ObjectDesc desc{};
    ObjectDescInit(desc);
    if (powerMode == 0 && power == 3000 && y == 0 && action < 8) ActionTakeOver(kPowerUp);
    if (powerMode != 1) return;
    --auraTimer;
    Tint();
    if (!AuraDue(auraTimer)) return;
    const uint16_t type = level < 3 ? kAuraLow : Random(0, 100) > 50 ? kAuraHigh : kAuraLow;
    AuraSpawn(desc, type, auraTimer);
  }
  void DrawOverlay() override {
    PipsDraw(kPip, stock, 32, 277, 218, 10);
    SideFrameDraw(kIndicator, indicatorStep / 6, kWholePicture, 11, 310, 201);
  }

  int32_t powerMode = 0;
  int32_t level = 1;
  int32_t tintStep = 0;
  int32_t auraTimer = 0;
  int32_t stock = 0;
  int32_t indicatorStep = 0;
};

class ClassPreTest : public ClassRig<PreCharacter, kPreProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    SequenceDurations s = SharedSequences();
    s[kPowerUp] = UnitFrames(8);
    Fighters(s);
  }
  // Player 1 in its power mode, standing at x 300.7.
  void PowerMode(int32_t level) {
    Start(kActionStand, 300.7);
    P1().powerMode = 1;
    P1().level = level;
    P1().tintStep = 0;
    P1().auraTimer = 0;
  }
};

TEST_F(ClassPreTest, TheCharacterGoesIntoItsPowerUpByItselfKeepingItsBuffers) {
  PreCharacter& c = P1();
  Start(kActionWalkForward);
  c.power = 3000;
  c.y = -1;
  Run(1, kInputRight);
  EXPECT_EQ(c.action, kActionWalkForward) << "only on the ground";
  c.y = 0;
  c.ay = 0.5;
  c.bufferedAttack = 0x10;
  Run(1, kInputRight);
  EXPECT_EQ(c.action, kPowerUp);
  // Taken over before the action ran: it ran its first tick of 320.
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.frameTimer, 1);
  EXPECT_EQ(c.ay, 0);
  EXPECT_EQ(c.bufferedAttack, 0x10);
}

TEST_F(ClassPreTest, ThePowerModeCyclesItsTintAndTrailsAnAuraEverySecondTickOutsideHits) {
  PreCharacter& c = P1();
  PowerMode(1);
  // An aura on ticks 1, 3 and 5: two draws each, across then height.
  Script({{0, 40}, {10, 90}, {20, 40}, {89, 90}, {39, 40}, {0, 90}});
  Run(6);
  ExpectAllDrawn();
  const std::vector<EffectSlot> auras = Effects(kAuraLow);
  ASSERT_EQ(auras.size(), 3u);
  EXPECT_EQ(auras[0].x, 300 + 20);
  EXPECT_EQ(auras[0].y, -10);
  EXPECT_EQ(auras[1].x, 300);
  EXPECT_EQ(auras[1].y, -89);
  EXPECT_EQ(auras[2].x, 300 - 19);
  EXPECT_EQ(auras[2].blendMode, 2);
  EXPECT_EQ(auras[2].layer, 1);
  Unscript();

  // Hit or held, no aura comes and nothing is drawn for one; the first tick
  // after brings one at once.
  PowerMode(1);
  Enter(c, 70);
  Script({});
  Run(5);
  ExpectAllDrawn();
  EXPECT_LT(c.auraTimer, 0);
  Enter(c, kActionStand);
  Script({{0, 40}, {0, 90}});
  Run(1);
  ExpectAllDrawn();
  EXPECT_EQ(Effects(kAuraLow).size(), 1u);
  Unscript();

  // At level 3 the kind is drawn first, above 50 the other kind.
  PowerMode(3);
  Script({{51, 100}, {0, 40}, {0, 90}, {0, 100}, {0, 40}, {0, 90}});
  Run(3);
  ExpectAllDrawn();
  EXPECT_EQ(Effects(kAuraHigh).size(), 1u);
  EXPECT_EQ(Effects(kAuraLow).size(), 1u);
  Unscript();

  // The tint: at the cycle's steps only, the cycle going round past 144.
  PowerMode(1);
  c.tintStep = 16;
  c.tintFrames = 0;
  context->drawEveryFrame = 1;
  for (int i = 0; i < 2; ++i) c.Tint();
  EXPECT_EQ(c.tintStep, 18);
  EXPECT_EQ(c.tintColour, 209);
  EXPECT_EQ(c.tintFrames, 27);
  c.tintStep = 144;
  c.tintFrames = 0;
  c.Tint();
  EXPECT_EQ(c.tintStep, 0);
  EXPECT_EQ(c.tintFrames, 0) << "step 0 sets nothing";
}

TEST_F(ClassPreTest, PipsStepAwayFromEachSidesEdgeAndAnIndicatorShowsItsFrame) {
  ScreenOpen();
  constexpr uint8_t kPipColour = 90;
  for (CharacterBase* c : slots) {
    c->colourKey = 1;
    PictureMake(*c, 2, 6, 4, [](int, int) { return kPipColour; });
    PictureMake(*c, 3, 5, 5, [](int, int) { return uint8_t{91}; });
    PictureMake(*c, 4, 5, 5, [](int, int) { return uint8_t{92}; });
    SpriteFramesSet(*c, kPip, {{1, 2, 1, 1, 6, 4}});
    SpriteFramesSet(*c, kIndicator, {{1, 3, 2, 4, 5, 5}, {1, 4, 2, 4, 5, 5}});
  }
  struct Case {
    int side;
    int32_t stock;
    Area pips;
  } cases[] = {
      {0, 0, {}},
      {0, 1, {31, 217, 37, 221, 24}},
      {0, 3, {31, 217, 57, 221, 72}},
      {1, 2, {267 + 1 - 6, 217, 278, 221, 48}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " stock " << k.stock);
    PreCharacter& c = Fighter(k.side);
    c.stock = k.stock;
    c.indicatorStep = 7;
    ScreenClear();
    c.DrawOverlay();
    EXPECT_EQ(ScreenArea(kPipColour), k.pips);
    // Frame 1 of the indicator, not frame 0, at its side's corner.
    EXPECT_EQ(ScreenArea(91), Area{});
    const int left = k.side == 0 ? 11 - 2 : 310 + 2 - 5;
    EXPECT_EQ(ScreenArea(92), (Area{left, 197, left + 5, 202, 25}));
  }
}

}  // namespace
