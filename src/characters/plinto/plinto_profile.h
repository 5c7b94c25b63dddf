// Plinto's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace plinto_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},   // bix
    {1, 2},   // dov
    {10, 9},  // plinto itself
};

inline constexpr uint8_t kRosterIndices[] = {9};

// Plinto's voices.
inline constexpr uint8_t kVoiceSlam = 0;       // a carry slams the opponent
inline constexpr uint8_t kVoiceThrowShot = 1;  // a projectile thrown
inline constexpr uint8_t kVoiceCatch = 2;      // the stance catches a move
inline constexpr uint8_t kVoiceRush = 3;       // each strike of a rush
inline constexpr uint8_t kVoiceFalling = 5;    // a falling object comes down
inline constexpr uint8_t kVoiceRising = 6;     // the rising strikes
inline constexpr uint8_t kVoiceCounter = 7;    // the counter's effect
inline constexpr uint8_t kVoiceDive = 8;       // the diving kicks
inline constexpr uint8_t kVoiceDiveEx = 9;     // the EX diving kick
inline constexpr uint8_t kVoiceSpin = 10;      // the air throw's spins
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// Each sequence at least as long as the furthest frame plinto's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // States plinto plays its own way: the power burst falls from frame 19,
    // the forward dash takes off on frame 3 and loops the two frames after
    // it, the back step lands on frame 5 and plays on from there, the
    // slowdown.
    {162, 20},
    {163, 6},
    {164, 7},
    {178, 3},
    // The normals: armed on their strike frame.
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 4, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 2},
    {203, 9, StrikeKind::Mid, 2, 3},  // two hits, either may land up to frame 7
    {203, 9, StrikeKind::Mid, 5, 6},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 5, StrikeKind::Low, 2, 2},
    {206, 5, StrikeKind::Mid, 2, 2},
    {207, 4, StrikeKind::Overhead, 1, 1},
    {208, 5, StrikeKind::Overhead, 2, 2},
    {209, 6, StrikeKind::Overhead, 2, 3},  // also entered at frame 2 by a missed air throw
    // The throws grab on their one live frame.
    {220, 4, StrikeKind::Throw, 2, 2},
    {221, 5},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 8},  // lands from frame 6, its last two frames looping until then
    // The projectile throws release at frame 4 (252 again at 8).
    {250, 6},
    {251, 6},
    {252, 10},
    // The carrying grabs: the run from 4, the grab on 5 and 6, the carry on
    // 7 and 8, the slam's pose 9 to 11, the hop back 12 to 18, the slide.
    {253, 21, StrikeKind::Throw, 5, 6},
    {254, 21, StrikeKind::Throw, 5, 6},
    {255, 21, StrikeKind::Throw, 5, 6},
    // The stance's guard point: a move caught before frame 6 is remembered.
    {256, 8, StrikeKind::GuardPoint, 1, 5},
    // The counter leaps from frame 3 and lands on frame 8.
    {258, 10, StrikeKind::Mid, 2, 5},
    // The diving kicks dive from frame 3, land on 7.
    {259, 9, StrikeKind::Overhead, 3, 6},
    {260, 9, StrikeKind::Overhead, 3, 6},
    {261, 9, StrikeKind::Overhead, 3, 6},
    {262, 6, StrikeKind::Mid, 3, 4},
    {263, 10, StrikeKind::Mid, 4, 5},
    {263, 10, StrikeKind::Mid, 8, 9},
    {264, 17, StrikeKind::Mid, 4, 5},
    {264, 17, StrikeKind::Mid, 8, 9},
    {264, 17, StrikeKind::Mid, 15, 16},
    // The air projectile throws release at frame 5 and loop 7 and 8.
    {265, 10},
    {266, 10},
    {267, 10},
    {268, 5},  // the bounce lands from frame 4
    {299, 21},  // the stance's throw plays to its stamp on frame 19
    // The carrying supers as the grabs.
    {300, 21, StrikeKind::Throw, 5, 6},
    {301, 21, StrikeKind::Throw, 5, 6},
    {302, 21, StrikeKind::Throw, 5, 6},
    // The rushes loop frames 17 to 21.
    {306, 24},
    {307, 24},
    {308, 24},
    // The grab supers grab on frame 5 and loop 10 and 11; the holds loop 4
    // and 5, throw on 6 and loop 7 and 8.
    {309, 14, StrikeKind::Throw, 5, 5},
    {310, 11},
    {311, 14, StrikeKind::Throw, 5, 5},
    {312, 11},
    {313, 14, StrikeKind::Throw, 5, 5},
    {314, 11},
    // The secret super drops on frames 11 and 12 and recovers from 13; the
    // stomps run to frame 28.
    {315, 15, StrikeKind::Throw, 11, 12},
    {316, 30},
    // The sub-objects.
    {400, 2},
    {401, 4, StrikeKind::Object, 0, 3},  // the projectiles loop
    {402, 4, StrikeKind::Object, 0, 3},
    {403, 2},
    {404, 2},
    {405, 4},
    {406, 4, StrikeKind::Object, 0, 3},
    {407, 4, StrikeKind::Object, 0, 3},
    // The rush parts burst on frame 5, repeat 4 to 8 and end from 10.
    {408, 12, StrikeKind::Object, 5, 8},
    {409, 12, StrikeKind::Object, 5, 8},
    {410, 12, StrikeKind::Object, 5, 8},
    {411, 12, StrikeKind::Object, 5, 8},
    {412, 12, StrikeKind::Object, 5, 8},
    {413, 12, StrikeKind::Object, 5, 8},
    {414, 4},
    {415, 4},
    {416, 5, StrikeKind::Object, 0, 4},  // strikes as it falls, bursts on frame 3
    {417, 4},
    {419, 4, StrikeKind::Object, 0, 3},
    {420, 4, StrikeKind::Object, 0, 3},
    {421, 4},
    {422, 3},
};

inline constexpr FrameHold kHolds[] = {
    // Off the wall the carries hop back through frames 12 to 18 and must be
    // down before frame 19: the hop lasts 86 ticks, which frame 18 alone
    // outlasts.
    {253, 18, 88},
    {254, 18, 88},
    {255, 18, 88},
    {300, 18, 88},
    {301, 18, 88},
    {302, 18, 88},
    // The supers that slam again turn back when the pose at the wall has
    // lasted 90 ticks.
    {301, 11, 90},
    {302, 11, 90},
    // The counter's leap from frame 3 lasts 134 ticks and must land before
    // frame 8; the rising strikes' leap from frame 4 lasts 60 and must land
    // before frame 8.
    {258, 7, 135},
    {263, 7, 62},
    {264, 7, 62},
};

// The throws, the carrying grabs, the carrying supers (the button after
// the half circle), the grab supers (the button on its forward step), the
// secret super's drop and the stance's throw.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 253, .keys = "4 1 3a", .gap = 80},
    {.id = 254, .keys = "4 1 3b", .gap = 80},
    {.id = 255, .keys = "4 1 3c", .gap = 80, .heat = 1000},
    {.id = 300, .keys = "2 1 4 3 6 a", .gap = 80, .power = 1000},
    {.id = 301, .keys = "2 1 4 3 6 b", .gap = 80, .power = 2000},
    {.id = 302, .keys = "2 1 4 3 6 c", .gap = 80, .power = 3000},
    {.id = 309, .keys = "2 1 4 3 6a", .gap = 40, .power = 1000},
    {.id = 311, .keys = "2 1 4 3 6b", .gap = 40, .power = 2000},
    {.id = 313, .keys = "2 1 4 3 6c", .gap = 40, .power = 3000},
    {.id = 315, .keys = "2 5 a 2 5 b", .gap = 40, .power = 3000, .life = 3000},
    // The stance catching the opponent's blow and throwing it.
    {.id = 256, .keys = "2 1 4a", .gap = 50, .opponentKeys = "5*3 b"},
};

// The carrying super's dust and the grab super's hold.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 300, .keys = "2 1 4 3 6 a", .gap = 80, .power = 1000},
    {.id = 309, .keys = "2 1 4 3 6a", .gap = 40, .power = 1000},
};

}  // namespace plinto_profile

inline constexpr ClassProfile kPlintoProfile = [] {
  ClassProfile p;
  p.dataName = "plinto";
  p.pictureMax = 571;
  p.winQuoteCount = 5;
  p.quoteOpponents = plinto_profile::kQuoteOpponents;
  p.grabPoints[0] = {0, -64};
  p.grabPoints[1] = {19, 0};
  p.grabPoints[2] = {-24, -13};
  p.grabPoints[3] = {12, -16};
  p.grabPoints[4] = {21, -47};
  p.rosterIndices = plinto_profile::kRosterIndices;
  p.voices = plinto_profile::kVoices;
  p.sequences = plinto_profile::kSequences;
  p.holds = plinto_profile::kHolds;
  p.grabs = plinto_profile::kGrabs;
  p.drawing = plinto_profile::kDrawing;
  return p;
}();
