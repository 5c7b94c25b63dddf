// Gorwen's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "gorwen_rig.h"

namespace {

constexpr int kNone = -1;
constexpr double kAir = -60;

using GorwenSelectTest = OpenSelectionTest<GorwenRig>;

TEST_F(GorwenSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    double y;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The supers read their power at the scan; the air does not matter.
      {"f b db df+A", 1000, 0, 0, 120},
      {"f b db df+C", 999, 0, 0, 99},
      {"f b db df n+B n*70", 1000, kAir, 0, 121},  // window 75
      {"f b db df n+B n*71", 1000, 0, 0, 99},
      {"d db b d db b+B", 1000, 0, 0, 111},
      {"d db b d db b+B", 999, 0, 0, 31},
      {"d df f d df f+D", 1000, 0, 0, 103},
      {"d df f d df f+C", 999, 0, 0, 22},  // f d df inside it comes first
      // The secret motion ends with C, at exactly full power; a D code or a
      // quarter circle forward read first hides it.
      {"d f df+C", 3000, 0, 0, 96},
      {"d f df n*30 n+C", 3000, kAir, 0, 96},
      {"d f df+C", 2999, 0, 0, 99},
      {"d f df+B", 3000, 0, 0, 99},
      {"d f df f+C", 3000, 0, 0, 12},
      // Forward, down, down-forward before the quarter circles.
      {"f d df+A", 0, 0, 0, 20},
      {"f d df f+B", 0, kAir, 0, 21},
      {"d df f+A n*42", 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 0, 99},
      {"b db d+C", 0, 0, 0, 42},
      {"b db d db b+A", 0, 0, 0, 40},
      {"d db b+D", 0, 0, 0, 33},
      {"n u", 0, 0, 0, 6},
      {"n u n n n n", 0, 0, 0, 99},
      // Down, down, then the button in a later entry; D only while getting
      // up.
      {"n d n d n+D", 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 0, 99},
      {"n d n d+C", 0, 0, 0, 99},
      {"n d n d n*85 n+C", 0, 0, 0, 52},  // window 90
      {"n d n d n*40 n+B", 0, 0, 0, 51},  // window 45
      {"n d n d n*41 n+A", 0, 0, 0, 99},
      {"n R n R", 0, 0, 0, 1},
      {"n L n L", 0, 0, 0, 0},
  };
  HistoryCasesRun(cases);
}

// The shared situation, and whether gorwen's projectile is out (gorwen at
// 240 facing right).
struct Situation : SelectSituation {
  int32_t projectileOut = 0;
};
using Case = SelectCase<Situation>;

class GorwenActionSelectTest : public GorwenSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().projectileOut = s.projectileOut; });
  }
};

TEST_F(GorwenActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release in max mode after a clash",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"secret", [](Situation& s) { s.command = 96, s.power = 3000, s.life = 3332; }, 309},
      {"secret at 3333 life", [](Situation& s) { s.command = 96, s.power = 3000, s.life = 3333; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 96, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret not out of a whiffed attack",
       [](Situation& s) { s.command = 96, s.power = 3000, s.life = 100, s.action = 201; }, kNone},
      // The lunges by the power, falling through to the weaker.
      {"122 level 3", [](Situation& s) { s.command = 122, s.power = 3000; }, 308},
      {"122 level 2", [](Situation& s) { s.command = 122, s.power = 2999; }, 307},
      {"120 at full power", [](Situation& s) { s.command = 120, s.power = 3000; }, 306},
      {"122 ranked out", [](Situation& s) { s.command = 122, s.power = 3000, s.ranks = {{308, 0}}, s.cancelLevel = 1; },
       307},
      {"123 starts nothing", [](Situation& s) { s.command = 123, s.power = 3000; }, kNone},
      {"121 in the air", [](Situation& s) { s.command = 121, s.power = 3000, s.y = kAir; }, kNone},
      // The orb casts, one button each.
      {"100", [](Situation& s) { s.command = 100, s.power = 1000; }, 300},
      {"102", [](Situation& s) { s.command = 102, s.power = 3000; }, 302},
      {"103 starts nothing", [](Situation& s) { s.command = 103, s.power = 3000; }, kNone},
      // The barrage, from the air at its frame 3.
      {"112", [](Situation& s) { s.command = 112, s.power = 3000; }, 305},
      {"112 with 2000", [](Situation& s) { s.command = 112, s.power = 2000; }, 304},
      {"110 in the air", [](Situation& s) { s.command = 110, s.power = 1000, s.y = kAir; }, 303, 3},
      {"111 in the air with 999", [](Situation& s) { s.command = 111, s.power = 999, s.y = kAir; }, kNone},
  });
}

TEST_F(GorwenActionSelectTest, TheSpecialsTheDashesAndTheAirJump) {
  RunCases({
      {"20", [](Situation& s) { s.command = 20; }, 256},
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 258},
      {"22 without heat", [](Situation& s) { s.command = 22, s.heat = 499; }, 257},
      {"22 in the air", [](Situation& s) { s.command = 22, s.heat = 500, s.y = kAir; }, kNone},
      {"40", [](Situation& s) { s.command = 40; }, 259},
      {"42 in max mode", [](Situation& s) { s.command = 42, s.maxMode = 1; }, 261},
      {"41 with the projectile out", [](Situation& s) { s.command = 41, s.projectileOut = 1; }, kNone},
      // The motion read but refused: its button starts what it would alone.
      {"41 with the projectile out and B pressed",
       [](Situation& s) { s.command = 41, s.projectileOut = 1, s.buttons = kButtonB, s.dx = 100; }, 202},
      {"32", [](Situation& s) { s.command = 32, s.heat = 500; }, 255},
      {"31", [](Situation& s) { s.command = 31; }, 254},
      {"10", [](Situation& s) { s.command = 10; }, 250},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 251},
      {"12 without heat, 251 ranked out, not 250",
       [](Situation& s) { s.command = 12, s.ranks = {{251, 0}}, s.cancelLevel = 1; }, kNone},
      {"13 starts nothing", [](Situation& s) { s.command = 13, s.heat = 500; }, kNone},
      {"43 starts nothing", [](Situation& s) { s.command = 43, s.heat = 500; }, kNone},
      // Dashes toward and away, on the ground and in the air.
      {"dash toward", [](Situation& s) { s.command = 1; }, kActionForwardDash},
      {"dash away", [](Situation& s) { s.command = 0; }, kActionBackStep},
      {"air dash toward high enough", [](Situation& s) { s.command = 1, s.y = -41; }, kActionAirDashForward},
      {"air dash toward too low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -5; }, kActionAirDashBack},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"no air dash out of the air just guard",
       [](Situation& s) { s.command = 0, s.y = kAir, s.action = kActionJustGuardAir; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, kActionAirJumpUp},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = 1; }, kActionAirJumpForward},
      {"no second air action", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
}

TEST_F(GorwenActionSelectTest, TheButtonsByTheSituation) {
  RunCases({
      // Out of the run, without back held, the dash attacks at once.
      {"A in the run", [](Situation& s) { s.buttons = kButtonA, s.action = kActionForwardDash, s.cancelable = false; },
       230},
      {"down C in the run", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.action = kActionForwardDash; },
       235},
      {"B in the run holding back",
       [](Situation& s) { s.buttons = kButtonB, s.stickX = -1, s.action = kActionForwardDash, s.dx = 100; }, 202},
      // In the air A, B, C; an air A that cannot start keeps B out.
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air A ranked out keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.ranks = {{207, 0}}, s.cancelLevel = 1; },
       kNone},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.opponentY = -60, s.dx = 150; }, 209},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.opponentY = -60, s.dx = 90; }, 248},
      {"no air throw of a guarding opponent",
       [](Situation& s) {
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.opponentY = -60, s.dx = 90, s.opponentAction = 156;
       },
       209},
      // On the ground by the stick, the buffers and the distance.
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"A with a buffered down", [](Situation& s) { s.bufferedDash = kButtonA | 0x04; }, 204},
      {"forward B", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1; }, 210},
      {"forward B crouching with a buffered down",
       [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.stickY = 1, s.bufferedDash = 0x04; }, 210},
      {"forward B crouching", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.stickY = 1; }, 205},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw of an opponent in the air",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29, s.opponentY = -10; }, 203},
      {"no throw without the stick", [](Situation& s) { s.buttons = kButtonC, s.dx = 20; }, 203},
      {"no throw of a reeling opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 50; }, 203},
      {"down with both buffers' downs keeps the standing C out",
       [](Situation& s) {
         s.buttons = kButtonC, s.stickY = 1, s.bufferedAttack = 0x04, s.bufferedDash = 0x04, s.action = 200,
         s.hitResult = 2, s.ranks = {{206, 0}}, s.cancelLevel = 1;
       },
       kNone},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
