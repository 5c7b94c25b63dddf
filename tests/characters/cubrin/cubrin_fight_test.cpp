// Cubrin against cubrin on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it. The companion, the
// stock and the curse last from round to round and only the next fight's
// load resets them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/cubrin/character_cubrin.h"
#include "support/class_battle.h"

namespace {

bool CubrinIsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }

// The companion stays for the whole fight and the embers lie until the
// ring wants their slots.
bool CubrinLasting(uint16_t id) { return id == 400 || (id >= 431 && id <= 434); }

class CubrinFight : public MirrorFightTest<CharacterCubrin, kCubrinProfile> {
 protected:
  // Both standing, free, with nothing out but what lasts.
  bool CubrinSettled() {
    for (int side = 0; side < 2; ++side) {
      CharacterCubrin& c = P(side);
      if (c.action != kActionStand || c.y != 0 || c.hitStop != 0 || c.freezeOpponent != 0) return false;
      bool others = false;
      c.ForEachLiveObject([&](int i) { others = others || !CubrinLasting(c.objects[i].action); });
      if (others) return false;
    }
    return true;
  }
  // Player 1's companion put back where it settles, 45 behind and 100
  // above, wherever its last attack took it.
  void CompanionBeside() {
    CharacterCubrin& c = P(0);
    c.ForEachLiveObject([&](int i) {
      SubObject& o = c.objects[i];
      if (o.action != 400) return;
      o.x = c.x - 45 * c.facing;
      o.y = c.y - 100;
      c.companionX = static_cast<int32_t>(o.x);
      c.companionY = static_cast<int32_t>(o.y);
    });
  }
  MoveRun Run(int framesAfter) {
    MoveRun run;
    run.isMove = CubrinIsMove;
    run.settled = [this] { return CubrinSettled(); };
    run.settleFrames = 1500;
    run.framesAfter = framesAfter;
    run.drawEvery = 16;
    return run;
  }
};

// Player 1 stands at x 200 facing right, its companion settled 45 behind
// it, player 2 ahead of it.
const MoveCase kMoveCases[] = {
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*22 6 5 6", {165}},
    {"8 5*22 4 5 4", {166}},
    {"8 5*22 5 8", {14}},
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*21 a 2 5 2 c", {207, 171}, 30, 0, 1000, 9999, "8"},
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"6c", {211}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*22 a", {207}},
    {"8 5*22 b", {208}},
    {"8 5*22 c", {209}},
    {"6c", {220, 221}, 20},
    {"5*4 8 5*12 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*22 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    {"2 1 4a", {250}},
    {"2 1 4b", {251}},
    {"2 1 4c", {252}, 200, 0, 1000},
    {"2 3 6a", {253}},
    {"2 3 6b", {254}},
    {"2 3 6c", {255}, 200, 0, 1000},
    {"4 1 3a", {256}},
    {"4 1 3b", {257}},
    {"4 1 3c", {258}, 200, 0, 1000},
    {"6 2 3a", {259}},
    {"6 2 3b", {260}},
    {"6 2 3c", {261}, 200, 0, 1000},
    {"8 5*22 6 2 3a", {262}},
    {"8 5*22 6 2 3b", {263}},
    {"8 5*22 6 2 3c", {264}, 200, 0, 1000},
    {"4 2 1a", {265}},
    {"4 2 1b", {266}},
    {"4 2 1c", {267}, 200, 0, 1000},
    {"2 1 4 2 1 4a", {300}, 200, 1000},
    {"2 1 4 2 1 4b", {301}, 200, 2000},
    // The counter meets the opponent's blow once the flash's freeze is
    // over: the strike follows.
    {"2 1 4 2 1 4c", {302, 303}, 40, 3000, 0, 9999, "5*48 a"},
    {"2 3 6 2 3 6a", {307}, 200, 1000},
    {"2 3 6 2 3 6b", {308}, 200, 2000},
    {"2 3 6 2 3 6c", {309}, 200, 3000},
    {"4 6 3 1a", {310}, 200, 1000},
    {"4 6 3 1b", {311}, 200, 2000},
    {"4 6 3 1c", {312}, 200, 3000},
    // With a charge in stock (set for these cases).
    {"4 1 3a", {313}},
    {"4 1 3b", {314}},
    {"4 1 3c", {315}},
};
constexpr size_t kFirstStocked = std::size(kMoveCases) - 3;

TEST_F(CubrinFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run = Run(80);
  run.prepared = [this](size_t index) {
    P(0).stockCount = index >= kFirstStocked ? 1 : 0;
    CompanionBeside();
  };
  std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  // The secret: A, nothing, A, down, B, C on a full gauge at low life,
  // close to a standing opponent (the first A strikes on its own); its grab
  // takes, the finisher comes and hands over to the follow-up.
  const MoveCase secret[] = {{"a 5 a 2 b c", {200, 316, 317}, 20, 3000, 0, 3000}};
  MoveRun longer = Run(600);
  for (uint16_t id : MovesReached(secret, longer)) reached.insert(id);
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 211, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 267; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 303; ++id) wanted.insert(id);
  for (uint16_t id = 307; id <= 317; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// What cubrin keeps lasts through a round; the next fight's load resets it
// and brings a new companion.
TEST_F(CubrinFight, StockCurseTrapsAndCompanionLastThroughARoundButNotIntoTheNextFight) {
  CharacterCubrin& c = P(0);
  c.stockCount = 2;
  c.curseLevel = 1;
  c.curseTime = 3000;
  c.curseTick = 5;
  c.groundTrapOutA = 1;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(c.stockCount, 2);
  EXPECT_EQ(c.groundTrapOutA, 1);
  int companions = 0;
  c.ForEachLiveObject([&](int i) { companions += c.objects[i].action == 400 ? 1 : 0; });
  EXPECT_EQ(companions, 1);
  c.DataLoad();
  EXPECT_EQ(c.stockCount, 0);
  EXPECT_EQ(c.curseLevel, 0);
  EXPECT_EQ(c.curseTick, 0);
  EXPECT_EQ(c.groundTrapOutA, 0);
  std::vector<uint16_t> live;
  c.ForEachLiveObject([&](int i) { live.push_back(c.objects[i].action); });
  EXPECT_EQ(live, std::vector<uint16_t>{400});
}

}  // namespace
