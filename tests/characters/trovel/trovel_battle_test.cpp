// Trovel on the battle scene over its placeholder data, fought the way the
// game fights: keys go down on the headless keyboard and travel through the
// input step, the command reader and the move selection. Every move the
// selection can start is reached by its keys, and every sequence of the
// companion is reached the way the companion comes to it; a strike super
// stuns after the freeze of its own flash; a fight keeps its companion from
// one round to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/trovel/character_trovel.h"
#include "support/class_battle.h"

namespace {

using namespace trovel;
using Tr = CharacterTrovel;

bool IsMove(uint16_t action) { return action >= 163 || (action >= 14 && action <= 16); }

bool IsCompanion(uint16_t id) {
  return (id >= 400 && id <= 428) || id == 436 || id == 437 || id == 446 || (id >= 460 && id <= 462);
}

class TrovelBattleTest : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kTrovelProfile, kTrovelProfile);
    SceneMake();
    UntilFightStarts();
  }
  Tr& Side(int side) { return *static_cast<Tr*>(slots[side]); }
  SubObject* CompanionOf(int side) {
    Tr& t = Side(side);
    for (int i = 0; i < kSubObjectCount; ++i)
      if (t.objectActive[i] != 0 && IsCompanion(t.objects[i].action)) return &t.objects[i];
    return nullptr;
  }
  // Both standing, free, with nothing of theirs out but their companions.
  bool Settled() {
    for (int side = 0; side < 2; ++side) {
      Tr& t = Side(side);
      if (t.action != kActionStand || t.y != 0 || t.hitStop != 0 || t.freezeOpponent != 0) return false;
      bool others = false;
      t.ForEachLiveObject([&](int i) { others = others || !IsCompanion(t.objects[i].action); });
      if (others) return false;
    }
    return true;
  }
  // Each companion back beside its trovel, waiting, with nothing out; player
  // 1's at `companionX` when given.
  void CompanionsBack(double companionX = 0) {
    for (int side = 0; side < 2; ++side) {
      Tr& t = Side(side);
      t.shotObjectOut = 0;
      t.companionMode = kCompanionReady;
      SubObject* o = CompanionOf(side);
      ASSERT_NE(o, nullptr);
      const int slot = static_cast<int>(o - t.objects);
      t.objectVarA[slot] = t.objectVarB[slot] = t.objectVarC[slot] = 0;
      o->action = kCompanionWait;
      o->frame = o->frameTimer = 0;
      o->x = side == 0 && companionX != 0 ? companionX : t.x - 40 * t.facing;
      o->y = o->vx = o->vy = o->ay = 0;
      o->hitResult = o->hitsLeft = o->hitStop = 0;
      o->movesInFreeze = 0;
    }
  }
  MoveRun Run(const std::vector<double>& companionX) {
    MoveRun run;
    run.isMove = IsMove;
    run.drawEvery = 16;
    run.settled = [this] { return Settled(); };
    run.prepared = [this, companionX](size_t index) {
      CompanionsBack(index < companionX.size() ? companionX[index] : 0);
    };
    return run;
  }
};

// Trovel stands at x 200 facing right, the opponent ahead. A jump leaves
// the ground after four frames and is 40 pixels up five frames later; the
// air throw takes an opponent a little above it. The run's attacks wait
// until the run's own double tap has left the reader's window.
const MoveCase kMoveCases[] = {
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*11 6 5 6", {165}},
    {"8 5*9 4 5 4", {166}},
    {"8 5*8 5 8", {14}},
    {"8 5*8 5 9", {15}},
    {"8 5*8 5 7", {16}},
    // The releases after a connected A, on the ground and in the air.
    {"a 5*3 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*8 a 5 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    // The normals, the run's attacks and the throws.
    {"a", {200}},
    {"b", {201}, 40},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*8 a", {207}},
    {"8 5*8 b", {208}},
    {"8 5*8 c", {209}},
    {"5 6 5 6 5*14 a", {163, 230}},
    {"5 6 5 6 5*14 b", {163, 231}},
    {"5 6 5 6 5*14 c", {163, 232}},
    {"5 6 5 6 5*14 2a", {163, 233}},
    {"5 6 5 6 5*14 2b", {163, 234}},
    {"5 6 5 6 5*14 2c", {163, 235}},
    {"6c", {220, 221}, 20},
    {"5 8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*8 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // D.
    {"d", {250}},
    {"6d", {251}},
    {"4d", {252}},
    // The companion's specials on the ground and in the air.
    {"2 3 6a", {253}},
    {"2 3 6b", {254}},
    {"2 3 6c", {255}, 200, 0, 1000},
    {"6 2 3a", {256}},
    {"6 2 3b", {257}},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"2 1 4a", {259}},
    {"2 1 4b", {260}},
    {"2 1 4c", {261}, 200, 0, 1000},
    {"8 5*8 2 3 6a", {265}},
    {"8 5*8 2 3 6b", {266}},
    {"8 5*8 2 3 6c", {267}, 200, 0, 1000},
    {"8 5*8 6 2 3a", {269}},
    {"8 5*8 6 2 3b", {270}},
    {"8 5*8 6 2 3c", {271}, 200, 0, 1000},
    {"8 5*8 2 1 4a", {272}},
    {"8 5*8 2 1 4b", {273}},
    {"8 5*8 2 1 4c", {274}, 200, 0, 1000},
    // The projectile specials.
    {"6 3 1a", {262}},
    {"6 3 1b", {263}},
    {"6 3 1c", {264}, 200, 0, 1000},
    // The supers by power; the air ones from a jump.
    {"2 3 6 2 3 6a", {300}, 200, 1000},
    {"2 3 6 2 3 6b", {301}, 200, 2000},
    {"2 3 6 2 3 6c", {302}, 200, 3000},
    {"2 1 4 2 1 4a", {303}, 200, 1000},
    {"2 1 4 2 1 4b", {304}, 200, 2000},
    {"2 1 4 2 1 4c", {305}, 200, 3000},
    {"8 5*4 2 3 6 2 3 6a", {306}, 200, 1000},
    {"8 5*4 2 3 6 2 3 6b", {307}, 200, 2000},
    {"8 5*4 2 3 6 2 3 6c", {308}, 200, 3000},
    {"8 5*4 2 1 4 2 1 4a", {309}, 200, 1000},
    {"8 5*4 2 1 4 2 1 4b", {310}, 200, 2000},
    {"8 5*4 2 1 4 2 1 4c", {311}, 200, 3000},
    {"2 1 4 3 6 a", {312}, 200, 1000},
    {"2 1 4 3 6 b", {313}, 200, 2000},
    {"2 1 4 3 6 c", {314}, 200, 3000},
    {"5 2 5 2 5 2 d", {315}, 200, 3000, 0, 3000},
};

TEST_F(TrovelBattleTest, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, Run({}));
  std::set<uint16_t> wanted = {14, 15, 16, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 274; ++id)
    if (id != 268) wanted.insert(id);
  for (uint16_t id = 300; id <= 315; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The companion's sequences, each reached the way the companion comes to it,
// in order among those it goes through.
struct CompanionAnswerCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap;
  int16_t power;
  double heat;
  int32_t life;
  const char* p2;
  std::vector<uint16_t> answers;
  double companionX;  // 0: beside trovel
};

const CompanionAnswerCase kAnswerCases[] = {
    {"d", {250}, 200, 0, 0, 9999, "", {401}, 0},
    {"d 5*30 d", {250, 250}, 200, 0, 0, 9999, "", {401, 400}, 0},
    {"6d", {251}, 200, 0, 0, 9999, "", {402, 400}, 0},
    {"4d", {252}, 200, 0, 0, 9999, "", {402}, 0},
    {"", {}, 200, 0, 0, 9999, "", {436, 400}, 560},
    {"2 3 6a", {253}, 200, 0, 0, 9999, "", {404}, 0},
    {"2 3 6b", {254}, 60, 0, 0, 9999, "", {405, 425}, 0},
    {"2 3 6c", {255}, 200, 0, 1000, 9999, "", {406}, 0},
    {"6 2 3a", {256}, 200, 0, 0, 9999, "", {407}, 0},
    {"6 2 3b", {257}, 200, 0, 0, 9999, "", {408}, 0},
    {"6 2 3c", {258}, 200, 0, 1000, 9999, "", {409}, 0},
    {"8 5*8 2 1 4a", {272}, 200, 0, 0, 9999, "", {410}, 0},
    {"2 1 4b", {260}, 200, 0, 0, 9999, "", {411}, 0},
    {"2 1 4c", {261}, 200, 0, 1000, 9999, "", {412}, 0},
    {"2 3 6 2 3 6a", {300}, 200, 1000, 0, 9999, "", {413}, 0},
    {"8 5*4 2 3 6 2 3 6b", {307}, 200, 2000, 0, 9999, "", {414}, 0},
    {"2 3 6 2 3 6c", {302}, 200, 3000, 0, 9999, "", {415}, 0},
    {"2 1 4 2 1 4a", {303}, 200, 1000, 0, 9999, "", {416}, 0},
    {"2 1 4 2 1 4b", {304}, 200, 2000, 0, 9999, "", {418}, 0},
    {"8 5*4 2 1 4 2 1 4c", {311}, 200, 3000, 0, 9999, "", {420}, 0},
    {"2 1 4 3 6 a", {312}, 200, 1000, 0, 9999, "", {437}, 0},
    {"5 2 5 2 5 2 d", {315}, 200, 3000, 0, 3000, "", {446}, 0},
    // Charged in the stance.
    {"d 5*30 2 3 6a", {250, 253}, 200, 0, 0, 9999, "", {401, 422}, 0},
    {"d 5*30 2 3 6b", {250, 254}, 200, 0, 0, 9999, "", {401, 423}, 0},
    {"d 5*30 2 3 6c", {250, 255}, 200, 0, 1000, 9999, "", {401, 424}, 0},
    {"d 5*30 2 1 4a", {250, 259}, 200, 0, 0, 9999, "", {401, 426}, 0},
    {"d 5*30 2 1 4b", {250, 260}, 200, 0, 0, 9999, "", {401, 427}, 0},
    {"d 5*30 2 1 4c", {250, 261}, 200, 0, 1000, 9999, "", {401, 428}, 0},
    {"d 5*30 2 3 6 2 3 6a", {250, 300}, 200, 1000, 0, 9999, "", {401, 460}, 0},
    {"d 5*30 2 3 6 2 3 6b", {250, 301}, 200, 2000, 0, 9999, "", {401, 461}, 0},
    {"d 5*30 2 3 6 2 3 6c", {250, 302}, 200, 3000, 0, 9999, "", {401, 462}, 0},
    {"d 5*30 2 1 4 2 1 4a", {250, 303}, 200, 1000, 0, 9999, "", {401, 417}, 0},
    {"d 5*30 2 1 4 2 1 4b", {250, 304}, 200, 2000, 0, 9999, "", {401, 419}, 0},
    {"d 5*30 2 1 4 2 1 4c", {250, 305}, 200, 3000, 0, 9999, "", {401, 421}, 0},
    // Knocked away: the opponent's projectile meets the hop.
    {"5*8 2 3 6b", {254}, 160, 0, 0, 9999, "6 3 1a", {405, 403}, 0},
};

TEST_F(TrovelBattleTest, EveryCompanionSequenceIsReachedAsItComes) {
  std::vector<double> companionX;
  for (const CompanionAnswerCase& k : kAnswerCases) companionX.push_back(k.companionX);
  MoveRun run = Run(companionX);
  run.framesAfter = 240;
  std::vector<std::vector<uint16_t>> seen(std::size(kAnswerCases));
  run.frame = [this, &seen](size_t index) {
    const SubObject* o = CompanionOf(0);
    if (o == nullptr) return;
    std::vector<uint16_t>& ids = seen[index];
    if (ids.empty() || ids.back() != o->action) ids.push_back(o->action);
  };
  const std::set<uint16_t> reached = MovesReached(kAnswerCases, run);
  std::set<uint16_t> all;
  for (size_t i = 0; i < std::size(kAnswerCases); ++i) {
    const CompanionAnswerCase& k = kAnswerCases[i];
    all.insert(seen[i].begin(), seen[i].end());
    // The case's sequences come in its order among the others.
    auto at = seen[i].begin();
    for (uint16_t id : k.answers) {
      at = std::find(at, seen[i].end(), id);
      EXPECT_NE(at, seen[i].end()) << "\"" << k.p1 << "\": " << id << " not after the earlier ones in "
                                   << Ids(seen[i]);
      if (at == seen[i].end()) break;
    }
  }
  for (uint16_t id = 400; id <= 428; ++id) EXPECT_TRUE(all.count(id)) << id;
  for (uint16_t id : {436, 437, 446, 460, 461, 462}) EXPECT_TRUE(all.count(id)) << id;
}

// A strike super flashes on the tick after the companion answers its
// frame; the companion waits out the freeze, strikes, and a hit on its
// frame 5 stops the opponent for the strike's time (seen after the tick's
// timers, one tick of it gone).
TEST_F(TrovelBattleTest, AStrikeSuperStunsAfterTheFreeze) {
  struct Case {
    const char* keys;
    int16_t power;
    int16_t stun;
  } cases[] = {{"2 1 4 2 1 4a", 1000, 45}, {"2 1 4 2 1 4b", 2000, 75}, {"2 1 4 2 1 4c", 3000, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    const MoveCase c{k.keys, {}, 60, k.power};
    MovePrepare(c, Run({250}));
    if (HasFatalFailure()) return;
    int16_t longest = 0;
    int freezeEnd = -1;
    int strikeStart = -1;
    int tick = 0;
    scene->onTick = [&] {
      ++tick;
      const SubObject* o = CompanionOf(0);
      const bool striking = o != nullptr && o->action >= 416 && o->action <= 420;
      if (striking && (o->frame > 0 || o->frameTimer > 0) && strikeStart < 0) strikeStart = tick;
      if (Side(0).freezeOpponent == 1) freezeEnd = tick;
      if (o != nullptr && o->action >= 416 && o->action <= 420 && o->frame == 5) {
        longest = std::max(longest, Side(1).hitStop);
      }
    };
    const std::vector<Hold> keys = ScriptParse(k.keys);
    for (size_t f = 0; f < keys.size() + 120; ++f) FrameHeld(keys.size() > f ? keys[f] : Hold{});
    scene->onTick = nullptr;
    EXPECT_GT(freezeEnd, 0);
    EXPECT_GT(strikeStart, freezeEnd);
    EXPECT_EQ(longest, k.stun - 1);
  }
}

// What trovel keeps lasts from round to round and only a new fight clears
// it: the companion where it was, in its sequence, its mode and the
// projectile count.
TEST_F(TrovelBattleTest, ARoundKeepsTheCompanionWhereItWas) {
  Tr& t = Side(0);
  SubObject* o = CompanionOf(0);
  ASSERT_NE(o, nullptr);
  const int slot = static_cast<int>(o - t.objects);
  o->action = kCompanionStance;
  o->frame = 12;
  o->x = 555;
  t.shotObjectOut = 2;
  t.debrisActive = 1;
  Side(1).life = 0;
  int frames = 0;
  while (ctx->roundPhase == 0 && frames < 900) {
    FrameHeld();
    ++frames;
  }
  for (int f = 0; f < 900 && !Fighting(); ++f) FrameHeld();
  ASSERT_TRUE(Fighting());
  EXPECT_EQ(t.roundsWon, 1);
  ASSERT_TRUE(t.objectActive[slot]);
  EXPECT_EQ(t.objects[slot].action, kCompanionStance);
  EXPECT_GE(t.objects[slot].frame, 8);
  EXPECT_LE(t.objects[slot].frame, 16);
  EXPECT_EQ(t.objects[slot].x, 555);
  EXPECT_EQ(t.companionMode, kCompanionCharged);
  EXPECT_EQ(t.shotObjectOut, 2);
  EXPECT_EQ(t.debrisActive, 1);
  t.DataLoad();
  EXPECT_EQ(t.shotObjectOut, 0);
  EXPECT_EQ(t.companionMode, kCompanionReady);
  ASSERT_NE(CompanionOf(0), nullptr);
  EXPECT_EQ(CompanionOf(0)->action, kCompanionWait);
  EXPECT_EQ(CompanionOf(0)->x, t.x - 40 * t.facing);
}

}  // namespace
