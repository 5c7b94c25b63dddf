// Dov's mode: the place-and-set-off cycle through the keys, the timer's
// per-tick rules, the super mode's end, the resets, and the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "characters/dov/dov_rig.h"

namespace dov_test {
namespace {

// The key mask Run takes to hold D for one tick.
constexpr uint8_t kKeyD = 0x80;

class DovModeTest : public DovRig {};

TEST_F(DovModeTest, PlacedThenSetOffTheRecoveryRunsAtRateThreeUntilTheReadyFlash) {
  Start(0);
  CharacterDov& c = P1();
  SelectionTablesOpen(c);
  // D with the stick level places the object, which takes the mode over at
  // once and glides back.
  Run(1, kKeyD);
  ASSERT_EQ(c.action, CharacterDov::kPlace);
  EXPECT_EQ(c.placedObjectOut, 1);
  EXPECT_EQ(c.mode, CharacterDov::kModePlaced);
  // Placing starts the timer at 10000.
  EXPECT_EQ(c.modeTimer, 10000);
  EXPECT_EQ(c.modeTimerRate, 0) << "the placed object took its launch signal";
  ASSERT_EQ(Objects(CharacterDov::kPlaced).size(), 1u);
  EXPECT_EQ(Object(Objects(CharacterDov::kPlaced)[0]).vx, -1.0);
  RunWhile(CharacterDov::kPlace);
  Run(2);
  // After the place action ends, the timer drops 1 per tick: 10 ticks take 10 off.
  const int32_t waiting = c.modeTimer;
  Run(10);
  EXPECT_EQ(c.modeTimer, waiting - 10) << "a waiting object's time runs at 1 a tick";

  // D again: the pose, and the object sets itself off in place.
  Run(1, kKeyD);
  EXPECT_EQ(c.action, CharacterDov::kSetOff);
  ASSERT_EQ(Objects(CharacterDov::kSetOffObject).size(), 1u);
  EXPECT_EQ(c.modeTimer, 0);
  EXPECT_EQ(c.mode, CharacterDov::kModePlaced) << "the set-off object takes the mode over from its first turn";
  int ticks = 0;
  // The 100-tick bound stops the loop if the object never goes away.
  while (!Objects(CharacterDov::kSetOffObject).empty() && ticks < 100) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 12) << "the set-off object plays its four frames";
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery);
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery);
  EXPECT_EQ(c.modeTimer, 1200);
  EXPECT_EQ(c.modeTimerRate, CharacterDov::kRateSlow);
  EXPECT_EQ(c.placedObjectOut, 1) << "the set-off object leaves the placing counted";

  // 3 a tick: the ready flash comes with the 400th ActionPre.
  context->EffectSlotsClear();
  // Recovery starts at 1200 and loses 3 a tick, so 399 ticks leave 1200 - 1197 = 3. The 400th tick
  // reaches 0, returns the mode to free, clears the placing and shows the flash.
  Run(399);
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery);
  EXPECT_EQ(c.modeTimer, 3);
  EXPECT_TRUE(Effects(sfx::kReleaseFlash).empty());
  Run(1);
  EXPECT_EQ(c.mode, CharacterDov::kModeFree);
  EXPECT_EQ(c.modeTimer, 0);
  EXPECT_EQ(c.placedObjectOut, 0);
  EXPECT_EQ(c.modeTimerRate, 0);
  const std::vector<EffectSlot> ready = Effects(sfx::kReleaseFlash);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].pendingSound, sfx::kHeatFlash);
  EXPECT_EQ(ready[0].y, -40);
  EXPECT_EQ(ready[0].blendMode, 2);
}

// Each case takes one ActionPre. For example, mode 3 at rate 1 drops 100 to 94. Mode 3 at 2 or -5
// stops at 0 and turns to mode 0. Mode 2 at -3 does not move. Mode 4 at 1 turns to mode 3 at 1200.
TEST_F(DovModeTest, TheTimerRunsByModeAndRate) {
  struct Case {
    int32_t mode;
    int32_t rate;
    int32_t timer;
    int32_t after;  // the timer after one ActionPre
    int32_t modeAfter;
  } cases[] = {
      {1, 0, 100, 99, 1},  {2, 1, 100, 95, 2},  {4, 2, 100, 100, 4}, {4, 3, 100, 98, 4},
      {3, 0, 100, 98, 3},  {3, 1, 100, 94, 3},  {3, 2, 100, 99, 3},  {3, 3, 100, 97, 3},
      {3, 0, 2, 0, 0},     {3, 0, -5, 0, 0},    {1, 0, 0, 0, 1},     {2, 0, -3, -3, 2},
      {4, 0, 1, 1200, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " rate " << k.rate << " timer " << k.timer);
    Start(0);
    CharacterDov& c = P1();
    c.mode = k.mode;
    c.modeTimerRate = k.rate;
    c.modeTimer = k.timer;
    c.power = 1500;
    // ActionPre is called alone, so only the per-tick mode step runs.
    c.ActionPre();
    EXPECT_EQ(c.modeTimer, k.after);
    EXPECT_EQ(c.mode, k.modeAfter);
    // The super mode holds the power at 0 on every tick.
    EXPECT_EQ(c.power, k.mode == 4 ? 0 : 1500);
  }
}

TEST_F(DovModeTest, TheSuperModeEndsIntoARisingRecoveryUnlessItsSecretIsUnderWay) {
  Start(CharacterDov::kModeSecretFinish);
  CharacterDov& c = P1();
  c.mode = CharacterDov::kModeSuper;
  c.modeTimer = 0;
  c.power = 900;
  // While the secret finish runs, a super mode whose timer is 0 does not end, but the power is
  // still held at 0.
  c.ActionPre();
  EXPECT_EQ(c.mode, CharacterDov::kModeSuper);
  EXPECT_EQ(c.power, 0);
  Enter(c, 0);
  c.placedObjectOut = 1;
  // Outside the secret, the same state ends into recovery and clears the placing.
  c.ActionPre();
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery);
  EXPECT_EQ(c.modeTimer, 1200);
  EXPECT_EQ(c.modeTimerRate, CharacterDov::kRateRising);
  EXPECT_EQ(c.placedObjectOut, 0);
  // At rate 2 the recovery lasts 1200 ticks.
  for (int i = 0; i < 1199; ++i) c.ActionPre();
  EXPECT_EQ(c.modeTimer, 1);
  c.ActionPre();
  EXPECT_EQ(c.mode, CharacterDov::kModeFree);
}

TEST_F(DovModeTest, AnExSpecialEndsTheSuperModeWithTheTimerAtZeroAndThePowerHeld) {
  Start(0);
  CharacterDov& c = P1();
  c.mode = CharacterDov::kModeSuper;
  c.modeTimer = 700;
  c.power = 2000;
  c.heat = 100;
  c.command = 42;
  SelectionTablesOpen(c);
  // Command 42 in the super mode selects the EX dash strike, even with only 100 heat.
  c.ActionSelect();
  ASSERT_EQ(c.action, CharacterDov::kDashStrikeEx) << "no heat needed in the super mode";
  Run(1);
  EXPECT_EQ(c.modeTimer, 0) << "the cost takes the timer to 0 and no lower";
  EXPECT_GE(c.heat, 100) << "the heat cost is waived";
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.mode, CharacterDov::kModeSuper);
  // The next tick finds the timer at 0 and ends the super mode into a 1200 recovery.
  Run(1);
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery);
  EXPECT_EQ(c.modeTimer, 1200);
  EXPECT_EQ(c.power, 0);
}

TEST_F(DovModeTest, TheModeLastsUntilTheFightsResetAndTheGrabPointMovesThere) {
  // A fighter built without a fight's reset still has the constructor's grab point, -20.
  CharacterDov fresh(&slots[1], context.get(), &graphics, &input, &sound, 0);
  EXPECT_EQ(fresh.grabPointX[0], -20);
  EXPECT_EQ(fresh.mode, 0);
  Start(0);
  CharacterDov& c = P1();
  EXPECT_EQ(c.grabPointX[0], -23) << "every fight's reset sets the throws' point";
  EXPECT_EQ(c.grabPointY[0], -58);
  c.mode = 3;
  c.modeTimer = 800;
  c.placedObjectOut = 1;
  c.modeTimerRate = 2;
  c.debrisActive = 1;
  c.objectVarB[7] = 5;
  // A new action (a new round's stand) leaves the mode alone.
  Enter(c, 0);
  EXPECT_EQ(c.mode, 3);
  EXPECT_EQ(c.modeTimer, 800);
  // DataLoad alone clears the mode, its timer, rate and placing, the debris and the object
  // variables. It leaves the grab point at -23.
  c.DataLoad();
  EXPECT_EQ(c.mode, 0);
  EXPECT_EQ(c.modeTimer, 0);
  EXPECT_EQ(c.placedObjectOut, 0);
  EXPECT_EQ(c.modeTimerRate, 0);
  EXPECT_EQ(c.debrisActive, 0);
  EXPECT_EQ(c.objectVarB[7], 0);
  EXPECT_EQ(c.grabPointX[0], -23);
}

class DovBarTest : public DovRig {
 protected:
  void SetUp() override {
    DovRig::SetUp();
    ScreenOpen();
    // Each pair gives a frame picture and its bar picture: one pair for the placed and super
    // modes, one for recovery.
    const std::pair<uint16_t, uint16_t> meters[] = {{CharacterDov::kBarFrame, CharacterDov::kBar},
                                                    {CharacterDov::kRecoveryBarFrame, CharacterDov::kRecoveryBar}};
    MeterPictures(meters);
  }
};

// The width is 80 times the timer over its full length, rounded down. For example, 5000 of 10000
// gives 40, 99 gives 0 with the frame still shown, and 15 of 1200 gives 1. Mode 0 shows no frame,
// and neither does a negative timer in mode 1.
TEST_F(DovBarTest, TheBarShrinksTowardItsAnchorAndShowsOnlyWhatIsLeft) {
  struct Case {
    int side;
    int32_t mode;
    int32_t timer;
    bool frame;
    int width;  // 0: no bar
  } cases[] = {
      {1, 1, 5000, true, 40}, {1, 1, 99, true, 0},   {1, 1, -200, false, 0}, {1, 4, 10000, true, 80},
      {1, 3, -200, true, 0},  {1, 3, 600, true, 40}, {1, 3, 1200, true, 80}, {0, 1, 5000, true, 40},
      {0, 3, 15, true, 1},    {0, 0, 0, false, 0},   {0, 2, 125, true, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " mode " << k.mode << " timer " << k.timer);
    CharacterDov& c = Fighter(k.side);
    c.mode = k.mode;
    c.modeTimer = k.timer;
    // The screen is cleared for each case, so only this overlay is checked.
    ScreenClear();
    c.DrawOverlay();
    ExpectMeter(k.side, k.frame, k.width);
  }
}

}  // namespace
}  // namespace dov_test
