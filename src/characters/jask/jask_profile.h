// Jask's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace jask_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 23},   // cubrin
    {1, 24},   // fendro
    {10, 20},  // jask itself
};

inline constexpr uint8_t kRosterIndices[] = {20};

// The refill (1), the forward C (2), the specials (3 to 5), the supers'
// pieces and calls (6 to 25, 27 to 29).
inline constexpr uint8_t kVoices[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29};

// Each sequence at least as long as the furthest frame jask's code sets,
// repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The meter beside the life bar when full.
    {42, 1},
    // Shared states jask plays further than the others: the just guards
    // are long enough to answer with the secret super's motion, the power
    // burst sets its fall on reaching frame 15, the dash speeds up at 4
    // and steps back 3 from its end, the back step pushes off at 2 and
    // stands past it, the recoil hop lands on 9.
    {162, 16},
    {163, 6},
    {164, 4},
    {168, 3},
    {169, 3},
    {180, 10},
    // The normals: armed at their strike frame, cleared below the frame the
    // table gives.
    {200, 4, StrikeKind::Mid, 2, 2},
    {201, 5, StrikeKind::Mid, 1, 1},
    {202, 7, StrikeKind::Mid, 4, 4},
    {203, 7, StrikeKind::Mid, 4, 4},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 5, StrikeKind::Low, 2, 2},
    {206, 6, StrikeKind::Low, 1, 3},
    {207, 4, StrikeKind::Overhead, 2, 2},
    // The air B strikes twice, the air C five times over frames 7 to 13,
    // which it plays twice.
    {208, 10, StrikeKind::Overhead, 3, 3},
    {208, 10, StrikeKind::Overhead, 8, 8},
    {209, 15, StrikeKind::Overhead, 2, 2},
    {209, 15, StrikeKind::Overhead, 7, 13},
    // The forward C's piece comes at frame 8; the slide repeats 2 and 3.
    {210, 10},
    {212, 6, StrikeKind::Low, 1, 3},
    // The dives dive at frame 3 and loop their last two frames.
    {213, 6, StrikeKind::Overhead, 1, 5},
    {214, 6, StrikeKind::Overhead, 1, 5},
    {215, 6, StrikeKind::Overhead, 1, 5},
    // The throws catch at frame 2 (ground) and 1 (air); the ground throw's
    // blow comes at frame 2 of its hold, the air throw lets go at 5 and
    // lands from 6.
    {220, 4, StrikeKind::Throw, 2, 2},
    {221, 4},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 13},
    // The dash attacks.
    {230, 4, StrikeKind::Mid, 1, 1},
    {231, 7, StrikeKind::Mid, 4, 4},
    {232, 4, StrikeKind::Mid, 2, 2},
    {233, 4, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 2, 2},
    {235, 7, StrikeKind::Low, 2, 6},
    // The charging specials loop 3 to 6 and go on from 7; the ground
    // specials' piece comes at 16, the shots at 17 (repeating 16 to 18),
    // the sky pieces at 12.
    {250, 9},
    {251, 5, StrikeKind::Mid, 3, 3},
    {254, 18},
    {255, 18},
    {256, 18},
    {257, 20},
    {258, 20},
    {259, 20},
    {260, 14},
    {261, 14},
    {262, 14},
    // The charging supers: the flash and the spawns at their frames.
    {300, 19, StrikeKind::Mid, 13, 14},
    {301, 20, StrikeKind::Mid, 13, 14},
    {302, 18},
    {303, 15, StrikeKind::Mid, 13, 14},
    {304, 14, StrikeKind::Mid, 9, 10},
    {305, 18},
    {306, 20, StrikeKind::Mid, 2, 2},
    {307, 20, StrikeKind::Mid, 2, 2},
    {308, 20, StrikeKind::Mid, 2, 2},
    {309, 13},
    {312, 18},
    {313, 13},
    {314, 14, StrikeKind::Mid, 8, 8},
    // The secret super grabs at 7; its hold drops the opponent at 17 and
    // keeps it lying from 18.
    {315, 9, StrikeKind::Throw, 7, 7},
    {316, 20},
    // The sub-objects.
    {400, 2, StrikeKind::Object, 0, 0},
    {401, 8, StrikeKind::Object, 0, 7},  // loops from frame 6
    {403, 2, StrikeKind::Object, 0, 0},
    {405, 3},
    {406, 3},
    {407, 3},
    {408, 3},
    {409, 3, StrikeKind::Object, 0, 1},
    {410, 3, StrikeKind::Object, 0, 0},
    {411, 3},
    {412, 3, StrikeKind::Object, 0, 2},
    {413, 3},
    {414, 17, StrikeKind::Object, 0, 16},  // flies on 4 to 13, bursts from 14
    {415, 17, StrikeKind::Object, 0, 16},
    {416, 17, StrikeKind::Object, 0, 16},
    {419, 3, StrikeKind::Object, 0, 2},
    {420, 3, StrikeKind::Object, 0, 2},
    {421, 2, StrikeKind::Object, 0, 0},
    {422, 2},
    {423, 3, StrikeKind::Object, 0, 2},
    {424, 2, StrikeKind::Object, 0, 0},
    {425, 2, StrikeKind::Object, 0, 0},
    {426, 2, StrikeKind::Object, 0, 0},
    {427, 2, StrikeKind::Object, 0, 0},
    {428, 4, StrikeKind::Object, 0, 3},
    {429, 28, StrikeKind::Object, 0, 27},  // loops from frame 8
    {430, 13},                             // the field at frame 11
    {431, 16},                             // works on 10 to 13, closes from 14
    {432, 15, StrikeKind::Object, 0, 14},
    {433, 2},
    {434, 3, StrikeKind::Object, 0, 2},
    {435, 2, StrikeKind::Object, 0, 1},
    {436, 2, StrikeKind::Object, 0, 1},
    {437, 2, StrikeKind::Object, 0, 1},
    {438, 2, StrikeKind::Object, 0, 1},
    {439, 2, StrikeKind::Object, 0, 1},
    {440, 3, StrikeKind::Object, 0, 2},
    {441, 3, StrikeKind::Object, 0, 2},
    {442, 3, StrikeKind::Object, 0, 2},
    {443, 3},
    {444, 3},
    {445, 3},
    {446, 12, StrikeKind::Object, 0, 11},  // quakes on 9 and 10
    {447, 3},
    {448, 3},
    {449, 16},  // the quake at frame 14
    {450, 3, StrikeKind::Object, 0, 2},
    {451, 3, StrikeKind::Object, 0, 2},
    {452, 3},
    {453, 2, StrikeKind::Object, 0, 0},
    {454, 2, StrikeKind::Object, 0, 0},
    {455, 16},  // charges on 0 to 14, lets go on its last frame, 15
    {456, 4},
};

inline constexpr FrameHold kHolds[] = {
    // The just guards last long enough to roll the secret super's motion
    // into them.
    {168, 2, 60},
    {169, 2, 60},
    // The multi-shot supers' shots come 30 ticks apart within ten passes
    // of frames 16 to 18: the three frames last at least 13 ticks.
    {306, 16, 4},
    {306, 17, 4},
    {306, 18, 4},
    {307, 16, 4},
    {307, 17, 4},
    {307, 18, 4},
    {308, 16, 4},
    {308, 17, 4},
    {308, 18, 4},
    // The quake super holds frame 16 while its quake shakes the stage.
    {302, 16, 480},
};

// The throws, the air throw and the secret super, answered from a just
// guard of the opponent's standing B. The secret super's gap is one every
// class's close B reaches as jask backs away: a B that strikes early, far
// out from the body, without stepping in (tilbor's) passes over an opponent
// that starts nearer.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 315,
     .keys = "5*2 4*12 2 1 4 3 6 5 d",
     .gap = 34,
     .power = 3000,
     .life = 3000,
     .opponentKeys = "5 b",
     .holdId = 316},
};

// The divers' blasts, the roller's and the burster's explosions, the rain,
// and the quake.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 303, .keys = "2 3 6 2 3 6a", .gap = 100, .power = 1000},
    {.id = 312, .keys = "2 1 4 2 1 4a", .gap = 100, .power = 1000},
    {.id = 313, .keys = "2 1 4 2 1 4b", .gap = 100, .power = 2000},
    {.id = 314, .keys = "2 1 4 2 1 4c", .gap = 100, .power = 3000},
    {.id = 302, .keys = "6 4 1 3c", .gap = 100, .power = 3000},
};

}  // namespace jask_profile

inline constexpr ClassProfile kJaskProfile = [] {
  ClassProfile p;
  p.dataName = "jask";
  p.pictureMax = 1071;
  p.winQuoteCount = 5;
  p.quoteOpponents = jask_profile::kQuoteOpponents;
  p.grabPoints[0] = {-4, -57};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {21, -12};
  p.grabPoints[3] = {18, -15};
  p.grabPoints[4] = {38, -39};
  p.rosterIndices = jask_profile::kRosterIndices;
  p.voices = jask_profile::kVoices;
  p.sequences = jask_profile::kSequences;
  p.holds = jask_profile::kHolds;
  p.grabs = jask_profile::kGrabs;
  p.drawing = jask_profile::kDrawing;
  return p;
}();
