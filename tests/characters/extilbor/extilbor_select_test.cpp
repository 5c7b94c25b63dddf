// EXtilbor's command reader (input histories and the codes they give, with
// the power and the action read at the scan) and its move selection (a
// situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <vector>

#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

constexpr int kNone = kNoMove;
constexpr double kAir = -60;

class EXtilborSelectTest : public EXtilborRig {
 protected:
  void SetUp() override {
    EXtilborRig::SetUp();
    SelectionTablesOpen();
  }
};

TEST_F(EXtilborSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The double quarter circles need 1000 power when read; without it a
      // later family reads the motion.
      {"d db b d db b+C", 1000, 0, 112},
      {"d db b d db b+C", 999, 0, 32},
      {"d df f d df f+B", 3000, 0, 101},
      {"d df f d df f+B", 999, 0, 21},
      {"d df f d df f+D", 1000, 0, 103},
      {"d df f d df f n*83 n+A", 1000, 0, 100},  // window 90
      {"d df f d df f n*84 n+A", 1000, 0, 99},
      // The single motions and their windows.
      {"b db df+C", 0, 0, 72},
      {"b db df n*71 n+A", 0, 0, 70},  // window 75
      {"b db df n*72 n+A", 0, 0, 99},
      {"f d df+B", 0, 0, 21},
      {"d df f+A", 0, 0, 10},
      {"d df f+A n*42", 0, 0, 10},
      {"d df f+A n*43", 0, 0, 99},
      {"b db d+B", 0, 0, 41},
      {"d db b+A", 0, 0, 30},
      // A quarter circle forward hides a quarter circle back in the same
      // window: the first family read wins.
      {"d db b+A d df f+B", 0, 0, 11},
      {"n u", 0, 0, 6},
      // Down, down and the button: D only while getting up.
      {"n d n d n+D", 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 99},
      {"n d n d n+C", 0, 0, 52},
      {"n d n d n+B", 0, 0, 51},
      {"n d n d n+A", 0, 0, 50},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
  };
  HistoryCasesRun(cases);
}

using Case = SelectCase<SelectSituation>;

TEST_F(EXtilborSelectTest, SituationsAndTheMovesTheyStart) {
  const std::vector<Case> cases = {
      // The heat release only after an own attack connected, never from a
      // free state.
      {"release after a hit", [](SelectSituation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release in the air after a guard",
       [](SelectSituation& s) { s.command = 52, s.maxMode = 1, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"no release in neutral", [](SelectSituation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release after a clash",
       [](SelectSituation& s) { s.command = 52, s.heat = 1000, s.action = 201, s.hitResult = 6; }, kNone},
      {"no release without heat", [](SelectSituation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; },
       kNone},
      // The supers by the power they pay for; D and the air start none.
      {"112 at 3000", [](SelectSituation& s) { s.command = 112, s.power = 3000; }, 317},
      {"112 at 2500", [](SelectSituation& s) { s.command = 112, s.power = 2500; }, 316},
      {"112 at 1500", [](SelectSituation& s) { s.command = 112, s.power = 1500; }, 315},
      {"113", [](SelectSituation& s) { s.command = 113, s.power = 3000; }, kNone},
      {"110 in the air", [](SelectSituation& s) { s.command = 110, s.power = 3000, s.y = kAir; }, kNone},
      {"102 at 3000", [](SelectSituation& s) { s.command = 102, s.power = 3000; }, 313},
      {"101 at 3000", [](SelectSituation& s) { s.command = 101, s.power = 3000; }, 311},
      {"100 at 1000", [](SelectSituation& s) { s.command = 100, s.power = 1000; }, 309},
      {"100 at 999", [](SelectSituation& s) { s.command = 100, s.power = 999; }, kNone},
      // The specials; C with heat is the strong version, the grabs need
      // none.
      {"22 with heat", [](SelectSituation& s) { s.command = 22, s.heat = 500; }, 276},
      {"22 without", [](SelectSituation& s) { s.command = 22; }, 275},
      {"20", [](SelectSituation& s) { s.command = 20; }, 274},
      {"32 with max mode", [](SelectSituation& s) { s.command = 32, s.maxMode = 1; }, 273},
      {"31", [](SelectSituation& s) { s.command = 31; }, 272},
      {"30", [](SelectSituation& s) { s.command = 30; }, 271},
      {"72", [](SelectSituation& s) { s.command = 72; }, 250},
      {"72 where 250 cannot cancel",
       [](SelectSituation& s) { s.command = 72, s.cancelLevel = 2, s.ranks = {{253, 2}}; }, 253},
      {"70", [](SelectSituation& s) { s.command = 70; }, 252},
      {"10 starts nothing", [](SelectSituation& s) { s.command = 10; }, kNone},
      {"40 starts nothing", [](SelectSituation& s) { s.command = 40; }, kNone},
      // The dashes: forward needs height in the air, back does not; one a
      // jump.
      {"dash", [](SelectSituation& s) { s.command = 1; }, 163},
      {"back step", [](SelectSituation& s) { s.command = 0; }, 164},
      {"air dash low", [](SelectSituation& s) { s.command = 1, s.y = -30; }, kNone},
      {"air dash high", [](SelectSituation& s) { s.command = 1, s.y = kAir; }, 165},
      {"back air dash low", [](SelectSituation& s) { s.command = 0, s.y = -30; }, 166},
      {"a second air dash", [](SelectSituation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"air jump", [](SelectSituation& s) { s.command = 6, s.y = kAir; }, 14},
      // Buttons.
      {"A", [](SelectSituation& s) { s.buttons = 0x10; }, 200},
      {"down A", [](SelectSituation& s) { s.buttons = 0x10, s.stickY = 1; }, 204},
      {"down A where 204 cannot cancel",
       [](SelectSituation& s) { s.buttons = 0x10, s.stickY = 1, s.cancelLevel = 2, s.ranks = {{200, 2}}; }, 200},
      {"down A held in both buffers",
       [](SelectSituation& s) {
         s.buttons = 0x10, s.stickY = 1, s.action = 201, s.hitResult = 3, s.cancelLevel = 2, s.ranks = {{200, 2}},
         s.bufferedAttack = 0x04, s.bufferedDash = 0x04;
       },
       kNone},
      {"B near", [](SelectSituation& s) { s.buttons = 0x20, s.dx = 49; }, 201},
      {"B at 50", [](SelectSituation& s) { s.buttons = 0x20, s.dx = 50; }, 202},
      {"B near where 201 cannot cancel: no far B in its place",
       [](SelectSituation& s) { s.buttons = 0x20, s.dx = 49, s.cancelLevel = 2, s.ranks = {{202, 2}}; }, kNone},
      {"C", [](SelectSituation& s) { s.buttons = 0x40; }, 203},
      {"forward C", [](SelectSituation& s) { s.buttons = 0x40, s.stickX = 1; }, 210},
      {"forward C where 210 cannot cancel: the plain C",
       [](SelectSituation& s) { s.buttons = 0x40, s.stickX = 1, s.cancelLevel = 2, s.ranks = {{203, 2}}; }, 203},
      {"back C close: the throw", [](SelectSituation& s) { s.buttons = 0x40, s.stickX = -1, s.dx = 29; }, 220},
      {"forward C at 30", [](SelectSituation& s) { s.buttons = 0x40, s.stickX = 1, s.dx = 30; }, 210},
      {"no throw of a guarding opponent",
       [](SelectSituation& s) { s.buttons = 0x40, s.stickX = 1, s.dx = 10, s.opponentAction = 150; }, 210},
      {"air A", [](SelectSituation& s) { s.buttons = 0x10, s.y = kAir; }, 207},
      {"an air A that cannot start keeps B out",
       [](SelectSituation& s) { s.buttons = 0x30, s.y = kAir, s.cancelLevel = 2, s.ranks = {{208, 2}}; }, kNone},
      {"air throw",
       [](SelectSituation& s) { s.buttons = 0x40, s.y = kAir, s.stickX = 1, s.dx = 60, s.opponentY = -50; }, 248},
      {"air C", [](SelectSituation& s) { s.buttons = 0x40, s.y = kAir, s.stickX = 1, s.dx = 60; }, 209},
      {"out of the dash", [](SelectSituation& s) { s.buttons = 0x20, s.action = 163; }, 231},
      {"out of the dash, low", [](SelectSituation& s) { s.buttons = 0x40, s.stickY = 1, s.action = 163; }, 235},
      {"D starts nothing", [](SelectSituation& s) { s.buttons = 0x80; }, kNone},
  };
  SelectCasesRun(cases);
}

}  // namespace
}  // namespace extilbor_test
