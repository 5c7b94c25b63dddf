// Fendro's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "fendro_rig.h"
#include "support/motion_entries.h"

namespace {

constexpr int kNone = -1;
constexpr double kAir = -60;

class FendroSelectTest : public FendroRig {
 protected:
  void SetUp() override {
    FendroRig::SetUp();
    Fighters(ProfileSequences());
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(FendroSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    int16_t code;
  } cases[] = {
      // The button motions, each with the presses that throw it away.
      {"n+A n n+A f n+B n+C", 0, 90},
      {"n+A n+B n n+A f n+B n+C", 0, 99},
      {"n+A n n+AD f n+B n+C", 0, 99},
      {"n+A n n+A f n+A n+B n+C", 0, 99},
      {"n+A n n+A f n+B n+C n*129", 0, 90},  // window 135
      {"n+A n n+A f n+B n+C n*130", 0, 99},
      {"f n+B n+A f n n+A", 0, 91},
      // Thrown away, it leaves the two forward taps with a button after
      // them, read later.
      {"f n+AB n+A f n n+A", 0, 60},
      {"f n+B n+A f n n+AC", 0, 62},
      {"n+A n n+A b n+B n+C", 0, 93},
      {"n+B n n+A d n+A n+B", 0, 94},
      {"n+B n n+A d n+B n+A n+B", 0, 99},
      {"n+B n n+A d n+AB n+B", 0, 94},
      // The whole history long: the first B hides every later code while
      // it stays in the window.
      {"n+B n n+A b n+B n+A", 0, 98},
      {"n+B n n+A b n+B n+A n d n d n+C", 0, 98},
      {"n+B n n+A b n+B n+A n*174", 0, 98},
      {"n+B n n+A b n+B n+A n*175", 0, 99},
      // Three taps down then C are read before the heat release's two.
      {"n d n d n d n+C", 0, 92},
      {"n d n d n+C", 0, 52},
      {"n d n d+C", 0, 99},
      {"n d n d n+D", 0, 53},
      {"n d n d n+B", 0, 51},
      {"n d n d n*85 n+A", 0, 50},  // window 90
      {"n d n d n*86 n+A", 0, 99},
      // The double quarter circle forward with B and C, or after C.
      {"d df f d df f+B n+C", 0, 95},
      {"d df f d df f n+B n+C", 0, 95},
      {"n+C d df f d df f", 0, 97},
      // The half circle forward: a button with the forward, or after it.
      {"d db b df f+A", 0, 160},
      {"d db b df f n+B", 0, 171},
      {"f df db f df db n+C", 0, 162},
      {"b db df b db df n+A", 0, 150},
      // The quarter circle forward turned back: a button with the back, or
      // after it.
      {"d df f db b+A", 0, 160},
      {"d df f db b n+C", 0, 142},
      {"b f df db n+C", 0, 132},
      {"f b db df n+A", 0, 120},
      {"d db b d db b+C", 0, 112},
      {"d df f d df f+A", 0, 100},
      // The half circle read first hides a double quarter circle in it.
      {"d db b d db b d df f d df f+B", 0, 171},
      {"f df db n+B", 0, 81},
      {"b db df+C", 0, 72},
      // Down, forward, down-forward takes only C, and hides the forward,
      // down, down-forward read after it.
      {"d f df+C", 0, 96},
      {"d f d df+C", 0, 96},
      {"f d df+C", 0, 22},
      {"d f df+B", 0, 99},
      {"f d df+A", 0, 20},
      {"d df f+B", 0, 11},
      {"d df f n*66 n+C", 0, 12},  // window 70
      {"d df f n*67 n+C", 0, 99},
      {"d df+C f", 0, 99},
      {"df f+A", 0, 99},
      {"b db d+C", 0, 42},
      {"d db b+A", 0, 30},
      // A motion with D gives a code that starts nothing.
      {"d df f+D", 0, 13},
      {"n u", 0, 6},
      {"n u n n n n", 0, 99},
      {"n f n f+B", 0, 61},
      {"n f n f n+C", 0, 62},
      {"n R n R", 0, 1},
      {"n L n L", 0, 0},
      {"n DR n R", 0, 99},
  };
  HistoryCasesRun(cases);
}

// --- The move selection ---

// The shared situation, and fendro's flight (fendro at 240 facing right).
struct Situation : SelectSituation {
  int32_t flightTime = 0;
};
using Case = SelectCase<Situation>;

class FendroActionSelectTest : public FendroSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().flightTime = s.flightTime; });
  }
};

TEST_F(FendroActionSelectTest, TheReleaseAndTheSupers) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release after a clash, even in max mode",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"the chain", [](Situation& s) { s.command = 132, s.power = 3000; }, 316},
      {"no chain short of full", [](Situation& s) { s.command = 132, s.power = 2999; }, kNone},
      {"130 starts nothing", [](Situation& s) { s.command = 130, s.power = 3000; }, kNone},
      {"the leap", [](Situation& s) { s.command = 112, s.power = 3000; }, 314},
      {"110 starts nothing", [](Situation& s) { s.command = 110, s.power = 3000; }, kNone},
      {"the leap in the air", [](Situation& s) { s.command = 112, s.power = 3000, s.y = kAir; }, kNone},
      // The salvo and the drop take the highest level the gauge allows.
      {"102 at 2500", [](Situation& s) { s.command = 102, s.power = 2500; }, 301},
      {"102 full", [](Situation& s) { s.command = 102, s.power = 3000; }, 302},
      {"100 full", [](Situation& s) { s.command = 100, s.power = 3000; }, 300},
      {"102 at 900", [](Situation& s) { s.command = 102, s.power = 900; }, kNone},
      {"122 full", [](Situation& s) { s.command = 122, s.power = 3000; }, 305},
      {"121 full", [](Situation& s) { s.command = 121, s.power = 3000; }, 304},
      {"122 at 1000", [](Situation& s) { s.command = 122, s.power = 1000; }, 303},
      {"a whiffed attack is not cut short", [](Situation& s) { s.command = 120, s.power = 1000, s.action = 201; },
       kNone},
      {"a guarded attack is",
       [](Situation& s) { s.command = 120, s.power = 1000, s.action = 201, s.hitResult = 2; }, 303},
      {"the super's rank", [](Situation& s) { s.command = 120, s.power = 1000, s.cancelLevel = 2; }, kNone},
  });
}

TEST_F(FendroActionSelectTest, TheSpecials) {
  RunCases({
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 261},
      {"22 without heat", [](Situation& s) { s.command = 22; }, 259},
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, kNone},
      {"30 in the air", [](Situation& s) { s.command = 30, s.y = kAir; }, 265},
      {"32 in the air with heat", [](Situation& s) { s.command = 32, s.heat = 500, s.y = kAir; }, 265},
      {"32 with heat", [](Situation& s) { s.command = 32, s.maxMode = 1; }, 255},
      {"32 without heat", [](Situation& s) { s.command = 32; }, 254},
      {"31", [](Situation& s) { s.command = 31; }, 254},
      {"30", [](Situation& s) { s.command = 30; }, 253},
      {"72", [](Situation& s) { s.command = 72; }, 258},
      {"71", [](Situation& s) { s.command = 71; }, 257},
      {"70", [](Situation& s) { s.command = 70; }, 256},
      {"70 in the air", [](Situation& s) { s.command = 70, s.y = kAir; }, kNone},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"12 with heat in the air", [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir; }, 264},
      {"12 without heat", [](Situation& s) { s.command = 12, s.heat = 499; }, 251},
      {"11 in the air", [](Situation& s) { s.command = 11, s.y = kAir; }, 263},
      {"10", [](Situation& s) { s.command = 10; }, 250},
      {"10 in the air", [](Situation& s) { s.command = 10, s.y = kAir; }, 262},
      {"96 starts nothing", [](Situation& s) { s.command = 96, s.heat = 1000; }, kNone},
      {"13 starts nothing", [](Situation& s) { s.command = 13, s.heat = 1000; }, kNone},
  });
}

TEST_F(FendroActionSelectTest, DashesAndAirJumps) {
  RunCases({
      // Toward the opponent (ahead, to the right) or away.
      {"run", [](Situation& s) { s.command = 1; }, 163},
      {"back hop", [](Situation& s) { s.command = 0; }, 164},
      {"at the same x the facing decides", [](Situation& s) { s.command = 1, s.dx = 0; }, 163},
      {"air dash toward above 40", [](Situation& s) { s.command = 1, s.y = -41; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"in a flight at any height", [](Situation& s) { s.command = 1, s.y = -10, s.flightTime = 5; }, 165},
      {"air dash away at any height", [](Situation& s) { s.command = 0, s.y = -1; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"not out of the air just guard",
       [](Situation& s) { s.command = 0, s.y = kAir, s.action = kActionJustGuardAir; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = 1; }, 15},
      {"air jump back", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
      {"one air action a jump", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
}

TEST_F(FendroActionSelectTest, TheButtonsAndTheFlight) {
  RunCases({
      // Out of the run the buttons strike at once, unless back is held.
      {"run A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.cancelable = false; }, 230},
      {"run B", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.cancelable = false; }, 231},
      {"run C", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.cancelable = false; }, 232},
      {"run back A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.stickX = -1; }, 200},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"remembered down A", [](Situation& s) { s.buttons = kButtonA, s.bufferedDash = 0x04; }, 204},
      {"B near", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"B at 70", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"B behind", [](Situation& s) { s.buttons = kButtonB, s.dx = -69; }, 201},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"buffered C", [](Situation& s) { s.bufferedDash = kButtonC; }, 203},
      // The throw: a direction held, strictly closer than 40, an opponent
      // neither reeling, held nor guarding.
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 39; }, 220},
      {"no throw at 40", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 40; }, 203},
      {"no throw without a direction", [](Situation& s) { s.buttons = kButtonC, s.dx = 10; }, 203},
      {"no throw of a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 203},
      {"throw of an opponent in a move",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 157; }, 220},
      // The air normals; the air forward C needs the stick level.
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir; }, 208},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir; }, 209},
      {"air forward C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1; }, 210},
      {"air forward C with down", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = 1; },
       209},
      {"air A that may not start",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.cancelLevel = 2, s.ranks = {{208, 2}}; },
       kNone},
      {"air A out of the flight",
       [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 179, s.flightTime = 500; }, 207},
      // D takes off; not while a flight still has time, which the ground
      // clears; after a flight that ran out, again in the air.
      {"D", [](Situation& s) { s.buttons = kButtonD; }, 179},
      {"D on the ground after a flight", [](Situation& s) { s.buttons = kButtonD, s.flightTime = 5; }, 179},
      {"D in a flight", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.flightTime = 5; }, kNone},
      {"D after a flight ran out", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.flightTime = -1; }, 179},
      {"D out of a frame that cannot be cut", [](Situation& s) { s.buttons = kButtonD, s.cancelable = false; },
       kNone},
  });
}

}  // namespace
