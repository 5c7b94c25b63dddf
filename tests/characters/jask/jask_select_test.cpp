// Jask's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none), with the
// meter's rule at the start of the specials and supers.
#include <gtest/gtest.h>

#include <vector>

#include "characters/jask/jask_rig.h"
#include "support/motion_entries.h"

namespace jask_test {
namespace {

constexpr int kNone = kNoMove;

class JaskSelectTest : public JaskRig {
 protected:
  void SetUp() override {
    JaskRig::SetUp();
    SelectionTablesOpen();
  }
};

TEST_F(JaskSelectTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int16_t power;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // Down, down-back, back, down-forward, forward: the button on the
      // forward's entry gives 160 + b, later 170 + b; the power is read at
      // the scan.
      {"d db b df f+A", 1000, 0, 160},
      {"d db b df f n+D", 1000, 0, 173},
      {"d db b df f n+C n*84", 1000, 0, 172},  // window 90
      {"d db b df f n+C n*85", 1000, 0, 99},
      {"d db b df f+A", 999, 0, 10},
      // Forward, back, down-back, down-forward, press or late.
      {"f b db df+B", 1000, 0, 121},
      {"f b db df n+C", 2000, 0, 122},
      {"f b db df+A n*71", 1000, 0, 120},  // window 75
      {"f b db df+A n*72", 1000, 0, 99},
      {"f b db df+A", 999, 0, 99},
      // The double quarter circles before the single ones.
      {"d db b d db b+A", 1000, 0, 110},
      // Below 1000 the double quarter back holds back, down, down-back.
      {"d db b d db b+C", 999, 0, 62},
      {"d df f d df f n+B", 1000, 0, 101},
      {"d df f d df f+B", 999, 0, 11},
      // Back, down, down-back: the button on the last entry 20 + b, later
      // 60 + b; it comes before the quarter circles.
      {"b d db+A", 0, 0, 20},
      {"b d db n+C", 0, 0, 62},
      {"b d db n+B n*56", 0, 0, 61},  // window 60
      {"b d db n+B n*57", 0, 0, 99},
      {"b d db d df f+A", 0, 0, 60},
      // The quarter circles, back, down-back, down, and the up tap.
      {"d df f+A", 0, 0, 10},
      {"d df f n+D", 0, 0, 13},
      {"d df f+A n*42", 0, 0, 10},  // window 45
      {"d df f+A n*43", 0, 0, 99},
      {"b db d+B", 0, 0, 41},
      {"d db b n+C", 0, 0, 32},
      {"n u", 0, 0, 6},
      // Down, down and a later button: D only while getting up.
      {"n d n d n+C", 0, 0, 52},
      {"n d n d n+B", 0, 0, 51},
      {"n d n d n*40 n+B", 0, 0, 51},  // window 45
      {"n d n d n*41 n+B", 0, 0, 99},
      {"n d n d n+A", 0, 0, 50},
      {"n d n d n+D", 0, kActionGetUp, 53},
      {"n d n d n+D", 0, 0, 99},
      {"n R n R", 0, 0, 1},
      {"n L n L", 0, 0, 0},
      {"", 3000, 0, 99},
  };
  HistoryCasesRun(cases);
}

// Jask's own part of a situation: the meter and the pieces out.
struct Situation : SelectSituation {
  int32_t meter = 0;
  int32_t sky = 0;
  int32_t shots = 0;
  int32_t ground = 0;
};
using Case = SelectCase<Situation>;

class JaskActionSelectTest : public JaskSelectTest {
 protected:
  void Own(const Situation& s) {
    P1().privateMeter = s.meter;
    P1().skyObjectsOut = s.sky;
    P1().shotsOut = s.shots;
    P1().groundObjectsOut = s.ground;
  }
  void RunCases(const std::vector<Case>& cases) {
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { Own(s); });
  }
};

constexpr double kAir = -60;

TEST_F(JaskActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  RunCases({
      // The release cancels a connected attack only; with heat a guard point
      // counts, in max mode alone it does not.
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release in the air", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; },
       171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"release on a guard point with heat",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, 167},
      {"no release on a guard point in max mode",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
      {"release in max mode", [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 2; }, 167},
      {"no release past its rank",
       [](Situation& s) {
         s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3, s.cancelLevel = 5, s.ranks = {{167, 4}};
       },
       kNone},
      // The secret super answers a standing or crouching just guard.
      {"secret from the standing just guard",
       [](Situation& s) { s.command = 173, s.power = 3000, s.life = 3332, s.action = 168; }, 315},
      {"secret from the crouching just guard",
       [](Situation& s) { s.command = 173, s.power = 3000, s.life = 3332, s.action = 169; }, 315},
      {"no secret from a stand", [](Situation& s) { s.command = 173, s.power = 3000, s.life = 3332; }, kNone},
      {"no secret with life 3333",
       [](Situation& s) { s.command = 173, s.power = 3000, s.life = 3333, s.action = 168; }, kNone},
      {"no secret below full power",
       [](Situation& s) { s.command = 173, s.power = 2999, s.life = 3332, s.action = 168; }, kNone},
      {"no secret in the air",
       [](Situation& s) { s.command = 173, s.power = 3000, s.life = 3332, s.action = 168, s.y = -1; }, kNone},
      // The supers by exact code and power, on the ground.
      {"314", [](Situation& s) { s.command = 112, s.power = 3000; }, 314},
      {"112 short of power starts no lower level", [](Situation& s) { s.command = 112, s.power = 2999; }, kNone},
      {"313", [](Situation& s) { s.command = 111, s.power = 2000; }, 313},
      {"312", [](Situation& s) { s.command = 110, s.power = 1000; }, 312},
      {"305", [](Situation& s) { s.command = 102, s.power = 3000; }, 305},
      {"304", [](Situation& s) { s.command = 101, s.power = 2000; }, 304},
      {"303", [](Situation& s) { s.command = 100, s.power = 1000; }, 303},
      {"no super in the air", [](Situation& s) { s.command = 100, s.power = 1000, s.y = kAir; }, kNone},
      {"302", [](Situation& s) { s.command = 122, s.power = 3000; }, 302},
      {"301", [](Situation& s) { s.command = 121, s.power = 2000; }, 301},
      {"300", [](Situation& s) { s.command = 120, s.power = 1000; }, 300},
      {"309 on down down B", [](Situation& s) { s.command = 51, s.power = 2000; }, 309},
      {"51 short of power", [](Situation& s) { s.command = 51, s.power = 1999; }, kNone},
      // The multi-shot supers: C takes the strongest the gauge allows.
      {"172 at 3000", [](Situation& s) { s.command = 172, s.power = 3000; }, 308},
      {"172 at 2999", [](Situation& s) { s.command = 172, s.power = 2999; }, 307},
      {"172 at 1000", [](Situation& s) { s.command = 172, s.power = 1000; }, 306},
      {"171 at 3000", [](Situation& s) { s.command = 171, s.power = 3000; }, 307},
      {"170 at 3000", [](Situation& s) { s.command = 170, s.power = 3000; }, 306},
      {"170 at 999", [](Situation& s) { s.command = 170, s.power = 999; }, kNone},
      // A full meter skips the charge of a charging super, not of 306..308.
      {"303 with a full meter", [](Situation& s) { s.command = 100, s.power = 1000, s.meter = 10000; }, 303, 7},
      {"309 with a full meter", [](Situation& s) { s.command = 51, s.power = 2000, s.meter = 10000; }, 309, 7},
      {"306 with a full meter", [](Situation& s) { s.command = 170, s.power = 1000, s.meter = 10000; }, 306},
  });
  // The full meter is spent at once.
  Situation s;
  s.command = 120;
  s.power = 1000;
  s.meter = 10000;
  SituationPut(s);
  Own(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().privateMeter, 0);
  EXPECT_EQ(P1().frameTimer, 0);
}

TEST_F(JaskActionSelectTest, TheSpecialsTheRefillAndTheDashes) {
  RunCases({
      {"262", [](Situation& s) { s.command = 62; }, 262},
      {"260", [](Situation& s) { s.command = 60; }, 260},
      {"no sky special with a piece out", [](Situation& s) { s.command = 61, s.sky = 1; }, kNone},
      {"the press version starts nothing", [](Situation& s) { s.command = 21; }, kNone},
      {"259", [](Situation& s) { s.command = 32; }, 259},
      {"no shot special with a shot out", [](Situation& s) { s.command = 30, s.shots = 2; }, kNone},
      {"255", [](Situation& s) { s.command = 11; }, 255},
      {"no ground special with a piece out", [](Situation& s) { s.command = 12, s.ground = 1; }, kNone},
      {"no special in the air", [](Situation& s) { s.command = 10, s.y = kAir; }, kNone},
      {"a special with a full meter at frame 7", [](Situation& s) { s.command = 12, s.meter = 10000; }, 256, 7},
      {"the refill with heat", [](Situation& s) { s.command = 13, s.heat = 500; }, 251},
      {"the refill in max mode", [](Situation& s) { s.command = 13, s.maxMode = 1; }, 251},
      {"no refill without heat", [](Situation& s) { s.command = 13, s.heat = 499; }, kNone},
      {"no refill with a full meter", [](Situation& s) { s.command = 13, s.heat = 500, s.meter = 10000; }, kNone},
      {"the computer's codes start nothing here", [](Situation& s) { s.command = 131, s.power = 3000; }, kNone},
      {"a code that starts nothing leaves the button its normal",
       [](Situation& s) { s.command = 42, s.buttons = kButtonC; }, 203},
      // The dashes: one air dash a jump, toward only above 40 pixels.
      {"dash toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = -41; }, 165},
      {"no air dash toward this low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -1; }, 166},
      {"no second air dash", [](Situation& s) { s.command = 1, s.y = kAir, s.airDashes = 1; }, kNone},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; }, kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
      {"no air jump after an air dash", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
  });
  // The meter a special leaves when it starts full, by button.
  const int16_t codes[] = {10, 11, 12, 30, 31, 32, 60, 61, 62};
  const int32_t left[] = {7500, 5000, 2500};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(codes[i]);
    Situation s;
    s.command = codes[i];
    s.meter = 10000;
    SituationPut(s);
    Own(s);
    P1().ActionSelect();
    EXPECT_EQ(P1().privateMeter, left[i % 3]);
  }
  // The dash counts a ground dash; an air dash uses up the air jump.
  Situation s;
  s.command = 1;
  s.y = kAir;
  SituationPut(s);
  Own(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().airDashes, 1);
  EXPECT_EQ(P1().airActions, 1);
}

TEST_F(JaskActionSelectTest, TheButtons) {
  RunCases({
      {"A in the dash", [](Situation& s) { s.action = 163, s.buttons = kButtonA; }, 230},
      {"down C in the dash", [](Situation& s) { s.action = 163, s.buttons = kButtonC, s.stickY = 1; }, 235},
      {"B in the dash held back is far B", [](Situation& s) { s.action = 163, s.buttons = kButtonB, s.stickX = -1; },
       202},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"down A in the air dives", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1, s.y = kAir; }, 213},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"an air A that cannot start keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 208; }, kNone},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"down B in the air", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.y = kAir; }, 214},
      {"an air B that cannot start keeps C and D out",
       [](Situation& s) { s.buttons = kButtonB | kButtonC | kButtonD, s.y = kAir, s.action = 208; }, kNone},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"forward C", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1; }, 210},
      {"down forward C", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.stickY = 1; }, 212},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"throw held away", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 30; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 156; }, 210},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -50; }, 248},
      {"no air throw on a reeling opponent",
       [](Situation& s) {
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -50, s.opponentAction = 60;
       },
       209},
      {"down C in the air", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickY = 1; }, 215},
      // An air C whose air moves cannot start goes on to the ground C moves,
      // which test no height.
      {"air C out of reach of the air moves",
       [](Situation& s) {
         s.buttons = kButtonC, s.y = kAir, s.cancelLevel = 3, s.ranks = {{209, 2}, {215, 2}, {203, 3}};
       },
       203},
      {"D charges", [](Situation& s) { s.buttons = kButtonD; }, 250},
      {"no charge with a full meter", [](Situation& s) { s.buttons = kButtonD, s.meter = 10000; }, kNone},
      {"no charge in the air", [](Situation& s) { s.buttons = kButtonD, s.y = kAir; }, kNone},
      {"buffered D", [](Situation& s) { s.action = 201, s.hitResult = 3, s.bufferedAttack = kButtonD; }, 250},
  });
}

}  // namespace
}  // namespace jask_test
