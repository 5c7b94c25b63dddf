// Trovel's own moves: the normals, the run's attacks and the throws with
// their holds; the poses with their costs and ends; the projectile
// specials; the supers' flashes, the volleys and the secret super. The hit
// recorder stands in for the hit resolution unless a case fights on the
// placeholder data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/trovel/trovel_rig.h"
#include "support/fixture_checks.h"
#include "context/game_context.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelMovesTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    Alone();
    HitStandIn();
  }
  // Player 1 into a move, alone on the driver, its hits noted afresh.
  void Begin(uint16_t id, double y = 0, double opponentX = 400) {
    Alone(240, y, opponentX);
    Enter(T(), id);
    armed.clear();
    hitOutcome = 0;
    RequestsFromHere();
  }
};

// Each normal strikes on its frame (frames of three ticks): power, swing
// and one hit armed there, and ends as it should.
TEST_F(TrovelMovesTest, TheNormalsStrikeOnTheirFrame) {
  struct Case {
    uint16_t id;
    double y;
    int strikeFrame;
    int16_t power;
    int sound;
    uint16_t end;
  } cases[] = {
      {kStandA, 0, 2, 5, 21, kActionStand},      {kCloseB, 0, 2, 15, 20, kActionStand},
      {kFarB, 0, 2, 15, 20, kActionStand},       {kStandC, 0, 6, 25, 20, kActionStand},
      {kCrouchA, 0, 1, 5, 21, kActionStand},     {kCrouchB, 0, 2, 13, 20, kActionStand},
      {kCrouchC, 0, 1, 0, -1, kActionStand},     {kJumpA, -150, 2, 5, 21, kActionFall},
      {kJumpB, -150, 3, 13, 20, kActionFall},    {kJumpC, -150, 4, 30, 20, kActionFall},
      {kRunA, 0, 2, 5, 21, kActionStand},        {kRunB, 0, 2, 10, 20, kActionStand},
      {kRunC, 0, 2, 10, 20, kActionStand},       {kRunDownA, 0, 1, 5, 21, kActionCrouch},
      {kRunDownB, 0, 3, 10, 20, kActionCrouch},  {kRunDownC, 0, 2, 10, 20, kActionStand},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Begin(k.id, k.y);
    const int ticks = RunWhile(k.id, 300);
    EXPECT_EQ(ArmedTick(), 3 * k.strikeFrame + 1);
    EXPECT_EQ(T().power, k.power + (k.id == kStandC ? 25 : k.id == kCrouchC ? 25 : 0));
    if (k.sound >= 0) {
      EXPECT_TRUE(Sounded(3 * k.strikeFrame + 1, k.sound));
    }
    EXPECT_EQ(T().action, k.end);
    EXPECT_LT(ticks, 300);
  }
}

TEST_F(TrovelMovesTest, TheStandingCStrikesTwiceAndTheCrouchingCGainsOnce) {
  Begin(kStandC);
  hitOutcome = kHitHit;
  RunWhile(kStandC);
  std::vector<int> armedAt;
  for (size_t i = 0; i + 1 < armed.size(); ++i)
    if (armed[i] == 0 && armed[i + 1] > 0) armedAt.push_back(static_cast<int>(i) + 2);
  EXPECT_EQ(armedAt, (std::vector<int>{3 * 6 + 1, 3 * 12 + 1}));
  EXPECT_EQ(T().power, 50);
  Begin(kCrouchC);
  RunWhile(kCrouchC);
  EXPECT_TRUE(Sounded(3 * 3 + 1, sfx::kSwing));
  EXPECT_EQ(T().power, 25);
}

// Cheap checks run together, each on a fixture of its own.
class TrovelMoveReachChecks : public TrovelMovesTest {
 public:
  void AGroundNormalOutOfTheRunSlidesOn();
  void TheRunsAttacksLungeAndWearOff();
  void TheThrowReachesOnlyOneTickAndOnlyOnTheGround();
  void AMissedAirThrowGoesOnAsTheAirC();
};

void TrovelMoveReachChecks::AGroundNormalOutOfTheRunSlidesOn() {
  Begin(kStandA);
  T().groundDashes = 1;
  T().vx = 1.0;
  Run(1);
  EXPECT_DOUBLE_EQ(T().vx, 1.0 - 0.06);
  EXPECT_DOUBLE_EQ(T().x, 240 + 0.94);
  // Without the run's momentum it stands still.
  Begin(kStandA);
  T().vx = 1.0;
  Run(1);
  EXPECT_EQ(T().x, 240);
}

void TrovelMoveReachChecks::TheRunsAttacksLungeAndWearOff() {
  Begin(kRunB);
  T().groundDashes = 1;
  Run(1);
  EXPECT_DOUBLE_EQ(T().x, 242);
  EXPECT_EQ(T().groundDashes, 0);
  Run(1);
  EXPECT_DOUBLE_EQ(T().vx, 2.0 - 0.03);
  // Only the running C with down may jump out, and only after a clean hit.
  for (int32_t result : {kHitContact, kHitHit}) {
    Begin(kRunDownC);
    Run(4);
    T().hitResult = result;
    Run(1, 0x08);
    EXPECT_EQ(T().action == kActionJumpUp, result == kHitHit) << result;
  }
}

TEST_F(TrovelMovesTest, TheThrowCatchesAStandingOpponentAndHurtsItAtFrameFour) {
  Begin(kThrow, 0, 260);
  hitOutcome = kHitHit;
  HitStandIn(kHeldCaught);
  RunWhile(kThrow, 30);
  EXPECT_EQ(T().action, kThrowFollowThrough);
  EXPECT_EQ(P2().juggleFree, 1);
  EXPECT_EQ(P2().action, kHeldCaught);
  EXPECT_TRUE(RunToFrame(4));
  const int32_t life = P2().life;
  const int32_t damage = Damage(1250);
  Run(1);
  EXPECT_EQ(P2().life, life - damage);
  // The follow-through strikes as frame 1 comes: armed then.
  Begin(kThrowFollowThrough, 0, 260);
  RunWhile(kThrowFollowThrough);
  EXPECT_EQ(ArmedTick(), 3);
  EXPECT_EQ(T().action, kActionStand);
}

void TrovelMoveReachChecks::TheThrowReachesOnlyOneTickAndOnlyOnTheGround() {
  Begin(kThrow, 0, 260);
  P2().y = -5;
  RunWhile(kThrow);
  EXPECT_EQ(ArmedTick(), 0);
  Begin(kThrow, 0, 260);
  RunWhile(kThrow);
  EXPECT_EQ(ArmedTick(), 4);
  int armedTicks = 0;
  for (int16_t a : armed) armedTicks += a > 0;
  EXPECT_EQ(armedTicks, 1);
}

// The air throw catches at frame 1, holds the opponent up at its side, and
// hands it at frame 6 to the slam, which carries it down and hurts it on
// the ground.
TEST_F(TrovelMovesTest, TheAirThrowHandsTheOpponentToTheSlam) {
  Begin(kAirThrow, -80, 270);
  P2().y = -90;
  hitOutcome = kHitHit;
  hitOnce = true;
  Run(4);
  ASSERT_EQ(T().action, kAirThrowSlam);
  EXPECT_EQ(P2().action, kHeldCaught);
  EXPECT_DOUBLE_EQ(P2().x, 240 + 32);
  EXPECT_DOUBLE_EQ(P2().y, -80 - 72);
  ExpectEffect(sfx::kSpark, {272, -142, 2, 1, 255});
  Run(1);
  EXPECT_EQ(P2().facing, -1);
  ASSERT_TRUE(RunToFrame(2));
  EXPECT_EQ(P2().action, kHeldSlammed);
  // Trovel between whole pixels: the slam leaves from its whole pixel (y
  // cut toward the ground), and carries the opponent from there.
  T().x = 240.5;
  T().y = -80.75;
  SpawnsRecord();
  ASSERT_TRUE(RunToFrame(6));
  ASSERT_EQ(SpawnsOf(kObjectSlam).size(), 1u);
  const Spawn slam = SpawnsOf(kObjectSlam)[0];
  EXPECT_EQ(slam.x, 246);
  EXPECT_EQ(slam.y, -94);
  EXPECT_EQ(slam.protect, 1);
  EXPECT_EQ(slam.layer, 1);
  // Carried: the opponent where the slam is, falling 3 a tick.
  int32_t life = P2().life;
  int32_t damage = Damage(1200);
  const int slot = Objects(kObjectSlam)[0];
  int carried = 0;
  while (Obj(slot).frame == 0 && carried < 100) {
    life = P2().life;
    damage = Damage(1200);
    Run(1);
    ++carried;
    if (Obj(slot).frame == 0) {
      EXPECT_DOUBLE_EQ(P2().y, Obj(slot).y - 3.0);
    }
  }
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().y, 0);
  EXPECT_EQ(P2().life, life - damage);
  // Trovel comes down from frame 8 and lands through 13.
  RunWhile(kAirThrowSlam, 400);
  EXPECT_EQ(T().action, kActionLanding);
}

// Struck out of the slam before the slam is sent, trovel drops the
// opponent; struck after it, the slam still carries the opponent down.
TEST_F(TrovelMovesTest, StruckInTheSlamTrovelLeavesTheOpponentToTheSlamOnlyOnceItIsSent) {
  for (int strikeFrame : {4, 7}) {
    SCOPED_TRACE(strikeFrame);
    Begin(kAirThrow, -80, 270);
    P2().y = -90;
    hitOutcome = kHitHit;
    hitOnce = true;
    Run(4);
    ASSERT_EQ(T().action, kAirThrowSlam);
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(strikeFrame)));
    Enter(T(), 59);
    Run(2);
    if (strikeFrame < 6) {
      EXPECT_EQ(P2().action, kActionKnockDown);
      continue;
    }
    EXPECT_EQ(P2().action, kHeldSlammed);
    int ticks = 0;
    while (P2().action == kHeldSlammed && ticks < 200) {
      Run(1);
      ++ticks;
    }
    EXPECT_EQ(P2().action, kActionGroundHit);
  }
}

void TrovelMoveReachChecks::AMissedAirThrowGoesOnAsTheAirC() {
  Begin(kAirThrow, -150, 270);
  Run(9);
  EXPECT_EQ(T().action, kJumpC);
  EXPECT_EQ(T().frame, 2);
  Run(7);
  EXPECT_EQ(ArmedTick(), 9 + 2 * 3 + 1);
}

// The poses hold still or hang, pay their EX cost and count every new frame
// as connected; the ground ones stand at their end, the air ones fall.
TEST_F(TrovelMovesTest, ThePosesPayHoldAndEnd) {
  struct Case {
    uint16_t id;
    double y;
    bool ex;
    int glowDx;
  } cases[] = {{kHopA, 0, false, 0},     {kLeapEx, 0, true, -17},    {kSpinEx, 0, true, -17},
               {kAirHopB, -100, false, 0}, {kAirHopEx, -100, true, -10}, {kAirSpinEx, -100, true, -10},
               {kStanceToggle, 0, false, 0}, {kSendLeft, 0, false, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Begin(k.id, k.y);
    T().heat = 800;
    T().vx = 1;
    T().vy = -1;
    T().groundDashes = 1;
    Run(1);
    EXPECT_EQ(T().y, k.y);
    EXPECT_EQ(T().x, 240);
    EXPECT_NEAR(T().heat, k.ex ? 300 : 800, 0.5);
    if (k.ex) ExpectEffect(sfx::kHeatGlow, {240.0 + k.glowDx, k.y - 56, 2, 1, sfx::kHeatFlash});
    RunTo(1);
    Run(1);
    EXPECT_EQ(T().hitResult, kHitHit);
    T().airActions = 0;
    RunWhile(k.id);
    if (k.y < 0) {
      EXPECT_EQ(T().action, kActionFall);
      EXPECT_EQ(T().airDashes, 1);
      EXPECT_EQ(T().airActions, 1);
      EXPECT_DOUBLE_EQ(T().ay, 0.035);
    } else {
      EXPECT_EQ(T().action, kActionStand);
      EXPECT_EQ(T().groundDashes, 0);
    }
  }
  // In max mode an EX move costs half.
  Begin(kHopEx);
  T().heat = 800;
  T().maxMode = 1;
  Run(1);
  EXPECT_NEAR(T().heat, 550, 0.5);
}

TEST_F(TrovelMovesTest, TheProjectileSpecialsLetGoOnReachingFrameFive) {
  struct Case {
    uint16_t id;
    uint16_t object;
    int32_t out;
  } cases[] = {{kShotA, kObjectShotA, 1}, {kShotB, kObjectShotB, 1}, {kShotEx, kObjectShotEx, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Begin(k.id);
    T().heat = 500;
    // Between whole pixels: the projectile leaves from trovel's whole pixel.
    T().x = 240.75;
    SpawnsRecord();
    SpawnsFromHere();
    RunTo(4);
    EXPECT_TRUE(spawns.empty());
    RunTo(5);
    ASSERT_EQ(SpawnsOf(k.object).size(), 1u);
    EXPECT_EQ(T().shotObjectOut, k.out);
    EXPECT_EQ(T().power, 15);
    const Spawn s = SpawnsOf(k.object)[0];
    EXPECT_EQ(s.x, 240 + 65);
    EXPECT_EQ(s.y, -54);
    EXPECT_EQ(s.protect, 1);
    if (k.id == kShotEx) {
      ASSERT_EQ(SpawnsOf(kObjectShotExTrail).size(), 1u);
      EXPECT_EQ(SpawnsOf(kObjectShotExTrail)[0].blendMode, 2);
      EXPECT_EQ(SpawnsOf(kObjectShotExTrail)[0].x, 240 + 65);
      EXPECT_LT(T().heat, 10);
    }
    RunWhile(k.id);
    EXPECT_EQ(T().action, kActionStand);
  }
  // Cut short before frame 5, nothing is thrown and nothing counted.
  Begin(kShotA);
  RunTo(4);
  Enter(T(), kActionStand);
  Run(10);
  EXPECT_EQ(T().shotObjectOut, 0);
  EXPECT_TRUE(Objects(kObjectShotA).empty());
}

// The supers flash on their frame's tick 3 (the strikes on its first
// tick), paying their power and freezing the opponent; a frame too short
// for tick 3 makes no flash and spends nothing.
TEST_F(TrovelMovesTest, TheSupersFlashAndPay) {
  struct Case {
    uint16_t id;
    double y;
    int level;
    int frame;
    int atTick;
    int dx;
    int dy;
  } cases[] = {
      {300, 0, 1, 2, 3, 0, -40},     {302, 0, 3, 2, 3, 0, -40},     {304, 0, 2, 2, 0, 0, -40},
      {306, -100, 1, 1, 3, -18, -87}, {311, -100, 3, 1, 0, -18, -87}, {313, 0, 2, 2, 3, 0, -40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Begin(k.id, k.y);
    // The opponent's own step counts the freeze down.
    driver.players = 2;
    T().power = 3000;
    RunTo(static_cast<uint16_t>(k.frame));
    Run(k.atTick);
    EXPECT_EQ(T().power, 3000);
    Run(1);
    ExpectSuperFlash(k.level, static_cast<int16_t>(3000 - 1000 * k.level), 240 + k.dx, k.y + k.dy,
                     k.level == 1 ? 19 : k.level == 2 ? 5 : 64);
  }
  // Three ticks a frame: tick 3 never comes.
  SequenceDurations s = TrovelSequences();
  s[300][2] = 1;
  Fighters(s);
  Begin(300);
  T().power = 1000;
  RunWhile(300);
  EXPECT_EQ(T().power, 1000);
  EXPECT_EQ(T().freezeOpponent, 0);
}

TEST_F(TrovelMovesTest, TheAirSupersEndLikeTheAirPoses) {
  Begin(308, -150);
  T().power = 3000;
  // The freeze of its own flash does not stop it.
  RunWhile(308, 400);
  EXPECT_EQ(T().action, kActionFall);
  EXPECT_EQ(T().airDashes, 1);
  EXPECT_DOUBLE_EQ(T().ay, 0.035);
  EXPECT_EQ(T().hitResult, kHitNone);
}

// The volleys fire through frames 5..8, played 4, 6 or 8 times, every 30,
// 21 or 12 ticks from the first tick of frame 5.
TEST_F(TrovelMovesTest, TheVolleysFireTheirShots) {
  struct Case {
    uint16_t id;
    uint16_t shot;
    int every;
    int passes;
  } cases[] = {{kVolley1, 440, 30, 4}, {kVolley2, 441, 21, 6}, {kVolley3, 442, 12, 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Begin(k.id);
    T().power = 3000;
    SpawnsRecord();
    int passes = 0;
    int fifth = -1;
    int fourth = -1;
    while (T().action == k.id && Now() < 1000) {
      if (T().frame == 5 && T().frameTimer == 0) {
        ++passes;
        if (fifth < 0) fifth = Now() + 1;
      }
      if (T().frame == 4 && T().frameTimer == 0) fourth = Now() + 1;
      Run(1);
    }
    EXPECT_EQ(passes, k.passes);
    EXPECT_TRUE(Voiced(fourth, 0));
    const std::vector<Spawn> shots = SpawnsOf(k.shot);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0].tick, fifth);
    EXPECT_EQ(shots[0].x, 240 + 30);
    EXPECT_EQ(shots[0].y, -50);
    EXPECT_EQ(static_cast<int>(shots.size()), 1 + (k.passes * 12 - 1) / k.every);
    if (k.id == kVolley3) {
      EXPECT_GT(context->backdropTimer, 0);
    }
  }
}

TEST_F(TrovelMovesTest, TheSecretSuperFlashesTwiceAndPlaysItsLoopThreeTimes) {
  Begin(kSecretSuper);
  driver.players = 2;
  T().power = 3000;
  T().life = 1000;
  RunTo(3);
  Run(3);
  EXPECT_EQ(T().power, 3000);
  Run(1);
  EXPECT_EQ(T().power, 0);
  EXPECT_EQ(T().freezeOpponent, 119);
  const EffectSlot flash = OneEffect(sfx::kSuperFlashEffect3);
  EXPECT_EQ(flash.x, 240 - 13);
  EXPECT_EQ(flash.y, -67);
  const EffectSlot second = OneEffect(sfx::kSecretFlashEffect);
  EXPECT_EQ(second.x, 240 - 13);
  EXPECT_TRUE(Sounded(Now(), sfx::kRoar));
  int passes = 0;
  while (T().action == kSecretSuper) {
    if (T().frame == 7 && T().frameTimer == 0) ++passes;
    Run(1);
  }
  EXPECT_EQ(passes, 3);
}

// Where the moves reach and how far they slide.
TEST(TrovelMoves, TheirReachAndSlide) {
  EachOnItsOwnFixture<TrovelMoveReachChecks>({
      {"a ground normal out of the run slides on", &TrovelMoveReachChecks::AGroundNormalOutOfTheRunSlidesOn},
      {"the runs attacks lunge and wear off", &TrovelMoveReachChecks::TheRunsAttacksLungeAndWearOff},
      {"the throw reaches only one tick and only on the ground",
       &TrovelMoveReachChecks::TheThrowReachesOnlyOneTickAndOnlyOnTheGround},
      {"a missed air throw goes on as the air c", &TrovelMoveReachChecks::AMissedAirThrowGoesOnAsTheAirC},
  });
}

}  // namespace
