// Plinto on the battle scene over its placeholder data, fought the way the
// game fights: keys go down on the headless keyboard and travel through the
// input step, the command reader and the move selection. Every move the
// selection can start is reached by its keys, and every move that follows
// another is reached the way it follows; a fight keeps what lasts from one
// round to the next; the computer gives only the codes it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "characters/plinto/plinto_rig.h"
#include "support/class_battle.h"

namespace {

using P = CharacterPlinto;

class PlintoBattleTest : public ClassBattleTest {
 protected:
  void Fighters() {
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kPlintoProfile, kPlintoProfile);
    SceneMake();
  }
  P& Side(int side) { return *static_cast<P*>(slots[side]); }
};

// A move, the situation it is tried in, the keys that call it, and the
// moves of player 1 that must come of it, in order (dashes, the releases
// and everything from 200 on count as moves).
struct RememberingMoveCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  int32_t remembered = P::kNothingRemembered;
  double x = 200;  // player 1's place
};

bool IsMove(uint16_t action) { return action >= 163; }

// Plinto stands at x 200 facing right, the opponent ahead. Its jumps leave
// the ground after seven frames and are 40 pixels up three frames later.
const RememberingMoveCase kMoveCases[] = {
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*11 6 5 6", {165}},
    {"8 5*9 4 5 4", {166}},
    // The releases after a connected A, on the ground and in the air.
    {"a 5*3 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*8 a 5 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    // The normals.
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
    // The throws, and the air throw's miss into the jump C.
    {"6c", {220, 221}, 20},
    {"8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*8 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The projectiles on the ground and in the air.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"8 5*8 2 3 6a", {265}},
    {"8 5*8 2 3 6b", {266}},
    {"8 5*8 2 3 6c", {267}},
    // The carrying grabs run on a miss.
    {"4 1 3a", {253}},
    {"4 1 3b", {254}},
    {"4 1 3c", {255}, 200, 0, 1000},
    // The stance, and its throw when the opponent's A meets its guard point.
    {"2 1 4a", {256}},
    {"2 1 4a", {256, 299}, 40, 0, 0, 9999, "5*6 a"},
    // The diving kicks; a guarded 260 bounces off.
    {"8 5*8 4 1 2a", {259}},
    {"8 5*8 4 1 2b", {260}},
    {"8 5*8 4 1 2c", {261}, 200, 0, 1000},
    // Its opponent guarding in the corner, where it cannot walk away.
    {"8 5*14 4 1 2b", {260, 268}, 60, 0, 0, 9999, "4*90", P::kNothingRemembered, 520},
    // The rising strikes.
    {"6 2 3a", {262}},
    {"6 2 3b", {263}},
    {"6 2 3c", {264}, 200, 0, 1000},
    // The supers: the half circle with the button on forward grabs, after
    // it runs; each with just the power it needs.
    {"2 1 4 3 6 a", {300}, 200, 1000},
    {"2 1 4 3 6 b", {301}, 200, 2000},
    {"2 1 4 3 6 c", {302}, 200, 3000},
    {"2 3 6 2 3 6a", {306}, 200, 1000},
    {"2 3 6 2 3 6b", {307}, 200, 2000},
    {"2 3 6 2 3 6c", {308}, 200, 3000},
    {"2 1 4 3 6a", {309, 310}, 40, 1000},
    {"6 3 1 6 3 1b", {311, 312}, 40, 2000},
    {"2 1 4 3 6c", {313, 314}, 40, 3000},
    // The secret motion at full power and low life: its A connects, and the
    // super cuts it short, then catches the opponent from above.
    {"2 5 a 2 5 b", {200, 315, 316}, 40, 3000, 0, 3000},
    // A guard (held long enough not to be a just guard) against the
    // remembered move turns into the counter at A after its hit-stop.
    {"4*24 a", {258}, 40, 0, 0, 9999, "5*12 a", 200},
};

class PlintoMoveInput : public PlintoBattleTest {
 protected:
  void SetUp() override {
    PlintoBattleTest::SetUp();
    Fighters();
    UntilFightStarts();
  }

  // Keys off until both stand settled, then the case's situation: nothing
  // out and nothing remembered but what the case remembers.
  MoveRun Run(int32_t remembered = -1) {
    MoveRun run;
    run.isMove = IsMove;
    run.drawEvery = 16;
    // A carry's slam puts the opponent against the wall at 0 or 640 for its
    // hit-stop.
    run.rightmost = 640;
    run.prepared = [this, remembered](size_t index) {
      for (int side = 0; side < 2; ++side) {
        Side(side).projectileOut = 0;
        Side(side).rememberedAction = P::kNothingRemembered;
      }
      Side(0).rememberedAction = remembered >= 0 ? remembered : kMoveCases[index].remembered;
    };
    return run;
  }
  void Prepare(const MoveCase& c, int32_t remembered = P::kNothingRemembered) { MovePrepare(c, Run(remembered)); }
};

TEST_F(PlintoMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, Run());
  std::set<uint16_t> wanted = {163, 164, 165, 166, 167, 171, 220, 221, 248, 249, 256, 258, 268, 299, 315, 316};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 255; ++id) wanted.insert(id);
  for (uint16_t id = 259; id <= 267; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 302; ++id) wanted.insert(id);
  for (uint16_t id = 306; id <= 314; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

}  // namespace

namespace {

// The whole of the mechanic through the keys: the stance catches the
// opponent's A on its guard point and remembers it; the next guard against
// that A is tinted and answered with the counter; a new fight forgets it.
TEST_F(PlintoMoveInput, TheStanceRemembersAMoveAndTheNextGuardAgainstItCounters) {
  const MoveCase c{"", {}, 40};
  Prepare(c);
  P& plinto = Side(0);
  // The opponent's A meets the stance in its early frames.
  std::vector<Hold> p1 = ScriptParse("2 1 4a");
  std::vector<Hold> p2 = ScriptParse("5*6 a");
  for (size_t f = 0; f < 60; ++f) FrameHeld(f < p1.size() ? p1[f] : Hold{}, f < p2.size() ? p2[f] : Hold{});
  EXPECT_EQ(plinto.rememberedAction, P::kStandA);

  // Placed again for the next exchange, the move still remembered.
  Prepare(c, plinto.rememberedAction);
  p1 = ScriptParse("4*24 a");
  p2 = ScriptParse("5*12 a");
  bool tinted = false;
  bool countered = false;
  for (size_t f = 0; f < 60; ++f) {
    FrameHeld(f < p1.size() ? p1[f] : Hold{}, f < p2.size() ? p2[f] : Hold{});
    tinted = tinted || (plinto.action >= 150 && plinto.action <= 155 && plinto.tintColour == P::kMarkTint &&
                        plinto.tintFrames > 0);
    countered = countered || plinto.action == P::kCounter;
  }
  EXPECT_TRUE(tinted);
  EXPECT_TRUE(countered);
  plinto.DataLoad();
  EXPECT_EQ(plinto.rememberedAction, P::kNothingRemembered);
}

// What plinto keeps lasts from round to round and only a new fight clears
// it: the remembered move, the projectiles out and the guard effect's flag,
// the burst flag and the computer's plans.
TEST_F(PlintoMoveInput, ARoundKeepsWhatTheFightClears) {
  P& plinto = Side(0);
  plinto.rememberedAction = 203;
  plinto.projectileOut = 1;
  plinto.guardEffectOut = 1;
  plinto.debrisActive = 1;
  plinto.cpuPlan = 3;
  plinto.cpuTimerA = 5000;
  // The ring is the fight's too: where it stands after a spawn.
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = P::kSlamEffect;
  plinto.ObjectSpawn(desc);
  plinto.ObjectSpawn(desc);
  const int16_t next = plinto.objectNext;
  ASSERT_EQ(next, 2);
  Side(1).life = 0;
  int frames = 0;
  while (ctx->roundPhase == 0 && frames < 900) {
    FrameHeld();
    ++frames;
  }
  for (int f = 0; f < 900 && !Fighting(); ++f) FrameHeld();
  ASSERT_TRUE(Fighting());
  EXPECT_EQ(plinto.roundsWon, 1);
  EXPECT_EQ(plinto.rememberedAction, 203);
  EXPECT_EQ(plinto.projectileOut, 1);
  EXPECT_EQ(plinto.guardEffectOut, 1);
  EXPECT_EQ(plinto.debrisActive, 1);
  EXPECT_EQ(plinto.cpuPlan, 3);
  EXPECT_EQ(plinto.objectNext, next);
  plinto.DataLoad();
  EXPECT_EQ(plinto.objectNext, 0);
  EXPECT_EQ(plinto.rememberedAction, P::kNothingRemembered);
  EXPECT_EQ(plinto.projectileOut, 0);
  EXPECT_EQ(plinto.guardEffectOut, 0);
  EXPECT_EQ(plinto.debrisActive, 0);
  EXPECT_EQ(plinto.cpuPlan, 0);
  EXPECT_EQ(plinto.cpuTimerA, 0);
}

}  // namespace
