// Dolvek's specials on the tick driver: the air throw and its carry, the
// flip kicks, the projectiles, the anti-air catches, the EX grab with its
// three slams, and the counter stance. A stand-in for the hit resolution
// lets an armed move connect with the hitOutcome a test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "platform/input.h"
#include "support/dolvek_rig.h"

namespace {

using namespace dolvek;

class DolvekSpecialsTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
    // An armed attack connects with the outcome a test gives, once.
    HitStandIn();
    hitOnce = true;
  }
  // Player 1 alone on the driver, starting `id` at (240, y) facing right;
  // player 2 at (opponentX, opponentY) standing.
  void Start(uint16_t id, double y = 0, double opponentX = 300, double opponentY = 0) {
    Alone(y, opponentX, opponentY);
    CharacterDolvek& c = P1();
    c.power = 0;
    c.heat = 0;
    c.maxMode = 0;
    c.groundDashes = 1;
    c.comboHits = 0;
    c.comboShownHits = 0;
    Enter(c, id);
  }

};

TEST_F(DolvekSpecialsTest, AnAirThrowThatCatchesNothingGoesOnAsTheJumpingC) {
  Start(kAirThrow, -100, 300, 0);  // the opponent on the ground
  RunWhile(kAirThrow);
  EXPECT_EQ(armed, std::vector<int16_t>(9, 0));
  EXPECT_EQ(P1().action, kJumpC);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_EQ(P1().groundDashes, 1) << "the air throw leaves the momentum flag alone";
  // An opponent in the air is armed against on frame 1 only, unless reeling.
  for (const uint16_t opponentAction : {uint16_t{kActionFall}, uint16_t{60}, uint16_t{103}, uint16_t{156}}) {
    SCOPED_TRACE(opponentAction);
    Start(kAirThrow, -100, 300, -80);
    P2().action = opponentAction;
    Run(9);
    const bool catchable = opponentAction < 50 || opponentAction > 149;
    EXPECT_EQ(armed, (std::vector<int16_t>{0, 0, catchable ? int16_t{1} : int16_t{0}, catchable ? int16_t{1} : int16_t{0},
                                           catchable ? int16_t{1} : int16_t{0}, 0, 0, 0, 0}));
  }
}

TEST_F(DolvekSpecialsTest, TheAirThrowCarriesTheOpponentThroughItsSixStepsAndLandsTurnedRound) {
  Start(kAirThrow, -100, 300, -80);
  P2().vx = 1.0;
  hitOutcome = kHitHit;
  Run(4);  // armed at frame 1, the catch on the next tick
  ASSERT_EQ(P1().action, kAirThrowCarry);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P2().action, kHeldCaught);
  EXPECT_EQ(P2().vx, 0);
  EXPECT_EQ(P2().x, 240 + 19);
  EXPECT_EQ(P2().y, -100 - 61);
  ASSERT_EQ(Effects(0).size(), 1u);
  EXPECT_EQ(Effects(0)[0].x, 240 + 54);
  EXPECT_EQ(Effects(0)[0].y, -100 - 84);
  const double y = P1().y;
  struct Step {
    uint16_t pose;
    int dx;
    int dy;
    int8_t facing;
  };
  const Step steps[] = {{100, 15, -59, 1}, {100, 11, -67, 1}, {100, 0, -64, 1},
                        {101, -22, -66, -1}, {101, -16, -59, -1}, {60, -39, -69, -1}};
  P2().facing = 1;  // turned to face away from dolvek at the fourth step
  P2().comboHits = 0;
  P1().comboHits = 4;
  P1().comboShownHits = 4;
  const int32_t life = P2().life;
  for (int f = 1; f <= 6; ++f) {
    SCOPED_TRACE(f);
    const int32_t damage = Damage(1300);
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(f)));
    const Step& s = steps[f - 1];
    EXPECT_EQ(P2().action, s.pose);
    EXPECT_EQ(P2().x, 240 + s.dx);
    EXPECT_EQ(P2().y, y + s.dy);
    EXPECT_EQ(P2().facing, s.facing);
    if (f < 6) {
      EXPECT_EQ(P2().life, life);
      continue;
    }
    EXPECT_EQ(P2().life, life - damage);
    EXPECT_EQ(P2().knockbackX, 2.2);
    EXPECT_EQ(P2().knockbackY, -1.0);
    EXPECT_EQ(P2().ay, 0.035);
    EXPECT_EQ(P2().juggleFree, 1);
    EXPECT_EQ(P1().comboHits, 4) << "the carry's damage adds no hit";
    EXPECT_EQ(P1().comboShownHits, 4);
  }
  RunWhile(kAirThrowCarry);
  EXPECT_EQ(P1().action, kSpecialLanding);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().ay, 0.035);
  // Frames 0 and 1 go round in the air; touching down puts it on frame 2.
  int t = 0;
  while (P1().y < 0 && t < 300) {
    EXPECT_LE(P1().frame, 1);
    Run(1);
    ++t;
  }
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(soundEffects.back().id, 9);
  RunWhile(kSpecialLanding);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekSpecialsTest, TheFlipKicksRiseDiveAndLand) {
  // A: still until frame 6, power at once, the rise at frame 6, the dive
  // once falling faster than 0.2 (frame 13), the landing straight into 253.
  Start(kFlipKickA);
  Run(1);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_EQ(P1().power, 45);
  EXPECT_EQ(P1().vx, 0);
  ASSERT_TRUE(RunToFrame(6));
  const size_t dust = Effects(31).size();
  Run(1);
  EXPECT_EQ(P1().vx, 1.4);
  EXPECT_NEAR(P1().vy, -1.5 + 0.03, 1e-12);
  EXPECT_EQ(Effects(31).size(), dust + 1);
  EXPECT_EQ(Effects(8).size(), 1u);
  std::vector<int> frames;
  while (P1().action == kFlipKickA && frames.size() < 400) {
    if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
    if (P1().frame == 13) {
      EXPECT_GT(P1().vy, 0.2);
      EXPECT_EQ(P1().hitsLeft, 1);
    }
    Run(1);
  }
  // Frames 7 to 12 go round on the way up; the dive shows 13.
  ASSERT_GE(frames.size(), 8u);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 8), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 7}));
  EXPECT_EQ(frames.back(), 13);
  EXPECT_EQ(P1().action, kSpecialLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().actionVarA, 0);
  EXPECT_EQ(P1().frameTimer, 1) << "the kick's frame step ran on the landing tick";

  // B: armed at frame 2 with the dust, no loop on the way up, and the dive
  // back to frame 13 once falling faster than 0.8.
  Start(kFlipKickB);
  ASSERT_TRUE(RunToFrame(2));
  Run(1);
  EXPECT_EQ(armed.back(), 1);
  int t = 0;
  double vy = 0;
  while (P1().actionVarA == 0 && t < 400) {
    vy = P1().vy;
    Run(1);
    ++t;
  }
  EXPECT_GT(vy + 0.03, 0.8);
  EXPECT_LE(vy, 0.8);
  EXPECT_EQ(P1().frame, 13);
  EXPECT_EQ(P1().hitsLeft, 1);
}

TEST_F(DolvekSpecialsTest, TheExFlipKickDropsWithoutAHitAndHopsAgainAfterOne) {
  // Without a connect: into the landing at the top of the arc.
  Start(kFlipKickEx);
  P1().heat = 600;
  Run(1);
  EXPECT_NEAR(P1().heat, 100 + 0.3, 1e-9);
  ASSERT_EQ(Effects(33).size(), 1u);
  EXPECT_EQ(Effects(33)[0].y, -50);
  EXPECT_EQ(Effects(33)[0].pendingSound, 11);
  EXPECT_EQ(P1().power, 0) << "the EX kick gains no power";
  ASSERT_TRUE(RunToFrame(6));
  EXPECT_EQ(P1().invulnTimer, 60 - 1);
  Run(1);
  EXPECT_EQ(P1().vx, 1.2);
  RunWhile(kFlipKickEx);
  EXPECT_EQ(P1().action, kSpecialLanding);
  EXPECT_LT(P1().y, 0);
  EXPECT_GT(P1().vy, 0.2);

  // In max mode it costs 250; a connect dives and hops again at frame 18.
  Start(kFlipKickEx);
  P1().heat = 1000;
  P1().maxMode = 1;
  hitOutcome = kHitHit;
  Run(1);
  EXPECT_EQ(P1().heat, 750);
  for (int t = 0; t < 400 && P1().actionVarA == 0; ++t) Run(1);
  EXPECT_EQ(P1().action, kFlipKickEx);
  EXPECT_EQ(P1().frame, 13);
  ASSERT_TRUE(RunToFrame(18, 400));
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_NEAR(P1().vy, -1.8 + 0.035, 1e-12);
  EXPECT_EQ(soundEffects.back(), (Request{driver.ticks, 18}));
  const std::vector<int> burst = Objects(kObjectFlipBurst);
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_EQ(armed.back(), 1);
  RunWhile(kFlipKickEx);
  EXPECT_EQ(P1().action, kSpecialLanding);

  // Started in the air it begins at the kick itself.
  Start(kFlipKickEx, -50);
  P1().heat = 500;
  Run(1);
  EXPECT_EQ(P1().frame, 6);
  EXPECT_EQ(P1().vx, 1.2);
}

TEST_F(DolvekSpecialsTest, TheProjectilesAreThrownAtFrameThreeAndCountAsConnected) {
  struct Case {
    uint16_t id;
    uint16_t shot;
    int dx;
    int16_t power;
    bool sound;
  };
  for (const Case& k : {Case{kProjectileA, kObjectShotA, 0, 25, true}, Case{kProjectileB, kObjectShotB, 0, 25, true},
                        Case{kProjectileEx, kObjectEmitter, 20, 15, false}}) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    P1().heat = 500;
    P1().x = 240.7;
    Run(1);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().hitResult, 0);
    Run(2);
    EXPECT_EQ(P1().hitResult, kHitHit) << "from the first frame change";
    ASSERT_TRUE(RunToFrame(3));
    EXPECT_TRUE(Objects(k.shot).empty());
    const int16_t before = P1().power;
    uint8_t sound = kRequestNone;
    driver.afterActionRun = [&] {
      const std::vector<int> shots = Objects(k.shot);
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_EQ(P1().objects[shots[0]].x, 240 + k.dx);
      EXPECT_EQ(P1().objects[shots[0]].blendMode, 2);
      sound = P1().soundEffectRequest;
      driver.afterActionRun = nullptr;
    };
    Run(1);
    EXPECT_EQ(P1().power, before + k.power);
    // The EX glow carries the EX sound; the emitter sounds by itself.
    EXPECT_EQ(sound, k.sound ? 18 : kRequestNone);
    RunWhile(k.id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(DolvekSpecialsTest, TheCatchesTakeOnlyAnAirborneOpponentOnTheWayUp) {
  // A grounded opponent: the rise goes round frames 5 and 6, unarmed, and
  // drops into the landing once past the top.
  Start(kCatchA);
  Run(1);
  EXPECT_EQ(P1().power, 45);
  ASSERT_TRUE(RunToFrame(5));
  Run(1);
  EXPECT_EQ(P1().vx, 1.4);
  EXPECT_NEAR(P1().vy, -3.0 + 0.059, 1e-12);
  RunWhile(kCatchA, 400);
  EXPECT_EQ(P1().action, kSpecialLanding);
  EXPECT_EQ(P1().vx, 0);
  for (int16_t a : armed) EXPECT_EQ(a, 0);

  // An airborne opponent within reach: armed from 40 up, caught on the next
  // tick, then carried with the catch's damage and knockback.
  Start(kCatchB, 0, 260, -120);
  P1().proration = 8000;
  int t = 0;
  while (P1().frame < 7 && t < 400) {
    if (armed.size() > 0 && armed.back() == 1 && hitOutcome == 0 && P1().hitResult == 0) hitOutcome = kHitHit;
    Run(1);
    ++t;
  }
  ASSERT_EQ(P1().action, kCatchB);
  ASSERT_EQ(P1().frame, 7);
  EXPECT_EQ(P2().action, kHeldCaught);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P2().x, P1().x + 19);
  const int32_t life = P2().life;
  const int32_t damage = Damage(650);
  ASSERT_TRUE(RunToFrame(13));
  EXPECT_EQ(P2().action, 60);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P2().knockbackX, 0.8);
  EXPECT_EQ(P2().knockbackY, 8000 * -0.0005);
  RunWhile(kCatchB);
  EXPECT_EQ(P1().action, kSpecialLanding);
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(DolvekSpecialsTest, ARiseThatOutlastsItsRepeatsCarriesNothing) {
  SequenceDurations s = DolvekSequences();
  s[kCatchA][5] = s[kCatchA][6] = 5;  // a long rise
  Fighters(s);
  Start(kCatchA, 0, 400, -150);
  P1().ay = 0;
  const int32_t life = P2().life;
  for (int t = 0; t < 2000 && P1().action == kCatchA; ++t) {
    // Held up in the air, it never starts to fall.
    P1().vy = std::min(P1().vy, -0.5);
    Run(1);
  }
  EXPECT_EQ(P1().action, kSpecialLanding) << "the carry frames played out";
  EXPECT_EQ(P2().action, kActionStand);
  EXPECT_EQ(P2().life, life);
  EXPECT_EQ(P2().x, 400);
}

TEST_F(DolvekSpecialsTest, TheExGrabSlamsThreeTimesThenThrowsTheOpponentUp) {
  // Against a grounded opponent it cannot grab.
  Start(kGrabEx);
  P1().heat = 600;
  RunWhile(kGrabEx);
  for (int16_t a : armed) EXPECT_EQ(a, 0);
  EXPECT_EQ(P1().action, kActionStand);

  Start(kGrabEx, 0, 270, -60);
  P1().heat = 600;
  hitOutcome = kHitHit;
  ASSERT_TRUE(RunToFrame(4));
  Run(1);  // armed on reaching frame 4, connected
  Run(1);  // the grab
  ASSERT_EQ(P1().action, kSlams);
  EXPECT_EQ(P2().action, kHeldOverhead);
  EXPECT_EQ(P2().y, -85);
  EXPECT_EQ(P2().x, 240 + 39);
  const int32_t life = P2().life;
  int slams = 0;
  int32_t dealt = 0;
  uint16_t last = P2().action;
  while (P1().action == kSlams) {
    const int32_t damage = Damage(350);
    const int32_t before = P2().life;
    Run(1);
    if (P2().action == kActionGroundHitVariant && last != kActionGroundHitVariant) {
      ++slams;
      EXPECT_EQ(P2().y, 0);
      EXPECT_EQ(P2().landingVariant, 1);
      EXPECT_EQ(before - P2().life, damage);
      dealt += damage;
    }
    if (P2().action == kLaunchReaction && last != kLaunchReaction) {
      EXPECT_EQ(P2().y, -75);
      EXPECT_EQ(P1().frame, 6);
      EXPECT_EQ(P1().hitsLeft, 1);
    }
    last = P2().action;
  }
  EXPECT_EQ(slams, 3);
  EXPECT_EQ(P2().life, life - dealt);
  EXPECT_EQ(P2().action, kLaunchReaction);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekSpecialsTest, AHoldCutShortLetsTheOpponentFall) {
  // Dolvek knocked out of its slams: the held opponent drops as from a
  // knock-down instead of hanging in its held pose for good.
  Start(kSlams, 0, 279, -85);
  P2().action = kHeldOverhead;
  Run(2);
  EXPECT_EQ(P2().action, kHeldOverhead) << "held while the slams run";
  Enter(P1(), 51);
  Run(1);
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().juggleFree, 1);
}

TEST_F(DolvekSpecialsTest, TheCounterStanceAnswersAStruckGuardPointOnFrameThreeOnly) {
  struct Case {
    int frame;
    int32_t result;
    bool counters;
  };
  for (const Case& k : {Case{3, kHitGuardPoint, true}, Case{2, kHitGuardPoint, false}, Case{3, kHitHit, false}}) {
    SCOPED_TRACE(testing::Message() << k.frame << " " << k.result);
    Start(kCounterStance);
    P1().vx = 1;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(k.frame)));
    P1().hitResult = k.result;
    Run(1);
    if (!k.counters) {
      EXPECT_EQ(P1().action, kCounterStance);
      continue;
    }
    EXPECT_EQ(P1().action, kCounterAttack);
    EXPECT_EQ(P1().freezeOpponent, 90);
    EXPECT_EQ(P1().hitResult, 0);
    EXPECT_EQ(P1().power, 20);
    EXPECT_EQ(soundEffects.back().id, 3);
    ASSERT_EQ(Effects(0).size(), 1u);
    EXPECT_EQ(Effects(0)[0].x, 240 - 8);
    EXPECT_EQ(Effects(0)[0].y, -53);
    // The counter attack strikes at frame 3 with a protected strike.
    ASSERT_TRUE(RunToFrame(3));
    Run(1);
    EXPECT_EQ(P1().power, 35);
    EXPECT_EQ(armed.back(), 1);
    const std::vector<int> strike = Objects(kObjectStrike);
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(P1().objects[strike[0]].x, 280);
    EXPECT_EQ(P1().objectProtect[strike[0]], 1);
    RunWhile(kCounterAttack);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

}  // namespace
