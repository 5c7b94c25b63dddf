// FendroB's profile: its identity, and what its moves ask of its data
// beyond what its family asks alike (character/fendro_family_profile.h).
#pragma once

#include <cstdint>

#include "character/class_profile.h"
#include "character/fendro_family_profile.h"

namespace fendroB_profile {

namespace family = fendro_family_profile;

inline constexpr uint8_t kRosterIndices[] = {18};

// The bursts' and pillars' cries (0, 1), the wind-up and throws (2, 3),
// the companions' bursts (4), the catcher (5), the finish's outcomes and
// stages (6 to 9), the standing C (10), the spirits (11), the ghost's
// catch (12), the vanish (14) and the stampede (16).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16};

// Each sequence at least as long as the furthest frame fendroB's code
// sets or waits for, and where it strikes.
inline constexpr auto kSequences = RowsJoined<SequenceNeed>(
    // The plain fall loops; the forward walk goes round from frame 2; the
    // power burst rises on 2, bursts on 3, falls from 18 and goes round
    // its last four frames. The run speeds up on 2, blurs on 5 and 6,
    // counts from 10 and goes round its last eight, all of them counted.
    {
        {20, 2},
        {1, 4},
        {162, 20},
        {163, 18},
    },
    family::kBrakeStepAndFlight,
    // The recoil hop 182 lifts on 2, lands on 10 and goes round 8 and 9.
    {{182, 12}}, family::kNormals,
    {
        {209, 10, StrikeKind::Overhead, 4, 7},  // frames 5 to 7 three times
        {210, 10, StrikeKind::Overhead, 7, 8},
    },
    family::kThrow,
    // The air throw takes hold on frame 1, throws on 4 and falls from 7.
    {
        {248, 3, StrikeKind::AirThrow, 1, 1},
        {249, 10},
    },
    family::kDashAttacks,
    // The low dash attacks; the leap rises on 2 and comes down from frame
    // 4.
    {
        {233, 3, StrikeKind::Low, 1, 2},
        {234, 4, StrikeKind::Low, 2, 3},
        {235, 7, StrikeKind::Mid, 2, 4},
        // The spirits come out on frame 9 (7 in the air); the follow-up
        // waits in frame 10, plays 11 to 17 and ends on 18, or jumps to 18,
        // which plays to the end. The bursts come on 6, the shards on 9 and
        // 14; the pillars go round 4 to 6. The vanish blends 8 to 22 and
        // ends after 23.
        {250, 19},
        {251, 19},
        {252, 12},
        {253, 8},
        {254, 8},
        {255, 8},
        {256, 16},
        {257, 16},
        {258, 16},
        {259, 8, StrikeKind::Mid, 4, 6},
        {260, 8, StrikeKind::Mid, 4, 6},
        {261, 8, StrikeKind::Mid, 4, 6},
        {262, 9},
        {263, 9},
        {264, 9},
        {266, 25},
        {267, 25},
        {268, 25},
        {269, 25},
        {270, 25},
        {271, 25},
    },
    // The stampede is the runners' super; the finishes of the catching
    // supers run to their endings from 21 and 30.
    family::kRunnerSupers, family::kDropSupers,
    {
        {306, 24},
        {307, 33},
        {308, 33},
    },
    // The secret super is the leap. The air supers flash on 5, let the
    // companion out on 6, fall from 20 and become a plain fall on 24.
    family::kLeap,
    {
        {317, 25},
        {318, 25},
        {319, 25},
    },
    family::kEffects,
    // The bursts, the chain (the family's pieces) and the pillar.
    {{406, 3, StrikeKind::Object, 0, 2}}, family::kChainPieces, {{437, 4, StrikeKind::Object, 0, 3}},
    // The spirits and the ghost end their flight in 37 and fade from 38,
    // the guarded ghost from 40; the spirit rests at 41.
    family::kCatchingShots,
    // The shards fly in frame 0 and tumble in the rest.
    {
        {444, 4, StrikeKind::Object, 0, 0},
        {445, 4, StrikeKind::Object, 0, 0},
        {446, 4, StrikeKind::Object, 0, 0},
        {447, 4, StrikeKind::Object, 0, 0},
        {448, 4, StrikeKind::Object, 0, 0},
        {449, 4, StrikeKind::Object, 0, 0},
        {450, 4, StrikeKind::Object, 0, 0},
        {451, 4, StrikeKind::Object, 0, 0},
    },
    // The pursuers are the family's trio; the stampede's spawners and
    // runners.
    family::kTrio,
    {
        {461, 2},
        {462, 2},
    },
    family::kRunners,
    // The catcher strikes in its fall (frame 0), lands and bounces (1 to
    // 6) or, in a finish, waits for each charge (7, 10, 13), draws the
    // outcome (8, 11, 14) and strikes (15 to 23); the charges hold their
    // frame 0; the stand raises its arm on 2 and goes from 4.
    {
        {440, 24, StrikeKind::Object, 0, 0},
        {453, 1},
        {454, 1},
        {455, 1},
        {439, 6},
    },
    // The secret scene.
    family::kScene,
    // The companions circle (frames 0 to 38, 19 to 38 going round) and
    // plunge from 39, striking again on 44, 49 and 54; their bursts and the
    // columns (each setting off the next on 15), the flash.
    {
        {464, 60, StrikeKind::Object, 39, 59},
        {466, 60, StrikeKind::Object, 39, 59},
        {469, 60, StrikeKind::Object, 39, 59},
        {465, 4, StrikeKind::Object, 0, 3},
        {467, 4, StrikeKind::Object, 0, 3},
        {470, 17, StrikeKind::Object, 0, 12},
        {468, 3},
    });

inline constexpr auto kHolds = RowsJoined<FrameHold>(
    family::kTrioHolds, family::kDropFlash,
    // The catching supers wait in frame 8 while the catcher falls from the
    // top of the screen.
    {
        {303, 8, 140},
        {304, 8, 140},
        {305, 8, 140},
        // The catcher falls in frame 0 and bounces in 2 and 3.
        {440, 0, 140},
        {440, 2, 30},
        {440, 3, 30},
    },
    family::kFinishHolds,
    // The stand stays in frame 1 through a finish.
    {{439, 1, 3000}}, family::kLeapHolds);

// The spirits reach their flight before the follow-up's frame 13 can
// launch them; the seizer ends on the stage from either side.
inline constexpr auto kQuick = RowsJoined<FrameQuick>(
    {
        {417, 0, 4, 3},
        {418, 0, 4, 3},
    },
    family::kSeizerQuick);

// Every move that takes hold of the opponent: the throw (its pursuer
// carries the opponent), the air throw, the ghost, the catching super and
// the secret super (its scene holds the opponent).
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    // FendroB, the tallest figure, still rising as it reaches: the opponent
    // hangs a little higher for its grab to find the shortest classes.
    {.id = 248, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 30},
    {.id = 252, .keys = "2 3 6c", .gap = 60, .heat = 500},
    {.id = 303, .keys = "4 6 3 1a", .gap = 100, .power = 1000},
    {.id = 314, .keys = "c 5 b 6 a 5 a", .gap = 60, .power = 3000, .life = 3000, .holdId = 315},
};

// The moves whose outcome is drawn: the family's, and each attempt of a
// finish.
inline constexpr auto kDrawing = RowsJoined<ScriptedMove>(
    family::kDrawing, {{.id = 303, .keys = "4 6 3 1a", .gap = 100, .power = 1000}});

}  // namespace fendroB_profile

inline constexpr ClassProfile kFendroBProfile = [] {
  ClassProfile p;
  p.dataName = "fendroB";
  p.pictureMax = 846;
  fendro_family_profile::FamilyIdentity(p);
  p.rosterIndices = fendroB_profile::kRosterIndices;
  p.voices = fendroB_profile::kVoices;
  p.sequences = fendroB_profile::kSequences;
  p.holds = fendroB_profile::kHolds;
  p.quick = fendroB_profile::kQuick;
  p.grabs = fendroB_profile::kGrabs;
  p.drawing = fendroB_profile::kDrawing;
  return p;
}();
