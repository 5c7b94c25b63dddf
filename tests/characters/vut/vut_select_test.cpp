// Vut's command reader (input histories and the codes they give, by stance
// and power) and its move selection (a situation and the move it starts, or
// none), with the history of the issue read through both.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/motion_entries.h"
#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

constexpr int kNone = -1;

class VutSelectTest : public VutRig {
 protected:
  void SetUp() override {
    VutRig::SetUp();
    Fighters();
    SelectionTablesOpen();
  }
};

// --- The command reader ---

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutSelectChecks : public VutSelectTest {
 public:
  void HistoriesAndTheCodesTheyGiveByStanceAndPower();
  void OneHistoryStartsEachStancesMoveThroughTheRealInputStep();
};

void VutSelectChecks::HistoriesAndTheCodesTheyGiveByStanceAndPower() {
  struct Case {
    const char* motion;
    int8_t facing;
    int32_t stance;
    int16_t power;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The secret: stance 1 and exactly full power.
      {"n+B n n+A d n+A n+B", 1, 1, 3000, 0, 94},
      {"n+B n n+A d n+A n+B", -1, 1, 3000, 0, 94},
      {"n+B n n+A d n+A n+B", 1, 1, 2999, 0, 99},
      {"n+B n n+A d n+A n+B", 1, 0, 3000, 0, 99},
      // Entries that take no step are passed over; the down step reads the
      // directions alone.
      {"n+B d n f n+A b d+C n+A d n+B", 1, 1, 3000, 0, 94},
      // A, C or D before the empty entry, B, C or D before the first A (the
      // same entry as that A too), B, C or D without A after the down: the
      // motion is thrown away.
      {"n+B n+A n n+A d n+A n+B", 1, 1, 3000, 0, 99},
      {"n+B n n+C n+A d n+A n+B", 1, 1, 3000, 0, 99},
      {"n+B n n+AB d n+A n+B", 1, 1, 3000, 0, 99},
      {"n+B n n+A d n+B n+A n+B", 1, 1, 3000, 0, 99},
      // A with B after the down is the second A.
      {"n+B n n+A d n+AB n+B", 1, 1, 3000, 0, 94},
      {"n+B n n+A d n+A n+B n*129", 1, 1, 3000, 0, 94},  // window 135
      {"n+B n n+A d n+A n+B n*130", 1, 1, 3000, 0, 99},
      // Forward, back, down-back, down-forward: stance 0 at exactly full
      // power; otherwise the same history is left to the later scans.
      {"f b db df+C", 1, 0, 3000, 0, 122},
      {"f b db d df+C", 1, 0, 3000, 0, 122},
      {"f b db d df+C", 1, 0, 2999, 0, 22},
      {"f b db d df+C", 1, 1, 3000, 0, 42},
      {"f b db df n+D", 1, 0, 3000, 0, 123},
      // The double quarter circles, back first, from 1000 power.
      {"d db b d db b+A", 1, 0, 1000, 0, 110},
      {"d db b d db b+A", 1, 1, 999, 0, 30},
      {"d df f d df f+B", 1, 1, 1000, 0, 101},
      {"d df f d df f+B", 1, 0, 999, 0, 21},
      {"d df f d df f+B", 1, 1, 999, 0, 11},
      // A D version starts nothing but still hides the later scans.
      {"d df f d df f+D", 1, 0, 1000, 0, 103},
      // Forward, down, down-forward is stance 0's; stance 1 reads the
      // quarter circle in the same history.
      {"f d df f+A", 1, 0, 0, 0, 20},
      {"f d df f+A", 1, 1, 0, 0, 10},
      {"f d df+B n*57", 1, 0, 0, 0, 21},  // window 60
      {"f d df+B n*58", 1, 0, 0, 0, 99},
      // Back, down-back, down is stance 1's.
      {"b db d+B", 1, 1, 0, 0, 41},
      {"b db d+B", -1, 1, 0, 0, 41},
      {"b db d+B", 1, 0, 0, 0, 99},
      {"d df f+D", 1, 0, 0, 0, 13},
      {"d db b n n+C", 1, 0, 0, 0, 32},
      {"d df+C f", 1, 0, 0, 0, 99},
      {"d df f+A n*42", 1, 1, 0, 0, 10},  // window 45
      {"d df f+A n*43", 1, 1, 0, 0, 99},
      // The up tap within five entries.
      {"n u", 1, 0, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 0, 99},
      // Down, down and a button; the D one only while getting up.
      {"n d n d n+D", 1, 1, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 1, 0, 0, 99},
      {"n d n d n+C", 1, 0, 0, 0, 52},
      {"n d n d n*86 n+C", 1, 0, 0, 0, 99},
      {"n d n d n+B", 1, 0, 0, 0, 51},
      {"n d n d n+A", 1, 1, 0, 0, 50},
      // Double taps of the screen directions alone, whatever the facing.
      {"n R n R", -1, 0, 0, 0, 1},
      {"n L n L", 1, 1, 0, 0, 0},
      {"n DR n R", 1, 0, 0, 0, 99},
  };
  HistoryCasesRun(cases, {37, 2}, [this](const Case& k) { P1().stance = k.stance; });
}

// One history on six ticks: d, d-f, f, d, d-f, f + A. Stance 0 reads the
// forward, down, down-forward motion, stance 1 the quarter circle, and
// with 1000 power both read the double quarter circle.
void VutSelectChecks::OneHistoryStartsEachStancesMoveThroughTheRealInputStep() {
  const uint8_t inputs[6] = {0x04, 0x05, 0x01, 0x04, 0x05, 0x11};
  struct Case {
    int32_t stance;
    int16_t power;
    uint16_t started;
  } cases[] = {{0, 500, 250}, {1, 500, 264}, {0, 1000, 303}, {1, 1000, 306}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "stance " << k.stance << " power " << k.power);
    Fighters();
    SelectionTablesOpen();
    P1().stance = k.stance;
    for (uint8_t in : inputs) {
      P1().power = k.power;
      driver.players = 1;
      driver.Tick(TickInput{in, 0});
    }
    EXPECT_EQ(P1().action, k.started);
  }
}

// --- The move selection ---

struct Situation {
  int32_t stance = 0;
  int16_t command = CommandNone;
  const char* buttons = "";  // pressed this tick
  int8_t stickX = 0;         // relative: 1 forward, -1 back
  int8_t stickY = 0;
  uint16_t action = kActionStand;
  int32_t hitResult = 0;
  double y = 0;
  double heat = 0;
  uint8_t maxMode = 0;
  int16_t power = 0;
  int32_t life = 9999;
  double gap = 160;  // the opponent's distance in front
  double opponentY = 0;
  uint16_t opponentAction = kActionStand;
  uint8_t airDashes = 0;
  uint8_t airActions = 0;
  int8_t facing = 1;
};

struct Case {
  const char* name;
  void (*set)(Situation&);
  int started;            // the action after the selection, kNone when none started
  int frame = -1;         // the frame it starts at, when checked
  int32_t actionVarA = 0; // checked with the frame
};

class VutActionSelectTest : public VutSelectTest {
 protected:
  void Put(const Situation& s) {
    SelectionTablesOpen();
    CharacterVut& c = P1();
    CharacterVut& o = P2();
    c.stance = s.stance;
    Enter(c, s.action);
    c.x = 300;
    c.y = s.y;
    c.facing = s.facing;
    c.command = s.command;
    for (int b = 0; b < 4; ++b) c.pressed[b] = 0;
    for (const char* p = s.buttons; *p; ++p) c.pressed[*p - 'A'] = 1;
    c.stickX = static_cast<int8_t>(s.stickX * s.facing);
    c.stickY = s.stickY;
    c.hitResult = s.hitResult;
    c.heat = s.heat;
    c.maxMode = s.maxMode;
    c.power = s.power;
    c.life = s.life;
    c.airDashes = s.airDashes;
    c.airActions = s.airActions;
    c.bufferedAttack = c.bufferedDash = c.bufferedDashTimer = 0;
    o.x = c.x + s.gap * s.facing;
    o.y = s.opponentY;
    o.action = s.opponentAction;
  }
  void Check(const Case& k) {
    Situation s;
    k.set(s);
    Put(s);
    P1().ActionSelect();
    const int expected = k.started == kNone ? s.action : k.started;
    EXPECT_EQ(P1().action, expected) << k.name;
    if (k.frame >= 0 && P1().action == expected) {
      EXPECT_EQ(P1().frame, k.frame) << k.name;
      EXPECT_EQ(P1().actionVarA, k.actionVarA) << k.name;
    }
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutActionSelectChecks : public VutActionSelectTest {
 public:
  void CommandsStartTheMovesOfTheStance();
  void TheStanceOneSecretCutsAnAttackThatHasNotConnected();
  void DashesAndTheAirJump();
  void ButtonsOfStanceZero();
  void ButtonsOfStanceOne();
  void AnAirButtonWhoseMoveCannotStartEndsTheSelection();
  void TheAirDownCStaysDespiteTheSecondTestForTheAirC();
  void AnAttackGivesWayOnlyOnceConnectedAndNeverAfterAGuardPoint();
};

void VutActionSelectChecks::CommandsStartTheMovesOfTheStance() {
  const Case cases[] = {
      // Stance 0: the secret needs low life, full power and the ground.
      {"122 secret", [](Situation& s) { s.command = 122, s.power = 3000, s.life = 3332; }, 315},
      {"122 life too high", [](Situation& s) { s.command = 122, s.power = 3000, s.life = 3333; }, kNone},
      {"122 in stance 1", [](Situation& s) { s.stance = 1, s.command = 122, s.power = 3000, s.life = 100; }, kNone},
      // The highest level the power allows.
      {"112 p3000", [](Situation& s) { s.command = 112, s.power = 3000; }, 311},
      {"112 p2999", [](Situation& s) { s.command = 112, s.power = 2999; }, 310},
      {"112 p1000", [](Situation& s) { s.command = 112, s.power = 1000; }, 309},
      {"110 p3000", [](Situation& s) { s.command = 110, s.power = 3000; }, 309},
      {"102 p2000", [](Situation& s) { s.command = 102, s.power = 2000; }, 304},
      {"101 p3000", [](Situation& s) { s.command = 101, s.power = 3000; }, 304},
      {"100 p999", [](Situation& s) { s.command = 100, s.power = 999; }, kNone},
      {"100 in the air", [](Situation& s) { s.command = 100, s.power = 3000, s.y = -50; }, kNone},
      // EX with heat 500 or max mode.
      {"22 heat 500", [](Situation& s) { s.command = 22, s.heat = 500; }, 252},
      {"22 heat 499", [](Situation& s) { s.command = 22, s.heat = 499; }, 251},
      {"22 max mode", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 252},
      {"21", [](Situation& s) { s.command = 21, s.heat = 900; }, 251},
      {"20", [](Situation& s) { s.command = 20; }, 250},
      {"32 heat", [](Situation& s) { s.command = 32, s.heat = 600; }, 260},
      {"32 cold", [](Situation& s) { s.command = 32; }, 259},
      {"30", [](Situation& s) { s.command = 30; }, 258},
      {"12 heat", [](Situation& s) { s.command = 12, s.heat = 600; }, 255},
      {"11", [](Situation& s) { s.command = 11, s.heat = 600; }, 254},
      {"12 cold", [](Situation& s) { s.command = 12; }, 254},
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = -50; }, kNone},
      {"40 in stance 0", [](Situation& s) { s.command = 40; }, kNone},
      // A quarter circle with D starts no special; D is the stance change.
      {"13 with D", [](Situation& s) { s.command = 13, s.buttons = "D"; }, 270},
      // Stance 1.
      {"94 secret", [](Situation& s) { s.stance = 1, s.command = 94, s.power = 3000, s.life = 3000; }, 330},
      {"94 in the air", [](Situation& s) { s.stance = 1, s.command = 94, s.power = 3000, s.life = 3000, s.y = -9; },
       kNone},
      {"112 s1", [](Situation& s) { s.stance = 1, s.command = 112, s.power = 3000; }, 314},
      {"111 s1", [](Situation& s) { s.stance = 1, s.command = 111, s.power = 3000; }, 313},
      {"110 s1", [](Situation& s) { s.stance = 1, s.command = 110, s.power = 3000; }, 312},
      {"102 s1", [](Situation& s) { s.stance = 1, s.command = 102, s.power = 3000; }, 308, 0},
      {"102 s1 air", [](Situation& s) { s.stance = 1, s.command = 102, s.power = 3000, s.y = -30; }, 308, 3},
      {"101 s1 air p2000", [](Situation& s) { s.stance = 1, s.command = 101, s.power = 2000, s.y = -30; }, 307, 3},
      {"100 s1 air", [](Situation& s) { s.stance = 1, s.command = 100, s.power = 1000, s.y = -30; }, 306, 3},
      {"32 s1", [](Situation& s) { s.stance = 1, s.command = 32, s.heat = 900; }, 269},
      {"31 s1", [](Situation& s) { s.stance = 1, s.command = 31; }, 268},
      {"30 s1", [](Situation& s) { s.stance = 1, s.command = 30; }, 267},
      {"12 s1 heat", [](Situation& s) { s.stance = 1, s.command = 12, s.heat = 500; }, 266},
      {"12 s1 cold", [](Situation& s) { s.stance = 1, s.command = 12; }, 265},
      {"10 s1", [](Situation& s) { s.stance = 1, s.command = 10; }, 264},
      {"42 s1 heat", [](Situation& s) { s.stance = 1, s.command = 42, s.heat = 500; }, 263, 0},
      {"42 s1 heat air", [](Situation& s) { s.stance = 1, s.command = 42, s.heat = 500, s.y = -20; }, 263, 3, 100},
      {"42 s1 cold air", [](Situation& s) { s.stance = 1, s.command = 42, s.y = -20; }, 262, 3},
      {"40 s1 air", [](Situation& s) { s.stance = 1, s.command = 40, s.y = -20; }, 261, 3},
      {"20 in stance 1", [](Situation& s) { s.stance = 1, s.command = 20; }, kNone},
      // The heat release: with heat after any connection (a guard point
      // too), in max mode alone not after a guard point.
      {"52 hit", [](Situation& s) { s.command = 52, s.hitResult = 3, s.heat = 500; }, 167},
      {"52 air", [](Situation& s) { s.command = 52, s.hitResult = 2, s.heat = 500, s.y = -40; }, 171},
      {"52 guard point heat", [](Situation& s) { s.command = 52, s.hitResult = 6, s.heat = 500; }, 167},
      {"52 guard point max", [](Situation& s) { s.command = 52, s.hitResult = 6, s.maxMode = 1; }, kNone},
      {"52 max", [](Situation& s) { s.command = 52, s.hitResult = 2, s.maxMode = 1; }, 167},
      {"52 not connected", [](Situation& s) { s.command = 52, s.heat = 900; }, kNone},
  };
  for (const Case& k : cases) Check(k);
}

void VutActionSelectChecks::TheStanceOneSecretCutsAnAttackThatHasNotConnected() {
  const Case cases[] = {
      {"not connected",
       [](Situation& s) { s.stance = 1, s.command = 94, s.power = 3000, s.life = 1, s.action = 210; }, 330},
      {"guard point",
       [](Situation& s) {
         s.stance = 1, s.command = 94, s.power = 3000, s.life = 1, s.action = 210, s.hitResult = 6;
       },
       kNone},
      // Stance 0's secret keeps the usual rule.
      {"stance 0 not connected",
       [](Situation& s) { s.command = 122, s.power = 3000, s.life = 1, s.action = 200; }, kNone},
      {"stance 0 connected",
       [](Situation& s) { s.command = 122, s.power = 3000, s.life = 1, s.action = 200, s.hitResult = 3; }, 315},
  };
  for (const Case& k : cases) Check(k);
  // The frame must still let it cut.
  Situation s;
  s.stance = 1, s.command = 94, s.power = 3000, s.life = 1, s.action = 210;
  Put(s);
  CancelableSet(210, false);
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 210);
}

void VutActionSelectChecks::DashesAndTheAirJump() {
  const Case cases[] = {
      {"tap forward", [](Situation& s) { s.command = 1; }, 163},
      {"tap back", [](Situation& s) { s.command = 0; }, 164},
      {"tap toward facing left", [](Situation& s) { s.command = 0, s.facing = -1; }, 163},
      // In the air stance 0 starts its dash at frame 3, stance 1 at 0.
      {"air forward s0", [](Situation& s) { s.command = 1, s.y = -41; }, 165, 3},
      {"air forward s1", [](Situation& s) { s.stance = 1, s.command = 1, s.y = -41; }, 165, 0},
      {"air forward too low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air back low", [](Situation& s) { s.command = 0, s.y = -1; }, 166, 3},
      // One air dash per jump in stance 0, two in stance 1.
      {"second s0", [](Situation& s) { s.command = 0, s.y = -50, s.airDashes = 1; }, kNone},
      {"second s1", [](Situation& s) { s.stance = 1, s.command = 0, s.y = -50, s.airDashes = 1; }, 166, 0},
      {"third s1", [](Situation& s) { s.stance = 1, s.command = 0, s.y = -50, s.airDashes = 2; }, kNone},
      {"air just guard", [](Situation& s) { s.command = 0, s.y = -50, s.action = 170; }, kNone},
      {"up tap air", [](Situation& s) { s.command = 6, s.y = -50; }, 14},
      {"up tap air forward", [](Situation& s) { s.command = 6, s.y = -50, s.stickX = 1; }, 15},
      {"up tap air back", [](Situation& s) { s.command = 6, s.y = -50, s.stickX = -1; }, 16},
      {"up tap air used", [](Situation& s) { s.command = 6, s.y = -50, s.airActions = 1; }, kNone},
      {"up tap ground", [](Situation& s) { s.command = 6; }, kNone},
  };
  for (const Case& k : cases) Check(k);
  // The air jump turns to the opponent before it reads the stick: facing
  // away with the stick toward the opponent, it jumps forward.
  Situation s;
  s.command = 6, s.y = -50, s.facing = 1;
  Put(s);
  P2().x = P1().x - 50;
  P1().stickX = -1;
  P1().ActionSelect();
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().action, 15);
}

void VutActionSelectChecks::ButtonsOfStanceZero() {
  const Case cases[] = {
      // From the run, the dash attacks, unless the stick points back.
      {"run A", [](Situation& s) { s.action = 163, s.buttons = "A"; }, 230},
      {"run down A", [](Situation& s) { s.action = 163, s.buttons = "A", s.stickY = 1; }, 233},
      {"run B", [](Situation& s) { s.action = 163, s.buttons = "B"; }, 231},
      {"run down B", [](Situation& s) { s.action = 163, s.buttons = "B", s.stickY = 1; }, 234},
      {"run C", [](Situation& s) { s.action = 163, s.buttons = "C"; }, 232},
      {"run down C", [](Situation& s) { s.action = 163, s.buttons = "C", s.stickY = 1; }, 235},
      {"run back A", [](Situation& s) { s.action = 163, s.buttons = "A", s.stickX = -1; }, 200},
      {"air A", [](Situation& s) { s.buttons = "A", s.y = -30; }, 207},
      {"down A", [](Situation& s) { s.buttons = "A", s.stickY = 1; }, 204},
      {"A", [](Situation& s) { s.buttons = "A"; }, 200},
      {"air B", [](Situation& s) { s.buttons = "B", s.y = -30; }, 208},
      {"down B", [](Situation& s) { s.buttons = "B", s.stickY = 1; }, 205},
      {"B close", [](Situation& s) { s.buttons = "B", s.gap = 69; }, 201},
      {"B far", [](Situation& s) { s.buttons = "B", s.gap = 70; }, 202},
      {"B close behind", [](Situation& s) { s.buttons = "B", s.gap = -69; }, 201},
      // The air throw: forward, level stick, near an airborne opponent
      // that is free.
      {"air throw", [](Situation& s) { s.buttons = "C", s.y = -30, s.stickX = 1, s.gap = 99, s.opponentY = -1; },
       248},
      {"air throw far",
       [](Situation& s) { s.buttons = "C", s.y = -30, s.stickX = 1, s.gap = 100, s.opponentY = -1; }, 209},
      {"air throw reeling",
       [](Situation& s) {
         s.buttons = "C", s.y = -30, s.stickX = 1, s.gap = 50, s.opponentY = -1, s.opponentAction = 60;
       },
       209},
      {"air throw grounded opponent", [](Situation& s) { s.buttons = "C", s.y = -30, s.stickX = 1, s.gap = 50; },
       209},
      {"air down C", [](Situation& s) { s.buttons = "C", s.y = -30, s.stickY = 1; }, 223},
      {"air C", [](Situation& s) { s.buttons = "C", s.y = -30; }, 209},
      {"down C", [](Situation& s) { s.buttons = "C", s.stickY = 1; }, 206},
      // The ground throw: a direction held, near a standing free opponent.
      {"throw forward", [](Situation& s) { s.buttons = "C", s.stickX = 1, s.gap = 29; }, 220},
      {"throw back", [](Situation& s) { s.buttons = "C", s.stickX = -1, s.gap = 29; }, 220},
      {"throw opponent airborne", [](Situation& s) { s.buttons = "C", s.stickX = 1, s.gap = 10, s.opponentY = -5; },
       225},
      {"throw opponent guarding",
       [](Situation& s) { s.buttons = "C", s.stickX = -1, s.gap = 10, s.opponentAction = 150; }, 203},
      {"forward C far", [](Situation& s) { s.buttons = "C", s.stickX = 1, s.gap = 30; }, 225},
      {"C", [](Situation& s) { s.buttons = "C"; }, 203},
      // D on the ground changes the stance, not from the dive's landing
      // and not in the air.
      {"D", [](Situation& s) { s.buttons = "D"; }, 270},
      {"D after the dive", [](Situation& s) { s.buttons = "D", s.action = 224, s.hitResult = 3; }, kNone},
      {"D in the air", [](Situation& s) { s.buttons = "D", s.y = -10; }, kNone},
      // A and B on one tick: A's move first.
      {"AB", [](Situation& s) { s.buttons = "AB"; }, 200},
  };
  for (const Case& k : cases) Check(k);
}

void VutActionSelectChecks::ButtonsOfStanceOne() {
  const Case cases[] = {
      {"run A", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "A"; }, 236},
      {"run down A", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "A", s.stickY = 1; }, 239},
      {"run B", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "B"; }, 237},
      {"run down B", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "B", s.stickY = 1; }, 240},
      {"run C", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "C"; }, 238},
      {"run down C", [](Situation& s) { s.stance = 1, s.action = 163, s.buttons = "C", s.stickY = 1; }, 241},
      {"air A", [](Situation& s) { s.stance = 1, s.buttons = "A", s.y = -30; }, 217},
      {"down A", [](Situation& s) { s.stance = 1, s.buttons = "A", s.stickY = 1; }, 214},
      {"A", [](Situation& s) { s.stance = 1, s.buttons = "A"; }, 210},
      {"air down B", [](Situation& s) { s.stance = 1, s.buttons = "B", s.y = -30, s.stickY = 1; }, 227},
      {"air B", [](Situation& s) { s.stance = 1, s.buttons = "B", s.y = -30; }, 218},
      {"down B", [](Situation& s) { s.stance = 1, s.buttons = "B", s.stickY = 1; }, 215},
      // Back first, then the distance.
      {"back B", [](Situation& s) { s.stance = 1, s.buttons = "B", s.stickX = -1, s.gap = 10; }, 228},
      {"B close", [](Situation& s) { s.stance = 1, s.buttons = "B", s.gap = 69; }, 211},
      {"B far", [](Situation& s) { s.stance = 1, s.buttons = "B", s.gap = 70; }, 212},
      {"air down C", [](Situation& s) { s.stance = 1, s.buttons = "C", s.y = -30, s.stickY = 1; }, 229},
      {"air forward C near", // no air throw in stance 1
       [](Situation& s) { s.stance = 1, s.buttons = "C", s.y = -30, s.stickX = 1, s.gap = 50, s.opponentY = -1; },
       219},
      {"down C", [](Situation& s) { s.stance = 1, s.buttons = "C", s.stickY = 1; }, 216},
      {"throw", [](Situation& s) { s.stance = 1, s.buttons = "C", s.stickX = 1, s.gap = 20; }, 220},
      {"forward C far", [](Situation& s) { s.stance = 1, s.buttons = "C", s.stickX = 1, s.gap = 80; }, 213},
      {"D", [](Situation& s) { s.stance = 1, s.buttons = "D"; }, 270},
  };
  for (const Case& k : cases) Check(k);
}

void VutActionSelectChecks::AnAirButtonWhoseMoveCannotStartEndsTheSelection() {
  Situation s;
  s.buttons = "AB", s.y = -40, s.action = kActionFall;
  Put(s);
  CancelLevelSet(kActionFall, 5);
  RankSet(208, 5);  // B's move could start, but A ends the tick first
  P1().ActionSelect();
  EXPECT_EQ(P1().action, kActionFall);
  // On the ground the A block passes on to B.
  s.y = 0, s.action = kActionStand, s.gap = 50;
  Put(s);
  CancelLevelSet(kActionStand, 5);
  RankSet(201, 5);
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 201);
}

void VutActionSelectChecks::TheAirDownCStaysDespiteTheSecondTestForTheAirC() {
  Situation s;
  s.buttons = "C", s.y = -40, s.stickY = 1, s.action = kActionFall;
  Put(s);
  // The air C could cut the dive on rank alone; the dive has not connected.
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 223);
  s.stance = 1;
  Put(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 229);
}

void VutActionSelectChecks::AnAttackGivesWayOnlyOnceConnectedAndNeverAfterAGuardPoint() {
  const Case cases[] = {
      {"not connected", [](Situation& s) { s.action = 200, s.buttons = "B"; }, kNone},
      {"guarded", [](Situation& s) { s.action = 200, s.buttons = "B", s.hitResult = 2; }, 202},
      {"guard point", [](Situation& s) { s.action = 200, s.buttons = "B", s.hitResult = 6; }, kNone},
      // The thrown shot marks itself connected.
      {"shot marked", [](Situation& s) { s.stance = 1, s.action = 264, s.command = 30, s.hitResult = 3; }, 267},
  };
  for (const Case& k : cases) Check(k);
  // The rank and the frame still decide.
  Situation s;
  s.action = 200, s.buttons = "B", s.hitResult = 3;
  Put(s);
  CancelLevelSet(200, 2);
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 200);
  RankSet(202, 2);
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 202);
}

// --- The test cases ---

TEST(VutSelect, TheCommandReader) {
  EachOnItsOwnFixture<VutSelectChecks>({
      {"histories and the codes they give by stance and power",
       &VutSelectChecks::HistoriesAndTheCodesTheyGiveByStanceAndPower},
      {"one history starts each stances move through the real input step",
       &VutSelectChecks::OneHistoryStartsEachStancesMoveThroughTheRealInputStep},
  });
}

TEST(VutSelect, Commands) {
  EachOnItsOwnFixture<VutActionSelectChecks>({
      {"commands start the moves of the stance",
       &VutActionSelectChecks::CommandsStartTheMovesOfTheStance},
      {"the stance one secret cuts an attack that has not connected",
       &VutActionSelectChecks::TheStanceOneSecretCutsAnAttackThatHasNotConnected},
      {"an attack gives way only once connected and never after a guard point",
       &VutActionSelectChecks::AnAttackGivesWayOnlyOnceConnectedAndNeverAfterAGuardPoint},
  });
}

TEST(VutSelect, DashesJumpsAndButtons) {
  EachOnItsOwnFixture<VutActionSelectChecks>({
      {"dashes and the air jump",
       &VutActionSelectChecks::DashesAndTheAirJump},
      {"buttons of stance zero",
       &VutActionSelectChecks::ButtonsOfStanceZero},
      {"buttons of stance one",
       &VutActionSelectChecks::ButtonsOfStanceOne},
      {"an air button whose move cannot start ends the selection",
       &VutActionSelectChecks::AnAirButtonWhoseMoveCannotStartEndsTheSelection},
      {"the air down c stays despite the second test for the air c",
       &VutActionSelectChecks::TheAirDownCStaysDespiteTheSecondTestForTheAirC},
  });
}

}  // namespace
