// Bix's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace bix_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},   // bix itself
    {2, 2},   // dov
    {3, 3},   // gorwen
    {4, 4},   // verdo
    {5, 10},  // hoskel
};

inline constexpr uint8_t kRosterIndices[] = {1};

// Footsteps, jump, the falling strike's landing (3), the rising strike (4),
// the secret super (5), its blast (7) and the standing C (8).
inline constexpr uint8_t kVoices[] = {0, 1, 3, 4, 5, 7, 8};

// Each sequence at least as long as the furthest frame bix's code sets or
// waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The glide lands from frame 3 on.
    {40, 4},
    // The normals: armed at their first strike frame, hits cleared below the
    // frame after the last.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 5, StrikeKind::Mid, 2, 3},
    {202, 5, StrikeKind::Mid, 1, 3},
    {203, 6, StrikeKind::Mid, 1, 4},
    {204, 4, StrikeKind::Mid, 1, 2},
    {205, 6, StrikeKind::Low, 2, 4},
    {206, 7, StrikeKind::Mid, 3, 5},
    // The air normals and the hop are overheads.
    {207, 4, StrikeKind::Overhead, 1, 2},
    {208, 3, StrikeKind::Overhead, 2, 2},
    {209, 6, StrikeKind::Overhead, 3, 4},  // also entered at frame 2 after the air throw
    {210, 7, StrikeKind::Overhead, 2, 4},  // landing held at 4, ends at 5 and 6
    {211, 10, StrikeKind::Mid, 3, 8},
    {212, 2, StrikeKind::Overhead, 0, 1},  // the dive loops its two frames
    {213, 1},
    {214, 1},
    // The throws grab at frame 1 only: a grab on a later frame would never
    // be followed through.
    {220, 4, StrikeKind::Throw, 1, 1},
    {221, 5},
    {240, 2, StrikeKind::AirThrow, 1, 1},
    {241, 10},  // lands from frame 9
    // The rising strike takes off at 5 and lands at frame 8.
    {250, 9, StrikeKind::Mid, 1, 6},
    {251, 9, StrikeKind::Mid, 1, 6},
    {252, 9, StrikeKind::Mid, 1, 6},
    // The lunge flies from frame 3 and lands at 7.
    {256, 8, StrikeKind::Mid, 3, 6},
    {257, 8, StrikeKind::Mid, 3, 6},
    {258, 8, StrikeKind::Mid, 2, 6},
    {259, 10},  // the rebound lands at frame 9
    // The dash strike dashes at 3 and 7 and is armed at 6.
    {260, 8, StrikeKind::Mid, 6, 7},
    {261, 8, StrikeKind::Mid, 6, 7},
    {262, 8, StrikeKind::Mid, 6, 7},
    {263, 5, StrikeKind::Mid, 3, 3},
    // The supers: the waves leave at frame 4 (302 and 305 also at 13 and
    // 22), the stamps strike from frame 8 (308 also at 24 and 40), the
    // rushes from 4, the secret super from 3.
    {300, 5},
    {301, 5},
    {302, 23},
    {303, 4},
    {304, 4},
    {305, 23},
    {306, 13, StrikeKind::Mid, 8, 11},
    {307, 13, StrikeKind::Mid, 8, 12},
    {308, 45, StrikeKind::Mid, 8, 11},
    {308, 45, StrikeKind::Mid, 24, 27},
    {308, 45, StrikeKind::Mid, 40, 44},
    {315, 7, StrikeKind::Mid, 4, 6},
    {316, 7, StrikeKind::Mid, 4, 6},
    {317, 15, StrikeKind::Mid, 4, 14},
    {318, 17, StrikeKind::Mid, 3, 6},
    // The sub-objects.
    {400, 4, StrikeKind::Object, 0, 3},   // the shot loops its last four frames
    {401, 1},                         // the dash trails
    {402, 1},
    {405, 20, StrikeKind::Object, 0, 19},  // the waves clear their hits after 6, 12, 18
    {406, 8, StrikeKind::Object, 0, 7},    // the pillars go from frame 7 back to 5
    {407, 8, StrikeKind::Object, 0, 7},
    {408, 5, StrikeKind::Object, 0, 4},    // the EX shot up and down loop their last four
    {409, 5, StrikeKind::Object, 0, 4},
    {410, 1, StrikeKind::Object, 0, 0},
    {414, 15},                         // frame 12 lets the blast go; the last two loop
    {415, 1, StrikeKind::Object, 0, 0},
    {416, 15, StrikeKind::Object, 0, 14},  // the stars start at any frame of 0..14
    {417, 15, StrikeKind::Object, 0, 14},
    {418, 1, StrikeKind::Object, 0, 0},
    {419, 20, StrikeKind::Object, 0, 19},
    {420, 20, StrikeKind::Object, 0, 19},
    {421, 8, StrikeKind::Object, 0, 7},
};

inline constexpr FrameHold kHolds[] = {
    // The secret super waits in frame 2 up to its 92nd tick.
    {318, 2, 92},
    // Only the top of the arc leaves the lunge's frame 4 and only the ground
    // its frame 6: the highest arc tops out after 62 ticks, and the fall
    // from a jump's height lasts up to 90.
    {256, 4, 62},
    {257, 4, 62},
    {256, 6, 90},
    {257, 6, 90},
};

// The throws: on the ground close by, and in the air beside an opponent
// that is airborne too.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 240, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The secret super: where its stars start and fall is drawn.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 318, .keys = "a 5 a 4 b c", .gap = 60, .power = 3000, .life = 3000},
};

}  // namespace bix_profile

inline constexpr ClassProfile kBixProfile = [] {
  ClassProfile p;
  p.dataName = "bix";
  p.pictureMax = 701;
  p.winQuoteCount = 4;
  p.quoteOpponents = bix_profile::kQuoteOpponents;
  p.grabPoints[0] = {-17, -51};
  p.grabPoints[1] = {13, 0};
  p.grabPoints[2] = {12, -14};
  p.grabPoints[3] = {22, -19};
  p.grabPoints[4] = {27, -41};
  p.rosterIndices = bix_profile::kRosterIndices;
  p.voices = bix_profile::kVoices;
  p.sequences = bix_profile::kSequences;
  p.holds = bix_profile::kHolds;
  p.grabs = bix_profile::kGrabs;
  p.drawing = bix_profile::kDrawing;
  return p;
}();
