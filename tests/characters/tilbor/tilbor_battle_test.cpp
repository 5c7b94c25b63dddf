// Tilbor on the battle scene over its placeholder data, fought the way the
// game fights: keys go down on the headless keyboard and travel through the
// input step, the command reader and the move selection. Every move the
// selection can start, in either form, is reached by its keys, and every
// move that follows another is reached the way it follows; the form, the
// buff and the thrown object last from round to round, and a new fight
// starts in the first form.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/tilbor/character_tilbor.h"
#include "support/class_battle.h"

namespace {

using T = CharacterTilbor;

class TilborBattleTest : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kTilborProfile, kTilborProfile);
    SceneMake();
    UntilFightStarts();
  }
  T& Side(int side) { return *static_cast<T*>(slots[side]); }
  // Player 1's first live sub-object of an id; -1 for none.
  int ObjectOf(uint16_t id) {
    int found = -1;
    Side(0).ForEachLiveObject([&](int i) {
      if (found < 0 && Side(0).objects[i].action == id) found = i;
    });
    return found;
  }
  // The object tilbor picks up, resting beside it.
  void RestingObjectPut(double x) {
    ObjectDesc desc;
    CharacterBase::ObjectDescInit(desc);
    desc.action = tilbor::kObjectResting;
    desc.x = x;
    desc.facing = 1;
    desc.layer = 1;
    Side(0).ObjectSpawn(desc);
  }
};

// A case, and whether a resting object lies beside tilbor for it to pick up.
struct TilborMoveCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  bool objectBeside = false;
};

bool IsMove(uint16_t action) { return action >= 163; }

// Tilbor stands at x 200 facing right, the opponent ahead. A button out of
// the run waits for the double tap to leave the reader's window, which would
// otherwise start the run again. The cases of the
// first form come first; a change of form then leaves tilbor in the second
// form for the cases after it, until a pickup takes it back.
const TilborMoveCase kMoveCases[] = {
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*11 6 5 6", {165}},
    {"8 5*9 4 5 4", {166}},
    {"a 5*3 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*8 a 5 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*8 a", {207}},
    {"8 5*8 b", {208}},
    {"8 5*8 c", {209}},
    {"5 6 5 6 5*12 a", {163, 230}},
    {"5 6 5 6 5*12 b", {163, 231}},
    {"5 6 5 6 5*12 c", {163, 232}},
    {"5 6 5 6 5*12 2a", {163, 233}},
    {"5 6 5 6 5*12 2b", {163, 234}},
    {"5 6 5 6 5*12 2c", {163, 235}},
    {"6c", {220, 221}, 20},
    // The air throw reaches above tilbor's head: the opponent jumps a
    // frame sooner.
    {"5 8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*8 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The grabs, the hold and its follow-ups by their commands.
    {"4 1 3a", {250, 251}, 20},
    {"4 1 3b", {263, 251}, 20},
    {"4 1 3c", {264, 251}, 20},
    {"4 1 3a 5*25 2 3 6a", {250, 251, 262}, 20},
    {"4 1 3a 5*40 2 3 6b", {250, 251, 252}, 20},
    {"4 1 3a 5*40 2 3 6c", {250, 251, 306}, 20, 3000, 0, 3000},
    {"2 3 6a", {253}},
    {"2 3 6b", {254}},
    {"2 3 6c", {255}, 200, 0, 1000},
    {"2 1 4a", {259}},
    {"2 1 4b", {260}},
    {"2 1 4c", {261}, 200, 0, 1000},
    {"2 1 4 2 1 4a", {300}, 200, 1000},
    {"2 1 4 2 1 4b", {301}, 200, 2000},
    {"2 1 4 2 1 4c", {302}, 200, 3000},
    {"4 1 3 4 1 3d", {307}, 200, 3000},
    // The light leap changes the form; the second form's moves follow.
    {"6 2 3a", {256}},
    {"a", {200}},
    {"2c", {206}},
    {"8 5*8 c", {209}},
    {"5 6 5 6 5*12 2b", {163, 234}},
    {"6c", {220, 221}, 20},
    {"8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"4 1 3b", {250, 251}, 20},
    {"2 3 6 2 3 6a", {303}, 200, 1000},
    {"2 3 6 2 3 6b", {304}, 200, 2000},
    {"2 3 6 2 3 6c", {305}, 200, 3000},
    // Picked up, the object takes tilbor back; each change in turn.
    {"d", {299}, 200, 0, 0, 9999, "", true},
    {"6 2 3b", {257}},
    {"d", {299}, 200, 0, 0, 9999, "", true},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"d", {299}, 200, 0, 0, 9999, "", true},
    {"4 1 3 4 1 3a", {308}, 200, 1000},
    {"d", {299}, 200, 0, 0, 9999, "", true},
    {"4 1 3 4 1 3b", {309}, 200, 2000},
    {"d", {299}, 200, 0, 0, 9999, "", true},
    {"4 1 3 4 1 3c", {310}, 200, 3000},
    {"d", {299}, 200, 0, 0, 9999, "", true},
};

TEST_F(TilborBattleTest, EveryMoveOfEitherFormIsReachedByItsKeys) {
  MoveRun run;
  run.isMove = IsMove;
  run.putBack = true;
  run.drawEvery = 16;
  run.framesAfter = 150;
  run.prepared = [this](size_t index) {
    if (kMoveCases[index].objectBeside) RestingObjectPut(Side(0).x + 10);
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {163, 164, 165, 166, 167, 171, 220, 221, 248, 249, 299, 306, 307};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 264; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 305; ++id) wanted.insert(id);
  for (uint16_t id = 308; id <= 310; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
  EXPECT_EQ(Side(0).inSecondForm, 0);
}

// A round lost in the second form starts the next in it, with the resting
// object where it lay; a new fight starts in the first form with the ring
// empty.
TEST_F(TilborBattleTest, TheFormAndItsObjectLastIntoTheNextRoundButNotTheNextFight) {
  T& t = Side(0);
  const std::vector<Hold> keys = ScriptParse("6 2 3a");
  for (size_t f = 0; f < 400 && !(t.inSecondForm == 1 && t.action == kActionStand && ObjectOf(404) >= 0); ++f)
    FrameHeld(f < keys.size() ? keys[f] : Hold{});
  ASSERT_EQ(t.inSecondForm, 1);
  const int rest = ObjectOf(404);
  ASSERT_GE(rest, 0) << "the thrown object came to rest";
  const double where = t.objects[rest].x;
  t.buffTimer = 2000;
  t.life = 0;
  int frames = 0;
  while (ctx->roundPhase == 0 && frames < 900) {
    FrameHeld();
    ++frames;
  }
  for (int f = 0; f < 900 && !Fighting(); ++f) FrameHeld();
  ASSERT_TRUE(Fighting());
  EXPECT_EQ(Side(1).roundsWon, 1);
  EXPECT_EQ(t.inSecondForm, 1);
  EXPECT_EQ(t.formFlag, 1);
  EXPECT_EQ(t.buffTimer, 2000);
  ASSERT_EQ(ObjectOf(404), rest);
  EXPECT_EQ(t.objects[rest].x, where);

  t.DataLoad();
  EXPECT_EQ(t.inSecondForm, 0);
  EXPECT_EQ(t.formFlag, 0);
  EXPECT_EQ(t.buffTimer, 0);
  EXPECT_EQ(ObjectOf(404), -1);
}

}  // namespace

