// Fendro's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace fendro_profile {

// Quote 10 + entry after beating: brustelk, bix, dolvek and fendroB.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 6},
    {1, 1},
    {2, 7},
    {10, 18},
};

// The ladder's last opponent: never on the select grid.
inline constexpr uint8_t kRosterIndices[] = {24};

// The shots' and waves' cries (0, 1), the bursts (2, 3), the chain (4),
// the drop (5), the scene's outcomes and stages (6 to 9), the standing C
// (10), the specials (11), the catch (12) and the air wave (13).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The flight: taken off in frames 0 to 6, hovering from 7 with its last
// four frames looping; forward and back loop their last two. Any move may
// cut it short.
inline constexpr uint16_t kFreeAirStates[] = {179, 180, 181};

// Each sequence at least as long as the furthest frame fendro's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The run counts its ticks from frame 10 and loops its last eight
    // frames; the brake clears the see-through drawing on frame 1. The back
    // step lands on 12 and loops 10 and 11 in the air. Every class's 180
    // has eight frames (the shared hop back lands on its frame 7).
    {163, 14},
    {178, 2},
    {164, 14},
    {179, 11},
    {180, 8},
    {181, 3},
    // The normals: armed at their strike frame.
    {200, 4, StrikeKind::Mid, 2, 3},
    {201, 4, StrikeKind::Mid, 2, 3},
    {202, 4, StrikeKind::Mid, 2, 3},
    {203, 7, StrikeKind::Mid, 4, 5},
    {204, 3, StrikeKind::Mid, 1, 2},
    {205, 4, StrikeKind::Low, 2, 3},
    {206, 6, StrikeKind::Low, 1, 3},  // frames 2 and 3 repeat while fast
    {207, 4, StrikeKind::Overhead, 2, 3},
    {208, 4, StrikeKind::Overhead, 2, 3},
    {209, 10, StrikeKind::Overhead, 1, 7},  // frames 5 to 7 three times
    {210, 11, StrikeKind::Overhead, 1, 8},  // its effect loops until frame 9
    // The throw takes hold on frame 1; the follow-through waits in frame 3
    // until the carried opponent is thrown off.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6},
    // The dash attacks.
    {230, 4, StrikeKind::Mid, 1, 2},
    {231, 5, StrikeKind::Mid, 3, 4},
    {232, 7, StrikeKind::Mid, 4, 5},
    // The specials: the shots leave on frame 9 (7 in the air), the volley
    // on 5 and loops 6 to 8 (8 to 10 in the air); the waves on 6 (7 in the
    // air); the bursts on 9 and 14; the rising attacks loop 4 to 6.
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
    // The salvo flashes on 3 and launches on 5, looping 5 and 6; the drop
    // flashes on 7 and lets go on 8; the scenes run to their end frames 21
    // and 30.
    {300, 8},
    {301, 8},
    {302, 8},
    {303, 10},
    {304, 10},
    {305, 10},
    {306, 21},
    {307, 30},
    {308, 30},
    // The leap flashes on 1, leaps on 3, comes down in 7 onto 9 and hands
    // over on 13; the long super hops from 2 and loops its last two; the
    // chain flashes on 4, loops 4 to 6 and lets go on 9.
    {314, 14, StrikeKind::Mid, 3, 7},
    {315, 4},
    {316, 10},
    // The sub-objects: plain and attached effects.
    {400, 2},
    {401, 2},
    {402, 2},
    {404, 2},
    {405, 5},
    {441, 2},
    {442, 2},
    {443, 2},
    {460, 5},
    // The voice effects, the ground waves (each lets the next go on frame
    // 9) and the stampede.
    {406, 3, StrikeKind::Object, 0, 2},
    {437, 4, StrikeKind::Object, 0, 3},
    {459, 4, StrikeKind::Object, 0, 3},
    {408, 11, StrikeKind::Object, 0, 10},
    {409, 11, StrikeKind::Object, 0, 10},
    {410, 11, StrikeKind::Object, 0, 10},
    {411, 4, StrikeKind::Object, 0, 3},
    {412, 4, StrikeKind::Object, 0, 3},
    {413, 4, StrikeKind::Object, 0, 3},
    {414, 4, StrikeKind::Object, 0, 3},
    {415, 4, StrikeKind::Object, 0, 3},
    {416, 4, StrikeKind::Object, 0, 3},
    // The catching shots: wind-up 0 to 3, flight 4 to 36, catch 37 to 39,
    // fade from 40.
    {417, 42, StrikeKind::Object, 4, 36},
    {418, 42, StrikeKind::Object, 4, 36},
    {419, 42, StrikeKind::Object, 4, 36},
    {420, 42, StrikeKind::Object, 4, 36},
    // The fan shots fly in frame 0 and tumble in the rest; the chain loops
    // 3 and 4 and lets the next go on 4.
    {444, 4, StrikeKind::Object, 0, 3},
    {445, 4, StrikeKind::Object, 0, 3},
    {446, 4, StrikeKind::Object, 0, 3},
    {447, 4, StrikeKind::Object, 0, 3},
    {448, 4, StrikeKind::Object, 0, 3},
    {449, 4, StrikeKind::Object, 0, 3},
    {450, 4, StrikeKind::Object, 0, 3},
    {451, 4, StrikeKind::Object, 0, 3},
    {452, 6, StrikeKind::Object, 0, 5},
    // The throw's trio: a pose, the jump (1), the carry (2), the run (3 to
    // 5), the throw-off (6, 7) and the run off (its last three frames).
    {456, 11},
    {457, 11},
    {458, 11},
    // The long super's pieces: the backdrop, the risers, the shots and the
    // seizer, which strikes from frame 2 and flashes in frame 4.
    {434, 2},
    {421, 4, StrikeKind::Object, 0, 3},
    {422, 4, StrikeKind::Object, 0, 3},
    {423, 4, StrikeKind::Object, 0, 3},
    {424, 4, StrikeKind::Object, 0, 3},
    {425, 4, StrikeKind::Object, 0, 3},
    {426, 4, StrikeKind::Object, 0, 3},
    {428, 4, StrikeKind::Object, 0, 3},
    {429, 4, StrikeKind::Object, 0, 3},
    {430, 4, StrikeKind::Object, 0, 3},
    {431, 4, StrikeKind::Object, 0, 3},
    {432, 4, StrikeKind::Object, 0, 3},
    {438, 6, StrikeKind::Object, 2, 3},
    // The scene: the dropped object strikes in its fall (frame 0), lands
    // and bounces (1 to 6) or, in a scene, waits for its cues (7, 10, 13),
    // draws the outcome (8, 11, 14) and plays a finish (15 to 23); the
    // companion and the cue shots.
    {440, 24, StrikeKind::Object, 0, 0},
    {439, 6},
    {453, 2},
    {454, 2},
    {455, 2},
};

inline constexpr FrameHold kHolds[] = {
    // The throw's follow-through waits for the carried opponent to be
    // thrown off: the jump, the carry down and the run to 160 away.
    {221, 3, 400},
    // The trio's jump lasts until the carrier is above the opponent, the
    // carry until they land.
    {456, 1, 150},
    {457, 1, 150},
    {458, 1, 150},
    {456, 2, 150},
    {457, 2, 150},
    {458, 2, 150},
    // The drop flashes on frame 7, whose freeze holds the dropped object
    // still, and lets it fall 480 pixels (some 128 ticks) in frame 8.
    {303, 7, 120},
    {304, 7, 120},
    {305, 7, 120},
    {303, 8, 130},
    {304, 8, 130},
    {305, 8, 130},
    // The leap is in the air for 50 ticks from frame 3 and comes down in
    // frame 7.
    {314, 7, 60},
    // The long super's frame 0 reaches the count of 400 before its black
    // flash 30 ticks from the end; its frame 1 outlasts the seizer's 150
    // ticks and the seizer itself.
    {315, 0, 429},
    {315, 1, 540},
    // The seizer holds the opponent in frame 2 until it lies on the ground.
    {438, 2, 45},
    // The dropped object falls in its frame 0; it waits for the cue shots
    // in 7, 10 and 13, draws and strikes in 8 and 11 by their 346th tick
    // and in 14 by its 796th; the finishes fade 15 ticks before their end.
    {440, 0, 140},
    {440, 7, 200},
    {440, 8, 346},
    {440, 10, 200},
    {440, 11, 346},
    {440, 13, 200},
    {440, 14, 796},
    {440, 17, 20},
    {440, 20, 20},
    {440, 23, 20},
};

// The seizer must end on the stage: its moving frames are quick, its hold
// ends within 90 ticks.
inline constexpr FrameQuick kQuick[] = {
    {438, 0, 1, 30},
    {438, 2, 3, 90},
    {438, 4, 5, 30},
};

// The moves that take hold of the opponent: the throw (its carrier holds
// it), the catching shot, the drop's scene, and the leap's long super,
// which holds it from the black flash of its first frame.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 250, .keys = "2 3 6a", .gap = 60},
    {.id = 303, .keys = "6 4 1 3a", .gap = 120, .power = 1000},
    {.id = 314, .keys = "2 1 4 2 1 4c", .gap = 100, .power = 3000, .holdId = 315},
};

// The moves whose outcome is drawn: where the strong rising attack's
// pillars rise, where the salvo's runners start and how fast they run, and
// each turn of a scene.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 261, .keys = "6 2 3c", .gap = 60, .heat = 500},
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
    {.id = 303, .keys = "6 4 1 3a", .gap = 120, .power = 1000},
};

}  // namespace fendro_profile

inline constexpr ClassProfile kFendroProfile = [] {
  ClassProfile p;
  p.dataName = "fendro";
  p.pictureMax = 663;
  p.winQuoteCount = 6;
  p.quoteOpponents = fendro_profile::kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.rosterIndices = fendro_profile::kRosterIndices;
  p.voices = fendro_profile::kVoices;
  p.sequences = fendro_profile::kSequences;
  p.holds = fendro_profile::kHolds;
  p.quick = fendro_profile::kQuick;
  p.freeAirStates = fendro_profile::kFreeAirStates;
  p.grabs = fendro_profile::kGrabs;
  p.drawing = fendro_profile::kDrawing;
  return p;
}();
