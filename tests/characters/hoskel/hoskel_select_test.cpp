// Hoskel's command reader (input histories and the codes they give) and its
// move selection (a situation, the power level and the move it starts, or
// none).
#include <gtest/gtest.h>

#include <vector>

#include "hoskel_rig.h"

namespace {

// The expected move for a situation that starts nothing; each selection row is compared against
// it.
constexpr int kNone = -1;
// A height off the ground for the airborne rows. A negative y is in the air here, and -60 is high
// enough for the toward air dash that -40 is too low for.
constexpr double kAir = -60;

using HoskelSelectTest = OpenSelectionTest<HoskelRig>;

// Each row gives the command reader one history, with hoskel's power, height and action set, and
// expects a single code. Where nothing completes inside its window the reader gives 99. For
// example, "b db df+C n*57" holds 3 + 57 = 60 entries, inside a window of 60, while n*58 makes 61
// and gives 99.
TEST_F(HoskelSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    // Space-separated entries, oldest first. "+X" adds button X to an entry and "n*K" stands for K
    // neutral entries, so "d df f+A n*42" is 3 + 42 = 45 entries against a window of 45, and n*43
    // passes it.
    const char* motion;
    // Read while the scan runs. 1000 is the least that lets a double quarter circle give 110, 112
    // or 101. At 999 the same keys give 30, or 22 from the f d df found first inside the forward
    // motion.
    int16_t power;
    double y;
    // The current action. Only kActionGetUp is used besides 0, and it alone lets "n d n d n+D"
    // read as 53 rather than 99.
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The double quarter circles read their power as the scan runs.
      {"d db b d db b+A", 1000, 0, 0, 110},
      {"d db b d db b+C", 1000, kAir, 0, 112},
      {"d db b d db b+A", 999, 0, 0, 30},
      {"d df f d df f+B", 1000, 0, 0, 101},
      {"d df f d df f+C", 999, 0, 0, 22},  // f d df inside it comes first
      // The secret: C, then both quarter circles, complete on the last
      // forward; its C counts only at full power; a button on the last
      // forward gives the double quarter circle, read first.
      {"n+C d df f d df f", 3000, 0, 0, 97},
      {"n+C d df f d df f n*20", 3000, 0, 0, 97},
      {"n+C d df f d df f", 2999, 0, 0, 99},
      {"n+C d df f d df f+A", 3000, 0, 0, 100},
      {"d df f d df f", 3000, 0, 0, 99},
      // The specials by family and window.
      {"b db df+A", 0, 0, 0, 70},
      {"b db df+C n*57", 0, 0, 0, 72},  // window 60
      {"b db df+C n*58", 0, 0, 0, 99},
      {"f d df+B", 0, 0, 0, 21},
      {"d df f+D", 0, 0, 0, 13},
      {"d df f+A n*42", 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 0, 99},
      {"b db d+C", 0, 0, 0, 42},
      {"d db b+B", 0, 0, 0, 31},
      {"d db b+D", 0, 0, 0, 33},
      {"n u", 0, 0, 0, 6},
      // Down, down, then the button in a later entry; D only while getting
      // up.
      {"n d n d n+D", 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 0, 99},
      {"n d n d n*85 n+C", 0, 0, 0, 52},  // window 90
      {"n d n d n*40 n+B", 0, 0, 0, 51},  // window 45
      {"n d n d n*41 n+A", 0, 0, 0, 99},
      {"n R n R", 0, 0, 0, 1},
      {"n L n L", 0, 0, 0, 0},
  };
  // The secret rows fix the order of the checks. A on the last forward gives 100 ahead of the
  // secret 97, and trailing neutral entries do not undo 97. Below 3000 power, or without the
  // leading C, the same motion ends in 99.
  HistoryCasesRun(cases);
}

// The shared situation and hoskel's power level (hoskel at 240 facing
// right).
struct Situation : SelectSituation {
  // Hoskel's power level, with the same default of 3 that the rig's Start uses. The selection rows
  // vary it to show which moves it gates.
  int32_t level = 3;
};
using Case = SelectCase<Situation>;

// Selection tests that also copy each row's power level onto player 1 before the move is chosen.
class HoskelActionSelectTest : public HoskelSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    // The lambda runs on each built situation and is the only place s.level reaches the character,
    // so a row that leaves level alone selects at 3.
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().powerLevel = s.level; });
  }
};

// The release and the secret depend on the state they start from. 52 gives 167 only out of action
// 201 with hitResult 3. The secret 97 needs 3000 power, life under 3333 and the ground, and out of
// 201 it fails only when hitResult is 6.
TEST_F(HoskelActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  // The supers by power: 102 gives 302 at 3000 and 301 at 2999, and 111 gives 303 at 1000. 103 and
  // 113 start nothing even at 3000, and 100 starts nothing in the air.
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"secret", [](Situation& s) { s.command = 97, s.power = 3000, s.life = 3332; }, 306},
      {"secret out of a whiffed attack", [](Situation& s) { s.command = 97, s.power = 3000, s.life = 100, s.action = 201; },
       306},
      {"no secret after a guard point",
       [](Situation& s) { s.command = 97, s.power = 3000, s.life = 100, s.action = 201, s.hitResult = 6; }, kNone},
      {"secret at 3333 life", [](Situation& s) { s.command = 97, s.power = 3000, s.life = 3333; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 97, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"102 level 3", [](Situation& s) { s.command = 102, s.power = 3000; }, 302},
      {"102 with 2999", [](Situation& s) { s.command = 102, s.power = 2999; }, 301},
      {"100 at full power", [](Situation& s) { s.command = 100, s.power = 3000; }, 300},
      {"112", [](Situation& s) { s.command = 112, s.power = 3000; }, 305},
      {"111 with 1000", [](Situation& s) { s.command = 111, s.power = 1000; }, 303},
      {"103 starts nothing", [](Situation& s) { s.command = 103, s.power = 3000; }, kNone},
      {"113 starts nothing", [](Situation& s) { s.command = 113, s.power = 3000; }, kNone},
      {"100 in the air", [](Situation& s) { s.command = 100, s.power = 1000, s.y = kAir; }, kNone},
  });
}

// Level gates the specials: 70 needs level 1 and 20 needs level 2, while 30 and 32 give 268 even
// at level 0. The rows for 72, 22 and 12 give 266, 262 or 252 only with heat, and otherwise 265,
// 261 or 251.
TEST_F(HoskelActionSelectTest, TheSpecialsByLevel) {
  RunCases({
      {"punches at level 0", [](Situation& s) { s.command = 70, s.level = 0; }, kNone},
      {"punches at level 1", [](Situation& s) { s.command = 70, s.level = 1; }, 264},
      {"71", [](Situation& s) { s.command = 71, s.level = 1; }, 265},
      {"72 with heat", [](Situation& s) { s.command = 72, s.level = 1, s.heat = 500; }, 266},
      {"72 without heat", [](Situation& s) { s.command = 72, s.level = 1; }, 265},
      {"rises at level 1", [](Situation& s) { s.command = 20, s.level = 1; }, kNone},
      {"uppercut at level 2", [](Situation& s) { s.command = 20, s.level = 2; }, 260},
      {"21", [](Situation& s) { s.command = 21, s.level = 2; }, 261},
      {"22 with heat", [](Situation& s) { s.command = 22, s.level = 2, s.heat = 500; }, 262},
      {"22 without heat", [](Situation& s) { s.command = 22, s.level = 2; }, 261},
      {"stance at level 0", [](Situation& s) { s.command = 30, s.level = 0; }, 268},
      {"32", [](Situation& s) { s.command = 32, s.level = 0; }, 268},
      {"33 starts nothing", [](Situation& s) { s.command = 33; }, kNone},
      {"stance ranked out below level 7",
       [](Situation& s) { s.command = 31, s.action = 201, s.hitResult = 3, s.cancelLevel = 5, s.ranks = {{268, 1}}; },
       kNone},
      {"stance ranked in from level 7",
       [](Situation& s) {
         // With 268 ranked 1 under cancelLevel 5, the stance is kept out of a connected 201 at the
         // default level 3 but let in at level 7. Out of action 264 it goes through even at
         // cancelLevel 50, but not when 264 has no hitResult.
         s.command = 31, s.level = 7, s.action = 201, s.hitResult = 3, s.cancelLevel = 5, s.ranks = {{268, 1}};
       },
       268},
      {"stance out of a punch whatever the rank",
       [](Situation& s) { s.command = 30, s.action = 264, s.hitResult = 3, s.cancelLevel = 50, s.ranks = {{268, 1}}; },
       268},
      {"stance not out of a whiffed punch", [](Situation& s) { s.command = 30, s.action = 264; }, kNone},
      {"13", [](Situation& s) { s.command = 13; }, 279},
      {"10", [](Situation& s) { s.command = 10, s.level = 0; }, 250},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 251},
      {"23 starts nothing", [](Situation& s) { s.command = 23; }, kNone},
      {"73 starts nothing", [](Situation& s) { s.command = 73, s.level = 9; }, kNone},
      {"53 starts nothing", [](Situation& s) { s.command = 53; }, kNone},
  });
}

// On the ground, 1 and 0 give 163 and 164. In the air, command 0 works as low as -10, but command
// 1 needs more height, and neither starts from action 170. Extra air dashes come with level: a
// second needs level 3 and a third level 8.
TEST_F(HoskelActionSelectTest, TheDashesAndTheAirDashesPerJump) {
  RunCases({
      {"hop forward", [](Situation& s) { s.command = 1; }, 163},
      {"hop back", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = kAir; }, 165},
      {"air dash toward too low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -10; }, 166},
      {"not out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; }, kNone},
      {"second at level 2", [](Situation& s) { s.command = 1, s.y = kAir, s.level = 2, s.airDashes = 1; }, kNone},
      {"second at level 3", [](Situation& s) { s.command = 1, s.y = kAir, s.level = 3, s.airDashes = 1; }, 165},
      {"third at level 7", [](Situation& s) { s.command = 1, s.y = kAir, s.level = 7, s.airDashes = 2; }, kNone},
      {"third at level 8", [](Situation& s) { s.command = 1, s.y = kAir, s.level = 8, s.airDashes = 2; }, 165},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, 14},
  });
}

// With stickY 1, A, C and D give 204, 206 and 280. B at dx 70 gives 201 and at dx 80 gives 202.
// With stickX 1, C gives 220 at dx 25 and 248 in the air at dx 60, and B gives 210 from level 2. D
// gives 259 up to level 8 and nothing at level 9.
TEST_F(HoskelActionSelectTest, TheNormalsThrowsAndCharges) {
  // Short names for the button bits that the situation's buttons field takes.
  constexpr uint8_t kA = kButtonA, kB = kButtonB, kC = kButtonC, kD = kButtonD;
  RunCases({
      {"A", [](Situation& s) { s.buttons = kA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kA, s.stickY = 1; }, 204},
      {"down A ranked out, a buffer without down: the standing A",
       [](Situation& s) {
         // With 204 ranked 0 under cancelLevel 1, the buffered A without stickY lets selection
         // fall back to the standing A, 200, rather than nothing.
         s.buttons = kA, s.stickY = 1, s.bufferedAttack = kA, s.cancelLevel = 1, s.ranks = {{204, 0}};
       },
       200},
      {"air A", [](Situation& s) { s.buttons = kA, s.y = kAir; }, 207},
      {"A from the hop", [](Situation& s) { s.buttons = kA, s.y = kAir, s.action = 163; }, 230},
      {"close B", [](Situation& s) { s.buttons = kB, s.dx = 70; }, 201},
      {"far B", [](Situation& s) { s.buttons = kB, s.dx = 80; }, 202},
      {"forward B at level 2", [](Situation& s) { s.buttons = kB, s.stickX = 1, s.level = 2; }, 210},
      {"forward B at level 1", [](Situation& s) { s.buttons = kB, s.stickX = 1, s.level = 1; }, 202},
      {"far B at once out of a whiffed crouching B",
       [](Situation& s) { s.buttons = kB, s.action = 205, s.level = 2; }, 202},
      {"not at level 1", [](Situation& s) { s.buttons = kB, s.action = 205, s.level = 1; }, kNone},
      {"crouching B out of the close B at level 1",
       [](Situation& s) { s.buttons = kB, s.stickY = 1, s.action = 201, s.hitResult = 3, s.level = 1; }, 205},
      {"air throw",
       [](Situation& s) { s.buttons = kC, s.stickX = 1, s.y = kAir, s.dx = 60, s.opponentY = kAir; }, 248},
      {"no air throw at a reeling opponent",
       [](Situation& s) {
         // An opponentAction of 59 turns the air throw into 209, the move the plain air C rows
         // give. Level 5 with a connected 202 gives 214 instead.
         s.buttons = kC, s.stickX = 1, s.y = kAir, s.dx = 60, s.opponentY = kAir, s.opponentAction = 59;
       },
       209},
      {"air C after a far B at level 5",
       [](Situation& s) { s.buttons = kC, s.y = kAir, s.action = 202, s.hitResult = 3, s.level = 5; }, 214},
      {"air C after a far B at level 4",
       [](Situation& s) { s.buttons = kC, s.y = kAir, s.action = 202, s.hitResult = 3, s.level = 4; }, 209},
      {"throw", [](Situation& s) { s.buttons = kC, s.stickX = 1, s.dx = 25; }, 220},
      {"no throw without a direction", [](Situation& s) { s.buttons = kC, s.dx = 25; }, 203},
      {"down C", [](Situation& s) { s.buttons = kC, s.stickY = 1; }, 206},
      {"D at level 8", [](Situation& s) { s.buttons = kD, s.level = 8; }, 259},
      {"D at level 9", [](Situation& s) { s.buttons = kD, s.level = 9; }, kNone},
      {"down D", [](Situation& s) { s.buttons = kD, s.stickY = 1; }, 280},
      {"D in the air", [](Situation& s) { s.buttons = kD, s.y = kAir; }, kNone},
  });
}

}  // namespace
