// The battle scene with two characters of built classes on their
// placeholder data (their moves, the battle display, the effects and the
// sounds), for fights through the real input step: keys go down on the
// headless keyboard, as scripted players (player_script.h) hold them. A
// message box fails the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "character/class_profile.h"
#include "support/player_script.h"

// A case: player 1 stands at x (200 unless the case says) facing right with
// player 2 `gap` ahead of it, at the power, heat and life given; its script (and player 2's
// alongside) calls moves, and the moves it goes through must begin with
// `moves`. A class with more to a case keeps a case of its own with these
// fields and its own, and sets the rest from the index (MoveRun).
struct MoveCase {
  const char* p1;  // player 1's script, frame by frame
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  double x = 200;  // player 1's place
};
// The key scripts of the moves a class of quenda's kind or of jask's family
// reaches under the usual ids: the run and its stop, the hop back, the air
// jumps and air dashes, the heat release, the six normals, the run attacks
// and the two throws. A class whose forward air dash needs more height
// gives its own script for it.
inline constexpr const char* kForwardAirDashKeys = "8 5*8 6 5 6";
std::vector<MoveCase> CommonMoveCases(const char* forwardAirDash = kForwardAirDashKeys);
// Shared cases first, then the class's own, as one table of its own cases.
template <class Case>
std::vector<Case> MoveCasesJoined(const std::vector<MoveCase>& shared, std::initializer_list<Case> own) {
  std::vector<Case> cases;
  for (const MoveCase& c : shared) cases.push_back({c.p1, c.moves, c.gap, c.power, c.heat, c.life, c.p2});
  cases.insert(cases.end(), own);
  return cases;
}
// The common cases first, then the class's own.
template <class Case>
std::vector<Case> WithCommonMoveCases(std::initializer_list<Case> own,
                                      const char* forwardAirDash = kForwardAirDashKeys) {
  return MoveCasesJoined(CommonMoveCases(forwardAirDash), own);
}
// The key scripts of the moves the classes on gorwen's frame reach under
// the usual ids, player 1 at x 200 and a jump off the ground after its 8
// and 22 frames: the run and its brake, the back step, the air dashes and
// the air jump, the heat release, the normals and then the class's
// `normals`, the throws (in the air the pair `airThrow`, whose miss goes on
// as `airMiss`) and the run's strikes; then the class's `own`.
std::vector<MoveCase> GorwenFrameMoveCases(const std::vector<uint16_t>& airThrow, uint16_t airMiss,
                                           std::initializer_list<MoveCase> normals,
                                           std::initializer_list<MoveCase> own);
// The moves most classes follow: the air jumps and everything from the run
// on.
inline bool AirJumpOrFromRun(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }
// How a class's cases run.
struct MoveRun {
  // The actions that count as moves (the free states, reactions and
  // guards do not).
  bool (*isMove)(uint16_t action) = AirJumpOrFromRun;
  // Before a case both wait, keys off, to stand settled (Settled, or the
  // class's own `settled`), at most settleFrames; or, with putBack, they are
  // put back on their feet at once, still and free, their rings emptied.
  bool putBack = false;
  std::function<bool()> settled = nullptr;
  int settleFrames = 900;
  int framesAfter = 90;    // after the scripts, for followers to come
  int drawEvery = 4;       // frames: the drawing decides nothing
  // The farthest right a character may stand while the case runs: a class
  // that pins its opponent to the wall for a hit-stop says how far.
  double rightmost = 639;
  // Before the settling, and once the case's situation is set: a class's
  // own state (a mode) for the case of that index.
  std::function<void(size_t index)> unsettled = nullptr;
  std::function<void(size_t index)> prepared = nullptr;
  // After every frame of the case.
  std::function<void(size_t index)> frame = nullptr;
};

class ClassBattleTest : public BattleTest {
 protected:
  // The state digest the stored replay fixtures hold (StateHash). The life
  // preset means nothing while no heat preset is set: a recording leaves it
  // as the fight reset left it, a playback copies the recorded one into it;
  // both fight the same.
  static uint64_t FightHash(CharacterBase& c);

  // The data a fight reads: the system pictures, the effects, the sounds,
  // and the placeholder files of every built class.
  void SetUp() override;
  void TearDown() override;

  // Fighters of these classes made as the roster makes them and loaded,
  // computer-held at `level` when it is not 0.
  void ClassFighters(const ClassProfile& first, const ClassProfile& second, int level = 0);
  // A class against itself on the battle scene: both computer-held at
  // `level`, or both players' at 0.
  void MirrorScene(const ClassProfile& profile, int level = 0);

  // One main-loop pass with the scripted players' holds, each along its
  // character's facing; drawn when asked (the drawing is the slow part
  // under the sanitizers, and the fight does not depend on it).
  SceneId FrameHeld(const Hold& player1 = {}, const Hold& player2 = {}, bool draw = false);
  // Frames without keys until the round is being fought.
  void UntilFightStarts();
  bool Fighting() const { return ctx->roundPhase == 0 && ctx->roundOver == 0; }
  // Player 2 knocked out, then frames until player 1 has won the round and
  // the next one is being fought, player 2 back at full life.
  void NextRoundAfterKnockOut();
  // Both standing on the ground with nothing of theirs on the screen.
  bool Settled();
  // The frames of both characters inside their sequences, both on the
  // stage (from 0 to `rightmost`).
  void ExpectInside(int frame, double rightmost = 639);
  // The command codes both characters give in the fight's first `frames`
  // frames (fewer when the battle scene ends), each frame with both inside.
  std::set<int> CodesGiven(int frames);

  // --- Every move reached by its keys (MoveCase, MoveRun) ---
  // Both settled (or put back), then the case's situation, then a frame of
  // nothing for the camera to take the new places.
  void MovePrepare(const MoveCase& c, const MoveRun& run, size_t index = 0);
  // The moves player 1 goes through while the scripts run and in the
  // frames after them.
  std::vector<uint16_t> MovesPlayed(const MoveCase& c, const MoveRun& run, size_t index = 0);
  // Every case in turn: its moves begin with the case's; the moves all of
  // them reached.
  template <class Cases>
  std::set<uint16_t> MovesReached(const Cases& cases, const MoveRun& run) {
    std::set<uint16_t> reached;
    for (size_t i = 0; i < std::size(cases); ++i) {
      const auto& k = cases[i];
      MoveCase c{k.p1, k.moves, k.gap, k.power, k.heat, k.life, k.p2};
      if constexpr (requires { k.x; }) c.x = k.x;
      SCOPED_TRACE(Ids(c.moves) + "by \"" + c.p1 + "\"");
      MovePrepare(c, run, i);
      if (::testing::Test::HasFatalFailure()) return reached;
      const std::vector<uint16_t> moves = MovesPlayed(c, run, i);
      const bool begins =
          moves.size() >= c.moves.size() && std::equal(c.moves.begin(), c.moves.end(), moves.begin());
      EXPECT_TRUE(begins) << "moves " << Ids(moves) << "wanted " << Ids(c.moves);
      reached.insert(moves.begin(), moves.end());
    }
    return reached;
  }
  // Each of `wanted` among the moves reached.
  static void ExpectReached(const std::set<uint16_t>& reached, const std::set<uint16_t>& wanted);
  static std::string Ids(const std::vector<uint16_t>& ids);
};

// A class against itself on the battle scene, both players' and the round
// being fought; P(side) is the class's character on that side.
template <class C, const ClassProfile& kProfile>
class MirrorFightTest : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    ClassFighters(kProfile, kProfile);
    SceneMake();
    UntilFightStarts();
  }
  C& P(int side) { return *static_cast<C*>(slots[side]); }
};
