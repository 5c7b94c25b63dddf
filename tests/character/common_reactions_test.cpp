// The shared hit reactions on the tick driver: pushes and their decay,
// launches and their bounds, the wall bounce, staggers and slides, the spin,
// crumples, the knock-down, lying and getting up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

// Fixture for the shared hit reactions; it adds one helper that places player 1 and enters a
// reaction, so each test sets up only what it checks.
class CommonReactionsTest : public BixRig {
 protected:
  // Player 1 hit in the air at (x, y), moving at vy, with the hit's knockback.
  void Launched(uint16_t id, double x, double y, double vy, double kbX, double kbY) {
    // Position and speed are set before Enter so that the reaction's first tick starts from them.
    // Horizontal speed starts at zero so any vx afterwards comes from the reaction alone.
    P1().x = x;
    P1().y = y;
    P1().vx = 0;
    P1().vy = vy;
    P1().knockbackX = kbX;
    P1().knockbackY = kbY;
    // Power starts at zero so the tests read the reaction's power grant directly, e.g. 30 for a
    // launch.
    P1().power = 0;
    Enter(P1(), id);
  }
};

// Every standing and crouching reaction at each strength, with the stick neutral and held down.
TEST_F(CommonReactionsTest, StandingAndCrouchingReactionsByStrength) {
  Fighters();
  struct Row {
    uint16_t id;
    double push;
    int16_t power;
    double heat;
    uint16_t endHeldDown;
    uint16_t endNeutral;
  };
  // The three strengths repeat in three groups. Only the last group, 56 to 58, ends in action 3
  // with the stick neutral as well as held down.
  const Row rows[] = {
      {50, -1.1, 10, 10, 3, 0}, {51, -1.5, 15, 20, 3, 0}, {52, -1.8, 20, 30, 3, 0},
      {53, -1.1, 10, 10, 3, 0}, {54, -1.5, 15, 20, 3, 0}, {55, -1.8, 20, 30, 3, 0},
      {56, -1.1, 10, 10, 3, 3}, {57, -1.5, 15, 20, 3, 3}, {58, -1.8, 20, 30, 3, 3},
  };
  for (const Row& r : rows) {
    for (const bool down : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (down ? " down" : " neutral"));
      const uint8_t stick = down ? kInputDown : 0;
      Launched(r.id, 300, 0, 0, 0, 0);
      // maxMode 1 with heat 1000 makes the heat cost show: 0.6 a tick, plus the strength's heat
      // once on the first tick.
      P1().maxMode = 1;
      P1().heat = 1000;
      // A proration of 10000 gives the plain push; with 5000 the push grows by half, as the next
      // test shows.
      P2().proration = 10000;
      Run(1, stick);
      // The first tick sets the push and already takes off one 0.06 step, e.g. -1.1 + 0.06 = -1.04
      // for reaction 50.
      EXPECT_EQ(P1().vx, r.push + 0.06);
      EXPECT_EQ(P1().power, r.power);
      // For reaction 52: 1000 - 0.6 - 30 = 969.4.
      EXPECT_EQ(P1().heat, 1000 - 0.6 - r.heat);
      EXPECT_EQ(P1().cornerPush, 0);
      // The expected values are built by repeated addition, just as the ticks add them, so the
      // exact double comparisons match.
      double vx = r.push + 0.06;
      double heat = 1000 - 0.6 - r.heat;
      // Ten more ticks leave every push still negative, e.g. -1.8 + 11 × 0.06 = -1.14, so the
      // decay never reaches zero here.
      for (int t = 2; t <= 11; ++t) {
        Run(1, stick);
        vx += 0.06;
        heat -= 0.6;
      }
      EXPECT_EQ(P1().action, r.id);
      EXPECT_EQ(P1().vx, vx);
      EXPECT_EQ(P1().heat, heat);
      EXPECT_EQ(P1().power, r.power) << "power comes once";
      // The twelfth tick leaves the reaction.
      Run(1, stick);  // four frames of three ticks
      EXPECT_EQ(P1().action, down ? r.endHeldDown : r.endNeutral);
    }
  }
}

TEST_F(CommonReactionsTest, TheReactionPushGrowsDeepInACombo) {
  Fighters();
  Launched(51, 300, 0, 0, 0, 0);
  // A proration of 5000 makes the push 1.5 × -1.5 = -2.25, and the first tick's decay brings it to
  // -2.19.
  P2().proration = 5000;
  Run(1);
  EXPECT_EQ(P1().vx, 1.5 * -1.5 + 0.06);
  // The push dies out and stays at zero.
  Launched(50, 300, 0, 0, 0, 0);
  // Past the first tick the push is not set again. The 0.06 step would take -0.03 over to 0.03,
  // but the speed stops at 0.
  P1().frame = 1;  // past the first tick
  P1().vx = -0.03;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(CommonReactionsTest, AtTheWallTheReactionsSpeedPushesTheAttacker) {
  Fighters();
  struct Case {
    double x;
    bool pushed;
  };
  // 15 and 625 count as at the wall; 21 and 300 do not.
  for (const Case& c : {Case{15, true}, Case{625, true}, Case{300, false}, Case{21, false}}) {
    SCOPED_TRACE(c.x);
    Fighters();
    // The attacker stands 150 away on the side toward the middle. Facing is updated afterwards so
    // the two face each other before the hit.
    P2().x = c.x < 320 ? c.x + 150 : c.x - 150;
    P1().FacingUpdate();
    P2().FacingUpdate();
    Launched(50, c.x, 0, 0, 0, 0);
    P1().hitLatch = 1;  // the attacker takes the victim's corner push
    // The attacker's position before the tick, for measuring the push it takes.
    const double attackerX = P2().x;
    Run(1);
    if (c.pushed) {
      // The corner push is the victim's first-tick speed, -1.1 + 0.06 = -1.04.
      EXPECT_EQ(P1().cornerPush, -1.1 + 0.06);
      // Pushed away from the victim by the speed the wall keeps from it.
      EXPECT_EQ(P2().x, attackerX + P2().facing * (1.1 - 0.06) * -1);
    } else {
      EXPECT_EQ(P1().cornerPush, 0);
      EXPECT_EQ(P2().x, attackerX);
    }
  }
}

TEST_F(CommonReactionsTest, LaunchesKeepPartOfTheSpeedWithinTheirBounds) {
  Fighters();
  struct Row {
    uint16_t id;
    double vyFromRise;  // vy -1 before, knockback -3
    // With the same input, reaction 60 reaches -3.75, above the -3 knockback alone, while 59 stops
    // at -2.0.
    double vyFromRest;  // vy 0 before, knockback 0.5
    // Gravity is added once on the first tick; only 71 has the heavier 0.072.
    double ay;
  };
  const Row rows[] = {
      {59, -2.0, -0.5, 0.032}, {60, -3.75, -0.5, 0.032}, {61, -3.75, -0.5, 0.032}, {62, -3.75, 0.5, 0.032},
      {63, -3.0, 0.5, 0.032},  {64, -2.0, -0.5, 0.032},  {65, -3.75, -0.5, 0.032}, {66, -3.75, 0.5, 0.032},
      {67, -3.0, 0.5, 0.032},  {71, -3.0, 0.5, 0.072},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Launched(r.id, 240, -40, -1, -1.5, -3);
    Run(1);
    EXPECT_EQ(P1().vy, r.vyFromRise + r.ay);
    EXPECT_EQ(P1().ay, r.ay);
    EXPECT_EQ(P1().vx, -1.5);
    // Every launch grants 30 power on its first tick.
    EXPECT_EQ(P1().power, 30);
    // Rising: held on frame 1.
    EXPECT_EQ(P1().frame, 1);
    EXPECT_EQ(P1().frameTimer, 1);

    Launched(r.id, 240, -40, 0, -1.5, 0.5);
    Run(1);
    EXPECT_EQ(P1().vy, r.vyFromRest + r.ay);
    // Falling from the start: the fall pose at once.
    EXPECT_EQ(P1().frame, r.vyFromRest > 0 ? 2 : 1);
  }
}

TEST_F(CommonReactionsTest, LaunchesFallToTheGroundHitByTheLandingVariant) {
  Fighters();
  for (const int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    Launched(60, 240, -40, 0, -0.5, -2);
    P1().landingVariant = variant;
    RunWhile(60);
    // Landing variant 1 lands in 97 and variant 0 in 98.
    EXPECT_EQ(P1().action, variant ? 97 : 98);
    EXPECT_EQ(P1().y, 0);
  }
}

TEST_F(CommonReactionsTest, LaunchedIntoTheWallTheVictimBouncesOnce) {
  Fighters();
  Launched(64, 20, -40, 0, -1, -2);
  // juggleTime starts at 0 so the 120 seen later comes from the bounce.
  P1().juggleTime = 0;
  soundEffects.clear();
  // The tick at the start, so the sound request's tick can be checked relative to it.
  const int start = driver.ticks;
  Run(1);
  // The victim is already at the wall, but the first tick does not bounce.
  EXPECT_EQ(P1().action, 64) << "not on frame 0";
  Run(1);
  EXPECT_EQ(P1().action, kActionWallBounce);
  Run(1);
  // On the bounce's first full tick it grants the bonus, resets the juggle window and sets a fresh
  // speed. It also requests sound 31 and one effect.
  EXPECT_EQ(P1().power, 60);
  EXPECT_EQ(P1().juggleTime, 120);
  EXPECT_EQ(P1().vx, 0.5);
  EXPECT_EQ(P1().vy, -2.5 + 0.025);
  EXPECT_EQ(P1().ay, 0.025);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 3, 31}}));
  const std::vector<EffectSlot> bounce = Effects(0);
  ASSERT_EQ(bounce.size(), 1u);
  EXPECT_EQ(bounce[0].x, 20);
  // The effect's height is the victim's y truncated toward zero.
  EXPECT_EQ(bounce[0].y, -43);  // trunc(-43.xx)
  EXPECT_EQ(bounce[0].blendMode, 2);
  EXPECT_EQ(bounce[0].layer, 1);
  // The bonus comes once; the juggle window then runs down.
  Run(10);
  EXPECT_EQ(P1().power, 60);
  // Ten ticks take the window from 120 down to 110.
  EXPECT_EQ(P1().juggleTime, 110);
  EXPECT_EQ(Effects(0).size(), 1u);
  RunWhile(kActionWallBounce);
  EXPECT_EQ(P1().action, 98);

  // Carried by the hit (68) into the wall the bounce comes at once; 69 has
  // no wall rule.
  Launched(68, 20, -40, 0, -1, -2);
  Run(1);
  EXPECT_EQ(P1().action, kActionWallBounce);
  // After one tick of 68, 3 power shows, against the 60 reached by the bounce above.
  EXPECT_EQ(P1().power, 3);
  Launched(69, 20, -40, 0, -1, -2);
  Run(1);
  EXPECT_EQ(P1().action, 69);
}

// Reaction 69 keeps its speed with no gravity and grants 3 power a tick.
TEST_F(CommonReactionsTest, CarriedReactionsFlyStraightAndGainPowerEveryTick) {
  Fighters();
  Launched(69, 240, -10, 0, -0.5, 1);
  Run(9);
  EXPECT_EQ(P1().action, 69);
  // From y -10 at vy 1, nine ticks give y -1.
  EXPECT_EQ(P1().y, -1);
  EXPECT_EQ(P1().vx, -0.5);
  EXPECT_EQ(P1().vy, 1);
  EXPECT_EQ(P1().power, 27);
  Run(1);
  // The tenth tick reaches the ground and lands in 98; its 3 power brings the total to 30.
  EXPECT_EQ(P1().action, 98);
  EXPECT_EQ(P1().power, 30);
}

TEST_F(CommonReactionsTest, StaggersStandStillAndSlidesSlowDown) {
  Fighters();
  struct Row {
    uint16_t id;
    bool slides;
    uint16_t endNeutral;
  };
  // 72 to 74 are staggers and 75 to 77 are slides. Each row's last field is the action it ends in
  // with the stick neutral.
  for (const Row& r : {Row{72, false, 7}, Row{73, false, 7}, Row{74, false, 3}, Row{75, true, 7}, Row{76, true, 7},
                       Row{77, true, 3}}) {
    for (const bool down : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (down ? " down" : ""));
      Launched(r.id, 300, 0, 0, 0, 0);
      // A speed of 1 before the hit shows that the stagger zeroes it.
      P1().vx = 1;
      P1().maxMode = 1;
      P1().heat = 1000;
      const uint8_t stick = down ? kInputDown : 0;
      Run(1, stick);
      // A slide sets 2.2 and takes one 0.06 step; a stagger stands still.
      EXPECT_EQ(P1().vx, r.slides ? 2.2 - 0.06 : 0);
      EXPECT_EQ(P1().power, r.slides ? 30 : 0);
      // A stagger costs only 0.8 of heat and grants no power. A slide costs 0.6 plus 30 and grants
      // 30 power.
      EXPECT_EQ(P1().heat, r.slides ? 1000 - 0.6 - 30 : 1000 - 0.8);
      Run(10, stick);
      EXPECT_EQ(P1().action, r.id);
      Run(1, stick);
      // With the stick held down every one of them ends in action 3.
      EXPECT_EQ(P1().action, down ? 3 : r.endNeutral);
    }
  }
}

TEST_F(CommonReactionsTest, ASlideAtTheWallHandsOnLessWhileTheAttackerIsAirborne) {
  Fighters();
  for (const bool airborne : {false, true}) {
    SCOPED_TRACE(airborne);
    Launched(75, 620, 0, 0, 0, 0);
    P1().facing = 1;
    P2().x = 500;
    P2().y = airborne ? -30 : 0;
    Run(1);
    // The slide's first-tick speed, 2.14, is handed on in full, or 2.14 × 0.75 = 1.605 while the
    // attacker is at y -30.
    EXPECT_EQ(P1().cornerPush, (2.2 - 0.06) * (airborne ? 0.75 : 1));
  }
}

TEST_F(CommonReactionsTest, TheFollowerReactionLandsOnlyOnItsSecondFrame) {
  Fighters();
  Launched(81, 240.7, -40.2, 0, -1, -2);
  Run(1);
  // The first tick takes 0.02 off the horizontal speed and adds gravity 0.032.
  EXPECT_EQ(P1().vx, -1 + 0.02);
  EXPECT_EQ(P1().vy, -2 + 0.032);
  EXPECT_EQ(P1().power, 30);
  // The reaction spawns exactly one sub-object of action 499.
  const std::vector<int> follower = Objects(499);
  ASSERT_EQ(follower.size(), 1u);
  const SubObject& o = P1().objects[follower[0]];
  EXPECT_EQ(o.layer, 1);
  EXPECT_EQ(o.facing, 1);
  // Coming down after frame 1 it never lands: the last frame holds on the
  // ground.
  Run(300);
  EXPECT_EQ(P1().action, 81);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().y, 0);

  // Down on the ground during frame 0, it lands as frame 1 begins.
  Launched(81, 240, -1, 0, 0, 1);
  Run(2);
  EXPECT_EQ(P1().action, 81);
  EXPECT_EQ(P1().y, 0);
  // Reaction 81 lands in 98 on the third tick.
  Run(1);
  EXPECT_EQ(P1().action, 98);
}

TEST_F(CommonReactionsTest, TheSpinTurnsEightTimesBeforeTheKnockback) {
  Fighters();
  Launched(82, 240, -60, 0, -1, -2);
  soundEffects.clear();
  const int start = driver.ticks;
  Run(1);
  // The first tick uses the spin's own speed; the knockback waits until the turns end.
  EXPECT_EQ(P1().vx, -0.1);
  EXPECT_EQ(P1().vy, -0.45);
  EXPECT_EQ(P1().power, 30);
  Run(95);
  // Frames 0 to 3, eight times over, drifting up at a steady speed.
  EXPECT_EQ(P1().frame, 4);
  // actionVarA counts the passes through frames 0 to 3.
  EXPECT_EQ(P1().actionVarA, 8);
  EXPECT_EQ(P1().vy, -0.45);
  // 96 ticks at -0.45 take it from -60 by 43.2; the fractional tail is accumulated rounding.
  EXPECT_EQ(P1().y, -103.20000000000027);
  EXPECT_EQ(P1().power, 30);
  // Only one sound, on the first tick.
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 30}}));
  Run(1);
  // The 97th tick applies the knockback held back since the start, plus gravity.
  EXPECT_EQ(P1().vx, -1);
  EXPECT_EQ(P1().vy, -2 + 0.032);
  RunWhile(82);
  EXPECT_EQ(P1().action, 98);
}

TEST_F(CommonReactionsTest, ASpinKnockedDownwardSkipsToFrameFive) {
  Fighters();
  Launched(82, 240, -60, 0, -1, 0.5);
  // Starting at frame 4 with the passes done, a downward knockback of 0.5 moves straight to frame
  // 5.
  P1().actionVarA = 8;  // the eighth pass done
  P1().frame = 4;
  Run(1);
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P1().vy, 0.5 + 0.032);
}

TEST_F(CommonReactionsTest, TheCrumpleHopsSkidsAndScattersItsDebris) {
  SequenceDurations s = BixSequences();
  // A 40-file-frame first frame keeps the hop airborne until it comes down.
  s[83] = {40, 1, 1, 1};
  Fighters(s);
  Launched(83, 300, 0, 0, 0, 0);
  soundEffects.clear();
  const int start = driver.ticks;
  Run(1);
  EXPECT_EQ(P1().vx, -0.8);
  EXPECT_EQ(P1().vy, -1.5 + 0.04);
  EXPECT_EQ(P1().power, 30);
  EXPECT_EQ(P1().debrisActive, 1);
  ASSERT_EQ(Objects(496).size(), 1u);
  const int debris = Objects(496)[0];
  // The debris sub-object is marked protected in its slot.
  EXPECT_EQ(P1().objectProtect[debris], 1);
  // The hop comes down on tick 74: frame 1 at once.
  Run(72);
  // 73 ticks in, the hop is still in the air on frame 0.
  EXPECT_EQ(P1().frame, 0);
  Run(1);
  EXPECT_EQ(P1().frame, 1);
  // Landing moves to frame 1 at once and zeroes its timer and vertical speed. The horizontal speed
  // is kept.
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().vx, -0.8);
  Run(3);
  // On the ground it slows by 0.01 a tick.
  EXPECT_EQ(P1().vx, -0.8 + 0.01 + 0.01 + 0.01);
  // Frame 2 began: the debris bursts into its ten pieces.
  EXPECT_EQ(Objects(496).size(), 0u);
  EXPECT_EQ(Objects(497).size(), 6u);
  EXPECT_EQ(Objects(498).size(), 4u);
  EXPECT_EQ(P1().debrisActive, 0);
  Run(1);
  // The next tick sets a fresh skid, -2.0, less one 0.06 step.
  EXPECT_EQ(P1().vx, -2.0 + 0.06);
  Run(4);
  EXPECT_EQ(P1().action, 83);
  P2().x = 100;  // faced again at the end
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().facing, -1);
  // The second sound, on tick 77, comes with the burst.
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 33}, {start + 77, 34}}));
}

// Only one debris piece may wait at a time while debrisActive is 1.
TEST_F(CommonReactionsTest, ASecondCrumpleWhileTheDebrisWaitsPutsOutNoMore) {
  SequenceDurations s = BixSequences();
  s[85] = {20, 1, 1, 1};
  Fighters(s);
  Launched(85, 300, -30, 0, -1, -1);
  Run(1);
  EXPECT_EQ(Objects(496).size(), 1u);
  // Entering crumple 83 again spawns no second debris.
  Launched(83, 300, -30, 0, 0, 0);
  Run(2);
  EXPECT_EQ(Objects(496).size(), 1u);
  EXPECT_EQ(P1().debrisActive, 1);
  // Reaction 86 spawns none either while the first debris waits.
  Launched(86, 300, -30, 0, -1, -1);
  Run(20);
  EXPECT_EQ(Objects(496).size(), 1u);
}

TEST_F(CommonReactionsTest, FlyingCrumplesFallToTheGroundHit) {
  SequenceDurations s = BixSequences();
  s[85] = {30, 1, 1, 1};
  Fighters(s);
  for (const uint16_t id : {85, 86}) {
    SCOPED_TRACE(id);
    Launched(id, 300, -30, 0, -1, -1);
    P1().maxMode = 1;
    P1().heat = 1000;
    Run(1);
    EXPECT_EQ(P1().vx, -1);
    // The two reactions differ only in gravity: 0.04 for 85 and 0.06 for 86.
    EXPECT_EQ(P1().vy, -1 + (id == 85 ? 0.04 : 0.06));
    // Only the reaction's 30 heat goes, with no 0.6 a tick; it stays 970 to the end.
    EXPECT_EQ(P1().heat, 970);
    RunWhile(id);
    EXPECT_EQ(P1().action, 98);
    EXPECT_EQ(P1().power, 30) << "power and heat once";
    EXPECT_EQ(P1().heat, 970);
  }
}

TEST_F(CommonReactionsTest, TheMarkerReactionPutsUpAScreenFixedMarkerForItsLength) {
  Fighters();
  Launched(87, 300, 0, 0, 0, 0);
  Run(1);
  ASSERT_EQ(Objects(495).size(), 1u);
  const SubObject& marker = P1().objects[Objects(495)[0]];
  EXPECT_EQ(marker.screenFixed, 1);
  EXPECT_EQ(marker.facing, 1);
  EXPECT_EQ(marker.layer, 0);
  EXPECT_EQ(marker.alwaysVisible, 1);
  // The marker drifts left by 0.02 a tick.
  EXPECT_EQ(marker.vx, -0.02);
  EXPECT_EQ(marker.y, 40);
  Run(7);
  double x = 60;
  // The marker starts at screen x 60 and moves on each of the eight ticks, the spawn tick
  // included.
  for (int t = 0; t < 8; ++t) x -= 0.02;
  EXPECT_EQ(marker.x, x);
  // The ninth tick ends the reaction and removes the marker.
  Run(1);  // three frames
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(Objects(495).size(), 0u);
}

TEST_F(CommonReactionsTest, HittingTheGroundShakesTheScreenAndLies) {
  Fighters();
  for (const uint16_t id : {97, 98}) {
    SCOPED_TRACE(id);
    // Starting at y -0.5 with vy 2, the victim reaches the ground on the first tick.
    Launched(id, 300.9, -0.5, 2, 1, 1);
    context->shakeAmplitude = 0;
    // The shake hold starts at 9 to show that the ground hit resets it to 0.
    context->shakeHold = 9;
    soundEffects.clear();
    context->EffectSlotsClear();
    Run(1);
    EXPECT_EQ(context->shakeAmplitude, 3);
    EXPECT_EQ(context->shakeHold, 0);
    const std::vector<EffectSlot> dust = Effects(3);
    ASSERT_EQ(dust.size(), 1u);
    // The dust's x is the victim's 300.9 truncated.
    EXPECT_EQ(dust[0].x, 300);
    EXPECT_EQ(dust[0].y, 0);
    EXPECT_EQ(dust[0].blendMode, 2);
    EXPECT_EQ(dust[0].layer, 0);
    ASSERT_EQ(soundEffects.size(), 1u);
    EXPECT_EQ(soundEffects[0].id, 7);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    Run(5);
    // Six ticks on the ground lead into lying, 99.
    EXPECT_EQ(P1().action, 99);
  }
}

TEST_F(CommonReactionsTest, LyingGetsUpEarlyOnlyWhileAlive) {
  Fighters();
  Launched(99, 300, 0, 0, 0, 0);
  P1().life = 1;
  // While alive, 99 ticks pass in 99 and it gets up on the 100th.
  Run(99);
  EXPECT_EQ(P1().action, 99);
  Run(1);
  EXPECT_EQ(P1().action, kActionGetUp);

  // Knocked out: the first frame runs its 120 ticks, then the other two.
  Launched(99, 300, 0, 0, 0, 0);
  P1().life = 0;
  // Knocked out, it takes 120 + 3 + 3 = 126 ticks; it is on frame 2 after 125.
  Run(125);
  EXPECT_EQ(P1().action, 99);
  EXPECT_EQ(P1().frame, 2);
  P2().x = 100;
  Run(1);
  EXPECT_EQ(P1().action, kActionGetUp);
  // Getting up turns to face the opponent, now on the left.
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(CommonReactionsTest, GettingUpFacesTheOpponentOnItsLastFrame) {
  Fighters();
  for (const bool down : {false, true}) {
    Launched(kActionGetUp, 300, 0, 0, 0, 0);
    P1().facing = 1;
    P2().x = 100;
    const uint8_t stick = down ? kInputDown : 0;
    // The first five ticks keep the old facing.
    Run(5, stick);
    EXPECT_EQ(P1().facing, 1);
    Run(1, stick);  // frame 2 of 3
    EXPECT_EQ(P1().facing, -1);
    Run(3, stick);
    // After nine ticks the stick held down ends in the crouch and neutral ends in the stand.
    EXPECT_EQ(P1().action, down ? kActionCrouch : kActionStand);
    P2().x = 400;
  }
}

}  // namespace
