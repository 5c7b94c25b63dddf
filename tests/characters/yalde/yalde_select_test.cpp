// Yalde's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "characters/yalde/yalde_rig.h"
#include "support/motion_entries.h"

namespace yalde_test {
namespace {

// The expected result of a case whose situation starts no move at all.
constexpr int kNone = kNoMove;
// A height well inside the air. The dash cases below treat a y of -31 as high enough for a forward
// air dash and -30 as too low, so -60 clears that line in every case that uses it.
constexpr double kAir = -60;

// Each test starts from the loaded rig with the selection tables open, so every case reads the
// same tables.
class YaldeSelectTest : public YaldeRig {
 protected:
  void SetUp() override {
    // The rig's own setup goes first, so the fighters are made before the tables are opened.
    YaldeRig::SetUp();
    SelectionTablesOpen();
  }
  // Each case is a name, a lambda that edits a default SelectSituation, and the move id it should
  // start (or kNone). SelectCasesRun applies the cases one at a time.
  void RunCases(const std::vector<SelectCase<SelectSituation>>& cases) { SelectCasesRun<SelectSituation>(cases); }
};

// A motion is a string of stick tokens, a token joined to a button with +, or a token repeated by
// *count. Each history is read with the given power and action, and the code it gives is compared.
// The empty history gives 99, which is what every case without a recognised motion expects.
TEST_F(YaldeSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    // The power as the scan reads it. The three taps need exactly 3000, and the long motions need
    // at least 1000.
    int16_t power;
    // The action the fighter is in. It is 0 in every case except the one down, down, D case that
    // needs kActionGetUp.
    uint16_t action;
    // The code the history should give, or 99 where nothing is recognised.
    int16_t code;
  } cases[] = {
      // Three taps forward and a later D, only while the power is exactly
      // 3000 as the scan reads it.
      {"n f n f n f n+D n*50", 3000, 0, 93},
      {"n f n f n f n+D n*128", 3000, 0, 93},  // window 135
      {"n f n f n f n+D n*129", 3000, 0, 99},
      {"n f n f n f n+D n*50", 3001, 0, 99},
      {"n f n f n f n+D n*50", 2999, 0, 99},
      {"n f n f n f+D n*50", 3000, 0, 99},
      // The long motions only with a level of power at the scan.
      {"f b db df+B", 1000, 0, 121},
      {"f b db df n+C", 1000, 0, 122},
      {"f b db df+B", 999, 0, 99},
      {"d db b d db b+C", 1000, 0, 112},
      {"d db b d db b+C", 999, 0, 32},
      {"d df f d df f n+B", 1000, 0, 101},
      // Below 1000 the forward, down, down-forward inside it wins.
      {"d df f d df f+B", 999, 0, 21},
      // Forward, down, down-forward before the quarter circle.
      {"f d df+A", 0, 0, 20},
      {"f d df n+C", 0, 0, 22},
      {"f d df+A n*57", 0, 0, 20},  // window 60
      {"f d df+A n*58", 0, 0, 99},
      {"d df f+A", 0, 0, 10},
      {"d df f+A n*42", 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 99},
      // A quarter circle forward hides a quarter circle back in the window.
      {"d db b d df f+B", 0, 0, 11},
      {"b db d+B", 0, 0, 41},
      {"d db b n+C", 0, 0, 32},
      {"n u", 0, 0, 6},
      // Down, down and a later button: D only while getting up.
      {"n d n d n+C", 0, 0, 52},
      {"n d n d n+B", 0, 0, 51},
      {"n d n d n+A", 0, 0, 50},
      {"n d n d n+D", 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 99},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
      {"", 3000, 0, 99},
  };
  // Feeds every row of the table to the command reader and compares the codes.
  HistoryCasesRun(cases);
}

// Power buys levels in steps of 1000. Command 122 starts 314 at 3000, 313 at 2999 and 312 at 1999,
// and 110 at 999 starts nothing because its lowest level costs 1000. Heat of 500 or max mode turns
// 22 into 258 and 32 into 255; at 499 they fall back to 257 and 254.
TEST_F(YaldeSelectTest, TheReleaseTheSecretTheSupersAndTheSpecials) {
  // Each lambda sets its fields in one statement joined by the comma operator; fields it leaves
  // alone keep SelectSituation's defaults. A hitResult of 6 stands for a guard point: it blocks
  // the secret outright, and it blocks the release when only heat is there, while max mode lets
  // the release through.
  RunCases({
      {"release after a hit", [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release in the air",
       [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release on a guard point with heat",
       [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, kNone},
      {"release on a guard point in max mode",
       [](SelectSituation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, 167},
      // The secret from a stand or an attack that did not connect, never
      // after a guard point.
      {"secret", [](SelectSituation& s) { s.command = 93, s.power = 3000, s.life = 3332; }, 315},
      {"secret out of a missed attack",
       [](SelectSituation& s) { s.command = 93, s.power = 3000, s.life = 3332, s.action = 203; }, 315},
      {"no secret after a guard point",
       [](SelectSituation& s) { s.command = 93, s.power = 3000, s.life = 3332, s.action = 203, s.hitResult = 6; },
       kNone},
      {"no secret with life 3333", [](SelectSituation& s) { s.command = 93, s.power = 3000, s.life = 3333; }, kNone},
      {"no secret below 3000", [](SelectSituation& s) { s.command = 93, s.power = 2999, s.life = 100; }, kNone},
      {"no secret in the air", [](SelectSituation& s) { s.command = 93, s.power = 3000, s.life = 100, s.y = kAir; },
       kNone},
      // The button picks the highest level the power pays for.
      {"122 at 3000", [](SelectSituation& s) { s.command = 122, s.power = 3000; }, 314},
      {"122 at 2999", [](SelectSituation& s) { s.command = 122, s.power = 2999; }, 313},
      {"122 at 1999", [](SelectSituation& s) { s.command = 122, s.power = 1999; }, 312},
      {"120 at 3000", [](SelectSituation& s) { s.command = 120, s.power = 3000; }, 312},
      {"102 at 3000", [](SelectSituation& s) { s.command = 102, s.power = 3000; }, 304},
      {"101 at 3000", [](SelectSituation& s) { s.command = 101, s.power = 3000; }, 302},
      {"100 at 1000", [](SelectSituation& s) { s.command = 100, s.power = 1000; }, 300},
      {"112 at 3000", [](SelectSituation& s) { s.command = 112, s.power = 3000; }, 310},
      {"111 at 2000", [](SelectSituation& s) { s.command = 111, s.power = 2000; }, 308},
      {"110 at 1000", [](SelectSituation& s) { s.command = 110, s.power = 1000; }, 306},
      {"110 at 999", [](SelectSituation& s) { s.command = 110, s.power = 999; }, kNone},
      {"103 starts nothing", [](SelectSituation& s) { s.command = 103, s.power = 3000; }, kNone},
      {"no super in the air", [](SelectSituation& s) { s.command = 100, s.power = 1000, s.y = kAir; }, kNone},
      // The specials; without heat the C versions fall back to B.
      {"258 with heat", [](SelectSituation& s) { s.command = 22, s.heat = 500; }, 258},
      {"258 in max mode", [](SelectSituation& s) { s.command = 22, s.maxMode = 1; }, 258},
      {"22 without heat", [](SelectSituation& s) { s.command = 22, s.heat = 499; }, 257},
      {"256", [](SelectSituation& s) { s.command = 20; }, 256},
      {"255 with heat", [](SelectSituation& s) { s.command = 32, s.heat = 500; }, 255},
      {"32 without heat", [](SelectSituation& s) { s.command = 32; }, 254},
      {"253", [](SelectSituation& s) { s.command = 30; }, 253},
      {"no special in the air", [](SelectSituation& s) { s.command = 30, s.y = kAir; }, kNone},
      // A recognised code that starts nothing leaves the button its normal.
      {"10 family starts nothing", [](SelectSituation& s) { s.command = 11; }, kNone},
      {"40 family leaves C its normal", [](SelectSituation& s) { s.command = 42, s.buttons = kButtonC; }, 203},
  });
}

// A dash follows the command, not the distance, so command 1 still dashes toward at dx 0. An air
// dash is allowed once per stay in the air, since airDashes 1 blocks it. Toward, it needs y below
// -30; away, it starts as low as -1. B picks 201 below dx 50 and 202 from 50 on.
TEST_F(YaldeSelectTest, TheDashesAndTheButtons) {
  // A ground throw needs the opponent on the ground and not in action 150. If either fails, the C
  // press keeps its normal 203.
  RunCases({
      // The tap toward starts yalde's own dash, the tap away its hop.
      {"dash toward", [](SelectSituation& s) { s.command = 1; }, 250},
      {"hop away", [](SelectSituation& s) { s.command = 0; }, 164},
      {"dash at the same x toward the facing", [](SelectSituation& s) { s.command = 1, s.dx = 0; }, 250},
      {"air dash toward", [](SelectSituation& s) { s.command = 1, s.y = -31; }, 165},
      {"no air dash toward this low", [](SelectSituation& s) { s.command = 1, s.y = -30; }, kNone},
      {"air dash away low", [](SelectSituation& s) { s.command = 0, s.y = -1; }, 166},
      {"no second air dash", [](SelectSituation& s) { s.command = 1, s.y = kAir, s.airDashes = 1; }, kNone},
      {"air dash out of the air just guard", [](SelectSituation& s) { s.command = 0, s.y = kAir, s.action = 170; },
       166},
      {"air jump", [](SelectSituation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
      // The buttons.
      {"A", [](SelectSituation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](SelectSituation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"air A", [](SelectSituation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air A that cannot start keeps B out",
       [](SelectSituation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.ranks = {{207, 0}}, s.cancelLevel = 1; },
       kNone},
      {"B close", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = 49; }, 201},
      {"B far", [](SelectSituation& s) { s.buttons = kButtonB, s.dx = 50; }, 202},
      {"down B", [](SelectSituation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"air B", [](SelectSituation& s) { s.buttons = kButtonB, s.y = kAir; }, 208},
      {"C", [](SelectSituation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](SelectSituation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](SelectSituation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw of a guarding opponent",
       [](SelectSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 150; }, 203},
      {"no throw of an airborne opponent",
       [](SelectSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentY = -1; }, 203},
      {"air throw",
       [](SelectSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.dx = 99, s.opponentY = -10; }, 248},
      {"no air throw with down held",
       [](SelectSituation& s) {
         // With down held, the air C press gives 209 instead of the air throw.
         s.buttons = kButtonC, s.stickX = 1, s.stickY = 1, s.y = kAir, s.dx = 40, s.opponentY = -10;
       },
       209},
      {"no air throw of a held opponent",
       [](SelectSituation& s) {
         // Compared with the air throw case, only dx (40) and opponentAction (100) differ. The
         // result matches the down-held case.
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.dx = 40, s.opponentY = -10, s.opponentAction = 100;
       },
       209},
      {"D starts nothing", [](SelectSituation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
}  // namespace yalde_test
