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

#include <cctype>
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
#include "characters/extilbor/extilbor_profile.h"
#include "characters/fendro/fendro_profile.h"
#include "characters/fendroB/fendroB_profile.h"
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
#include "characters/yalde/yalde_profile.h"
#include "host/dik.h"
#include "support/class_battle.h"
#include "support/fight_rig.h"

#ifndef KORVANTIS_TEST_DATA
#error "KORVANTIS_TEST_DATA names the folder of the stored fixtures"
#endif

namespace {

const std::string kFixtureFolder = std::string(KORVANTIS_TEST_DATA) + "/replays/";

// A step holds its keys for `frames` frames.
struct Step {
  std::vector<uint8_t> keys;
  int frames;
};

// The key a script's letter stands for: player 1's keys (J G N Y = right
// left down up, Q W E D = A B C D), then player 2's (< > ^ v = the arrows,
// P @ [ ] = A B C D); 0 for none.
uint8_t ScriptKey(char c) {
  switch (c) {
    case 'J': return DIK_J;
    case 'G': return DIK_G;
    case 'N': return DIK_N;
    case 'Y': return DIK_Y;
    case 'Q': return DIK_Q;
    case 'W': return DIK_W;
    case 'E': return DIK_E;
    case 'D': return DIK_D;
    case '<': return DIK_LEFT;
    case '>': return DIK_RIGHT;
    case '^': return DIK_UP;
    case 'v': return DIK_DOWN;
    case 'P': return DIK_P;
    case '@': return DIK_AT;
    case '[': return DIK_LBRACKET;
    case ']': return DIK_RBRACKET;
    default: return 0;
  }
}

// A script's steps, separated by spaces: each its keys, then the frames it
// holds them ("NJ2" holds N and J for 2 frames, "_170" nothing for 170).
std::vector<Step> ScriptSteps(const char* script) {
  std::vector<Step> steps;
  std::istringstream in(script);
  std::string token;
  while (in >> token) {
    Step step{{}, 0};
    size_t i = 0;
    for (; i < token.size() && !std::isdigit(static_cast<unsigned char>(token[i])); ++i) {
      if (token[i] == '_') continue;
      const uint8_t key = ScriptKey(token[i]);
      if (key == 0) ADD_FAILURE() << "no key '" << token[i] << "' in \"" << token << "\"";
      step.keys.push_back(key);
    }
    step.frames = std::atoi(token.c_str() + i);
    if (step.frames <= 0) ADD_FAILURE() << "no frames in \"" << token << "\"";
    steps.push_back(step);
  }
  return steps;
}

// One fixture: player 1's class, player 2's, and what both do.
struct Fixture {
  const char* name;
  const ClassProfile* first;
  const ClassProfile* second;
  const char* script;
};

// The round is called in the first 160 frames; the scripts start after it.
const Fixture kFixtures[] = {
    {"walk_and_normals", &kBixProfile, &kBixProfile,
     "_170 J40 Q2 _10 NW2 _12 E<2 <30 ^3 _40 JE2 _60"},
    {"strikes_and_jumps", &kBixProfile, &kBixProfile,
     "_170 J30 N2 NJ2 JE2 _40 YJ3 _12 W2 _40 v20 N2 NG2 GQ2 _80"},
    // Dov places its object, sets it off, hops in and strikes through its
    // recovery against bix.
    {"dov_places_and_sets_off", &kDovProfile, &kBixProfile,
     "_170 D2 _60 J30 Q2 _12 D2 _50 J2 _2 J2 _20 E2 _40 N2 NJ2 JW2 _60 Y3 _80 Q2 _20 NE2 _40 JE2 _60"},
    // Verdo calls a projectile in, hops and shoots a volley from the air,
    // runs in and strikes out of the run.
    {"verdo_projectile_opener_run", &kVerdoProfile, &kVerdoProfile,
     "_170 N2 NJ2 J1 JQ2 _60 N2 NG2 G1 GQ2 _16 N2 NJ2 JQ2 _70 J1 _1 J1 _13 E2 <20 _60"},
    // Polv walks in and throws, lunges, jumps, and leaps for the wall.
    {"polv_grabs_and_lunges", &kPolvProfile, &kPolvProfile,
     "_170 J50 JE2 _70 N2 NJ2 JQ2 _60 Y3 _40 N2 NG2 GD2 _120"},
    // Brustelk against bix: a few standing C for power, a mine, the orb
    // thrown and dropped, the slam that calls it down, the run and its A,
    // and a mine dropped from a jump.
    {"brustelk_mines_and_orb", &kBrustelkProfile, &kBixProfile,
     "_170 E2 _30 E2 _30 E2 _30 N1 NG1 GQ2 _40 N1 NJ1 JQ2 _80 N1 NJ1 JW2 _40 NE2 _60 J1 _1 J18 JQ2 _50 Y2 "
     "_4 N1 NJ1 JE2 _80"},
    // Dolvek runs in and brakes into a sliding A, throws its projectile,
    // jumps in and flips up out of a quarter circle back, against bix.
    {"dolvek_run_and_specials", &kDolvekProfile, &kBixProfile,
     "_170 J1 _1 J20 _6 Q2 _30 N2 NJ2 JQ2 _60 YJ3 _50 N2 NG2 GW2 _90"},
    // Quenda against bix: the summon and its companion, a shot, an air B,
    // the run into its A, and bix walking in with a crouching B.
    {"quenda_summon_and_shots", &kQuendaProfile, &kBixProfile,
     "_170 D2 _40 J20 N2 NJ2 JQ2 <30 v@2 _40 Y2 _10 W2 _50 J2 _2 J20 Q2 _80"},
    // Plinto against bix: walks in to its stance, throws a projectile, runs
    // at bix with the carrying grab, jumps in with an air B and crouches
    // into an A.
    {"plinto_stance_shot_and_carry", &kPlintoProfile, &kBixProfile,
     "_170 J20 N2 NG2 GQ2 _50 N2 NJ2 JW2 _60 G2 NG2 NJ2 W2 _90 Y3 _12 W2 _60 NQ2 _60"},
    // Vut changes stance and back, with normals and specials in each, while
    // bix walks in and jumps.
    {"vut_stances", &kVutProfile, &kBixProfile,
     "_170 J<30 D2 _30 Q2 _20 N2 NJ2 JQ2 _40 D^2 _30 N2 NG2 GWv2 _70 YJ3 _10 E2 _60"},
    // Tilbor against bix: a scatter, the light leap into the second form,
    // a jump and an air B, a crouching C and a standing A in that form.
    {"tilbor_scatter_and_leap", &kTilborProfile, &kBixProfile,
     "_170 Q2 _20 N2 NG2 GQ2 _60 J2 N2 NJQ2 _150 YJ3 _12 W2 _60 NE2 _40 Q2 _80"},
    // Gorwen against bix: a trap thrown, the bouncing projectile, a
    // crawler, the run into its A, a jump-in air C and the leap.
    {"gorwen_traps_projectile_leap", &kGorwenProfile, &kBixProfile,
     "_170 N2 NJ2 JQ2 _60 G2 NG2 NQ2 _50 N2 NG2 GW2 _60 J1 _1 J14 Q2 _40 YJ3 _14 E2 _60 J2 N2 NJW2 _80"},
    // Fendro takes off and flies forward, strikes from the flight and lands
    // on the other side, throws a catching shot and a ground wave, then walks
    // in and throws.
    {"fendro_flight_shots_and_throw", &kFendroProfile, &kFendroProfile,
     "_170 D2 _24 J30 Q2 _30 D2 _90 N2 NJ2 JQ2 _120 N2 NG2 GW2 _80 J60 JE2 _150"},
    // Jask against bix: a ground special charged from an empty meter, a B,
    // a sky piece with its aimed shot, the charge on D cut short, and a
    // jump in with the air C, while bix walks in with a crouching B.
    {"jask_charges_and_pieces", &kJaskProfile, &kBixProfile,
     "_170 J10 N2 NJ2 JQ2 _90 W2 _30 G2 N2 NG2 _1 Q2 _120 D2 _20 D2 _30 YJ3 _12 E2 <20 v@2 _80"},
    // EXtilbor against bix: a walk in and the grab, whose hold lets bix
    // fall, a projectile, a jump in with the air B and a dash with its C,
    // while bix crouches with a B.
    {"extilbor_grab_shot_and_dash", &kEXtilborProfile, &kBixProfile,
     "_170 J45 G2 NG2 NJQ2 _110 N2 NG2 GQ2 _70 YJ3 _12 W2 _60 J1 _1 J2 _4 E2 v@2 _80"},
    // Hoskel against bix: a charge that raises the level, a ball set down
    // and kicked, the stance into its lunges, the low hop, and a jump into
    // an air dash its launcher releases.
    {"hoskel_charge_ball_stance", &kHoskelProfile, &kBixProfile,
     "_170 D2 _110 N2 NJ2 JQ2 _80 N2 NG2 GW2 _64 E2 _120 J1 _1 J2 _60 YJ3 _60 J1 _1 J1 _100"},
    // Nuspa against bix: walks in with a B whose spark throws drops (drawn
    // from the stream) and catches what falls on it, a dash strike, a
    // ground burst, a jumping B and the run into its A.
    {"nuspa_drops_and_specials", &kNuspaProfile, &kBixProfile,
     "_170 J50 W2 _60 N2 NJ2 JW2 _70 N2 NG2 GQ2 _60 Y3 _10 W2 _60 J2 _2 J20 Q2 _80"},
    // Yalde against bix: its own dash, a walk in and the throw whose shards
    // fall where the stream's words put them, a rush, the stance whose
    // piece rides beside it and the back hop, while bix steps back once.
    {"yalde_throw_shards_and_rush", &kYaldeProfile, &kBixProfile,
     "_170 J2 _2 J2 _50 J30 JE2 _150 N2 NG2 GQ2 _80 >20 J2 N2 NJ2 JW2 _100 G2 _2 G2 _80"},
    // Lunket against bix: a walk in and the aura special that raises the
    // aura by a recorded draw, then the rush of level 1 and the shot of
    // level 2 (whichever the level allows; the other's button its normal)
    // with the aura's effects rising all the while, and a C.
    {"lunket_aura_rises", &kLunketProfile, &kBixProfile,
     "_170 J100 _5 J2 N2 NJ2 NJW2 _60 N2 NJ2 JW2 _80 G2 GN2 NQ2 _120 E2 _60"},
    // Trovel against bix: its companion hops at bix, takes the charged
    // stance and spins from it, then trovel throws a projectile, jumps in
    // with an air C and sends the companion off to the right.
    {"trovel_companion_stance_and_shot", &kTrovelProfile, &kBixProfile,
     "_170 J20 N2 NJ2 JQ2 _60 D2 _40 N2 NG2 GW2 _80 J2 NJ2 NGQ2 _60 Y2 _10 E2 _60 JD2 _120"},
    // Cubrin against bix: an anti-air trap, the companion's dive called
    // once it has settled, a wisp, the rising special, a walk in and a
    // jump-in air C.
    {"cubrin_companion_wisp_and_trap", &kCubrinProfile, &kBixProfile,
     "_300 N2 NG2 GQ2 _60 G2 NG2 NJQ2 _80 G2 N2 NGW2 _90 J2 N2 NJQ2 _80 J40 YJ3 _14 E2 _80"},
    // Welta against bix: a palm strike, a ground wave, a slowing shot, a
    // jump with an air move started by the stick alone, the hop forward
    // and the rising hit.
    {"welta_waves_air_moves_and_hops", &kWeltaProfile, &kBixProfile,
     "_170 N2 NJ2 JQ2 _60 N2 NG2 GW2 _70 G2 GN2 NJQ2 _60 Y3 _22 J4 _60 J1 _1 J2 _40 J2 N2 NJQ2 _90"},
    // FendroB lifts into the hover on D, floats forward and strikes with the
    // air B, which drifts back into the hover, and ends it on D; then the
    // spirit, a volley of shards, and a walk in for the throw, while bix
    // stands its ground.
    {"fendroB_hover_spirit_and_throw", &kFendroBProfile, &kBixProfile,
     "_170 D2 _40 J40 _2 W2 _60 D2 _120 N2 NJ2 JQ2 _120 G2 NG2 NJW2 _120 J70 JE2 _150"},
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
    for (const Step& step : ScriptSteps(f.script)) {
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
    for (const Step& s : ScriptSteps(f.script)) n += s.frames;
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
