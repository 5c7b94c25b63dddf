// Quenda's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/quenda/quenda_rig.h"
#include "support/motion_entries.h"

namespace quenda_test {
namespace {

// Short name for the rig's no-move result, which the cases below expect wherever a situation must
// start nothing.
constexpr int kNone = kNoMove;

// Runs every test in this file on two freshly set-up Quenda fighters, with the selection tables
// opened once the rig's own setup has built them.
class QuendaSelectTest : public QuendaRig {
 protected:
  void SetUp() override {
    QuendaRig::SetUp();
    // This comes after QuendaRig::SetUp, so the fighters made there already exist when the tables
    // open.
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(QuendaSelectTest, HistoriesAndTheCodesTheyGive) {
  // One row per history: the motion is fed to player one at the given facing, power and action,
  // and the command code read afterwards must equal code.
  struct Case {
    // Entries are separated by spaces: n is neutral, +X adds buttons to that entry, and a count
    // after * repeats the entry. The cases ending n*83 and n*84 bracket a window's last tick.
    const char* motion;
    // Rows at -1 read the same codes as rows at 1 for f and b, so those are relative to facing. R
    // and L in the last rows are screen directions.
    int8_t facing;
    // Power thresholds are pinned on both sides: 3000 against 2999 for the secret, 1000 against
    // 999 for the 160/170 and 120 families.
    int16_t power;
    // Zero for nearly every row. kActionGetUp is the one action shown to change a read: "n d n d
    // n+D" gives 53 then and 99 otherwise.
    uint16_t action;
    // 99 is what a history that completes nothing reads as. The empty history also gives 99, even
    // at full power during a get-up.
    int16_t code;
  } cases[] = {
      // The secret: the double quarter circle, B on the last forward's entry
      // or later, then C on a later entry; power exactly 3000.
      {"d df f d df f+B n+C", 1, 3000, 0, 95},
      {"d df f d df f+B n+C", -1, 3000, 0, 95},
      {"d df f d df f n+B n n+C", 1, 3000, 0, 95},
      {"d df f d df f+B n+C", 1, 2999, 0, 21},
      // B and C on one entry do not complete it: the motion up to its B reads
      // 101, which starts nothing but keeps the quarter circle from being read.
      {"d df f d df f+BC", 1, 3000, 0, 101},
      {"d df f d df f+B", 1, 3000, 0, 101},
      {"d df f d df f+C n+B", 1, 3000, 0, 101},
      // Below full power the forward, down, down-forward scan comes first.
      {"d df f d df f+B", 1, 2999, 0, 21},
      {"d df f d df f+A", 1, 3000, 0, 20},
      {"d df f d df f+B n+C n*83", 1, 3000, 0, 95},  // window 90
      {"d df f d df f+B n+C n*84", 1, 3000, 0, 99},
      // Down, down-back, back, down-forward, forward: the button on the
      // forward's entry gives 160 + b, on a later entry 170 + b.
      {"d db b df f+A", 1, 1000, 0, 160},
      {"d db b df f+CA", 1, 1000, 0, 162},
      {"d db b df f n+A", 1, 1000, 0, 170},
      {"d db b df f n n+D", -1, 1000, 0, 173},
      {"d db b df f+A", 1, 999, 0, 10},
      {"d db b df f n+C n*84", 1, 1000, 0, 172},  // window 90
      {"d db b df f n+C n*85", 1, 1000, 0, 99},
      // Forward, back, down-back, down-forward.
      {"f b db df+D", 1, 1000, 0, 123},
      {"f b db df n+B", -1, 1000, 0, 121},
      {"f b db df+B", 1, 999, 0, 99},
      {"f b db df+A n*71", 1, 1000, 0, 120},  // window 75
      {"f b db df+A n*72", 1, 1000, 0, 99},
      // The double quarter back; below 1000 the later quarter circle back.
      {"d db b d db b+A", 1, 1000, 0, 110},
      {"d db b d db b+C", 1, 999, 0, 32},
      {"d db b d db b n+B", -1, 2000, 0, 111},
      // The specials: the button on the last direction's entry or later, the
      // highest of the entry.
      {"f d df+B", 1, 0, 0, 21},
      {"f d df n+AC", 1, 0, 0, 22},
      {"f d df+A n*57", 1, 0, 0, 20},  // window 60
      {"f d df+A n*58", 1, 0, 0, 99},
      {"d df f+A", 1, 0, 0, 10},
      {"d df f+D", -1, 0, 0, 13},
      {"d df+A f", 1, 0, 0, 99},
      {"d df f+A n*42", 1, 0, 0, 10},  // window 45
      {"d df f+A n*43", 1, 0, 0, 99},
      {"b db d+C", 1, 0, 0, 42},
      {"b db d n+A", -1, 0, 0, 40},
      {"d db b+B", 1, 0, 0, 31},
      // Back, down-back, down before down, down-back, back.
      {"b db d db b+A", 1, 0, 0, 40},
      {"n u", 1, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 99},
      // Down, down and the button on a later entry than the second down.
      {"n d n d n+C", 1, 0, 0, 52},
      {"n d n d+C", 1, 0, 0, 99},
      {"n d n d n+D", 1, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 99},
      {"n d n d n*40 n+B", 1, 0, 0, 51},  // window 45
      {"n d n d n*41 n+B", 1, 0, 0, 99},
      {"n d n d n+A", 1, 0, 0, 50},
      // Double taps in screen directions.
      {"n R n R", -1, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0},
      {"", 1, 3000, kActionGetUp, 99},
  };
  // All rows run against the same fighters, so each row's history must give its code whatever the
  // rows before it left behind.
  HistoryCasesRun(cases);
}

// --- The move selection ---

// Quenda's own part of a situation: a shot out, the companion's time.
struct Situation : SelectSituation {
  // Any non-zero value blocks the 30 family on the ground and in the air, and it is written onto
  // player one by Own.
  int32_t projectileOut = 0;
  // Both 4 and -8 block a summon, so any non-zero value, positive or negative, counts as a
  // companion still present.
  int32_t summonTime = 0;
};
using Case = SelectCase<Situation>;

// Adds Quenda's two situation fields to the shared select cases. Tests set up a case through
// RunCases, or through Put when they call ActionSelect by hand.
class QuendaActionSelectTest : public QuendaSelectTest {
 protected:
  // Writes only projectileOut and summonTime. Everything else comes from the shared situation.
  void Own(const Situation& s) {
    P1().projectileOut = s.projectileOut;
    P1().summonTime = s.summonTime;
  }
  void Put(const Situation& s) {
    // Own runs second, so its two fields are the values P1 keeps even if the shared put touched
    // them.
    SituationPut(s);
    Own(s);
  }
  // Each Case pairs a name, an edit to a default Situation, and the action expected from
  // selection, with kNone meaning no move starts.
  void RunCases(const std::vector<Case>& cases) {
    // SelectCasesRun receives Own as its hook for the fields it has no knowledge of. The lambda
    // captures this to reach P1.
    SelectCasesRun<Situation>(cases, [this](const Situation& s) { Own(s); });
  }
};

// Higher than the air-dash line: a dash toward opens at y -41 but not at -40, so -60 clears every
// height check used here.
constexpr double kAir = -60;

// Covers the heat release on command 52, the secret super on 95, and the power-graded supers on
// the 110, 120 and 170 commands.
TEST_F(QuendaActionSelectTest, TheReleaseTheSecretAndTheSupers) {
  {
    SCOPED_TRACE("the heat release and the secret super");
    // The release needs a contact, judged by hitResult, out of an attack. The secret needs life
    // under 3333, full power and the ground.
    RunCases({
        {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
        {"release in the air",
         [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 2, s.y = kAir; }, 171},
        {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 1000; }, kNone},
        {"no release without heat", [](Situation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; },
         kNone},
        // With heat a guard point counts as a contact; in max mode it does not.
        {"heat releases off a guard point",
         [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, 167},
        {"max mode does not release off a guard point",
         [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, kNone},
        {"max mode releases after a contact",
         [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 2; }, 167},
        {"the release's rank",
         [](Situation& s) {
           // Only 171 is listed at level 2, and the ground release, which the first case shows as
           // 167, is then refused.
           s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3, s.cancelLevel = 2, s.ranks = {{171, 2}};
         },
         kNone},
        {"secret", [](Situation& s) { s.command = 95, s.power = 3000, s.life = 3332; }, 318},
        {"secret at 3333 life", [](Situation& s) { s.command = 95, s.power = 3000, s.life = 3333; }, kNone},
        {"secret in the air", [](Situation& s) { s.command = 95, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
        {"secret cuts a whiffed attack short",
         [](Situation& s) { s.command = 95, s.power = 3000, s.life = 100, s.action = 202; }, 318},
        {"secret not off a guard point",
         [](Situation& s) { s.command = 95, s.power = 3000, s.life = 100, s.action = 202, s.hitResult = 6; }, kNone},
    });
  }

  {
    SCOPED_TRACE("the supers by power ground and air");
    // Remakes both fighters as SetUp left them, so nothing the release cases left on player one
    // carries into the super cases.
    Reset();
    // One command code picks a family, and power picks the level: 172 gives 317 at 3000 and 316 at
    // 2999, while 170 needs 1000 and gives nothing at 999.
    RunCases({
        {"172", [](Situation& s) { s.command = 172, s.power = 3000; }, 317},
        {"172 in the air", [](Situation& s) { s.command = 172, s.power = 3000, s.y = kAir; }, 314},
        {"172 at 2999", [](Situation& s) { s.command = 172, s.power = 2999; }, 316},
        {"171 in the air", [](Situation& s) { s.command = 171, s.power = 3000, s.y = kAir; }, 313},
        {"170", [](Situation& s) { s.command = 170, s.power = 1000; }, 315},
        {"170 in the air", [](Situation& s) { s.command = 170, s.power = 1000, s.y = kAir; }, 312},
        {"170 without power", [](Situation& s) { s.command = 170, s.power = 999; }, kNone},
        {"173 starts nothing", [](Situation& s) { s.command = 173, s.power = 3000; }, kNone},
        {"an air super tests the ground super's rank",
         [](Situation& s) {
           // Listing the air super 312 itself at the cancel level is not enough for it to start.
           s.command = 170, s.power = 1000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{312, 2}};
         },
         kNone},
        {"an air super with the ground super's rank",
         [](Situation& s) {
           // With the ground super 315 listed instead, the air super 312 starts, so the air
           // version is judged by 315's entry.
           s.command = 170, s.power = 1000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{315, 2}};
         },
         312},
        {"160 to 163 start nothing", [](Situation& s) { s.command = 162, s.power = 3000; }, kNone},
        {"122", [](Situation& s) { s.command = 122, s.power = 3000; }, 305},
        {"122 at 2000", [](Situation& s) { s.command = 122, s.power = 2000; }, 304},
        {"120 at full power", [](Situation& s) { s.command = 120, s.power = 3000; }, 303},
        {"121 in the air", [](Situation& s) { s.command = 121, s.power = 3000, s.y = kAir; }, kNone},
        {"112", [](Situation& s) { s.command = 112, s.power = 3000; }, 308},
        {"111", [](Situation& s) { s.command = 111, s.power = 2999; }, 307},
        {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 306},
        {"a level whose rank fails gives way to the next",
         [](Situation& s) {
           // 308 is unlisted at level 2, so command 112 drops a level to 307, which is listed,
           // instead of starting nothing.
           s.command = 112, s.power = 3000, s.cancelLevel = 2, s.ranks = {{307, 2}};
         },
         307},
        {"a super cuts an attack short only once it connected",
         [](Situation& s) { s.command = 110, s.power = 1000, s.action = 202; }, kNone},
        {"after a contact", [](Situation& s) { s.command = 110, s.power = 1000, s.action = 202, s.hitResult = 2; }, 306},
    });
  }
}

// Covers the special moves by command family, with heat, air and projectile variants, then the
// dashes, the air jump and the dash counters.
TEST_F(QuendaActionSelectTest, TheSpecialsTheDashesAndTheAirJump) {
  {
    SCOPED_TRACE("the specials by family heat and projectile");
    // Heat at 500 or max mode upgrades 12, 22 and the air 42. Without either, the plain version
    // starts, as 499 heat shows for 22.
    RunCases({
        // The 40 family: C on the ground needs no heat; in the air it does.
        {"42 on the ground", [](Situation& s) { s.command = 42; }, 267},
        {"42 in the air", [](Situation& s) { s.command = 42, s.y = kAir; }, 257},
        {"42 in the air with heat", [](Situation& s) { s.command = 42, s.y = kAir, s.heat = 500; }, 258},
        {"42 in the air in max mode", [](Situation& s) { s.command = 42, s.y = kAir, s.maxMode = 1; }, 258},
        {"41", [](Situation& s) { s.command = 41; }, 266},
        {"40 in the air", [](Situation& s) { s.command = 40, s.y = kAir; }, 256},
        {"the 40 family tests the air special's rank",
         [](Situation& s) { s.command = 40, s.cancelLevel = 2, s.ranks = {{265, 2}}; }, kNone},
        {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 255},
        {"22 without", [](Situation& s) { s.command = 22, s.heat = 499; }, 254},
        {"20", [](Situation& s) { s.command = 20; }, 253},
        {"20 in the air", [](Situation& s) { s.command = 20, s.y = kAir; }, kNone},
        {"32 with heat", [](Situation& s) { s.command = 32, s.heat = 500; }, 261},
        {"32 with heat in the air", [](Situation& s) { s.command = 32, s.heat = 500, s.y = kAir; }, 270},
        {"31 in the air", [](Situation& s) { s.command = 31, s.y = kAir; }, 269},
        {"30", [](Situation& s) { s.command = 30; }, 259},
        {"30 with a hovering attacker out", [](Situation& s) { s.command = 30, s.projectileOut = 1; }, kNone},
        {"31 in the air with one out", [](Situation& s) { s.command = 31, s.y = kAir, s.projectileOut = 1; }, kNone},
        {"12 with heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 252},
        {"12 in the air with heat", [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir; }, 264},
        {"11 in the air", [](Situation& s) { s.command = 11, s.y = kAir; }, 263},
        {"10", [](Situation& s) { s.command = 10; }, 250},
        {"10 in the air", [](Situation& s) { s.command = 10, s.y = kAir; }, 262},
        {"13 starts no special", [](Situation& s) { s.command = 13; }, kNone},
        // A code that starts nothing still lets the button start its normal.
        {"101 with B close", [](Situation& s) { s.command = 101, s.power = 3000, s.buttons = kButtonB, s.dx = 69; },
         201},
        {"101 with B far", [](Situation& s) { s.command = 101, s.power = 3000, s.buttons = kButtonB, s.dx = 70; }, 202},
        {"160 with A", [](Situation& s) { s.command = 160, s.power = 1000, s.buttons = kButtonA; }, 200},
    });
  }

  {
    // Dash commands are 1 for toward and 0 for away. In the air, the toward dash needs height and
    // the counters limit it to two.
    SCOPED_TRACE("dashes and the air jump");
    // Fresh fighters again, so the dash counters start from what SetUp gave them rather than from
    // the specials cases.
    Reset();
    // y is negative upward: -41 allows the toward air dash and -40 does not, while the away dash
    // already works at -10.
    RunCases({
        {"run toward", [](Situation& s) { s.command = 1; }, 163},
        {"back step away", [](Situation& s) { s.command = 0; }, 164},
        {"toward at equal x by the facing", [](Situation& s) { s.command = 1, s.dx = 0; }, 163},
        {"air dash toward", [](Situation& s) { s.command = 1, s.y = -41; }, 165},
        {"no air dash toward this low", [](Situation& s) { s.command = 1, s.y = -40; }, kNone},
        {"air dash away low", [](Situation& s) { s.command = 0, s.y = -10; }, 166},
        {"the second air dash", [](Situation& s) { s.command = 1, s.y = kAir, s.airDashes = 1, s.airActions = 1; }, 165},
        {"no third air dash", [](Situation& s) { s.command = 1, s.y = kAir, s.airDashes = 2, s.airActions = 2; },
         kNone},
        {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; },
         kNone},
        {"air jump", [](Situation& s) { s.command = 6, s.y = kAir; }, 14},
        {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = 1; }, 15},
        {"air jump back", [](Situation& s) { s.command = 6, s.y = kAir, s.stickX = -1; }, 16},
        {"no air jump after an air dash", [](Situation& s) { s.command = 6, s.y = kAir, s.airActions = 1; }, kNone},
    });
    // A dash counts: the run is a ground dash, each air dash uses up the air
    // jump too, the back step counts nothing.
    Situation s;
    // Hand-written sequence checking the counters ActionSelect updates, which the case rows cannot
    // read back.
    s.command = 1;
    Put(s);
    // Command 1 on the ground starts the run, 163.
    P1().ActionSelect();
    // The run is counted as a ground dash.
    EXPECT_EQ(P1().groundDashes, 1);
    s.command = 0;
    Put(s);
    P1().ActionSelect();
    // The back step, 164, leaves the ground count at 0.
    EXPECT_EQ(P1().groundDashes, 0);
    s.y = kAir;
    Put(s);
    // In the air, command 0 starts the away air dash, the first of two.
    P1().ActionSelect();
    // Set directly on P1 rather than through Put, whose situation carries its own airDashes and
    // airActions and would replace the counts the first dash left.
    P1().command = 1;
    // y is put back to kAir so the second select still finds the fighter in the air after the
    // first one ran.
    P1().y = kAir;
    P1().ActionSelect();
    EXPECT_EQ(P1().action, 165);
    // Each air dash has added one, so two dashes leave airDashes at 2. A third would be refused,
    // as the "no third air dash" case shows.
    EXPECT_EQ(P1().airDashes, 2);
    // airActions also counts the dashes, which is why an air jump is refused once airActions is 1.
    EXPECT_EQ(P1().airActions, 2);
  }
}

// Normals by button, stick and distance, along with the run attacks, throws, air throw and summon.
TEST_F(QuendaActionSelectTest, TheButtons) {
  // Distances are dx: B is the close 201 up to 69 either side and the far 202 from 70. The ground
  // throw needs |dx| under 30 with the stick held sideways.
  RunCases({
      // Out of the run a button starts its run attack at once.
      {"A in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonA; }, 230},
      {"down A in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonA, s.stickY = 1; }, 233},
      {"B in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonB; }, 231},
      {"down B in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonB, s.stickY = 1; }, 234},
      {"C in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonC; }, 232},
      {"down C in the run", [](Situation& s) { s.action = 163, s.buttons = kButtonC, s.stickY = 1; }, 235},
      {"the run attacks test nothing else",
       [](Situation& s) { s.action = 163, s.buttons = kButtonA, s.cancelable = false, s.cancelLevel = 5; }, 230},
      {"A in the run held back is the stand A", [](Situation& s) { s.action = 163, s.buttons = kButtonA, s.stickX = -1; },
       200},
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"down A whose rank fails stands",
       [](Situation& s) { s.buttons = kButtonA, s.stickY = 1, s.cancelLevel = 2, s.ranks = {{200, 2}}; }, 200},
      {"a buffered down keeps the stand A out",
       [](Situation& s) {
         // Only 200 is listed at level 2, so the stand A would pass its rank check. The buffered
         // entries still make the case start nothing.
         s.action = 201, s.hitResult = 3, s.buttons = kButtonA, s.stickY = 1, s.bufferedAttack = 0x04;
         s.bufferedDash = 0x04, s.cancelLevel = 2, s.ranks = {{200, 2}};
       },
       kNone},
      {"buffered A", [](Situation& s) { s.action = 201, s.hitResult = 3, s.bufferedAttack = kButtonA; }, 200},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir; }, 207},
      {"an air A that cannot start keeps B out",
       [](Situation& s) { s.buttons = kButtonA | kButtonB, s.y = kAir, s.action = 208; }, kNone},
      {"close B", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"close B behind", [](Situation& s) { s.buttons = kButtonB, s.dx = -69; }, 201},
      {"far B", [](Situation& s) { s.buttons = kButtonB, s.dx = 70; }, 202},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1; }, 205},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir; }, 208},
      {"C", [](Situation& s) { s.buttons = kButtonC; }, 203},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1; }, 206},
      {"throw", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 29; }, 220},
      {"throw held away", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -29; }, 220},
      {"no throw at 30", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 203},
      {"no throw with the stick level", [](Situation& s) { s.buttons = kButtonC, s.dx = 10; }, 203},
      {"no throw on a guarding opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentAction = 150; }, 203},
      {"no throw on an opponent in the air",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 10, s.opponentY = -5; }, 203},
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 99, s.opponentY = -50; }, 248},
      {"no air throw on a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50; }, 209},
      {"no air throw on a reeling opponent",
       [](Situation& s) {
         // Same as the air throw case above except for the opponent's action, and the result falls
         // back to the air C, 209.
         s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.dx = 50, s.opponentY = -50, s.opponentAction = 60;
       },
       209},
      {"no air throw held down",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.stickX = 1, s.stickY = 1, s.dx = 50, s.opponentY = -50; },
       209},
      // D calls the companion only while none is out.
      {"summon", [](Situation& s) { s.buttons = kButtonD; }, 309},
      {"no summon while one is out", [](Situation& s) { s.buttons = kButtonD, s.summonTime = 4; }, kNone},
      {"no summon while it leaves", [](Situation& s) { s.buttons = kButtonD, s.summonTime = -8; }, kNone},
      {"no summon in the air", [](Situation& s) { s.buttons = kButtonD, s.y = kAir; }, kNone},
      {"no summon out of a whiffed attack", [](Situation& s) { s.buttons = kButtonD, s.action = 202; }, kNone},
      {"a summon out of a connected attack",
       [](Situation& s) { s.buttons = kButtonD, s.action = 202, s.hitResult = 2; }, 309},
  });
}

}  // namespace
}  // namespace quenda_test
