// Nuspa's command reader (input histories and the codes they give, with
// the power and stored level read at scan time) and its move selection (a
// situation and the move it starts, or none, with what the stock becomes).
#include <gtest/gtest.h>

#include <vector>

#include "characters/nuspa/nuspa_rig.h"

namespace nuspa_test {
namespace {

// The result a case expects when the selection starts no move.
constexpr int kNone = kNoMove;
// A height for airborne cases. Negative y is above the ground: the case with y at -40 is named "at
// 40". At 60 up, the toward air dash starts (165), while at 40 it does not.
constexpr double kAir = -60;

// Runs the rig's own SetUp first, then opens the selection tables, so each test in this file
// starts on a prepared rig with the tables available.
class NuspaSelectTest : public NuspaRig {
 protected:
  void SetUp() override {
    NuspaRig::SetUp();
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(NuspaSelectTest, HistoriesAndTheCodesTheyGive) {
  // One history case. The motion is the rig's entry script: "n*101" repeats a neutral entry 101
  // times, and "+C" presses C on that entry. Power and level are in force while the history is
  // scanned. Code 99 is what the reader gives when nothing matches. For example, "d df f+A" gives
  // 10 with 52 neutrals after it and 99 with 53.
  struct Case {
    const char* motion;
    int16_t power;
    int32_t level;  // superLevel
    int16_t code;
  } cases[] = {
      // The secret: three quarter circles forward, then C on the last
      // forward's entry or later; any other button reads the families
      // after it.
      {"d df f d df f d df f+C", 0, 0, 94},
      {"d df f d df f d df f n n+C", 0, 0, 94},
      {"d df f d df f d df f+B", 0, 0, 21},
      {"d df f d df f d df f+C n*101", 0, 0, 94},  // window 110
      {"d df f d df f d df f+C n*102", 0, 0, 99},
      // Back, down-back, down-forward twice.
      {"b db df b db df+A", 0, 0, 150},
      {"b db df b db df n+C", 0, 0, 152},
      {"b db df b db df+B n*128", 0, 0, 151},  // window 135
      // Down, down-back, back, down-forward, forward: the button on the
      // forward's entry gives 160, later 170; the motion counts only with
      // power above 999 or a stored level, read as the scan runs.
      {"d db b df f+A", 1000, 0, 160},
      {"d db b df f n+B", 1000, 0, 171},
      {"d db b df f n+C", 0, 2, 172},
      {"d db b df f+A", 999, 0, 10},
      {"d db b df f n+A n*64", 1000, 0, 170},  // window 70
      {"d db b df f n+A n*65", 1000, 0, 99},
      // The double quarter back, with the same power gate.
      {"d db b d db b+A", 1000, 0, 110},
      {"d db b d db b n+C", 3000, 0, 112},
      {"d db b d db b+A", 999, 3, 30},
      // Back, down-back, down-forward.
      {"b db df+C", 0, 0, 72},
      {"b db df n+A", 0, 0, 70},
      {"b db df+A n*56", 0, 0, 70},  // window 60
      // The specials' three motions, the highest button of the entry.
      {"f d df+B", 0, 0, 21},
      {"f d df n+AC", 0, 0, 22},
      {"d df f+A", 0, 0, 10},
      {"d df f+D", 0, 0, 13},
      {"d df f+A n*52", 0, 0, 10},  // window 55
      {"d df f+A n*53", 0, 0, 99},
      {"d db b+C", 0, 0, 32},
      {"d db b n+B", 0, 0, 31},
      // The up tap, the down-downs (the button on a later entry than the
      // second down), the double taps.
      {"n u", 0, 0, 6},
      {"n u n n n n", 0, 0, 99},
      {"n d n d n+C", 0, 0, 52},
      {"n d n d n+D", 0, 0, 53},
      {"n d n d n+BA", 0, 0, 51},
      {"n d n d+C", 0, 0, 99},
      {"n d n d n*85 n+A", 0, 0, 50},  // window 90
      {"n d n d n*86 n+A", 0, 0, 99},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
  };
  // The lambda stores each case's level on P1 before its scan, because the down-back-forward and
  // double quarter back families are read with the level the scan sees. For example, "d db b df f
  // n+C" gives 172 at power 0 with level 2, while "d db b df f+A" at power 999 and level 0 falls
  // through to the quarter circle's 10.
  HistoryCasesRun(cases, {37, 2}, [this](const Case& k) { P1().superLevel = k.level; });
}

// --- The move selection ---

// Nuspa's own part of a situation: the stock, the second form's time, a
// stored level, and the stock expected after the selection (-1: as it was).
struct Situation : SelectSituation {
  // The first form's stock. It is ignored whenever time is above 0, because RunCases then puts
  // kFormStock in its place.
  int32_t stock = 0;
  // The second form's remaining time; any value above 0 runs the case in the second form.
  int32_t time = 0;
  // The stored level, written to superLevel before the selection.
  int32_t level = 0;
  int32_t stockAfter = -1;
  // The level expected after the selection; -1 expects the level the case set.
  int32_t levelAfter = -1;
};
using Case = SelectCase<Situation>;

// Runs selection cases one at a time against P1. Each case is a single ActionSelect call followed
// by checks of the move started, its frame, the stock and the level.
class NuspaActionSelectTest : public NuspaSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& k : cases) {
      // A fresh Situation for each case, so no field set by one case's lambda carries into the
      // next.
      Situation s;
      k.set(s);
      // The shared part of the situation goes in first, then Nuspa's own fields are written on top
      // of it.
      SituationPut(s);
      CharacterNuspa& c = P1();
      // The second form's stock goes with its time.
      c.stockCount = s.time > 0 ? CharacterNuspa::kFormStock : s.stock;
      c.formTime = s.time;
      c.superLevel = s.level;
      c.ActionSelect();
      SelectResultCheck(k.name, s, k.started, k.frame);
      // Computed the same way as the stock written above, so a case with stockAfter at -1 expects
      // exactly what it started with.
      const int32_t stockBefore = s.time > 0 ? CharacterNuspa::kFormStock : s.stock;
      // For example, "11 with 3 takes one" expects 2, while "11 with 2" leaves stockAfter at -1
      // and so expects 2 unchanged.
      EXPECT_EQ(c.stockCount, s.stockAfter >= 0 ? s.stockAfter : stockBefore) << k.name;
      // No case here sets levelAfter, so each expects the selection to leave the level as it was.
      // For example, "stored level 1" starts 315 with the level still 1.
      EXPECT_EQ(c.superLevel, s.levelAfter >= 0 ? s.levelAfter : s.level) << k.name;
    }
  }
};

// Code 52 releases only from an attack that hit (action 201, hitResult 3 gives 167), and only with
// heat of 500 or more: 499 gives none. Off a guard point (hitResult 6) heat still releases, but
// max mode does not. The secret needs 3000 power, life below 3333, the ground and the first form.
// It cuts a whiffed 202 short, but not off a guard point.
TEST_F(NuspaActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; },
       171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release without heat", [](Situation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; },
       kNone},
      {"heat releases off a guard point",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, 167},
      {"max mode does not release off a guard point",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"secret", [](Situation& s) { s.command = 94, s.power = 3000, s.life = 3332; }, 321},
      {"secret at 3333 life", [](Situation& s) { s.command = 94, s.power = 3000, s.life = 3333; }, kNone},
      {"secret below full power", [](Situation& s) { s.command = 94, s.power = 2999, s.life = 100; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 94, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret in the second form", [](Situation& s) { s.command = 94, s.power = 3000, s.life = 100, s.time = 500; },
       kNone},
      {"secret cuts a whiffed attack short",
       [](Situation& s) { s.command = 94, s.power = 3000, s.life = 100, s.action = 202; }, 321},
      {"secret not off a guard point",
       [](Situation& s) { s.command = 94, s.power = 3000, s.life = 100, s.action = 202, s.hitResult = 6; }, kNone},
      // The creatures, first form only.
      {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 309},
      {"111", [](Situation& s) { s.command = 111, s.power = 3000; }, 310},
      {"112", [](Situation& s) { s.command = 112, s.power = 1000; }, 311},
      {"112 at 999", [](Situation& s) { s.command = 112, s.power = 999; }, kNone},
      {"110 in the second form", [](Situation& s) { s.command = 110, s.power = 3000, s.time = 500; }, kNone},
      {"110 in the air", [](Situation& s) { s.command = 110, s.power = 3000, s.y = kAir; }, kNone},
      // The down, back, forward family: the charged supers by power and
      // button, the follow-up of a stored level for nothing, the second
      // form's own supers first.
      {"172 at 1000", [](Situation& s) { s.command = 172, s.power = 1000; }, 312},
      {"172 at 2000", [](Situation& s) { s.command = 172, s.power = 2000; }, 313},
      {"172 at 3000", [](Situation& s) { s.command = 172, s.power = 3000; }, 314},
      {"170 at 3000", [](Situation& s) { s.command = 170, s.power = 3000; }, 312},
      {"171 at 999", [](Situation& s) { s.command = 171, s.power = 999; }, kNone},
      {"160 starts nothing", [](Situation& s) { s.command = 160, s.power = 3000; }, kNone},
      {"a level whose rank fails gives way to the next",
       [](Situation& s) { s.command = 172, s.power = 3000, s.cancelLevel = 2, s.ranks = {{313, 2}}; }, 313},
      {"stored level 1", [](Situation& s) { s.command = 172, s.level = 1; }, 315},
      {"stored level 2", [](Situation& s) { s.command = 170, s.level = 2; }, 316},
      {"stored level 3 with power", [](Situation& s) { s.command = 171, s.level = 3, s.power = 3000; }, 317},
      {"a stored level in the air", [](Situation& s) { s.command = 170, s.level = 2, s.y = kAir; }, kNone},
      {"second form at 1000 before the level",
       [](Situation& s) { s.command = 170, s.power = 1000, s.level = 2, s.time = 500; }, 318},
      {"second form 172 at 3000", [](Situation& s) { s.command = 172, s.power = 3000, s.time = 500; }, 320},
      {"second form 172 at 2000", [](Situation& s) { s.command = 172, s.power = 2000, s.time = 500; }, 319},
      {"second form 171 at 3000", [](Situation& s) { s.command = 171, s.power = 3000, s.time = 500; }, 319},
      {"second form without power, the level", [](Situation& s) { s.command = 170, s.level = 1, s.time = 500; }, 315},
      // The grab supers by button and power.
      {"152 at 2500", [](Situation& s) { s.command = 152, s.power = 2500; }, 305},
      {"152 at 3000", [](Situation& s) { s.command = 152, s.power = 3000; }, 307},
      {"150 at 3000", [](Situation& s) { s.command = 150, s.power = 3000; }, 303},
      {"151 at 999", [](Situation& s) { s.command = 151, s.power = 999; }, kNone},
      {"a super cuts an attack short only once it connected",
       [](Situation& s) { s.command = 150, s.power = 1000, s.action = 202; }, kNone},
      {"after a contact", [](Situation& s) { s.command = 150, s.power = 1000, s.action = 202, s.hitResult = 2; }, 303},
      // The command grab.
      {"72", [](Situation& s) { s.command = 72; }, 263},
      {"72 in the air", [](Situation& s) { s.command = 72, s.y = kAir; }, kNone},
      {"70 starts nothing", [](Situation& s) { s.command = 70; }, kNone},
  });
}

// Code 11 picks its move by stock. Below 3 it starts 254 and keeps the stock. From 3 to 5 it
// starts 266 and takes one, so 5 becomes 4. From 6 up it starts 269 and takes one, so 8 becomes 7.
// The second form starts 269 and spends nothing. Codes 12 and 22 need heat of 500 or max mode; at
// 499 they fall back to the B versions, 266 and 257.
TEST_F(NuspaActionSelectTest, TheSpecialsByStockAndForm) {
  RunCases({
      {"11 without stock", [](Situation& s) { s.command = 11, s.stock = 0; }, 254},
      {"11 with 2", [](Situation& s) { s.command = 11, s.stock = 2; }, 254},
      {"11 with 3 takes one", [](Situation& s) { s.command = 11, s.stock = 3, s.stockAfter = 2; }, 266},
      {"11 with 5 takes one", [](Situation& s) { s.command = 11, s.stock = 5, s.stockAfter = 4; }, 266},
      {"11 with 6 takes one", [](Situation& s) { s.command = 11, s.stock = 6, s.stockAfter = 5; }, 269},
      {"11 with 8 takes one", [](Situation& s) { s.command = 11, s.stock = 8, s.stockAfter = 7; }, 269},
      {"11 in the second form for nothing", [](Situation& s) { s.command = 11, s.time = 500; }, 269},
      {"10 has no variant", [](Situation& s) { s.command = 10, s.stock = 8; }, 253},
      {"20 has no variant", [](Situation& s) { s.command = 20, s.stock = 6; }, 256},
      {"20 in the second form", [](Situation& s) { s.command = 20, s.time = 500; }, 256},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500, s.stock = 6, s.stockAfter = 5; }, 270},
      {"12 without heat is the B", [](Situation& s) { s.command = 12, s.heat = 499, s.stock = 3, s.stockAfter = 2; },
       266},
      {"22 in max mode", [](Situation& s) { s.command = 22, s.maxMode = 1, s.stock = 3, s.stockAfter = 2; }, 273},
      {"22 without heat is the B", [](Situation& s) { s.command = 22, s.heat = 499; }, 257},
      {"22 with heat in the second form", [](Situation& s) { s.command = 22, s.heat = 500, s.time = 9; }, 277},
      {"21 with 6", [](Situation& s) { s.command = 21, s.stock = 6, s.stockAfter = 5; }, 276},
      {"30 with 2", [](Situation& s) { s.command = 30, s.stock = 2; }, 250},
      {"31 with 3", [](Situation& s) { s.command = 31, s.stock = 3, s.stockAfter = 2; }, 280},
      {"32 with 7", [](Situation& s) { s.command = 32, s.stock = 7, s.stockAfter = 6; }, 284},
      {"31 in the second form", [](Situation& s) { s.command = 31, s.time = 1260; }, 283},
      {"13 starts nothing", [](Situation& s) { s.command = 13, s.stock = 8; }, kNone},
      {"11 in the air", [](Situation& s) { s.command = 11, s.stock = 8, s.y = kAir; }, kNone},
      // The start test is the plain move's.
      {"11 by the plain move's rank",
       [](Situation& s) { s.command = 11, s.stock = 6, s.cancelLevel = 2, s.ranks = {{269, 2}}; }, kNone},
      {"11 off a connected attack",
       [](Situation& s) { s.command = 11, s.stock = 3, s.action = 201, s.hitResult = 3, s.stockAfter = 2; }, 266},
  });
}

// The boundaries traced here: close B up to dx 69 (201), far B from 70 (202); the ground throw up
// to dx 29 (220), and a plain C (203) at 30 or against a guarding opponent. There are no toward
// air dashes at 40 up, no third air dash, and no second air jump.
TEST_F(NuspaActionSelectTest, DashesAirJumpsAndNormals) {
  RunCases({
      {"run toward", [](Situation& s) { s.command = 1; }, 163},
      {"hop back", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = kAir, s.action = 9; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40, s.action = 9; }, kNone},
      {"air dash back low", [](Situation& s) { s.command = 0, s.y = -10, s.action = 9; }, 166},
      {"no third air dash", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 9, s.airDashes = 2; }, kNone},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.stickX = 1; }, 15},
      {"one air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.airActions = 1; }, kNone},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"throw held back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 150; }, 203},
      {"a buffered B after a hit", [](Situation& s) { s.bufferedAttack = kButtonB, s.action = 201, s.hitResult = 3, s.dx = 200; },
       202},
      {"jump A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 9; }, 207},
      {"an air A that cannot start keeps B out",
       [](Situation& s) {
         // A and B together, in the air, with the jump A's rank failing at cancel level 2. The
         // selection does not fall through to the B, so nothing starts.
         s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 9, s.cancelLevel = 2, s.ranks = {{208, 2}};
       },
       kNone},
      {"air throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 99, s.opponentY = -30; },
       248},
      {"no air throw on the ground opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 50; }, 209},
      {"no air throw with down",
       [](Situation& s) {
         // The same air throw input as the case before, with down held: it refuses the throw and
         // gives the jump C, 209.
         s.buttons = kButtonC, s.stickX = 1, s.stickY = 1, s.y = kAir, s.action = 9, s.dx = 50, s.opponentY = -30;
       },
       209},
      {"run A", [](Situation& s) { s.buttons = kButtonA, s.action = 163; }, 230},
      {"run down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.action = 163; }, 234},
      {"run down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.action = 163; }, 235},
      {"run A held back is the stand A", [](Situation& s) { s.buttons = kButtonA, s.stickX = -1, s.action = 163; }, 200},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
  });
}

}  // namespace
}  // namespace nuspa_test
