// Yalde's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace yalde_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 8},    // quenda
    {10, 13},  // yalde itself
};

inline constexpr uint8_t kRosterIndices[] = {13};

// No move of yalde's calls a voice; the set still carries one file, read
// with the class's data like every class's voices.
inline constexpr uint8_t kVoices[] = {1};

// Each sequence at least as long as the furthest frame yalde's code sets,
// repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // Shared states yalde plays further than the others: the power burst
    // bursts at 8 and falls from 19, the back hop lands on 4 and may turn
    // into the fast dash on 4 and 5, the recoil hop lands on 4.
    {162, 21},
    {164, 7},
    {180, 6},
    // The normals: armed at their strike frame.
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 4, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 2},
    {203, 7, StrikeKind::Mid, 4, 4},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 6, StrikeKind::Low, 3, 3},
    {206, 6, StrikeKind::Low, 3, 3},
    {207, 4, StrikeKind::Overhead, 1, 1},
    {208, 5, StrikeKind::Overhead, 2, 2},
    // The air C is also entered at frame 2 by a missed air throw.
    {209, 7, StrikeKind::Overhead, 3, 3},
    // The throws catch at frame 2 (ground) and 1 (air); the ground throw's
    // blow comes at frame 6 of its hold, the air throw's at 3, and it lands
    // from 8.
    {220, 4, StrikeKind::Throw, 2, 2},
    {221, 8},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 10},
    // The dashes take their attacks on 5 and 6.
    {250, 9},
    {251, 9},
    {259, 5, StrikeKind::Mid, 2, 2},
    {260, 8, StrikeKind::Low, 5, 5},
    {263, 10, StrikeKind::Mid, 2, 2},
    {263, 10, StrikeKind::Mid, 7, 7},
    // The rushes strike at 6 and again at 11, or recover from 15.
    {253, 18, StrikeKind::Mid, 6, 6},
    {253, 18, StrikeKind::Mid, 11, 11},
    {254, 18, StrikeKind::Mid, 6, 6},
    {254, 18, StrikeKind::Mid, 11, 11},
    {255, 18, StrikeKind::Mid, 6, 6},
    {255, 18, StrikeKind::Mid, 11, 11},
    // The stances leave their piece at 3 and show frame 7 again and again.
    {256, 10},
    {257, 10, StrikeKind::Mid, 4, 8},
    {258, 10, StrikeKind::Mid, 4, 4},
    // The first family catches on frame 6 itself (each new frame clears
    // the result); its follow-ups spawn at 1, 10 and 18, the bursters burst
    // at 22.
    {300, 10, StrikeKind::Mid, 6, 6},
    {301, 24, StrikeKind::Mid, 2, 20},
    {302, 10, StrikeKind::Mid, 6, 6},
    {303, 24, StrikeKind::Mid, 2, 20},
    {304, 10, StrikeKind::Mid, 6, 6},
    {305, 26, StrikeKind::Mid, 2, 20},
    // The charges run at 10 and catch on 12; the follow-ups hit on.
    {306, 16, StrikeKind::Mid, 12, 12},
    {307, 38, StrikeKind::Mid, 1, 30},
    {308, 16, StrikeKind::Mid, 12, 12},
    {309, 38, StrikeKind::Mid, 1, 30},
    {310, 16, StrikeKind::Mid, 12, 12},
    {311, 38, StrikeKind::Mid, 1, 30},
    // The leaps: off at 3, the flash at 8, the strikes on 10 to 13 and 15
    // to 16, the back flip at 18, frames 30 and 31 in the air and the
    // landing on 32.
    {312, 34, StrikeKind::Overhead, 10, 13},
    {312, 34, StrikeKind::Overhead, 15, 16},
    {313, 34, StrikeKind::Overhead, 10, 13},
    {313, 34, StrikeKind::Overhead, 15, 16},
    {314, 34, StrikeKind::Overhead, 10, 13},
    {314, 34, StrikeKind::Overhead, 15, 16},
    // The secret super's guard point at 6; the cut-in shows the gauges
    // again at 3.
    {315, 9, StrikeKind::GuardPoint, 6, 6},
    {316, 5},
    // The sub-objects: the stances' pieces close from 62, the field hits in
    // nine windows up to 29.
    {400, 64},
    {401, 3},
    {402, 3},
    {403, 3},
    {404, 3},
    {405, 3},
    {406, 3},
    {407, 3},
    {408, 2},
    {409, 2},
    {410, 64, StrikeKind::Object, 1, 29},
    {411, 64},
};

inline constexpr FrameHold kHolds[] = {
    // The guard point outlasts the secret super's own freeze, so that an
    // opponent free again can meet it; the cut-in keeps its pictures up
    // past its freeze.
    {315, 6, 150},
    {316, 2, 170},
};

// The bursters live until the follow-up's frame 22.
inline constexpr SequenceOutlast kOutlasts[] = {
    {405, 305},
    {406, 305},
    {407, 305},
};

// The throws and the air throw.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*12 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The throw's shards fall where the draws put them.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 220, .keys = "6c"},
};

}  // namespace yalde_profile

inline constexpr ClassProfile kYaldeProfile = [] {
  ClassProfile p;
  p.dataName = "yalde";
  p.pictureMax = 425;
  p.winQuoteCount = 5;
  p.quoteOpponents = yalde_profile::kQuoteOpponents;
  p.grabPoints[0] = {-8, -53};
  p.grabPoints[1] = {21, 0};
  p.grabPoints[2] = {0, -5};
  p.grabPoints[3] = {2, -13};
  p.grabPoints[4] = {31, -29};
  p.rosterIndices = yalde_profile::kRosterIndices;
  p.voices = yalde_profile::kVoices;
  p.sequences = yalde_profile::kSequences;
  p.holds = yalde_profile::kHolds;
  p.outlasts = yalde_profile::kOutlasts;
  p.grabs = yalde_profile::kGrabs;
  p.drawing = yalde_profile::kDrawing;
  return p;
}();
