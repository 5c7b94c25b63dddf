// Welta's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace welta_profile {

// Quote 10 + entry after beating: bix, brustelk and cubrin.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},
    {1, 6},
    {2, 23},
};

// The ladder's last opponent with the extra content: never on the grid.
inline constexpr uint8_t kRosterIndices[] = {19};

// The jumps and hops (0), the palm strikes (1), the waves and shots (2),
// the waves' impact (3), the rain (5) and the secret super's stages (9 to
// 12).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 5, 9, 10, 11, 12};

// The float-fall and the air moves: any move may cut them short.
inline constexpr uint16_t kFreeAirStates[] = {10, 17, 18, 19, 20, 165, 166};

// Each sequence at least as long as the furthest frame welta's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The stand and the walks carry their frame from one to the other, so
    // the three have the same length. The jumps take off at 3 and fall
    // from 7; the air jumps take off at 3.
    {0, 8},
    {4, 9},
    {5, 9},
    {6, 9},
    {14, 5},
    {15, 5},
    {16, 5},
    // The float-fall loops; the air moves take off at 2 or 3.
    {10, 4},
    {17, 6},
    {18, 6},
    {19, 6},
    {20, 6},
    {165, 6},
    {166, 6},
    // The hop forward takes off at 3, loops 5 and 6 in the air and lands
    // on 7; the hop back takes off at 2 and holds its last frame.
    {163, 9},
    {164, 5},
    // The normals.
    {200, 4, StrikeKind::Mid, 2, 2},
    {201, 5, StrikeKind::Mid, 3, 3},
    {202, 6, StrikeKind::Mid, 4, 4},
    {203, 8, StrikeKind::Mid, 4, 4},
    {204, 3, StrikeKind::Low, 1, 1},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 6, StrikeKind::Low, 1, 3},
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 2, 3},
    {209, 4, StrikeKind::Overhead, 1, 1},
    // The specials: the palm strikes at 4 (251 also from its first tick),
    // the rising hits from 1 (257 passes frames 0 to 7 six times, strikes
    // again at 9), the waves and the shots leave from the sub-objects.
    {250, 7, StrikeKind::Mid, 4, 4},
    {251, 7, StrikeKind::Mid, 0, 0},
    {251, 7, StrikeKind::Mid, 4, 4},
    {253, 7, StrikeKind::Mid, 4, 4},
    {256, 6, StrikeKind::Mid, 1, 5},
    {257, 11, StrikeKind::Mid, 0, 10},
    {259, 3},
    {263, 12},
    {264, 12},
    {265, 12},
    {266, 10},
    {267, 10},
    // The supers: the rain loops 14 to 16; the ground burst loops 11 and
    // 12; 304 stands a moment and ends; the air burst strikes from 426;
    // the secret super's early blows from 4 to 26 and its last from 53,
    // then the last two frames until it lands.
    {300, 18},
    {303, 15, StrikeKind::Mid, 11, 12},
    {304, 3},
    {306, 12},
    {309, 58, StrikeKind::Mid, 4, 26},
    {309, 58, StrikeKind::Mid, 53, 55},
    // The sub-objects. The waves play 0 to 7 twice, drop on 8 and land on
    // 9; the rain's pieces start on a drawn frame of 0 to 14; the secret
    // super's screen piece jumps to 108.
    {400, 11},
    {401, 11},
    {402, 11},
    {403, 4, StrikeKind::Object, 0, 1},
    {404, 4},
    {405, 4},
    {406, 4, StrikeKind::Object, 0, 3},
    {409, 4},
    {415, 4, StrikeKind::Object, 0, 3},
    {416, 15, StrikeKind::Object, 0, 14},
    {417, 15, StrikeKind::Object, 0, 14},
    {418, 11},
    {420, 4},
    {421, 4},
    {422, 4},
    {423, 4},
    {424, 4},
    {425, 4},
    {426, 4, StrikeKind::Object, 0, 0},
    {427, 6},
    {428, 4},
    {429, 6},
    {430, 4, StrikeKind::Object, 0, 3},
    {431, 4},
    {432, 4},
    {433, 112},
    {434, 4},
    {435, 4},
    {436, 4},
    {437, 4},
    {438, 4},
    {439, 4},
    {440, 4},
    {441, 4},
    {442, 4},
    {443, 4},
    {444, 4},
    {445, 4},
    {446, 4},
    {447, 4},
    {448, 4},
};

inline constexpr FrameHold kHolds[] = {
    // The hop forward's air frames outlast its flight of about 100 ticks.
    {163, 5, 60},
    {163, 6, 60},
};

// The secret super rises fast from 51: its last blow comes soon after, while
// it is still near the ground.
inline constexpr FrameQuick kQuick[] = {
    {309, 51, 52, 3},
};

// The rain: which pieces fall, where, how fast and from which frame.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 300, .keys = "2 3 6 2 3 6c", .gap = 120, .power = 3000},
};

}  // namespace welta_profile

inline constexpr ClassProfile kWeltaProfile = [] {
  ClassProfile p;
  p.dataName = "welta";
  p.pictureMax = 1238;
  p.winQuoteCount = 4;
  p.quoteOpponents = welta_profile::kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.grabPoints[2] = {17, -6};
  p.grabPoints[3] = {7, -25};
  p.grabPoints[4] = {27, -25};
  p.rosterIndices = welta_profile::kRosterIndices;
  p.voices = welta_profile::kVoices;
  p.sequences = welta_profile::kSequences;
  p.holds = welta_profile::kHolds;
  p.quick = welta_profile::kQuick;
  p.freeAirStates = welta_profile::kFreeAirStates;
  p.drawing = welta_profile::kDrawing;
  return p;
}();
