// Plinto's command reader (input histories and the codes they give), its
// move selection (a situation and the move it starts, or none) and the mark
// its guards carry against the remembered move.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "characters/plinto/plinto_rig.h"
#include "support/motion_entries.h"

namespace {

constexpr int kNone = kNoMove;
constexpr double kAirY = -60;

class PlintoSelectTest : public PlintoRig {
 protected:
  void SetUp() override {
    PlintoRig::SetUp();
    Fighters(PlintoSequences());
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(PlintoSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    double y;  // kAirY: in the air
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The secret motion: exactly full power, on the ground; short of it
      // the same entries end in the down-down B.
      {"d n n+A d n n+B", 3000, 0, 0, 98},
      {"d n n+A d n n+B", 2999, 0, 0, 51},
      {"d n n+A d n n+B", 3000, kAirY, 0, 51},
      // B, C or D between the A and the second down throws it away; one on
      // the second down itself does not.
      {"d n n+A n+C d n n+B", 3000, 0, 0, 51},
      {"d n n+A n+B d n n+B", 3000, 0, 0, 51},
      {"d n n+A d+C n n+B", 3000, 0, 0, 98},
      {"d n n+A d n n+B n*84", 3000, 0, 0, 98},  // window 90
      {"d n n+A d n n+B n*85", 3000, 0, 0, 99},
      // The half circle: the button on the forward entry calls the grab
      // supers, a later one the running supers; either needs 1000 power
      // and the ground, else the quarter circle inside it answers.
      {"d db b df f+A", 1000, 0, 0, 160},
      {"d db b df f n+C", 1000, 0, 0, 172},
      {"d db b df f+B", 999, 0, 0, 11},
      {"d db b df f n+B", 1000, kAirY, 0, 11},
      // Forward, down-forward, down-back twice: the grab supers without
      // power, on the ground only.
      {"f df db f df db+B", 0, 0, 0, 161},
      {"f df db f df db+B", 0, kAirY, 0, 99},
      // The double quarter circles whatever the power, on the ground only.
      {"d db b d db b+C", 0, 0, 0, 112},
      {"d db b d db b+C", 0, kAirY, 0, 32},
      {"d df f d df f+A", 0, 0, 0, 100},
      {"d df f d df f+A", 0, kAirY, 0, 10},
      // Back, down-back, down-forward and forward, down, down-forward: the
      // ground only.
      {"b db df+B", 0, 0, 0, 71},
      {"b db df+B", 0, kAirY, 0, 99},
      {"f d df+C", 0, 0, 0, 22},
      {"f d df+C", 0, kAirY, 0, 99},
      {"b db df+B n*57", 0, 0, 0, 71},  // window 60
      {"b db df+B n*58", 0, 0, 0, 99},
      // Back, down-back, down: only in the air.
      {"b db d+A", 0, kAirY, 0, 40},
      {"b db d+A", 0, 0, 0, 99},
      // The quarter circles anywhere; the highest button counts.
      {"d df f+AC", 0, 0, 0, 12},
      {"d df f+B", 0, kAirY, 0, 11},
      {"d db b+A", 0, kAirY, 0, 30},
      {"d db b n n+B", 0, 0, 0, 31},
      {"d df+A f", 0, 0, 0, 99},
      {"d df f+A n*42", 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 0, 99},
      // The up tap within five entries.
      {"n u", 0, 0, 0, 6},
      {"n u n n n n", 0, 0, 0, 99},
      // Down, down and a button; D only while getting up.
      {"n d n d n+D", 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 0, 99},
      {"n d n d n+C", 0, 0, 0, 52},
      {"n d n d n+B", 0, 0, 0, 51},
      {"n d n d n+A", 0, 0, 0, 50},
      {"n d n d+C", 0, 0, 0, 99},
      // Double taps in screen directions.
      {"n R n R", 0, 0, 0, 1},
      {"n L n L", 0, 0, 0, 0},
  };
  HistoryCasesRun(cases);
}

// --- The move selection ---

// The shared situation, and how many of plinto's projectiles are out
// (plinto at 240 facing right).
struct Situation : SelectSituation {
  int32_t projectileOut = 0;
};
using Case = SelectCase<Situation>;

class PlintoActionSelectTest : public PlintoSelectTest {
 protected:
  void Put(const Situation& s) {
    SituationPut(s);
    P1().projectileOut = s.projectileOut;
  }

  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { P1().projectileOut = s.projectileOut; });
  }
};

TEST_F(PlintoActionSelectTest, TheReleaseTheSupersAndTheSpecials) {
  RunCases({
      {"release", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAirY; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release off a clash, even in max mode",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"secret", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3332; }, 315},
      {"no secret at 3333 life", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 3333; }, kNone},
      {"no secret in the air", [](Situation& s) { s.command = 98, s.power = 3000, s.life = 1, s.y = kAirY; }, kNone},
      {"172 level 3", [](Situation& s) { s.command = 172, s.power = 3000; }, 302},
      {"172 level 2", [](Situation& s) { s.command = 172, s.power = 2999; }, 301},
      {"172 level 1", [](Situation& s) { s.command = 172, s.power = 1000; }, 300},
      {"170 at full power", [](Situation& s) { s.command = 170, s.power = 3000; }, 300},
      {"170 without power", [](Situation& s) { s.command = 170, s.power = 999; }, kNone},
      {"172 in the air", [](Situation& s) { s.command = 172, s.power = 3000, s.y = kAirY; }, kNone},
      {"162", [](Situation& s) { s.command = 162, s.power = 3000; }, 313},
      {"161 at full power", [](Situation& s) { s.command = 161, s.power = 3000; }, 311},
      {"160", [](Situation& s) { s.command = 160, s.power = 1000; }, 309},
      {"102", [](Situation& s) { s.command = 102, s.power = 3000; }, 308},
      {"101", [](Situation& s) { s.command = 101, s.power = 2000; }, 307},
      {"100", [](Situation& s) { s.command = 100, s.power = 1000; }, 306},
      {"112 starts nothing", [](Situation& s) { s.command = 112, s.power = 3000; }, kNone},
      {"42 with heat", [](Situation& s) { s.command = 42, s.heat = 500, s.y = kAirY, s.action = 4; }, 261},
      {"42 without heat", [](Situation& s) { s.command = 42, s.y = kAirY, s.action = 4; }, 260},
      {"41", [](Situation& s) { s.command = 41, s.y = kAirY, s.action = 4; }, 260},
      {"41 out of the bounce", [](Situation& s) { s.command = 41, s.y = kAirY, s.action = 268, s.hitResult = 3; },
       kNone},
      {"42 out of the bounce with heat",
       [](Situation& s) { s.command = 42, s.heat = 500, s.y = kAirY, s.action = 268, s.hitResult = 3; }, 261},
      {"40", [](Situation& s) { s.command = 40, s.y = kAirY, s.action = 4; }, 259},
      {"40 on the ground", [](Situation& s) { s.command = 40; }, kNone},
      {"22 with heat", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 264},
      {"22 without heat", [](Situation& s) { s.command = 22; }, 263},
      {"20", [](Situation& s) { s.command = 20; }, 262},
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAirY, s.action = 4; }, kNone},
      {"31", [](Situation& s) { s.command = 31; }, 256},
      {"72 with heat", [](Situation& s) { s.command = 72, s.heat = 500; }, 255},
      {"72 without heat", [](Situation& s) { s.command = 72, s.heat = 499; }, 254},
      {"70", [](Situation& s) { s.command = 70; }, 253},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
      {"12 without heat", [](Situation& s) { s.command = 12; }, 251},
      {"12 in the air without heat", [](Situation& s) { s.command = 12, s.y = kAirY, s.action = 4; }, 267},
      {"11 in the air", [](Situation& s) { s.command = 11, s.y = kAirY, s.action = 4; }, 266},
      {"10", [](Situation& s) { s.command = 10; }, 250},
      {"10 in the air", [](Situation& s) { s.command = 10, s.y = kAirY, s.action = 4; }, 265},
      {"10 with a projectile out", [](Situation& s) { s.command = 10, s.projectileOut = 1; }, kNone},
      {"12 with two out", [](Situation& s) { s.command = 12, s.heat = 1000, s.projectileOut = 2; }, kNone},
      {"not from a whiffed attack", [](Situation& s) { s.command = 10, s.action = 200; }, kNone},
      {"from a guarded attack", [](Situation& s) { s.command = 10, s.action = 200, s.hitResult = 2; }, 250},
      {"not off a clash", [](Situation& s) { s.command = 10, s.action = 200, s.hitResult = 6; }, kNone},
      {"not from a frame that cannot be cut", [](Situation& s) { s.command = 10, s.cancelable = false; }, kNone},
  });
}

TEST_F(PlintoActionSelectTest, TheAirJumpTheDashesAndTheNormals) {
  RunCases({
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAirY, s.action = 4; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAirY, s.action = 4, s.stickX = 1; }, 15},
      {"air jump back", [](Situation& s) { s.command = 6, s.y = kAirY, s.action = 4, s.stickX = -1; }, 16},
      {"one air action", [](Situation& s) { s.command = 6, s.y = kAirY, s.action = 4, s.airActions = 1; }, kNone},
      {"dash toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"toward an opponent on the left", [](Situation& s) { s.command = 0, s.dx = -160; }, 163},
      {"air dash toward 41 up", [](Situation& s) { s.command = 1, s.y = -41, s.action = 4; }, 165},
      {"no air dash toward 40 up", [](Situation& s) { s.command = 1, s.y = -40, s.action = 4; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -2, s.action = 4; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAirY, s.action = 4, s.airDashes = 1; }, kNone},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAirY, s.action = 170; },
       kNone},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"A buffered with down", [](Situation& s) { s.action = 200, s.hitResult = 3, s.bufferedAttack = 0x14; }, 204},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAirY, s.action = 4; }, 207},
      {"an air A that cannot start keeps B and C out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB | kButtonC, s.y = kAirY, s.action = 207; }, kNone},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = -69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAirY, s.action = 4; }, 208},
      {"C", [](Situation& s) { s.buttons = kButtonC, s.dx = 20; }, 203},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 150; }, 203},
      {"no throw on an airborne opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentY = -1; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.dx = 20; }, 206},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAirY, s.action = 5, s.stickX = 1, s.dx = 99, s.opponentY = -9; },
       248},
      {"no air throw on a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAirY, s.action = 5, s.stickX = 1, s.dx = 50; }, 209},
      {"no air throw on a held opponent",
       [](Situation& s) {
         s.buttons = kButtonC, s.y = kAirY, s.action = 5, s.stickX = 1, s.dx = 50, s.opponentY = -9;
         s.opponentAction = 101;
       },
       209},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD, s.y = kAirY, s.action = 4; }, kNone},
  });
}

// A dash keeps the input buffers and counts itself: the forward dash as a
// ground dash, the back step not; an air dash spends the air action too.
TEST_F(PlintoActionSelectTest, TheDashesCountThemselves) {
  CharacterPlinto& c = P1();
  Situation s;
  s.command = CommandDoubleTapRight;
  s.bufferedDash = kButtonB;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionForwardDash);
  EXPECT_EQ(c.groundDashes, 1);
  EXPECT_EQ(c.bufferedDash, kButtonB);

  s.command = CommandDoubleTapLeft;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionBackStep);
  EXPECT_EQ(c.groundDashes, 0);

  s.command = CommandDoubleTapRight;
  s.y = kAirY;
  s.action = kActionJumpForward;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionAirDashForward);
  EXPECT_EQ(c.airDashes, 1);
  EXPECT_EQ(c.airActions, 1);
}

// --- The mark ---

class PlintoMarkTest : public PlintoSelectTest {
 protected:
  // Plinto put into a guard reaction as the hit test leaves it, against an
  // opponent in `opponentAction`.
  void Guarding(uint16_t id, uint16_t opponentAction, int32_t remembered) {
    CharacterPlinto& c = P1();
    Enter(c, id);
    c.rememberedAction = remembered;
    c.tintFrames = 0;
    c.tintColour = 0;
    P2().action = opponentAction;
  }
  bool Tinted() const {
    const CharacterBase& c = *slots[0];
    return c.tintColour == CharacterPlinto::kMarkTint && c.tintFrames == context->DrawnFrames(10);
  }
};

TEST_F(PlintoMarkTest, TheSelectionsHeadMarksAGuardAgainstTheRememberedMove) {
  struct Case {
    const char* name;
    uint16_t guard;
    uint16_t opponentAction;
    int32_t remembered;
    int32_t markBefore;
    uint16_t frameTimer;
    int32_t mark;
    bool tinted;
  } cases[] = {
      {"the remembered move", 150, 203, 203, 0, 0, 1, true},
      {"crouching", 155, 203, 203, 0, 0, 1, true},
      {"another move clears it", 152, 202, 203, 1, 0, 0, false},
      {"nothing remembered", 150, 203, CharacterPlinto::kNothingRemembered, 0, 0, 0, false},
      {"only on the guard's first tick", 150, 203, 203, 0, 1, 0, false},
      {"and never in the air guard", 156, 203, 203, 0, 0, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Guarding(k.guard, k.opponentAction, k.remembered);
    P1().actionVarA = k.markBefore;
    P1().frameTimer = k.frameTimer;
    P1().ActionSelect();
    EXPECT_EQ(P1().actionVarA, k.mark);
    EXPECT_EQ(Tinted(), k.tinted);
  }
}

// Through the guard's hit-stop only the test before the action runs is
// made: it marks while the opponent's guarded move is the remembered one,
// and never clears.
TEST_F(PlintoMarkTest, BeforeTheActionRunsTheMarkNeedsTheGuardedMove) {
  struct Case {
    const char* name;
    int32_t opponentResult;
    uint16_t opponentAction;
    int32_t markBefore;
    int32_t mark;
    bool tinted;
  } cases[] = {
      {"guarded remembered move", 2, 203, 0, 1, true},
      {"a hit is no guard", 3, 203, 0, 0, false},
      {"another guarded move leaves the mark", 2, 201, 1, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Guarding(151, k.opponentAction, 203);
    P1().actionVarA = k.markBefore;
    P2().hitResult = k.opponentResult;
    P1().ActionPre();
    EXPECT_EQ(P1().actionVarA, k.mark);
    EXPECT_EQ(Tinted(), k.tinted);
  }
}

// The whole round of it on the tick driver: a guard reaction held in its
// hit-stop is tinted on every tick; on the first free tick A turns it into
// the counter, which a guard against another move would ignore.
TEST_F(PlintoMarkTest, AMarkedGuardTurnsIntoTheCounterOnTheFirstFreeTick) {
  for (const bool remembered : {true, false}) {
    SCOPED_TRACE(remembered ? "the remembered move" : "another move");
    Fighters(PlintoSequences());
    CharacterPlinto& c = P1();
    c.rememberedAction = 203;
    Guarding(150, remembered ? 203 : 202, 203);
    P2().hitResult = kHitContact;
    c.hitStop = 3;
    for (int t = 0; t < 3; ++t) {
      c.tintFrames = 0;
      Run(1);
      EXPECT_EQ(Tinted(), remembered) << "tick " << t;
      EXPECT_EQ(c.action, 150);
      EXPECT_EQ(c.frameTimer, 0);
    }
    Run(1, kButtonA);
    EXPECT_EQ(c.action, remembered ? CharacterPlinto::kCounter : 150);
  }
}

}  // namespace
