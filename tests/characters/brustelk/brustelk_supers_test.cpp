// Brustelk's supers on the tick driver: each flash, the rush and the grab
// holds it turns into (their blows, the knock-out guard, the placements),
// the supers that lay the trigger, the lasting mine and the comet, the
// spinning supers, and the secret super from its opening to the end of the
// barrage. Frame n starts on tick 3n + 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"
#include "context/game_context.h"

namespace brustelk_test::supers {
namespace {

class BrustelkSupersTest : public BrustelkRig {
 protected:
  void SetUp() override {
    BrustelkRig::SetUp();
    driver.hitResolve = [this] {
      if (connect != 0 && P1().action >= 300 && P1().action <= 302 && P1().frame >= 3 && P1().hitsLeft > 0) {
        P1().hitResult = connect;
        P1().hitsLeft = 0;
      }
    };
  }
  int32_t connect = 0;  // what the rush meets once it is under way: 2 guarded, 3 hit
};

TEST_F(BrustelkSupersTest, EachFlashFreezesDarkensAndTakesItsPower) {
  const struct {
    uint16_t id;
    double y;
    int tick;
    int16_t power;
    int16_t left;
    uint16_t effect;
    uint8_t sound;
    int dx, dy;
    bool roar;
  } rows[] = {
      {300, 0, 7, 1500, 500, 68, 19, 0, -40, false},   {301, 0, 7, 2500, 500, 69, 5, 0, -40, false},
      {302, 0, 7, 3000, 0, 70, 64, 0, -40, true},      {306, 0, 7, 1000, 0, 68, 19, 0, -40, false},
      {307, 0, 7, 1200, 200, 68, 19, 0, -40, false},   {308, 0, 7, 1000, 0, 68, 19, 0, -40, false},
      {310, -100, 1, 1000, 0, 68, 19, 23, -30, false}, {313, 0, 16, 1000, 0, 68, 19, 0, -115, false},
      {314, 0, 16, 2100, 100, 69, 5, 0, -115, false},  {315, 0, 16, 3000, 0, 70, 64, 0, -115, false},
  };
  for (const auto& r : rows) {
    for (const int8_t f : {1, -1}) {
      SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
      const double x = f == 1 ? 200.5 : 440.5;
      Place(x, r.y, x + 100 * f);
      P1().power = r.power;
      P1().darkenColour = 0;
      Start(r.id);
      Run(r.tick - 1);
      EXPECT_EQ(P1().power, r.power);
      EXPECT_EQ(P1().freezeOpponent, 0);
      Run(1);
      EXPECT_EQ(P1().power, r.left);
      // The opponent's timers count the freeze down once in the same tick.
      EXPECT_EQ(P1().freezeOpponent, 119);
      EXPECT_EQ(P1().darkenColour, 176);
      const std::vector<EffectSlot> flash = Effects(r.effect);
      ASSERT_EQ(flash.size(), 1u);
      EXPECT_EQ(flash[0].pendingSound, r.sound);
      EXPECT_EQ(flash[0].x, std::trunc(x) + r.dx * f);
      EXPECT_EQ(flash[0].y, std::trunc(r.y) + r.dy);
      EXPECT_EQ(flash[0].layer, 1);
      EXPECT_EQ(flash[0].blendMode, 2);
      EXPECT_EQ(Sounded(r.tick, 37), r.roar);
    }
  }
}

TEST_F(BrustelkSupersTest, TheRushDashesGrabsOrRecovers) {
  {
    SCOPED_TRACE("AWhiffedRushDashesAndSkidsToAStop");
    for (const uint16_t id : {300, 301, 302}) {
      SCOPED_TRACE(id);
      Place(100, 0, 600);
      P1().power = 3000;
      context->backdropTimer = 0;
      Start(id);
      Run(1);
      EXPECT_EQ(P1().hitsLeft, 1);
      Run(8);
      EXPECT_EQ(P1().x, 102);
      EXPECT_EQ(context->backdropTimer, 0);
      Run(1);
      EXPECT_EQ(context->backdropTimer > 0, id == 302);
      const int recovery = id == 300 ? 11 : 19;
      while (P1().frame < recovery) Run(1);
      Run(1);
      EXPECT_NEAR(P1().vx, 2.0 - 0.06, 1e-9);
      while (P1().frame < recovery + 1) Run(1);
      Run(1);
      EXPECT_TRUE(Sounded(Now(), sfx::kImpact));
      EXPECT_EQ(Effects(sfx::kGroundImpact).size(), 1u);
      RunWhile(id);
      EXPECT_EQ(Now(), 66);
      EXPECT_EQ(P1().action, kActionStand);
    }
  }
  {
    SCOPED_TRACE("AGuardedRushJumpsToItsRecovery");
    connect = kHitContact;
    for (const uint16_t id : {300, 301}) {
      SCOPED_TRACE(id);
      Place(100, 0, 600);
      P1().power = 3000;
      Start(id);
      // It meets the guard as frame 3 comes.
      Run(9);
      ASSERT_EQ(P1().hitResult, kHitContact);
      Run(1);
      EXPECT_EQ(P1().frame, id == 300 ? 11 : 19);
      EXPECT_EQ(P1().hitResult, 0);
      EXPECT_EQ(P1().action, id);
    }
  }
  {
    // The jump keeps the ticks the rush's frame has run: guarded late in
    // its frame, the rush is that much sooner on the ground.
    SCOPED_TRACE("AGuardLateInTheFrameShortensTheRecoveryFrame");
    connect = 0;
    const struct {
      uint16_t frameTimer;
      int recoveryTicks;  // ticks on the recovery frame, the jump's included
    } rows[] = {{0, 3}, {1, 2}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.frameTimer);
      Place(100, 0, 600);
      P1().power = 3000;
      Start(300);
      while (!(P1().frame == 3 && P1().frameTimer == r.frameTimer)) Run(1);
      P1().hitResult = kHitContact;
      int ticks = 0;
      do {
        Run(1);
        ++ticks;
      } while (P1().frame == 11 && ticks < 10);
      EXPECT_EQ(P1().frame, 12);
      EXPECT_EQ(ticks, r.recoveryTicks);
    }
  }
  {
    SCOPED_TRACE("ARushThatHitsGrabsIntoItsHold");
    connect = kHitHit;
    for (const uint16_t id : {300, 301, 302}) {
      for (const int8_t f : {1, -1}) {
        SCOPED_TRACE(testing::Message() << id << " facing " << int{f});
        const double x = f == 1 ? 200.5 : 440.5;
        Place(x, 0, x + 60 * f);
        P1().power = 3000;
        Start(id);
        Run(9);
        ASSERT_EQ(P1().hitResult, kHitHit);
        const double at = P1().x;
        Run(1);
        EXPECT_EQ(P1().action, id + 3);
        EXPECT_EQ(P2().action, 107);
        EXPECT_EQ(P2().x, at);
        EXPECT_EQ(P2().y, 0);
        const std::vector<EffectSlot> grab = Effects(0);
        ASSERT_EQ(grab.size(), 1u);
        EXPECT_EQ(grab[0].x, std::trunc(at) + 37 * f);
        EXPECT_EQ(grab[0].y, -42);
      }
    }
  }
}



TEST_F(BrustelkSupersTest, TheHoldsDealTheirBlowsAndOnlyTheFinalOneKnocksOut) {
  // The holds: blow after blow at their frames, the opponent beyond a
  // knock-out until the final blow, then lying still while brustelk hops
  // back and lands.
  {
    SCOPED_TRACE("EachHoldDealsItsBlowsAndThenTheFinalOne");
    const struct {
      uint16_t id;
      std::map<int, int> blowsAtFrame;
      int finalFrame;
    } rows[] = {{303, {{6, 8}, {9, 1}}, 9}, {304, {{6, 8}, {10, 21}, {15, 1}}, 15},
                {305, {{6, 8}, {10, 21}, {15, 4}, {20, 1}}, 20}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(200.5, 0, 230);
      P1().vx = 2.0;
      P2().life = 9999;
      Start(r.id);
      std::map<int, int> blows;
      int finalTick = 0;
      while (P1().action == r.id && Now() < 2000) {
        const int frame = P1().frame;
        const int32_t life = P2().life;
        const bool finalBlow = frame == r.finalFrame && P1().frameTimer == 0;
        if (finalBlow) context->EffectSlotsClear();
        Run(1);
        if (finalBlow) {
          // The last spark is drawn plain.
          const std::vector<EffectSlot> spark = Effects(CharacterBrustelk::kEffectGrab);
          ASSERT_EQ(spark.size(), 1u);
          EXPECT_EQ(spark[0].blendMode, 0);
          EXPECT_EQ(spark[0].layer, 1);
        }
        if (P2().life < life) {
          ++blows[frame];
          EXPECT_EQ(P2().hitStop > 0, true);
        }
        if (frame == r.finalFrame && P1().frameTimer == 1) finalTick = Now();
        // Beyond a knock-out right up to the final blow.
        if (finalTick == 0) {
          EXPECT_EQ(P2().noKoTimer, CharacterBrustelk::kHoldNoKo) << "tick " << Now();
        }
      }
      EXPECT_EQ(blows, r.blowsAtFrame);
      EXPECT_NE(finalTick, 0);
      EXPECT_EQ(P2().noKoTimer, 0);
      EXPECT_EQ(P2().action, kActionLying);
      EXPECT_EQ(P1().action, kActionLanding);
    }
  }
  // The final blow is the only tick on which the round can end.
  {
    SCOPED_TRACE("ALowOpponentIsKnockedOutOnlyByTheFinalBlow");
    Place(200.5, 0, 230);
    P2().life = 150;
    Start(303);
    int koTick = 0;
    int finalTick = 0;
    while (P1().action == 303 && Now() < 2000) {
      if (P1().frame == 9 && P1().frameTimer == 0) finalTick = Now() + 1;
      Run(1);
      const bool knockedOut = P2().life <= 0 && P2().noKoTimer == 0;
      if (knockedOut && koTick == 0) koTick = Now();
    }
    ASSERT_NE(koTick, 0);
    // The blows at frame 6 took the life long before.
    EXPECT_EQ(koTick, finalTick);
    EXPECT_GT(finalTick, 60);
  }
}


// Facing right it keeps clear of the left wall; facing left the check is
// for a place beyond the stage's edge, so it never moves brustelk.
TEST_F(BrustelkSupersTest, TheHoldPinsTheOpponentAndStepsBackFromIt) {
  const struct {
    double x;
    int8_t f;
    double pinnedX;
  } rows[] = {{25, 1, 40}, {300.5, 1, 300.5}, {340.5, -1, 340.5}, {610, -1, 610}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << " facing " << int{r.f});
    Place(r.x, 0, r.x + 10 * r.f);
    Start(303);
    Run(1);
    EXPECT_EQ(P2().action, 104);
    EXPECT_EQ(P2().x, r.x + 35 * r.f);
    EXPECT_EQ(P2().y, -35);
    Run(2);
    ASSERT_EQ(P1().frame, 1);
    EXPECT_EQ(P1().x, r.pinnedX);
    EXPECT_EQ(P2().action, 113);
    EXPECT_EQ(P2().x, P1().x);
    EXPECT_EQ(P2().y, 0);
    const double pinned = P2().x;
    Run(3);
    // One step back from the opponent (the walls still hold brustelk).
    EXPECT_EQ(P1().x, std::clamp(pinned - r.f * (21 + 17), 20.0, 619.0));
  }
}

TEST_F(BrustelkSupersTest, TheSupersLayTheirObjects) {
  {
    SCOPED_TRACE("TheMineSupersLayTheirObjectOnFrame3");
    const struct {
      uint16_t id;
      uint16_t object;
      int32_t movesInFreeze;
    } rows[] = {{306, 403, 1}, {307, 402, 0}, {308, 401, 1}};
    for (const auto& r : rows) {
      for (const int8_t f : {1, -1}) {
        SCOPED_TRACE(testing::Message() << r.id << " facing " << int{f});
        const double x = f == 1 ? 200.5 : 440.5;
        Place(x, 0, x + 100 * f);
        P1().power = 1000;
        Start(r.id);
        Run(10);
        EXPECT_TRUE(Voiced(10, 1));
        const std::vector<Spawn> laid = SpawnsOf(r.object);
        ASSERT_EQ(laid.size(), 1u);
        EXPECT_EQ(laid[0].tick, 10);
        EXPECT_EQ(laid[0].x, std::trunc(x) + 30 * f);
        EXPECT_EQ(laid[0].y, -30);
        EXPECT_EQ(laid[0].protect, 0);
        EXPECT_EQ(laid[0].movesInFreeze, r.movesInFreeze);
        EXPECT_EQ(laid[0].blendMode, 2);
        EXPECT_EQ(laid[0].layer, 1);
        RunWhile(r.id);
        EXPECT_EQ(Now(), 48);
      }
    }
  }
  {
    SCOPED_TRACE("TheAirSuperHopsBackAndLaysTheLastingMine");
    Place(200.5, -100.5, 400);
    P1().power = 1000;
    P1().vx = 1.0;
    P1().vy = 1.0;
    P1().ay = 0.045;
    Start(310);
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    // On reaching frame 1 (the step at the end of tick 3).
    Run(2);
    EXPECT_EQ(P1().vx, -0.9);
    EXPECT_EQ(P1().ay, 0.05);
    EXPECT_TRUE(Voiced(3, 1));
    const std::vector<Spawn> mines = SpawnsOf(402);
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_EQ(mines[0].tick, 3);
    EXPECT_EQ(mines[0].blendMode, 2);
    RunWhile(310);
    EXPECT_EQ(SpawnsOf(402).size(), 1u);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
  {
    SCOPED_TRACE("TheSpinningSupersSendOutTheirFollower");
    for (const uint16_t id : {313, 314, 315}) {
      SCOPED_TRACE(id);
      Place(200.5, 0, 400);
      P1().power = 3000;
      Start(id);
      Run(19);
      EXPECT_TRUE(Voiced(19, 6));
      const std::vector<Spawn> spin = SpawnsOf(static_cast<uint16_t>(id + 137));
      ASSERT_EQ(spin.size(), 1u);
      EXPECT_EQ(spin[0].tick, 19);
      EXPECT_EQ(spin[0].x, 200);
      EXPECT_EQ(spin[0].y, -55);
      EXPECT_EQ(spin[0].protect, 1);
      EXPECT_EQ(spin[0].blendMode, 2);
      RunWhile(id);
      EXPECT_EQ(Now(), 24);
    }
  }
}



// --- The secret super and the barrage ---

struct PieceSeen {
  int32_t barrageTime;
  uint16_t id;
  double x, y;
  uint8_t blend;
  int32_t protect;
  int32_t screenFixed;
  int32_t movesInFreeze;
};

class BrustelkBarrageTest : public BrustelkSupersTest {
 protected:
  // The pieces that came out in the last tick, where they came out (each
  // has moved once already).
  void PiecesCollect() {
    P1().ForEachLiveObject([&](int i) {
      const SubObject& o = P1().objects[i];
      if (o.action < 418 || o.action > 446 || !seen_.insert(o.action).second) return;
      pieces.push_back({P1().barrageTime, o.action, o.x - o.vx, o.y - o.vy, o.blendMode, P1().objectProtect[i],
                        o.screenFixed, o.movesInFreeze});
    });
  }
  std::vector<PieceSeen> pieces;

 private:
  std::set<uint16_t> seen_;
};

TEST_F(BrustelkBarrageTest, TheSecretSuperOpensTheBarrageThatRunsItsCourse) {
  {
    SCOPED_TRACE("TheSecretSuperOpensTheBarrageAndTheBarrageRunsItsCourse");
    Place(200.5, 0, 300);
    P1().power = 3000;
    P2().life = 1;
    Start(312);
    // Its opening sub-object comes on its 46th tick; until it releases them
    // the super loops its first two frames.
    Run(45);
    EXPECT_TRUE(Objects(447).empty());
    EXPECT_LE(P1().frame, 1);
    Run(1);
    ASSERT_EQ(SpawnsOf(447).size(), 1u);
    EXPECT_EQ(SpawnsOf(447)[0].y, -50);
    EXPECT_EQ(SpawnsOf(447)[0].movesInFreeze, 1);
    EXPECT_EQ(SpawnsOf(447)[0].protect, 1);
    const int opening = Objects(447)[0];
    while (P1().objects[opening].frame < 25) {
      EXPECT_LE(P1().frame, 1);
      Run(1);
    }
    Run(1);
    EXPECT_TRUE(Voiced(Now(), 3));
    EXPECT_EQ(context->flashInFrames, 3);
    EXPECT_EQ(context->flashOutFrames, 9);
    EXPECT_EQ(P1().actionVarA, 1);
    // The flash at frame 6, the white flash at 7, the barrage from the first 8.
    while (!(P1().frame == 6 && P1().frameTimer == 0)) Run(1);
    Run(1);
    EXPECT_EQ(P1().freezeOpponent, 159);
    EXPECT_EQ(P1().power, 0);
    EXPECT_EQ(Effects(70).size(), 1u);
    EXPECT_EQ(Effects(71).size(), 1u);
    EXPECT_EQ(Effects(71)[0].pendingSound, 64);
    EXPECT_TRUE(Sounded(Now(), 37));
    Run(3);
    EXPECT_EQ(P1().freezeOpponent, 299);
    EXPECT_TRUE(Voiced(Now(), 0));
    EXPECT_EQ(context->flashInFrames, 20);
    Run(3);
    ASSERT_EQ(P1().frame, 8);
    EXPECT_EQ(Objects(417).size(), 1u);
    EXPECT_EQ(P1().darkenColour, 177);
    // Counted below zero while the super still runs.
    EXPECT_EQ(P1().barrageTime, -1);

    // The sixth pass of frame 8 knocks the opponent into the air.
    int passes = 1;
    while (P1().action == 312) {
      if (P1().frame == 8 && P1().frameTimer == 0) ++passes;
      if (passes < 6) {
        EXPECT_NE(P2().action, kActionKnockDown);
      }
      Run(1);
    }
    EXPECT_EQ(passes, 13);
    EXPECT_EQ(P2().action, kActionKnockDown);
    EXPECT_EQ(P2().juggleFree, 1);
    EXPECT_EQ(P1().barrageTime, 1199);

    // The barrage: the opponent frozen, unable to guard or fall; brustelk's
    // power held at 0; voice 5 every 30 ticks; 29 pieces in their order.
    const int frozenFrame = P2().frame;
    const int frozenTimer = P2().frameTimer;
    std::vector<int> voiceTicks;
    int barrageTicks = 0;
    while (!Objects(417).empty() && barrageTicks < 2000) {
      P1().power = 1500;
      Run(1);
      ++barrageTicks;
      PiecesCollect();
      if (Voiced(Now(), 5)) voiceTicks.push_back(Now());
      if (P1().barrageTime > 0) {
        EXPECT_EQ(P1().power, 0);
        EXPECT_EQ(P2().noGuardTimer, 1);
        EXPECT_GT(P2().noKoTimer, 0);
        EXPECT_GT(P1().freezeOpponent, 0);
        EXPECT_EQ(P2().frame, frozenFrame);
        EXPECT_EQ(P2().frameTimer, frozenTimer);
      }
    }
    EXPECT_EQ(barrageTicks, 1199);
    for (size_t i = 1; i < voiceTicks.size(); ++i) EXPECT_EQ(voiceTicks[i] - voiceTicks[i - 1], 30);

    const struct {
      int32_t at;
      uint16_t id;
      double x, y;
      uint8_t blend;
      int32_t protect;
    } table[] = {
        {1150, 418, 0, 80, 1, 0},   {1140, 419, 190, 320, 1, 0}, {1130, 420, 320, 170, 1, 0}, {1120, 421, 0, 120, 1, 0},
        {1110, 422, 60, -80, 1, 0}, {1100, 423, 320, 40, 1, 0},  {1080, 424, 240, 320, 1, 0}, {1060, 425, 180, -80, 1, 0},
        {1040, 426, 0, 80, 1, 0},   {1020, 427, 180, -80, 1, 0}, {1000, 428, 320, 210, 1, 0}, {980, 429, 80, 320, 1, 0},
        {970, 430, 240, 320, 1, 0}, {950, 431, 0, 60, 1, 0},     {930, 432, 160, -80, 1, 0},  {910, 433, 320, 80, 1, 0},
        {890, 434, 180, 320, 1, 0}, {870, 435, 0, 160, 1, 0},    {850, 436, 60, -80, 1, 0},   {830, 437, 320, 50, 1, 0},
        {810, 438, 0, 170, 1, 0},   {790, 439, 320, 160, 1, 0},  {770, 440, 160, 320, 1, 0},  {750, 441, 60, -80, 1, 0},
        {730, 442, 0, 120, 1, 0},   {710, 443, 190, 320, 1, 0},  {690, 444, 120, -80, 1, 0},  {540, 445, 0, 120, 0, 1},
        {300, 446, 320, 160, 0, 1},
    };
    ASSERT_EQ(pieces.size(), std::size(table));
    for (size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE(table[i].id);
      EXPECT_EQ(pieces[i].id, table[i].id);
      EXPECT_EQ(pieces[i].barrageTime, table[i].at);
      EXPECT_EQ(pieces[i].x, table[i].x);
      EXPECT_EQ(pieces[i].y, table[i].y);
      EXPECT_EQ(pieces[i].blend, table[i].blend);
      EXPECT_EQ(pieces[i].protect, table[i].protect);
      EXPECT_EQ(pieces[i].screenFixed, 1);
      EXPECT_EQ(pieces[i].movesInFreeze, 1);
    }

    // Its end knocks the opponent down and takes its last point of life.
    EXPECT_EQ(P1().barrageTime, 0);
    EXPECT_EQ(P1().freezeOpponent, 0);
    EXPECT_EQ(P1().invulnTimer, 0);
    EXPECT_TRUE(Sounded(Now(), 22));
    EXPECT_EQ(P2().action, kActionKnockDown);
    EXPECT_EQ(P2().frame, 0);
    EXPECT_EQ(P2().life, 0);
    EXPECT_EQ(P2().noKoTimer, 0);
    EXPECT_EQ(P2().noGuardTimer, 0);
    EXPECT_EQ(P2().knockbackX, -4.0);
    EXPECT_EQ(P2().knockbackY, -1.0);
  }
  {
    SCOPED_TRACE("AnOpponentWithMoreThanOneLifeSurvivesTheEnd");
    Place(200.5, 0, 300);
    P2().life = 2;
    const int slot = ObjectPut(417, 0, 0);
    P1().objects[slot].movesInFreeze = 1;
    P1().barrageTime = 2;
    Run(1);
    EXPECT_EQ(P1().barrageTime, 1);
    EXPECT_EQ(P2().life, 2);
    Run(1);
    EXPECT_EQ(P1().objectActive[slot], 0);
    EXPECT_EQ(P2().life, 2);
    EXPECT_EQ(P2().action, kActionKnockDown);
  }
}


// Cut short after it has opened the barrage, the secret super never writes
// the barrage's length: the barrage takes it itself and still lets the
// opponent go in the end.
TEST_F(BrustelkBarrageTest, ABarrageWhoseSuperWasCutShortStillRunsItsCourse) {
  Place(200.5, 0, 300);
  P1().power = 3000;
  Start(312);
  while (Objects(417).empty() && Now() < 2000) Run(1);
  Run(5);
  ASSERT_LT(P1().barrageTime, 0);
  Enter(P1(), kActionStand);
  Run(1);
  EXPECT_EQ(P1().barrageTime, 1199);
  int ticks = 1;
  while (!Objects(417).empty() && ticks < 3000) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 1200);
  EXPECT_EQ(P1().freezeOpponent, 0);
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().noKoTimer, 0);
}

}  // namespace
}  // namespace brustelk_test::supers
