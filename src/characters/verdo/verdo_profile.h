// Verdo's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace verdo_profile {

// Quote 10 + entry after beating: dov, vut, bix, fendroB, and verdo itself
// (roster entry 4 only: the second verdo entry, 16, is not listed).
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 2},
    {1, 11},
    {2, 1},
    {3, 18},
    {4, 4},
};

inline constexpr uint8_t kRosterIndices[] = {4, 16};

// The volley (1), the pillar (2), the rain (3) and the secret super's
// finish (4).
inline constexpr uint8_t kVoices[] = {1, 2, 3, 4};

// Each sequence at least as long as the furthest frame verdo's code sets or
// waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The back step lands on frame 13 and plays its landing out; the brake
    // lasts as long as a run's speed; the hop back lands on 13 and loops 11
    // and 12 in the air.
    {164, 16},
    {178, 8},
    {180, 16},
    // The normals: armed at their strike frame, hits cleared below the
    // bound.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 3, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 4},
    {203, 11, StrikeKind::Mid, 5, 9},  // frames 7 to 9 played three times
    {204, 4, StrikeKind::Mid, 1, 2},
    {205, 6, StrikeKind::Low, 3, 4},
    {206, 6, StrikeKind::Low, 3, 4},
    {207, 4, StrikeKind::Overhead, 1, 2},
    {208, 4, StrikeKind::Overhead, 2, 3},
    {209, 6, StrikeKind::Overhead, 2, 4},
    {211, 6, StrikeKind::Mid, 3, 4},  // also entered at frame 1 after the air throw
    // The throws take hold on frame 1 only; the slam lands on 5 and throws
    // on 6.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 3},
    {240, 3, StrikeKind::AirThrow, 1, 1},
    {241, 8},
    // The dash attacks; the down C hops from frame 3 and lands on 18.
    {230, 4, StrikeKind::Mid, 1, 2},
    {231, 6, StrikeKind::Mid, 1, 4},
    {232, 4, StrikeKind::Mid, 1, 2},
    {233, 4, StrikeKind::Low, 1, 2},
    {234, 4, StrikeKind::Mid, 2, 3},
    {235, 20, StrikeKind::Overhead, 13, 16},
    // The projectile specials call their projectile on frame 0 (A), 1 (B)
    // or the 30th tick of frame 0 (C).
    {250, 4},
    {251, 4},
    {252, 4},
    // The rising attack repeats frames 3 to 6, loops 9 and 10 in the air
    // and lands on 11; the strong one dashes on 2 and 3, rises on 6 to 9,
    // loops 12 and 13 and lands on 14.
    {253, 13, StrikeKind::Mid, 1, 6},
    {254, 13, StrikeKind::Mid, 1, 6},
    {255, 16, StrikeKind::Mid, 2, 10},
    // The openers launch on frame 3 and loop from 6 until they land.
    {256, 8},
    {257, 8},
    {258, 8},
    {259, 8},
    {260, 8},
    {261, 8},
    // The volleys shoot on frame 3; the dive kick dives on 1 and lands on
    // 2; the stomp stamps on 4 and 5 and lands on 6; the grab takes hold on
    // 2 and lands on 4; its slam lands on 5 and throws on 6.
    {262, 5},
    {263, 5},
    {264, 5},
    {265, 4, StrikeKind::Overhead, 1, 1},
    {266, 8, StrikeKind::Overhead, 4, 5},
    {267, 6, StrikeKind::AirThrow, 2, 2},
    {268, 8},
    {269, 3},
    {270, 3, StrikeKind::Low, 1, 1},
    // The dive kick rises on 0 to 5, dives on 6 to 13 and lands on 14.
    {271, 16, StrikeKind::Overhead, 6, 13},
    {272, 16, StrikeKind::Overhead, 6, 13},
    {273, 16, StrikeKind::Overhead, 6, 13},
    // The supers: the rain spawns on frames 7 to 15, the pillar on 5, the
    // drop on 3 (the lower two holding 6 to 9), the secret super rushes on
    // 1 and 2 and loops its blows on 5 to 7.
    {300, 17},
    {301, 17},
    {302, 17},
    {303, 7},
    {304, 7},
    {305, 7},
    {306, 12},
    {307, 12},
    {308, 6},
    {309, 10, StrikeKind::Mid, 1, 2},
    // The sub-objects.
    {400, 6, StrikeKind::Object, 0, 5},  // the volley shots stop on frame 1
    {401, 6, StrikeKind::Object, 0, 5},
    {402, 6, StrikeKind::Object, 0, 5},
    {403, 2, StrikeKind::Object, 0, 1},
    {404, 2},
    {405, 14, StrikeKind::Object, 0, 13},  // it rises out of sight before it ends
    {406, 3, StrikeKind::Object, 0, 0},    // the falling shots land on frame 1
    {407, 3, StrikeKind::Object, 0, 0},
    {408, 3, StrikeKind::Object, 0, 0},
    {409, 4, StrikeKind::Object, 0, 3},
    {410, 8},  // tumbles on 4 and 5, lands on 6
    {411, 3},
    {412, 26, StrikeKind::Object, 0, 25},  // frames 10 to 24 four times
    {413, 4},                              // flies off on 3
    {414, 4, StrikeKind::Object, 0, 3},
    {415, 5},                              // frames 1 and 2 ten times
    {416, 4, StrikeKind::Object, 0, 3},
    {417, 23, StrikeKind::Object, 5, 17},  // lands on 2, waits on 4, leaves from 18
    {418, 30, StrikeKind::Object, 5, 27},  // leaves from 25
    {419, 24, StrikeKind::Object, 5, 22},  // rises on 22
    {420, 1},
    {428, 57},  // flashes on 56
};

inline constexpr FrameHold kHolds[] = {
    // The strong projectile comes on the 30th tick of frame 0.
    {252, 0, 29},
    // The falls that must end in the frame they fall in: a volley from the
    // top of an air opener (up to 250 pixels at double gravity), the dive
    // kick's straight dive at double speed, the grab's and the slams' fall.
    {262, 3, 240},
    {263, 3, 240},
    {264, 3, 240},
    {265, 1, 300},
    {267, 3, 240},
    {241, 4, 360},
    {268, 4, 360},
    // The falling shots come down a thousand pixels in frame 0.
    {406, 0, 150},
    {407, 0, 150},
    {408, 0, 150},
    // The flurry beats the pinned opponent for several sparks.
    {309, 4, 90},
};

// The down C's hop lasts 86 ticks: its strike on frame 13 must come before
// it lands.
inline constexpr FrameQuick kQuick[] = {
    {235, 3, 12, 6},
};

// The throws and the secret super's flurry.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 240, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 309, .keys = "a 5 a 6 b c", .gap = 40, .power = 3000, .life = 3000},
};

// The rain of shots (where each falls and how fast) and the secret super.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
    {.id = 309, .keys = "a 5 a 6 b c", .gap = 40, .power = 3000, .life = 3000},
};

}  // namespace verdo_profile

inline constexpr ClassProfile kVerdoProfile = [] {
  ClassProfile p;
  p.dataName = "verdo";
  p.pictureMax = 614;
  p.winQuoteCount = 4;
  p.quoteOpponents = verdo_profile::kQuoteOpponents;
  p.grabPoints[0] = {-8, -53};
  p.grabPoints[1] = {21, 0};
  p.grabPoints[2] = {0, -5};
  p.grabPoints[3] = {2, -13};
  p.grabPoints[4] = {31, -29};
  p.rosterIndices = verdo_profile::kRosterIndices;
  p.voices = verdo_profile::kVoices;
  p.sequences = verdo_profile::kSequences;
  p.holds = verdo_profile::kHolds;
  p.grabs = verdo_profile::kGrabs;
  p.drawing = verdo_profile::kDrawing;
  p.quick = verdo_profile::kQuick;
  return p;
}();
