// Welta's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "welta_rig.h"

namespace {

// The expected result of a case in which no move starts.
constexpr int kNone = -1;
// A height above the ground: y is 0 on the ground and negative above it, so -60 puts welta in the
// air for the cases that set it.
constexpr double kAir = -60;

using WeltaSelectTest = OpenSelectionTest<WeltaRig>;

// Each motion is a space-separated list of stick entries: n, d, f, b, u and their diagonals, with
// R and L for the screen-side taps. A "+X" entry adds a button to that entry, and "*k" repeats an
// entry k times. The window cases count entries: "d df f d df f n*63 n+A" is 6 + 63 + 1 = 70
// entries and still reads 100, while 64 repeats make 71 and fall out of window 70. Likewise 3 + 51
// + 1 = 55 fits window 55, and 4 + 80 + 1 = 85 fits window 90.
TEST_F(WeltaSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    // The input history in the notation above.
    const char* motion;
    // Player 1's power when the history is read; the secret and the double motions test their
    // thresholds at one below and at the limit.
    int16_t power;
    // The command code the reader is expected to give.
    int16_t code;
  } cases[] = {
      // The secret motion: exactly full power, C on an entry after the last
      // down (C with it completes the heat release's instead).
      {"n d n d n d n+C", 3000, 92},
      {"n d n d n d n+C", 2999, 52},
      {"n d n d n d+C", 3000, 52},
      {"n d n d n d n*40 n+C", 3000, 92},
      // The double forward down-back reads before the supers, from 1000,
      // and hides what comes after it.
      {"f df db f df db+B", 1000, 161},
      {"f df db f df db+B", 999, 99},
      {"d db b d db b+C", 1000, 112},
      {"d db b d db b+C", 999, 32},
      {"d df f d df f+A", 1000, 100},
      {"d df f d df f n*63 n+A", 1000, 100},  // window 70
      {"d df f d df f n*64 n+A", 1000, 99},
      // The families of three directions; the button on the last direction
      // completes at once.
      {"b db df+C", 0, 72},
      {"f d df+B", 0, 21},
      {"d df f+A", 0, 10},
      {"d df f n*51 n+A", 0, 10},  // window 55
      {"d df f n*52 n+A", 0, 99},
      {"d db b+D", 0, 33},
      {"n u", 0, 6},
      // Down, down, then the button in a later entry.
      {"n d n d n+D", 0, 53},
      {"n d n d n+C", 0, 52},
      {"n d n d n*80 n+B", 0, 51},  // window 90
      {"n d n d+A", 0, 99},
      {"n R n R", 0, 1},
      {"n L n L", 0, 0},
  };
  // The rig's helper plays each motion with its power and checks the code it gives.
  HistoryCasesRun(cases);
}

using Case = SelectCase<SelectSituation>;

// Selection cases share one situation type, so this fixture fixes it once for every test below.
class WeltaActionSelectTest : public WeltaSelectTest {
 protected:
  // Each case is a name, a lambda that fills in the situation from its defaults, and the action
  // expected to start (or kNone).
  void RunCases(const std::vector<Case>& cases) { SelectCasesRun<SelectSituation>(cases); }
};

// The supers are tiered by power and place. With command 102, 3000 gives 300 on the ground or in
// the air, while 2999 drops to 304. With command 101, 3000 gives 306 in the air but 304 on the
// ground, and 1999 drops to 303.
TEST_F(WeltaActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  // The lambdas chain their assignments with the comma operator, so each setup is a single
  // expression statement.
  RunCases({
      {"release after a hit", [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release in the air",
       [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](SelectSituation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release after a clash", [](SelectSituation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; },
       kNone},
      // No life condition on the secret super.
      {"secret at full life", [](SelectSituation& s) { s.command = 92, s.power = 3000; }, 309},
      {"secret in the air", [](SelectSituation& s) { s.command = 92, s.power = 3000, s.y = kAir; }, kNone},
      {"102 at 3000", [](SelectSituation& s) { s.command = 102, s.power = 3000; }, 300},
      {"102 at 3000 in the air", [](SelectSituation& s) { s.command = 102, s.power = 3000, s.y = kAir; }, 300},
      {"102 at 2999", [](SelectSituation& s) { s.command = 102, s.power = 2999; }, 304},
      {"101 at 3000 in the air", [](SelectSituation& s) { s.command = 101, s.power = 3000, s.y = kAir; }, 306},
      {"101 at 3000 on the ground", [](SelectSituation& s) { s.command = 101, s.power = 3000; }, 304},
      {"101 at 1999", [](SelectSituation& s) { s.command = 101, s.power = 1999; }, 303},
      {"100 at 2999", [](SelectSituation& s) { s.command = 100, s.power = 2999; }, 303},
      // In the air at 2999 every super row fails; B gives the air B.
      {"101 at 2999 in the air with B",
       [](SelectSituation& s) { s.command = 101, s.power = 2999, s.y = kAir, s.buttons = kButtonB; }, 208},
      {"112 at 3000", [](SelectSituation& s) { s.command = 112, s.power = 3000; }, 303},
      {"112 at 2999", [](SelectSituation& s) { s.command = 112, s.power = 2999; }, kNone},
      {"103 starts nothing", [](SelectSituation& s) { s.command = 103, s.power = 3000; }, kNone},
      {"160 starts nothing", [](SelectSituation& s) { s.command = 160, s.power = 3000; }, kNone},
  });
}

// Heat of 500 picks the heated versions: 72 gives 267 over 266, and 22 gives 257 over 256. Command
// 12 needs heat and starts nothing without it.
TEST_F(WeltaActionSelectTest, TheSpecialsAndTheHops) {
  // A rank entry of {id, 0} with cancelLevel 1 keeps that id from starting; here it keeps the air
  // palm strike out and, for the hops, keeps the away hop from replacing a ranked-out toward hop.
  RunCases({
      {"72 with heat", [](SelectSituation& s) { s.command = 72, s.heat = 500; }, 267},
      {"72 without heat", [](SelectSituation& s) { s.command = 72; }, 266},
      {"70", [](SelectSituation& s) { s.command = 70; }, 266},
      {"73 starts nothing", [](SelectSituation& s) { s.command = 73, s.heat = 500; }, kNone},
      {"22 with heat", [](SelectSituation& s) { s.command = 22, s.heat = 500; }, 257},
      {"22 without heat", [](SelectSituation& s) { s.command = 22; }, 256},
      {"21", [](SelectSituation& s) { s.command = 21; }, 256},
      {"20 in the air", [](SelectSituation& s) { s.command = 20, s.y = kAir; }, kNone},
      {"32", [](SelectSituation& s) { s.command = 32; }, 265},
      {"31", [](SelectSituation& s) { s.command = 31; }, 264},
      {"30", [](SelectSituation& s) { s.command = 30; }, 263},
      {"12 with heat", [](SelectSituation& s) { s.command = 12, s.heat = 500; }, 251},
      {"12 without heat", [](SelectSituation& s) { s.command = 12; }, kNone},
      {"11 starts nothing", [](SelectSituation& s) { s.command = 11; }, kNone},
      {"10", [](SelectSituation& s) { s.command = 10; }, 250},
      {"10 in the air", [](SelectSituation& s) { s.command = 10, s.y = kAir; }, 253},
      {"10 in the air, the palm strike's rank tested",
       [](SelectSituation& s) { s.command = 10, s.y = kAir, s.ranks = {{250, 0}}, s.cancelLevel = 1; }, kNone},
      {"6 starts nothing in the air", [](SelectSituation& s) { s.command = 6, s.y = kAir; }, kNone},
      // The hops; no air dash by command.
      {"hop toward", [](SelectSituation& s) { s.command = 1; }, kActionForwardDash},
      {"hop away", [](SelectSituation& s) { s.command = 0; }, kActionBackStep},
      {"at the same x the facing decides", [](SelectSituation& s) { s.command = 1, s.dx = 0; }, kActionForwardDash},
      {"no back hop when the toward hop is ranked out",
       [](SelectSituation& s) { s.command = 1, s.ranks = {{kActionForwardDash, 0}}, s.cancelLevel = 1; }, kNone},
      {"no air dash", [](SelectSituation& s) { s.command = 1, s.y = kAir; }, kNone},
  });
}

// A hop either way counts a ground dash, also when a tap again during the
// hop runs it on from the frame it is in.
TEST_F(WeltaActionSelectTest, EitherHopCountsAGroundDash) {
  // One hop direction: the command that selects it and the hop action expected.
  struct Row {
    const char* name;
    int16_t command;
    uint16_t hop;
  };
  // Both directions run the same two selects; only the command and the expected hop differ.
  for (const Row& row : {Row{"toward", 1, kActionForwardDash}, Row{"away", 0, kActionBackStep}}) {
    SCOPED_TRACE(row.name);
    // Each row starts from a default situation, with welta free on the ground.
    SelectSituation s;
    s.command = row.command;
    SituationPut(s);
    // The first select starts the hop from nothing and counts one ground dash.
    P1().ActionSelect();
    ASSERT_EQ(P1().action, row.hop);
    EXPECT_EQ(P1().groundDashes, 1);
    // The second select puts welta already in the hop at frame 2 with the same command again.
    s.action = row.hop;
    s.frame = 2;
    SituationPut(s);
    // The hop is run on rather than restarted: the frame stays 2, and the dash count still reads 1
    // rather than 2.
    P1().ActionSelect();
    EXPECT_EQ(P1().action, row.hop);
    EXPECT_EQ(P1().frame, 2);
    EXPECT_EQ(P1().groundDashes, 1);
  }
}

// On the ground, B picks by distance: 109.9 either side gives the close 201, while 110 gives the
// far 202. Down, held on the stick or buffered, turns A, B and C into their crouching versions.
TEST_F(WeltaActionSelectTest, TheButtonsByTheSituation) {
  // Any button that can start a move is judged a press only when its pressed byte has the value
  // the rig uses by default; a byte of 2 counts as no press.
  RunCases({
      {"air A", [](SelectSituation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air A ranked out keeps B and C out",
       [](SelectSituation& s) {
         // In the air, the ranked-out A ends the selection, so the B and C held with it start
         // nothing, unlike the ground case below.
         s.buttons = kButtonA | kButtonB | kButtonC, s.y = kAir, s.ranks = {{207, 0}}, s.cancelLevel = 1;
       },
       kNone},
      {"air C", [](SelectSituation& s) { s.buttons = kButtonC, s.y = kAir; }, 209},
      {"A", [](SelectSituation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](SelectSituation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"A with a buffered down", [](SelectSituation& s) { s.bufferedDash = kButtonA | 0x04; }, 204},
      {"B close", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = 109.9; }, 201},
      {"B at 110", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = 110; }, 202},
      {"B close behind", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = -109.9; }, 201},
      {"B close, 201 ranked out", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = 50, s.ranks = {{201, 0}},
                                                           s.cancelLevel = 1; },
       202},
      {"down B", [](SelectSituation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"C", [](SelectSituation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](SelectSituation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      // A button that cannot start passes to the next on the ground.
      {"A ranked out gives way to C",
       [](SelectSituation& s) { s.buttons = kButtonA | kButtonC, s.ranks = {{200, 0}}, s.cancelLevel = 1; }, 203},
      {"a byte of 2 is no press", [](SelectSituation& s) { s.buttons = kButtonA, s.pressedValue = 2; }, kNone},
      {"down with both buffers' downs keeps the standing C out",
       [](SelectSituation& s) {
         // Here 0x04 is the down bit, as in kDownKey. With down on the stick and in both buffers,
         // C maps only to the crouching 206, and ranking 206 out leaves no move rather than
         // falling back to the standing 203.
         s.buttons = kButtonC, s.stickY = 1, s.bufferedAttack = 0x04, s.bufferedDash = 0x04, s.action = 200,
         s.hitResult = 2, s.ranks = {{206, 0}}, s.cancelLevel = 1;
       },
       kNone},
      {"D starts nothing", [](SelectSituation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
