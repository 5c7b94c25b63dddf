// EXtilbor's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace extilbor_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 6},   // brustelk
    {1, 2},   // dov
    {2, 5},   // polv
    {10, 0},  // tilbor
};

inline constexpr uint8_t kRosterIndices[] = {12};

// The projectiles (1), the finishers' release (2), the charge sparks (3) and
// the glow (4).
inline constexpr uint8_t kVoices[] = {1, 2, 3, 4};

// Each sequence at least as long as the furthest frame EXtilbor's code sets,
// repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The air B and C end in the neutral jump's falling frame 7; the back
    // step lifts off on 2, loops 7 and 8 in the air and lands on 9.
    {4, 8},
    {164, 10},
    // The normals strike on one frame each; the crouching C twice.
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 4, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 2},
    {203, 5, StrikeKind::Mid, 2, 2},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 7, StrikeKind::Low, 2, 5},
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 3, 3},
    {209, 6, StrikeKind::Overhead, 4, 4},
    {210, 6, StrikeKind::Mid, 4, 4},
    // The throws take on frame 1; the ground throw's hold slams on 6, the
    // air throw's on 3.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 8},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 5},
    // The dash attacks.
    {230, 4, StrikeKind::Mid, 1, 1},
    {231, 5, StrikeKind::Mid, 3, 3},
    {232, 6, StrikeKind::Mid, 2, 2},
    {233, 4, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 1, 1},
    {235, 5, StrikeKind::Low, 1, 1},
    // The grabs: 250 takes on 2, shows 3 only after a catch and hands over
    // at 4; 252 and 253 take on 6. The hold reads its guesses on 2, the
    // follow-up places the opponent to 6 and reads the next motion at 10.
    {250, 6, StrikeKind::Throw, 2, 2},
    {252, 8, StrikeKind::Throw, 6, 6},
    {253, 8, StrikeKind::AirThrow, 6, 6},
    {254, 4},
    {255, 12},
    {251, 7},
    {257, 4, StrikeKind::Mid, 2, 2},
    {258, 3},
    // The projectile specials throw on 8 and loop 8 and 9; the advancing
    // ones strike from 4 and loop 4 to 7.
    {271, 12},
    {272, 12},
    {273, 12},
    {274, 10, StrikeKind::Mid, 4, 7},
    {275, 10, StrikeKind::Mid, 4, 7},
    {276, 10, StrikeKind::Mid, 4, 7},
    // The chain supers: the barrage loops 2 to 7 and ends at 14; the charge
    // lets go at 7; the leap dives on 4 and lands on 5; the carry loops 5 to
    // 10 and its last two frames until it lands; the waves come in frame 5.
    {300, 16},
    {302, 9},
    {306, 10},
    {307, 7},
    {318, 14},
    {319, 7},
    // The rush grabs rush on 6, loop 8 and 9 and catch on 12; the catches
    // let go at 4.
    {309, 14, StrikeKind::Throw, 12, 12},
    {311, 14, StrikeKind::Throw, 12, 12},
    {313, 14, StrikeKind::Throw, 12, 12},
    {310, 6},
    {312, 6},
    {314, 6},
    {315, 7},
    {316, 7},
    {317, 7},
    {320, 3},
    // The sub-objects. The advancing specials' aura loops 15 to 28 and
    // closes from 29; the carry loops from 5; the waves strike on frame 1.
    {400, 3},
    {401, 4, StrikeKind::Object, 0, 3},
    {402, 4, StrikeKind::Object, 0, 3},
    {403, 4, StrikeKind::Object, 0, 3},
    {404, 31},
    {405, 31},
    {406, 31},
    {407, 3},
    {408, 3},
    {409, 3},
    {410, 3},
    {411, 3},
    {412, 3, StrikeKind::Object, 1, 1},
    {413, 3, StrikeKind::Object, 1, 1},
    {414, 3, StrikeKind::Object, 1, 1},
    {415, 3},
    {416, 7},
    {417, 3},
    {418, 3, StrikeKind::Object, 1, 1},
};

inline constexpr FrameHold kHolds[] = {
    // The hold's guesses are read through its frame 2, the chain's next
    // motion through 306's frame 8.
    {254, 2, 30},
    {306, 8, 30},
    // The charge sparks come until frameTimer 480 of these frames.
    {302, 6, 482},
    {314, 3, 482},
    // The leap rises and falls, hangs through its flash and dives, all in
    // its frame 4: about 560 ticks.
    {307, 4, 600},
    // The waves 60 and 120 ticks into frame 5.
    {316, 5, 62},
    {317, 5, 122},
    {319, 5, 122},
};

// The throws, the air throw and the three grabs.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 252, .keys = "4 1 3a", .gap = 30},
    {.id = 250, .keys = "4 1 3c", .gap = 30},
    {.id = 309, .keys = "2 3 6 2 3 6a", .gap = 60, .power = 1000},
};

// The charge sparks of the rush grab's top catch.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 313, .keys = "2 3 6 2 3 6c", .gap = 60, .power = 3000},
};

}  // namespace extilbor_profile

inline constexpr ClassProfile kEXtilborProfile = [] {
  ClassProfile p;
  p.dataName = "EXtilbor";
  p.pictureMax = 957;
  p.winQuoteCount = 5;
  p.quoteOpponents = extilbor_profile::kQuoteOpponents;
  p.grabPoints[0] = {-12, -58};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {16, -9};
  p.grabPoints[3] = {21, -14};
  p.grabPoints[4] = {33, -26};
  p.rosterIndices = extilbor_profile::kRosterIndices;
  p.voices = extilbor_profile::kVoices;
  p.sequences = extilbor_profile::kSequences;
  p.holds = extilbor_profile::kHolds;
  p.grabs = extilbor_profile::kGrabs;
  p.drawing = extilbor_profile::kDrawing;
  return p;
}();
