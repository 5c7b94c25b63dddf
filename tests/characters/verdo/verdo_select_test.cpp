// Verdo's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/motion_entries.h"
#include "verdo_rig.h"

namespace {

constexpr int kNone = -1;
constexpr double kAir = -60;

using VerdoSelectTest = OpenSelectionTest<VerdoRig>;

// --- The command reader ---

TEST_F(VerdoSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int8_t facing;
    int16_t power;
    double y;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The secret motion: A, an empty entry, A, forward, B, C, at exactly
      // full power on the ground.
      {"n+A n n+A f n+B n+C", 1, 3000, 0, 0, 90},
      {"n+A n n+A f n+B n+C", -1, 3000, 0, 0, 90},
      {"n+A n n+A f n+B n+C", 1, 2999, 0, 0, 99},
      {"n+A n n+A f n+B n+C", 1, 3000, kAir, 0, 99},
      // The empty entry must be empty: a direction alone does not take the
      // step, the next empty entry does.
      {"n+A d n+A f n+B n+C", 1, 3000, 0, 0, 99},
      {"n+A d n n+A f n+B n+C", 1, 3000, 0, 0, 90},
      // Until the second A, B, C or D throw it away, even on that A's own
      // entry; the scan goes on with the other families.
      {"n+A n+B n n+A f n+B n+C", 1, 3000, 0, 0, 99},
      {"n+A n n+D n+A f n+B n+C", 1, 3000, 0, 0, 99},
      {"n+A n n+AC f n+B n+C", 1, 3000, 0, 0, 99},
      {"n+A n n+AC f n+B n+C n d n d n+C", 1, 3000, 0, 0, 52},
      // Nothing throws it away while it waits for forward; after it, A
      // alone does, A with B takes the step.
      {"n+A n n+A n+CD f n+B n+C", 1, 3000, 0, 0, 90},
      {"n+A n n+A f n+A n+B n+C", 1, 3000, 0, 0, 99},
      {"n+A n n+A f n+AB n+C", 1, 3000, 0, 0, 90},
      // C only after B's entry; the window is 135.
      {"n+A n n+A f n+BC", 1, 3000, 0, 0, 99},
      {"n+A n n+A f n+B n+C n*129", 1, 3000, 0, 0, 90},
      {"n+A n n+A f n+B n+C n*130", 1, 3000, 0, 0, 99},
      // Forward, back, down-back, down-forward: power and the ground.
      {"f b db df+A", 1, 1000, 0, 0, 120},
      {"f b db df+C", -1, 3000, 0, 0, 122},
      {"f b db df+C", 1, 999, 0, 0, 99},
      {"f b db df+C", 1, 1000, kAir, 0, 99},
      {"f b db df n+B n*70", 1, 1000, 0, 0, 121},  // window 75
      {"f b db df n+B n*71", 1, 1000, 0, 0, 99},
      // The double quarter circles: back before forward.
      {"d db b d db b+B", 1, 1000, 0, 0, 111},
      {"d db b d db b+B", 1, 999, 0, 0, 31},
      {"d df f d df f+C", 1, 1000, 0, 0, 102},
      {"d df f d df f+C", 1, 1000, kAir, 0, 12},
      {"d db b d db b d df f d df f+A", 1, 3000, 0, 0, 110},
      // Forward, down, down-forward needs the ground at the scan, whenever
      // the motion began; the quarter circle forward needs nothing.
      {"f d df+A", 1, 0, 0, 0, 20},
      {"f d df+A", 1, 0, kAir, 0, 99},
      {"f d df f+B", 1, 0, 0, 0, 21},
      {"f d df f+B", 1, 0, kAir, 0, 11},
      {"d df f+A", -1, 0, kAir, 0, 10},
      {"d df f n n+C", 1, 0, 0, 0, 12},
      {"d df+C f", 1, 0, 0, 0, 99},
      {"d df f+A n*42", 1, 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 1, 0, 0, 0, 99},
      // Back, down-back, down before down, down-back, back.
      {"b db d+B", 1, 0, 0, 0, 41},
      {"b db d+C", -1, 0, kAir, 0, 42},
      {"d db b+C", 1, 0, kAir, 0, 32},
      {"b db d db b+A", 1, 0, 0, 0, 40},
      // The up tap within five entries.
      {"n u", 1, 0, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 0, 99},
      // Down, down and the button after: D only while getting up.
      {"n d n d n+D", 1, 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 0, 99},
      {"n d n d n+CD", 1, 0, 0, 0, 52},
      {"n d n d n+CD", 1, 0, 0, kActionGetUp, 53},
      {"n d n d n*85 n+C", 1, 0, 0, 0, 52},  // window 90
      {"n d n d n*86 n+C", 1, 0, 0, 0, 99},
      {"n d n d n+B", 1, 0, 0, 0, 51},
      {"n d n d n+A", 1, 0, 0, 0, 50},
      // A code that starts nothing still ends the scan: the quarter circle
      // with D hides the heat release.
      {"n d n d df f+CD", 1, 0, 0, 0, 13},
      // The double taps go by the screen.
      {"n R n R", -1, 0, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0, 0},
      {"n DR n R", 1, 0, 0, 0, 99},
  };
  HistoryCasesRun(cases);
}

// --- The move selection ---

// The shared situation, and whether verdo's projectile is out (verdo at
// 240 facing right).
struct Situation : SelectSituation {
  int32_t projectileOut = 0;
};
using Case = SelectCase<Situation>;

class VerdoActionSelectTest : public VerdoSelectTest {
 protected:
  void Put(const Situation& s) {
    SituationPut(s);
    P1().projectileOut = s.projectileOut;
  }
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().projectileOut = s.projectileOut; });
  }
};

TEST_F(VerdoActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release after a clash", [](Situation& s) { s.command = 52, s.heat = 600, s.action = 201, s.hitResult = 6; },
       kNone},
      {"max mode releases after a clash",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, 167},
      {"secret", [](Situation& s) { s.command = 90, s.power = 3000, s.life = 3332; }, 309},
      {"secret at 3333 life", [](Situation& s) { s.command = 90, s.power = 3000, s.life = 3333; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret cuts a whiffed attack short",
       [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.action = 201; }, 309},
      {"secret not after a clash",
       [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.action = 201, s.hitResult = 6; }, kNone},
      {"secret from a frame that cannot be cut",
       [](Situation& s) { s.command = 90, s.power = 3000, s.life = 100, s.cancelable = false; }, kNone},
      // The projectile supers by the power, while no projectile is out.
      {"122 level 3", [](Situation& s) { s.command = 122, s.power = 3000; }, 308},
      {"122 level 2", [](Situation& s) { s.command = 122, s.power = 2999; }, 307},
      {"121 at full power", [](Situation& s) { s.command = 121, s.power = 3000; }, 307},
      {"120", [](Situation& s) { s.command = 120, s.power = 1000; }, 306},
      {"122 with the super's projectile out",
       [](Situation& s) { s.command = 122, s.power = 3000, s.projectileOut = 2; }, kNone},
      {"120 with a special's projectile out",
       [](Situation& s) { s.command = 120, s.power = 3000, s.projectileOut = 1; }, kNone},
      {"122 in the air", [](Situation& s) { s.command = 122, s.power = 3000, s.y = kAir; }, kNone},
      // The rain by the power; the pillars one button each at level 1.
      {"102", [](Situation& s) { s.command = 102, s.power = 3000; }, 302},
      {"102 with 1000 power", [](Situation& s) { s.command = 102, s.power = 1000; }, 300},
      {"101 at full power", [](Situation& s) { s.command = 101, s.power = 3000; }, 301},
      {"102 with a projectile out", [](Situation& s) { s.command = 102, s.power = 3000, s.projectileOut = 2; }, 302},
      {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 303},
      {"112 with 1000 power", [](Situation& s) { s.command = 112, s.power = 1000; }, 305},
      {"111 with 999 power", [](Situation& s) { s.command = 111, s.power = 999; }, kNone},
      {"112 in the air", [](Situation& s) { s.command = 112, s.power = 3000, s.y = kAir; }, kNone},
      {"113 starts nothing", [](Situation& s) { s.command = 113, s.power = 3000; }, kNone},
      {"a whiffed attack is not cut short",
       [](Situation& s) { s.command = 110, s.power = 1000, s.action = 201; }, kNone},
      {"a guarded attack is", [](Situation& s) { s.command = 110, s.power = 1000, s.action = 201, s.hitResult = 2; },
       303},
      {"the super's rank", [](Situation& s) { s.command = 110, s.power = 1000, s.cancelLevel = 2; }, kNone},
  });
}

TEST_F(VerdoActionSelectTest, TheSpecialsOnTheGroundAndInTheAir) {
  RunCases({
      // The quarter circle forward calls a projectile on the ground and
      // dives in the air; only the ground set minds the projectile out.
      {"10", [](Situation& s) { s.command = 10; }, 250},
      {"11", [](Situation& s) { s.command = 11; }, 251},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"12 in max mode", [](Situation& s) { s.command = 12, s.maxMode = 1; }, 252},
      {"12 without heat", [](Situation& s) { s.command = 12, s.heat = 499; }, 251},
      {"10 with a projectile out", [](Situation& s) { s.command = 10, s.projectileOut = 1; }, kNone},
      {"12 with the super's projectile out",
       [](Situation& s) { s.command = 12, s.heat = 500, s.projectileOut = 2; }, kNone},
      {"10 in the air with a projectile out",
       [](Situation& s) { s.command = 10, s.projectileOut = 1, s.y = kAir; }, 271},
      {"11 in the air", [](Situation& s) { s.command = 11, s.y = kAir; }, 272},
      {"12 in the air with heat", [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir; }, 273},
      {"12 in the air without heat", [](Situation& s) { s.command = 12, s.y = kAir; }, 272},
      {"13 starts nothing", [](Situation& s) { s.command = 13, s.heat = 1000; }, kNone},
      // The rising attack on the ground only.
      {"20", [](Situation& s) { s.command = 20; }, 253},
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 255},
      {"22 without heat", [](Situation& s) { s.command = 22; }, 254},
      {"21 in the air", [](Situation& s) { s.command = 21, s.y = kAir; }, kNone},
      // The openers anywhere, one move a button, no strong version.
      {"30", [](Situation& s) { s.command = 30; }, 256},
      {"32 in the air", [](Situation& s) { s.command = 32, s.y = kAir; }, 258},
      {"31 with heat", [](Situation& s) { s.command = 31, s.heat = 1000; }, 257},
      {"40", [](Situation& s) { s.command = 40; }, 259},
      {"41 in the air", [](Situation& s) { s.command = 41, s.y = kAir; }, 260},
      {"42", [](Situation& s) { s.command = 42; }, 261},
      {"43 starts nothing", [](Situation& s) { s.command = 43; }, kNone},
  });
}

TEST_F(VerdoActionSelectTest, DashesAndAirJumps) {
  RunCases({
      // Toward the opponent (ahead, to the right) or away.
      {"run", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward above 30", [](Situation& s) { s.command = 1, s.y = -31; }, 165},
      {"no air dash toward at 30", [](Situation& s) { s.command = 1, s.y = -30; }, kNone},
      {"air dash away at any height", [](Situation& s) { s.command = 0, s.y = -1; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"out of the air just guard",
       [](Situation& s) { s.command = 1, s.y = kAir, s.action = kActionJustGuardAir; }, 165},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = 1; }, 15},
      {"air jump back", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
      {"one air action a jump", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
}

TEST_F(VerdoActionSelectTest, TheButtons) {
  RunCases({
      // Out of the run the buttons strike at once, unless back is held.
      {"run A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.cancelable = false; }, 230},
      {"run B", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.cancelable = false; }, 231},
      {"run C", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.cancelable = false; }, 232},
      {"run down A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.stickY = 1; }, 233},
      {"run down B", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.stickY = 1; }, 234},
      {"run down C", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.stickY = 1; }, 235},
      {"run back A", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.stickX = -1; }, 200},
      // The ground normals; B near and far; down held now or remembered.
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"remembered down A", [](Situation& s) { s.buttons = kButtonA, s.bufferedDash = 0x04; }, 204},
      {"B near", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"B at 70", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"B behind", [](Situation& s) { s.buttons = kButtonB, s.dx = -40; }, 201},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"buffered C", [](Situation& s) { s.bufferedDash = kButtonC; }, 203},
      // The throw: a direction, close, a standing free opponent.
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw without a direction", [](Situation& s) { s.buttons = kButtonC, s.dx = 10; }, 203},
      {"no throw of a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 203},
      {"throw of an opponent in a move",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 157; }, 220},
      {"no throw of an airborne opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentY = -5; }, 203},
      // The air normals; an air A that may not start keeps B and C out.
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir; }, 208},
      {"air C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir; }, 209},
      {"air A that may not start",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.cancelLevel = 2, s.ranks = {{208, 2}}; },
       kNone},
      // The air throw next to an airborne free opponent; otherwise forward
      // C, or C.
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -10; }, 240},
      {"air throw of a grounded opponent is forward C",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50; }, 211},
      {"air throw of a reeling opponent is forward C",
       [](Situation& s) {
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -10, s.opponentAction = 60;
       },
       211},
      {"forward C with up", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = -1; }, 211},
      {"forward C with down is C", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = 1; },
       209},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
      {"D in the air starts nothing", [](Situation& s) { s.buttons = kButtonD, s.y = kAir; }, kNone},
  });
}

}  // namespace
