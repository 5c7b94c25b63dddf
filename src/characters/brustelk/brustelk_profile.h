// Brustelk's profile: its identity, and what its moves and sub-objects ask
// of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace brustelk_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 0},   // tilbor
    {1, 5},   // polv
    {2, 10},  // hoskel
    {3, 1},   // bix
    {10, 6},  // brustelk itself
};

inline constexpr uint8_t kRosterIndices[] = {6};

// The secret super's call (0), the mines and every pop (1), the barrage's
// start (2), the orb's drop and the opening's first flash (3), its lift and
// the opening's second (4), the barrage's chant (5), the spinning supers (6).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6};

// Each sequence at least as long as the furthest frame brustelk's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The meter beside the life bar: its frame and its bar.
    {43, 1},
    {44, 1},
    // The power burst lets go at frame 6 and falls from 17; the hop
    // back-step lands on frame 11; the run's brake wears the run's speed off.
    {162, 18},
    {164, 13},
    {178, 6},
    // The normals: armed at their strike frame, hits cleared below the
    // frame after the last.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 5, StrikeKind::Mid, 1, 3},
    {202, 5, StrikeKind::Mid, 2, 3},
    {203, 6, StrikeKind::Mid, 2, 4},
    {204, 4, StrikeKind::Low, 1, 2},
    {205, 5, StrikeKind::Low, 3, 3},
    {206, 7, StrikeKind::Low, 1, 5},  // six hits, renewed every frame
    {207, 6, StrikeKind::Overhead, 1, 3},  // frames 2 and 3 run four times
    {208, 6, StrikeKind::Overhead, 2, 3},
    {209, 6, StrikeKind::Overhead, 2, 3},  // also entered at frame 2 after a missed air throw
    // The orb slam and the run's down C fly on frames 3 and 4 and land on 5.
    {215, 8, StrikeKind::Mid, 3, 6},
    {216, 7, StrikeKind::Mid, 3, 4},
    // The throws grab at frame 1 only; the holds hop back and fall from
    // frames 14 and 15 (221) and turn about at 9 (249).
    {220, 4, StrikeKind::Throw, 1, 1},
    {221, 18},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 11},
    // The run's attacks.
    {230, 5, StrikeKind::Mid, 1, 2},
    {231, 5, StrikeKind::Mid, 2, 3},
    {232, 5, StrikeKind::Mid, 2, 3},
    {233, 5, StrikeKind::Low, 1, 2},
    {234, 10, StrikeKind::Overhead, 6, 8},
    {235, 8, StrikeKind::Low, 3, 6},
    // The rising attacks jump at 2 (and 5, and 11) and land at 7, 11, 22.
    {250, 9, StrikeKind::Mid, 1, 6},
    {251, 13, StrikeKind::Mid, 1, 10},
    {252, 24, StrikeKind::Mid, 1, 21},
    // The mines, the orb throws and orders.
    {255, 6},
    {256, 6},
    {257, 6},
    {260, 3},
    {261, 3},
    {262, 3},
    {263, 2},
    {267, 7},
    {268, 6},
    {269, 7},
    {273, 4},
    {274, 4},
    {275, 3},
    {276, 3},
    {277, 3},
    // The jumping slams: the light one strikes from its landing's frame 7,
    // the others also as they leap (the EX one from its frame 2).
    {270, 9, StrikeKind::Mid, 7, 8},
    {271, 9, StrikeKind::Mid, 3, 4},
    {271, 9, StrikeKind::Mid, 7, 8},
    {272, 9, StrikeKind::Mid, 2, 4},
    {272, 9, StrikeKind::Mid, 7, 8},
    // The rushes run from frame 3; their recovery is frame 11 (19) with the
    // thud a frame later.
    {300, 14, StrikeKind::Mid, 3, 10},
    {301, 22, StrikeKind::Mid, 3, 18},
    {302, 22, StrikeKind::Mid, 3, 18},
    // The holds: the final blows at 9, 15 and 20, the hop and the fall.
    {303, 17},
    {304, 22},
    {305, 27},
    // The trigger goes off at frame 15, the comet leaves at frame 13.
    {306, 16},
    {307, 6},
    {308, 14},
    {310, 3},
    // The secret super loops frames 8 and 9 back from 10.
    {312, 12},
    {313, 8},
    {314, 8},
    {315, 8},
    // The sub-objects.
    {400, 2},
    {401, 2},
    {402, 2},
    {403, 2},
    {404, 2},
    {405, 16, StrikeKind::Object, 14, 15},  // armed at its frame 14
    {406, 2},
    {407, 2},
    {408, 2},
    {409, 2},
    {410, 8},  // the trail lays its mines at frame 6
    {411, 4, StrikeKind::Object, 0, 3},
    {412, 4, StrikeKind::Object, 0, 3},
    {413, 4, StrikeKind::Object, 0, 3},
    {414, 6},
    {415, 2},
    {416, 6},
    {417, 1},
    {418, 1},
    {419, 1},
    {420, 1},
    {421, 1},
    {422, 1},
    {423, 1},
    {424, 1},
    {425, 1},
    {426, 1},
    {427, 1},
    {428, 1},
    {429, 1},
    {430, 1},
    {431, 1},
    {432, 1},
    {433, 1},
    {434, 1},
    {435, 1},
    {436, 1},
    {437, 1},
    {438, 1},
    {439, 1},
    {440, 1},
    {441, 1},
    {442, 1},
    {443, 1},
    {444, 1},
    {445, 1},
    {446, 1},
    {447, 42},  // its frames 25 and 40 release the secret super's loops
    {448, 2},
    {449, 2},
    {450, 12, StrikeKind::Object, 1, 11},
    {451, 12, StrikeKind::Object, 1, 11},
    {452, 12, StrikeKind::Object, 1, 11},
    {453, 2},
};

inline constexpr FrameHold kHolds[] = {
    // The rising attacks look for the ground on one frame only: it outlasts
    // the highest jump.
    {250, 6, 100},
    {251, 10, 100},
    // The hop back-step is in the air through its frame 3.
    {164, 3, 50},
    // The trigger's blast must come after the flash's freeze, or the mines
    // it sets off stay frozen until the blast is over.
    {306, 4, 130},
    // The mines live their sequence 11 to 17 times: long enough to glide to
    // rest and hover a while.
    {400, 0, 30},
    {402, 0, 30},
    {406, 0, 30},
    {407, 0, 30},
    {408, 0, 30},
    {409, 0, 30},
    {415, 0, 30},
    {449, 0, 30},
    // A barrage piece's flight is one frame, longer than its way in, its
    // crawl and its way out.
    {418, 0, 131},
    {419, 0, 131},
    {420, 0, 131},
    {421, 0, 131},
    {422, 0, 131},
    {423, 0, 131},
    {424, 0, 131},
    {425, 0, 131},
    {426, 0, 131},
    {427, 0, 131},
    {428, 0, 131},
    {429, 0, 131},
    {430, 0, 131},
    {431, 0, 131},
    {432, 0, 131},
    {433, 0, 131},
    {434, 0, 131},
    {435, 0, 131},
    {436, 0, 131},
    {437, 0, 131},
    {438, 0, 131},
    {439, 0, 131},
    {440, 0, 131},
    {441, 0, 131},
    {442, 0, 131},
    {443, 0, 181},
    {444, 0, 181},
    {445, 0, 541},
    {446, 0, 301},
};

// The throws, and the supers that catch a close opponent and hold it.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*5 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 60, .power = 1000},
    {.id = 301, .keys = "2 3 6 2 3 6b", .gap = 60, .power = 2000},
    {.id = 302, .keys = "2 3 6 2 3 6c", .gap = 60, .power = 3000},
};

}  // namespace brustelk_profile

inline constexpr ClassProfile kBrustelkProfile = [] {
  ClassProfile p;
  p.dataName = "brustelk";
  p.pictureMax = 716;
  p.winQuoteCount = 5;
  p.quoteOpponents = brustelk_profile::kQuoteOpponents;
  p.grabPoints[0] = {-2, -61};
  p.grabPoints[1] = {21, 0};
  p.grabPoints[2] = {12, -5};
  p.grabPoints[3] = {22, -18};
  p.grabPoints[4] = {25, -23};
  p.rosterIndices = brustelk_profile::kRosterIndices;
  p.voices = brustelk_profile::kVoices;
  p.sequences = brustelk_profile::kSequences;
  p.holds = brustelk_profile::kHolds;
  p.grabs = brustelk_profile::kGrabs;
  return p;
}();
