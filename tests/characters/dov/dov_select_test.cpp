// Dov's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/dov/dov_rig.h"
#include "support/motion_entries.h"

namespace dov_test {
namespace {

constexpr int kNoMove = -1;

class DovSelectTest : public DovRig {
 protected:
  void SetUp() override {
    DovRig::SetUp();
    SelectionTablesOpen(P1());
  }
  // Start with no input and the tables open again.
  void Fresh(uint16_t id, double y = 0) {
    SelectionTablesOpen(P1());
    Start(id, 240, y);
    CharacterDov& c = P1();
    c.command = CommandNone;
    c.stickX = c.stickY = 0;
    for (uint8_t& p : c.pressed) p = 0;
    c.airActions = c.airDashes = 0;
  }
};

TEST_F(DovSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int8_t facing;
    int16_t power;
    int16_t code;
  } cases[] = {
      {"d df f+A", 1, 0, 10},
      {"d df f n*3 +C", 1, 0, 12},
      {"d df f+AC", 1, 0, 12},  // A and C together: C
      {"d db b+B", 1, 0, 31},
      {"b db d+D", 1, 0, 43},
      {"f d df+B", 1, 0, 21},
      // The forward, down, down-forward family is read before the quarter
      // circle, even with one in the window too.
      {"d df f d df+B", 1, 0, 21},
      // The double quarter-circle forward needs no power and masks the
      // single one; the backward one needs a level of power as it is read.
      {"d df f d df f+A", 1, 0, 100},
      {"d df f d df f+D", 1, 0, 103},
      {"d db b d db b+A", 1, 999, 30},
      {"d db b d db b+A", 1, 1000, 110},
      {"d db b d db b+C", -1, 1000, 112},
      // Facing left, forward is left.
      {"d df f+B", -1, 0, 11},
      {"n u", 1, 0, 6},
      {"n d n d n +D", 1, 0, 53},
      {"n d n d +C", 1, 0, 52},
      {"n d n d n*50 +C", 1, 0, 52},
      {"n d n d n*50 +B", 1, 0, 99},  // B's window is shorter
      {"n d n d +A", 1, 0, 50},
      // The taps are screen directions, whatever the facing.
      {"n R n R", -1, 0, 1},
      {"n L n L", 1, 0, 0},
      {"d df f", 1, 0, 99},
      {"d df f n*50 +A", 1, 0, 99},  // outside the quarter circle's window
  };
  HistoryCasesRun(cases, {57});
}

// A situation for the selection: the command, the buttons and the stick,
// where dov stands, its gauges and mode, the action it is in and that
// action's contact, and the opponent's place.
struct Situation {
  const char* name;
  int16_t command = CommandNone;
  const char* buttons = "";
  int8_t stickX = 0;  // along the facing: 1 forward
  int8_t stickY = 0;
  double y = 0;
  int16_t power = 0;
  double heat = 0;
  uint8_t maxMode = 0;
  int32_t life = 9000;
  int32_t mode = 0;
  int32_t modeTimer = 0;
  uint16_t action = 0;
  int32_t hitResult = 0;
  double gap = 200;  // the opponent's distance ahead
  double opponentY = 0;
  uint16_t opponentAction = 0;
  int expected = kNoMove;
};

TEST_F(DovSelectTest, SituationsAndTheMovesTheyStart) {
  const Situation cases[] = {
      {.name = "heat release after a hit", .command = 52, .heat = 500, .action = 200, .hitResult = 3, .expected = 167},
      {.name = "heat release in the air", .command = 52, .y = -50, .heat = 500, .action = 207, .hitResult = 2,
       .expected = 171},
      {.name = "no heat release after a clash", .command = 52, .heat = 600, .action = 200, .hitResult = 6},
      {.name = "max mode releases after a clash", .command = 52, .maxMode = 1, .action = 200, .hitResult = 6,
       .expected = 167},
      {.name = "secret of the free mode", .command = 103, .power = 3000, .life = 3000, .expected = 309},
      {.name = "secret needs low life", .command = 103, .power = 3000, .life = 3333},
      {.name = "secret of the super mode needs no power", .command = 103, .life = 3000, .mode = 4, .modeTimer = 1,
       .expected = 324},
      {.name = "super mode spent", .command = 103, .power = 3000, .life = 3000, .mode = 4, .modeTimer = 0},
      {.name = "secret refused while placed", .command = 103, .power = 3000, .life = 3000, .mode = 1,
       .modeTimer = 500},
      {.name = "launcher super", .command = 110, .power = 1000, .expected = 318},
      {.name = "launcher pose while placed", .command = 111, .power = 2000, .mode = 1, .modeTimer = 10,
       .expected = 321},
      {.name = "launcher top", .command = 112, .power = 3000, .expected = 322},
      {.name = "launcher refused at work", .command = 110, .power = 3000, .mode = 2},
      {.name = "launcher refused in super mode", .command = 110, .power = 3000, .mode = 4, .modeTimer = 10},
      {.name = "rush level 2", .command = 101, .power = 2500, .mode = 3, .expected = 304},
      {.name = "rush level 1 from 102", .command = 102, .power = 1500, .expected = 303},
      {.name = "rush needs the ground", .command = 100, .y = -40, .power = 1000},
      {.name = "send far", .command = 22, .expected = 268},
      {.name = "send refused placed", .command = 22, .mode = 1, .modeTimer = 10},
      {.name = "rising EX in the air", .command = 22, .y = -40, .heat = 500, .expected = 252},
      {.name = "rising EX without heat: B", .command = 22, .y = -40, .expected = 251},
      {.name = "rising EX in super mode", .command = 22, .y = -40, .mode = 4, .modeTimer = 5, .expected = 252},
      {.name = "rising A", .command = 20, .y = -40, .mode = 3, .expected = 250},
      {.name = "throw far", .command = 32, .expected = 259},
      {.name = "throw near in super mode", .command = 30, .mode = 4, .modeTimer = 5, .expected = 257},
      {.name = "throw refused placed", .command = 31, .mode = 1, .modeTimer = 5},
      {.name = "roll EX", .command = 12, .heat = 500, .expected = 265},
      {.name = "roll EX without heat: B", .command = 12, .heat = 499, .expected = 264},
      {.name = "roll A", .command = 10, .expected = 263},
      {.name = "roll refused at work", .command = 10, .mode = 2},
      {.name = "dash strike EX in super mode", .command = 42, .mode = 4, .modeTimer = 5, .expected = 256},
      {.name = "charged B", .command = 41, .mode = 2, .expected = 255},
      {.name = "charged A", .command = 40, .mode = 3, .expected = 254},
      {.name = "air jump", .command = 6, .y = -50, .expected = 14},
      {.name = "air jump forward", .command = 6, .stickX = 1, .y = -50, .expected = 15},
      {.name = "ground dash forward", .command = 1, .expected = 163},
      {.name = "ground dash back", .command = 0, .expected = 164},
      {.name = "air dash toward high enough", .command = 1, .y = -31, .expected = 165},
      {.name = "air dash toward too low", .command = 1, .y = -30},
      {.name = "air dash away low", .command = 0, .y = -5, .expected = 166},
      {.name = "stand A", .buttons = "A", .expected = 200},
      {.name = "forward A", .buttons = "A", .stickX = 1, .expected = 210},
      {.name = "forward A in super mode", .buttons = "A", .stickX = 1, .mode = 4, .expected = 213},
      {.name = "forward A out of the forward C", .buttons = "A", .stickX = 1, .action = 212, .hitResult = 3,
       .expected = 200},
      {.name = "crouch A", .buttons = "A", .stickY = 1, .expected = 204},
      {.name = "air A", .buttons = "A", .y = -20, .expected = 207},
      {.name = "close B", .buttons = "B", .gap = 69, .expected = 201},
      {.name = "far B", .buttons = "B", .gap = 70, .expected = 202},
      {.name = "forward B in super mode", .buttons = "B", .stickX = 1, .mode = 4, .expected = 214},
      {.name = "stand C", .buttons = "C", .expected = 203},
      {.name = "forward C", .buttons = "C", .stickX = 1, .gap = 100, .expected = 212},
      {.name = "back C slides", .buttons = "C", .stickX = -1, .gap = 100, .expected = 216},
      {.name = "crouch C", .buttons = "C", .stickY = 1, .expected = 206},
      {.name = "ground throw", .buttons = "C", .stickX = 1, .gap = 29, .expected = 220},
      {.name = "no throw of a guarding opponent", .buttons = "C", .stickX = 1, .gap = 29, .opponentAction = 150,
       .expected = 212},
      {.name = "air throw", .buttons = "C", .stickX = 1, .y = -50, .gap = 50, .opponentY = -40, .expected = 240},
      {.name = "air C", .buttons = "C", .y = -50, .gap = 50, .expected = 209},
      {.name = "dash attack high in the hop", .buttons = "C", .y = -11, .action = 163, .expected = 232},
      {.name = "D places", .buttons = "D", .expected = 260},
      {.name = "D with down places nothing", .buttons = "D", .stickY = 1},
      {.name = "D sets off", .buttons = "D", .mode = 1, .modeTimer = 5, .expected = 269},
      {.name = "D with a command sets nothing off", .command = 30, .buttons = "D", .mode = 1, .modeTimer = 5},
      {.name = "D at work", .buttons = "D", .mode = 2},
  };
  for (const Situation& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.action, 240, k.y);
    CharacterDov& c = P1();
    c.command = k.command;
    c.stickX = static_cast<int8_t>(k.stickX * c.facing);
    c.stickY = k.stickY;
    for (int b = 0; b < 4; ++b) c.pressed[b] = 0;
    for (const char* b = k.buttons; *b; ++b) c.pressed[*b - 'A'] = 1;
    c.power = k.power;
    c.heat = k.heat;
    c.maxMode = k.maxMode;
    c.life = k.life;
    c.mode = k.mode;
    c.modeTimer = k.modeTimer;
    c.hitResult = k.hitResult;
    c.airActions = 0;
    c.airDashes = 0;
    c.bufferedAttack = c.bufferedDash = 0;
    P2().x = 240 + k.gap;
    P2().y = k.opponentY;
    P2().action = k.opponentAction;
    c.ActionSelect();
    if (k.expected == kNoMove) {
      EXPECT_EQ(c.action, k.action);
    } else {
      EXPECT_EQ(c.action, k.expected);
    }
  }
}

TEST_F(DovSelectTest, TheRulesEveryMoveKeeps) {
  // The specials cut a connected forward C short whatever the ranks; other
  // moves need their rank.
  Fresh(212);
  CharacterDov& c = P1();
  CancelLevelSet(212, 5);
  c.hitResult = 3;
  c.command = 10;
  c.ActionSelect();
  EXPECT_EQ(c.action, 263);

  Fresh(212);
  CancelLevelSet(212, 5);
  c.hitResult = 3;
  c.command = 100;
  c.power = 1000;
  c.ActionSelect();
  EXPECT_EQ(c.action, 212) << "a super still needs its rank";

  // An unconnected attack is not cut short.
  Fresh(200);
  c.hitResult = 0;
  c.command = 10;
  c.ActionSelect();
  EXPECT_EQ(c.action, 200);

  // The dash attack needs no open frame; an air A that cannot start ends
  // the selection, so no B comes out either.
  Fresh(163, -20);
  CancelableSet(163, false);
  c.pressed[2] = 1;
  c.ActionSelect();
  EXPECT_EQ(c.action, 232);
  Fresh(9, -20);
  CancelableSet(9, false);
  c.pressed[0] = c.pressed[1] = 1;
  c.ActionSelect();
  EXPECT_EQ(c.action, 9);

  // Placing remembers where: ahead, behind or here.
  for (int8_t stick : {int8_t{1}, int8_t{-1}, int8_t{0}}) {
    Fresh(0);
    c.pressed[3] = 1;
    c.stickX = stick;
    c.ActionSelect();
    EXPECT_EQ(c.action, 260);
    EXPECT_EQ(c.actionVarC, stick == 1 ? 1 : stick == -1 ? 2 : 0);
  }

  // Ground dashes count up, both of them; an air dash uses the air action.
  Fresh(0);
  c.command = 1;
  c.ActionSelect();
  Fresh(0);
  c.groundDashes = 1;
  c.command = 0;
  c.ActionSelect();
  EXPECT_EQ(c.groundDashes, 2);
  Fresh(9, -50);
  c.command = 0;
  c.ActionSelect();
  EXPECT_EQ(c.action, 166);
  EXPECT_EQ(c.airDashes, 1);
  EXPECT_EQ(c.airActions, 1);
}

}  // namespace
}  // namespace dov_test
