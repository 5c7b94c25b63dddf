// Lunket's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none), with the
// aura level deciding which specials and supers a command may call.
#include <gtest/gtest.h>

#include <vector>

#include "characters/lunket/lunket_rig.h"
#include "support/motion_entries.h"

namespace lunket_test {
namespace {

// The expected result of a case that must start no move at all.
constexpr int kNone = kNoMove;
// Heights are negative above the ground at 0, so -60 is well in the air; the air dash cases show
// -40 as too low to dash toward and -41 as high enough.
constexpr double kAir = -60;

class LunketSelectTest : public LunketRig {
 protected:
  // Selection cases on the lunket rig, with the selection tables opened once the rig's own setup
  // has made the fighters.
  void SetUp() override {
    LunketRig::SetUp();
    SelectionTablesOpen();
  }
};

// Each case plays a motion into the command reader and expects the code it leaves. Entries are
// separated by spaces, n*k repeats the neutral entry k times, and +X adds buttons to an entry. 99
// is what a spoiled, expired or empty history gives.
TEST_F(LunketSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    // Power at the scan; the charge codes 160, 121 and 111 need at least 1000, and at 999 the same
    // motion reads as a shorter command (10, 31) or as nothing (99).
    int16_t power;
    // The state the fighter is in while its history is read, 0 or kActionGetUp; down, down and D
    // gives 53 only in the second and 99 otherwise.
    uint16_t action;
    // Pairs of cases marked with a window sit on its edge, e.g. the double circle with A then 73
    // neutral entries still gives 100, and with 74 gives 99.
    int16_t code;
  } cases[] = {
      // The secret: B, empty, B, down, empty, C, A, each its own entry;
      // wrong entries between the steps wait, a wrong button spoils it.
      {"n+B n n+B d n n+C n+A", 0, 0, 98},
      {"n+B n*5 f n+B d d n n+C d n+A", 0, 0, 98},
      {"n+B n+A n n+B d n n+C n+A", 0, 0, 99},
      {"n+B n n+BC d n n+C n+A", 0, 0, 99},
      {"n+B n n+D n+B d n n+C n+A", 0, 0, 99},
      {"n+B n n+B d n+B n n+C n+A", 0, 0, 99},
      {"n+B n n+B d n+C n n+C n+A", 0, 0, 98},
      {"n+B n n+B df n n+C n+A", 0, 0, 99},
      // Down, down-back, back, down-forward, forward: the button on the
      // forward's entry 160 + b, later 170 + b; power read at the scan.
      {"d db b df f+A", 1000, 0, 160},
      {"d db b df f n+D", 1000, 0, 173},
      {"d db b df f+A", 999, 0, 10},
      {"f b db df+B", 1000, 0, 121},
      {"f b db df+B", 999, 0, 99},
      // The double quarter circle forward is read at any power.
      {"d df f d df f+C", 0, 0, 102},
      {"d df f d df f n+A n*73", 0, 0, 100},  // window 80
      {"d df f d df f n+A n*74", 0, 0, 99},
      {"d db b d db b+B", 1000, 0, 111},
      {"d db b d db b+B", 999, 0, 31},
      // Two buttons in the completing entry: the higher one.
      {"f d df+AC", 0, 0, 22},
      {"f d df n+B n*56", 0, 0, 21},  // window 60
      {"f d df n+B n*57", 0, 0, 99},
      {"d df f+A", 0, 0, 10},
      {"b db d+B", 0, 0, 41},
      {"d db b n+C", 0, 0, 32},
      {"n u", 0, 0, 6},
      // Down, down and a later button, over 90 entries; D only while
      // getting up.
      {"n d n d n+C", 0, 0, 52},
      {"n d n d n*85 n+B", 0, 0, 51},
      {"n d n d n*86 n+B", 0, 0, 99},
      {"n d n d n+A", 0, 0, 50},
      {"n d n d n+D", 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 99},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
      {"", 3000, 0, 99},
  };
  HistoryCasesRun(cases);
}

// Lunket's own part of a situation: the aura and the pieces out.
struct Situation : SelectSituation {
  // Written to player 1's auraLevel; it decides which specials and supers a command may start, and
  // level 3 opens every group these cases try.
  int level = 0;
  // Copied to shotObjectOut; nonzero refuses the shot specials, so only one shot is out at a time.
  int32_t shot = 0;
  // Copied to placedObjectOut; nonzero refuses the trap specials the same way.
  int32_t placed = 0;
};
using Case = SelectCase<Situation>;

class LunketActionSelectTest : public LunketSelectTest {
 protected:
  // The callback is where lunket's own fields of a situation reach player 1; the shared fields are
  // left to SelectCasesRun.
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) {
      P1().auraLevel = s.level;
      P1().shotObjectOut = s.shot;
      P1().placedObjectOut = s.placed;
    });
  }
};

// The secret 98 needs power 3000 and life under 3333, on the ground, from any cancelable ground
// frame but a guard point. Power sets the grade of a super: 122 gives 314 at 3000 and 313 at 2999,
// and 101 at 1999 gives 300.
TEST_F(LunketActionSelectTest, TheReleaseTheSecretAndTheSupersByLevel) {
  // Release 52 starts 167 on the ground or 171 in the air only out of an attack that hit or met a
  // guard point (hitResult 3, 2 or 6) with heat 500; heat 1000 from a free state gives nothing,
  // and on a guard point max mode alone is not enough.
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; },
       171},
      {"release on a guard point with heat",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, 167},
      {"no release on a guard point in max mode",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      // The secret from any cancelable frame on the ground, even an attack
      // that has not connected.
      {"secret", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332; }, 318},
      {"secret out of a whiffed attack", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.action = 202; },
       318},
      {"no secret on a guard point",
       [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.action = 202, s.hitResult = 6; }, kNone},
      {"no secret at life 3333", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3333; }, kNone},
      {"no secret in the air", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332, s.y = -1; }, kNone},
      // The charge supers at levels 2 and 3.
      {"314 at level 2", [](Situation& s) { s.command = 122, s.power = 3000, s.level = 2; }, 314},
      {"122 at 2999 gives 313", [](Situation& s) { s.command = 122, s.power = 2999, s.level = 3; }, 313},
      {"120 at level 2", [](Situation& s) { s.command = 120, s.power = 3000, s.level = 2; }, 312},
      {"no charge super at level 1", [](Situation& s) { s.command = 122, s.power = 3000, s.level = 1; }, kNone},
      // The dash supers at levels 1 and 3.
      {"305 at level 1", [](Situation& s) { s.command = 112, s.power = 3000, s.level = 1; }, 305},
      {"111 at 3000 gives 304", [](Situation& s) { s.command = 111, s.power = 3000, s.level = 3; }, 304},
      {"no dash super at level 2", [](Situation& s) { s.command = 110, s.power = 3000, s.level = 2; }, kNone},
      // 100 to 102: in the air the air supers of level 2, testing the rush
      // of the same power; on the ground the rushes of level 1.
      {"317 in the air", [](Situation& s) { s.command = 102, s.power = 3000, s.level = 2, s.y = kAir; }, 317},
      {"316 tests 301's rank",
       [](Situation& s) {
         // The air super is checked against the rush of the same power, not against its own rank:
         // 301 at rank 2 meets cancel level 2, so 316 starts though its own rank is 1.
         s.command = 101, s.power = 3000, s.level = 3, s.y = kAir, s.cancelLevel = 2, s.ranks = {{301, 2}, {316, 1}};
       },
       316},
      {"315 refused by 300's rank",
       [](Situation& s) {
         // 300's rank 1 is below cancel level 2, so 315 is refused though its own rank 2 would
         // meet it, and no other move is tried in its place.
         s.command = 100, s.power = 3000, s.level = 3, s.y = kAir, s.cancelLevel = 2, s.ranks = {{300, 1}, {315, 2}};
       },
       kNone},
      {"302 on the ground", [](Situation& s) { s.command = 102, s.power = 3000, s.level = 1; }, 302},
      {"101 at 1999 gives 300", [](Situation& s) { s.command = 101, s.power = 1999, s.level = 3; }, 300},
      {"no rush at level 2, the C gives its normal",
       [](Situation& s) { s.command = 102, s.power = 3000, s.level = 2, s.buttons = kButtonC; }, 203},
      {"no air super at level 1, the C gives air C",
       [](Situation& s) { s.command = 102, s.power = 3000, s.level = 1, s.y = kAir, s.buttons = kButtonC; }, 209},
      {"the computer's codes start nothing", [](Situation& s) { s.command = 131, s.power = 3000, s.level = 3; }, kNone},
  });
}

// Level 0 opens the aura specials 250 to 252, level 1 the rushes 253 to 255 and the flights 256 to
// 261, level 2 the shots 268 to 270 and the traps 271 and 272, and level 3 every one of them. A
// command whose group is closed at the level starts nothing, unless its button gives a normal.
TEST_F(LunketActionSelectTest, TheSpecialsByLevel) {
  // Heat 500 or max mode picks the strongest version; at 499 the command falls to the one below
  // it, 22 to 251, 12 to 253 and 42 to 269.
  RunCases({
      // Level 0: the aura specials only.
      {"250", [](Situation& s) { s.command = 20; }, 250},
      {"251", [](Situation& s) { s.command = 21; }, 251},
      {"252 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 252},
      {"22 without heat gives 251", [](Situation& s) { s.command = 22, s.heat = 499; }, 251},
      {"252 in max mode", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 252},
      {"no aura special in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, kNone},
      {"no rush at level 0, the A gives its normal", [](Situation& s) { s.command = 10, s.buttons = kButtonA; }, 200},
      {"no aura special at level 1", [](Situation& s) { s.command = 20, s.level = 1; }, kNone},
      {"250 at level 3", [](Situation& s) { s.command = 20, s.level = 3; }, 250},
      // Level 1: the rushes and flights.
      {"253", [](Situation& s) { s.command = 11, s.level = 1; }, 253},
      {"255 with heat", [](Situation& s) { s.command = 12, s.level = 1, s.heat = 500; }, 255},
      {"12 without heat gives 253", [](Situation& s) { s.command = 12, s.level = 1; }, 253},
      {"254", [](Situation& s) { s.command = 10, s.level = 1; }, 254},
      {"no 254 out of 254", [](Situation& s) { s.command = 10, s.level = 3, s.action = 254, s.hitResult = 3; }, kNone},
      {"257", [](Situation& s) { s.command = 30, s.level = 1; }, 257},
      {"258", [](Situation& s) { s.command = 31, s.level = 1; }, 258},
      {"256", [](Situation& s) { s.command = 32, s.level = 1; }, 256},
      {"259 in the air", [](Situation& s) { s.command = 30, s.level = 1, s.y = kAir; }, 259},
      {"260 in the air", [](Situation& s) { s.command = 31, s.level = 3, s.y = kAir; }, 260},
      {"261 in the air", [](Situation& s) { s.command = 32, s.level = 1, s.y = kAir; }, 261},
      {"256 tests 258's rank",
       [](Situation& s) { s.command = 32, s.level = 1, s.cancelLevel = 2, s.ranks = {{258, 2}, {256, 1}}; }, 256},
      {"258 tests 257's rank",
       [](Situation& s) { s.command = 31, s.level = 1, s.cancelLevel = 2, s.ranks = {{257, 1}, {258, 2}}; }, kNone},
      {"no flight at level 2", [](Situation& s) { s.command = 30, s.level = 2; }, kNone},
      // Level 2: the shots and the trap, one out at a time.
      {"268 tests 256's rank",
       [](Situation& s) { s.command = 40, s.level = 2, s.cancelLevel = 2, s.ranks = {{256, 2}, {268, 1}}; }, 268},
      {"269", [](Situation& s) { s.command = 41, s.level = 2; }, 269},
      {"42 without heat gives 269", [](Situation& s) { s.command = 42, s.level = 2, s.heat = 499; }, 269},
      {"270 with heat", [](Situation& s) { s.command = 42, s.level = 3, s.heat = 500; }, 270},
      {"no shot while one is out", [](Situation& s) { s.command = 41, s.level = 2, s.shot = 1; }, kNone},
      {"no shot in the air", [](Situation& s) { s.command = 41, s.level = 2, s.y = kAir; }, kNone},
      {"271", [](Situation& s) { s.command = 50, s.level = 2; }, 271},
      {"272", [](Situation& s) { s.command = 51, s.level = 3; }, 272},
      {"no trap while one is out", [](Situation& s) { s.command = 50, s.level = 2, s.placed = 1; }, kNone},
      {"no trap at level 1", [](Situation& s) { s.command = 51, s.level = 1; }, kNone},
      // The dashes and the air jump.
      {"dash toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = -41; }, 165},
      {"no air dash toward this low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -1; }, 166},
      {"no second air dash", [](Situation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
      {"no air jump after an air dash", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
}

// B picks close or far by dx: 89 gives close B 201 and 90 far B 202. Forward B 210 needs level 2,
// and out of the dash 163 the buttons give their own moves, A 230 and down C 235.
TEST_F(LunketActionSelectTest, TheButtons) {
  // The ground throw 220 needs a distance under 30 either way, with the stick toward or away, and
  // an opponent not in action 156; refused, C falls back to its normal 203.
  RunCases({
      {"A in the dash", [](Situation& s) { s.action = 163, s.buttons = kButtonA; }, 230},
      {"down C in the dash", [](Situation& s) { s.action = 163, s.buttons = kButtonC, s.stickY = 1; }, 235},
      {"B in the dash held back is far B", [](Situation& s) { s.action = 163, s.buttons = kButtonB, s.stickX = -1; },
       202},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"an air A that cannot start keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 208; }, kNone},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 89; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 90; }, 202},
      {"forward B at level 2", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.level = 2; }, 210},
      {"forward B at level 1 is close B", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.level = 1, s.dx = 50; },
       201},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir; }, 208},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"throw held away", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 30; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 203},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -50; }, 248},
      {"no air throw on a reeling opponent",
       [](Situation& s) {
         // The opponent's action 60 refuses the air throw and C falls to air C 209; in the next
         // case the air C, at rank 2 under cancel level 3, ends the selection rather than trying
         // the ground C at rank 3.
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -50, s.opponentAction = 60;
       },
       209},
      {"an air C that cannot start ends the selection",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.cancelLevel = 3, s.ranks = {{209, 2}, {203, 3}}; }, kNone},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
}  // namespace lunket_test
