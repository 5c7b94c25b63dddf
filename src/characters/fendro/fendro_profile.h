// Fendro's profile: its identity, and what its moves ask of its data beyond
// what its family asks alike (character/fendro_family_profile.h).
#pragma once

#include <cstdint>

#include "character/class_profile.h"
#include "character/fendro_family_profile.h"

namespace fendro_profile {

namespace family = fendro_family_profile;

// The ladder's last opponent: never on the select grid.
inline constexpr uint8_t kRosterIndices[] = {24};

// The shots' and waves' cries (0, 1), the bursts (2, 3), the chain (4),
// the drop (5), the scene's outcomes and stages (6 to 9), the standing C
// (10), the specials (11), the catch (12) and the air wave (13).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Each sequence at least as long as the furthest frame fendro's code sets
// or waits for, and where it strikes.
inline constexpr auto kSequences = RowsJoined<SequenceNeed>(
    // The run counts its ticks from frame 10 and loops its last eight
    // frames.
    {{163, 14}}, family::kBrakeStepAndFlight, family::kNormals,
    {
        {209, 10, StrikeKind::Overhead, 1, 7},  // frames 5 to 7 three times
        {210, 11, StrikeKind::Overhead, 1, 8},  // its effect loops until frame 9
    },
    family::kThrow, family::kDashAttacks,
    // The specials: the shots leave on frame 9 (7 in the air), the volley
    // on 5 and loops 6 to 8 (8 to 10 in the air); the waves on 6 (7 in the
    // air); the bursts on 9 and 14; the rising attacks loop 4 to 6.
    {
        {250, 10},
        {251, 10},
        {252, 10},
        {253, 7},
        {254, 7},
        {255, 7},
        {256, 15},
        {257, 15},
        {258, 15},
        {259, 8, StrikeKind::Mid, 1, 6},
        {261, 8, StrikeKind::Mid, 4, 6},
        {262, 8},
        {263, 8},
        {264, 12},
        {265, 8},
    },
    // The salvo is the runners' super (302 its strongest); the drop is the
    // catchers', its scenes run to their end frames 21 and 30.
    family::kRunnerSupers, {{302, 8}}, family::kDropSupers,
    {
        {306, 21},
        {307, 30},
        {308, 30},
    },
    // The leap's long super; the chain flashes on 4, loops 4 to 6 and lets
    // go on 9.
    family::kLeap, {{316, 10}}, family::kEffects,
    // The voice effects, the ground waves and the stampede.
    {
        {406, 3, StrikeKind::Object, 0, 2},
        {437, 4, StrikeKind::Object, 0, 3},
        {459, 4, StrikeKind::Object, 0, 3},
    },
    family::kChainPieces, family::kRunners,
    // The catching shots catch in frames 37 to 39 and fade from 40.
    family::kCatchingShots,
    // The fan shots fly in frame 0 and tumble in the rest; the chain loops
    // 3 and 4 and lets the next go on 4.
    {
        {444, 4, StrikeKind::Object, 0, 3},
        {445, 4, StrikeKind::Object, 0, 3},
        {446, 4, StrikeKind::Object, 0, 3},
        {447, 4, StrikeKind::Object, 0, 3},
        {448, 4, StrikeKind::Object, 0, 3},
        {449, 4, StrikeKind::Object, 0, 3},
        {450, 4, StrikeKind::Object, 0, 3},
        {451, 4, StrikeKind::Object, 0, 3},
        {452, 6, StrikeKind::Object, 0, 5},
    },
    family::kTrio, family::kScene,
    // The scene: the dropped object strikes in its fall (frame 0), lands
    // and bounces (1 to 6) or, in a scene, waits for its cues (7, 10, 13),
    // draws the outcome (8, 11, 14) and plays a finish (15 to 23); the
    // companion and the cue shots.
    {
        {440, 24, StrikeKind::Object, 0, 0},
        {439, 6},
        {453, 2},
        {454, 2},
        {455, 2},
    });

inline constexpr auto kHolds = RowsJoined<FrameHold>(
    family::kTrioHolds, family::kDropFlash,
    // The drop lets the dropped object fall 480 pixels (some 128 ticks) in
    // frame 8.
    {
        {303, 8, 130},
        {304, 8, 130},
        {305, 8, 130},
    },
    family::kLeapHolds,
    // The dropped object falls in its frame 0.
    {{440, 0, 140}}, family::kFinishHolds);

// The moves that take hold of the opponent: the throw (its carrier holds
// it), the catching shot, the drop's scene, and the leap's long super,
// which holds it from the black flash of its first frame.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 250, .keys = "2 3 6a", .gap = 60},
    {.id = 303, .keys = "6 4 1 3a", .gap = 120, .power = 1000},
    {.id = 314, .keys = "2 1 4 2 1 4c", .gap = 100, .power = 3000, .holdId = 315},
};

// The moves whose outcome is drawn: the family's, and each turn of a scene.
inline constexpr auto kDrawing = RowsJoined<ScriptedMove>(
    family::kDrawing, {{.id = 303, .keys = "6 4 1 3a", .gap = 120, .power = 1000}});

}  // namespace fendro_profile

inline constexpr ClassProfile kFendroProfile = [] {
  ClassProfile p;
  p.dataName = "fendro";
  p.pictureMax = 663;
  fendro_family_profile::FamilyIdentity(p);
  p.rosterIndices = fendro_profile::kRosterIndices;
  p.voices = fendro_profile::kVoices;
  p.sequences = fendro_profile::kSequences;
  p.holds = fendro_profile::kHolds;
  p.quick = fendro_family_profile::kSeizerQuick;
  p.grabs = fendro_profile::kGrabs;
  p.drawing = fendro_profile::kDrawing;
  return p;
}();
