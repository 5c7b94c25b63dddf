// FendroB's command reader (input histories and the codes they give, the
// steps read only on the ground) and its move selection (a situation and
// the move it starts, or none), the levitation's part in both.
#include <gtest/gtest.h>

#include <vector>

#include "fendroB_rig.h"
#include "support/motion_entries.h"

namespace {

constexpr int kNone = kNoMove;
constexpr double kAir = -60;

class FendroBSelectTest : public FendroBRig {
 protected:
  void SetUp() override {
    FendroBRig::SetUp();
    Fighters(ProfileSequences());
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(FendroBSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    uint16_t action;
    double y;
    int16_t code;
  } cases[] = {
      // The secret: C on the ground, an empty entry, B, forward, A, an
      // empty entry, A; the presses that throw it away.
      {"n+C n n+B f n+A n n+A", 0, 0, 0, 90},
      {"n+C n n+B f n+A n n+A", 0, 0, kAir, 99},
      {"n+C n+A n n+B f n+A n n+A", 0, 0, 0, 99},
      {"n+C n n+BA f n+A n n+A", 0, 0, 0, 99},
      {"n+C n n+B f n+C n+A n n+A", 0, 0, 0, 99},
      {"n+C n n+B f n+AC n n+A", 0, 0, 0, 90},
      {"n+C n n+B f n+A n+B n n+A", 0, 0, 0, 99},
      {"n+C n n+B f n+A n n+A n*128", 0, 0, 0, 90},  // window 135
      {"n+C n n+B f n+A n n+A n*129", 0, 0, 0, 99},
      // Back, forward, down-forward, down-back: the back on the ground; a
      // button with the last direction, or after it.
      {"b f df db+A", 0, 0, 0, 130},
      {"b f df db n+C", 0, 0, 0, 132},
      {"b f df db+B", 0, 0, kAir, 99},
      {"b f df db+A n*71", 0, 0, 0, 130},  // window 75
      {"b f df db+A n*72", 0, 0, 0, 99},
      // The double quarter forward anywhere, before the single one.
      {"d df f d df f+B", 0, 0, 0, 101},
      {"d df f d df f n+C", 0, 0, kAir, 102},
      // Back, down-back, down-forward: the back on the ground.
      {"b db df+A", 0, 0, 0, 70},
      {"b db df n+C", 0, 0, 0, 72},
      {"b db df+A", 0, 0, kAir, 99},
      // Back, down, down-back anywhere; the button on the down-back or
      // later gives the same code.
      {"b d db+B", 0, 0, 0, 81},
      {"b d db n+B", 0, 0, kAir, 81},
      {"b d db+CA", 0, 0, 0, 82},
      // Forward, down, down-forward: the forward on the ground; else the
      // quarter circle in it.
      {"f d df+A", 0, 0, 0, 20},
      {"f d df+C", 0, 0, kAir, 99},
      {"d df f+B", 0, 0, kAir, 11},
      {"d df f+A n*42", 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 0, 99},
      // The quarter back: its down on the ground.
      {"d db b+C", 0, 0, 0, 32},
      {"d db b+C", 0, 0, kAir, 99},
      {"n u", 0, 0, kAir, 6},
      // Down, down and a later button: D only while getting up.
      {"n d n d n+D", 0, kActionGetUp, 0, 53},
      {"n d n d n+D", 0, 0, 0, 99},
      {"n d n d n+C", 0, 0, 0, 52},
      {"n d n d n*85 n+C", 0, 0, 0, 52},  // window 90
      {"n d n d n*86 n+C", 0, 0, 0, 99},
      {"n d n d n+B", 0, 0, 0, 51},
      {"n d n d+A", 0, 0, 0, 99},
      {"n d n d n+A", 0, 0, 0, 50},
      // Forward taps with a button: read, though nothing uses it.
      {"n f n f+B", 0, 0, 0, 61},
      {"n R n R", 0, 0, 0, 1},
      {"n L n L", 0, 0, 0, 0},
      {"", 0, 0, 0, 99},
  };
  HistoryCasesRun(cases);
}

// --- The move selection ---

// The shared situation, and fendroB's levitation.
struct Situation : SelectSituation {
  int32_t levitating = 0;
};
using Case = SelectCase<Situation>;

class FendroBActionSelectTest : public FendroBSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().levitating = s.levitating; });
  }
};

TEST_F(FendroBActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  RunCases({
      // The release wants a connect other than a clash, even from a free
      // state.
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release from a stand after a connect", [](Situation& s) { s.command = 52, s.heat = 500, s.hitResult = 2; },
       167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release without heat", [](Situation& s) { s.command = 52, s.heat = 499, s.hitResult = 3; }, kNone},
      {"no release on a clash", [](Situation& s) { s.command = 52, s.heat = 1000, s.hitResult = 6; }, kNone},
      // The secret at low life, full power, on the ground, from any action.
      {"secret", [](Situation& s) { s.command = 90, s.power = 3000, s.life = 3333, s.action = 205; }, 314},
      {"no secret above a third",
       [](Situation& s) { s.command = 90, s.power = 3000, s.life = 3334; }, kNone},
      {"no secret in the air", [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.y = kAir; },
       kNone},
      {"no secret on a clash",
       [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.action = 205, s.hitResult = 6; }, kNone},
      // The 100 family: 300 and 301 on the ground, 317 to 319 in the air.
      {"300", [](Situation& s) { s.command = 100, s.power = 1000; }, 300},
      {"301", [](Situation& s) { s.command = 101, s.power = 1000; }, 301},
      {"102 on the ground starts no super", [](Situation& s) { s.command = 102, s.power = 3000; }, kNone},
      {"317", [](Situation& s) { s.command = 100, s.power = 1000, s.y = kAir; }, 317},
      {"318 on B", [](Situation& s) { s.command = 101, s.power = 2000, s.y = kAir; }, 318},
      {"318 on C short of 3000", [](Situation& s) { s.command = 102, s.power = 2999, s.y = kAir; }, 318},
      {"319", [](Situation& s) { s.command = 102, s.power = 3000, s.y = kAir; }, 319},
      {"101 in the air short of 2000", [](Situation& s) { s.command = 101, s.power = 1999, s.y = kAir; }, kNone},
      // The catching supers by the power the gauge allows, on the ground.
      {"305", [](Situation& s) { s.command = 132, s.power = 3000; }, 305},
      {"304 from 132", [](Situation& s) { s.command = 132, s.power = 2999; }, 304},
      {"303 from 132", [](Situation& s) { s.command = 132, s.power = 1999; }, 303},
      {"303 from 131", [](Situation& s) { s.command = 131, s.power = 1000; }, 303},
      {"no catch short of 1000", [](Situation& s) { s.command = 130, s.power = 999; }, kNone},
      // A super cancels a move only once it has connected.
      {"300 out of a connected normal",
       [](Situation& s) { s.command = 100, s.power = 1000, s.action = 202, s.hitResult = 3; }, 300},
      {"no super out of a missed normal",
       [](Situation& s) { s.command = 100, s.power = 1000, s.action = 202, s.hitResult = 1; }, kNone},
  });
}

TEST_F(FendroBActionSelectTest, TheSpecialsOnTheGroundAndInTheAir) {
  RunCases({
      {"268", [](Situation& s) { s.command = 82; }, 268},
      {"271 in the air", [](Situation& s) { s.command = 82, s.y = kAir; }, 271},
      {"no 271 after the air dash", [](Situation& s) { s.command = 82, s.y = kAir, s.airDashes = 1; }, kNone},
      // The air versions of B and C weigh the ground version's rank.
      {"271 by 268's rank",
       [](Situation& s) { s.command = 82, s.y = kAir, s.cancelLevel = 2, s.action = 9, s.ranks = {{268, 2}, {271, 0}}; },
       271},
      {"no 270 below 267's rank",
       [](Situation& s) { s.command = 81, s.y = kAir, s.cancelLevel = 2, s.action = 9, s.ranks = {{267, 1}, {270, 5}}; },
       kNone},
      {"267", [](Situation& s) { s.command = 81; }, 267},
      {"266", [](Situation& s) { s.command = 80; }, 266},
      {"269", [](Situation& s) { s.command = 80, s.y = kAir; }, 269},
      {"261 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 261},
      {"261 in max mode", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 261},
      {"260 on C without heat", [](Situation& s) { s.command = 22, s.heat = 499; }, 260},
      {"259", [](Situation& s) { s.command = 20; }, 259},
      {"no pillar in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, kNone},
      {"255", [](Situation& s) { s.command = 32, s.heat = 500; }, 255},
      {"254", [](Situation& s) { s.command = 32; }, 254},
      {"253", [](Situation& s) { s.command = 30; }, 253},
      {"258", [](Situation& s) { s.command = 72; }, 258},
      {"257", [](Situation& s) { s.command = 71; }, 257},
      {"256", [](Situation& s) { s.command = 70; }, 256},
      {"no shards in the air", [](Situation& s) { s.command = 70, s.y = kAir; }, kNone},
      {"252", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"264", [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir; }, 264},
      {"263 on C without heat", [](Situation& s) { s.command = 12, s.y = kAir; }, 263},
      {"251", [](Situation& s) { s.command = 11; }, 251},
      {"250", [](Situation& s) { s.command = 10; }, 250},
      {"262", [](Situation& s) { s.command = 10, s.y = kAir; }, 262},
      // A code the class does not use falls through to the buttons.
      {"the forward taps start nothing", [](Situation& s) { s.command = 61; }, kNone},
      {"60 and a button: the button's normal", [](Situation& s) { s.command = 60, s.buttons = kButtonA; }, 200},
  });
}

TEST_F(FendroBActionSelectTest, TheDashesTheLevitationAndTheButtons) {
  RunCases({
      {"run", [](Situation& s) { s.command = 1; }, 163},
      {"back hop", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward above 40", [](Situation& s) { s.command = 1, s.y = -41, s.action = 9; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40, s.action = 9; }, kNone},
      {"air dash toward low while levitating",
       [](Situation& s) { s.command = 1, s.y = -5, s.action = 179, s.levitating = 1; }, 165},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -5, s.action = 9; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1, s.action = 9; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.stickX = 1; }, 15},
      {"one air action a jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.airActions = 1; },
       kNone},
      // D lifts into the levitation, on the ground or in the air, once the
      // last one has ended.
      {"D on the ground", [](Situation& s) { s.buttons = kButtonD; }, 179},
      {"D in the air", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.action = 9; }, 179},
      {"no D while levitating",
       [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.action = 207, s.levitating = 1; }, kNone},
      {"a buffered D", [](Situation& s) { s.bufferedDash = 0x80; }, 179},
      // The buttons.
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"crouching A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 39; }, 220},
      {"throw back on the other side", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -39; }, 220},
      {"no throw at 40", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 40; }, 203},
      {"no throw on a held opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 39, s.opponentAction = 60; }, 203},
      {"crouching C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 9; }, 207},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 9; }, 209},
      {"air forward C", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9; }, 210},
      {"up-forward C in the air: the plain one",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.stickY = -1, s.y = kAir, s.action = 9; }, 209},
      {"the plain air C when the forward one is refused",
       [](Situation& s) {
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.cancelLevel = 2, s.ranks = {{210, 1}, {209, 2}};
       },
       209},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 99, s.opponentY = -30; },
       248},
      {"no air throw on a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 50; }, 210},
      // Out of the run, the strikes need no cancel; down makes them low.
      {"run A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.cancelable = false; }, 230},
      {"run B", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.cancelable = false; }, 231},
      {"run C", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.cancelable = false; }, 232},
      {"run down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1, s.action = 163, s.cancelable = false; }, 233},
      {"run down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.action = 163, s.cancelable = false; }, 234},
      {"run down C: the leap",
       [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.action = 163, s.cancelable = false; }, 235},
      {"back held in the run: no strike",
       [](Situation& s) { s.buttons = kButtonA, s.stickX = -1, s.action = 163, s.cancelable = false; }, kNone},
  });
}

// Standing on the ground ends the levitation before anything is chosen.
TEST_F(FendroBActionSelectTest, TheGroundEndsTheLevitationAtTheSelection) {
  Start(kActionStand);
  P1().levitating = 1;
  P1().ActionSelect();
  EXPECT_EQ(P1().levitating, 0);
  Start(F::kHover, 240, -0.5);
  P1().levitating = 1;
  P1().ActionSelect();
  EXPECT_EQ(P1().levitating, 1);
}

}  // namespace
