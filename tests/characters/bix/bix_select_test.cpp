// Bix's command reader (input histories and the codes they give) and its
// move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/bix/character_bix.h"
#include "support/bix_rig.h"
#include "support/motion_entries.h"

namespace {

// Expected result for a case in which the selection starts no move at all, as opposed to one of
// the move ids.
constexpr int kNone = kNoMove;

// Fixture shared by the reader table and the selection cases: both fighters are built on a
// sequence set that covers every state the selection can enter, and the selection tables are left
// open.
class BixSelectTest : public BixRig {
 protected:
  // The shared states and every move the selection starts.
  static SequenceDurations Sequences() {
    // Begins from the shared states' sequences so that free, jump, dash and reaction states still
    // have their own data.
    SequenceDurations s = BixSequences();
    // Ids the selection can start outside the three ranges below: the glide 40, the throws 220 and
    // 221, and the air throws 240 and 241.
    std::vector<int> moves = {40, 220, 221, 240, 241};
    for (int id = 200; id <= 214; ++id) moves.push_back(id);
    for (int id = 250; id <= 263; ++id) moves.push_back(id);
    for (int id = 300; id <= 318; ++id) moves.push_back(id);
    // Each move gets a four-entry sequence of ones, replacing any entry the shared set held for
    // that id, so whatever move a case selects has a sequence to enter.
    for (int id : moves) s[id] = {1, 1, 1, 1};
    return s;
  }

  // The rig's own setup has to come first; the fighters are then built on this fixture's
  // sequences, not the placeholder set.
  void SetUp() override {
    BixRig::SetUp();
    // Fighters are rebuilt before the tables are opened; the heat and facing cases below rebuild
    // and reopen in the same order on each pass.
    Fighters(Sequences());
    // Anything may start anything unless a case says otherwise.
    SelectionTablesOpen();
  }
};

// --- The command reader ---

TEST_F(BixSelectTest, HistoriesAndTheCodesTheyGive) {
  // One row per history: the motion is written as space-separated entries, with "+" adding buttons
  // and "*n" repeating an entry n times. A code of 99 is the answer when nothing is read. Each
  // "window" is a count of entries from the first step to the last one allowed. The secret motion
  // has six entries, so with n*129 it spans 135 and still reads 93, while n*130 reaches 136 and
  // gives 99. Likewise "d df f+A" plus n*42 is 45 entries, and "n d n d" plus n*40 and n+B is 45.
  struct Case {
    const char* motion;
    // Either 1 or -1; the rows that flip it show which codes follow facing (the secret motion, the
    // quarter circles) and which follow screen direction (the R and L double taps).
    int8_t facing;
    int16_t power;
    // The state the character is in while the history is read; only the get-up rows set it, and
    // the D and CD endings of down, down read 53 there instead of 99 or 52.
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The secret motion needs power at exactly 3000.
      {"n+A n n+A b n+B n+C", 1, 3000, 0, 93},
      {"n+A n n+A b n+B n+C", -1, 3000, 0, 93},
      {"n+A n n+A b n+B n+C", 1, 2999, 0, 99},
      // Its A, B and C steps read the button alone, whatever the directions.
      {"d+A n uf+A b f+B d+C", 1, 3000, 0, 93},
      // Entries that take no step are skipped, wrong buttons abandon it.
      {"n+A d n n+A d b d n+B d n+C", 1, 3000, 0, 93},
      {"n+A n+B n n+A b n+B n+C", 1, 3000, 0, 99},
      {"n+A n n+D n+A b n+B n+C", 1, 3000, 0, 99},
      {"n+A n n+A n+C b n+B n+C", 1, 3000, 0, 99},
      {"n+A n n+A b n+A n+B n+C", 1, 3000, 0, 99},
      {"n+A n n+A b n+D n+B n+C", 1, 3000, 0, 99},
      {"n+A n n+A b n+B n+A n+D n+C", 1, 3000, 0, 93},  // after B nothing abandons it
      {"n+A n+A n n+A b n+B n+C", 1, 3000, 0, 93},      // A again before the empty entry is no fault
      {"n+A n n+A b n+B n+C n*129", 1, 3000, 0, 93},    // window 135
      {"n+A n n+A b n+B n+C n*130", 1, 3000, 0, 99},
      // Forward, back, down-back, down-forward: above 999 power only, and
      // before the dragon motion its history may also hold.
      {"f b db df+C", 1, 1000, 0, 122},
      {"f b db df+C", 1, 999, 0, 99},
      {"f b db d df+C", 1, 1000, 0, 122},
      {"f b db d df+C", 1, 999, 0, 22},
      {"f b db df n+D", 1, 1000, 0, 123},
      {"f b db df+A n*71", 1, 1000, 0, 120},  // window 75
      {"f b db df+A n*72", 1, 1000, 0, 99},
      // The double quarter circles: back before forward, power above 999.
      {"d db b d db b+A", 1, 1000, 0, 110},
      {"d db b d db b+A", 1, 999, 0, 30},
      {"d df f d df f+B", 1, 1000, 0, 101},
      {"d df f d df f+B", 1, 999, 0, 21},
      {"d db b d db b d df f d df f+A", 1, 3000, 0, 110},
      {"d df f d df f n*83 n+C", 1, 1000, 0, 102},  // window 90
      {"d df f d df f n*84 n+C", 1, 1000, 0, 99},
      // The specials: the button on the last direction's entry or later,
      // never before it; the highest button of the entry counts.
      {"f d df f+C", 1, 0, 0, 22},  // the dragon motion is read before the quarter circle
      {"d df f+C", 1, 0, 0, 12},
      {"d df f n n+C", 1, 0, 0, 12},
      {"d df+C f", 1, 0, 0, 99},
      {"d df f+AC", 1, 0, 0, 12},
      {"d df f+A", -1, 0, 0, 10},
      {"d db b+B", 1, 0, 0, 31},
      {"d df f+A n*42", 1, 0, 0, 10},  // window 45
      {"d df f+A n*43", 1, 0, 0, 99},
      {"f d df+A n*57", 1, 0, 0, 20},  // window 60
      {"f d df+A n*58", 1, 0, 0, 99},
      // The up tap within five entries.
      {"n u", 1, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 99},
      // Down, down and a button after the second down.
      {"n d n d n+D", 1, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 99},
      {"n d n d n+CD", 1, 0, kActionGetUp, 53},
      {"n d n d n+CD", 1, 0, 0, 52},
      {"n d n d+C", 1, 0, 0, 99},
      {"n d n d n*85 n+C", 1, 0, 0, 52},  // window 90
      {"n d n d n*86 n+C", 1, 0, 0, 99},
      {"n d n d n*40 n+B", 1, 0, 0, 51},  // window 45
      {"n d n d n*41 n+B", 1, 0, 0, 99},
      {"n d n d n+A", 1, 0, 0, 50},
      // Double taps in screen directions, whatever the facing.
      {"n R n R", 1, 0, 0, 1},
      {"n R n R", -1, 0, 0, 1},
      {"n L n L", -1, 0, 0, 0},
      {"n DR n R", 1, 0, 0, 99},
      {"", 1, 3000, kActionGetUp, 99},
  };
  // The whole table goes to the rig's runner at once, which loads each motion with its facing,
  // power and state and compares the code that comes out.
  HistoryCasesRun(cases);
}

// --- The move selection ---

using Situation = SelectSituation;
using Case = SelectCase<Situation>;

// Adds short names for putting a situation on player 1 and running a list of situation cases
// against the expected move.
class BixActionSelectTest : public BixSelectTest {
 protected:
  void Put(const Situation& s) { SituationPut(s); }
  void RunCases(const std::vector<Case>& cases) { SelectCasesRun(cases); }
};

// Height used for airborne cases; y is 0 on the ground and negative above it, as the placeholder
// runs' airborne start at -80 also shows.
constexpr double kAir = -60;

// Command 52 releases heat only out of an attack that connected. A hit (3) or a guarded hit (2)
// qualifies, a guard point (6) does not unless max mode is on. The ground release is 167 and the
// air release 171. The secret super 318 wants power at exactly 3000, life below 3333 and the
// ground.
TEST_F(BixActionSelectTest, TheHeatReleaseAndTheSecretSuper) {
  RunCases({
      {"release after a hit", [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3; }, 167},
      {"release after a guarded hit",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 2; }, 167},
      {"release in the air",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 3, s.y = kAir; }, 171},
      {"no release from a free state", [](Situation& s) { s.command = 52, s.heat = 2000; }, kNone},
      {"no release without heat", [](Situation& s) { s.command = 52, s.heat = 499, s.action = 201, s.hitResult = 3; },
       kNone},
      {"no release off a guard point",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 6; }, kNone},
      {"max mode releases off a guard point too",
       [](Situation& s) { s.command = 52, s.maxMode = 1, s.action = 201, s.hitResult = 6; }, 167},
      {"no release from a frame that cannot be cut",
       [](Situation& s) { s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3, s.cancelable = false; },
       kNone},
      {"the release's rank",
       [](Situation& s) {
         // Only 171 holds rank 2 here, so the ground release 167 stays below cancel level 2 and
         // nothing starts.
         s.command = 52, s.heat = 500, s.action = 201, s.hitResult = 3, s.cancelLevel = 2, s.ranks = {{171, 2}};
       },
       kNone},
      {"the air release tests the ground release's rank",
       [](Situation& s) {
         // Out of the air attack 207 the release is 171, but the rank that is checked is 167's:
         // with only 167 ranked at 2, 171 still starts.
         s.command = 52, s.heat = 500, s.action = 207, s.hitResult = 3, s.y = kAir, s.cancelLevel = 2;
         s.ranks = {{167, 2}};
       },
       171},
      {"secret", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 3332; }, 318},
      {"secret at 3333 life", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 3333; }, kNone},
      {"secret with 2999 power", [](Situation& s) { s.command = 93, s.power = 2999, s.life = 100; }, kNone},
      {"secret in the air", [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.y = kAir; }, kNone},
      {"secret cuts a whiffed attack short",
       [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.action = 201; }, 318},
      {"secret not off a guard point",
       [](Situation& s) { s.command = 93, s.power = 3000, s.life = 100, s.action = 201, s.hitResult = 6; }, kNone},
  });
}

// Each super command picks a level by power. With 122, 3000 gives 308, 1000 to 2999 gives 307 or
// 306, and 999 gives nothing. When a level is refused, the code tries the next one down.
TEST_F(BixActionSelectTest, TheSupersByPowerGroundAndAir) {
  RunCases({
      {"122 level 3", [](Situation& s) { s.command = 122, s.power = 3000; }, 308},
      {"122 level 2", [](Situation& s) { s.command = 122, s.power = 2999; }, 307},
      {"122 level 1", [](Situation& s) { s.command = 122, s.power = 1000; }, 306},
      {"122 without power", [](Situation& s) { s.command = 122, s.power = 999; }, kNone},
      {"121 at full power", [](Situation& s) { s.command = 121, s.power = 3000; }, 307},
      {"120 at full power", [](Situation& s) { s.command = 120, s.power = 3000; }, 306},
      {"122 in the air", [](Situation& s) { s.command = 122, s.power = 3000, s.y = kAir; }, kNone},
      {"a level whose rank fails gives way to the next",
       [](Situation& s) {
         // 308 lacks rank 2, so the level-3 choice is refused and the level-2 move 307, which does
         // have it, starts.
         s.command = 122, s.power = 3000, s.cancelLevel = 2, s.ranks = {{307, 2}};
       },
       307},
      {"112", [](Situation& s) { s.command = 112, s.power = 3000; }, 302},
      {"112 in the air", [](Situation& s) { s.command = 112, s.power = 3000, s.y = kAir; }, 305},
      {"112 in the air tests the ground move's rank",
       [](Situation& s) {
         // In the air, 112 checks the ground move 302's rank and, when that passes, starts 305.
         s.command = 112, s.power = 3000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{302, 2}};
       },
       305},
      {"112 in the air without the ground move's rank",
       [](Situation& s) {
         // Without 302's rank the air 112 moves down to the air move 304, which is what 111 starts
         // in the air.
         s.command = 112, s.power = 3000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{305, 2}, {304, 2}};
       },
       304},
      {"111 in the air", [](Situation& s) { s.command = 111, s.power = 2000, s.y = kAir; }, 304},
      {"111 in the air tests the air move's rank",
       [](Situation& s) {
         // The air 111 checks its own move 304, so a rank held by the ground 301 does not help.
         s.command = 111, s.power = 2000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{301, 2}};
       },
       kNone},
      {"111 in the air with its rank",
       [](Situation& s) {
         // With 304 itself ranked, the air 111 starts.
         s.command = 111, s.power = 2000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{304, 2}};
       },
       304},
      {"110 in the air", [](Situation& s) { s.command = 110, s.power = 1000, s.y = kAir; }, 303},
      {"110 in the air tests the air move's rank",
       [](Situation& s) {
         // As with 111, the air 110 checks its own move 303, and 300's rank is not enough.
         s.command = 110, s.power = 1000, s.y = kAir, s.cancelLevel = 2, s.ranks = {{300, 2}};
       },
       kNone},
      {"110", [](Situation& s) { s.command = 110, s.power = 1000; }, 300},
      {"111 at 1999 power", [](Situation& s) { s.command = 111, s.power = 1999; }, 300},
      {"102", [](Situation& s) { s.command = 102, s.power = 3000; }, 317},
      {"101", [](Situation& s) { s.command = 101, s.power = 3000; }, 316},
      {"100", [](Situation& s) { s.command = 100, s.power = 1000; }, 315},
      {"102 in the air", [](Situation& s) { s.command = 102, s.power = 3000, s.y = kAir; }, kNone},
      {"103 starts nothing", [](Situation& s) { s.command = 103, s.power = 3000; }, kNone},
      {"113 starts nothing", [](Situation& s) { s.command = 113, s.power = 3000; }, kNone},
      {"123 starts nothing", [](Situation& s) { s.command = 123, s.power = 3000; }, kNone},
      {"123 with D in the air still glides",
       [](Situation& s) { s.command = 123, s.power = 3000, s.y = kAir, s.buttons = kButtonD; }, 40},
  });
}

// Specials are chosen by command and, for some, by heat of at least 500 or max mode: 22 gives 251
// or 252, 32 gives 258 or 257, and 12 gives 262 or 261. After them come the cut rules every move
// shares: a cancelable frame, the cancel level against the move's rank, and an attack that
// connected or was guarded rather than one that whiffed or hit a guard point.
TEST_F(BixActionSelectTest, TheSpecialsAndTheRulesOfEveryMove) {
  RunCases({
      {"22 with heat", [](Situation& s) { s.command = 22, s.heat = 500; }, 251},
      {"22 in max mode", [](Situation& s) { s.command = 22, s.maxMode = 1; }, 251},
      {"22 without heat", [](Situation& s) { s.command = 22, s.heat = 499; }, 252},
      {"21 with heat is the C move's plain version", [](Situation& s) { s.command = 21, s.heat = 2000; }, 252},
      {"20", [](Situation& s) { s.command = 20; }, 250},
      {"23 starts nothing", [](Situation& s) { s.command = 23, s.heat = 2000; }, kNone},
      {"22 in the air", [](Situation& s) { s.command = 22, s.heat = 500, s.y = kAir; }, 251},
      {"32 with heat", [](Situation& s) { s.command = 32, s.heat = 500; }, 258},
      {"32 without heat", [](Situation& s) { s.command = 32; }, 257},
      {"31", [](Situation& s) { s.command = 31; }, 257},
      {"30 in the air", [](Situation& s) { s.command = 30, s.y = kAir; }, 256},
      {"12 at 499 heat", [](Situation& s) { s.command = 12, s.heat = 499; }, 261},
      {"12 at 500 heat", [](Situation& s) { s.command = 12, s.heat = 500; }, 262},
      {"11", [](Situation& s) { s.command = 11, s.heat = 500; }, 261},
      {"10", [](Situation& s) { s.command = 10; }, 260},
      {"10 in the air", [](Situation& s) { s.command = 10, s.y = kAir; }, kNone},
      {"12 in the air falls to the air C",
       [](Situation& s) { s.command = 12, s.heat = 500, s.y = kAir, s.buttons = kButtonC; }, 209},
      // Cancelable frame, rank and the attack rule.
      {"not from a frame that cannot be cut", [](Situation& s) { s.command = 10, s.cancelable = false; }, kNone},
      {"not below the cancel level", [](Situation& s) { s.command = 10, s.cancelLevel = 2; }, kNone},
      {"at the cancel level",
       [](Situation& s) {
         // Rank 2 meets cancel level 2 exactly, so 260 starts.
         s.command = 10, s.cancelLevel = 2, s.ranks = {{260, 2}};
       },
       260},
      {"not from a whiffed attack", [](Situation& s) { s.command = 10, s.action = 200; }, kNone},
      {"from a guarded attack", [](Situation& s) { s.command = 10, s.action = 200, s.hitResult = 2; }, 260},
      {"from a hit", [](Situation& s) { s.command = 10, s.action = 200, s.hitResult = 3; }, 260},
      {"not off a guard point", [](Situation& s) { s.command = 10, s.action = 200, s.hitResult = 6; }, kNone},
      {"from a guard or a dash freely", [](Situation& s) { s.command = 10, s.action = 163; }, 260},
  });
}

// Command 6 is the air jump: 14 up, 15 forward, 16 back by stick x, one per airborne stretch.
// Commands 1 and 0 are the right and left double taps. They become the dash toward 163 or the back
// step 164 depending on which side the opponent is, with dx giving that side. In the air they
// become 165 or 166, at most two per jump.
TEST_F(BixActionSelectTest, TheAirJumpAndTheDashes) {
  RunCases({
      {"air jump up", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 4; }, 14},
      {"air jump forward", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 4, s.stickX = 1; }, 15},
      {"air jump back", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 4, s.stickX = -1; }, 16},
      {"one air jump", [](Situation& s) { s.command = 6, s.y = kAir, s.action = 4, s.airActions = 1; }, kNone},
      {"no air jump on the ground", [](Situation& s) { s.command = 6; }, kNone},
      {"the air jump tests the rank of 14",
       [](Situation& s) {
         // The forward air jump 15 starts because the rank checked is 14's, the neutral air
         // jump's, whatever the stick direction.
         s.command = 6, s.y = kAir, s.action = 4, s.stickX = 1, s.cancelLevel = 2, s.ranks = {{14, 2}};
       },
       15},
      {"dash toward", [](Situation& s) { s.command = 1; }, 163},
      {"back step", [](Situation& s) { s.command = 0; }, 164},
      {"toward an opponent on the left", [](Situation& s) { s.command = 0, s.dx = -160; }, 163},
      {"at the same x the facing is toward", [](Situation& s) { s.command = 1, s.dx = 0; }, 163},
      {"at the same x against the facing is away", [](Situation& s) { s.command = 0, s.dx = 0; }, 164},
      {"the back step's rank does not serve a dash toward",
       [](Situation& s) {
         // Unlike the air jump, the dash toward checks its own rank, so the back step's rank
         // leaves 163 refused.
         s.command = 1, s.cancelLevel = 2, s.ranks = {{164, 2}};
       },
       kNone},
      {"no dash from a whiffed attack", [](Situation& s) { s.command = 1, s.action = 200; }, kNone},
      {"a dash from a hit", [](Situation& s) { s.command = 1, s.action = 200, s.hitResult = 3; }, 163},
      {"no dash from a frame that cannot be cut", [](Situation& s) { s.command = 1, s.cancelable = false; }, kNone},
      {"air dash toward", [](Situation& s) { s.command = 1, s.y = -41, s.action = 4; }, 165},
      {"no air dash toward at 40", [](Situation& s) { s.command = 1, s.y = -40, s.action = 4; }, kNone},
      {"air dash away low", [](Situation& s) { s.command = 0, s.y = -5, s.action = 4; }, 166},
      {"a second air dash", [](Situation& s) { s.command = 1, s.y = kAir, s.action = 4, s.airDashes = 1; }, 165},
      {"no third air dash", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 4, s.airDashes = 2; }, kNone},
      {"no air dash out of the air just guard", [](Situation& s) { s.command = 0, s.y = kAir, s.action = 170; }, kNone},
  });
}

// Buttons map to normals by stick, distance to the opponent (dx, where 70 and beyond counts as far
// for B) and height. A refused normal can hand over to the next button or keep it out, depending
// on the button and whether the character is on the ground or in the air. The throw ranges are
// tested at their edges: on the ground 20 and -29 reach while 30 does not, in the air 99 reaches
// and 100 does not.
TEST_F(BixActionSelectTest, TheNormals) {
  // 0x04 is down in the key byte, so this value stands for down held together with A.
  constexpr uint8_t kDownA = 0x04 | kButtonA;
  RunCases({
      // A.
      {"A", [](Situation& s) { s.buttons = kButtonA; }, 200},
      {"down A", [](Situation& s) { s.buttons = kButtonA, s.stickY = 1; }, 204},
      {"A kept with down in the attack buffer",
       [](Situation& s) { s.action = 200, s.hitResult = 3, s.bufferedAttack = kDownA; }, 204},
      {"A kept in the dash buffer",
       [](Situation& s) { s.action = 163, s.bufferedDash = kButtonA, s.bufferedDashTimer = 10; }, 200},
      {"the attack buffer does not outlive the attack", [](Situation& s) { s.bufferedAttack = kButtonA; }, kNone},
      {"down A that cannot start falls to the standing A",
       [](Situation& s) {
         // 204 lacks rank, so the down A falls back to the standing A 200, which has it.
         s.buttons = kButtonA, s.stickY = 1, s.cancelLevel = 2, s.ranks = {{200, 2}};
       },
       200},
      {"no standing A while both buffers remember down",
       [](Situation& s) {
         // Down is remembered in the attack buffer (kDownA) and in the dash buffer (0x04). With
         // both present the fallback to 200 is not taken, even though 200 has the rank.
         s.buttons = kButtonA, s.stickY = 1, s.action = 200, s.hitResult = 3, s.bufferedAttack = kDownA;
         s.bufferedDash = 0x04, s.bufferedDashTimer = 5, s.cancelLevel = 2, s.ranks = {{200, 2}};
       },
       kNone},
      {"air A", [](Situation& s) { s.buttons = kButtonA, s.y = kAir, s.action = 4; }, 207},
      {"an air A that cannot start keeps B, C and D out",
       [](Situation& s) {
         // With A's air normal refused, none of B 208, C 209 or D's glide 40 is tried, although
         // each has rank 2.
         s.buttons = kButtonA | kButtonB | kButtonC | kButtonD, s.y = kAir, s.action = 4, s.cancelLevel = 2;
         s.ranks = {{208, 2}, {209, 2}, {212, 2}, {40, 2}};
       },
       kNone},
      {"from a whiffed air attack nothing",
       [](Situation& s) { s.buttons = kButtonA | kButtonD, s.y = kAir, s.action = 209, s.cancelable = false; }, kNone},
      // B.
      {"B far", [](Situation& s) { s.buttons = kButtonB; }, 202},
      {"B near", [](Situation& s) { s.buttons = kButtonB, s.dx = 69; }, 201},
      {"B at 70", [](Situation& s) { s.buttons = kButtonB, s.dx = -70; }, 202},
      {"forward B", [](Situation& s) { s.buttons = kButtonB, s.stickX = 1, s.dx = 30; }, 210},
      {"back B near", [](Situation& s) { s.buttons = kButtonB, s.stickX = -1, s.dx = 30; }, 201},
      {"down B", [](Situation& s) { s.buttons = kButtonB, s.stickY = 1, s.stickX = 1; }, 205},
      {"air B", [](Situation& s) { s.buttons = kButtonB, s.y = kAir, s.action = 4; }, 208},
      {"an air B that cannot start keeps D out",
       [](Situation& s) {
         // In the air, a refused B keeps D's glide out too, while the C case further down lets D
         // through.
         s.buttons = kButtonB | kButtonD, s.y = kAir, s.action = 4, s.cancelLevel = 2, s.ranks = {{40, 2}};
       },
       kNone},
      {"A that cannot start on the ground lets B try",
       [](Situation& s) {
         // On the ground a refused A lets B try next; with dx at its default, B gives the far
         // normal 202.
         s.buttons = kButtonA | kButtonB, s.cancelLevel = 2, s.ranks = {{202, 2}};
       },
       202},
      // C on the ground.
      {"neutral C next to the opponent", [](Situation& s) { s.buttons = kButtonC, s.dx = 20; }, 203},
      {"throw forward", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20; }, 220},
      {"throw back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = -29; }, 220},
      {"out of throw range forward", [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 30; }, 211},
      {"out of throw range back", [](Situation& s) { s.buttons = kButtonC, s.stickX = -1, s.dx = 30; }, 203},
      {"no throw on an airborne opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentY = -10; }, 211},
      {"no throw on a reeling opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 156; }, 211},
      {"a throw on a recovering opponent",
       [](Situation& s) { s.buttons = kButtonC, s.stickX = 1, s.dx = 20, s.opponentAction = 157; }, 220},
      {"down C", [](Situation& s) { s.buttons = kButtonC, s.stickY = 1, s.stickX = 1, s.dx = 20; }, 206},
      // C in the air.
      {"air throw",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickX = 1, s.dx = 99, s.opponentY = -30; },
       240},
      {"no air throw on a grounded opponent",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickX = 1, s.dx = 50; }, 209},
      {"no air throw at 100",
       [](Situation& s) {
         // Exactly 100 is out of air-throw reach, so the forward C in the air gives the air C 209.
         s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickX = 1, s.dx = 100, s.opponentY = -30;
       },
       209},
      {"no air throw without forward",
       [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 5, s.dx = 50, s.opponentY = -30; }, 209},
      {"no air throw on a guarding opponent",
       [](Situation& s) {
         // A guarding opponent (156) cancels the air throw even inside range and in the air.
         s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickX = 1, s.dx = 50, s.opponentY = -30;
         s.opponentAction = 156;
       },
       209},
      {"down C in the air", [](Situation& s) { s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickY = 1; }, 212},
      {"down-forward C in the air near an airborne opponent",
       [](Situation& s) {
         // With down held the air C is 212, even with forward and an airborne opponent in throw
         // range.
         s.buttons = kButtonC, s.y = kAir, s.action = 5, s.stickX = 1, s.stickY = 1, s.dx = 50, s.opponentY = -30;
       },
       212},
      {"an air C that cannot start lets D try",
       [](Situation& s) {
         // A refused air C lets D through to the glide.
         s.buttons = kButtonC | kButtonD, s.y = kAir, s.action = 5, s.cancelLevel = 2, s.ranks = {{40, 2}};
       },
       40},
      // D.
      {"glide", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.action = 5; }, 40},
      {"no glide from a whiffed attack", [](Situation& s) { s.buttons = kButtonD, s.y = kAir, s.action = 207; }, kNone},
      {"D on the ground", [](Situation& s) { s.buttons = kButtonD; }, kNone},
      // A command that starts nothing leaves the button its normal.
      {"a refused command and a button", [](Situation& s) { s.command = 10, s.y = kAir, s.buttons = kButtonA; }, 207},
      // A press is the byte 1; any other value in it starts nothing, but the
      // buffers still count.
      {"A held as 3", [](Situation& s) { s.buttons = kButtonA, s.pressedValue = 3; }, kNone},
      {"B held as 2", [](Situation& s) { s.buttons = kButtonB, s.pressedValue = 2; }, kNone},
      {"C held as 3", [](Situation& s) { s.buttons = kButtonC, s.pressedValue = 3, s.dx = 20; }, kNone},
      {"D held as 3 in the air", [](Situation& s) { s.buttons = kButtonD, s.pressedValue = 3, s.y = kAir, s.action = 5; },
       kNone},
      {"A held as 3 in the air", [](Situation& s) { s.buttons = kButtonA, s.pressedValue = 3, s.y = kAir, s.action = 4; },
       kNone},
      {"A held as 3, kept in the dash buffer",
       [](Situation& s) {
         // The pressed byte is 3, so the live press starts nothing, but the A held in the dash
         // buffer with its timer running still gives 200.
         s.buttons = kButtonA, s.pressedValue = 3, s.action = 163, s.bufferedDash = kButtonA, s.bufferedDashTimer = 10;
       },
       200},
  });
}

// Selecting the dash the character is already in keeps its frame and buffers, turns it back toward
// the opponent, counts a ground dash and counts the buffer timer down by one.
TEST_F(BixActionSelectTest, ADashKeepsItsFrameAndBuffersAndCountsItself) {
  CharacterBix& c = P1();
  Situation s;
  s.command = CommandDoubleTapRight;
  s.action = kActionForwardDash;
  // A non-zero frame, so it shows that re-selecting the same dash does not restart it.
  s.frame = 2;
  s.bufferedDash = kButtonB;
  // Expected to be 8 after one selection: the timer drops by one per call.
  s.bufferedDashTimer = 9;
  Put(s);
  c.facing = -1;  // turned away; the dash faces the opponent again
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionForwardDash);
  EXPECT_EQ(c.frame, 2);
  EXPECT_EQ(c.facing, 1);
  EXPECT_EQ(c.groundDashes, 1);
  EXPECT_EQ(c.bufferedDash, kButtonB);
  EXPECT_EQ(c.bufferedDashTimer, 8);

  // The back step counts as a ground dash too and restarts from the stand.
  s.command = CommandDoubleTapLeft;
  // The Situation is reused, so the B buffer and its timer carry into this step and the next.
  s.action = kActionStand;
  s.frame = 1;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionBackStep);
  // Going from the stand into the back step is a new state, so it enters at frame 0.
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.groundDashes, 1);

  // An air dash uses an air dash and the air jump.
  s.command = CommandDoubleTapRight;
  s.action = kActionJumpForward;
  s.y = kAir;
  // One air dash already used; the second is allowed, and the count reaches two, the most the dash
  // cases allow.
  s.airDashes = 1;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.action, kActionAirDashForward);
  EXPECT_EQ(c.airDashes, 2);
  // The air dash also uses up the one air jump, so a later command 6 in this jump would start
  // nothing.
  EXPECT_EQ(c.airActions, 1);
  EXPECT_EQ(c.groundDashes, 0);
  // The press from the earlier Situation is still held in the dash buffer after the air dash.
  EXPECT_EQ(c.bufferedDash, kButtonB);
}

// Expiry order: a timer at 1 drops to 0 on the first call while the press stays for that tick, and
// the press is cleared on the next call. The attack buffer is cleared as soon as the character is
// not attacking.
TEST_F(BixActionSelectTest, TheBuffersRunOut) {
  CharacterBix& c = P1();
  Situation s;
  s.action = kActionForwardDash;
  s.cancelable = false;  // nothing starts while the buffers are watched
  s.bufferedDash = kButtonB;
  // The last tick of the dash buffer.
  s.bufferedDashTimer = 1;
  s.bufferedAttack = kButtonA;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.bufferedAttack, 0);  // not attacking
  EXPECT_EQ(c.bufferedDashTimer, 0);
  EXPECT_EQ(c.bufferedDash, kButtonB);  // kept for the tick its timer ran out on
  // A second call with the timer already at 0 clears the press.
  c.ActionSelect();
  EXPECT_EQ(c.bufferedDash, 0);

  // An attack keeps its buffer; a timer without a press stops.
  s.action = 201;
  s.bufferedDash = 0;
  // A running timer with no press in the buffer drops straight to 0 instead of counting down.
  s.bufferedDashTimer = 7;
  Put(s);
  c.ActionSelect();
  EXPECT_EQ(c.bufferedAttack, kButtonA);
  EXPECT_EQ(c.bufferedDashTimer, 0);
  // Still not cancelable, so the attack stays as it was while its buffer is kept.
  EXPECT_EQ(c.action, 201);
}

// From the keys through the input step, the reader and the control step.
TEST_F(BixSelectTest, AQuarterCircleWithCOnTheLastDirectionStartsByHeat) {
  // Bits of the key byte for down, right and C, the same down bit as kDownA.
  constexpr uint8_t kDown = 0x04, kRight = 0x01, kC = 0x40;
  // Heat creeps up a little every tick while the motion is entered.
  for (double heat : {490.0, 500.0}) {
    // Each pass needs fresh fighters and open tables so that the heat and the history start from
    // this pass alone.
    Fighters(Sequences());
    SelectionTablesOpen();
    P1().heat = heat;
    // Down, down-right, then right with C on the same entry: C on the last direction's entry,
    // which the reader table accepts for 12.
    driver.Run({{kDown, 0}, {kDown | kRight, 0}, {kRight | kC, 0}});
    EXPECT_EQ(P1().command, 12) << heat;
    // The command alone does not fix the move; heat at the moment of selection picks between the
    // two.
    EXPECT_EQ(P1().action, heat < 500 ? 261 : 262) << heat;
  }
}

// A scripted player's motion is read along the way the character faces.
TEST_F(BixSelectTest, AScriptedMotionStartsItsMoveFacingEitherWay) {
  // The same scripts run once with player 1 on the left and once mirrored, and must give the same
  // moves.
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    Fighters(Sequences());
    SelectionTablesOpen();
    // Swapping the x positions puts player 1 to the right of player 2.
    if (left) std::swap(P1().x, P2().x);
    // Facing is recomputed from the new positions before the motion is read, and the assert checks
    // it before any input runs.
    P1().FacingUpdate();
    ASSERT_EQ(P1().facing, left ? -1 : 1);
    // Written in facing-relative numpad notation, so down, down-forward, forward with A gives the
    // quarter circle's A move 260 on either side.
    Play("2 3 6a");
    EXPECT_EQ(P1().action, 260);
    // The second script starts from rebuilt fighters and reopened tables, with the sides set again
    // the same way.
    Fighters(Sequences());
    SelectionTablesOpen();
    if (left) std::swap(P1().x, P2().x);
    P1().FacingUpdate();
    // The back quarter circle with B, command 31 in the reader, which the specials table maps to
    // 257.
    Play("2 1 4b");
    EXPECT_EQ(P1().action, 257);
  }
}

}  // namespace
