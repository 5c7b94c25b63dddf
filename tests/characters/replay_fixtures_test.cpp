// Recorded fights kept as regression fixtures: each was recorded by this
// file on the placeholder data and stored in tests/data/replays with the
// state both fighters stood in after its last recorded frame. Playing it
// back must reach that state again, so any change of the engine or of a
// class's placeholder data that alters a fight shows here. A class joins
// with a row of its own (its fight against itself or bix). A commit that
// records them again says which deliberate change made it necessary:
//
//   KORVANTIS_RECORD_REPLAYS=1 korvantis_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Record*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/replay_header.h"
#include "characters/bix/bix_profile.h"
#include "characters/brustelk/brustelk_profile.h"
#include "characters/cubrin/cubrin_profile.h"
#include "characters/dolvek/dolvek_profile.h"
#include "characters/dov/dov_profile.h"
#include "characters/fendro/fendro_profile.h"
#include "characters/gorwen/gorwen_profile.h"
#include "characters/hoskel/hoskel_profile.h"
#include "characters/jask/jask_profile.h"
#include "characters/lunket/lunket_profile.h"
#include "characters/nuspa/nuspa_profile.h"
#include "characters/plinto/plinto_profile.h"
#include "characters/polv/polv_profile.h"
#include "characters/quenda/quenda_profile.h"
#include "characters/tilbor/tilbor_profile.h"
#include "characters/trovel/trovel_profile.h"
#include "characters/verdo/verdo_profile.h"
#include "characters/vut/vut_profile.h"
#include "characters/welta/welta_profile.h"
#include "host/dik.h"
#include "support/class_battle.h"
#include "support/fight_rig.h"

#ifndef KORVANTIS_TEST_DATA
#error "KORVANTIS_TEST_DATA names the folder of the stored fixtures"
#endif

namespace {

const std::string kFixtureFolder = std::string(KORVANTIS_TEST_DATA) + "/replays/";

// One fixture: what each player does, a step per frame. Player 1's keys
// first (J G N Y = right left down up, Q W E D = A B C D), then player 2's
// (arrows, P @ [ ]); a step holds its keys for `frames` frames.
struct Step {
  std::vector<uint8_t> keys;
  int frames;
};
struct Fixture {
  const char* name;
  const ClassProfile* first;  // player 1's class
  const ClassProfile* second;
  std::vector<Step> steps;
};

// The round is called in the first 160 frames; the scripts start after it.
const Fixture kFixtures[] = {
    {"walk_and_normals",
     &kBixProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 40},
      {{DIK_Q}, 2},
      {{}, 10},
      {{DIK_N, DIK_W}, 2},
      {{}, 12},
      {{DIK_E, DIK_LEFT}, 2},
      {{DIK_LEFT}, 30},
      {{DIK_UP}, 3},
      {{}, 40},
      {{DIK_J, DIK_E}, 2},
      {{}, 60}}},
    {"strikes_and_jumps",
     &kBixProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 30},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_E}, 2},
      {{}, 40},
      {{DIK_Y, DIK_J}, 3},
      {{}, 12},
      {{DIK_W}, 2},
      {{}, 40},
      {{DIK_DOWN}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_Q}, 2},
      {{}, 80}}},
    // Dov places its object, sets it off, hops in and strikes through its
    // recovery against bix.
    {"dov_places_and_sets_off",
     &kDovProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_D}, 2},
      {{}, 60},
      {{DIK_J}, 30},
      {{DIK_Q}, 2},
      {{}, 12},
      {{DIK_D}, 2},
      {{}, 50},
      {{DIK_J}, 2},
      {{}, 2},
      {{DIK_J}, 2},
      {{}, 20},
      {{DIK_E}, 2},
      {{}, 40},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_W}, 2},
      {{}, 60},
      {{DIK_Y}, 3},
      {{}, 80},
      {{DIK_Q}, 2},
      {{}, 20},
      {{DIK_N, DIK_E}, 2},
      {{}, 40},
      {{DIK_J, DIK_E}, 2},
      {{}, 60}}},
    // Verdo calls a projectile in, hops and shoots a volley from the air,
    // runs in and strikes out of the run.
    {"verdo_projectile_opener_run",
     &kVerdoProfile,
     &kVerdoProfile,
     {{{}, 170},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J}, 1},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G}, 1},
      {{DIK_G, DIK_Q}, 2},
      {{}, 16},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 70},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 1},
      {{}, 13},
      {{DIK_E}, 2},
      {{DIK_LEFT}, 20},
      {{}, 60}}},
    // Polv walks in and throws, lunges, jumps, and leaps for the wall.
    {"polv_grabs_and_lunges",
     &kPolvProfile,
     &kPolvProfile,
     {{{}, 170},
      {{DIK_J}, 50},
      {{DIK_J, DIK_E}, 2},
      {{}, 70},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_Y}, 3},
      {{}, 40},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_D}, 2},
      {{}, 120}}},
    // Brustelk against bix: a few standing C for power, a mine, the orb
    // thrown and dropped, the slam that calls it down, the run and its A,
    // and a mine dropped from a jump.
    {"brustelk_mines_and_orb",
     &kBrustelkProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_E}, 2},
      {{}, 30},
      {{DIK_E}, 2},
      {{}, 30},
      {{DIK_E}, 2},
      {{}, 30},
      {{DIK_N}, 1},
      {{DIK_N, DIK_G}, 1},
      {{DIK_G, DIK_Q}, 2},
      {{}, 40},
      {{DIK_N}, 1},
      {{DIK_N, DIK_J}, 1},
      {{DIK_J, DIK_Q}, 2},
      {{}, 80},
      {{DIK_N}, 1},
      {{DIK_N, DIK_J}, 1},
      {{DIK_J, DIK_W}, 2},
      {{}, 40},
      {{DIK_N, DIK_E}, 2},
      {{}, 60},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 18},
      {{DIK_J, DIK_Q}, 2},
      {{}, 50},
      {{DIK_Y}, 2},
      {{}, 4},
      {{DIK_N}, 1},
      {{DIK_N, DIK_J}, 1},
      {{DIK_J, DIK_E}, 2},
      {{}, 80}}},
    // Dolvek runs in and brakes into a sliding A, throws its projectile,
    // jumps in and flips up out of a quarter circle back, against bix.
    {"dolvek_run_and_specials",
     &kDolvekProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 20},
      {{}, 6},
      {{DIK_Q}, 2},
      {{}, 30},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_Y, DIK_J}, 3},
      {{}, 50},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 90}}},
    // Quenda against bix: the summon and its companion, a shot, an air B,
    // the run into its A, and bix walking in with a crouching B.
    {"quenda_summon_and_shots",
     &kQuendaProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_D}, 2},
      {{}, 40},
      {{DIK_J}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{DIK_LEFT}, 30},
      {{DIK_DOWN, DIK_AT}, 2},
      {{}, 40},
      {{DIK_Y}, 2},
      {{}, 10},
      {{DIK_W}, 2},
      {{}, 50},
      {{DIK_J}, 2},
      {{}, 2},
      {{DIK_J}, 20},
      {{DIK_Q}, 2},
      {{}, 80}}},
    // Plinto against bix: walks in to its stance, throws a projectile, runs
    // at bix with the carrying grab, jumps in with an air B and crouches
    // into an A.
    {"plinto_stance_shot_and_carry",
     &kPlintoProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_Q}, 2},
      {{}, 50},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_W}, 2},
      {{}, 60},
      {{DIK_G}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_W}, 2},
      {{}, 90},
      {{DIK_Y}, 3},
      {{}, 12},
      {{DIK_W}, 2},
      {{}, 60},
      {{DIK_N, DIK_Q}, 2},
      {{}, 60}}},
    // Vut changes stance and back, with normals and specials in each, while
    // bix walks in and jumps.
    {"vut_stances",
     &kVutProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J, DIK_LEFT}, 30},
      {{DIK_D}, 2},
      {{}, 30},
      {{DIK_Q}, 2},
      {{}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 40},
      {{DIK_D, DIK_UP}, 2},
      {{}, 30},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W, DIK_DOWN}, 2},
      {{}, 70},
      {{DIK_Y, DIK_J}, 3},
      {{}, 10},
      {{DIK_E}, 2},
      {{}, 60}}},
    // Tilbor against bix: a scatter, the light leap into the second form,
    // a jump and an air B, a crouching C and a standing A in that form.
    {"tilbor_scatter_and_leap",
     &kTilborProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_Q}, 2},
      {{}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_Q}, 2},
      {{}, 60},
      {{DIK_J}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J, DIK_Q}, 2},
      {{}, 150},
      {{DIK_Y, DIK_J}, 3},
      {{}, 12},
      {{DIK_W}, 2},
      {{}, 60},
      {{DIK_N, DIK_E}, 2},
      {{}, 40},
      {{DIK_Q}, 2},
      {{}, 80}}},
    // Gorwen against bix: a trap thrown, the bouncing projectile, a
    // crawler, the run into its A, a jump-in air C and the leap.
    {"gorwen_traps_projectile_leap",
     &kGorwenProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_G}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_N, DIK_Q}, 2},
      {{}, 50},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 60},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 14},
      {{DIK_Q}, 2},
      {{}, 40},
      {{DIK_Y, DIK_J}, 3},
      {{}, 14},
      {{DIK_E}, 2},
      {{}, 60},
      {{DIK_J}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J, DIK_W}, 2},
      {{}, 80}}},
    // Fendro takes off and flies forward, strikes from the flight and lands
    // on the other side, throws a catching shot and a ground wave, then walks
    // in and throws.
    {"fendro_flight_shots_and_throw",
     &kFendroProfile,
     &kFendroProfile,
     {{{}, 170},
      {{DIK_D}, 2},
      {{}, 24},
      {{DIK_J}, 30},
      {{DIK_Q}, 2},
      {{}, 30},
      {{DIK_D}, 2},
      {{}, 90},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 120},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 80},
      {{DIK_J}, 60},
      {{DIK_J, DIK_E}, 2},
      {{}, 150}}},
    // Jask against bix: a ground special charged from an empty meter, a B,
    // a sky piece with its aimed shot, the charge on D cut short, and a
    // jump in with the air C, while bix walks in with a crouching B.
    {"jask_charges_and_pieces",
     &kJaskProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 10},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 90},
      {{DIK_W}, 2},
      {{}, 30},
      {{DIK_G}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{}, 1},
      {{DIK_Q}, 2},
      {{}, 120},
      {{DIK_D}, 2},
      {{}, 20},
      {{DIK_D}, 2},
      {{}, 30},
      {{DIK_Y, DIK_J}, 3},
      {{}, 12},
      {{DIK_E}, 2},
      {{DIK_LEFT}, 20},
      {{DIK_DOWN, DIK_AT}, 2},
      {{}, 80}}},
    // Hoskel against bix: a charge that raises the level, a ball set down
    // and kicked, the stance into its lunges, the low hop, and a jump into
    // an air dash its launcher releases.
    {"hoskel_charge_ball_stance",
     &kHoskelProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_D}, 2},
      {{}, 110},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 80},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 64},
      {{DIK_E}, 2},
      {{}, 120},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 2},
      {{}, 60},
      {{DIK_Y, DIK_J}, 3},
      {{}, 60},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 1},
      {{}, 100}}},
    // Nuspa against bix: walks in with a B whose spark throws drops (drawn
    // from the stream) and catches what falls on it, a dash strike, a
    // ground burst, a jumping B and the run into its A.
    {"nuspa_drops_and_specials",
     &kNuspaProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 50},
      {{DIK_W}, 2},
      {{}, 60},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_W}, 2},
      {{}, 70},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_Q}, 2},
      {{}, 60},
      {{DIK_Y}, 3},
      {{}, 10},
      {{DIK_W}, 2},
      {{}, 60},
      {{DIK_J}, 2},
      {{}, 2},
      {{DIK_J}, 20},
      {{DIK_Q}, 2},
      {{}, 80}}},
    // Lunket against bix: a walk in and the aura special that raises the
    // aura by a recorded draw, then the rush of level 1 and the shot of
    // level 2 (whichever the level allows; the other's button its normal)
    // with the aura's effects rising all the while, and a C.
    {"lunket_aura_rises",
     &kLunketProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 100},
      {{}, 5},
      {{DIK_J}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_N, DIK_J, DIK_W}, 2},
      {{}, 60},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_W}, 2},
      {{}, 80},
      {{DIK_G}, 2},
      {{DIK_G, DIK_N}, 2},
      {{DIK_N, DIK_Q}, 2},
      {{}, 120},
      {{DIK_E}, 2},
      {{}, 60}}},
    // Trovel against bix: its companion hops at bix, takes the charged
    // stance and spins from it, then trovel throws a projectile, jumps in
    // with an air C and sends the companion off to the right.
    {"trovel_companion_stance_and_shot",
     &kTrovelProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_J}, 20},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_D}, 2},
      {{}, 40},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 80},
      {{DIK_J}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_N, DIK_G, DIK_Q}, 2},
      {{}, 60},
      {{DIK_Y}, 2},
      {{}, 10},
      {{DIK_E}, 2},
      {{}, 60},
      {{DIK_J, DIK_D}, 2},
      {{}, 120}}},
    // Cubrin against bix: an anti-air trap, the companion's dive called
    // once it has settled, a wisp, the rising special, a walk in and a
    // jump-in air C.
    {"cubrin_companion_wisp_and_trap",
     &kCubrinProfile,
     &kBixProfile,
     {{{}, 300},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_Q}, 2},
      {{}, 60},
      {{DIK_G}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_N, DIK_J, DIK_Q}, 2},
      {{}, 80},
      {{DIK_G}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G, DIK_W}, 2},
      {{}, 90},
      {{DIK_J}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J, DIK_Q}, 2},
      {{}, 80},
      {{DIK_J}, 40},
      {{DIK_Y, DIK_J}, 3},
      {{}, 14},
      {{DIK_E}, 2},
      {{}, 80}}},
    // Welta against bix: a palm strike, a ground wave, a slowing shot, a
    // jump with an air move started by the stick alone, the hop forward
    // and the rising hit.
    {"welta_waves_air_moves_and_hops",
     &kWeltaProfile,
     &kBixProfile,
     {{{}, 170},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J}, 2},
      {{DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_N}, 2},
      {{DIK_N, DIK_G}, 2},
      {{DIK_G, DIK_W}, 2},
      {{}, 70},
      {{DIK_G}, 2},
      {{DIK_G, DIK_N}, 2},
      {{DIK_N, DIK_J, DIK_Q}, 2},
      {{}, 60},
      {{DIK_Y}, 3},
      {{}, 22},
      {{DIK_J}, 4},
      {{}, 60},
      {{DIK_J}, 1},
      {{}, 1},
      {{DIK_J}, 2},
      {{}, 40},
      {{DIK_J}, 2},
      {{DIK_N}, 2},
      {{DIK_N, DIK_J, DIK_Q}, 2},
      {{}, 90}}},
};

class ReplayFixtures : public ClassBattleTest {
 protected:
  // The state of both fighters, written out so a difference can be read.
  std::string State() {
    std::ostringstream out;
    for (CharacterBase* c : slots) {
      out << "hash " << FightHash(*c) << " life " << c->life << " rounds " << static_cast<int>(c->roundsWon) << " action " << c->action
          << " x " << c->x << "\n";
    }
    return out.str();
  }

  void Start(const Fixture& f, ReplayMode mode) {
    host::Srand(1);
    ClassFighters(*f.first, *f.second);
    SceneMake();
    ctx->frameParity = 0;
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = mode;
  }

  // Records a fixture; the file's bytes and the state after its last frame.
  std::pair<std::string, std::string> Record(const Fixture& f) {
    Start(f, ReplayMode::Record);
    EXPECT_EQ(ctx->replayFile.OpenWrite("replay\\fixture.rep"), 1);
    ReplayHeader header;
    header.rosterIndex[0] = f.first->rosterIndices[0];
    header.rosterIndex[1] = f.second->rosterIndices[0];
    ReplayHeaderWrite(ctx->replayFile, header);
    for (const Step& step : f.steps) {
      for (int i = 0; i < step.frames; ++i) EXPECT_EQ(Frame(step.keys), kSceneBattle);
    }
    const std::string state = State();
    ctx->replayFile.Close();
    return {dir.Read("replay/fixture.rep"), state};
  }

  // Plays stored bytes back for the recorded number of frames; the state.
  std::string Play(const Fixture& f, const std::string& bytes, int frames) {
    dir.Write("replay/fixture.rep", bytes);
    Start(f, ReplayMode::Play);
    EXPECT_GT(ctx->replayFile.OpenRead("replay\\fixture.rep"), 0u);
    ctx->replayVersion = ReplayHeaderRead(ctx->replayFile).version;
    for (int i = 0; i < frames; ++i) EXPECT_EQ(Frame(), kSceneBattle) << "frame " << i;
    EXPECT_EQ(ctx->replayFile.endFlag, 0);
    return State();
  }

  static int Frames(const Fixture& f) {
    int n = 0;
    for (const Step& s : f.steps) n += s.frames;
    return n;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
};

TEST_F(ReplayFixtures, EveryStoredFightPlaysBackToItsStoredState) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.name);
    const std::string bytes = ReadFile(kFixtureFolder + f.name + ".rep");
    const std::string expected = ReadFile(kFixtureFolder + f.name + ".state");
    ASSERT_FALSE(bytes.empty());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Play(f, bytes, Frames(f)), expected);
  }
}

TEST_F(ReplayFixtures, AnAlteredFightFailsTheComparison) {
  const Fixture& f = kFixtures[0];
  std::string bytes = ReadFile(kFixtureFolder + f.name + ".rep");
  const std::string expected = ReadFile(kFixtureFolder + f.name + ".state");
  ASSERT_GT(bytes.size(), 400u);
  // A word of the walk forward (frames 170 to 210, after the six header
  // words): its low direction bits turned round.
  constexpr size_t kHeader = 12;
  const size_t word = (kHeader + (bytes.size() - kHeader) * 190 / static_cast<size_t>(Frames(f))) & ~size_t{1};
  bytes[word] = static_cast<char>(bytes[word] ^ 0x03);
  EXPECT_NE(Play(f, bytes, Frames(f)), expected);
}

TEST_F(ReplayFixtures, DISABLED_RecordTheFixtures) {
  const char* write = std::getenv("KORVANTIS_RECORD_REPLAYS");
  if (write == nullptr || std::string(write) != "1") GTEST_SKIP() << "KORVANTIS_RECORD_REPLAYS=1 records them";
  for (const Fixture& f : kFixtures) {
    const auto [bytes, state] = Record(f);
    std::ofstream(kFixtureFolder + f.name + ".rep", std::ios::binary) << bytes;
    std::ofstream(kFixtureFolder + f.name + ".state", std::ios::binary) << state;
    // What was stored plays back to what was stored.
    EXPECT_EQ(Play(f, bytes, Frames(f)), state) << f.name;
  }
}

}  // namespace
