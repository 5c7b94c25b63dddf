// Vut against vut on the placeholder data set, fought on the battle scene
// the way the game fights it: keys go down on the headless keyboard and
// travel through the input step, the command reader and the move
// selection. Every move the selection can start, in either stance, is
// reached by its keys, and the followers the way their moves lead to them;
// the stance lasts from round to round with its icon; the computer gives
// only its own command codes. No message box comes up on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_profile.h"
#include "host/host.h"
#include "support/class_battle.h"
#include "support/fixture_checks.h"

namespace {

class VutFight : public ClassBattleTest {
 protected:
  void Fighters() {
    ClassFighters(kVutProfile, kVutProfile);
    SceneMake();
  }
  CharacterVut& P(int side) { return *static_cast<CharacterVut*>(slots[side]); }
};

// A move, the stance both stand in, the keys that call it, and the moves
// that must come of it (the shared case's fields after the stance).
struct StanceMoveCase {
  int32_t stance;
  const char* p1;  // player 1's script, frame by frame
  std::vector<uint16_t> moves;
  double gap = 200;  // player 2 this far ahead of player 1
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";  // player 2's script alongside
};

// The moves: the dashes and the air jump, the run's slide, and everything
// from the heat release on.
bool IsMove(uint16_t action) {
  return (action >= 14 && action <= 16) || (action >= 163 && action <= 171) || action == 178 || action >= 200;
}

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// takes seven frames to leave the ground (stance 1 rises more slowly), so
// air moves wait after the 8.
const StanceMoveCase kMoveCases[] = {
    // Both stances: the run and its slide, the back step, the air dashes
    // (toward the opponent only well off the ground), the air jump, the
    // heat release on the ground and in the air, the stance change.
    {0, "5 6 5 6", {163, 178}},
    {0, "5 4 5 4", {164}},
    {0, "8 5*12 6 5 6", {165}},
    {1, "8 5*16 6 5 6", {165}},
    {0, "8 5*8 4 5 4", {166}},
    {1, "8 5*8 4 5 4", {166}},
    {0, "8 5*10 8", {14}},
    {1, "8 5*10 9", {15}},
    {0, "a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {0, "8 5*9 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    {0, "d", {270}},
    {1, "d", {270}},
    // Stance 0's normals; B picks 201 close by and 202 further off.
    {0, "a", {200}},
    {0, "b", {201}, 50},
    {0, "b", {202}},
    {0, "c", {203}},
    {0, "2a", {204}},
    {0, "2b", {205}},
    {0, "2c", {206}},
    {0, "6c", {225}},
    {0, "8 5*9 a", {207}},
    {0, "8 5*9 b", {208}},
    {0, "8 5*9 c", {209}},
    {0, "8 5*9 2c", {223, 224}},
    // Stance 0's throws: on the ground close by; in the air beside an
    // opponent that jumped first, and a miss further off that goes on as
    // the air C.
    {0, "6c", {220, 221}, 20},
    {0, "5*4 8 5*9 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {0, "8 5*9 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // Stance 0's dash attacks, out of the run once the double tap has left
    // the reader's window (the run would take it again before any button).
    {0, "5 6 5 6 5*13 a", {163, 230}},
    {0, "5 6 5 6 5*13 b", {163, 231}},
    {0, "5 6 5 6 5*13 c", {163, 232}},
    {0, "5 6 5 6 5*13 2a", {163, 233}},
    {0, "5 6 5 6 5*13 2b", {163, 234}},
    {0, "5 6 5 6 5*13 2c", {163, 235}},
    // Stance 0's specials, the C forms with heat. The rising attacks come
    // down through their landing; the ground strike, connecting while its
    // frame 6 shows, turns into the rush on a second quarter circle.
    {0, "6 2 3a", {250, 253}},
    {0, "6 2 3b", {251, 253}},
    {0, "6 2 3c", {252, 253}, 200, 0, 1000},
    {0, "2 3 6a", {254}},
    {0, "2 3 6a 5*12 2 3 6a", {254, 256}, 40},
    {0, "2 3 6c", {255}, 200, 0, 1000},
    {0, "2 1 4a", {258}},
    {0, "2 1 4b", {259}},
    {0, "2 1 4c", {260}, 200, 0, 1000},
    // Stance 0's supers by level, each with just the power it needs.
    {0, "2 3 6 2 3 6a", {303}, 200, 1000},
    {0, "2 3 6 2 3 6b", {304}, 200, 2000},
    {0, "2 3 6 2 3 6c", {305}, 200, 3000},
    {0, "2 1 4 2 1 4a", {309}, 200, 1000},
    {0, "2 1 4 2 1 4b", {310}, 200, 2000},
    {0, "2 1 4 2 1 4c", {311}, 200, 3000},
    // Stance 0's secret at full power and low life.
    {0, "6 4 1 3c", {315}, 200, 3000, 0, 3000},
    // Stance 1's normals; B picks 211 close by, 212 further off, 228 held
    // back.
    {1, "a", {210}},
    {1, "b", {211}, 50},
    {1, "b", {212}},
    {1, "4b", {228}},
    {1, "c", {213}},
    {1, "2a", {214}},
    {1, "2b", {215}},
    {1, "2c", {216}},
    {1, "8 5*10 a", {217}},
    {1, "8 5*10 b", {218}},
    {1, "8 5*10 c", {219}},
    {1, "8 5*10 2b", {227}},
    {1, "8 5*10 2c", {229}},
    {1, "6c", {220, 221}, 20},
    // Stance 1's dash attacks.
    {1, "5 6 5 6 5*13 a", {163, 236}},
    {1, "5 6 5 6 5*13 b", {163, 237}},
    {1, "5 6 5 6 5*13 c", {163, 238}},
    {1, "5 6 5 6 5*13 2a", {163, 239}},
    {1, "5 6 5 6 5*13 2b", {163, 240}},
    {1, "5 6 5 6 5*13 2c", {163, 241}},
    // Stance 1's specials: the volleys on the ground and in the air, the
    // thrown shots, the eruptions.
    {1, "4 1 2a", {261}},
    {1, "4 1 2b", {262}},
    {1, "4 1 2c", {263}, 200, 0, 1000},
    {1, "8 5*8 4 1 2c", {263}, 200, 0, 1000},
    {1, "2 3 6a", {264}},
    {1, "2 3 6b", {265}},
    {1, "2 3 6c", {266}, 200, 0, 1000},
    {1, "2 1 4a", {267}},
    {1, "2 1 4b", {268}},
    {1, "2 1 4c", {269}},
    // Stance 1's supers; the aerial shot from the air too.
    {1, "2 3 6 2 3 6a", {306}, 200, 1000},
    {1, "2 3 6 2 3 6b", {307}, 200, 2000},
    {1, "8 5*8 2 3 6 2 3 6c", {308}, 200, 3000},
    {1, "2 1 4 2 1 4a", {312}, 200, 1000},
    {1, "2 1 4 2 1 4b", {313}, 200, 2000},
    {1, "2 1 4 2 1 4c", {314}, 200, 3000},
    // Stance 1's secret, B, nothing, A, down, A, B, at full power and low
    // life: its grab takes a standing opponent into the hold.
    {1, "b 5 a 2 a b", {211, 330, 331}, 20, 3000, 0, 3000},
};

class VutMoveInput : public VutFight {
 protected:
  void SetUp() override {
    VutFight::SetUp();
    Fighters();
    UntilFightStarts();
  }

  // Keys off until both stand settled, then the case's situation with both
  // in `stance` (-1: the stance of the case of kMoveCases at its index).
  MoveRun Run(int32_t stance = -1) {
    MoveRun run;
    run.isMove = IsMove;
    run.drawEvery = 8;
    run.prepared = [this, stance](size_t index) {
      for (int side = 0; side < 2; ++side) P(side).stance = stance >= 0 ? stance : kMoveCases[index].stance;
    };
    return run;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutMoveInputChecks : public VutMoveInput {
 public:
  void EveryMoveTheSelectionStartsIsReachedByItsKeys();
  void TheSecretRushLeadsThroughItsChainIntoEitherFinisher();
};

void VutMoveInputChecks::EveryMoveTheSelectionStartsIsReachedByItsKeys() {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, Run());
  // Every id the selection can start, and the followers above.
  std::set<uint16_t> wanted = {14, 15, 163, 164, 165, 166, 167, 171, 178, 220, 221, 223, 224, 225, 227, 228, 229,
                               248, 249, 270, 315, 330, 331};
  for (uint16_t id = 200; id <= 219; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 241; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 269; ++id) {
    if (id != 257) wanted.insert(id);
  }
  for (uint16_t id = 303; id <= 314; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The stance-0 secret's chain, entered link by link by the press each link
// waits for (given on every other frame while the link runs), into either
// finisher by its motion.
void VutMoveInputChecks::TheSecretRushLeadsThroughItsChainIntoEitherFinisher() {
  struct Finisher {
    const char* motion;
    uint16_t id;
  } finishers[] = {{"6 2 3c", 323}, {"2 3 6c", 324}};
  for (const Finisher& fin : finishers) {
    SCOPED_TRACE(fin.id);
    MovePrepare(MoveCase{"", {}, 40, 3000, 0, 3000}, Run(0));
    if (HasFatalFailure()) return;

    const std::vector<Hold> secret = ScriptParse("6 4 1 3c");
    const std::vector<Hold> motion = ScriptParse(fin.motion);
    std::vector<uint16_t> moves;
    uint16_t last = P(0).action;
    size_t step = 0;
    size_t motionStep = 0;
    for (int f = 0; f < 600; ++f) {
      Hold h;
      const uint16_t a = P(0).action;
      if (step < secret.size()) {
        h = secret[step++];
      } else if (a >= 315 && a <= 321 && f % 2 == 0) {
        // The button each link leads on with: A out of the rush, then B, C,
        // A, B, C and D.
        static const char kButtons[] = "abcabcd";
        h.buttons = std::string(1, kButtons[a - 315]);
      } else if (a == 322 && motionStep < motion.size()) {
        h = motion[motionStep++];
      }
      // The placeholder strikes reach a hand's length: the opponent is kept
      // beside vut through the links, as longer strikes would keep it.
      if (a >= 316 && a <= 322) P(1).x = P(0).x + 40 * P(0).facing;
      FrameHeld(h, {}, f % 8 == 0);
      ExpectInside(f);
      if (P(0).action != last && P(0).action >= 300) moves.push_back(P(0).action);
      last = P(0).action;
    }
    const std::vector<uint16_t> wanted = {315, 316, 317, 318, 319, 320, 321, 322, fin.id};
    EXPECT_EQ(moves, wanted) << "moves " << Ids(moves);
  }
}

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutFightChecks : public VutFight {
 public:
  void TheStanceAndItsIconLastIntoTheNextRound();
  void TheComputerGivesOnlyItsOwnCommandCodes();
};

// The stance lasts from round to round, and the icon beside the life bar
// shows it; a new fight starts in stance 0.
void VutFightChecks::TheStanceAndItsIconLastIntoTheNextRound() {
  Fighters();
  UntilFightStarts();
  // The pixels where the two icons differ, as each stance draws them on a
  // blank screen; the frame on display must show `stance`'s there.
  auto showsIcon = [this](int side, int32_t stance) {
    const std::vector<uint8_t>& shown = graphics.primarySurface->pixels;
    Surface& screen = *graphics.backBuffer;
    const std::vector<uint8_t> frame = screen.pixels;
    const int32_t kept = P(side).stance;
    std::vector<uint8_t> drawn[2];
    for (int32_t s : {0, 1}) {
      std::fill(screen.pixels.begin(), screen.pixels.end(), uint8_t{1});
      P(side).stance = s;
      P(side).DrawOverlay();
      drawn[s] = screen.pixels;
    }
    P(side).stance = kept;
    screen.pixels = frame;
    int telling = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (drawn[0][i] == drawn[1][i] || drawn[stance][i] == 1) continue;
      ++telling;
      if (shown[i] != drawn[stance][i]) return false;
    }
    return telling > 0;
  };
  EXPECT_EQ(P(0).stance, 0);
  FrameHeld({}, {}, true);
  EXPECT_TRUE(showsIcon(0, 0));
  EXPECT_TRUE(showsIcon(1, 0));
  P(0).stance = 1;
  FrameHeld({}, {}, true);
  EXPECT_TRUE(showsIcon(0, 1));
  EXPECT_FALSE(showsIcon(0, 0));
  EXPECT_TRUE(showsIcon(1, 0));
  // Knocked out in stance 1, player 2 loses the round.
  P(1).life = 0;
  int f = 0;
  while (Fighting() && f++ < 600) FrameHeld();
  while (!Fighting() && f++ < 2000) FrameHeld();
  ASSERT_TRUE(Fighting());
  EXPECT_EQ(P(0).roundsWon, 1);
  EXPECT_EQ(P(0).stance, 1);
  FrameHeld({}, {}, true);
  EXPECT_TRUE(showsIcon(0, 1));
  // A new fight.
  P(0).DataLoad();
  EXPECT_EQ(P(0).stance, 0);
}

// The computer gives only the codes its rules write: the taps (0 and 1),
// the quarter circles and their kin (10 to 12, 20 to 22, 30 to 32, 40 to
// 42), the heat release 52, the two codes no move answers (70 and 72), the
// stance-1 secret 94, the supers (100 to 102, 110 to 112), and 99 for none;
// never the stance-0 secret. Over computer fights at every level, one tick
// to a frame so that no tick's code goes unseen.
void VutFightChecks::TheComputerGivesOnlyItsOwnCommandCodes() {
  const std::set<int16_t> own = {0,  1,  10, 11, 12, 20, 21, 22, 30,  31,  32,  40,  41,
                                 42, 52, 70, 72, 94, 99, 100, 101, 102, 110, 111, 112};
  std::set<int16_t> given;
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    host::Srand(static_cast<uint32_t>(70 + level));
    ClassFighters(kVutProfile, kVutProfile, level);
    SceneMake();
    for (int f = 0; f < 6000; ++f) {
      ctx->ticksPerFrameRequest = 1;
      ctx->ticksPerFrameRequested = 1;
      if (FrameHeld() != kSceneBattle) break;
      for (int side = 0; side < 2; ++side) {
        if (!own.count(P(side).command)) ADD_FAILURE() << "code " << P(side).command << " at frame " << f;
        given.insert(P(side).command);
      }
    }
  }
  // The fights went far enough to show the codes in use.
  for (int16_t code : {0, 1, 10, 20, 52}) EXPECT_TRUE(given.count(code)) << code;
}

// --- The test cases ---

TEST(VutFight, EveryMoveIsReachedByItsKeys) {
  EachOnItsOwnFixture<VutMoveInputChecks>({
      {"every move the selection starts is reached by its keys",
       &VutMoveInputChecks::EveryMoveTheSelectionStartsIsReachedByItsKeys},
      {"the secret rush leads through its chain into either finisher",
       &VutMoveInputChecks::TheSecretRushLeadsThroughItsChainIntoEitherFinisher},
  });
}

TEST(VutFight, RoundsAndTheComputer) {
  EachOnItsOwnFixture<VutFightChecks>({
      {"the stance and its icon last into the next round",
       &VutFightChecks::TheStanceAndItsIconLastIntoTheNextRound},
      {"the computer gives only its own command codes",
       &VutFightChecks::TheComputerGivesOnlyItsOwnCommandCodes},
  });
}

}  // namespace
