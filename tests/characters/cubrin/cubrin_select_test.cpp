// Cubrin's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "cubrin_rig.h"

namespace {

// Expected result of a row in which the selection must start no move; -1 matches no action id.
constexpr int kNone = -1;
// A height above the ground: y grows downward, so negative values are in the air (the air dash
// rows show -31 counts as high enough and -30 does not).
constexpr double kAir = -60;

using CubrinSelectTest = OpenSelectionTest<CubrinRig>;

// Each row is an input history, the gauge, the current action and the code the reader is expected
// to give; histories that match nothing give 99. Entries are stick directions with buttons joined
// by "+", and "*k" repeats an entry k times. The window shows in "d df f+A": it still gives 10
// with 42 empty entries after it, but 99 with 43. The gauge decides between overlapping motions:
// at 1000 "d db b d db b+B" gives the barrage's 111, at 999 the wisps' 61 found inside it.
TEST_F(CubrinSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    uint16_t action;
    // The reader's output; the selection tests below feed the same codes in directly.
    int16_t code;
  } cases[] = {
      // The secret: A on a full gauge, an empty entry, A, down (its buttons
      // ignored), B, C; anything else between spoils it.
      {"n+A n n+A d n+B n+C", 3000, 0, 93},
      {"n+A n*20 n+A d+B n+B n+C", 3000, 0, 93},
      {"n+A n n+A d n+B n+C", 2999, 0, 99},
      {"n+A n+A d n+B n+C", 3000, 0, 99},        // no empty entry between the A presses
      {"n+A n n+B n+A d n+B n+C", 3000, 0, 99},  // B between them
      {"n+A n n+AC d n+B n+C", 3000, 0, 99},     // C on the second A
      {"n+A n n+A d n+A n+B n+C", 3000, 0, 99},  // A between down and B
      {"n+A n n+A d n+B n*130 n+C", 3000, 0, 99},  // past its 135 entries
      // The stock supers before everything but the secret.
      {"b f df db+A", 0, 0, 130},
      {"b f df db n+C", 0, 0, 132},
      // The counters and barrages read the gauge at the scan.
      {"d db b d db b+B", 1000, 0, 111},
      {"d db b d db b+B", 999, 0, 61},  // b d db inside it: the wisps come first
      {"d df f d df f+C", 1000, 0, 102},
      {"d df f d df f+C", 999, 0, 22},  // f d df inside it comes first
      // The companion, the wisps, the rising specials and the traps.
      {"b db df+B", 0, 0, 71},
      {"b d db+A", 0, 0, 60},
      {"b db d+A", 0, 0, 99},  // not the wisps' order
      {"f d df+C", 0, 0, 22},
      {"d df f+A", 0, 0, 10},
      {"d df f+A n*42", 0, 0, 10},
      {"d df f+A n*43", 0, 0, 99},
      {"d db b+D", 0, 0, 33},
      {"df df df+A", 0, 0, 99},  // down-forward is neither down nor forward
      {"n u", 0, 0, 6},
      {"n d n d n+D", 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 99},
      {"n d n d n*85 n+C", 0, 0, 52},
      {"n d n d n+A", 0, 0, 50},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
  };
  // Runs every row through the reader and checks the code each one gives.
  HistoryCasesRun(cases);
}

// The shared situation, and cubrin's companion, stock and traps (cubrin at
// 240 facing right).
struct Situation : SelectSituation {
  // Cubrin stands at 240 facing right, so 220 is 20 behind. The companion answers only strictly
  // inside 50 either side: 289 (49 behind) starts 256, 290 and 190 (both exactly 50 away) start
  // nothing.
  int32_t companionX = 220;
  // Nonzero while the companion attacks; command 70 then starts nothing.
  int32_t companionBusy = 0;
  // Charges in stock; with one, 70 starts 313 instead of 256, and 72 without heat starts 315.
  int32_t stock = 0;
  // Indices 0 to 2 go to airTrapOutA, B and C in RunCases; a trap already out blocks the cast that
  // puts it out.
  int32_t airTraps[3] = {0, 0, 0};
  // Ground traps by the same index order; groundTraps[1] out blocks command 11.
  int32_t groundTraps[3] = {0, 0, 0};
};
using Case = SelectCase<Situation>;

// Runs selection cases with a hook that writes cubrin's own fields from the situation before each
// selection.
class CubrinActionSelectTest : public CubrinSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    // The hook sets only the fields Situation adds, copying the arrays into the named A, B, C
    // flags.
    SelectCasesRun<Situation>(cases, [this](const Situation& s) {
      CharacterCubrin& c = P1();
      c.companionX = s.companionX;
      c.companionBusy = s.companionBusy;
      c.stockCount = s.stock;
      c.airTrapOutA = s.airTraps[0];
      c.airTrapOutB = s.airTraps[1];
      c.airTrapOutC = s.airTraps[2];
      c.groundTrapOutA = s.groundTraps[0];
      c.groundTrapOutB = s.groundTraps[1];
      c.groundTrapOutC = s.groundTraps[2];
    });
  }
};

// The release (52) needs an attack that connected: from 201 with a hit result it starts 167, from
// a free state nothing even with heat 1000. The secret needs life below 3333 and the ground, and a
// clash result (6) stops it.
TEST_F(CubrinActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  // Each row is a name, a lambda setting the situation with comma-joined assignments, and the
  // expected action or kNone.
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"secret", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 3332; }, 316},
      {"secret at 3333 life", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 3333; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret out of a whiffed attack",
       [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.action = 201; }, 316},
      {"no secret after a clash",
       [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.action = 201, s.hitResult = 6; }, kNone},
      {"the computer's secret code starts nothing", [](Situation& s) { s.command = 92, s.power = 3000, s.life = 100; },
       kNone},
      {"112 level 3", [](Situation& s) { s.command = 112, s.power = 3000; }, 302},
      {"112 with 2500", [](Situation& s) { s.command = 112, s.power = 2500; }, 301},
      {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 300},
      {"132 with 2500", [](Situation& s) { s.command = 132, s.power = 2500; }, 311},
      {"130 with 900", [](Situation& s) { s.command = 130, s.power = 900; }, kNone},
      {"102", [](Situation& s) { s.command = 102, s.power = 3000; }, 309},
      {"101 in the air", [](Situation& s) { s.command = 101, s.power = 3000, s.y = kAir; }, kNone},
      {"113 starts nothing", [](Situation& s) { s.command = 113, s.power = 3000; }, kNone},
  });
}

// The gauge picks the level: 112 starts 302 at 3000 and 301 at 2500, and 130 with 900 starts
// nothing.
TEST_F(CubrinActionSelectTest, TheCompanionTheTrapsAndTheSpecials) {
  // For 72, heat wins over a charge: with 500 heat it starts 258 even though stock would give 315
  // without heat.
  RunCases({
      // The companion answers within 50 either side, exclusive, while idle.
      {"70", [](Situation& s) { s.command = 70; }, 256},
      {"70 with a charge", [](Situation& s) { s.command = 70, s.stock = 1; }, 313},
      {"70 at 49 behind", [](Situation& s) { s.command = 70, s.companionX = 289; }, 256},
      {"70 at 50 behind", [](Situation& s) { s.command = 70, s.companionX = 290; }, kNone},
      {"70 at 50 ahead", [](Situation& s) { s.command = 70, s.companionX = 190, s.stock = 2; }, kNone},
      {"70 while it attacks", [](Situation& s) { s.command = 70, s.companionBusy = 1; }, kNone},
      {"72 with heat", [](Situation& s) { s.command = 72, s.heat = 500; }, 258},
      {"72 with a charge and no heat", [](Situation& s) { s.command = 72, s.stock = 1; }, 315},
      {"72 without heat or charge", [](Situation& s) { s.command = 72; }, 257},
      {"71 with a charge", [](Situation& s) { s.command = 71, s.stock = 3; }, 314},
      {"72 stocked tests the rank of 258",
       [](Situation& s) { s.command = 72, s.stock = 1, s.ranks = {{258, 0}}, s.cancelLevel = 1; }, 314},
      {"70 in the air", [](Situation& s) { s.command = 70, s.y = kAir; }, kNone},
      // The rising specials, on the ground or in the air.
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, 262},
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 261},
      {"22 without heat", [](Situation& s) { s.command = 22; }, 260},
      // The traps, each kind once.
      {"30", [](Situation& s) { s.command = 30; }, 250},
      {"30 with its trap out", [](Situation& s) { s.command = 30, s.airTraps[0] = 1; }, kNone},
      {"32 with 250's trap out", [](Situation& s) { s.command = 32, s.heat = 500, s.airTraps[0] = 1; }, 252},
      {"32 with its own out", [](Situation& s) { s.command = 32, s.heat = 500, s.airTraps[2] = 1; }, 251},
      {"32 with both out", [](Situation& s) { s.command = 32, s.heat = 500, s.airTraps[1] = s.airTraps[2] = 1; }, kNone},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 254},
      {"11 with its trap out", [](Situation& s) { s.command = 11, s.groundTraps[1] = 1; }, kNone},
      {"10", [](Situation& s) { s.command = 10; }, 253},
      {"60", [](Situation& s) { s.command = 60; }, 265},
      {"62 with heat", [](Situation& s) { s.command = 62, s.heat = 500; }, 267},
      {"61 in the air", [](Situation& s) { s.command = 61, s.y = kAir; }, kNone},
      // The dashes and the air jump.
      {"dash toward", [](Situation& s) { s.command = 1; }, kActionForwardDash},
      {"dash away", [](Situation& s) { s.command = 0; }, kActionBackStep},
      {"air dash toward above 30", [](Situation& s) { s.command = 1, s.y = -31; }, kActionAirDashForward},
      {"air dash toward at 30", [](Situation& s) { s.command = 1, s.y = -30; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -5; }, kActionAirDashBack},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, kActionAirJumpUp},
  });
}

// Each dash counts what it uses up: both ground dashes, the back hop too,
// count a ground dash; an air dash uses the jump's air dash and air action.
TEST_F(CubrinActionSelectTest, EachDashCountsWhatItUses) {
  // One dash command and height, the action it must start, and what each counter must read after
  // that single selection.
  struct Row {
    const char* name;
    int16_t command;
    double y;
    uint16_t started;
    int groundDashes;
    int airDashes;
    int airActions;
  } rows[] = {
      {"dash toward", CommandDoubleTapRight, 0, kActionForwardDash, 1, 0, 0},
      {"back hop", CommandDoubleTapLeft, 0, kActionBackStep, 1, 0, 0},
      {"air dash toward", CommandDoubleTapRight, kAir, kActionAirDashForward, 0, 1, 1},
      {"air dash away", CommandDoubleTapLeft, kAir, kActionAirDashBack, 0, 1, 1},
  };
  // Built by hand instead of through RunCases so the dash counters can be read right after
  // ActionSelect returns.
  for (const Row& r : rows) {
    Situation s;
    s.command = r.command;
    s.y = r.y;
    // Places the situation with all counters at their defaults, so each count seen below comes
    // from this one selection.
    SituationPut(s);
    CharacterCubrin& c = P1();
    // Commands 1 and 0 are what the reader gives for "n R n R" and "n L n L"; on the ground both
    // start a ground dash, in the air an air dash that uses both air counters.
    c.ActionSelect();
    EXPECT_EQ(c.action, r.started) << r.name;
    EXPECT_EQ(c.groundDashes, r.groundDashes) << r.name;
    EXPECT_EQ(c.airDashes, r.airDashes) << r.name;
    EXPECT_EQ(c.airActions, r.airActions) << r.name;
  }
}

// Button choice by height, stick and distance: B is close below dx 70 (69 starts 201, 70 starts
// 202), and a ground throw reaches only below 30, on either side when the stick is held.
TEST_F(CubrinActionSelectTest, TheButtonsByTheSituation) {
  // With an A ranked out in the air, the B pressed with it is not started either, so the row
  // expects nothing.
  RunCases({
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air A ranked out keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.ranks = {{207, 0}}, s.cancelLevel = 1; },
       kNone},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.opponentY = -60, s.dx = 150; }, 209},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.opponentY = -60, s.dx = 99; }, 248},
      {"no air throw of a guarding opponent",
       [](Situation& s) {
         // At dx 90 this is inside the 99 that took the air throw above, so only the opponent's
         // action turns it into the plain air C, 209.
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.opponentY = -60, s.dx = 90, s.opponentAction = 156;
       },
       209},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"throw holding back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"throw holding forward", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = -29; }, 220},
      {"forward C out of reach", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 211},
      {"back C out of reach", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 30; }, 203},
      {"no throw of an opponent in the air",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentY = -10; }, 211},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
