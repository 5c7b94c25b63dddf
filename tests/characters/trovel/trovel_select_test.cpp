// Trovel's command reader (input histories and the codes they give) and its
// move selection (a situation, the companion's state and the move it starts,
// or none).
#include <gtest/gtest.h>

#include <vector>

#include "characters/trovel/trovel_rig.h"
#include "support/motion_entries.h"

namespace {

using namespace trovel_test;
using namespace trovel;

// Short name for the no-move result expected by the selection tables.
constexpr int kNone = kNoMove;

class TrovelSelectTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    // Every selection test, the history cases included, runs with the selection tables open.
    SelectionTablesOpen();
  }
};

// A motion's button must land within a window counted in input entries, and each window is pinned
// by a passing and a failing pad of neutral entries, such as n*83 and n*84 for the secret's 90.
// Code 99 is what every case expects when nothing reads.
TEST_F(TrovelSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    // The motion is written in facing-relative directions, so the same motion is run at both
    // facings where the result must not depend on it.
    int8_t facing;
    // Power matters only to the codes gated on it: the secret needs exactly 3000, so 2999 reads
    // nothing, and the double quarter circles need 1000, below which only the last quarter circle
    // reads (30 or 21).
    int16_t power;
    // Any y below 0 is airborne at the scan. In the air the half circle back does not read, while
    // the quarter circle forward still does.
    double y;
    // The player's action at the scan; down, down with D reads 53 only when this is kActionGetUp.
    uint16_t action;
    // The code the reader is expected to give, 99 for none.
    int16_t code;
  } cases[] = {
      // The secret: power exactly 3000, D on an entry after the last down.
      {"n d n d n d n+D", 1, 3000, 0, 0, 92},
      {"n d n d n d n+D", -1, 3000, 0, 0, 92},
      {"n d n d n d n+D", 1, 2999, 0, 0, 99},
      {"n d n d n d n+D n*83", 1, 3000, 0, 0, 92},  // window 90
      {"n d n d n d n+D n*84", 1, 3000, 0, 0, 99},
      // The volleys' motion: the button after the last forward gives 170 +
      // b, on its entry 160 + b; a later button of the same scan is not
      // looked for.
      {"d db b df f n+A", 1, 0, 0, 0, 170},
      {"d db b df f n+C", -1, 0, 0, 0, 172},
      {"d db b df f+B", 1, 0, 0, 0, 161},
      {"d db b df f+A n+C", 1, 0, 0, 0, 160},
      {"d db b df f n+D", 1, 0, 0, 0, 173},
      {"d db b df f n*74 n+A", 1, 0, 0, 0, 170},  // window 80
      {"d db b df f n*75 n+A", 1, 0, 0, 0, 99},
      // The double quarter circles need 1000 at the scan; below it the
      // last quarter of the motion still reads.
      {"d db b d db b+A", 1, 1000, 0, 0, 110},
      {"d db b d db b n+C", 1, 1000, 0, 0, 112},
      {"d db b d db b+A", 1, 999, 0, 0, 30},
      {"d df f d df f+B", 1, 1000, 0, 0, 101},
      {"d df f d df f+B", -1, 3000, 0, 0, 101},
      {"d df f d df f+B", 1, 999, 0, 0, 21},
      {"d df f d df f n*83 n+A", 1, 1000, 0, 0, 100},  // window 90
      // The half circle back reads only on the ground at the scan: in the
      // air the down-back with its button is no quarter circle back.
      {"f df db+A", 1, 0, 0, 0, 80},
      {"f df db n+C", -1, 0, 0, 0, 82},
      {"f df db+A", 1, 0, -40, 0, 99},
      {"f df db n*66 n+B", 1, 0, 0, 0, 81},  // window 70
      {"f df db n*67 n+B", 1, 0, 0, 0, 99},
      // The specials.
      {"f d df+B", 1, 0, 0, 0, 21},
      {"f d df+A n*57", 1, 0, 0, 0, 20},  // window 60
      {"f d df+A n*58", 1, 0, 0, 0, 99},
      {"d df f+A", 1, 0, 0, 0, 10},
      {"d df f n+C", -1, 0, -40, 0, 12},
      {"d df+A f", 1, 0, 0, 0, 99},
      {"d db b+B", 1, 0, 0, 0, 31},
      {"d db b+A n*43", 1, 0, 0, 0, 99},  // window 45
      {"d df f+D", 1, 0, 0, 0, 13},      // read, starts nothing
      // The up tap within five entries.
      {"n u", 1, 0, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 0, 99},
      // Down, down: D only while getting up; C within 90, B and A 45.
      {"n d n d n+D", 1, 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 0, 99},
      {"n d n d n+C", 1, 0, 0, 0, 52},
      {"n d n d n*85 n+C", 1, 0, 0, 0, 52},
      {"n d n d n*40 n+B", 1, 0, 0, 0, 51},
      {"n d n d n*41 n+B", 1, 0, 0, 0, 99},
      {"n d n d n+A", 1, 0, 0, 0, 50},
      // A code that starts nothing still ends the scan: 51 hides the tap.
      {"n R n d n d n R n+B", 1, 0, 0, 0, 51},
      // Double taps in screen directions, whatever the facing.
      {"n R n R", -1, 0, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0, 0},
      {"", 1, 3000, 0, 0, 99},
  };
  HistoryCasesRun(cases);
}

using Situation = SelectSituation;

// A situation with the companion's state and the projectile count.
struct TrovelSituation : Situation {
  // Defaults to a waiting companion, so only the cases that name a mode test the busy, travelling,
  // charged or in-stance companion.
  int32_t mode = kCompanionReady;
  // The projectile count; the cases show 1 for a live projectile and 2 for a fading EX one, and
  // both keep another projectile from starting.
  int32_t shots = 0;
};
using Case = SelectCase<TrovelSituation>;

class TrovelActionSelectTest : public TrovelSelectTest {
 protected:
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<TrovelSituation>(cases, [this](const TrovelSituation& s) {
      // Mode and count are not part of the shared situation, so they are written onto player 1
      // here for each case.
      T().companionMode = s.mode;
      T().shotObjectOut = s.shots;
    });
  }
};

// A height well above both air-dash edges: an air dash toward needs y below -30, while an air dash
// away starts even at -1.
constexpr double kAir = -60;

TEST_F(TrovelActionSelectTest, TheHeatReleaseAndTheSecretSuper) {
  // Release (52) needs 500 heat, or max mode instead, plus a connected current action: 201 gives
  // 167 on the ground, 207 gives 171 in the air. A hit result of 6, the guard point, blocks it
  // even in max mode, and 499 heat blocks it. The secret super (92) needs 3000 power and life
  // below 3333, on the ground, with the companion not busy.
  RunCases({
      {"release after a hit", [](TrovelSituation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; },
       167},
      {"release in the air",
       [](TrovelSituation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
      {"release in max mode",
       [](TrovelSituation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 3; }, 167},
      // A guard point turned the attack aside: no release, max mode or not.
      {"no release off a guard point",
       [](TrovelSituation& s) { s.command = 52, s.heat = 1000, s.action = 201, s.hitResult = 6; }, kNone},
      {"no release off a guard point in max mode",
       [](TrovelSituation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"no release without a connection", [](TrovelSituation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release below 500",
       [](TrovelSituation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; }, kNone},
      {"the secret super",
       [](TrovelSituation& s) { s.command = 92, s.power = 3000, s.life = 3332; }, kSecretSuper},
      {"no secret at 3333 life", [](TrovelSituation& s) { s.command = 92, s.power = 3000, s.life = 3333; }, kNone},
      {"no secret in the air",
       [](TrovelSituation& s) { s.command = 92, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"no secret with the companion busy",
       [](TrovelSituation& s) { s.command = 92, s.power = 3000, s.life = 100, s.mode = kCompanionBusy; }, kNone},
  });
}

TEST_F(TrovelActionSelectTest, SupersByPowerFootingAndTheCompanion) {
  // The button names the level (A 1, B 2, C 3) and power caps it at a level per 1000. C at 2500
  // gives strike super 2, while A at 3000 still gives volley 1. Volleys start with the companion
  // busy, the jump and strike supers do not, and the supers start with it travelling or charged.
  // Volleys stay off in the air, and the button on the forward itself (162) starts nothing.
  RunCases({
      {"volley 1", [](TrovelSituation& s) { s.command = 172, s.power = 1000; }, kVolley1},
      {"volley 2 on B", [](TrovelSituation& s) { s.command = 171, s.power = 2999; }, kVolley2},
      {"volley 3", [](TrovelSituation& s) { s.command = 172, s.power = 3000; }, kVolley3},
      {"A calls volley 1 at full power", [](TrovelSituation& s) { s.command = 170, s.power = 3000; }, kVolley1},
      {"the volleys while the companion is busy",
       [](TrovelSituation& s) { s.command = 172, s.power = 3000, s.mode = kCompanionBusy; }, kVolley3},
      {"no volley in the air", [](TrovelSituation& s) { s.command = 172, s.power = 3000, s.y = kAir; }, kNone},
      {"no volley below 1000", [](TrovelSituation& s) { s.command = 170, s.power = 999; }, kNone},
      {"no volley with its button on the forward", [](TrovelSituation& s) { s.command = 162, s.power = 3000; },
       kNone},
      {"jump super 1", [](TrovelSituation& s) { s.command = 100, s.power = 1000; }, 300},
      {"jump super 3", [](TrovelSituation& s) { s.command = 102, s.power = 3000; }, 302},
      {"jump super 2 in the air", [](TrovelSituation& s) { s.command = 101, s.power = 2000, s.y = kAir; }, 307},
      {"strike super 1", [](TrovelSituation& s) { s.command = 110, s.power = 1000; }, 303},
      {"strike super 2 on C", [](TrovelSituation& s) { s.command = 112, s.power = 2500; }, 304},
      {"strike super 3 in the air", [](TrovelSituation& s) { s.command = 112, s.power = 3000, s.y = kAir; }, 311},
      {"no super with the companion busy",
       [](TrovelSituation& s) { s.command = 102, s.power = 3000, s.mode = kCompanionBusy; }, kNone},
      {"no strike super with the companion busy",
       [](TrovelSituation& s) { s.command = 110, s.power = 3000, s.mode = kCompanionBusy, s.y = kAir; }, kNone},
      {"supers while travelling",
       [](TrovelSituation& s) { s.command = 100, s.power = 1000, s.mode = kCompanionTravel; }, 300},
      {"supers while charged", [](TrovelSituation& s) { s.command = 110, s.power = 1000, s.mode = kCompanionCharged; },
       303},
      {"no D super", [](TrovelSituation& s) { s.command = 103, s.power = 3000; }, kNone},
  });
}

TEST_F(TrovelActionSelectTest, SpecialsAndTheProjectileSpecials) {
  // Specials read 10 to 12 hop, 20 to 22 leap and 30 to 31 spin, with the air versions picked by
  // height. C becomes EX with 500 heat or max mode and falls back to B otherwise. Projectiles
  // start with the companion busy but never in the air or while the count is non-zero.
  RunCases({
      {"hop A", [](TrovelSituation& s) { s.command = 10; }, kHopA},
      {"hop B in the air", [](TrovelSituation& s) { s.command = 11, s.y = kAir; }, kAirHopB},
      {"hop EX", [](TrovelSituation& s) { s.command = 12, s.heat = 500; }, kHopEx},
      {"hop C without heat is B", [](TrovelSituation& s) { s.command = 12, s.heat = 499; }, kHopB},
      {"air hop EX in max mode", [](TrovelSituation& s) { s.command = 12, s.maxMode = 1, s.y = kAir; }, kAirHopEx},
      {"leap A", [](TrovelSituation& s) { s.command = 20; }, kLeapA},
      {"air leap EX", [](TrovelSituation& s) { s.command = 22, s.heat = 600, s.y = kAir; }, kAirLeapEx},
      {"spin B", [](TrovelSituation& s) { s.command = 31; }, kSpinB},
      {"air spin A", [](TrovelSituation& s) { s.command = 30, s.y = kAir; }, kAirSpinA},
      {"specials in the stance", [](TrovelSituation& s) { s.command = 30, s.mode = kCompanionInStance; }, kSpinA},
      {"no special with the companion busy", [](TrovelSituation& s) { s.command = 20, s.mode = kCompanionBusy; },
       kNone},
      {"no D special", [](TrovelSituation& s) { s.command = 33; }, kNone},
      {"projectile A", [](TrovelSituation& s) { s.command = 80; }, kShotA},
      {"projectile B", [](TrovelSituation& s) { s.command = 81; }, kShotB},
      {"projectile EX", [](TrovelSituation& s) { s.command = 82, s.heat = 500; }, kShotEx},
      {"projectile C without heat is B", [](TrovelSituation& s) { s.command = 82; }, kShotB},
      {"projectiles with the companion busy", [](TrovelSituation& s) { s.command = 80, s.mode = kCompanionBusy; },
       kShotA},
      {"one projectile at a time", [](TrovelSituation& s) { s.command = 80, s.shots = 1; }, kNone},
      {"a fading one still counts", [](TrovelSituation& s) { s.command = 82, s.heat = 500, s.shots = 2; }, kNone},
      {"no projectile in the air", [](TrovelSituation& s) { s.command = 80, s.y = kAir; }, kNone},
      // A special out of a connected normal, and not out of a missed one.
      {"special cancel", [](TrovelSituation& s) { s.command = 10, s.action = 200, s.hitResult = 3; }, kHopA},
      {"no special off a miss", [](TrovelSituation& s) { s.command = 10, s.action = 200; }, kNone},
      {"no special on a frame that is not cancelable",
       [](TrovelSituation& s) { s.command = 10, s.action = 200, s.hitResult = 3, s.cancelable = false; }, kNone},
      {"no special below the cancel level",
       [](TrovelSituation& s) {
         // The hop's rank of 1 is below the cancel level 2, so even a connected, cancelable normal
         // cannot be cancelled into it.
         s.command = 10, s.action = 200, s.hitResult = 3, s.cancelLevel = 2, s.ranks = {{kHopA, 1}};
       },
       kNone},
  });
}

TEST_F(TrovelActionSelectTest, DashesAndTheAirJump) {
  // Code 1 is toward and 0 is away; on the ground these give the run and the back step. One air
  // dash is allowed per jump, none out of the air just guard, and one air action blocks the air
  // jump (6), which goes forward with the stick held toward.
  RunCases({
      {"run toward", [](TrovelSituation& s) { s.command = 1; }, kActionForwardDash},
      {"back step", [](TrovelSituation& s) { s.command = 0; }, kActionBackStep},
      {"air dash toward, well up", [](TrovelSituation& s) { s.command = 1, s.y = -31; }, kActionAirDashForward},
      {"no air dash toward low down", [](TrovelSituation& s) { s.command = 1, s.y = -30; }, kNone},
      {"air dash away low down", [](TrovelSituation& s) { s.command = 0, s.y = -1; }, kActionAirDashBack},
      {"one air dash a jump", [](TrovelSituation& s) { s.command = 0, s.y = kAir, s.airDashes = 1; }, kNone},
      {"no air dash out of the air just guard",
       [](TrovelSituation& s) { s.command = 0, s.y = kAir, s.action = kActionJustGuardAir; }, kNone},
      {"the air jump", [](TrovelSituation& s) { s.command = 6, s.y = kAir; }, kActionAirJumpUp},
      {"the air jump forward", [](TrovelSituation& s) { s.command = 6, s.y = kAir, s.stickX = 1; },
       kActionAirJumpForward},
      {"one air action", [](TrovelSituation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
}

TEST_F(TrovelActionSelectTest, ButtonsByFootingDistanceAndTheRun) {
  // The cases pin the edges: B is close below dx 50, and a throw needs the stick held either way
  // with |dx| below 30. An opponent in action 50 cannot be thrown, one in 157 can. An air A that
  // cannot start still takes the press, so B gets no turn.
  RunCases({
      {"A", [](TrovelSituation& s) { s.buttons = kButtonA; }, kStandA},
      {"down A", [](TrovelSituation& s) { s.buttons = kButtonA, s.stickY = 1; }, kCrouchA},
      {"B near", [](TrovelSituation& s) { s.buttons = kButtonB, s.dx = 49; }, kCloseB},
      {"B far", [](TrovelSituation& s) { s.buttons = kButtonB, s.dx = 50; }, kFarB},
      {"down B", [](TrovelSituation& s) { s.buttons = kButtonB, s.stickY = 1; }, kCrouchB},
      {"C", [](TrovelSituation& s) { s.buttons = kButtonC; }, kStandC},
      {"down C", [](TrovelSituation& s) { s.buttons = kButtonC, s.stickY = 1; }, kCrouchC},
      {"throw", [](TrovelSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, kThrow},
      {"throw pulling back", [](TrovelSituation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -20; }, kThrow},
      {"no throw too far", [](TrovelSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, kStandC},
      {"no throw on a reeling opponent",
       [](TrovelSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 50; }, kStandC},
      {"throw on one getting up",
       [](TrovelSituation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 157; }, kThrow},
      {"A in the air", [](TrovelSituation& s) { s.buttons = kButtonA, s.y = kAir; }, kJumpA},
      {"an air A that cannot start keeps B out",
       [](TrovelSituation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.cancelable = false; }, kNone},
      {"air throw",
       [](TrovelSituation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -10; },
       kAirThrow},
      {"no air throw on the ground",
       [](TrovelSituation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50; }, kJumpC},
      {"no air throw on a guard",
       [](TrovelSituation& s) {
         // The opponent is airborne and in range, but in action 156 it cannot be air-thrown, so C
         // stays a jump attack.
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -10, s.opponentAction = 156;
       },
       kJumpC},
      {"no air throw with down held",
       [](TrovelSituation& s) {
         // Holding down turns an otherwise valid air throw back into jump C.
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = 1, s.dx = 50, s.opponentY = -10;
       },
       kJumpC},
      {"run A", [](TrovelSituation& s) { s.buttons = kButtonA, s.action = kActionForwardDash, s.frame = 2; }, kRunA},
      {"run down C",
       [](TrovelSituation& s) {
         // The run attacks come out of the forward dash even on a frame marked not cancelable.
         // Pulling back out of the dash gives the standing far B instead.
         s.buttons = kButtonC, s.action = kActionForwardDash, s.stickY = 1, s.cancelable = false;
       },
       kRunDownC},
      {"no run attack pulling back",
       [](TrovelSituation& s) { s.buttons = kButtonB, s.action = kActionForwardDash, s.stickX = -1; }, kFarB},
      {"buffered B", [](TrovelSituation& s) { s.bufferedDash = kButtonB; }, kFarB},
  });
}

// D directs the companion: neutral takes the stance (or leaves it, or calls
// the travelling companion into it), a side sends a waiting companion off
// that way on the screen, whichever way trovel faces.
TEST_F(TrovelActionSelectTest, ButtonDByTheCompanionsState) {
  // The stance toggle works from ready, charged and travelling but not from in-stance or busy. A
  // side sends only a ready companion. Nothing works in the air, while a connected normal or a
  // buffered D still gives the toggle.
  RunCases({
      {"stance", [](TrovelSituation& s) { s.buttons = kButtonD; }, kStanceToggle},
      {"stance again to leave it", [](TrovelSituation& s) { s.buttons = kButtonD, s.mode = kCompanionCharged; },
       kStanceToggle},
      {"called into the stance", [](TrovelSituation& s) { s.buttons = kButtonD, s.mode = kCompanionTravel; },
       kStanceToggle},
      {"not while it takes the stance", [](TrovelSituation& s) { s.buttons = kButtonD, s.mode = kCompanionInStance; },
       kNone},
      {"not while busy", [](TrovelSituation& s) { s.buttons = kButtonD, s.mode = kCompanionBusy; }, kNone},
      {"sent right", [](TrovelSituation& s) { s.buttons = kButtonD, s.stickX = 1; }, kSendRight},
      {"sent left", [](TrovelSituation& s) { s.buttons = kButtonD, s.stickX = -1; }, kSendLeft},
      {"not sent while travelling",
       [](TrovelSituation& s) { s.buttons = kButtonD, s.stickX = 1, s.mode = kCompanionTravel; }, kNone},
      {"not sent from the stance",
       [](TrovelSituation& s) { s.buttons = kButtonD, s.stickX = -1, s.mode = kCompanionCharged; }, kNone},
      {"not in the air", [](TrovelSituation& s) { s.buttons = kButtonD, s.y = kAir; }, kNone},
      {"out of a connected normal", [](TrovelSituation& s) { s.buttons = kButtonD, s.action = 200, s.hitResult = 2; },
       kStanceToggle},
      {"buffered D", [](TrovelSituation& s) { s.bufferedDash = kButtonD; }, kStanceToggle},
  });
}

// Facing left, the send-off still goes by the screen.
TEST_F(TrovelActionSelectTest, TheSendOffGoesByTheScreen) {
  TrovelSituation s;
  s.buttons = kButtonD;
  s.stickX = 1;
  SituationPut(s);
  // Facing is flipped after the situation is put, so selection sees player 1 facing left with the
  // stick held to screen right.
  T().facing = -1;
  T().companionMode = kCompanionReady;
  // The chosen move is read back from the action that selection leaves player 1 in.
  T().ActionSelect();
  EXPECT_EQ(T().action, kSendRight);
}

}  // namespace
