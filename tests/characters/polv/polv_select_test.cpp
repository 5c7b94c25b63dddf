// Polv's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/polv/character_polv.h"
#include "support/motion_entries.h"
#include "support/polv_rig.h"

namespace {

// The expected result of a selection row that should start nothing; no uint16_t action id can
// equal -1.
constexpr int kNoMove = -1;

// Shared by the command reader test and, through PolvActionSelectTest, by every selection test, so
// both sets of rows start from the same fighters and selection setup.
class PolvSelectTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    Fighters();
    // Runs after Fighters, so its setup is made with both fighters already in place; every test in
    // this fixture and its subclass starts from that order.
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(PolvSelectTest, HistoriesAndTheCodesTheyGive) {
  // One row: a motion read in one situation. Steps are space-separated, "n" is neutral, "+X" adds
  // buttons to a step and "n*k" repeats neutral k times. The windowed rows come in pairs: the last
  // padding that still reads, then the first that falls out.
  struct Case {
    const char* motion;
    // Mirrors the motion. "d df f uf df+C" reads 98 for either facing. The screen double taps
    // ignore facing: "n L n L" at facing 1 reads 0 and "n R n R" at facing -1 reads 1.
    int8_t facing;
    // The power gates are exact. 3000 reads the secret, but 2999 falls back to the quarter
    // circle's 12. The five-step motion needs 1000: at 999 it reads 10.
    int16_t power;
    // Negative is off the ground. At -50 the grounded-only motions give 99, or the code of a
    // shorter motion they contain, and the quarter circles still read.
    double y;
    // The state being read in matters only for down-down with D. It gives 53 from kActionGetUp and
    // 99 from the default 0.
    uint16_t action;
    // 99 is what an empty history reads, so it marks "no command". A motion's code also names its
    // button by its last digit: A 0, B 1, C 2, D 3, as 110/113 and 170/172 show.
    int16_t code;
  } cases[] = {
      // The secret motion: exactly full power, on the ground, finished by C
      // alone (with the last direction or after it).
      {"d df f uf df+C", 1, 3000, 0, 0, 98},
      {"d df f uf df+C", -1, 3000, 0, 0, 98},
      {"d df f uf df n n+C", 1, 3000, 0, 0, 98},
      {"d df f uf df+C", 1, 2999, 0, 0, 12},
      {"d df f uf df+C", 1, 3000, -50, 0, 12},
      {"d df f uf df+B", 1, 3000, 0, 0, 11},
      {"d df f uf df+C n*85", 1, 3000, 0, 0, 98},  // window 90
      {"d df f uf df+C n*86", 1, 3000, 0, 0, 99},
      // Down, down-back, back, down-forward, forward: 1000 power, grounded;
      // it is looked for before the quarter circles it contains.
      {"d db b df f+A", 1, 1000, 0, 0, 170},
      {"d db b df f+C", -1, 3000, 0, 0, 172},
      {"d db b df f+A", 1, 999, 0, 0, 10},
      {"d db b df f+A", 1, 1000, -50, 0, 10},
      // Forward, back, down-back, down-forward: A, B or C only; D alone
      // leaves it to the back-down-forward family.
      {"f b db df+B", 1, 1000, 0, 0, 121},
      {"f b db df n+A", 1, 1000, 0, 0, 120},
      {"f b db df+D", 1, 1000, 0, 0, 73},
      {"f b db df+B", 1, 999, 0, 0, 71},
      {"f b db df+B", 1, 1000, -50, 0, 99},
      {"f b db df+A n*71", 1, 1000, 0, 0, 120},  // window 75
      {"f b db df+A n*72", 1, 1000, 0, 0, 99},
      // The double quarter back: no power or height needed.
      {"d db b d db b+A", 1, 0, 0, 0, 110},
      {"d db b d db b+D", 1, 0, -50, 0, 113},
      {"d db b d db b+A n*74", 1, 0, 0, 0, 110},  // window 80
      {"d db b d db b+A n*75", 1, 0, 0, 0, 99},
      // Back, down-back, down-forward and forward, down, down-forward: on
      // the ground only.
      {"b db df+C", 1, 0, 0, 0, 72},
      {"b db df+C", 1, 0, -50, 0, 99},
      {"f d df+B", -1, 0, 0, 0, 21},
      {"f d df+B", 1, 0, -50, 0, 99},
      {"f d df f+C", 1, 0, 0, 0, 22},  // read before the quarter circle
      {"b db df n*56 n+A", 1, 0, 0, 0, 70},  // window 60
      {"b db df n*57 n+A", 1, 0, 0, 0, 99},
      // The quarter circles, in the air too.
      {"d df f+A", 1, 0, -50, 0, 10},
      {"d df+A f", 1, 0, 0, 0, 99},
      {"d db b+D", 1, 0, -50, 0, 33},
      {"d db b+AC", -1, 0, 0, 0, 32},
      // The up tap, down-down with its button after the second down, and
      // the double taps in screen directions.
      {"n u", 1, 0, 0, 0, 6},
      {"n d n d n+D", 1, 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 0, 99},
      {"n d n d+C", 1, 0, 0, 0, 99},
      {"n d n d n+C", 1, 0, 0, 0, 52},
      {"n d n d n*85 n+C", 1, 0, 0, 0, 52},  // window 90
      {"n d n d n*41 n+B", 1, 0, 0, 0, 99},  // window 45
      {"n d n d n+A", 1, 0, 0, 0, 50},
      {"n R n R", -1, 0, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0, 0},
      {"", 1, 3000, 0, kActionGetUp, 99},
  };
  // Each row stands alone. Where one motion contains another, the longer one's code wins: "f d df
  // f+C" reads 22, not a quarter circle's code.
  HistoryCasesRun(cases);
}

// --- The move selection ---

using Situation = SelectSituation;
using Case = SelectCase<Situation>;

// A row is a name, a lambda that edits a default Situation, and the action expected after
// selection. Two in-air specials carry a fourth value as well.
class PolvActionSelectTest : public PolvSelectTest {
 protected:
  // Only writes the situation into player 1. The counts check below calls ActionSelect itself
  // after it.
  void Put(const Situation& s) { SituationPut(s); }
  void RunCases(const std::vector<Case>& cases) { SelectCasesRun(cases); }
};

// High enough for every air rule below. The dash toward needs a y under -40: -41 starts it and -40
// does not.
constexpr double kAir = -60;

TEST_F(PolvActionSelectTest, TheHeatReleaseAndTheSecretSuper) {
  // The heat release needs heat 500 and a hit (results 2 and 3 pass, 6 does not); from a free
  // state even 1000 heat starts nothing. The secret needs power 3000 and life below 3333 (3332
  // passes). Its version is picked by the distance's size alone: 60 or more either side gives 303,
  // and 59.9 gives 304.
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNoMove},
      {"no release off a guard point",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, kNoMove},
      {"far secret", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.dx = 60; }, 303},
      {"close secret", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.dx = 59.9; }, 304},
      {"close secret behind",
       [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.dx = -59.9; }, 304},
      {"far secret behind", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.dx = -60; }, 303},
      {"secret at 3333 life", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3333; }, kNoMove},
      {"secret in the air", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 100, s.y = kAir; }, kNoMove},
      {"secret cuts a whiffed attack short",
       [](Situation& s) { s.command = 98, s.power = 3000, s.life = 100, s.action = 201; }, 303},
      {"secret not off a guard point",
       [](Situation& s) { s.command = 98, s.power = 3000, s.life = 100, s.action = 201, s.hitResult = 6; },
       kNoMove},
      {"the close secret is judged by the far one's rank",
       [](Situation& s) {
         // 303 carries rank 2 here and 304 has none, yet 304 starts at cancelLevel 2. So the close
         // secret is let through by 303's entry, then picked because 20 is under 60.
         s.command = 98, s.power = 3000, s.life = 100, s.dx = 20, s.cancelLevel = 2, s.ranks = {{303, 2}};
       },
       304},
  });
}

TEST_F(PolvActionSelectTest, TheSupersFromTheGround) {
  // The command's tens pick the family and the power picks the level: 120/121/122 give 308/309/310
  // and 170/171/172 give 317/319/321. 112 drops from 316 to 315 at 2999. The D codes 113/123/173
  // start nothing. Unlike the secret, these do not cut a whiffed attack short.
  RunCases({
      {"112 level 3", [](Situation& s) { s.command = 112, s.power = 3000; }, 316},
      {"112 level 2", [](Situation& s) { s.command = 112, s.power = 2999; }, 315},
      {"110 at full power", [](Situation& s) { s.command = 110, s.power = 3000; }, 314},
      {"111 without power", [](Situation& s) { s.command = 111, s.power = 999; }, kNoMove},
      {"122", [](Situation& s) { s.command = 122, s.power = 3000; }, 310},
      {"121", [](Situation& s) { s.command = 121, s.power = 2000; }, 309},
      {"120", [](Situation& s) { s.command = 120, s.power = 1000; }, 308},
      {"172", [](Situation& s) { s.command = 172, s.power = 3000; }, 321},
      {"171", [](Situation& s) { s.command = 171, s.power = 2000; }, 319},
      {"170", [](Situation& s) { s.command = 170, s.power = 1000; }, 317},
      {"a level whose rank fails gives way to the next",
       [](Situation& s) { s.command = 172, s.power = 3000, s.cancelLevel = 2, s.ranks = {{319, 2}}; }, 319},
      {"no super in the air", [](Situation& s) { s.command = 122, s.power = 3000, s.y = kAir; }, kNoMove},
      {"113 starts nothing", [](Situation& s) { s.command = 113, s.power = 3000; }, kNoMove},
      {"123 starts nothing", [](Situation& s) { s.command = 123, s.power = 3000; }, kNoMove},
      {"173 starts nothing", [](Situation& s) { s.command = 173, s.power = 3000; }, kNoMove},
      {"the computer's 100 starts nothing", [](Situation& s) { s.command = 100, s.power = 3000; }, kNoMove},
      {"not from a whiffed attack", [](Situation& s) { s.command = 170, s.power = 1000, s.action = 200; }, kNoMove},
  });
}

TEST_F(PolvActionSelectTest, TheSpecials) {
  // Heat of 500 or max mode picks the stronger 72 (heat 499 gives 251). The air versions of
  // 10/11/12 are 280/281/282. 280 passes or fails on 259's rank: ranking 280 itself at 2 still
  // fails at cancelLevel 2. A guarded attack (result 2) can be cut, a guard point (6) cannot.
  RunCases({
      {"72 with heat", [](Situation& s) { s.command = 72, s.heat = 500; }, 252},
      {"72 in max mode", [](Situation& s) { s.command = 72, s.maxMode = 1; }, 252},
      {"72 without heat", [](Situation& s) { s.command = 72, s.heat = 499; }, 251},
      {"70", [](Situation& s) { s.command = 70; }, 250},
      {"73 the quick grab", [](Situation& s) { s.command = 73; }, 283},
      {"72 in the air", [](Situation& s) { s.command = 72, s.heat = 500, s.y = kAir; }, kNoMove},
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 268},
      {"22 without heat", [](Situation& s) { s.command = 22; }, 267},
      {"20", [](Situation& s) { s.command = 20; }, 266},
      {"23 starts nothing", [](Situation& s) { s.command = 23, s.heat = 1000; }, kNoMove},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 261},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 260},
      {"10", [](Situation& s) { s.command = 10; }, 259},
      {"12 in the air", [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir; }, 282},
      {"11 in the air", [](Situation& s) { s.command = 11, s.y = kAir; }, 281},
      {"10 in the air", [](Situation& s) { s.command = 10, s.y = kAir; }, 280},
      {"the air dive is judged by the lunge's rank",
       [](Situation& s) { s.command = 10, s.y = kAir, s.cancelLevel = 2, s.ranks = {{280, 2}}; }, kNoMove},
      {"the air dive with the lunge's rank",
       [](Situation& s) { s.command = 10, s.y = kAir, s.cancelLevel = 2, s.ranks = {{259, 2}}; }, 280},
      {"30", [](Situation& s) { s.command = 30; }, 272},
      {"31", [](Situation& s) { s.command = 31; }, 289},
      {"32", [](Situation& s) { s.command = 32; }, 274},
      {"33", [](Situation& s) { s.command = 33; }, 273},
      {"30 in the air is in its leap", [](Situation& s) { s.command = 30, s.y = kAir; }, 272, 4},
      {"33 in the air is in its leap", [](Situation& s) { s.command = 33, s.y = kAir; }, 273, 4},
      {"not from a frame that cannot be cut", [](Situation& s) { s.command = 10, s.cancelable = false; }, kNoMove},
      {"from a guarded attack", [](Situation& s) { s.command = 20, s.action = 200, s.hitResult = 2; }, 266},
      {"not off a guard point", [](Situation& s) { s.command = 20, s.action = 200, s.hitResult = 6; }, kNoMove},
  });
}

// One air dash per jump, and it leaves the air jump free: the two in every
// order.
TEST_F(PolvActionSelectTest, TheAirDashAndTheAirJump) {
  // Air dashes and air actions are counted apart. airDashes 1 stops a second dash but not the air
  // jump; airActions 1 stops a second jump but not the dash. Commands 0 and 1 are screen
  // directions: with the opponent to the left (dx -160), 0 is the dash toward, 163.
  RunCases({
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = -41, s.action = 4; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40, s.action = 4; }, kNoMove},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -5, s.action = 4; }, 166},
      {"no second air dash", [](Situation& s) { s.command = 1, s.y = kAir, s.action = 4, s.airDashes = 1; }, kNoMove},
      {"an air dash after the air jump",
       [](Situation& s) { s.command = 0, s.y = kAir, s.action = 14, s.airActions = 1; }, 166},
      {"an air jump after the air dash",
       [](Situation& s) { s.command = 6, s.y = kAir, s.action = 165, s.airDashes = 1, s.stickX = 1; }, 15},
      {"no second air jump",
       [](Situation& s) { s.command = 6, s.y = kAir, s.action = 14, s.airActions = 1; }, kNoMove},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; },
       kNoMove},
      {"dash toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"toward an opponent on the left", [](Situation& s) { s.command = 0, s.dx = -160; }, 163},
      {"no dash from a whiffed attack", [](Situation& s) { s.command = 1, s.action = 200; }, kNoMove},
  });
  // The counts: the air dash is counted, the air action is not.
  Situation s;
  // In the air from a jump with command 1: the dash toward, 165, which must bump airDashes and
  // leave airActions at 0.
  s.command = 1, s.y = kAir, s.action = 4;
  Put(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().airDashes, 1);
  EXPECT_EQ(P1().airActions, 0);
  // A fresh Situation, so this row is grounded. The ground dash is counted in its own
  // groundDashes.
  Situation g;
  g.command = 1;
  Put(g);
  P1().ActionSelect();
  EXPECT_EQ(P1().groundDashes, 1);
}

TEST_F(PolvActionSelectTest, TheNormals) {
  // B splits at a distance of 70 either side: 69 gives the close 201 and 70 the far 202.
  // Down-forward B plays as down B (205) and down-back B has its own 211. D starts no normal on
  // the ground or in the air.
  RunCases({
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 4; }, 207},
      {"an air A that cannot start keeps B out",
       [](Situation& s) {
         // Only 208 is ranked, so the air A (207) fails at cancelLevel 2. The held B gets no turn
         // after it: the tick ends with nothing, unlike the grounded row that follows.
         s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 4, s.cancelLevel = 2, s.ranks = {{208, 2}};
       },
       kNoMove},
      {"a grounded A that cannot start leaves B its turn",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.cancelLevel = 2, s.ranks = {{202, 2}}; }, 202},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"close B behind", [](Situation& s) { s.buttons = kButtonB, s.dx = -69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"forward B", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.dx = 30; }, 210},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"down-back B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.stickX = -1; }, 211},
      {"down-forward B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.stickX = 1; }, 205},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir, s.action = 4; }, 208},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 4; }, 209},
      {"D starts no normal", [](Situation& s) { s.buttons = kButtonD; }, kNoMove},
      {"D in the air neither", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.action = 4; }, kNoMove},
      // The dash attacks from the hop of the forward dash after its frame 5.
      {"A in the hop", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 163, s.frame = 6; }, 230},
      {"B in the hop", [](Situation& s) { s.buttons = kButtonB, s.y = kAir, s.action = 163, s.frame = 6; }, 231},
      {"C in the hop", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 163, s.frame = 6; }, 232},
      {"A early in the hop is the air A",
       [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 163, s.frame = 5; }, 207},
      {"the hop asks for rank only",
       [](Situation& s) {
         // Ignoring cancelable, the hop checks only the rank, so C still gives 232. At frame 5 the
         // hop still gives the air A, so the dash attacks begin at frame 6.
         s.buttons = kButtonC, s.y = kAir, s.action = 163, s.frame = 6, s.cancelable = false;
       },
       232},
      {"a dash attack below the rank stops the tick",
       [](Situation& s) {
         // 231 is ranked but 230 is not. The failing A dash attack ends the selection before B is
         // looked at.
         s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 163, s.frame = 6, s.cancelLevel = 2,
         s.ranks = {{231, 2}};
       },
       kNoMove},
  });
}

TEST_F(PolvActionSelectTest, TheThrows) {
  // The ground throw needs C with a direction held and a distance under 30 either side: at 30, or
  // with no direction, C gives its normal 203. It also needs the opponent on the ground and not in
  // action 156 (157 passes).
  RunCases({
      {"ground throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"ground throw pulling back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -29; }, 220},
      {"too far", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no direction", [](Situation& s) { s.buttons = kButtonC, s.dx = 10; }, 203},
      {"an airborne opponent", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentY = -5; },
       203},
      {"a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 203},
      {"an opponent past its guards",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 157; }, 220},
      {"air throw",
       [](Situation& s) {
         // The air throw reaches 99; at 100 it falls back to air C, 209.
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 4, s.dx = 99, s.opponentY = -30;
       },
       248},
      {"air throw out of reach",
       [](Situation& s) {
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 4, s.dx = 100, s.opponentY = -30;
       },
       209},
      {"air throw with down held",
       [](Situation& s) {
         // Down held takes the air throw away even well inside reach (50).
         s.buttons = kButtonC, s.stickX = 1, s.stickY = 1, s.y = kAir, s.action = 4, s.dx = 50, s.opponentY = -30;
       },
       209},
      {"air throw at a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 4, s.dx = 50; }, 209},
      {"air throw at a reeling opponent",
       [](Situation& s) {
         // Action 59 is one of the opponent states that stops the air throw, even at height -30
         // and distance 50.
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 4, s.dx = 50, s.opponentY = -30,
         s.opponentAction = 59;
       },
       209},
  });
}

// Power below 1000: the double quarter back gives 110 + b, which nothing
// takes, and the button still starts its normal.
TEST_F(PolvActionSelectTest, AnUnpoweredSuperMotionLeavesTheNormal) {
  CharacterPolv& c = P1();
  c.facing = 1;
  c.power = 999;
  // Written as facing 1, the same facing set on the character just before, so the reader sees the
  // motion as written.
  HistoryWrite(c.inputHistory, c.inputHistoryPos, Entries("d db b d db b+B", 1), 10);
  c.CommandRead();
  // 111: the double quarter back's family with B's digit, read even without the power to use it.
  EXPECT_EQ(c.command, 111);
  // B marked as pressed for selection. With the opponent 160 away, past the 70 that splits the B
  // normals, it must start the far B, 202.
  c.pressed[1] = 1;
  P2().x = c.x + 160;
  c.ActionSelect();
  EXPECT_EQ(c.action, 202);
}

}  // namespace
