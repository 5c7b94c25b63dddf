// Polv's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace polv_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 0},   // tilbor
    {1, 6},   // brustelk
    {2, 3},   // gorwen
    {3, 4},   // verdo
    {10, 5},  // polv itself
};

// Entry 17 repeats the class; nothing offers it.
inline constexpr uint8_t kRosterIndices[] = {5, 17};

// The jump's voice.
inline constexpr uint8_t kVoices[] = {1};

// Each sequence at least as long as the furthest frame polv's code sets or
// waits for, and where it strikes. Frames last nine ticks unless a hold
// below draws one out.
inline constexpr SequenceNeed kSequences[] = {
    // The shared states polv plays with more frames: jumps that take off on
    // frame 3 and loop 4..7, the get-up hop landing on 9 after looping
    // 5..8, the forward hop down in frame 6, its skid, the hop back landing
    // on 12 after looping 8..11.
    {4, 8},
    {5, 8},
    {6, 8},
    {96, 10},
    {163, 7},
    {164, 8},  // the leap on entering 3 stays out of the looping last four
    {178, 4},
    {180, 13},
    // The normals.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 5, StrikeKind::Mid, 2, 3},
    {202, 5, StrikeKind::Mid, 2, 3},
    {203, 7, StrikeKind::Mid, 1, 5},
    {204, 4, StrikeKind::Mid, 1, 2},
    {205, 7, StrikeKind::Low, 2, 5},  // kicks twice: frames 4 and 5 once more
    {206, 8, StrikeKind::Low, 3, 6},  // the slide
    {207, 4, StrikeKind::Overhead, 1, 2},
    {208, 5, StrikeKind::Overhead, 3, 4},
    {209, 6, StrikeKind::Overhead, 4, 5},  // also entered at frame 2 after the air throw
    {210, 7, StrikeKind::Overhead, 2, 4},  // the hop lands in frame 4
    {211, 5, StrikeKind::Mid, 2, 3},
    // The throws.
    {220, 4, StrikeKind::Throw, 1, 1},
    {221, 4},
    {248, 4, StrikeKind::AirThrow, 2, 2},
    {249, 16},  // the spin 2..9 repeats; the hop back lands in 14
    // The dash attacks out of the forward hop, landing at frame 2 of 233.
    {230, 4, StrikeKind::Overhead, 1, 2},
    {231, 6, StrikeKind::Overhead, 1, 4},
    {232, 5, StrikeKind::Overhead, 1, 3},
    {233, 3},
    // The running grabs reach on frames 3..7, run three passes and end
    // after frame 8; their holds throw on frame 4.
    {250, 10, StrikeKind::Throw, 3, 7},
    {251, 10, StrikeKind::Throw, 3, 7},
    {252, 10, StrikeKind::Throw, 3, 7},
    {253, 5},
    {254, 5},
    // The specials.
    {256, 5, StrikeKind::Overhead, 3, 4},
    {257, 2},
    {258, 2},
    {259, 16, StrikeKind::Mid, 7, 11},   // 12 goes back to 8; A or B held on 9..14
    {260, 15, StrikeKind::Overhead, 3, 9},  // lands in 6..13 onto 14
    {261, 11, StrikeKind::Overhead, 2, 5},  // a flying charge, a body off the ground
    {262, 16, StrikeKind::Mid, 4, 10},  // 15 goes back to 11
    {263, 10, StrikeKind::Overhead, 3, 6},
    {264, 2},
    {265, 2},
    {266, 9, StrikeKind::Mid, 2, 6},
    {267, 9, StrikeKind::Mid, 2, 6},
    {268, 14, StrikeKind::Mid, 2, 8},  // 13 goes back to 9
    {269, 5, StrikeKind::Overhead, 3, 4},
    {270, 5, StrikeKind::Overhead, 3, 4},
    {271, 16, StrikeKind::Mid, 0, 13},
    // The wall jumps: the leap loops 8..11 until a wall, clings 12..15,
    // springs at 16 and lands onto 20; the grab reaches on 18.
    {272, 21},
    {273, 21, StrikeKind::Throw, 18, 18},
    {274, 21},
    {275, 20},
    {280, 13, StrikeKind::Overhead, 5, 11},
    {281, 13, StrikeKind::Overhead, 5, 11},
    {282, 13, StrikeKind::Overhead, 5, 11},
    {283, 3, StrikeKind::Throw, 2, 2},
    {284, 6},
    {285, 5, StrikeKind::Overhead, 3, 4},
    {286, 5, StrikeKind::Overhead, 3, 4},
    {287, 5, StrikeKind::Overhead, 3, 4},
    {288, 9},
    {289, 17},
    {290, 16, StrikeKind::Mid, 4, 10},
    // The secret super: the far grab on 6, the close one on 4, the lift's
    // spin to 10, the stomps to 31.
    {303, 8, StrikeKind::Throw, 6, 6},
    {304, 5, StrikeKind::Throw, 4, 4},
    {305, 11},
    {306, 3},
    {307, 32},
    // The rising grabs reach on 3 and 4 and land onto 12; their holds spin
    // and slam.
    {308, 13, StrikeKind::AirThrow, 3, 4},
    {309, 13, StrikeKind::AirThrow, 3, 4},
    {310, 13, StrikeKind::AirThrow, 3, 4},
    {311, 19},
    {312, 31},
    {313, 31},
    // The walking flurry strikes anew on its punches; 16 goes back to 12.
    {314, 18, StrikeKind::Mid, 9, 16},
    {315, 18, StrikeKind::Mid, 9, 16},
    {316, 18, StrikeKind::Mid, 9, 16},
    // The dash grabs dash on 14..17; the pummels strike the frozen opponent
    // and launch it.
    {317, 20, StrikeKind::Mid, 14, 17},
    {319, 20, StrikeKind::Mid, 14, 17},
    {321, 20, StrikeKind::Mid, 14, 17},
    {318, 32, StrikeKind::Mid, 5, 21},
    {320, 39, StrikeKind::Mid, 5, 27},
    {322, 68, StrikeKind::Mid, 5, 47},
    // The figures of the secret super and its debris.
    {401, 12},
    {402, 12},
    {403, 4},
    {404, 4},
    {405, 3},
};

// Frames polv waits in until it comes down, and the figures' waits.
inline constexpr FrameHold kHolds[] = {
    {163, 6, 60},   // the forward hop
    {210, 4, 90},   // the overhead hop
    {249, 14, 60},  // the hop off the slammed opponent
    {253, 4, 100},
    {254, 4, 180},
    {266, 7, 90},
    {267, 7, 100},
    {275, 19, 60},
    {303, 6, 100},
    {307, 9, 110},   // each stomp's jump
    {307, 15, 180},  // the last, high jump
    {307, 20, 90},
    {311, 17, 130},
    {312, 29, 150},
    {313, 29, 150},
    // A figure drops from above the screen onto its stomp frame, and jumps
    // off onto frame 9; 403 waits in frame 0 until 404 is gone.
    {401, 3, 160},
    {402, 3, 160},
    {401, 9, 180},
    {402, 9, 180},
    {403, 0, 100},
};

// The throws, the command grabs and their holds, the grab off the wall,
// the rising grabs that take an opponent in the air, the dashing grabs and
// the secret super's grab.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*12 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 250, .keys = "4 1 3a", .gap = 60},
    {.id = 251, .keys = "4 1 3b", .gap = 60},
    {.id = 252, .keys = "4 1 3c", .gap = 60, .heat = 1000},
    {.id = 273, .keys = "2 1 4d", .gap = 60, .opponentKeys = "6*80"},
    {.id = 283, .keys = "4 1 3d"},
    {.id = 308, .keys = "6 4 1 3a", .gap = 30, .power = 1000, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 309, .keys = "6 4 1 3b", .gap = 30, .power = 2000, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 310, .keys = "6 4 1 3c", .gap = 30, .power = 3000, .opponentAirborne = true, .opponentAbove = 40},
    {.id = 317, .keys = "2 1 4 3 6a", .gap = 100, .power = 1000, .holdId = 318},
    {.id = 319, .keys = "2 1 4 3 6b", .gap = 100, .power = 2000, .holdId = 320},
    {.id = 321, .keys = "2 1 4 3 6c", .gap = 100, .power = 3000, .holdId = 322},
    {.id = 304, .keys = "2 3 6 9 5*4 3c", .gap = 40, .power = 3000, .life = 3000},
};

// The secret super's stomps.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 304, .keys = "2 3 6 9 5*4 3c", .gap = 40, .power = 3000, .life = 3000},
};

}  // namespace polv_profile

inline constexpr ClassProfile kPolvProfile = [] {
  ClassProfile p;
  p.dataName = "polv";
  p.pictureMax = 381;
  p.winQuoteCount = 5;
  p.quoteOpponents = polv_profile::kQuoteOpponents;
  p.grabPoints[0] = {-8, -46};
  p.grabPoints[1] = {-16, 0};
  p.grabPoints[2] = {14, -5};
  p.grabPoints[3] = {25, -19};
  p.grabPoints[4] = {28, -35};
  p.rosterIndices = polv_profile::kRosterIndices;
  p.voices = polv_profile::kVoices;
  p.sequences = polv_profile::kSequences;
  p.holds = polv_profile::kHolds;
  p.grabs = polv_profile::kGrabs;
  p.drawing = polv_profile::kDrawing;
  return p;
}();
