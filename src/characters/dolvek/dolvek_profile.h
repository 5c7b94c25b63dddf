// Dolvek's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace dolvek_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},   // bix
    {1, 11},  // vut
    {2, 18},  // fendroB
    {3, 7},   // dolvek itself
};

inline constexpr uint8_t kRosterIndices[] = {7};

// A volley's shard bouncing (1); the walks and jumps are silent.
inline constexpr uint8_t kVoices[] = {1};

// Each sequence at least as long as the furthest frame dolvek's code sets or
// waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The shared states played further: the jumps take off at frame 3 and
    // land from 4, the power burst sets its fall at frame 18, the slide
    // holds frame 5, the hop back comes down on frame 10.
    {4, 5},
    {5, 5},
    {6, 5},
    {14, 5},
    {15, 5},
    {16, 5},
    {162, 19},
    {163, 5},
    {164, 6},
    {178, 2},
    {180, 11},
    // The normals: armed on their active frame, hits cleared below frame 3.
    {200, 4, StrikeKind::Mid, 2, 2},
    {201, 5, StrikeKind::Mid, 3, 3},
    {202, 6, StrikeKind::Mid, 4, 4},
    {203, 10, StrikeKind::Mid, 4, 4},  // frames 5 to 7 go round from frame 8
    {204, 3, StrikeKind::Mid, 1, 1},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 7, StrikeKind::Low, 3, 4},  // the slide loops frames 3 and 4
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 2, 3},
    {209, 4, StrikeKind::Overhead, 2, 2},  // also entered at frame 2 after the air throw
    // The throw grabs at frame 1 and is carried through to frame 4.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6},
    // The run's attacks; C with down hops from frame 3 and lands on 15.
    {230, 4, StrikeKind::Mid, 2, 2},
    {231, 4, StrikeKind::Mid, 2, 2},
    {232, 5, StrikeKind::Mid, 3, 3},
    {233, 6, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 2, 2},
    {235, 17, StrikeKind::Overhead, 7, 7},
    // The air throw catches at frame 1, its carry runs frames 1 to 6.
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 8},
    // The flip kicks: B armed from frame 2, every one on the dive (13, 14);
    // the EX one also on its rise and its second hop at 18.
    {250, 15, StrikeKind::Mid, 13, 14},
    {251, 15, StrikeKind::Mid, 2, 4},
    {251, 15, StrikeKind::Mid, 13, 14},
    {252, 20, StrikeKind::Mid, 6, 14},
    {252, 20, StrikeKind::Mid, 18, 19},
    {253, 3},
    // The projectiles leave at frame 3.
    {254, 5},
    {255, 5},
    {256, 5},
    // The catches take hold on the way up (frames 5 and 6) and carry
    // through frames 8 to 13; the EX grab takes hold at frame 4.
    {257, 14, StrikeKind::AirThrow, 5, 6},
    {260, 14, StrikeKind::AirThrow, 5, 6},
    {258, 6, StrikeKind::Throw, 4, 4},
    {259, 8, StrikeKind::Mid, 6, 7},  // after the release, one hit left
    // The counter stance's guard point at frame 3 and its answer.
    {261, 5, StrikeKind::GuardPoint, 3, 3},
    {262, 5, StrikeKind::Mid, 3, 3},
    // The supers: the air supers lift at 9 and loop 10 to 12 while rising,
    // the volleys loop 4 to 10, the pulls 5 to 7 and grab there; the
    // follow-throughs lift and slam from frame 1 on, 309 lands at 14, 310
    // loops 29 to 31 up to 32, 311 strikes at 16; the secret's guard point
    // is on frame 2, its strike hits at 2 and 8.
    {300, 14},
    {301, 14},
    {302, 14},
    {303, 12},
    {304, 12},
    {305, 12},
    {306, 9, StrikeKind::Throw, 5, 7},
    {307, 9, StrikeKind::Throw, 5, 7},
    {308, 9, StrikeKind::Throw, 5, 7},
    {309, 15},
    {310, 33},
    {311, 17, StrikeKind::Mid, 7, 9},
    {312, 13, StrikeKind::Mid, 2, 2},
    {312, 13, StrikeKind::Mid, 8, 8},
    {313, 5, StrikeKind::GuardPoint, 2, 2},
    // The sub-objects that strike: the column pieces and their hitters, the
    // projectiles, the emitter's hitters and the volley's shards.
    {400, 3},
    {401, 3},
    {402, 3},
    {403, 2, StrikeKind::Object, 0, 1},
    {404, 2},
    {405, 1, StrikeKind::Object, 0, 0},
    {406, 4, StrikeKind::Object, 0, 3},
    {407, 4, StrikeKind::Object, 0, 3},
    {408, 2, StrikeKind::Object, 0, 1},
    {409, 3},
    {410, 4},
    {411, 2, StrikeKind::Object, 0, 0},
    {412, 2},
    {413, 2, StrikeKind::Object, 0, 0},
    {414, 2},
    {415, 2, StrikeKind::Object, 0, 0},
    {416, 2},
    {417, 2},
    {418, 3},
    {419, 2, StrikeKind::Object, 0, 1},
    {421, 2},
    {422, 1, StrikeKind::Object, 0, 0},
    {423, 2, StrikeKind::Object, 0, 1},
    {425, 2},
    {426, 1, StrikeKind::Object, 0, 0},
};

inline constexpr FrameHold kHolds[] = {
    // The brake lasts while the run's 2.0 wears off at 0.03 a tick.
    {178, 0, 67},
    // The run's hop is in the air for about 94 ticks from frame 3.
    {235, 14, 30},
    // Eleven passes of frames 5 and 6 outlast the catches' rise (68 ticks
    // at the most).
    {257, 5, 6},
    {260, 5, 6},
    // The air supers fall in their last frame until they land (the fall
    // from their highest lasts up to about 300 ticks); the level 1
    // follow-through's leap (about 93 ticks) comes down in frame 13.
    {300, 13, 320},
    {301, 13, 320},
    {302, 13, 320},
    {309, 13, 93},
    // The secret super's stance outlasts the freeze of its own flash (120
    // ticks) before its guard point, which waits for a blow.
    {313, 1, 120},
    {313, 2, 60},
    // A volley shard comes down and bounces in its first frame.
    {411, 0, 120},
    {413, 0, 120},
    {415, 0, 120},
};

// The throws, the catches that take an opponent in the air (the EX one
// slams it), and the pulls that draw the opponent in and hold it.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 257, .keys = "6 2 3a", .gap = 40, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 260, .keys = "6 2 3b", .gap = 40, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 258, .keys = "6 2 3c", .gap = 40, .heat = 1000, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 306, .keys = "6 3 1 6 3 1a", .gap = 120, .power = 1000},
    {.id = 307, .keys = "6 3 1 6 3 1b", .gap = 120, .power = 2000},
    {.id = 308, .keys = "6 3 1 6 3 1c", .gap = 120, .power = 3000},
};

// The volley's shards and the sparks on the body the level 3 pull shakes.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 303, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
    {.id = 308, .keys = "6 3 1 6 3 1c", .gap = 120, .power = 3000},
};

}  // namespace dolvek_profile

inline constexpr ClassProfile kDolvekProfile = [] {
  ClassProfile p;
  p.dataName = "dolvek";
  p.pictureMax = 469;
  p.winQuoteCount = 5;
  p.quoteOpponents = dolvek_profile::kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.grabPoints[2] = {17, -6};
  p.grabPoints[3] = {7, -25};
  p.grabPoints[4] = {27, -25};
  p.rosterIndices = dolvek_profile::kRosterIndices;
  p.voices = dolvek_profile::kVoices;
  p.sequences = dolvek_profile::kSequences;
  p.holds = dolvek_profile::kHolds;
  p.grabs = dolvek_profile::kGrabs;
  p.drawing = dolvek_profile::kDrawing;
  return p;
}();
