// Lunket's class: its own fields and their reset, the aura's rise by one
// recorded draw, the effects that rise from it with their draws, level 3's
// time and colour cycle, and the indicator and time bar beside the gauges.
#include <gtest/gtest.h>

#include <vector>

#include "character/fight_state.h"
#include "character/sound_ids.h"
#include "characters/lunket/lunket_rig.h"

namespace lunket_test {
namespace {

constexpr uint16_t kGlitter = 34;
constexpr uint16_t kFlame = 36;
// A timer no test runs out: no effect rises, so no draw is made for one.
constexpr int32_t kNoEffect = 1000000;

class LunketClassTest : public LunketRig {};

TEST_F(LunketClassTest, TheResetClearsTheOwnFieldsAndTheDigestLeavesOutTheIndicator) {
  CharacterLunket& c = P1();
  const uint64_t clean = FightStateHash(c);
  int32_t* fields[] = {&c.shotObjectOut, &c.placedObjectOut, &c.superCounter,    &c.superLevel,
                       &c.auraLevel,     &c.auraEffectTimer, &c.auraPaletteStep, &c.auraTime};
  for (int32_t* field : fields) {
    *field = 7;
    EXPECT_NE(FightStateHash(c), clean) << "a field that decides the fight is in the digest";
  }
  const uint64_t dirty = FightStateHash(c);
  c.auraOverlayStep = 7;
  EXPECT_EQ(FightStateHash(c), dirty) << "the indicator's step is the drawing's alone";
  SharedFieldsDirty(c);
  c.FightReset();
  for (int32_t* field : fields) EXPECT_EQ(*field, 0);
  EXPECT_EQ(c.auraOverlayStep, 0);
  ExpectSharedFieldsClean(c);
}

TEST_F(LunketClassTest, TheAuraSpecialsRaiseALevelZeroAuraByOneDrawAtTheirEnd) {
  struct Case {
    const char* name;
    uint16_t id;
    int level;
    int32_t outcome;  // the contact the move's strikes get
    bool once;        // only its first strike connects
    std::vector<uint16_t> words;
    int levelAfter;
  } cases[] = {
      {"guarded, the low word", 251, 0, 2, false, {16383}, 1},
      {"hit, the high word", 250, 0, 3, false, {16384}, 2},
      {"no contact, no draw", 251, 0, 0, false, {}, 0},
      {"armour counts as contact", 250, 0, 7, false, {0}, 1},
      {"at level 3 no draw", 251, 3, 3, false, {}, 3},
      {"at level 1 nothing changes", 250, 1, 3, false, {}, 1},
      {"252's first hit is latched", 252, 0, 3, true, {32767}, 2},
      {"252 without contact", 252, 0, 0, false, {}, 0},
  };
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.id, 240, 0, 1, k.level);
    c.auraEffectTimer = kNoEffect;
    // Contact from the strike's first frame on.
    HitStandIn();
    hitOutcome = 0;
    hitOnce = k.once;
    Script({});
    RandomWords(k.words);
    ASSERT_TRUE(RunToFrame(2));
    hitOutcome = k.outcome;
    RunWhile(k.id, 600);
    EXPECT_EQ(c.action, kActionStand);
    EXPECT_EQ(c.auraLevel, k.levelAfter);
    ExpectAllDrawn();
    Unscript();
  }
}

TEST_F(LunketClassTest, AnEffectRisesEveryOtherTickWithItsDrawsInOrder) {
  CharacterLunket& c = P1();
  struct Case {
    int level;
    int8_t facing;
    Draws draws;  // for one effect
    uint16_t type;
    double x, y;  // lunket at (300.75, -10.5)
  } cases[] = {
      {1, 1, {{0, 40}, {0, 90}}, kGlitter, 320, -10},
      {2, -1, {{0, 40}, {0, 90}}, kFlame, 280, -10},
      {1, 1, {{39, 40}, {89, 90}}, kGlitter, 281, -99},
      {3, 1, {{51, 100}, {20, 40}, {0, 90}}, kFlame, 300, -10},
      {3, -1, {{50, 100}, {10, 40}, {5, 90}}, kGlitter, 290, -15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level << " facing " << int{k.facing});
    Start(kActionStand, 300.75, -10.5, k.facing, k.level);
    RandomScript(k.draws + k.draws);
    c.ActionPre();
    ASSERT_EQ(Effects(k.type).size(), 1u);
    const EffectSlot e = Effects(k.type)[0];
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.y);
    EXPECT_EQ(e.blendMode, 2);
    EXPECT_EQ(e.layer, 1);
    EXPECT_EQ(e.mirrored, 0);
    EXPECT_EQ(c.auraEffectTimer, 2);
    c.ActionPre();
    EXPECT_EQ(Effects(k.type).size(), 1u) << "not on the next tick";
    c.ActionPre();
    EXPECT_EQ(Effects(k.type).size(), 2u) << "again on the one after";
    ExpectAllDrawn();
  }
  // Hit or held, nothing rises and the timer waits below 0; the first tick
  // out of it brings one at once.
  Start(60, 300.75, 0, 1, 2);
  RandomScript({{0, 40}, {0, 90}});
  for (int t = 0; t < 5; ++t) c.ActionPre();
  EXPECT_TRUE(Effects(kFlame).empty());
  EXPECT_EQ(c.auraEffectTimer, -5);
  Enter(c, 120);
  c.ActionPre();
  EXPECT_TRUE(Effects(kFlame).empty()) << "held";
  Enter(c, kActionStand);
  c.ActionPre();
  EXPECT_EQ(Effects(kFlame).size(), 1u);
  ExpectAllDrawn();
  // At level 0 nothing counts and nothing rises.
  Start(kActionStand);
  c.ActionPre();
  EXPECT_EQ(c.auraEffectTimer, 0);
}

TEST_F(LunketClassTest, LevelThreeTintsOnItsStepsAndRunsOutOutsideTheSecretSuper) {
  CharacterLunket& c = P1();
  Start(kActionStand, 240, 0, 1, 3);
  c.auraEffectTimer = kNoEffect;
  const std::vector<std::pair<int, uint8_t>> tints = {{18, 209}, {36, 208}, {54, 207}, {72, 177},
                                                      {90, 207}, {108, 208}, {126, 209}, {144, 210}};
  std::vector<std::pair<int, uint8_t>> seen;
  for (int t = 0; t < 146; ++t) {
    c.tintFrames = 0;
    c.ActionPre();
    if (c.tintFrames > 0) seen.emplace_back(c.auraPaletteStep, c.tintColour);
  }
  EXPECT_EQ(seen, tints);
  EXPECT_EQ(c.auraPaletteStep, 1) << "past 144 the cycle goes round from 0";
  EXPECT_EQ(c.auraTime, CharacterLunket::kAuraTimeFull - 146);

  // The time stands still through the secret super, then runs out.
  c.auraTime = 2;
  Enter(c, CharacterLunket::kSecretSuper);
  for (int t = 0; t < 3; ++t) c.ActionPre();
  EXPECT_EQ(c.auraTime, 2);
  Enter(c, kActionStand);
  c.ActionPre();
  EXPECT_EQ(c.auraLevel, 3);
  c.ActionPre();
  EXPECT_EQ(c.auraTime, 0);
  EXPECT_EQ(c.auraLevel, 0);
  const int32_t step = c.auraPaletteStep;
  c.ActionPre();
  EXPECT_EQ(c.auraPaletteStep, step) << "no cycle below level 3";
}

class LunketOverlayTest : public LunketRig {
 protected:
  // The indicator's pictures: level 0's and each of levels 1 to 3's five
  // frames in colours of their own, 12x9 anchored at (3, 4).
  static uint8_t IndicatorColour(int level, int frame) { return static_cast<uint8_t>(150 + level * 10 + frame); }
  void SetUp() override {
    LunketRig::SetUp();
    ScreenOpen();
    const std::pair<uint16_t, uint16_t> meter[] = {{CharacterLunket::kTimeFrame, CharacterLunket::kTimeBar}};
    MeterPictures(meter);
    for (CharacterBase* c : slots) {
      int picture = 10;
      for (int level = 0; level <= 3; ++level) {
        std::vector<SpriteFrame> frames;
        for (int f = 0; f < (level == 0 ? 1 : 5); ++f, ++picture) {
          const uint8_t colour = IndicatorColour(level, f);
          PictureMake(*c, picture, 12, 9, [colour](int, int) { return colour; });
          frames.push_back({1, static_cast<uint16_t>(picture), 3, 4, 12, 9});
        }
        SpriteFramesSet(*c, CharacterLunket::kIndicatorLevel0 + level, frames);
      }
    }
  }
};

TEST_F(LunketOverlayTest, TheIndicatorAnimatesByLevelAndTheTimeBarShrinksToEachSidesEnd) {
  struct Case {
    int side;
    int level;
    int32_t time;
    int32_t stepBefore;
    int frame;  // of the level's indicator
    int width;  // of the time bar (-1: no time shown)
  } cases[] = {
      {0, 0, 0, 0, 0, -1},    {1, 0, 0, 29, 0, -1},   {0, 1, 0, 4, 0, -1},     {0, 1, 0, 5, 1, -1},
      {1, 2, 0, 28, 4, -1},   {1, 2, 0, 29, 0, -1},   {0, 3, 4500, 0, 0, 80},  {1, 3, 4500, 11, 2, 80},
      {0, 3, 2250, 17, 3, 40}, {1, 3, 2250, 0, 0, 40}, {0, 3, 1, 0, 0, 0},      {1, 3, 1, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " level " << k.level << " time " << k.time << " step "
                                    << k.stepBefore);
    CharacterLunket& c = L(k.side);
    c.auraLevel = k.level;
    c.auraTime = k.time;
    c.auraOverlayStep = k.stepBefore;
    ScreenClear();
    c.DrawOverlay();
    EXPECT_EQ(c.auraOverlayStep, k.stepBefore == 29 ? 0 : k.stepBefore + 1);
    const int left = k.side == 0 ? 11 - 3 : 310 + 3 - 12;
    EXPECT_EQ(ScreenArea(IndicatorColour(k.level, k.frame)), (Area{left, 197, left + 12, 206, 12 * 9}));
    ExpectMeter(k.side, k.width >= 0, k.width < 0 ? 0 : k.width);
  }
}

}  // namespace
}  // namespace lunket_test
