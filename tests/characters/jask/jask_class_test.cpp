// Jask's class: its own fields and their reset, the power that comes by
// itself with the bonus for standing still, the objects that fall long
// after the top super armed them, and the meter beside the life bar.
#include <gtest/gtest.h>

#include <vector>

#include "character/fight_state.h"
#include "characters/jask/jask_rig.h"

namespace jask_test {
namespace {

class JaskClassTest : public JaskRig {};

// Setting any own field alters the fight digest. FightReset then zeroes all nine, and
// ExpectSharedFieldsClean checks the shared fields that were dirtied as well.
TEST_F(JaskClassTest, TheResetClearsTheOwnFieldsAndTheDigestCountsThem) {
  CharacterJask& c = P1();
  // The digest of the freshly started character, the baseline every changed field is compared
  // with.
  const uint64_t clean = FightStateHash(c);
  int32_t* fields[] = {&c.privateMeter, &c.powerTickCounter, &c.stillTicks, &c.fallCount, &c.fallTimer,
                       &c.fallSide,     &c.skyObjectsOut,    &c.shotsOut,   &c.groundObjectsOut};
  // Each field keeps its 7 as the loop moves on, so from the second field onward the digest
  // carries several changes at once, not one alone.
  for (int32_t* field : fields) {
    *field = 7;
    EXPECT_NE(FightStateHash(c), clean) << "a field that decides the fight is in the digest";
  }
  SharedFieldsDirty(c);
  c.FightReset();
  for (int32_t* field : fields) EXPECT_EQ(*field, 0);
  ExpectSharedFieldsClean(c);
}

// Each row gives the number of ActionPre calls to the next point from a fresh Start: 3 below 1000,
// 7 from 1000, 11 from 2000 and 15 at 3000. The vx of 0.6 keeps the stillness count from growing.
TEST_F(JaskClassTest, PowerComesByItselfFasterTheEmptierTheGauge) {
  struct Case {
    int16_t power;
    int ticks;  // counted ticks to the next point
  } cases[] = {{0, 3}, {998, 3}, {999, 3}, {1000, 7}, {1999, 7}, {2000, 11}, {2999, 11}, {3000, 15}};
  CharacterJask& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.power);
    Start(kActionWalkForward);
    c.vx = 0.6;
    c.power = k.power;
    // ticks - 1 calls leave power untouched; the next call adds one point and sets the counter
    // back to 0.
    for (int t = 1; t < k.ticks; ++t) c.ActionPre();
    EXPECT_EQ(c.power, k.power);
    c.ActionPre();
    EXPECT_EQ(c.power, k.power + 1) << "unclamped until the timers clamp it";
    EXPECT_EQ(c.powerTickCounter, 0);
  }
  // The point that takes 999 to 1000 starts the count of seven.
  Start(kActionWalkForward);
  c.vx = 0.6;
  c.power = 999;
  // 999 needs 3 calls to reach 1000, and from there the 7 calls of the 1000 band give 1001, so 10
  // calls in all.
  for (int t = 0; t < 3 + 7; ++t) c.ActionPre();
  EXPECT_EQ(c.power, 1001);

  // The opponent's flash and the secret hold stop the count and restart
  // the stillness.
  for (const bool frozen : {true, false}) {
    SCOPED_TRACE(frozen ? "frozen by the opponent" : "in the secret hold");
    // Two ways to freeze: standing while player 2's freezeOpponent is 50, or jask in kSecretHold
    // with no freeze from the opponent.
    Start(frozen ? uint16_t{kActionStand} : uint16_t{CharacterJask::kSecretHold});
    P2().freezeOpponent = frozen ? 50 : 0;
    c.powerTickCounter = 2;
    c.stillTicks = 600;
    // With the counter at 2 and 600 still ticks, one call keeps the counter at 2, clears the
    // stillness and adds no power.
    c.ActionPre();
    EXPECT_EQ(c.powerTickCounter, 2);
    EXPECT_EQ(c.stillTicks, 0);
    EXPECT_EQ(c.power, 0);
  }
}

// A crouch on the spot: 630 calls count still ticks and pay nothing. The 631st call pays 300,
// taking 2950 to 3250, clears the count and spawns one kStillBonus.
TEST_F(JaskClassTest, StandingStillEarnsThreeHundredWithADriftingBonus) {
  CharacterJask& c = P1();
  Start(kActionCrouch, 240.75, 0);
  c.power = 2950;
  c.powerTickCounter = -1000;  // no passive point in the way
  for (int t = 0; t < 630; ++t) c.ActionPre();
  EXPECT_EQ(c.stillTicks, 630);
  EXPECT_EQ(c.power, 2950);
  EXPECT_TRUE(LiveObjectIds().empty());
  c.ActionPre();
  EXPECT_EQ(c.stillTicks, 0);
  EXPECT_EQ(c.power, 3250) << "past the top until the timers clamp it";
  ASSERT_EQ(Objects(CharacterJask::kStillBonus).size(), 1u);
  const SubObject& bonus = OneObject(CharacterJask::kStillBonus);
  // The bonus sits at x 240 although jask stands at 240.75, and 50 above the ground.
  EXPECT_EQ(bonus.x, 240);
  EXPECT_EQ(bonus.y, -50);
  EXPECT_EQ(bonus.facing, 1);
  EXPECT_EQ(bonus.blendMode, 0);
  EXPECT_EQ(bonus.layer, 1);
  // It drifts up and fades from its second frame, then is gone.
  ObjectStep();
  // After one object step it rises at 0.2 a step. ObjectStepsWhile then allows up to 100 steps for
  // it to vanish.
  EXPECT_EQ(bonus.vy, -0.2);
  ObjectStepsWhile(Objects(CharacterJask::kStillBonus)[0], 100, CharacterJask::kStillBonus);
  EXPECT_TRUE(Objects(CharacterJask::kStillBonus).empty());

  // Moving at all starts the count again.
  Start(kActionStand);
  c.stillTicks = 500;
  // Even 0.01 of motion resets 500 still ticks in a single call.
  c.vx = 0.01;
  c.ActionPre();
  EXPECT_EQ(c.stillTicks, 0);
}

// With two falls armed and the timer at 2, the first call spawns nothing and the second spawns
// one. It lands at x = 228 - r on side 1 or 612 - r on side -1, where r is the draw out of 240, so
// r 239 on side 1 puts it at -11.
TEST_F(JaskClassTest, ArmedObjectsFallWhereTheirRecordedDrawsPutThem) {
  struct Case {
    int8_t side;
    int r;
    double x;  // jask at 300.5
  } cases[] = {{1, 0, 300 - 192 + 120}, {1, 239, 300 - 192 + 120 - 239}, {-1, 0, 300 + 192 + 120},
               {-1, 239, 300 + 192 + 120 - 239}};
  CharacterJask& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << int{k.side} << " draw " << k.r);
    Start(kActionStand, 300.5);
    c.fallCount = 2;
    c.fallTimer = 2;
    c.fallSide = k.side;
    // Two draws out of 240: the first fall's place, then the second's at 0.
    RandomScript({{k.r, 240}, {0, 240}});
    c.ActionPre();
    EXPECT_TRUE(LiveObjectIds().empty());
    c.ActionPre();
    ASSERT_EQ(Objects(CharacterJask::kFalling).size(), 1u);
    const SubObject& o = OneObject(CharacterJask::kFalling);
    EXPECT_EQ(o.x, k.x);
    EXPECT_EQ(o.y, -480);
    EXPECT_EQ(o.facing, k.side);
    EXPECT_EQ(o.blendMode, 2);
    EXPECT_EQ(c.fallCount, 1);
    // After each fall the timer restarts at 180, so 179 calls keep one object and the 180th adds
    // the next.
    EXPECT_EQ(c.fallTimer, 180);
    for (int t = 0; t < 179; ++t) c.ActionPre();
    EXPECT_EQ(Objects(CharacterJask::kFalling).size(), 1u);
    c.ActionPre();
    EXPECT_EQ(Objects(CharacterJask::kFalling).size(), 2u) << "the next 180 ticks later";
    ExpectAllDrawn();
    EXPECT_EQ(c.fallCount, 0);
    // Nothing more falls, and nothing more is drawn.
    for (int t = 0; t < 400; ++t) c.ActionPre();
    // Once fallCount reaches 0, 400 more calls spawn nothing.
    EXPECT_EQ(Objects(CharacterJask::kFalling).size(), 2u);
  }
}

// Opens a screen, sets the meter's frame and bar pictures, and gives each slot a 60 × 8 picture of
// colour 200 for the full meter. That picture then shows on screen as the only area of that
// colour.
class JaskMeterTest : public JaskRig {
 protected:
  static constexpr uint8_t kFullColour = 200;
  void SetUp() override {
    JaskRig::SetUp();
    ScreenOpen();
    const std::pair<uint16_t, uint16_t> meter[] = {{CharacterJask::kMeterFrame, CharacterJask::kMeterBar}};
    MeterPictures(meter);
    for (CharacterBase* c : slots) {
      PictureMake(*c, 2, 60, 8, [](int, int) { return kFullColour; });
      SpriteFramesSet(*c, CharacterJask::kMeterFullPicture, {{1, 2, 3, 1, 60, 8}});
    }
  }
};

// Below 10000 the bar width matches meter / 125 rounded down: 20 at 2500 and 79 at 9999. At 124 it
// is still drawn with width 0, and at 0 nothing is drawn. At 10000 the bar gives way to the full
// picture.
TEST_F(JaskMeterTest, TheBarFillsFromEachSidesEndAndAFullMeterShowsItsOwnPicture) {
  struct Case {
    int side;
    int32_t meter;
    bool drawn;
    int width;
  } cases[] = {
      {0, 0, false, 0},   {0, 2500, true, 20}, {0, 9999, true, 79}, {0, 124, true, 0},
      {1, 0, false, 0},   {1, 2500, true, 20}, {1, 9999, true, 79},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " meter " << k.meter);
    CharacterJask& c = J(k.side);
    c.privateMeter = k.meter;
    ScreenClear();
    c.DrawOverlay();
    ExpectMeter(k.side, k.drawn, k.width);
    // Below full, no pixel of the full picture's colour reaches the screen.
    EXPECT_EQ(ScreenArea(kFullColour), Area{});
  }
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    J(side).privateMeter = 10000;
    ScreenClear();
    J(side).DrawOverlay();
    ExpectMeter(side, false, 0);
    // The full picture's left edge is 46 on side 0 and 214 on side 1, and it spans 60 by 8 from y
    // 30.
    const int left = side == 0 ? 49 - 3 : 271 + 3 - 60;
    EXPECT_EQ(ScreenArea(kFullColour), (Area{left, 30, left + 60, 38, 60 * 8}));
  }
}

}  // namespace
}  // namespace jask_test
