// Jask's specials: the charge that fills the meter until it completes the
// move, what a completed charge leaves of the meter by button, the charge
// on D and the refill, and where each special puts its pieces.
#include <gtest/gtest.h>

#include <vector>

#include "characters/jask/jask_rig.h"
#include "platform/input.h"

namespace jask_test {
namespace {

// Fixture over JaskRig whose StartCharged calls Start, which clears jask's meter and piece
// counters, and then sets frame 7 by hand.
class JaskSpecialsTest : public JaskRig {
 protected:
  // A special shown from frame 7 on, as a full meter starts it.
  void StartCharged(uint16_t id, double x = 240, int8_t facing = 1) {
    Start(id, x, 0, facing);
    // Frame 7 is where a special goes on after the charge, so the charge ticks are skipped.
    P1().frame = 7;
  }
};

TEST_F(JaskSpecialsTest, AChargeFillsTheMeterUntilItCompletesAndLeavesItByButton) {
  struct Case {
    uint16_t id;
    int32_t left;
  } cases[] = {{254, 7500}, {255, 5000}, {256, 2500}, {258, 5000}, {262, 2500}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    // Record spawns and count only those from here, so the auras of earlier cases are not counted.
    SpawnsRecord();
    SpawnsFromHere();
    RunTo(3);
    const int charging = Now();
    while (P1().frame != 7 && Now() < 400) Run(1);
    // At 75 a tick, 10000 / 75 = 133.3, so the meter fills on the 134th tick.
    EXPECT_EQ(Now() - charging, 134) << "75 a tick from empty";
    // 254, 255 and 256 leave 7500, 5000 and 2500, the same amounts ActionSelect leaves for a full
    // meter by button.
    EXPECT_EQ(P1().privateMeter, k.left);
    // The aura comes on every pass through frame 3, twelve ticks apart.
    EXPECT_EQ(SpawnsOf(CharacterJask::kAuraFront).size(), 12u);
    EXPECT_EQ(SpawnsOf(CharacterJask::kAuraBack).size(), 12u);
    EXPECT_EQ(SpawnsOf(CharacterJask::kAuraBack)[0].layer, 0);
  }
  // Cut short by a hit, the charge keeps what it gathered.
  Start(255);
  RunTo(3);
  Run(10);
  Enter(P1(), 51);
  Run(1);
  EXPECT_EQ(P1().privateMeter, 750);
}

TEST_F(JaskSpecialsTest, TheChargeOnDStopsOnDOrAtTheTopAndKeepsItsMeter) {
  Start(CharacterJask::kCharge);
  RunTo(3);
  Run(10);
  // Ten ticks give 500, so this charge gains 50 a tick, not 75.
  EXPECT_EQ(P1().privateMeter, 500);
  // The tick with D still adds its 50 and then jumps to frame 7.
  Run(1, kInputD);
  EXPECT_EQ(P1().privateMeter, 550);
  EXPECT_EQ(P1().frame, 7);
  RunWhile(CharacterJask::kCharge);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().privateMeter, 550);

  Start(CharacterJask::kCharge);
  // 9980 + 50 would pass 10000, so the gain is capped at the top.
  P1().privateMeter = 9980;
  RunTo(3);
  Run(1);
  EXPECT_EQ(P1().privateMeter, 10000) << "held at the top";
  EXPECT_EQ(P1().frame, 7);
}

TEST_F(JaskSpecialsTest, TheRefillSpendsHeatForAFullMeter) {
  for (const uint8_t maxMode : {0, 1}) {
    SCOPED_TRACE(int{maxMode});
    Start(CharacterJask::kRefill, 240.5);
    P1().heat = 800;
    P1().maxMode = maxMode;
    SpawnsRecord();
    SpawnsFromHere();
    RunTo(2);
    Run(2);
    // Heat is read one tick before frame 3, where the refill spends it.
    const double before = P1().heat;
    Run(1);
    ASSERT_EQ(P1().frame, 3);
    // Below 500 the gauge then gains its 0.3 of the tick; in max mode none.
    EXPECT_DOUBLE_EQ(P1().heat, maxMode ? before - 250 : before - 500 + 0.3);
    EXPECT_EQ(P1().privateMeter, 10000);
    EXPECT_EQ(P1().hitsLeft, 1);
    EXPECT_TRUE(Voiced(Now(), CharacterJask::kVoiceRefill));
    ASSERT_EQ(SpawnsOf(CharacterJask::kRefillGlow).size(), 1u);
    EXPECT_EQ(SpawnsOf(CharacterJask::kRefillGlow)[0].y, -40);
    // Jask stands at 240.5 but the aura is put at 240.
    EXPECT_EQ(SpawnsOf(CharacterJask::kAuraBack)[0].x, 240);
  }
}

TEST_F(JaskSpecialsTest, ThePiecesComeWhereTheSpecialsPutThem) {
  {
    SCOPED_TRACE("the ground pieces 150 ahead, moved 70 by the stick in screen terms");
    struct Case {
      int8_t facing;
      uint8_t stick;
      double x;
    } cases[] = {{1, 0, 390}, {1, kInputRight, 460}, {1, kInputLeft, 320}, {-1, kInputRight, 160}, {-1, 0, 90}};
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << "facing " << int{k.facing} << " stick " << int{k.stick});
      StartCharged(255, 240.5, k.facing);
      SpawnsRecord();
    SpawnsFromHere();
      RunTo(16, 200, k.stick);
      ASSERT_EQ(SpawnsOf(444).size(), 1u);
      const Spawn s = SpawnsOf(444)[0];
      EXPECT_EQ(s.x, k.x);
      EXPECT_EQ(s.y, 0);
      EXPECT_EQ(s.protect, 1);
      EXPECT_EQ(P1().groundObjectsOut, 1);
      EXPECT_TRUE(Voiced(Now(), CharacterJask::kVoiceGround));
    }
  }
  {
    SCOPED_TRACE("the shots: one, three or five in bursts at frame 17");
    struct Case {
      uint16_t id;
      std::vector<double> heights;
    } cases[] = {{257, {-40}}, {258, {-40, -15, -65}}, {259, {-40, -15, -65, 10, -90}}};
    for (const Case& k : cases) {
      SCOPED_TRACE(k.id);
      StartCharged(k.id, 240.5);
      SpawnsRecord();
    SpawnsFromHere();
      RunWhile(k.id, 400);
      std::vector<double> heights;
      for (const Spawn& s : SpawnsOf(CharacterJask::kShot)) {
        // 240.5 gives 240 + 38 for every shot.
        EXPECT_EQ(s.x, 278);
        EXPECT_EQ(s.protect, 1);
        heights.push_back(s.y);
      }
      EXPECT_EQ(heights, k.heights);
      EXPECT_EQ(P1().shotsOut, static_cast<int32_t>(k.heights.size()));
    }
  }
  {
    SCOPED_TRACE("the sky pieces at 80 above the ground on frame 12, where jask stands to the fraction");
    StartCharged(261, 240.5);
    SpawnsRecord();
    SpawnsFromHere();
    RunTo(12);
    Run(1);
    ASSERT_EQ(SpawnsOf(441).size(), 1u);
    // Unlike the aura and the ground pieces, the sky piece keeps jask's fraction of a pixel.
    EXPECT_EQ(SpawnsOf(441)[0].x, 240.5);
    EXPECT_EQ(SpawnsOf(441)[0].y, -80);
    EXPECT_EQ(P1().skyObjectsOut, 1);
    EXPECT_TRUE(Voiced(Now(), CharacterJask::kVoiceSky));
  }
}

}  // namespace
}  // namespace jask_test
