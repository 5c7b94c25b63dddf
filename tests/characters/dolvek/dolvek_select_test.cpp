// Dolvek's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/dolvek/character_dolvek.h"
#include "support/dolvek_rig.h"
#include "support/motion_entries.h"

namespace {

// Short name for the rig's no-move result, used as the expected action wherever a situation must
// start nothing.
constexpr int kNone = kNoMove;

// Shared setup for the command reader and the move selection: before each test the rig's own setup
// runs, then both fighters are placed and the tables opened. The selection fixture further down
// derives from this class, so its cases run on the same setup.
class DolvekSelectTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
    // Opened last, after the fighters exist, so that every test below reads from tables already in
    // place.
    TablesOpen();
  }
};

// --- The command reader ---

TEST_F(DolvekSelectTest, HistoriesAndTheCodesTheyGive) {
  // One row of the history table. The reader is given the motion, the facing and the power, and
  // the test expects the code it leaves.
  struct Case {
    // Entries are separated by spaces, with "+" adding buttons and "n*k" standing for k neutral
    // entries. The window rows count entries: the secret's seven entries plus 83 make 90, inside
    // its window, while 84 more make 91 and lose it.
    const char* motion;
    // The rows repeated with -1 expect the same code as with 1, which shows the result does not
    // depend on the side. Examples are the secret's 92 and the screen-direction double taps 1 and
    // 0.
    int8_t facing;
    // The gauge level during the read. It decides whether the power families are reached at all:
    // 3000 against 2999 turns 92 into 53, and 1000 against 999 turns 162 into 22.
    int16_t power;
    // 99 is the code every row expects when no motion completes, including the empty history.
    int16_t code;
  } cases[] = {
      // The secret: power exactly 3000, D after the last down.
      {"n d n d n d n+D", 1, 3000, 92},
      {"n d n d n d n+D", -1, 3000, 92},
      {"n d n d n d n+D", 1, 2999, 53},
      // D with the last down does not count (the down-down D behind it does).
      {"n d n d n d+D", 1, 3000, 53},
      {"n d n d n d n+D n*83", 1, 3000, 92},  // window 90
      {"n d n d n d n+D n*84", 1, 3000, 53},  // the secret is gone, the shorter down-down still holds
      // While the secret's D is in its window it hides every later family.
      {"n d n d n d n+D d df f+A", 1, 3000, 92},
      // The double half circle back: power from 1000, any button.
      {"f df d db f df d db n+C", 1, 1000, 162},
      {"f df db f df db+A", 1, 1000, 160},
      {"f df d db f df d db+B", -1, 3000, 161},
      {"f df d db f df d db n+D", 1, 1000, 163},  // read, starts nothing
      // Below 1000 the family never leaves its first state: the forward of
      // the first half circle and the second one's down, down-forward make
      // the forward, down, down-forward motion.
      {"f df d db f df d db n+C", 1, 999, 22},
      {"f df d db f df d db n*44 n+C", 1, 999, 22},  // window 60
      {"f df d db f df d db n*52 n+C", 1, 999, 99},
      {"f df d db f df d db n*120 n+C", 1, 1000, 162},  // window 135
      {"f df d db f df d db n*127 n+C", 1, 1000, 99},
      // The double quarter circle forward.
      {"d df f d df f+A", 1, 1000, 100},
      {"d df f d df f n n+C", 1, 3000, 102},
      {"d df f d df f+B", 1, 999, 21},  // without power: the forward, down, down-forward of its middle
      {"d df f d df f n*83 n+C", 1, 1000, 102},  // window 90
      {"d df f d df f n*84 n+C", 1, 1000, 99},
      // The specials: the button on the last direction's entry or later,
      // never before it; the highest button of the entry counts.
      {"f d df+B", 1, 0, 21},
      {"f d df+A n*57", 1, 0, 20},  // window 60
      {"f d df+A n*58", 1, 0, 99},
      {"d df f+A", 1, 0, 10},
      {"d df f n+A", 1, 0, 10},
      {"d df+A f", 1, 0, 99},
      {"d d n df uf f+B", 1, 0, 11},  // entries that take no step are skipped
      {"d df f+BC", -1, 0, 12},
      {"d df f+D", 1, 0, 13},
      {"d df f+A n*42", 1, 0, 10},  // window 45
      {"d df f+A n*43", 1, 0, 99},
      {"d db b+C", 1, 0, 32},
      {"d db b+A", -1, 0, 30},
      {"d db b+A n*43", 1, 0, 99},
      // A down-forward entry is not a down.
      {"df df f+A", 1, 0, 99},
      // The up tap within five entries.
      {"n u", 1, 0, 6},
      {"n uf", 1, 0, 6},
      {"u u u u u", 1, 0, 99},
      {"n u n n n n", 1, 0, 99},
      // Down, down with a button after the second down.
      {"n d n d n+D", 1, 0, 53},
      {"n d n d n+C", 1, 0, 52},
      {"n d n d n+CD", 1, 0, 53},
      {"n d n d+C", 1, 0, 99},
      {"n d n d n*85 n+C", 1, 0, 52},  // window 90
      {"n d n d n*86 n+C", 1, 0, 99},
      {"n d n d n*40 n+B", 1, 0, 51},  // window 45
      {"n d n d n*41 n+B", 1, 0, 99},
      {"n d n d n+A", 1, 0, 50},
      // A code that starts nothing still ends the scan: 51 hides the tap.
      {"n R n d n d n R n+B", 1, 0, 51},
      // Double taps in screen directions, whatever the facing.
      {"n R n R", 1, 0, 1},
      {"n R n R", -1, 0, 1},
      {"n L n L", 1, 0, 0},
      {"n DR n R", 1, 0, 99},
      {"", 1, 3000, 99},
  };
  // The whole table goes to the rig's helper in one call, so a new case is just one more row here.
  HistoryCasesRun(cases);
}

// The read uses the facing at the moment of the read, not the facing each entry was made with. The
// same "d df f+A" that gives 10 in the table gives 30 once the fighter faces left, the code the
// table gives for "d db b+A".
TEST_F(DolvekSelectTest, AFacingFlippedMidMotionReadsTheWholeWindowTheNewWay) {
  // A reference, so the history written next and the facing changed after it belong to the fighter
  // whose reader runs.
  CharacterDolvek& c = P1();
  // A quarter circle forward made facing right reads as one backward once
  // dolvek faces left.
  HistoryWrite(c.inputHistory, c.inputHistoryPos, Entries("d df f+A", 1), 50);
  // Flipped only after the 50 entries are written and before the read, so none of the writing sees
  // the new facing.
  c.facing = -1;
  // Scans the stored history under the current facing and leaves its result in command.
  c.CommandRead();
  EXPECT_EQ(c.command, 30);
}

// --- The move selection ---

using Situation = SelectSituation;
using Case = SelectCase<Situation>;

// Move selection cases: each case pairs a name with a lambda that fills a Situation, plus the
// action it must start, or kNone.
class DolvekActionSelectTest : public DolvekSelectTest {
 protected:
  // A thin wrapper, so each test can pass its braced list of cases straight through.
  void RunCases(const std::vector<Case>& cases) { SelectCasesRun(cases); }
};

// Airborne height for the selection cases. Negative y is above the ground at 0. The air dash cases
// use their own heights close to the 30 line.
constexpr double kAir = -60;

// Command 52 starts 167 on the ground and 171 in the air. It needs an attack that connected or was
// guarded (hitResult 3 or 2, never the clash 6) and heat of 500, which max mode can replace. The
// secret, 313, needs command 92, exactly full power, life under 3333, the ground, and no attack in
// progress.
TEST_F(DolvekActionSelectTest, TheHeatReleaseAndTheSecretSuper) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release after a guarded hit",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 2; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 3, s.y = kAir; }, 171},
      {"no release from standing, however hot", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
      {"no release without heat", [](Situation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; },
       kNone},
      {"max mode stands for the heat",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 2; }, 167},
      {"not off a guard point, even in max mode",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.heat = 1000, s.action = 201, s.hitResult = 6; }, kNone},
      {"the air release tests the ground release's rank",
       [](Situation& s) {
         // Elsewhere, a move ranked at least the cancel level may start, and an unranked one fails
         // level 2 (command 10 there gives nothing). Here only 167 is ranked 2, so 171 starting
         // shows that the air release is judged by the ground release's rank.
         s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 3, s.y = kAir, s.cancelLevel = 2;
         // Overrides the rank of chosen actions for this case only.
         s.ranks = {{167, 2}};
       },
       171},
      {"secret", [](Situation& s) { s.command = 92, s.power = 3000, s.life = 3332; }, 313},
      {"secret at 3333 life", [](Situation& s) { s.command = 92, s.power = 3000, s.life = 3333; }, kNone},
      {"secret at 3333 life still lets a button through",
       [](Situation& s) { s.command = 92, s.power = 3000, s.life = 3333, s.buttons = kButtonA; }, 200},
      {"secret with 2999 power", [](Situation& s) { s.command = 92, s.power = 2999, s.life = 100; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 92, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret not from a whiffed attack",
       [](Situation& s) { s.command = 92, s.power = 3000, s.life = 100, s.action = 201; }, kNone},
  });
}

// Power picks the super's level. With 102: 3000 gives 305, 2999 gives 304, 1000 gives 303. 101
// stops at 304 and 100 at 303. In the air, 102 gives 302 at 3000 and 301 at 2500. Below 1000
// nothing is chosen, and the pressed C falls through to the air normal 209.
TEST_F(DolvekActionSelectTest, TheSupersByButtonAndPower) {
  // The 16x family (306 to 308) follows the same level ladder but starts only on the ground. Like
  // the specials, supers cut an attack only once it was guarded or hit, never from a whiff or a
  // clash.
  RunCases({
      {"102 at 3000", [](Situation& s) { s.command = 102, s.power = 3000; }, 305},
      {"102 at 2999", [](Situation& s) { s.command = 102, s.power = 2999; }, 304},
      {"102 at 1000", [](Situation& s) { s.command = 102, s.power = 1000; }, 303},
      {"101 at 3000", [](Situation& s) { s.command = 101, s.power = 3000; }, 304},
      {"100 at 3000", [](Situation& s) { s.command = 100, s.power = 3000; }, 303},
      {"102 in the air", [](Situation& s) { s.command = 102, s.power = 3000, s.y = kAir; }, 302},
      {"102 in the air at 2500", [](Situation& s) { s.command = 102, s.power = 2500, s.y = kAir; }, 301},
      {"101 in the air", [](Situation& s) { s.command = 101, s.power = 3000, s.y = kAir; }, 301},
      {"100 in the air", [](Situation& s) { s.command = 100, s.power = 1000, s.y = kAir; }, 300},
      {"102 in the air at 999 falls to the air C",
       [](Situation& s) { s.command = 102, s.power = 999, s.y = kAir, s.buttons = kButtonC; }, 209},
      {"a level whose rank fails gives way to the next",
       [](Situation& s) { s.command = 102, s.power = 3000, s.cancelLevel = 2, s.ranks = {{304, 2}}; }, 304},
      {"162 at 3000", [](Situation& s) { s.command = 162, s.power = 3000; }, 308},
      {"162 at 2000", [](Situation& s) { s.command = 162, s.power = 2000; }, 307},
      {"161 at 3000", [](Situation& s) { s.command = 161, s.power = 3000; }, 307},
      {"160", [](Situation& s) { s.command = 160, s.power = 1000; }, 306},
      {"160 in the air", [](Situation& s) { s.command = 160, s.power = 3000, s.y = kAir; }, kNone},
      {"103 starts nothing", [](Situation& s) { s.command = 103, s.power = 3000; }, kNone},
      {"163 starts nothing", [](Situation& s) { s.command = 163, s.power = 3000; }, kNone},
      {"a super cuts a guarded attack", [](Situation& s) { s.command = 100, s.power = 1000, s.action = 203, s.hitResult = 2; },
       303},
      {"no super out of a whiffed attack",
       [](Situation& s) { s.command = 100, s.power = 1000, s.action = 203; }, kNone},
      {"no super off a clash", [](Situation& s) { s.command = 100, s.power = 1000, s.action = 203, s.hitResult = 6; },
       kNone},
  });
}

// Heat of 500, or max mode, turns 22 into 258 instead of 260 and 12 into 256 instead of 255. 32
// becomes 252 instead of 251 and is also allowed in the air. 21 stays 260 even at 1000 heat, so
// the upgrade is per command. 20, 30, 31 and 53 start only on the ground.
TEST_F(DolvekActionSelectTest, TheSpecialsAndTheirStrongVersions) {
  // 13 and 50 are read codes that select nothing, like 103 and 163 among the supers.
  RunCases({
      {"53 counter", [](Situation& s) { s.command = 53; }, 261},
      {"53 in the air", [](Situation& s) { s.command = 53, s.y = kAir; }, kNone},
      {"22 at 499 heat", [](Situation& s) { s.command = 22, s.heat = 499; }, 260},
      {"22 at 500 heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 258},
      {"22 in max mode", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 258},
      {"21", [](Situation& s) { s.command = 21, s.heat = 1000; }, 260},
      {"20", [](Situation& s) { s.command = 20; }, 257},
      {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, kNone},
      {"32 with heat", [](Situation& s) { s.command = 32, s.heat = 500; }, 252},
      {"32 with heat in the air", [](Situation& s) { s.command = 32, s.heat = 500, s.y = kAir; }, 252},
      {"32 without heat", [](Situation& s) { s.command = 32; }, 251},
      {"31 in the air", [](Situation& s) { s.command = 31, s.y = kAir; }, kNone},
      {"30", [](Situation& s) { s.command = 30; }, 250},
      {"30 in the air", [](Situation& s) { s.command = 30, s.y = kAir; }, kNone},
      {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 256},
      {"12 without heat", [](Situation& s) { s.command = 12, s.heat = 499; }, 255},
      {"11", [](Situation& s) { s.command = 11; }, 255},
      {"10", [](Situation& s) { s.command = 10; }, 254},
      {"13 starts nothing", [](Situation& s) { s.command = 13; }, kNone},
      {"50 starts nothing", [](Situation& s) { s.command = 50; }, kNone},
      {"not from a frame that cannot be cut", [](Situation& s) { s.command = 10, s.cancelable = false; }, kNone},
      {"not below the cancel level", [](Situation& s) { s.command = 10, s.cancelLevel = 2; }, kNone},
      {"a projectile cut short once it counts as connected",
       [](Situation& s) { s.command = 10, s.action = 254, s.hitResult = 3; }, 254},
  });
}

// Commands 1 and 0 are screen-direction double taps, turned toward or away by where the opponent
// stands. With dx -160, a tap of 0 is toward, giving the run 163. At dx 0 the facing settles it.
// An air dash toward needs y above 30 in height; away works at any height. There is one air dash
// per jump, and command 6 picks 14, 15 or 16 by stickX.
TEST_F(DolvekActionSelectTest, TheDashesAndTheAirJump) {
  RunCases({
      {"run toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"toward an opponent on the left", [](Situation& s) { s.command = 0, s.dx = -160; }, 163},
      {"at the same x the facing is toward", [](Situation& s) { s.command = 1, s.dx = 0; }, 163},
      {"at the same x against the facing is away", [](Situation& s) { s.command = 0, s.dx = 0; }, 164},
      {"air dash toward above 30", [](Situation& s) { s.command = 1, s.y = -31, s.action = 4; }, 165},
      {"no air dash toward at 30", [](Situation& s) { s.command = 1, s.y = -30, s.action = 4; }, kNone},
      {"air dash away at any height", [](Situation& s) { s.command = 0, s.y = -1, s.action = 4; }, 166},
      {"one air dash a jump", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 4, s.airDashes = 1; }, kNone},
      {"no air dash toward out of the specials' landing",
       [](Situation& s) { s.command = 1, s.y = kAir, s.action = 253, s.hitResult = 3; }, kNone},
      {"but away out of it", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 253, s.hitResult = 3; }, 166},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; },
       kNone},
      {"air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.stickX = 1; }, 15},
      {"air jump back", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.stickX = -1; }, 16},
      {"one air action a jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 9, s.airActions = 1; },
       kNone},
  });
  // A dash counts into the momentum flag; the air dash uses up the air jump.
  Situation s;
  // The cases from here call ActionSelect directly, so the counters it changes can be checked, not
  // only the action it picks.
  s.command = 0;
  s.y = kAir;
  s.action = 4;
  // Loads the situation onto player 1; ActionSelect reads it from there.
  SituationPut(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().airDashes, 1);
  // The air dash also uses up the one air action, which the "one air action a jump" case shows
  // blocks the air jump.
  EXPECT_EQ(P1().airActions, 1);
  // Reset to a default situation, so the height and action of the air case do not carry over.
  s = Situation{};
  s.command = 0;
  SituationPut(s);
  P1().ActionSelect();
  EXPECT_EQ(P1().groundDashes, 1) << "the back step counts too";
  // The run taken again from the run goes on from its frame.
  s = Situation{};
  s.command = 1;
  s.action = 163;
  SituationPut(s);
  // Set after SituationPut and just before the select, so the checks below show that ActionSelect
  // left the frame and actionVarA untouched.
  P1().frame = 3;
  P1().actionVarA = 40;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 163);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().actionVarA, 40);
}

// A, B and C pick standing, crouching (stickY 1) or air versions. B is the close 201 while the
// distance is under 70 on either side, and the far 202 from 70 on. A throw, 220, needs C with the
// stick left or right, distance under 30, and a grounded opponent who is not in 156; an opponent
// in the run 163 can still be thrown.
TEST_F(DolvekActionSelectTest, TheNormalsByButtonStickAndDistance) {
  RunCases({
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"A with down", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"A with down when the crouching A may not start",
       [](Situation& s) { s.buttons = kButtonA, s.stickY = 1, s.cancelLevel = 2, s.ranks = {{200, 2}}; }, 200},
      {"buffered A with a remembered down",
       [](Situation& s) { s.action = 200, s.hitResult = 3, s.bufferedAttack = 0x14; }, 204},
      {"no standing A with down held and down in both buffers",
       [](Situation& s) {
         // The same buffered value as in the case above, now in both buffers and with down held.
         // With 204 ranked 0 against cancel level 1, the crouching A fails, and nothing starts in
         // its place, not even the standing A.
         s.action = 200, s.hitResult = 3, s.stickY = 1, s.bufferedAttack = 0x14, s.bufferedDash = 0x14;
         s.ranks = {{204, 0}}, s.cancelLevel = 1;
       },
       kNone},
      {"A in the air", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 9; }, 207},
      {"an air A that may not start keeps C out",
       [](Situation& s) {
         // The air A 207 keeps its default rank, which fails level 2, while 209 is ranked to pass.
         // Nothing starts anyway, so a failed air A is not passed over for the C pressed with it.
         s.buttons = kButtonA | kButtonC, s.y = kAir, s.action = 9, s.cancelLevel = 2, s.ranks = {{209, 2}};
       },
       kNone},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"far B at exactly 70", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"close B behind", [](Situation& s) { s.buttons = kButtonB, s.dx = -69; }, 201},
      {"B with down", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"B in the air", [](Situation& s) { s.buttons = kButtonB, s.y = kAir, s.action = 9; }, 208},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"C with down", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"C in the air", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 9; }, 209},
      {"D starts nothing", [](Situation& s) { s.buttons = kButtonD; }, kNone},
      {"throw with forward", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"throw with back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 29; }, 220},
      {"no throw with the stick neutral", [](Situation& s) { s.buttons = kButtonC, s.dx = 20; }, 203},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw on an airborne opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentY = -1; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 156; }, 203},
      {"a throw on an opponent in a dash",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 163; }, 220},
      {"air throw",
       [](Situation& s) {
         // The air throw 248 accepts a distance of 99, well beyond the ground throw's limit of 30,
         // and needs the opponent in the air at -50.
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 99, s.opponentY = -50;
       },
       248},
      {"no air throw on a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 50; }, 209},
      {"no air throw on a reeling opponent",
       [](Situation& s) {
         s.buttons = kButtonC, s.stickX = 1, s.y = kAir, s.action = 9, s.dx = 50, s.opponentY = -50;
         // With the opponent in action 60, the air throw is refused and the pressed C gives the
         // air normal 209.
         s.opponentAction = 60;
       },
       209},
      {"no air throw with up-forward",
       [](Situation& s) {
         // StickY -1 with forward is up-forward; that alone blocks the air throw, and the C again
         // gives 209.
         s.buttons = kButtonC, s.stickX = 1, s.stickY = -1, s.y = kAir, s.action = 9, s.dx = 50, s.opponentY = -50;
       },
       209},
      // In the run: the run's own attacks, without the start rule.
      {"A in the run", [](Situation& s) { s.buttons = kButtonA, s.action = 163, s.cancelable = false; }, 230},
      {"B in the run", [](Situation& s) { s.buttons = kButtonB, s.action = 163, s.cancelable = false; }, 231},
      {"C in the run", [](Situation& s) { s.buttons = kButtonC, s.action = 163, s.cancelable = false; }, 232},
      {"down A in the run", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1, s.action = 163; }, 233},
      {"down B in the run", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.action = 163; }, 234},
      {"down C in the run", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.action = 163; }, 235},
      {"back held in the run gives the normal", [](Situation& s) { s.buttons = kButtonA, s.stickX = -1, s.action = 163; },
       200},
      {"the brake gives the normal", [](Situation& s) { s.buttons = kButtonA, s.action = 178; }, 200},
      // The attack rule.
      {"not out of a whiffed normal", [](Situation& s) { s.buttons = kButtonB, s.action = 200; }, kNone},
      {"out of a guarded normal", [](Situation& s) { s.buttons = kButtonB, s.action = 200, s.hitResult = 2; }, 202},
      {"not off a clash", [](Situation& s) { s.buttons = kButtonB, s.action = 200, s.hitResult = 6; }, kNone},
  });
}

}  // namespace
