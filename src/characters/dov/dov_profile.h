// Dov's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace dov_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 0},  // tilbor
    {1, 1},  // bix
    {2, 9},  // plinto
    {3, 2},  // dov itself
};

inline constexpr uint8_t kRosterIndices[] = {2};

// Attacks (0), swings (1), follow-throughs (2), the secret super (3), the
// super mode (4), placing and its poses (5), the burst (7) and the secret
// finish (8).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 7, 8};

// Each sequence at least as long as the furthest frame dov's code sets,
// waits for or calls out on, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The mode bar: frame and bar, the recovery's frame and bar.
    {41, 1},
    {42, 1},
    {43, 1},
    {44, 1},
    // The forward hop loops frames 3 and 4 in the air and lands on 5; the
    // back hop, which falls by a constant of its own, lands on frame 7 from
    // frames 4 to 6 and is not cut short.
    {163, 6},
    {164, 8},
    // The air dashes hold dov level and give the fall its gravity back only
    // as they end: nothing may cut them short. The last two frames loop.
    {165, 4},
    {166, 4},
    // The normals; the far B, standing C and crouching C call out at frames
    // 9 and 10.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 4, StrikeKind::Mid, 1, 2},
    {202, 10, StrikeKind::Mid, 2, 3},
    {203, 11, StrikeKind::Mid, 2, 3},
    {204, 4, StrikeKind::Mid, 1, 2},
    {205, 4, StrikeKind::Low, 1, 2},
    {206, 11, StrikeKind::Low, 3, 4},
    {207, 4, StrikeKind::Overhead, 1, 2},
    {208, 5, StrikeKind::Overhead, 1, 2},
    {209, 5, StrikeKind::Overhead, 1, 2},  // also entered at frame 1 after a missed air throw
    // The forward normals throw their object at frame 2 and call out at 6.
    {210, 7, StrikeKind::Mid, 2, 3},
    {211, 7, StrikeKind::Mid, 2, 3},
    {212, 7, StrikeKind::Mid, 2, 3},
    {213, 7, StrikeKind::Mid, 2, 3},
    {214, 7, StrikeKind::Mid, 2, 3},
    {215, 7, StrikeKind::Mid, 2, 3},
    {216, 6, StrikeKind::Low, 3, 4},
    // The throws grab on frame 1; the ground hold drops the opponent at 4,
    // the air hold lands from 6 and lets go at 3.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6},
    {232, 4, StrikeKind::Overhead, 1, 2},
    {240, 3, StrikeKind::AirThrow, 1, 1},
    {241, 8},
    // The specials.
    {250, 8, StrikeKind::Mid, 1, 3},
    {251, 8, StrikeKind::Mid, 1, 3},
    {252, 9, StrikeKind::Mid, 1, 3},  // its object at frame 7
    {253, 3},
    {254, 8, StrikeKind::Mid, 6, 7},
    {255, 8, StrikeKind::Mid, 6, 7},
    {256, 8, StrikeKind::Mid, 4, 6},
    {257, 4},
    {258, 4},
    {259, 4},
    {260, 2},
    {261, 9, StrikeKind::Mid, 1, 6},
    {262, 14, StrikeKind::Mid, 1, 11},
    {263, 5},
    {264, 5},
    {265, 5},
    {266, 5},
    {267, 5},
    {268, 5},
    {269, 2},
    // The rushes dash at frame 8 and recover from 9; the finishes loop
    // frames 4 and 5, then 11 and 12, and strike at 15; the longer two are
    // exactly 17 frames, their last two repeated.
    {303, 18, StrikeKind::Mid, 8, 8},
    {304, 18, StrikeKind::Mid, 8, 8},
    {305, 18, StrikeKind::Mid, 8, 8},
    {306, 16},
    {307, 17},
    {308, 17},
    {309, 7},  // frames 2 to 5 loop while the opponent is frozen
    {318, 4},
    {319, 4},
    {320, 4},
    {321, 4},
    {322, 4},
    {323, 4},
    {324, 6, StrikeKind::Throw, 4, 4},
    {325, 13},
    // The sub-objects.
    {401, 1},
    {402, 3},
    {403, 1},
    {404, 1},
    {412, 10, StrikeKind::Object, 0, 9},  // climbs from frame 5, repeats 6 and 7
    {414, 6, StrikeKind::Object, 0, 5},   // repeats 2 and 3
    {415, 1},
    {416, 1},
    {417, 1},
    {418, 1},
    {419, 1},
    {420, 1},
    {424, 2, StrikeKind::Object, 0, 1},
    {427, 8},  // rises from frame 7; the last two repeat
    {428, 8, StrikeKind::Object, 0, 7},  // frames 3 to 6 repeat
    {429, 8, StrikeKind::Object, 0, 7},
    {430, 8, StrikeKind::Object, 0, 7},
    {431, 10, StrikeKind::Object, 0, 9},  // also 7 and 8
    {432, 6},                             // spawns at frame 2, repeats 3 and 4
    {433, 2, StrikeKind::Object, 0, 1},
    {435, 11, StrikeKind::Object, 4, 10},  // dashes at frame 2, repeats 8 and 9
    {436, 8},                              // launches at frame 4, repeats 5 and 6
    {437, 41, StrikeKind::Object, 7, 39},  // replays 18 to 39, ends from 40
    {438, 11},                             // launch at frame 7, repeats 8 and 9
    {439, 11},
    {442, 11},
    {443, 11},
    {446, 11},
    {447, 11},
    {440, 12, StrikeKind::Object, 0, 10},  // frames 0 to 10 fly, 11 on end it
    {441, 12, StrikeKind::Object, 0, 10},
    {444, 12, StrikeKind::Object, 0, 10},
    {448, 12, StrikeKind::Object, 0, 10},
    {450, 1},
};

inline constexpr FrameHold kHolds[] = {
    // The forward hop rises through frame 2 without gravity: long enough
    // that it climbs past the 10 pixels the dash attack needs, in the super
    // mode's flatter hop too.
    {163, 2, 45},
    // The rising attacks stand at the end of their sequence: their last
    // frame outlasts the fall from the top of an air jump (about 200 ticks,
    // every frame 3 ticks short when started in the air).
    {250, 7, 300},
    {251, 7, 300},
    {252, 8, 300},
    // The charged B's follow-up comes down from 100 pixels up within frames
    // 3 to 11 (about 75 ticks from frame 3).
    {262, 11, 90},
    // The back hop's air time (50 ticks from frame 2) ends inside frame 4.
    {164, 4, 45},
    // The charged strikes count their button over frames 0 to 4 and wait
    // into frame 5's 21st tick; so does the EX dash strike.
    {254, 4, 33},
    {255, 4, 33},
    {254, 5, 21},
    {255, 5, 21},
    {256, 5, 21},
    // The first rush finish strikes on frame 15's 91st tick.
    {306, 15, 91},
};

// The throws, the rushes that end in a hold, and the secret super of the
// super mode (the top super starts the mode first).
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 240, .keys = "8 5*5 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 303, .keys = "2 3 6 2 3 6a", .gap = 90, .power = 1000},
    {.id = 304, .keys = "2 3 6 2 3 6b", .gap = 90, .power = 2000},
    {.id = 305, .keys = "2 3 6 2 3 6c", .gap = 90, .power = 3000},
    {.id = 324, .keys = "2 3 6 2 3 6d 5*90 2 3 6 2 3 6d", .gap = 40, .power = 3000, .life = 3000},
};

}  // namespace dov_profile

inline constexpr ClassProfile kDovProfile = [] {
  ClassProfile p;
  p.dataName = "dov";
  p.pictureMax = 791;
  p.winQuoteCount = 3;
  p.quoteOpponents = dov_profile::kQuoteOpponents;
  // As every fight's reset writes them (the constructor starts the first
  // one at x -20).
  p.grabPoints[0] = {-23, -58};
  p.grabPoints[1] = {-24, 0};
  p.grabPoints[2] = {4, -8};
  p.grabPoints[3] = {7, -12};
  p.grabPoints[4] = {30, -22};
  p.rosterIndices = dov_profile::kRosterIndices;
  p.voices = dov_profile::kVoices;
  p.sequences = dov_profile::kSequences;
  p.holds = dov_profile::kHolds;
  p.grabs = dov_profile::kGrabs;
  return p;
}();
