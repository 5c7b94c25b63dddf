// Lunket's moves: the hop kick, the throws, the rushes' skip to recovery,
// the flights and their one branch per chain, the shots and the trap with
// the levels they use up, and the supers: the rushes' freeze, the dash
// supers' branches by level, the charge held through nine rounds, the air
// supers' shots and the secret super's level 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "characters/lunket/lunket_rig.h"

namespace lunket_test {
namespace {

// Input bytes: the stick by screen direction, then the buttons.
constexpr uint8_t kRight = 0x01, kLeft = 0x02, kDown = 0x04, kUp = 0x08, kA = 0x10, kC = 0x40;

class LunketMovesTest : public LunketRig {
 protected:
  // Ticks until player 1 leaves every action of first..last (at most
  // `limit`), with `input` held; the actions it went through, in order.
  std::vector<uint16_t> Through(uint16_t first, uint16_t last, int limit = 3000, uint8_t input = 0) {
    std::vector<uint16_t> seen;
    for (int t = 0; t < limit && P1().action >= first && P1().action <= last; ++t) {
      if (seen.empty() || seen.back() != P1().action) seen.push_back(P1().action);
      Run(1, input);
    }
    return seen;
  }
  std::vector<uint16_t> SpawnIds(std::initializer_list<uint16_t> ids) const {
    std::vector<uint16_t> out;
    for (const Spawn& s : spawns) {
      for (uint16_t id : ids)
        if (s.id == id) out.push_back(id);
    }
    return out;
  }
};

TEST_F(LunketMovesTest, TheHopKickAndTheThrows) {
  CharacterLunket& c = P1();
  // The hop kick leaves the ground at frame 2, strikes at 8 and lands on 12.
  Start(CharacterLunket::kForwardB, 240, 0, 1, 2);
  c.groundDashes = 1;
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(c.groundDashes, 0);
  EXPECT_LT(c.y, 0);
  EXPECT_EQ(c.vx, 1.0);
  ASSERT_TRUE(RunToFrame(8));
  Run(1);
  EXPECT_EQ(c.hitsLeft, 1);
  std::set<int> framesOnGround;
  while (c.action == CharacterLunket::kForwardB) {
    if (c.y == 0 && c.frame > 2) framesOnGround.insert(c.frame);
    Run(1);
  }
  EXPECT_EQ(*framesOnGround.begin(), 12) << "it lands on frame 12";

  // The ground throw carries the opponent round and throws it behind.
  Start(CharacterLunket::kGroundThrow);
  P2().x = 260;
  HitStandIn(0);
  hitOutcome = 3;
  ASSERT_TRUE(RunToFrame(2));
  Run(2);
  ASSERT_EQ(c.action, CharacterLunket::kGroundThrowHold);
  EXPECT_EQ(P2().action, 107);
  ASSERT_TRUE(RunToFrame(1));
  EXPECT_EQ(P2().action, 108);
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(P2().action, 52);
  EXPECT_EQ(P2().facing, 1) << "turned round";
  ASSERT_TRUE(RunToFrame(5));
  EXPECT_EQ(c.facing, -1);

  // The air throw's hold puts the opponent in its rising and falling poses
  // as they are, without beginning them again.
  Start(CharacterLunket::kAirThrowHold, 240, -80);
  Enter(P2(), 103);
  P2().frame = 2;
  P2().frameTimer = 1;
  for (int t = 0; t < 30 && c.frame < 1; ++t) Body();
  EXPECT_EQ(P2().action, 117);
  for (int t = 0; t < 30 && c.frame < 2; ++t) Body();
  Body();
  EXPECT_EQ(P2().action, 118);
  EXPECT_EQ(P2().frame, 2);
  EXPECT_EQ(P2().frameTimer, 1);

  // The air throw that catches nothing goes on as the air C at frame 2.
  Start(CharacterLunket::kAirThrow, 240, -80);
  hitOutcome = 0;
  while (c.action == CharacterLunket::kAirThrow) Run(1);
  EXPECT_EQ(c.action, 209);
  EXPECT_EQ(c.frame, 2);
}

TEST_F(LunketMovesTest, TheRushesSkipToTheirRecoveryWhenTheyTouchNothing) {
  struct Case {
    uint16_t id;
    int32_t outcome;
    int skipTo;  // -1: no skip
  } cases[] = {{253, 0, 22}, {255, 0, 31}, {253, 3, -1}, {255, 2, -1}};
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " outcome " << k.outcome);
    Start(k.id, 240, 0, 1, 1);
    HitStandIn();
    hitOutcome = k.outcome;
    std::vector<int> frames;
    for (int t = 0; t < 1000 && c.action == k.id; ++t) {
      if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
      Run(1);
    }
    const int fives = static_cast<int>(std::count(frames.begin(), frames.end(), 5));
    EXPECT_EQ(fives, 3) << "frames 5 and 6 three times";
    const bool skipped = std::find(frames.begin(), frames.end(), 8) == frames.end();
    EXPECT_EQ(skipped, k.skipTo >= 0);
    if (k.skipTo >= 0) {
      EXPECT_NE(std::find(frames.begin(), frames.end(), k.skipTo), frames.end());
    }
    EXPECT_EQ(c.auraLevel, 1) << "the rushes use up nothing";
  }
}

TEST_F(LunketMovesTest, AFlightBranchesOnceByTheStickAndItsRecoveryUsesUpLevelOne) {
  struct Case {
    const char* name;
    uint8_t stick;
    int branch;  // 0: none
    int8_t facing;
  } cases[] = {
      {"up", kUp, 262, 1},           {"up forward", kUp | kRight, 263, 1}, {"up back", kUp | kLeft, 263, -1},
      {"forward", kRight, 264, 1},   {"back", kLeft, 264, -1},            {"down", kDown, 266, 1},
      {"down forward", kDown | kRight, 265, 1}, {"down back", kDown | kLeft, 265, -1}, {"neutral", 0, 0, 1},
  };
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(257, 240, 0, 1, 1);
    ASSERT_TRUE(RunToFrame(5));
    Run(1, static_cast<uint8_t>(k.stick | kA));
    EXPECT_EQ(c.action, k.branch == 0 ? 257 : k.branch);
    EXPECT_EQ(c.facing, k.facing);
    // Pressed again in the branch and in the recovery, nothing more.
    std::vector<uint16_t> seen;
    for (int t = 0; t < 2000 && c.action >= 257 && c.action <= 267; ++t) {
      if (seen.empty() || seen.back() != c.action) seen.push_back(c.action);
      Run(1, t % 2 == 0 ? static_cast<uint8_t>(kUp | kA) : kUp);
    }
    const std::vector<uint16_t> chain =
        k.branch == 0 ? std::vector<uint16_t>{257, 262, 267} : std::vector<uint16_t>{static_cast<uint16_t>(k.branch), 267};
    EXPECT_EQ(seen, chain) << "a branch leaves none for the recovery; without one the recovery may take it";
    EXPECT_EQ(c.auraLevel, 0);
  }
  // At level 3 the recovery leaves the level.
  Start(259, 240, -100, 1, 3);
  c.auraEffectTimer = 1000000;
  Through(259, 267);
  EXPECT_EQ(c.auraLevel, 3);
}

// A branch down taken on the tick the ground flights take off, before
// lunket has left the ground, lands on the branch's first tick: straight
// into the recovery's landing frame, without the branch's own take-off
// (no power, voice or riding aura). Taken in the air, the branch flies
// down and lands when its speed reaches the ground.
TEST_F(LunketMovesTest, ABranchDownTakenOnTheGroundLandsOnItsFirstTick) {
  struct Case {
    const char* name;
    uint16_t flight;
    double y;
    uint16_t window;  // the branch's frame
    int offFrame;     // ticks into that frame
    uint8_t stick;
    uint16_t branch;
    uint16_t aura;
    bool grounded;
  } cases[] = {
      {"down from 257 on the ground", 257, 0, 5, 0, kDown, 266, 407, true},
      {"down forward from 258 on the ground", 258, 0, 5, 0, kDown | kRight, 265, 406, true},
      {"down back from 256 on the ground", 256, 0, 5, 0, kDown | kLeft, 265, 406, true},
      {"down from 257 just off the ground", 257, 0, 5, 1, kDown, 266, 407, false},
      {"down from 260 in the air", 260, -10, 4, 0, kDown, 266, 407, false},
  };
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.flight, 240, k.y, 1, 1);
    ASSERT_TRUE(RunToFrame(k.window));
    Run(k.offFrame);
    Run(1, static_cast<uint8_t>(k.stick | kA));
    ASSERT_EQ(c.action, k.branch);
    const int16_t power = c.power;
    SpawnsRecord();
    SpawnsFromHere();
    RequestsFromHere();
    if (k.grounded) {
      Run(1);
      EXPECT_EQ(c.action, CharacterLunket::kFlightRecovery) << "on the branch's first tick";
      EXPECT_EQ(c.frame, 7);
      EXPECT_EQ(c.frameTimer, 0);
      EXPECT_EQ(c.y, 0);
      EXPECT_EQ(c.vx, 0);
      EXPECT_EQ(c.vy, 0);
    } else {
      // The branch flies down from its frame 8, with its voice, power and
      // aura, until its speed takes it to the ground.
      const double height = c.y;
      int ticks = 0;
      while (c.action == k.branch && ticks < 400) {
        Run(1);
        ++ticks;
        if (c.action == k.branch && c.frame < 8) {
          EXPECT_EQ(c.y, height) << "hangs until it takes off";
        }
      }
      ASSERT_EQ(c.action, CharacterLunket::kFlightRecovery);
      EXPECT_EQ(c.frame, 7);
      EXPECT_EQ(c.y, 0);
      // Frames 0 to 7 hang (24 ticks); the take-off tick and each after it
      // lands once the speed would carry it past the ground.
      const double fall = std::sin(1.570796) * 2.2;
      const int due = 25 + static_cast<int>(std::floor(-height / fall));
      EXPECT_EQ(ticks, due) << "lands on the tick its speed reaches the ground";
    }
    // The recovery stands lunket up and uses up level 1; only a branch
    // that took off took its power, voice and aura.
    Through(k.branch, CharacterLunket::kFlightRecovery, 400);
    EXPECT_EQ(c.action, kActionStandUp);
    EXPECT_EQ(c.auraLevel, 0);
    const size_t takeOffs = k.grounded ? 0 : 1;
    EXPECT_EQ(c.power, power + 5 * static_cast<int>(takeOffs));
    EXPECT_EQ(VoicesHere().size(), takeOffs);
    EXPECT_EQ(SpawnsOf(k.aura).size(), takeOffs);
  }
  // Any other branch taken on the ground flies its course, and its
  // recovery slows it as ever on its first tick.
  Start(257, 240, 0, 1, 1);
  ASSERT_TRUE(RunToFrame(5));
  Run(1, static_cast<uint8_t>(kRight | kA));
  ASSERT_EQ(c.action, 264);
  RunWhile(264, 400);
  ASSERT_EQ(c.action, CharacterLunket::kFlightRecovery);
  ASSERT_EQ(c.frame, 0);
  const double vx = c.vx;
  EXPECT_GT(vx, 2);
  Run(1);
  EXPECT_EQ(c.vx, vx * 0.5);
}

TEST_F(LunketMovesTest, TheShotsAndTheTrapUseUpLevelTwoExcept268) {
  struct Case {
    uint16_t id;
    int level;
    uint16_t object;
    int levelAfter;
  } cases[] = {{268, 2, 400, 2}, {269, 2, 401, 0}, {270, 2, 402, 0}, {271, 2, 408, 0},
               {272, 2, 408, 0}, {269, 3, 401, 3}, {272, 3, 408, 3}};
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " at level " << k.level);
    Start(k.id, 240, 0, 1, k.level);
    c.auraEffectTimer = 1000000;
    SpawnsRecord();
    SpawnsFromHere();
    Through(k.id, k.id);
    EXPECT_EQ(c.auraLevel, k.levelAfter);
    EXPECT_EQ(SpawnsOf(k.object).size(), 1u);
    EXPECT_EQ(k.object == 408 ? c.placedObjectOut : c.shotObjectOut, 1);
  }
}

TEST_F(LunketMovesTest, TheTrapLandsOnOrBeyondTheOpponentBySpecial) {
  struct Case {
    uint16_t id;
    double opponentX;  // lunket at 240.5 facing right
    double x;
  } cases[] = {
      {271, 340, 340}, {271, 440, 390}, {271, 390.5, 390}, {271, 140, 140}, {271, 40, 90},   {271, 240.5, 240},
      {272, 340, 390}, {272, 440, 440}, {272, 140, 90},   {272, 40, 40},   {272, 240.5, 390},
  };
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " opponent at " << k.opponentX);
    Start(k.id, 240.5, 0, 1, 2);
    SpawnsRecord();
    SpawnsFromHere();
    ASSERT_TRUE(RunToFrame(5));
    c.x = 240.5;
    P2().x = k.opponentX;
    Run(1);
    ASSERT_EQ(SpawnsOf(CharacterLunket::kTrap).size(), 1u);
    const Spawn s = SpawnsOf(CharacterLunket::kTrap)[0];
    EXPECT_EQ(s.x, k.x);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.protect, 1);
    EXPECT_EQ(c.placedObjectOut, 1);
  }
}

TEST_F(LunketMovesTest, TheRushingSupersHoldBothOnTheFirstContactOrMissToTheirRecovery) {
  CharacterLunket& c = P1();
  for (uint16_t id : {300, 301, 302}) {
    SCOPED_TRACE(id);
    // A miss: past its third pass through frame 10 it jumps to its miss
    // recovery; 301 and 302 stand on the next tick.
    Start(id, 240, 0, 1, 1);
    c.power = 3000;
    HitStandIn();
    hitOutcome = 0;
    std::vector<int> frames;
    for (int t = 0; t < 2000 && c.action == id; ++t) {
      if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
      Run(1);
    }
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 8), 3);
    const int miss = id == 300 ? 34 : 40;
    ASSERT_NE(std::find(frames.begin(), frames.end(), miss), frames.end());
    EXPECT_EQ(std::find(frames.begin(), frames.end(), 11), frames.end());
    if (id != 300) {
      EXPECT_EQ(frames.back(), 40);
    }
    EXPECT_EQ(c.auraLevel, 0);
    EXPECT_EQ(c.power, 3000 - 1000 * (id - 299));

    // A hit: both held once, the opponent twice as long.
    Start(id, 240, 0, 1, 1);
    c.power = 3000;
    hitOutcome = 3;
    while (c.superCounter == 0 && c.action == id) Run(1);
    EXPECT_NEAR(P2().hitStop, 180, 2);
    EXPECT_NEAR(c.hitStop, 90, 2);
    P2().hitStop = 0;
    frames.clear();
    for (int t = 0; t < 3000 && c.action == id; ++t) {
      if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
      EXPECT_LE(P2().hitStop, 0) << "later hits hold nobody";
      Run(1);
    }
    EXPECT_NE(std::find(frames.begin(), frames.end(), 22), frames.end()) << "it ran its repeats";
    EXPECT_EQ(c.auraLevel, 0);
  }
}

TEST_F(LunketMovesTest, TheDashSupersBranchTheirLevelPlusOneTimes) {
  CharacterLunket& c = P1();
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    Start(static_cast<uint16_t>(302 + level), 240, 0, 1, 1);
    c.power = 3000;
    std::vector<uint16_t> seen;
    for (int t = 0; t < 3000 && c.action >= 303 && c.action <= 311; ++t) {
      if (seen.empty() || seen.back() != c.action) seen.push_back(c.action);
      Run(1, t % 2 == 0 ? static_cast<uint8_t>(kRight | kA) : kRight);
    }
    EXPECT_EQ(c.superLevel, level);
    EXPECT_EQ(c.superCounter, level + 1);
    EXPECT_EQ(seen[1], 308) << "the branch forward";
    EXPECT_EQ(seen.back(), CharacterLunket::kDashSuperRecovery);
    EXPECT_EQ(c.auraLevel, 0) << "its recovery used up level 1";
  }
}

TEST_F(LunketMovesTest, AChargeSuperHeldThroughNineRoundsShootsItsChargedShots) {
  struct Case {
    uint16_t id;
    uint8_t held;
    std::vector<uint16_t> shots;
    size_t full;
  } cases[] = {
      {312, kA, {430, 430, 430}, 1}, {313, 0x20, {431, 431, 431}, 1}, {314, kC, {432, 432, 432}, 1},
      {312, 0, {418, 418, 418}, 0},  {314, kA, {420, 420, 420}, 0},
  };
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " holding " << int{k.held});
    Start(k.id, 240, 0, 1, 2);
    c.power = 3000;
    c.auraEffectTimer = 1000000;
    SpawnsRecord();
    SpawnsFromHere();
    Through(k.id, k.id, 3000, k.held);
    EXPECT_EQ(SpawnIds({418, 419, 420, 430, 431, 432}), k.shots);
    EXPECT_EQ(SpawnsOf(CharacterLunket::kChargeFull).size(), k.full);
    EXPECT_EQ(SpawnsOf(CharacterLunket::kOrb).size(), 1u);
    const std::vector<Spawn> shots = SpawnsOf(k.shots[0]);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].y, -50);
    EXPECT_EQ(shots[1].y, -60);
    EXPECT_EQ(shots[2].y, -40);
    EXPECT_EQ(shots[0].x, 240 + 104);
    EXPECT_EQ(c.auraLevel, 0);
  }
}

TEST_F(LunketMovesTest, TheAirSupersShootTheirShotsInOrderUntilTheGround) {
  struct Case {
    uint16_t id;
    std::vector<uint16_t> shots;
  } cases[] = {{315, {422}}, {316, {424, 433, 423}}, {317, {428, 427, 434, 426, 425}}};
  CharacterLunket& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, -150, 1, 3);
    c.power = 3000;
    c.auraEffectTimer = 1000000;
    SpawnsRecord();
    SpawnsFromHere();
    Through(k.id, k.id);
    std::vector<uint16_t> shots;
    for (const Spawn& s : spawns) {
      if (s.id >= 422 && s.id <= 434 && !(s.id >= 429 && s.id <= 432)) shots.push_back(s.id);
    }
    EXPECT_EQ(shots, k.shots);
    EXPECT_EQ(SpawnsOf(CharacterLunket::kChargeFull).size(), k.shots.size()) << "a flash with every shot";
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.power, 3000 - 1000 * (k.id - 314));
    EXPECT_EQ(c.auraLevel, 3) << "level 3 stays";
  }
}

TEST_F(LunketMovesTest, TheSecretSuperGivesLevelThreeWithItsWholeTime) {
  CharacterLunket& c = P1();
  Start(CharacterLunket::kSecretSuper, 240, 0, 1, 1);
  c.power = 3000;
  SpawnsRecord();
  Run(1);
  EXPECT_EQ(c.power, 0);
  EXPECT_GT(c.freezeOpponent, 100);
  ASSERT_EQ(SpawnsOf(CharacterLunket::kSecretGlow).size(), 1u);
  EXPECT_EQ(SpawnsOf(CharacterLunket::kSecretGlow)[0].movesInFreeze, 1);
  ASSERT_TRUE(RunToFrame(8));
  EXPECT_EQ(c.auraLevel, 3);
  EXPECT_EQ(c.auraTime, CharacterLunket::kAuraTimeFull);
  EXPECT_EQ(SpawnsOf(CharacterLunket::kSecretPiece).size(), 1u);
  EXPECT_EQ(SpawnsOf(CharacterLunket::kChargeGlow).size(), 3u);
  // The time waits for the super's end.
  Through(CharacterLunket::kSecretSuper, CharacterLunket::kSecretSuper);
  EXPECT_EQ(c.auraTime, CharacterLunket::kAuraTimeFull);
  Run(1);
  EXPECT_EQ(c.auraTime, CharacterLunket::kAuraTimeFull - 1);
}

}  // namespace
}  // namespace lunket_test
