// Brustelk's command reader (input histories and the codes they give) and
// its move selection (a situation and the move it starts, or none).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"
#include "support/motion_entries.h"

namespace brustelk_test::select {
namespace {

constexpr int kNone = -1;

class BrustelkSelectTest : public BrustelkRig {
 protected:
  // Every frame of every sequence cancelable, every rank 1, every cancel
  // level 0: anything may start anything unless a case says otherwise.
  void TablesReset() {
    for (int id = 0; id < kSequenceIdCount; ++id) {
      FrameList<FrameRecord>* list = P1().frameTable->Find(id);
      list->rank = 1;
      list->cancelLevel = 0;
      for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
    }
  }
};

// --- The command reader ---

TEST_F(BrustelkSelectTest, HistoriesAndTheCodesTheyGive) {
  // A window held up, so that no empty entry comes before the motion.
  std::string heldUp;
  for (int i = 0; i < 90; ++i) heldUp += "u ";
  const std::string pressOnNeutral = heldUp + "n+B d n d n+C";
  const std::string pressThenNeutral = heldUp + "n+B n d n d n+C";
  struct Case {
    const char* motion;
    int8_t facing;
    int16_t power;
    double y;
    uint16_t action;
    int16_t code;
  } cases[] = {
      // The secret motion: forward, B, A, forward, an empty entry, A; full
      // power and standing when it begins.
      {"f d+B d+A f n n+A", 1, 3000, 0, 0, 91},
      {"f d+B d+A f n n+A", -1, 3000, 0, 0, 91},
      {"f d+B d+A f n n+A", 1, 2999, 0, 0, 99},
      {"f d+B d+A f n n+A", 1, 3000, -50, 0, 99},
      // Entries that take no step are skipped; wrong buttons abandon it.
      {"f d d+B d d+A d f d n n+A", 1, 3000, 0, 0, 91},
      {"f d+A d+B d+A f n n+A", 1, 3000, 0, 0, 99},
      {"f d+B d+B d+A f n n+A", 1, 3000, 0, 0, 99},
      {"f d+B d+A f n n+C n+A", 1, 3000, 0, 0, 99},
      {"f d+B d+A f n+D n n+A", 1, 3000, 0, 0, 91},  // nothing abandons the wait for the empty entry
      // Its second forward is exactly forward; one entry takes one step.
      {"f d+B d+A df n n+A", 1, 3000, 0, 0, 20},  // the dragon motion instead
      {"f+B d+A f n n+A", 1, 3000, 0, 0, 99},
      {"f d+B d+A f n n+A n*129", 1, 3000, 0, 0, 91},  // window 135
      {"f d+B d+A f n n+A n*130", 1, 3000, 0, 0, 99},
      // Forward, back, down-back, down-forward: no power asked, window 80,
      // read before brustelk's own back, down-back, down-forward.
      {"f b db df+C", 1, 0, 0, 0, 122},
      {"f b db df n+A", 1, 0, 0, 0, 120},
      {"f b db df+B n*76", 1, 0, 0, 0, 121},
      {"f b db df+B n*77", 1, 0, 0, 0, 99},
      {"b db df+C", 1, 0, 0, 0, 72},
      {"b db d df+A", 1, 0, 0, 0, 70},
      {"b db df+C", 1, 0, -50, 0, 99},  // only standing when back is seen
      {"b db df+A n*57", 1, 0, 0, 0, 70},  // window 60
      {"b db df+A n*58", 1, 0, 0, 0, 99},
      // The double quarter circles: a clean down first, power above 999,
      // forward ones only standing.
      {"d db b d db b+A", 1, 1000, 0, 0, 110},
      {"d db b d db b+A", 1, 1000, -50, 0, 110},
      {"d db b d db b+A", 1, 999, 0, 0, 30},
      {"d+C db b d db b+A", 1, 1000, 0, 0, 30},
      {"d df f d df f+B", 1, 1000, 0, 0, 101},
      {"d df f d df f+B", 1, 1000, -50, 0, 21},
      {"d df f d df f+B", 1, 999, 0, 0, 21},
      {"d+A df f d df f+B", 1, 1000, 0, 0, 21},
      {"d df f d df f n*83 n+C", 1, 1000, 0, 0, 102},  // window 90
      {"d df f d df f n*84 n+C", 1, 1000, 0, 0, 99},
      // The specials: the dragon motion before the quarter circle; the
      // button on the last direction's entry or later, never before it.
      {"f d df f+C", 1, 0, 0, 0, 22},
      {"d df f+C", 1, 0, 0, 0, 12},
      {"d df+C f", 1, 0, 0, 0, 99},
      {"d df f+AC", -1, 0, 0, 0, 12},
      {"d db b+B", 1, 0, 0, 0, 31},
      {"d df f+A n*42", 1, 0, 0, 0, 10},  // window 45
      {"d df f+A n*43", 1, 0, 0, 0, 99},
      {"f d df+A n*57", 1, 0, 0, 0, 20},  // window 60
      {"f d df+A n*58", 1, 0, 0, 0, 99},
      // The up tap within five entries.
      {"n u", 1, 0, 0, 0, 6},
      {"n u n n n", 1, 0, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 0, 99},
      // Down, down and a button after the second down; D only getting up.
      {"n d n d n+D", 1, 0, 0, kActionGetUp, 53},
      {"n d n d n+D", 1, 0, 0, 0, 99},
      {"n d n d n+C", 1, 0, 0, 0, 52},
      {"n d n d+C", 1, 0, 0, 0, 99},
      {"n d n d n*85 n+C", 1, 0, 0, 0, 52},  // window 90
      {"n d n d n*86 n+C", 1, 0, 0, 0, 99},
      {"n d n d n*40 n+B", 1, 0, 0, 0, 51},  // window 45
      {"n d n d n*41 n+B", 1, 0, 0, 0, 99},
      {"n d n d n+A", 1, 0, 0, 0, 50},
      // Both neutral entries are empty ones: a button pressed on either
      // does not let go of the stick.
      {pressOnNeutral.c_str(), 1, 0, 0, 0, 99},
      {pressThenNeutral.c_str(), 1, 0, 0, 0, 52},
      {"n d n+B d n+C", 1, 0, 0, 0, 99},
      {"n d n+B n d n+A", 1, 0, 0, 0, 50},
      // Double taps in screen directions, whatever the facing.
      {"n R n R", 1, 0, 0, 0, 1},
      {"n R n R", -1, 0, 0, 0, 1},
      {"n L n L", 1, 0, 0, 0, 0},
      {"n DR n R", 1, 0, 0, 0, 99},
  };
  HistoryCasesRun(cases);
}

// --- The move selection ---

struct Situation {
  int16_t command = CommandNone;
  uint8_t buttons = 0;  // pressed this tick
  int8_t stickX = 0;    // along the facing: 1 forward
  int8_t stickY = 0;
  uint16_t action = kActionStand;
  bool cancelable = true;
  int16_t cancelLevel = 0;  // of the current action
  int lowRank = 0;          // this id ranks 0 (the others 1)
  int32_t hitResult = 0;
  double y = 0;
  double heat = 0;
  uint8_t maxMode = 0;
  int16_t power = 0;
  int32_t life = 9999;
  int32_t orbState = 0;
  int32_t cometOut = 0;
  int32_t barrageTime = 0;
  double gap = 160;  // the opponent ahead
  double opponentY = 0;
  uint16_t opponentAction = kActionStand;
  uint8_t airDashes = 0;
  uint8_t airActions = 0;
};

struct SelectCase {
  const char* name;
  Situation s;
  int started;  // kNone: the action stays
};

class BrustelkActionSelectTest : public BrustelkSelectTest {
 protected:
  int Select(const Situation& s, int8_t facing) {
    TablesReset();
    CharacterBrustelk& c = P1();
    CharacterBrustelk& o = P2();
    Enter(c, s.action);
    c.x = 320;
    c.y = s.y;
    c.facing = facing;
    for (FrameRecord& f : c.frameTable->Find(s.action)->frames) f.flags = s.cancelable ? kFrameCancelable : 0;
    c.frameTable->Find(s.action)->cancelLevel = s.cancelLevel;
    if (s.lowRank != 0) c.frameTable->Find(s.lowRank)->rank = 0;
    // The taps are screen directions: toward the opponent is its side.
    c.command = s.command;
    if ((s.command == CommandDoubleTapLeft || s.command == CommandDoubleTapRight) && facing < 0)
      c.command = static_cast<int16_t>(1 - s.command);
    for (int b = 0; b < 4; ++b) c.pressed[b] = (s.buttons & (kButtonA << b)) ? 1 : 0;
    c.stickX = static_cast<int8_t>(s.stickX * facing);
    c.stickY = s.stickY;
    c.hitResult = s.hitResult;
    c.heat = s.heat;
    c.maxMode = s.maxMode;
    c.power = s.power;
    c.life = s.life;
    c.orbState = s.orbState;
    c.cometOut = s.cometOut;
    c.barrageTime = s.barrageTime;
    c.airDashes = s.airDashes;
    c.airActions = s.airActions;
    c.bufferedAttack = c.bufferedDash = c.bufferedDashTimer = 0;
    o.x = c.x + s.gap * facing;
    o.y = s.opponentY;
    o.action = s.opponentAction;
    c.ActionSelect();
    return c.action == s.action ? kNone : c.action;
  }
};

constexpr uint8_t A = kButtonA, B = kButtonB, C = kButtonC, D = kButtonD;

TEST_F(BrustelkActionSelectTest, SituationsAndTheMovesTheyStart) {
  const SelectCase cases[] = {
      // The heat release: a connected hit with heat, or any connection in
      // max mode; never while the barrage runs or opens.
      {"release", {.command = 52, .action = 203, .hitResult = 3, .heat = 500}, 167},
      {"release in the air", {.command = 52, .action = 207, .hitResult = 2, .y = -60, .heat = 500}, 171},
      {"release without heat", {.command = 52, .action = 203, .hitResult = 3, .heat = 499}, kNone},
      {"release in max mode", {.command = 52, .action = 203, .hitResult = 2, .maxMode = 1}, 167},
      {"release off a guard point", {.command = 52, .action = 203, .hitResult = 6, .heat = 1000}, kNone},
      {"release in the barrage", {.command = 52, .action = 203, .hitResult = 3, .heat = 1000, .barrageTime = 600},
       kNone},
      {"release as it opens", {.command = 52, .action = 203, .hitResult = 3, .heat = 1000, .barrageTime = -5}, kNone},
      // The secret super: low life, full power, standing; it may cut short
      // an attack that has not connected.
      {"secret", {.command = 91, .power = 3000, .life = 3332}, 312},
      {"secret from a whiff", {.command = 91, .action = 203, .power = 3000, .life = 3332}, 312},
      {"secret at 3333 life", {.command = 91, .power = 3000, .life = 3333}, kNone},
      {"secret short of power", {.command = 91, .power = 2999, .life = 100}, kNone},
      {"secret in the air", {.command = 91, .y = -60, .power = 3000, .life = 100}, kNone},
      {"secret off a guard point", {.command = 91, .action = 203, .hitResult = 6, .power = 3000, .life = 100}, kNone},
      {"secret not cancelable", {.command = 91, .cancelable = false, .power = 3000, .life = 100}, kNone},
      // The spinning supers by power; none with the orb out.
      {"spin 3", {.command = 122, .power = 3000}, 315},
      {"spin 3 short", {.command = 122, .power = 2999}, 314},
      {"spin 2", {.command = 121, .power = 2000}, 314},
      {"spin 2 short", {.command = 121, .power = 1999}, 313},
      {"spin 1", {.command = 120, .power = 1000}, 313},
      {"spin 1 short", {.command = 120, .power = 999}, kNone},
      {"spin with the orb", {.command = 122, .power = 3000, .orbState = 2}, kNone},
      {"spin in the air", {.command = 120, .y = -60, .power = 3000}, kNone},
      // The mine supers: the comet once at a time, the lasting mine also in
      // the air.
      {"comet", {.command = 112, .power = 1000}, 308},
      {"comet while one flies", {.command = 112, .power = 1000, .cometOut = 1}, kNone},
      {"comet with the orb", {.command = 112, .power = 3000, .orbState = 1}, kNone},
      {"trigger", {.command = 111, .power = 1000}, 306},
      {"lasting mine", {.command = 110, .power = 1000}, 307},
      {"lasting mine in the air", {.command = 110, .y = -60, .power = 1000}, 310},
      {"lasting mine short", {.command = 110, .power = 999}, kNone},
      // The rushes stay with the orb out.
      {"rush 3", {.command = 102, .power = 3000}, 302},
      {"rush 3 with the orb", {.command = 102, .power = 3000, .orbState = 4}, 302},
      {"rush 3 short", {.command = 102, .power = 2999}, 301},
      {"rush 1", {.command = 100, .power = 1000}, 300},
      {"rush in the air", {.command = 100, .y = -60, .power = 3000}, kNone},
      // The jumping slams, standing and without the orb.
      {"slam EX", {.command = 72, .heat = 500}, 272},
      {"slam EX in max mode", {.command = 72, .maxMode = 1}, 272},
      {"slam C without heat", {.command = 72, .heat = 499}, 271},
      {"slam B", {.command = 71}, 271},
      {"slam A", {.command = 70}, 270},
      {"slam in the air", {.command = 70, .y = -60}, kNone},
      {"slam with the orb", {.command = 70, .orbState = 2}, kNone},
      // The rising attacks, anywhere without the orb.
      {"rising EX", {.command = 22, .heat = 500}, 252},
      {"rising C without heat", {.command = 22}, 251},
      {"rising A in the air", {.command = 20, .y = -60}, 250},
      {"rising with the orb", {.command = 21, .orbState = 1}, kNone},
      // The mines of the quarter circle back, for 51 power.
      {"mine C", {.command = 32, .power = 51}, 257},
      {"mine C in the air", {.command = 32, .y = -60, .power = 51}, 277},
      {"mine B", {.command = 31, .power = 51}, 256},
      {"mine A in the air", {.command = 30, .y = -60, .power = 51}, 275},
      {"mine at 50 power", {.command = 30, .power = 50}, kNone},
      {"mine with the orb", {.command = 30, .power = 3000, .orbState = 2}, kNone},
      // The quarter circle forward: air mines in the air, orbs on the ground.
      {"air mine C", {.command = 12, .y = -60, .power = 51}, 262},
      {"air mine A", {.command = 10, .y = -60, .power = 51}, 260},
      {"air mine short", {.command = 12, .y = -60, .power = 50}, kNone},
      {"orb EX", {.command = 12, .heat = 500}, 269},
      {"orb C without heat", {.command = 12, .heat = 499}, 268},
      {"orb B", {.command = 11}, 268},
      {"orb A", {.command = 10}, 267},
      {"drop with C", {.command = 12, .heat = 500, .orbState = 2}, 274},
      {"drop with C without heat", {.command = 12, .orbState = 2}, 274},
      {"drop with B", {.command = 11, .orbState = 1}, 274},
      {"lift with A", {.command = 10, .orbState = 3}, 273},
      // The air jump, once per jump.
      {"air jump", {.command = 6, .y = -60}, 14},
      {"air jump forward", {.command = 6, .stickX = 1, .y = -60}, 15},
      {"air jump back", {.command = 6, .stickX = -1, .y = -60}, 16},
      {"second air jump", {.command = 6, .y = -60, .airActions = 1}, kNone},
      // The dashes: toward is the tap that points at the opponent.
      {"run", {.command = 1}, 163},
      {"back step", {.command = 0}, 164},
      {"air dash", {.command = 1, .y = -60}, 165},
      {"air dash too low", {.command = 1, .y = -30}, kNone},
      {"air dash back low", {.command = 0, .y = -30}, 166},
      {"second air dash", {.command = 1, .y = -60, .airDashes = 1}, kNone},
      // A: the run's attacks, the air A (which keeps B and C out), crouch, stand.
      {"A", {.buttons = A}, 200},
      {"down A", {.buttons = A, .stickY = 1}, 204},
      {"air A", {.buttons = A, .y = -60}, 207},
      {"run A", {.buttons = A, .action = 163, .cancelable = false}, 230},
      {"run down A", {.buttons = A, .stickY = 1, .action = 163, .cancelable = false}, 233},
      {"run A pulling back", {.buttons = A, .stickX = -1, .action = 163}, 200},
      {"air A that cannot start", {.buttons = A | B | C, .action = 208, .y = -60}, kNone},
      // B: the forward kick from anything cancelable, close and far B.
      {"forward B", {.buttons = B, .stickX = 1}, 216},
      {"forward B off a whiff", {.buttons = B, .stickX = 1, .action = 203}, 216},
      {"far B off a whiff", {.buttons = B, .action = 203}, kNone},
      {"close B", {.buttons = B, .gap = 69}, 201},
      {"far B", {.buttons = B, .gap = 70}, 202},
      {"down B", {.buttons = B, .stickY = 1}, 205},
      {"air B", {.buttons = B, .y = -60}, 208},
      {"run B", {.buttons = B, .action = 163}, 231},
      {"run down B", {.buttons = B, .stickY = 1, .action = 163}, 234},
      // C: crouch C (the orb slam with the orb out), the throws, stand C.
      {"C", {.buttons = C}, 203},
      {"down C", {.buttons = C, .stickY = 1}, 206},
      {"down C with the orb", {.buttons = C, .stickY = 1, .orbState = 2}, 215},
      {"throw forward", {.buttons = C, .stickX = 1, .gap = 29}, 220},
      {"throw back", {.buttons = C, .stickX = -1, .gap = 29}, 220},
      {"throw too far", {.buttons = C, .stickX = 1, .gap = 30}, 203},
      {"throw a guard", {.buttons = C, .stickX = 1, .gap = 20, .opponentAction = 150}, 203},
      {"throw a jump", {.buttons = C, .stickX = 1, .gap = 20, .opponentY = -5}, 203},
      {"throw a dash", {.buttons = C, .stickX = 1, .gap = 20, .opponentAction = 163}, 220},
      {"air throw", {.buttons = C, .stickX = 1, .y = -60, .gap = 99, .opponentY = -40}, 248},
      {"air throw too far", {.buttons = C, .stickX = 1, .y = -60, .gap = 100, .opponentY = -40}, 209},
      {"air throw with down", {.buttons = C, .stickX = 1, .stickY = 1, .y = -60, .gap = 50, .opponentY = -40}, 209},
      {"air throw a reeling one", {.buttons = C, .stickX = 1, .y = -60, .gap = 50, .opponentY = -40, .opponentAction = 60},
       209},
      {"air throw on the ground", {.buttons = C, .stickX = 1, .y = -60, .gap = 50}, 209},
      {"run C", {.buttons = C, .action = 163}, 232},
      {"run down C", {.buttons = C, .stickY = 1, .action = 163}, 235},
      // D starts nothing.
      {"D", {.buttons = D}, kNone},
      {"air D", {.buttons = D, .y = -60}, kNone},
  };
  for (const SelectCase& k : cases) {
    for (const int8_t facing : {1, -1}) {
      EXPECT_EQ(Select(k.s, facing), k.started) << k.name << (facing < 0 ? " facing left" : "");
    }
  }
}

TEST_F(BrustelkActionSelectTest, TheRulesEveryMoveStartsBy) {
  {
    SCOPED_TRACE("AMoveNeedsACancelableFrameItsRankAndAConnectedAttack");
    const SelectCase cases[] = {
        {"not cancelable", {.command = 10, .cancelable = false}, kNone},
        {"rank below the cancel level", {.command = 10, .cancelLevel = 1, .lowRank = 267}, kNone},
        {"rank enough", {.command = 10, .cancelLevel = 1, .lowRank = 268}, 267},
        {"attack not connected", {.command = 10, .action = 200}, kNone},
        {"attack guarded", {.command = 10, .action = 200, .hitResult = 2}, 267},
        {"attack off a guard point", {.command = 10, .action = 200, .hitResult = 6}, kNone},
        // The air dash tests the attack rule too; the run attacks test nothing.
        {"air dash off a whiff", {.command = 1, .action = 207, .y = -60}, kNone},
        {"run attack, no rank", {.buttons = A, .action = 163, .cancelable = false, .cancelLevel = 1, .lowRank = 230},
         230},
        // The heat release tests the release's rank in the air too.
        {"air release, no rank",
         {.command = 52, .action = 207, .cancelLevel = 1, .lowRank = 167, .hitResult = 3, .y = -60, .heat = 500},
         kNone},
    };
    for (const SelectCase& k : cases) EXPECT_EQ(Select(k.s, 1), k.started) << k.name;
  }
  // The computer player's long just guard counter leaves 3 in the A byte: the
  // selection takes only a 1 for a press.
  {
    SCOPED_TRACE("OnlyAOneInAButtonsByteIsAPress");
    for (const uint8_t value : {uint8_t{3}, uint8_t{1}}) {
      SCOPED_TRACE(int{value});
      TablesReset();
      Enter(P1(), kActionCrouch);
      P1().y = 0;
      P1().command = CommandNone;
      P1().stickX = 0;
      P1().stickY = 1;
      P1().pressed[0] = value;
      P1().ActionSelect();
      EXPECT_EQ(P1().action, value == 1 ? 204 : kActionCrouch);
    }
  }
}


}  // namespace
}  // namespace brustelk_test::select
