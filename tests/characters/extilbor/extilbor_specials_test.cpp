// EXtilbor's projectile and advancing specials played through whole ticks:
// how many shots each throw lets go and when, and how often each advancing
// special may strike again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

class EXtilborSpecialsTest : public EXtilborRig {};

// Frames of three ticks: the throwing frame 8 is reached at tick 24, and
// frames 8 and 9 take six ticks a pass. 271 throws as it reaches frame 8
// and never again though it passes four times; 272 throws at the start of
// each of its three passes, 273 of each of its four. Each throw asks for
// the shot's voice, and the first reach of frame 8 alone gains power.
TEST_F(EXtilborSpecialsTest, TheShotsAreThrownOnceThreeTimesAndFourTimesThroughTheirLoops) {
  struct Row {
    uint16_t id;
    int8_t facing;
    std::vector<int> throwTicks;
    int ticks;  // the move's length
  } rows[] = {
      {271, 1, {24}, 54},
      {272, -1, {25, 31, 37}, 48},
      {273, 1, {25, 31, 37, 43}, 54},
  };
  SpawnsRecord();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240.7, 0, r.facing);
    P1().heat = 1000;
    SpawnsFromHere();
    EXPECT_EQ(RunWhile(r.id), r.ticks);
    EXPECT_EQ(P1().action, kActionStand);
    const uint16_t shot = static_cast<uint16_t>(r.id + 130);
    std::vector<int> thrown;
    std::vector<Request> voiced;
    for (const Spawn& s : spawns) {
      EXPECT_EQ(s.id, shot);
      EXPECT_EQ(s.x, 240);
      EXPECT_EQ(s.y, -58);
      EXPECT_EQ(s.facing, r.facing);
      EXPECT_EQ(s.blendMode, 2);
      EXPECT_EQ(s.layer, 1);
      thrown.push_back(s.tick);
      voiced.push_back({s.tick, CharacterEXtilbor::kVoiceShot});
    }
    EXPECT_EQ(thrown, r.throwTicks);
    EXPECT_EQ(VoicesHere(), voiced);
    EXPECT_EQ(P1().power, 30);
  }
}

// Against an opponent always in reach: 274 and 275 connect as they set off
// (the change to frame 4, tick 12) and then only 45 ticks after each
// contact, while they run and have hits left (three); 276 may connect on
// every frame up to its fifteen hits.
TEST_F(EXtilborSpecialsTest, TheAdvancingSpecialsStrikeAgain45TicksAfterAContactTheStrongOneEveryFrame) {
  std::vector<int> everyFrame;
  for (int t = 12; t <= 12 + 3 * 14; t += 3) everyFrame.push_back(t);
  struct Row {
    uint16_t id;
    std::vector<int> contacts;
    int ticks;
  } rows[] = {
      {274, {12, 57}, 78},
      {275, {12, 57, 102}, 114},
      {276, everyFrame, 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id);
    P1().heat = 1000;
    HitStandIn();
    hitOutcome = kHitHit;
    const std::function<void()> standIn = driver.hitResolve;
    std::vector<int> contacts;
    // Only the move's own frames strike: once it has ended, the stand has
    // nothing to strike with.
    driver.hitResolve = [&] {
      if (P1().action != r.id) return;
      const int16_t before = P1().hitsLeft;
      standIn();
      if (P1().hitsLeft < before) contacts.push_back(Now() + 1);
    };
    EXPECT_EQ(RunWhile(r.id), r.ticks);
    EXPECT_EQ(contacts, r.contacts);
  }
}

}  // namespace
}  // namespace extilbor_test
