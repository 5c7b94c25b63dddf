// Nuspa against nuspa on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys, in
// each form and at each stock, and every follower the way its moves lead
// to it; the stock, the form and a stored level outlast a round and not a
// fight; and the computer, fighting on both sides, gives only the command
// codes its rules name.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "characters/nuspa/character_nuspa.h"
#include "host/host.h"
#include "support/class_battle.h"

namespace {

class NuspaFight : public ClassBattleTest {
 protected:
  void Fighters(int level = 0) { MirrorScene(kNuspaProfile, level); }
  CharacterNuspa& P(int side) { return *static_cast<CharacterNuspa*>(slots[side]); }
};

// A case of nuspa's: the stock it starts with, in the second form or not,
// and the level a charged super left.
struct NuspaCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  int32_t stock = 0;
  bool second = false;
  int32_t level = 0;
};

// After the moves every class of its family reaches alike (the forward
// air dash once higher in the jump), nuspa's own, player 1 at x 200 facing
// right and player 2 ahead of it.
const std::vector<NuspaCase> kMoveCases = WithCommonMoveCases<NuspaCase>({
    // The command grab, holding and throwing.
    {"4 1 3c", {263, 264}, 25},
    // The specials by stock: plain, enhanced from three, strongest from
    // six or in the second form; the rising strikes land in their own
    // recoveries.
    {"2 3 6a", {253}},
    {"2 3 6b", {254}},
    {"2 3 6c", {255}, 200, 0, 1000},
    {"2 3 6b", {266}, 200, 0, 0, 9999, "", 3},
    {"2 3 6c", {267}, 200, 0, 1000, 9999, "", 4},
    {"2 3 6b", {269}, 200, 0, 0, 9999, "", 6},
    {"2 3 6c", {270}, 200, 0, 1000, 9999, "", 7},
    {"6 2 3a", {256}},
    {"6 2 3b", {257}},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"6 2 3b", {272}, 200, 0, 0, 9999, "", 3},
    {"6 2 3c", {273}, 200, 0, 1000, 9999, "", 5},
    {"6 2 3b", {276}, 200, 0, 0, 9999, "", 6},
    {"6 2 3c", {277}, 200, 0, 1000, 9999, "", 7},
    {"2 1 4a", {250}},
    {"2 1 4b", {251}},
    {"2 1 4c", {252}},
    {"2 1 4a", {279}, 200, 0, 0, 9999, "", 3},
    {"2 1 4b", {280}, 200, 0, 0, 9999, "", 3},
    {"2 1 4c", {281}, 200, 0, 0, 9999, "", 3},
    {"2 1 4a", {282}, 200, 0, 0, 9999, "", 6},
    {"2 1 4b", {283}, 200, 0, 0, 9999, "", 0, true},
    {"2 1 4c", {284}, 200, 0, 0, 9999, "", 6},
    // The grab supers by level, each holding and throwing.
    {"4 1 3 4 1 3a", {303, 304}, 25, 1000},
    {"4 1 3 4 1 3b", {305, 306}, 25, 2000},
    {"4 1 3 4 1 3c", {307, 308}, 25, 3000},
    // The creatures.
    {"2 1 4 2 1 4a", {309}, 200, 1000},
    {"2 1 4 2 1 4b", {310}, 200, 1000},
    {"2 1 4 2 1 4c", {311}, 200, 1000},
    // The charged supers, the free follow-ups of a stored level, and the
    // second form's supers; the button on the entry of the last forward
    // calls no super.
    {"2 1 4 3 6 5a", {312}, 200, 1000},
    {"2 1 4 3 6 5b", {313}, 200, 2000},
    {"2 1 4 3 6 5c", {314}, 200, 3000},
    {"2 1 4 3 6 5c", {315}, 200, 0, 0, 9999, "", 0, false, 1},
    {"2 1 4 3 6 5a", {316}, 200, 0, 0, 9999, "", 0, false, 2},
    {"2 1 4 3 6 5b", {317}, 200, 0, 0, 9999, "", 0, false, 3},
    {"2 1 4 3 6 5a", {318}, 200, 1000, 0, 9999, "", 0, true},
    {"2 1 4 3 6 5b", {319}, 200, 2000, 0, 9999, "", 0, true},
    {"2 1 4 3 6 5c", {320}, 200, 3000, 0, 9999, "", 0, true},
    {"2 1 4 3 6a", {200}, 200, 3000},
    // The secret super at full power and low life; within its reach, it
    // catches and goes on into its follow-up.
    {"2 3 6 2 3 6 2 3 6c", {321, 322}, 50, 3000, 0, 3000},
    // Eight stocks: nuspa transforms by itself.
    {"5", {300}, 200, 0, 0, 9999, "", 8},
}, "8 5*10 6 5 6");

class NuspaMoveInput : public NuspaFight {
 protected:
  void SetUp() override {
    NuspaFight::SetUp();
    Fighters();
    UntilFightStarts();
  }
};

TEST_F(NuspaMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.settleFrames = 2000};
  // The second form comes by itself from eight stocks while both settle;
  // the first comes back when its time is cut to its last tick.
  run.unsettled = [this](size_t i) {
    CharacterNuspa& c = P(0);
    if (kMoveCases[i].second && c.formFlag == 0) c.stockCount = CharacterNuspa::kStockFull;
    if (!kMoveCases[i].second && c.formFlag == 1) c.formTime = 1;
  };
  run.settled = [this] { return Settled() && P(0).action != CharacterNuspa::kTransformation; };
  run.prepared = [this](size_t i) {
    CharacterNuspa& c = P(0);
    const NuspaCase& k = kMoveCases[i];
    if (!k.second) {
      // Eight stocks come on the case's first frame, not before it.
      c.stockCount = k.stock < CharacterNuspa::kStockFull ? k.stock : 0;
      c.stockCharge = 0;
    } else {
      c.formTime = CharacterNuspa::kFormTicks;
    }
    c.superLevel = k.level;
  };
  run.frame = [this, stocked = kMoveCases.data() + kMoveCases.size()](size_t i) mutable {
    if (kMoveCases[i].stock == CharacterNuspa::kStockFull && stocked != &kMoveCases[i]) {
      P(0).stockCount = CharacterNuspa::kStockFull;
      stocked = &kMoveCases[i];
    }
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {14,  15,  16,  163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249,
                               259, 263, 264, 274, 278, 300, 321, 322};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id : {250, 251, 252, 253, 254, 255, 256, 257, 258, 266, 267, 269, 270, 272, 273, 276, 277})
    wanted.insert(id);
  for (uint16_t id = 279; id <= 284; ++id) wanted.insert(id);
  for (uint16_t id = 303; id <= 320; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// A round changes none of what lasts a fight; a new fight clears it.
TEST_F(NuspaFight, TheStockTheFormAndTheLevelLastTheFight) {
  Fighters();
  // Two rounds won do not end the match.
  ctx->roundsToWin = 3;
  UntilFightStarts();
  CharacterNuspa& c = P(0);
  // Player 2 knocked out; the frames until the next round is fought.
  const auto nextRound = [this] {
    slots[1]->life = 0;
    int frames = 0;
    while (Fighting() && frames < 600) {
      FrameHeld();
      ++frames;
    }
    while (!Fighting() && frames < 3000) {
      FrameHeld();
      ++frames;
    }
    ASSERT_TRUE(Fighting());
    EXPECT_EQ(slots[1]->life, 9999) << "a new round";
  };
  c.stockCount = 5;
  c.stockCharge = 40;
  c.superLevel = 2;
  nextRound();
  EXPECT_EQ(c.stockCount, 5);
  EXPECT_EQ(c.stockCharge, 40);
  EXPECT_EQ(c.superLevel, 2);
  // The second form, from eight stocks, goes on into the next round too.
  c.stockCount = CharacterNuspa::kStockFull;
  for (int f = 0; f < 300 && c.formFlag == 0; ++f) FrameHeld();
  ASSERT_EQ(c.formFlag, 1);
  c.formTime = CharacterNuspa::kFormTicks;
  nextRound();
  EXPECT_EQ(c.formFlag, 1);
  EXPECT_EQ(c.stockCount, CharacterNuspa::kFormStock);
  EXPECT_GT(c.formTime, 0);
  EXPECT_EQ(c.superLevel, 2);
  c.DataLoad();
  EXPECT_EQ(c.formFlag, 0);
  EXPECT_EQ(c.formTime, 0);
  EXPECT_EQ(c.stockCount, 0);
  EXPECT_EQ(c.stockCharge, 0);
  EXPECT_EQ(c.superLevel, 0);
}

// The computer on both sides gives only the codes its rules write.
TEST_F(NuspaFight, TheComputerGivesOnlyTheCodesOfItsRules) {
  Fighters(4);
  host::Srand(31);
  const std::set<int> given = CodesGiven(3000);
  ASSERT_FALSE(HasFatalFailure());
  std::set<int> allowed = {0, 1, 52, 95, 99};
  for (int base : {10, 20, 30, 40, 120, 130})
    for (int b = 0; b < 3; ++b) allowed.insert(base + b);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  for (int code : {0, 1, 10, 11, 12}) EXPECT_TRUE(given.count(code)) << code;
}

}  // namespace
