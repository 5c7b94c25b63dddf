// Verdo's specials, its air openers and their follow-ups, and its supers:
// where the projectiles are called in, the repeats and landings of the
// rising attack and the dive kick, when an opener takes its follow-up, the
// volley's fall, the grab's slam, the supers' flashes, the rain's waves by
// their draws, the drop that holds its super, and the secret super's rush,
// flurry and the knock-out it holds back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "verdo_rig.h"

namespace {

// Fixture for the specials and supers: both fighters take the profile's sequences at set-up, and
// its helpers run player 1's body either once, listing what it spawned, or tick by tick with the
// framework's move until it leaves an action.
class VerdoSpecialsTest : public VerdoRig {
 protected:
  void SetUp() override {
    VerdoRig::SetUp();
    Fighters(ProfileSequences());
  }
  // Player 1's body once; the slots of what it spawned (the ring holding
  // nothing protected).
  std::vector<int> BodySpawns() {
    // The ring hands slots out in order from objectNext, so the slots between its value before and
    // after the body are exactly the ones just spawned.
    const int first = P1().objectNext;
    Body();
    std::vector<int> slots;
    // Walks forward with wrap-around: first at the last slot and objectNext now at 1 lists two
    // slots, the last and 0. A body that spawned kSubObjectCount objects at once would bring
    // objectNext back to first and list none.
    for (int i = first; i != P1().objectNext; i = (i + 1) % kSubObjectCount) slots.push_back(i);
    return slots;
  }
  // Player 1's body until it leaves `id` (at most `limit` ticks), the
  // framework moving it after each; the ticks taken.
  int StepsWhile(uint16_t id, int limit = 2000) {
    int ticks = 0;
    // Ends on leaving `id` or at `limit`; a caller that checks the action afterwards tells the two
    // apart, since still being in `id` means the limit was hit.
    while (P1().action == id && ticks < limit) {
      Steps(1);
      ++ticks;
    }
    return ticks;
  }
};

// ---------------------------------------------------------------------------
// The projectile specials.

TEST_F(VerdoSpecialsTest, TheProjectileIsCalledInBehindTheMidpointOrAtAFixedPlace) {
  // One call per row: the special, verdo's and the opponent's places, verdo's facing, and where
  // the projectile must appear.
  struct Row {
    uint16_t id;
    double x;
    double opponentX;
    int8_t facing;
    double spawnX;
    double spawnY;
  };
  // Traced: 250 at 300 against 420 has midpoint 360 and spawns 160 behind it by facing, 200 facing
  // right and 520 facing left. At 470.5 against 490 the midpoint 480.25 still takes that rule,
  // 480.25 - 160 = 320.25. The rows marked 490 and 150 land elsewhere, and 252 puts its projectile
  // on the side 251 leaves empty.
  const Row rows[] = {
      {250, 300, 420, 1, 200, -80},       {250, 420, 300, -1, 520, -80},
      {250, 500, 480, 1, 280, -80},       {250, 500, 480, -1, 680, -80},  // midpoint 490
      {251, 100, 200, 1, -40, 0},         {251, 100, 200, -1, 360, 0},    // midpoint 150
      {250, 470.5, 490, 1, 320.25, -80},  // the midpoint 480 exactly is no end of the stage
      {252, 300, 420, 1, 520, 0},         {252, 500, 480, 1, 680, 0},     {252, 500, 480, -1, 280, 0},
      {252, 100, 200, 1, 360, 0},         {252, 100, 200, -1, -40, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " at " << r.x << " against " << r.opponentX << " facing "
                                    << int{r.facing});
    RingEmpty();
    Start(r.id, r.x, 0, r.facing);
    P2().x = r.opponentX;
    P1().heat = 600;
    SpawnsRecord();
    SpawnsFromHere();
    // Body and afterActionRun only, without the framework's move, so verdo stays where the row put
    // it; the loop stops at the first recorded spawn or after 40 ticks.
    for (int tick = 0; tick < 40 && spawns.empty(); ++tick) {
      Body();
      driver.afterActionRun();
    }
    ASSERT_EQ(spawns.size(), 1u);
    const Spawn& s = spawns[0];
    // Each special has its own projectile: 250 calls 414, 251 calls 415, 252 calls 409.
    EXPECT_EQ(s.id, r.id == 250 ? 414 : r.id == 251 ? 415 : 409);
    EXPECT_DOUBLE_EQ(s.x, r.spawnX);
    EXPECT_EQ(s.y, r.spawnY);
    EXPECT_EQ(s.facing, r.id == 252 ? -r.facing : r.facing) << "the strong one turns back toward verdo";
    EXPECT_EQ(s.protect, 1);
    EXPECT_EQ(s.layer, 1);
    EXPECT_EQ(s.blendMode, 0);
    EXPECT_EQ(P1().objects[0].shadowOn, 1);
    EXPECT_EQ(P1().projectileOut, 1);
  }
}

// The tick of the call is found by watching objectNext, not by reading the spawn log.
TEST_F(VerdoSpecialsTest, EachProjectileSpecialCallsItsProjectileOnItsOwnTick) {
  struct Row {
    uint16_t id;
    int tick;  // the tick of the spawn
  };
  for (const Row& r : {Row{250, 1}, Row{251, 4}, Row{252, 30}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    Start(r.id);
    P1().heat = 600;
    int spawned = 0;
    for (int tick = 1; tick <= 40 && P1().action == r.id; ++tick) {
      const int16_t next = P1().objectNext;
      Body();
      // A change of objectNext marks a spawn; checking `spawned` is still 0 there proves the call
      // happens only once, on tick 1, 4 or 30.
      if (P1().objectNext != next) {
        EXPECT_EQ(spawned, 0) << "once";
        spawned = tick;
      }
    }
    EXPECT_EQ(spawned, r.tick);
  }
  // The strong one pays at once, and is lost if cut short before it calls.
  P1().projectileOut = 0;
  // 252 again after the loop above left projectileOut set, so the flag starts at 0 for the checks
  // below.
  Start(252);
  P1().heat = 600;
  Body();
  // The cost comes off on the first tick, long before the call on tick 30: 500 heat, 600 to 100.
  EXPECT_EQ(P1().heat, 100);
  ExpectEffect(33, {240, -50, 2, 1, 11});
  Steps(10);
  // Eleven ticks in, before tick 30, the special is cut short; projectileOut stays 0 because
  // nothing was called, while the heat is already spent.
  Enter(P1(), 50);
  EXPECT_EQ(P1().projectileOut, 0);
  Start(252);
  P1().maxMode = 1;
  P1().heat = 600;
  Body();
  // In max mode the strong one costs half: 250 heat, 600 to 350.
  EXPECT_EQ(P1().heat, 350);
}

// ---------------------------------------------------------------------------
// The rising attack and the dive kick.

TEST_F(VerdoSpecialsTest, TheRisingAttackRepeatsItsRiseAndLandsCrouching) {
  struct Row {
    uint16_t id;
    int rises;  // passes of frames 3 to 6
    double vx;
    double vy;
  };
  for (const Row& r : {Row{253, 3, 0.5, -1.5}, Row{254, 4, 0.8, -1.7}}) {
    SCOPED_TRACE(r.id);
    Start(r.id);
    P2().x = 100;  // behind: the end turns round
    int rises = 0;
    int armed = 0;
    int ticks = 0;
    bool landed = false;
    while (P1().action == r.id && ticks < 1000) {
      // Taken before the step, so `third` marks the tick on which frame 3 begins, and the velocity
      // checked after it is the one that frame set.
      const bool third = P1().frame == 3 && P1().frameTimer == 0;
      const int16_t before = P1().hitsLeft;
      Steps(1);
      ++ticks;
      if (third) {
        ++rises;
        EXPECT_EQ(P1().vx, r.vx);
        EXPECT_EQ(P1().vy, r.vy) << "no gravity while it rises";
      }
      // Counts each change of hitsLeft to 1; zeroing it after every tick lets the next arming show
      // as a new change.
      if (P1().hitsLeft == 1 && before != 1) ++armed;
      if (P1().action == r.id && P1().frame == 11 && !landed) {
        landed = true;
        EXPECT_EQ(P1().y, 0);
        EXPECT_EQ(P1().vx, 0);
      }
      P1().hitsLeft = 0;  // each arming counted as it comes
    }
    // 253 rises three times and 254 four, so the armings come to 1 + 2 * 3 = 7 and 1 + 2 * 4 = 9.
    EXPECT_EQ(rises, r.rises);
    EXPECT_EQ(armed, 1 + 2 * r.rises) << "at its start and on frames 3 and 5 of each pass";
    EXPECT_TRUE(landed);
    EXPECT_EQ(P1().action, kActionCrouch);
    // The opponent at 100 is behind verdo at 240, so the landing turns verdo round to face left.
    EXPECT_EQ(P1().facing, -1);
  }
}

TEST_F(VerdoSpecialsTest, TheStrongRisingAttackDashesThriceUntouchable) {
  Start(255);
  P1().heat = 800;
  int renewals = 0;
  int ticks = 0;
  while (P1().action == 255 && ticks < 2000) {
    // Zeroed every tick so each time the special sets its invulnerability to 12 shows as a fresh
    // renewal.
    P1().invulnTimer = 0;
    Steps(1);
    ++ticks;
    if (ticks == 1) {
      // The strong rising attack pays 500 heat on its first tick, 800 to 300, and arms 99 hits.
      EXPECT_EQ(P1().heat, 300);
      EXPECT_EQ(P1().hitsLeft, 99);
    }
    if (P1().invulnTimer == 12) ++renewals;
    if (P1().frame == 2 && P1().frameTimer == 1) {
      EXPECT_EQ(P1().vx, 1.8);
    }
  }
  EXPECT_EQ(renewals, 3);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().y, 0);
}

// Each row is a dive: its speed on frame 6 and the bounce it takes at the first touch-down.
TEST_F(VerdoSpecialsTest, TheDiveKickBouncesOnceAndLandsOnTheSecondTouch) {
  struct Row {
    uint16_t id;
    double diveVx;
    double diveVy;
    double bounceVx;
    double bounceVy;
  };
  const Row rows[] = {{271, 2.5, 2.5, -0.5, -1.2}, {272, 3.2, 2.2, -0.5, -1.5}, {273, 2.5, 2.5, -1.0, -1.2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, -120);
    P1().heat = 600;
    Body();
    // The dive arms 99 hits on its first tick; only 273 costs heat, 600 to 100.
    EXPECT_EQ(P1().hitsLeft, 99);
    EXPECT_DOUBLE_EQ(P1().vy, -1.0 + 0.025);
    EXPECT_EQ(P1().heat, r.id == 273 ? 100 : 600);
    while (!(P1().frame == 6 && P1().frameTimer == 0)) Steps(1);
    EXPECT_EQ(P1().vx, r.diveVx);
    EXPECT_EQ(P1().vy, r.diveVy);
    while (P1().actionVarA == 0 && P1().action == r.id) Steps(1);
    EXPECT_EQ(P1().vx, r.bounceVx);
    EXPECT_DOUBLE_EQ(P1().vy, r.bounceVy + 0.04 * 0);
    EXPECT_EQ(P1().hitsLeft, 0);
    EXPECT_EQ(P1().action, r.id) << "the first touch-down bounces";
    while (P1().frame != 14 && P1().action == r.id) Steps(1);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
    StepsWhile(r.id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

// ---------------------------------------------------------------------------
// The openers and their follow-ups.

TEST_F(VerdoSpecialsTest, AnOpenerLaunchesOnFrameThreeOrAtOnceInTheAir) {
  struct Row {
    uint16_t id;
    double y;
    int launchTick;
    double vx;
    double vy;
    double ay;
  };
  const Row rows[] = {
      {256, 0, 10, 0.5, -2.8, 0.037}, {258, -50, 1, 1.5, -2.8, 0.037},  {259, 0, 10, 4.5, -3.0, 0.035},
      {260, -50, 1, 6.6, -3.0, 0.035}, {261, 0, 10, 7.9, -3.0, 0.035},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // Every opener starts with vx 2.0; until the launch the opener holds vx at 0.
    Start(r.id, 240, r.y, 1, 2.0);
    for (int tick = 1; tick <= r.launchTick; ++tick) {
      Body();
      // With three ticks a frame, frames 0 to 2 take ticks 1 to 9 and a ground opener launches on
      // tick 10; from the air the opener is on frame 3 at tick 1.
      if (tick < r.launchTick) {
        EXPECT_EQ(P1().vx, 0) << tick;
      }
    }
    EXPECT_EQ(P1().frame, 3);
    EXPECT_EQ(P1().vx, r.vx);
    // The launch tick already adds one tick of its gravity, so vy is the launch speed plus ay.
    EXPECT_DOUBLE_EQ(P1().vy, r.vy + r.ay);
    EXPECT_EQ(P1().ay, r.ay);
    // The leap brakes by 0.2 a tick.
    Body();
    // Only the leaps, 259 to 261, brake by 0.2 a tick; the hops keep their speed.
    EXPECT_DOUBLE_EQ(P1().vx, r.id >= 259 ? r.vx - 0.2 : r.vx);
  }
}

TEST_F(VerdoSpecialsTest, AFollowUpStartsNoEarlierThanTheOpenersFiftyThirdTick) {
  struct Row {
    uint16_t opener;
    int16_t command;
    bool c;  // C pressed
    int8_t stickX;
    int8_t stickY;
    double heat;
    uint16_t follow;
  };
  // Traced: 256 with command 12, C and 500 heat takes the strong volley 264; with no heat the same
  // input is C, the dive kick 265. 257 with back takes the grab 267, with back and down the dive
  // kick; command 20 takes no follow-up and 256 runs on.
  const Row rows[] = {
      {256, 10, false, 0, 0, 0, 262},  {259, 11, false, 0, 0, 0, 263},   {256, 12, true, 0, 0, 500, 264},
      // Without the heat the strong volley's command falls through to C.
      {256, 12, true, 0, 0, 0, 265},   {257, 12, true, -1, 0, 0, 267},   {257, 12, true, -1, 1, 0, 265},
      {260, 12, true, 0, 1, 0, 266},   {261, 0, true, 1, 0, 0, 265},     {256, 20, false, 0, 0, 0, 256},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.opener << " command " << r.command << " C " << r.c);
    Start(r.opener, 240, -200);
    P1().heat = r.heat;
    for (int tick = 1; tick <= 53; ++tick) {
      // The inputs are set again on every tick, so a follow-up is on offer from the first tick and
      // only the 53rd may take it.
      P1().command = r.command;
      P1().pressed[2] = r.c ? 1 : 0;
      P1().stickX = r.stickX;
      P1().stickY = r.stickY;
      Body();
      // Held up at -200 so a landing never ends the opener before tick 53.
      P1().y = -200;  // kept in the air
      if (tick < 53) {
        ASSERT_EQ(P1().action, r.opener) << tick;
      }
    }
    EXPECT_EQ(P1().action, r.follow);
  }
}

TEST_F(VerdoSpecialsTest, TheOpenersLandInTheirOwnLandingStates) {
  for (uint16_t id : {258, 259}) {
    Start(id, 240, -10);
    // Both launch at once from the air, so four ticks bring them to frame 4.
    Steps(4);  // launched at once, into frame 4
    // One pixel up and falling at 5, so the next body touches down.
    P1().y = -1;
    P1().vy = 5;
    Body();
    EXPECT_EQ(P1().action, id == 258 ? 270 : 269);
    EXPECT_EQ(P1().soundEffectRequest, 9);
    EXPECT_EQ(P1().vx, id == 258 ? 1.5 : 0.5) << "the hop keeps its speed, the leap slows to 0.5";
  }
  // Both slide to a stop on the ground; the hop's landing strikes low.
  Start(270, 240, 0, 1, 0.5);
  Steps(4);
  // The hop's landing slows by 0.015 a tick, 0.5 to 0.44 over four ticks; the leap's landing by
  // 0.03, 0.5 to 0.47 in one.
  EXPECT_DOUBLE_EQ(P1().vx, 0.5 - 4 * 0.015);
  EXPECT_EQ(P1().hitsLeft, 1);
  StepsWhile(270);
  EXPECT_EQ(P1().action, kActionCrouch);
  Start(269, 240, 0, 1, 0.5);
  Steps(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.47);
  StepsWhile(269);
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(VerdoSpecialsTest, TheVolleyShootsThreeShotsAndFallsAtTwiceItsGravity) {
  struct Row {
    uint16_t id;
    double recoilVx;
    double ay;
  };
  for (const Row& r : {Row{262, -0.5, 0.015}, Row{263, -0.5, 0.015}, Row{264, -1.0, 0.02}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    Start(r.id, 300, -200);
    P1().heat = 900;
    SpawnsRecord();
    SpawnsFromHere();
    for (int tick = 1; tick <= 10; ++tick) {
      Body();
      driver.afterActionRun();
      // The framework's move by hand after afterActionRun, so the ten ticks move verdo as Steps
      // would while the spawns stay recorded.
      P1().Move();
      if (tick == 1) {
        // Only the strong volley 264 costs heat, 500 of it, 900 to 400.
        EXPECT_EQ(P1().heat, r.id == 264 ? 400 : 900);
      }
      // It counts as connected on every new frame, without a hit.
      if (tick == 3) {
        EXPECT_EQ(P1().frame, 1);
        EXPECT_EQ(P1().hitResult, 3);
      }
    }
    // The launch on frame 3's first tick, gravity twice over.
    EXPECT_EQ(P1().vx, r.recoilVx);
    // Gravity counts twice on the launch tick: vy is -1.0 plus 2 * ay.
    EXPECT_DOUBLE_EQ(P1().vy, -1.0 + 2 * r.ay);
    EXPECT_EQ(P1().voiceRequest, 1);
    ASSERT_EQ(spawns.size(), 3u);
    const double offsets[3][2] = {{40, -45}, {20, -25}, {54, -24}};
    for (int k = 0; k < 3; ++k) {
      // The shot follows the volley: 262 fires 400, 263 fires 401 and 264 fires 402, each of the
      // three at its own offset from verdo.
      EXPECT_EQ(spawns[k].id, 400 + (r.id - 262));
      EXPECT_EQ(spawns[k].x, 300 + offsets[k][0]);
      EXPECT_EQ(spawns[k].y, -200 + offsets[k][1]);
      EXPECT_EQ(spawns[k].blendMode, 0);
      EXPECT_EQ(spawns[k].layer, 1);
    }
    // On the ground it lands in 269.
    P1().y = -0.5;
    P1().vy = 1.0;
    Steps(1);
    EXPECT_EQ(P1().action, 269);
    EXPECT_EQ(P1().vx, 0.5);
  }
}

TEST_F(VerdoSpecialsTest, TheDiveKickRunsAtDoubleSpeedAndSlidesOnTheGround) {
  Start(265, 240, -40, 1, 1.0, -1.0, 0.037);
  P2().x = 100;  // behind: the kick turns to face it
  Body();
  // The opponent at 100 is behind, so the first tick turns verdo to face left and stops the fall.
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().frameTimer, 2);
  Body();
  EXPECT_EQ(P1().frame, 1) << "three ticks a frame go by in two";
  Body();
  EXPECT_EQ(P1().vx, 1.0);
  // On frame 1 the kick sets its dive, 1.0 across and 2.0 down, and arms one hit.
  EXPECT_EQ(P1().vy, 2.0);
  EXPECT_EQ(P1().hitsLeft, 1);
  while (P1().frame < 2) Steps(1);
  EXPECT_EQ(P1().y, 0);
  // On the ground it slides from 0.5, already down by 0.03 by frame 2.
  EXPECT_DOUBLE_EQ(P1().vx, 0.5 - 0.03);
  StepsWhile(265);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(VerdoSpecialsTest, TheStompStampsUntilItLands) {
  Start(266, 240, -150, 1, 3.0, -1.0, 0.035);
  Body();
  // The stomp arms three hits and drops the run-up speed of 3.0 to 0.
  EXPECT_EQ(P1().hitsLeft, 3);
  EXPECT_EQ(P1().vx, 0);
  int passes = 0;
  while (P1().frame < 6 && P1().action == 266) {
    // Counts each start of frame 4; more than three passes show frames 4 and 5 looping for as long
    // as verdo falls from -150.
    if (P1().frame == 4 && P1().frameTimer == 0) ++passes;
    Steps(1);
  }
  EXPECT_GT(passes, 3) << "frames 4 and 5 go round in the air";
  EXPECT_EQ(P1().y, 0);
  StepsWhile(266);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(VerdoSpecialsTest, TheAirGrabTakesHoldOnFrameTwoAndSlamsTheOpponent) {
  // Armed on frame 2 only.
  Start(267, 240, -200);
  std::vector<int16_t> armed;
  for (int tick = 0; tick < 12; ++tick) {
    Body();
    armed.push_back(P1().hitsLeft);
  }
  // One entry per body: hitsLeft is 1 on the sixth to eighth ticks only, the three ticks of frame
  // 2.
  EXPECT_EQ(armed, (std::vector<int16_t>{0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}));
  // Taken, the opponent is carried into the slam and thrown off.
  Start(267, 240, -200);
  P2().x = 250;
  P2().y = -190;
  Steps(6);
  // Set by hand as a connected hit; the next body takes the hold, puts verdo in 268 and the
  // opponent in 107.
  P1().hitResult = 3;
  Body();
  ASSERT_EQ(P1().action, 268);
  EXPECT_EQ(P2().action, 107);
  ExpectEffect(0, {269, -239, 2, 1, kRequestNone});
  // Bounded at 600 ticks; 63 is the opponent's throw-off, which starts from frame 0 with its
  // knockback and juggle time set.
  for (int tick = 0; tick < 600 && P2().action != 63; ++tick) Steps(1);
  EXPECT_EQ(P2().action, 63);
  EXPECT_EQ(P2().knockbackX, -1.0);
  EXPECT_EQ(P2().knockbackY, -3.0);
  EXPECT_EQ(P2().juggleTime, 158);
  EXPECT_EQ(P2().frame, 0);
  EXPECT_EQ(P1().y, 0);
  // Missed, it lands on frame 4 and stands.
  Start(267, 240, -10);
  // Ten pixels up and falling at 20, the first body lands the missed grab straight on frame 4.
  P1().vy = 20;
  Body();
  EXPECT_EQ(P1().frame, 4);
  StepsWhile(267);
  EXPECT_EQ(P1().action, kActionStand);
}

// ---------------------------------------------------------------------------
// The supers.

TEST_F(VerdoSpecialsTest, EachSuperFlashesOnItsFrameInFrontOfVerdosChest) {
  struct Row {
    uint16_t id;
    int frame;
    int level;
    int16_t cost;
  };
  // A super's frame of flash, its level and its cost; each level costs 1000 power.
  const Row rows[] = {{300, 4, 1, 1000}, {301, 2, 2, 2000}, {302, 0, 3, 3000}, {303, 2, 1, 1000},
                      {305, 2, 1, 1000}, {306, 3, 1, 1000}, {307, 3, 2, 2000}, {308, 3, 3, 3000},
                      {309, 0, 3, 3000}};
  constexpr uint16_t kFlash[3] = {68, 69, 70};
  constexpr int kSound[3] = {19, 5, 64};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    for (int8_t facing : {1, -1}) {
      // Started at 300.6 and moving; the flash is expected at 300 + 23 by facing, so verdo's x is
      // taken whole, and vx must be 0 on the flash tick.
      Start(r.id, 300.6, 0, facing, 1.0, 0, 0.2);
      P1().power = 3000;
      // With three ticks a frame, 3 * frame steps bring the super to its flash frame's first tick,
      // which the Body below runs.
      Steps(3 * r.frame);
      Body();
      EXPECT_EQ(P1().power, 3000 - r.cost);
      EXPECT_EQ(P1().freezeOpponent, 120);
      EXPECT_EQ(P1().vx, 0);
      // The flash and its sound follow the level: 68 with sound 19 at level 1, 69 with 5 at level
      // 2, 70 with 64 at level 3.
      ExpectEffect(kFlash[r.level - 1], {300 + 23.0 * facing, -30, 2, 1, static_cast<uint8_t>(kSound[r.level - 1])});
      // Only a level 3 super also requests sound effect 37.
      EXPECT_EQ(P1().soundEffectRequest == 37, r.level == 3);
    }
  }
}

TEST_F(VerdoSpecialsTest, TheRainFallsInTwoThreeOrFourWavesByItsDraws) {
  struct Row {
    uint16_t id;
    int shots;
  };
  for (const Row& r : {Row{300, 16}, Row{301, 24}, Row{302, 33}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    Start(r.id, 300.5);
    P1().power = 3000;
    // Two draws a shot: its place and whether it goes behind.
    Draws draws;
    for (int i = 0; i < r.shots; ++i) {
      // The place draw is out of 80 and the shot lands at trunc(x + draw - 40): i = 3 draws 9,
      // trunc(300.5 + 9 - 40) = 269.
      draws.push_back({i * 3 % 80, 80});
      // A draw of 49 of 100 sends the shot behind, layer 0; 50 keeps it in front, layer 1; every
      // third shot goes behind.
      draws.push_back({i % 3 == 0 ? 49 : 50, 100});
    }
    RandomScript(draws);
    std::vector<SubObject> shots;
    int voiced = 0;
    while (P1().action == r.id) {
      for (int slot : BodySpawns()) shots.push_back(P1().objects[slot]);
      if (P1().voiceRequest == 3) ++voiced;
      // Cleared after each body, so every shot's voice request counts on its own tick.
      P1().voiceRequest = kRequestNone;
    }
    ExpectAllDrawn();
    // 300 drops 16 shots, 301 drops 24 and 302 drops 33.
    ASSERT_EQ(static_cast<int>(shots.size()), r.shots);
    EXPECT_EQ(voiced, r.shots);
    for (int i = 0; i < r.shots; ++i) {
      EXPECT_EQ(shots[i].action, 405);
      EXPECT_EQ(shots[i].x, std::trunc(300.5 + i * 3 % 80 - 40)) << i;
      EXPECT_EQ(shots[i].y, -140);
      EXPECT_EQ(shots[i].layer, i % 3 == 0 ? 0 : 1) << i;
      EXPECT_EQ(shots[i].blendMode, 2);
    }
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(VerdoSpecialsTest, ThePillarRisesZeroAHundredOrTwoHundredAhead) {
  for (uint16_t id : {303, 304, 305}) {
    SCOPED_TRACE(id);
    RingEmpty();
    Start(id, 200, 0, -1);
    P2().x = 20;
    P1().power = 1000;
    std::vector<int> spawned;
    while (P1().action == id) {
      for (int slot : BodySpawns()) spawned.push_back(slot);
    }
    ASSERT_EQ(spawned.size(), 1u);
    const SubObject& pillar = P1().objects[spawned[0]];
    EXPECT_EQ(pillar.action, 412);
    // Facing left from 200, 303, 304 and 305 raise the pillar at 200, 100 and 0.
    EXPECT_EQ(pillar.x, 200 - (id - 303) * 100);
    EXPECT_EQ(pillar.y, -50);
    EXPECT_EQ(pillar.facing, -1);
    EXPECT_EQ(P1().objectProtect[spawned[0]], 1);
    EXPECT_EQ(Effects(8).size(), 1u);
    EXPECT_EQ(Effects(31).size(), 1u);
  }
}

TEST_F(VerdoSpecialsTest, TheLowerDropsHoldTheirPoseWhileTheirProjectileHoldsThem) {
  for (uint16_t id : {306, 307, 308}) {
    SCOPED_TRACE(id);
    RingEmpty();
    Start(id, 300.5);
    P1().power = 3000;
    SpawnsRecord();
    SpawnsFromHere();
    Steps(9);
    Body();
    driver.afterActionRun();
    ASSERT_EQ(spawns.size(), 1u);
    // 306, 307 and 308 drop 417, 418 and 419 from 320 behind verdo's whole x and 320 up, moving
    // through the freeze, and mark projectileOut with 2.
    EXPECT_EQ(spawns[0].id, 417 + (id - 306));
    EXPECT_EQ(spawns[0].x, std::trunc(300.5 - 320));
    EXPECT_EQ(spawns[0].y, -320);
    EXPECT_EQ(spawns[0].movesInFreeze, 1);
    EXPECT_EQ(P1().projectileOut, 2);
    int ticks = 0;
    while (P1().action == id && ticks < 300) {
      Steps(1);
      ++ticks;
      if (P1().frameTimer == 0 && P1().action == id) {
        // On each new frame the lower two count as connected while they hold; 308 never does.
        EXPECT_EQ(P1().hitResult, id == 308 ? 0 : 3) << "frame " << P1().frame;
      }
    }
    if (id == 308) {
      EXPECT_EQ(P1().action, kActionStand) << "the strongest goes its way at once";
      continue;
    }
    EXPECT_EQ(P1().action, id) << "frames 6 to 9 go round while its projectile holds it";
    // 1 is what the drop's third return writes; it frees the pose loop, and verdo then stands.
    P1().projectileOut = 1;
    StepsWhile(id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

// --- The secret super ---

class VerdoSecretTest : public VerdoSpecialsTest {
 protected:
  // The secret super from its first tick, the opponent 30 ahead.
  void SecretStart() {
    // roundsToWin 2, so a test that sets roundsWon to 1 plays the deciding round; 100 life lets
    // the blow knock the opponent out.
    RingEmpty();
    Start(309, 300);
    P1().power = 3000;
    P2().x = 330;
    P2().life = 100;
    context->roundsToWin = 2;
  }
  // Ticks of the whole fight until player 1 leaves the secret super.
  int FightWhile() {
    int ticks = 0;
    while (P1().action == 309 && ticks < 3000) {
      Run(1);
      ++ticks;
      // The opponent's no-knock-out timer on every tick, for the checks after the fight.
      noKo.push_back(P2().noKoTimer);
    }
    return ticks;
  }
  std::vector<int16_t> noKo;
};

TEST_F(VerdoSecretTest, TheRushGivesUpAfterFifteenPasses) {
  SecretStart();
  // The opponent at 620 stays out of the rush's reach.
  P2().x = 620;
  int passes = 0;
  int ticks = 0;
  while (P1().action == 309 && ticks < 1000) {
    if (P1().frame == 1 && P1().frameTimer == 0) ++passes;
    Steps(1);
    ++ticks;
    // Within each rush pass, after its first tick, verdo keeps a speed of 0.8.
    if (P1().action == 309 && P1().frame == 1 && P1().frameTimer > 0) {
      EXPECT_EQ(P1().vx, 0.8);
    }
    // Frame 3 is the pin after a connected rush, so a rush that never reaches must never enter it.
    ASSERT_NE(P1().frame, 3) << "it never pins what it never reached";
  }
  EXPECT_EQ(passes, 15);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().power, 0) << "the power is spent all the same";
}

TEST_F(VerdoSecretTest, TheFlurrySparksAndCountsAHitEveryThirteenTicks) {
  SecretStart();
  P2().life = 9999;
  Steps(3);  // into the rush
  P1().hitResult = 3;
  Body();
  ASSERT_EQ(P1().frame, 3);
  EXPECT_EQ(P2().action, 107);
  // Pinned, the opponent is moved to verdo's own x, 300.
  EXPECT_EQ(P2().x, 300);
  while (!(P1().frame == 4 && P1().frameTimer == 0)) Body();  // into the flurry
  const int flurryTicks = P1().FrameGet(309, 4).sprite.duration;
  // One spark every 13 ticks from the flurry's first, rounding up: a 40-tick frame gives (40 + 12)
  // / 13 = 4 sparks, on ticks 0, 13, 26 and 39.
  const int sparks = (flurryTicks + 12) / 13;
  Draws draws;
  for (int i = 0; i < sparks; ++i) {
    draws.push_back({i * 10, 100});
    // Two draws a spark, each of 100: the first sets x at trunc(350 - draw), the second y at draw
    // - 100.
    draws.push_back({99 - i, 100});
  }
  RandomScript(draws);
  const int16_t hits = P1().comboHits;
  std::vector<EffectSlot> seen;
  for (int tick = 0; tick < flurryTicks; ++tick) {
    // Cleared each tick so Effects(0) holds only that tick's spark.
    context->EffectSlotsClear();
    Body();
    if (P1().frame == 4) {
      EXPECT_EQ(P2().action, 121);
    }
    for (const EffectSlot& e : Effects(0)) seen.push_back(e);
  }
  ExpectAllDrawn();
  // The blow that ends the flurry counts one more.
  EXPECT_EQ(P1().comboHits, hits + sparks + 1);
  ASSERT_EQ(static_cast<int>(seen.size()), sparks);
  for (int i = 0; i < sparks; ++i) {
    EXPECT_EQ(seen[i].x, std::trunc(300 + 50 - i * 10)) << i;
    EXPECT_EQ(seen[i].y, 99 - i - 100) << i;
    EXPECT_EQ(seen[i].pendingSound, 2);
  }
  // The blow: a survivor is knocked down four times, then let go.
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P2().action, kActionLying);
  EXPECT_LT(P2().life, 9999);
  // The 30000 guard keeps the battered opponent from a knock-out while the blows go on.
  EXPECT_EQ(P2().noKoTimer, 30000);
  int blows = 1;
  while (P1().action == 309) {
    const int before = P1().frame;
    Body();
    // Each return from frame 7 to frame 5 is one more blow; the first came on entering frame 5.
    if (before == 7 && P1().frame == 5) ++blows;
    // The opponent's animation is held still through the blows.
    EXPECT_EQ(P2().frameTimer, 0);
    if (P1().frame >= 8) break;
  }
  EXPECT_EQ(blows, 4);
  // After the fourth blow the survivor is let go: the guard drops to 0.
  EXPECT_EQ(P2().noKoTimer, 0);
}

TEST_F(VerdoSecretTest, OutsideTheDecidingRoundTheKnockOutWaitsForTheClosingPicture) {
  SecretStart();
  P1().roundsWon = 0;
  Steps(3);
  P1().hitResult = 3;
  const int ticks = FightWhile();
  // The picture came with the blow, and the knock-out was held back until
  // it was over.
  EXPECT_TRUE(std::count(noKo.begin(), noKo.end(), 0) < static_cast<long>(noKo.size()));
  // More than 57 frames of three ticks each.
  EXPECT_GT(ticks, 57 * 3);
  EXPECT_EQ(P2().noKoTimer, 0);
  EXPECT_LT(P2().life, 1);
  // Voice 4 is requested at some point during the fight.
  EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [](const Request& r) { return r.id == 4; }));
  EXPECT_TRUE(Objects(428).empty()) << "the picture is gone";
}

// A stray blow knocks verdo out of the super before its picture is over:
// the guard the super gave the beaten opponent ends with the super, and
// nothing keeps it from its knock-out.
TEST_F(VerdoSecretTest, StruckOutOfTheFlurryTheGuardEndsWithIt) {
  SecretStart();
  P1().roundsWon = 0;
  Steps(3);
  P1().hitResult = 3;
  int ticks = 0;
  // Runs to the first tick that sets the guard; by then the opponent's life is below 1.
  while (P2().noKoTimer == 0 && ticks < 500) {
    Run(1);
    ++ticks;
  }
  const int16_t guard = P2().noKoTimer;
  ASSERT_GT(guard, 0);
  ASSERT_LT(P2().life, 1);
  // Action 50 stands for the stray blow that ends the super while the guard is up.
  Enter(P1(), 50);
  Run(1);
  // One tick later the opponent lies with the guard at 0, free to be knocked out.
  EXPECT_EQ(P2().action, kActionLying);
  EXPECT_EQ(P2().noKoTimer, 0);
}

TEST_F(VerdoSecretTest, InTheDecidingRoundTheKnockOutFollowsTheBlow) {
  SecretStart();
  // One round won of two: this round decides the fight.
  P1().roundsWon = 1;
  Steps(3);
  P1().hitResult = 3;
  int ticks = 0;
  while (P2().life >= 1 && ticks < 500) {
    Run(1);
    ++ticks;
    // In the deciding round the guard is never set on the way to the knock-out.
    EXPECT_EQ(P2().noKoTimer, 0);
  }
  ASSERT_LT(P2().life, 1);
  // The picture stays on its last frame and keeps the knock-out allowed;
  // the super loops its blows until the round ends the fight.
  Run(400);
  ASSERT_EQ(Objects(428).size(), 1u);
  // The picture 428 holds on its last frame.
  EXPECT_EQ(Obj(Objects(428)[0]).frame, P1().FrameCount(428) - 1);
  EXPECT_EQ(P2().noKoTimer, 0);
  EXPECT_EQ(P1().action, 309);
  EXPECT_GE(P1().frame, 5);
  // The super keeps cycling its blow frames 5 to 7.
  EXPECT_LE(P1().frame, 7);
}

}  // namespace
