// Tilbor's command reader (input histories and the codes they give, with
// the power and form read at the scan) and its move selection (a situation
// in either form and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "support/motion_entries.h"
#include "tilbor_rig.h"

namespace {

constexpr int kNone = -1;
constexpr double kAir = -60;

class TilborSelectTest : public TilborRig {
 protected:
  void SetUp() override {
    TilborRig::SetUp();
    BothForms();
    SelectionTablesOpen();
  }
};

TEST_F(TilborSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int form;
    int16_t power;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // Back, down-back, down-forward twice: the supers of the change, in
      // either form and at any power; the highest button wins; window 135.
      {"b db df b db df+A", 0, 0, 0, 150},
      {"b db df b db df+CD", 1, 0, 0, 153},
      {"b db df b db df+B n*129", 0, 0, 0, 151},
      {"b db df b db df+B n*130", 0, 0, 0, 99},
      // The double quarter circle back counts in the first form with power,
      // forward in the second; otherwise the later scans read the motion.
      {"d db b d db b+B", 0, 1000, 0, 111},
      {"d db b d db b+B", 0, 999, 0, 31},
      {"d db b d db b+B", 1, 3000, 0, 31},
      {"d df f d df f+C", 1, 1000, 0, 102},
      // Closed, the double motion is read by the earlier of the later
      // scans: forward, down, down-forward.
      {"d df f d df f+C", 1, 999, 0, 22},
      {"d df f d df f+C", 0, 3000, 0, 22},
      {"d df f d df f n*83 n+A", 1, 1000, 0, 100},  // window 90
      {"d df f d df f n*84 n+A", 1, 1000, 0, 99},
      // The grab's motion, the leaps', the rushes', the scatters'.
      {"b db df+B", 0, 0, 0, 71},
      {"b db df n*86 n+A", 1, 0, 0, 70},
      {"f d df+A", 0, 0, 0, 20},
      {"f d df n n+C", 1, 0, 0, 22},
      {"d df f+B", 0, 0, 0, 11},
      {"d db b+A", 0, 0, 0, 30},
      {"b db d+C", 0, 0, 0, 42},
      // Each step needs its exact direction, and the button the last
      // direction or an entry after it.
      {"d df+C f", 0, 0, 0, 99},
      {"df df f+A", 0, 0, 0, 99},
      {"d df f+A n*42", 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 0, 99},
      {"n u", 0, 0, 0, 6},
      {"n u n n n n", 0, 0, 0, 99},
      // Down, down and the button: D only while getting up.
      {"n d n d n+D", 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 0, 99},
      {"n d n d n+C", 1, 0, 0, 52},
      {"n d n d n+B", 0, 0, 0, 51},
      {"n d n d n+A", 0, 0, 0, 50},
      // A code that starts nothing still ends the scan.
      {"n d n d df f+CD", 0, 0, 0, 13},
      {"n R n R", 0, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0},
  };
  HistoryCasesRun(cases, {37, 2}, [this](const Case& k) { P1().inSecondForm = k.form; });
}

// The shared situation and the form tilbor is in (tilbor at 240 facing
// right).
struct Situation : SelectSituation {
  int form = 0;
};
using Case = SelectCase<Situation>;

class TilborActionSelectTest : public TilborSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().inSecondForm = s.form; });
  }
};

TEST_F(TilborActionSelectTest, TheReleaseAndTheSupersOfEachForm) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air", [](Situation& s) { s.command = 52, s.maxMode = 1, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release without a connection", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release after a clash, max mode or not",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"release absorbed", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 7; }, 167},
      {"release on the rank of 167",
       [](Situation& s) { s.command = 52, s.heat = 500, s.hitResult = 3, s.cancelLevel = 2, s.ranks = {{167, 2}}; },
       167},
      // The buff and the supers that change the form: the first form only,
      // on the ground, the highest level the power pays for.
      {"buff", [](Situation& s) { s.command = 153, s.power = 3000; }, 307},
      {"buff at 2999", [](Situation& s) { s.command = 153, s.power = 2999; }, kNone},
      {"buff in the second form", [](Situation& s) { s.command = 153, s.power = 3000, s.form = 1; }, kNone},
      {"152 at full power", [](Situation& s) { s.command = 152, s.power = 3000; }, 310},
      {"152 at 2500", [](Situation& s) { s.command = 152, s.power = 2500; }, 309},
      {"151 at full power", [](Situation& s) { s.command = 151, s.power = 3000; }, 309},
      {"150 at full power", [](Situation& s) { s.command = 150, s.power = 3000; }, 308},
      {"152 at 900", [](Situation& s) { s.command = 152, s.power = 900; }, kNone},
      {"150 in the air", [](Situation& s) { s.command = 150, s.power = 1000, s.y = kAir; }, kNone},
      {"150 in the second form", [](Situation& s) { s.command = 150, s.power = 3000, s.form = 1; }, kNone},
      // Out of a rush that hit clean the ranks are waived; guarded they
      // are not.
      {"out of a rush that hit",
       [](Situation& s) {
         s.command = 150, s.power = 1000, s.action = 254, s.hitResult = 3, s.cancelLevel = 5, s.ranks = {{308, 1}};
       },
       308},
      {"out of a rush guarded",
       [](Situation& s) {
         s.command = 150, s.power = 1000, s.action = 254, s.hitResult = 2, s.cancelLevel = 5, s.ranks = {{308, 1}};
       },
       kNone},
      {"out of a normal that hit",
       [](Situation& s) {
         s.command = 150, s.power = 1000, s.action = 201, s.hitResult = 3, s.cancelLevel = 5, s.ranks = {{308, 1}};
       },
       kNone},
      // The rushing supers in the second form, the blows in the first.
      {"102", [](Situation& s) { s.command = 102, s.power = 3000, s.form = 1; }, 305},
      {"102 at 2000", [](Situation& s) { s.command = 102, s.power = 2000, s.form = 1; }, 304},
      {"100", [](Situation& s) { s.command = 100, s.power = 1000, s.form = 1; }, 303},
      {"100 in the first form", [](Situation& s) { s.command = 100, s.power = 3000; }, kNone},
      {"112", [](Situation& s) { s.command = 112, s.power = 3000; }, 302},
      {"111 at full power", [](Situation& s) { s.command = 111, s.power = 3000; }, 301},
      {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 300},
      {"110 in the second form", [](Situation& s) { s.command = 110, s.power = 1000, s.form = 1; }, kNone},
      {"110 in the air", [](Situation& s) { s.command = 110, s.power = 1000, s.y = kAir; }, kNone},
  });
}

TEST_F(TilborActionSelectTest, TheSpecialsOfEachForm) {
  TilborUnderTest& c = P1();
  RunCases({
      // The leaps, on the ground or late in the air; the first form only.
      {"20", [](Situation& s) { s.command = 20; }, 256},
      {"21", [](Situation& s) { s.command = 21; }, 257},
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 258},
      {"22 without heat", [](Situation& s) { s.command = 22, s.heat = 499; }, 257},
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, 256, 9},
      {"21 in the air", [](Situation& s) { s.command = 21, s.y = kAir; }, 257, 9},
      {"20 in the second form", [](Situation& s) { s.command = 20, s.form = 1; }, kNone},
      {"the middle leap cannot start, the light one is not tried",
       [](Situation& s) { s.command = 21, s.cancelLevel = 2, s.ranks = {{257, 1}, {256, 2}}; }, kNone},
      // The scatters and the rushes on the ground.
      {"30", [](Situation& s) { s.command = 30; }, 259},
      {"32 with heat", [](Situation& s) { s.command = 32, s.maxMode = 1; }, 261},
      {"32 without heat", [](Situation& s) { s.command = 32; }, 260},
      {"30 in the air", [](Situation& s) { s.command = 30, s.y = kAir; }, kNone},
      {"10", [](Situation& s) { s.command = 10; }, 253},
      {"11", [](Situation& s) { s.command = 11; }, 254},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 255},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 254},
      {"10 in the second form", [](Situation& s) { s.command = 10, s.form = 1; }, kNone},
      // The grabs: one per button in the first form, the one grab in the
      // second; all on the rank of 250.
      {"70", [](Situation& s) { s.command = 70; }, 250},
      {"71", [](Situation& s) { s.command = 71; }, 263},
      {"72", [](Situation& s) { s.command = 72; }, 264},
      {"71 in the second form", [](Situation& s) { s.command = 71, s.form = 1; }, 250},
      {"72 in the second form", [](Situation& s) { s.command = 72, s.form = 1; }, 250},
      {"72 on the rank of 250",
       [](Situation& s) { s.command = 72, s.cancelLevel = 1, s.ranks = {{250, 1}, {264, 0}}; }, 264},
      {"72 below the rank of 250",
       [](Situation& s) { s.command = 72, s.cancelLevel = 1, s.ranks = {{250, 0}, {264, 1}}; }, kNone},
      {"70 in the air", [](Situation& s) { s.command = 70, s.y = kAir; }, kNone},
  });
  // The strong leap started in the air pays its heat on its first tick.
  Situation s;
  s.command = 22;
  s.heat = 500;
  s.y = kAir;
  SituationPut(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, 258);
  EXPECT_EQ(c.frame, 9);
  EXPECT_EQ(c.actionVarC, 1);
}

TEST_F(TilborActionSelectTest, DashesAirJumpsAndButtons) {
  RunCases({
      {"run", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"back step behind", [](Situation& s) { s.command = 1, s.dx = -30; }, 164},
      {"air dash toward above 40", [](Situation& s) { s.command = 1, s.y = -41; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air dash away at any height", [](Situation& s) { s.command = 0, s.y = -1; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"none out of the air just guard",
       [](Situation& s) { s.command = 0, s.y = kAir, s.action = kActionJustGuardAir; }, kNone},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = 1; }, 15},
      {"one air action a jump", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
      // Out of the run the buttons strike at once, unless back is held.
      {"run A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.cancelable = false; }, 230},
      {"run down C", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.stickY = 1; }, 235},
      {"run back B", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.stickX = -1; }, 202},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"remembered down A", [](Situation& s) { s.buttons = kButtonA, s.bufferedDash = 0x04; }, 204},
      {"B near", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"B at 70", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"buffered C", [](Situation& s) { s.bufferedDash = kButtonC; }, 203},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw of a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 203},
      {"throw in the second form", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.form = 1; },
       220},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir; }, 209},
      {"air A that may not start keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.cancelLevel = 2, s.ranks = {{208, 2}}; },
       kNone},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -10; }, 248},
      {"air throw with down is C",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = 1, s.dx = 50, s.opponentY = -10; },
       209},
      {"no air throw of a reeling opponent",
       [](Situation& s) {
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -10, s.opponentAction = 60;
       },
       209},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
