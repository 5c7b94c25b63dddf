// Polv's command grabs on the tick driver: when each grab is armed, where a
// catch puts both fighters, the walls the holds keep off, how the holds
// carry, spin and slam the opponent, and the damage they deal themselves.
// Player 1 runs alone with a stand-in for the hit resolution, so the
// opponent stays exactly where the grab puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvGrabsTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    Fighters();
    driver.players = 1;
    // A connect puts the opponent into a hit reaction, as the grab's frame
    // data would; the frame of every armed tick is kept.
    driver.hitResolve = [this] {
      CharacterPolv& a = P1();
      if (a.hitsLeft > 0 && a.hitResult == 0) armedFrames.push_back(a.frame);
      if (connect && a.hitsLeft > 0 && a.hitResult == 0) {
        a.hitResult = kHitHit;
        --a.hitsLeft;
        P2().action = 50;
        P2().SequenceRestart();
      }
    };
  }
  // Player 1 starts `id` at (x, y) facing `facing`, the opponent `ahead`
  // pixels in front at height oppY in `oppAction`.
  void Start(uint16_t id, double x = 240.5, int8_t facing = 1, double ahead = 20, double oppY = 0,
             uint16_t oppAction = kActionStand, double y = 0) {
    CharacterPolv& c = P1();
    CharacterPolv& o = P2();
    c.x = x;
    c.y = y;
    c.facing = facing;
    c.vx = c.vy = c.ay = 0;
    c.hitsLeft = 0;
    c.power = 3000;
    c.heat = 1000;
    o.x = x + ahead * facing;
    o.y = oppY;
    o.facing = static_cast<int8_t>(-facing);
    o.action = oppAction;
    o.life = 9999;
    o.noKoTimer = 0;
    connect = false;
    context->EffectSlotsClear();
    context->effectNext = context->effectOldest = 0;
    armedFrames.clear();
    soundEffects.clear();
    driver.ticks = 0;
    Enter(c, id);
  }
  // What DamageDeal takes from the opponent's life for `amount` now.
  int32_t Damage(int32_t amount) {
    return static_cast<int32_t>(P2().DamageScaleLife() * P1().DamageScaleCombo() * P1().DamageScaleAttacker() *
                                amount);
  }
  // Runs until the grab catches (or `limit` ticks); true when it did.
  bool RunToCatch(uint16_t hold, int limit = 400) {
    connect = true;
    for (int i = 0; i < limit && P1().action != hold; ++i) Run(1);
    connect = false;
    return P1().action == hold;
  }

  bool connect = false;
  std::vector<uint16_t> armedFrames;
};

TEST_F(PolvGrabsTest, EachGrabReachesOnlyOnItsWindowAndOnlyTheOpponentItCanTake) {
  struct Case {
    const char* name;
    uint16_t id;
    double oppY;
    uint16_t oppAction;
    std::set<uint16_t> frames;
    uint16_t first;  // the first frame armed
  } cases[] = {
      {"ground throw", kGroundThrow, 0, kActionStand, {1}, 1},
      {"ground throw at a jump", kGroundThrow, -30, kActionStand, {}, 0},
      {"air throw", kAirThrow, -30, kActionJumpUp, {2}, 2},
      {"air throw at the ground", kAirThrow, 0, kActionStand, {}, 0},
      {"air throw at a reeling opponent", kAirThrow, -30, 59, {}, 0},
      {"running grab", kRunGrabA, 0, kActionStand, {3, 4, 5, 6, 7}, 3},
      {"running grab at a jump", kRunGrabA, -30, kActionStand, {}, 0},
      {"fast running grab reaches after frame 6", kRunGrabB, 0, kActionStand, {3, 4, 5, 6, 7}, 6},
      {"EX running grab", kRunGrabC, 0, kActionStand, {3, 4, 5, 6, 7}, 3},
      {"quick grab", kQuickGrab, 0, kActionStand, {2}, 2},
      {"quick grab at a reeling opponent", kQuickGrab, 0, 55, {}, 0},
      {"far secret", kSecretFar, 0, kActionStand, {6}, 6},
      {"close secret", kSecretClose, 0, kActionStand, {4}, 4},
      {"close secret at a jump", kSecretClose, -30, kActionStand, {}, 0},
      {"rising grab", kRisingGrab2, -30, kActionJumpUp, {3, 4}, 3},
      {"rising grab at the ground", kRisingGrab2, 0, kActionStand, {}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The air throw starts in the air.
    Start(k.id, 240.5, 1, 20, k.oppY, k.oppAction, k.id == kAirThrow ? -80 : 0);
    const uint16_t id = k.id;
    RunWhile(id, 300);
    EXPECT_NE(P1().action, id) << "the grab runs to its end";
    const std::set<uint16_t> frames(armedFrames.begin(), armedFrames.end());
    EXPECT_EQ(frames, k.frames);
    if (!armedFrames.empty()) {
      EXPECT_EQ(armedFrames.front(), k.first);
    }
  }
}

TEST_F(PolvGrabsTest, AMissEndsInTheGrabsOwnAction) {
  struct Case {
    uint16_t id;
    uint16_t after;
    uint16_t frame;
  } cases[] = {
      {kGroundThrow, kActionStand, 0}, {kRunGrabA, kActionCrouch, 0}, {kQuickGrab, kActionStand, 0},
      {kSecretClose, kActionStand, 0}, {kDashGrab1, kActionCrouch, 0}, {kAirThrow, kJumpC, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240.5, 1, 200, 0, kActionStand, k.id == kAirThrow ? -200 : 0);
    RunWhile(k.id, 400);
    EXPECT_EQ(P1().action, k.after);
    EXPECT_EQ(P1().frame, k.frame);
  }
}

// The standard catch: polv 12 pixels in front of the opponent along its
// facing, put back on the ground by the movement, the flash at its hands.
TEST_F(PolvGrabsTest, TheRunningGrabCatchPlacesPolvInFrontOfTheOpponent) {
  for (const int8_t facing : {1, -1}) {
    SCOPED_TRACE(facing);
    Start(kRunGrabA, 320.25, facing, 40);
    const double oppX = P2().x;
    ASSERT_TRUE(RunToCatch(kRunGrabHold));
    EXPECT_EQ(P2().action, kPoseCaught);
    EXPECT_DOUBLE_EQ(P1().x, oppX - 12 * facing + 1.8 * facing) << "placed, then it runs on";
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 1.8) << "the plain grabs keep their run";
    const std::vector<EffectSlot> flash = Effects(0);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0].x, std::trunc(oppX - 12 * facing) + 7 * facing);
    EXPECT_EQ(flash[0].y, -44 + 4) << "from the height the placement gave, before the movement";
  }
  // The EX grab stops dead.
  Start(kRunGrabC, 320.25, 1, 40);
  ASSERT_TRUE(RunToCatch(kRunGrabHoldEx));
  EXPECT_EQ(P1().vx, 0);
}

// The holds that keep off the walls: the air throw only on the side polv
// faces, the rising grabs on both sides at the catch and through the hold.
TEST_F(PolvGrabsTest, TheWallLimitsOfTheAirThrowAndTheRisingGrabs) {
  struct Case {
    const char* name;
    uint16_t hold;
    int8_t facing;
    double x;
    double limited;  // polv's x once the hold has run a tick
  } cases[] = {
      {"air throw at the right wall facing right", kAirThrowHold, 1, 615, 610},
      {"air throw at the left wall facing left", kAirThrowHold, -1, 25, 30},
      {"air throw at the left wall facing right", kAirThrowHold, 1, 25, 25},
      {"air throw at the right wall facing left", kAirThrowHold, -1, 615, 615},
      {"rising grab at the right wall", kRisingGrabHold1, 1, 600, 580},
      {"rising grab at the left wall facing right", kRisingGrabHold1, 1, 40, 60},
      {"rising grab at the left wall facing left", kRisingGrabHold3, -1, 40, 60},
      {"rising grab at the right wall facing left", kRisingGrabHold2, -1, 600, 580},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.hold, k.x, k.facing, 20, -100, kPoseOverhead, -80);
    P1().vx = 1.0;
    Run(1);
    const bool limited = k.limited != k.x;
    EXPECT_DOUBLE_EQ(P1().x, limited ? k.limited : k.x + k.facing * 1.0);
    if (limited) {
      EXPECT_EQ(P1().vx, 0);
    }
  }
  // At the catch a rising grab first keeps polv off the wall.
  for (const int8_t facing : {1, -1}) {
    SCOPED_TRACE(facing);
    const double x = facing == 1 ? 590 : 50;
    Start(kRisingGrab1, x, facing, 10, -40, kActionJumpUp);
    ASSERT_TRUE(RunToCatch(kRisingGrabHold1));
    EXPECT_GE(P1().x, 60);
    EXPECT_LE(P1().x, 580);
    EXPECT_EQ(P2().action, kPoseOverhead);
  }
}

TEST_F(PolvGrabsTest, TheAirThrowSpinsTheOpponentUntilPolvComesDown) {
  Start(kAirThrow, 300.5, 1, 30, -90, kActionJumpUp, -100);
  P1().vy = -1.0;
  P1().ay = 0.05;
  ASSERT_TRUE(RunToCatch(kAirThrowHold));
  CharacterPolv& c = P1();
  CharacterPolv& o = P2();
  EXPECT_EQ(o.juggleFree, 1);
  EXPECT_EQ(o.action, kPoseOverhead);
  EXPECT_DOUBLE_EQ(o.x, c.x - c.vx + 22) << "from polv's position alone";

  // Each tick the opponent sits at its offset from where polv moves to.
  Run(3);  // into frame 1
  ASSERT_EQ(c.frame, 1);
  Run(1);
  EXPECT_EQ(o.action, kPoseOverhead);
  EXPECT_DOUBLE_EQ(o.x, c.x + 15);
  EXPECT_DOUBLE_EQ(o.y, c.y - 70);
  ASSERT_TRUE(RunToFrame(5));
  Run(1);
  EXPECT_EQ(o.action, kPoseUpside);
  EXPECT_EQ(o.facing, -1);
  EXPECT_DOUBLE_EQ(o.x, c.x + 12);
  EXPECT_DOUBLE_EQ(o.y, c.y - 23);
  ASSERT_TRUE(RunToFrame(2, 100)) << "the spin repeats";

  // The slam on landing.
  while (c.frame < 10 && c.y + c.vy + c.ay <= 0) Run(1);
  const int32_t life = o.life;
  const int32_t damage = Damage(1000);
  Run(1);
  ASSERT_EQ(c.frame, 10);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(o.action, kActionGroundHit);
  EXPECT_EQ(o.y, 0);
  EXPECT_DOUBLE_EQ(o.x, c.x + 1);
  EXPECT_EQ(o.facing, -1) << "turned to face polv";
  EXPECT_EQ(o.life, life - damage);
  EXPECT_EQ(c.proration, 10000 * 0.5);
  EXPECT_EQ(soundEffects.back().id, 2);
  RunWhile(kAirThrowHold, 400);
  EXPECT_EQ(c.action, kActionCrouch);
}

TEST_F(PolvGrabsTest, TheRunningGrabCarriesTheOpponentUntilAWall) {
  Start(kRunGrabA, 300.5, 1, 40);
  ASSERT_TRUE(RunToCatch(kRunGrabHold));
  Run(1);
  EXPECT_DOUBLE_EQ(P2().x, P1().x - P1().vx + 12) << "carried 12 pixels ahead";
  EXPECT_GT(P1().vx, 0);

  // Pinned at the right wall, both stop.
  Start(kRunGrabA, 600.5, 1, 19);
  ASSERT_TRUE(RunToCatch(kRunGrabHold));
  const double oppX = P2().x;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_DOUBLE_EQ(P2().x, oppX);
}

TEST_F(PolvGrabsTest, TheRunningGrabThrowIsItsOwnDamageAndNoComboHit) {
  for (const bool ex : {false, true}) {
    SCOPED_TRACE(ex);
    Start(ex ? kRunGrabC : kRunGrabA, 300.5, 1, 40);
    ASSERT_TRUE(RunToCatch(ex ? kRunGrabHoldEx : kRunGrabHold));
    P1().comboHits = P1().comboShownHits = 1;  // the grab's own hit
    ASSERT_TRUE(RunToFrame(3));
    Run(1);
    EXPECT_EQ(P2().action, kPoseTwistedHigh);
    ASSERT_TRUE(RunToFrame(4));
    const int32_t life = P2().life;
    const int32_t damage = Damage(ex ? 1000 : 500);
    Run(1);
    EXPECT_EQ(P2().life, life - damage);
    EXPECT_EQ(P1().comboHits, 1);
    EXPECT_EQ(P1().comboShownHits, 1);
    EXPECT_EQ(P2().action, ex ? 67 : 63);
    EXPECT_EQ(P2().knockbackX, ex ? -4.0 : 0.8);
    EXPECT_EQ(P2().knockbackY, ex ? -0.8 : -3.2);
    if (ex) {
      EXPECT_EQ(P2().facing, P1().facing);
    }
    // The plain throw counts as connected and may be cut short.
    Run(3);
    EXPECT_EQ(P1().hitResult, ex ? kHitNone : kHitHit);
    RunWhile(P1().action, 400);
    EXPECT_EQ(P1().action, kActionCrouch) << "comes down into the crouch";
  }
}

TEST_F(PolvGrabsTest, TheGroundThrowClimbsOnTheOpponentAndKicksOff) {
  Start(kGroundThrow, 300.5, 1, 20);
  ASSERT_TRUE(RunToCatch(kGroundThrowHold));
  EXPECT_EQ(P2().action, kPoseCaught);
  const std::vector<EffectSlot> flash = Effects(0);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0].x, 300 + 37);
  Run(1);
  EXPECT_DOUBLE_EQ(P1().x, P2().x - P2().grabPointX[0]) << "on the opponent's grab point";
  EXPECT_DOUBLE_EQ(P1().y, P2().grabPointY[0] + 30);
  ASSERT_TRUE(RunToFrame(3));
  const int32_t life = P2().life;
  const int32_t damage = Damage(1000);
  Run(1);
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().knockbackX, -2.5);
  EXPECT_EQ(P2().knockbackY, -1.0);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(soundEffects.empty(), true) << "the kick's sound is the effect's own";
  RunWhile(kGroundThrowHold, 100);
  EXPECT_EQ(P1().action, kActionFall);
}

TEST_F(PolvGrabsTest, TheQuickGrabStandsOnTheFrozenOpponentAndJumpsOff) {
  Start(kQuickGrab, 300.5, 1, 20);
  const int16_t power = P1().power = 0;
  ASSERT_TRUE(RunToCatch(kQuickGrabHold));
  EXPECT_EQ(P1().power, power + 25);
  ASSERT_TRUE(RunToFrame(1));
  EXPECT_DOUBLE_EQ(P1().x, P2().x - P2().grabPointX[0]);
  EXPECT_DOUBLE_EQ(P1().y, P2().y + P2().grabPointY[0] - 20);
  EXPECT_EQ(P2().hitStop, 3) << "frozen while polv stands on it";
  const int32_t life = P2().life;
  RunWhile(kQuickGrabHold, 400);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P2().action, 72);
  EXPECT_EQ(P2().life, life) << "no damage";
}

TEST_F(PolvGrabsTest, TheWallGrabLiftsAndSlamsTheOpponent) {
  Start(kWallJumpGrabHold, 300.5, 1, 12);
  ASSERT_TRUE(RunToFrame(5));
  Run(1);
  EXPECT_EQ(P2().action, kPoseOverhead);
  EXPECT_DOUBLE_EQ(P2().x, P1().x + 15);
  EXPECT_DOUBLE_EQ(P2().y, P1().y - 70);
  ASSERT_TRUE(RunToFrame(10));
  const int32_t life = P2().life;
  const int32_t damage = Damage(1200);
  Run(1);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_DOUBLE_EQ(P2().x, P1().x);
  EXPECT_EQ(P2().life, life - damage);
  // Lying, it stays down until polv has hopped off.
  P2().action = kActionLying;
  ASSERT_TRUE(RunToFrame(14));
  P2().frameTimer = 50;
  Run(1);
  EXPECT_EQ(P2().frameTimer, 0);
  RunWhile(kWallJumpGrabHold, 400);
  EXPECT_EQ(P1().action, kActionLanding);
}

}  // namespace

namespace {

// Polv knocked out of a hold before it lets go: the opponent it held drops
// from its held pose as from a knock-down; a knock-out held off for the last
// slam is held off no longer. The rows run in order on one polv: each hit
// row is polv's first step out of the hold of the row before.
TEST_F(PolvGrabsTest, AHoldCutShortLetsTheOpponentGo) {
  struct Case {
    const char* name;
    uint16_t polv;
    uint16_t opponent;
    int16_t noKoTimer;
    uint16_t opponentAfter;
    int16_t noKoTimerAfter;
  } cases[] = {
      {"still holding", kGroundThrowHold, kPoseCaught, 0, kPoseCaught, 0},
      {"hit out of the throw", 50, kPoseCaught, 0, kActionKnockDown, 0},
      {"hit out of the spin", 50, kPoseTwistedHigh, 0, kActionKnockDown, 0},
      {"an opponent not held", 50, kActionStand, 0, kActionStand, 0},
      {"between two slams", kRisingGrabHold2, kPoseOverhead, 30000, kPoseOverhead, 30000},
      {"hit between two slams", 50, kActionGroundHit, 30000, kActionGroundHit, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.polv, 240.5, 1, 20, k.polv == kRisingGrabHold2 ? -52 : 0);
    if (k.polv == kRisingGrabHold2) P1().y = -100;
    P2().action = k.opponent;
    P2().juggleFree = 0;
    P2().noKoTimer = k.noKoTimer;
    Run(1);
    EXPECT_EQ(P2().action, k.opponentAfter);
    EXPECT_EQ(P2().noKoTimer, k.noKoTimerAfter);
    if (k.opponentAfter == kActionKnockDown) {
      EXPECT_EQ(P2().juggleFree, 1);
      EXPECT_EQ(P2().knockbackX, 0);
    }
  }
}

}  // namespace
