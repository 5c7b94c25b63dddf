// Vut's profile: its identity, and what its code asks of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace vut_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 4},    // verdo
    {1, 7},    // dolvek
    {2, 1},    // bix
    {10, 11},  // vut itself
};

inline constexpr uint8_t kRosterIndices[] = {11};

// The hops (1), the dive and the volley's kick (3), the shots thrown (4)
// and striking (5), the barrage and the columns (6), the bounce (7), and
// the secret hold's strikes (9), its last strike's wind-up (10) and blow
// (8).
inline constexpr uint8_t kVoices[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};

// Each sequence at least as long as the furthest frame vut's code sets or
// waits for, and where it strikes (a frame counts from its first strike
// until the frame below which the move lets its hits land again).
inline constexpr SequenceNeed kSequences[] = {
    // Shared states vut plays further than the shared data goes: the
    // launches loop frames 3 to 10 while rising and play 11 on; the spin
    // turns on 0 to 3, loops 7 to 14 and plays 15 on; the get-up hops into
    // frame 7; the back step loops 5 and 6 in the air and lands on 7; the
    // air dashes start at 3 in stance 0 and loop 3 and 4 there; the run's
    // slide.
    {59, 14}, {60, 14}, {61, 14}, {62, 14}, {63, 14}, {64, 14}, {65, 14}, {66, 14}, {67, 14}, {71, 14},
    {82, 17}, {96, 9}, {164, 8}, {165, 5}, {166, 5}, {178, 2},
    // Stance 0's normals.
    {200, 3, StrikeKind::Mid, 2, 2},
    {201, 4, StrikeKind::Mid, 1, 3},
    {202, 4, StrikeKind::Mid, 2, 3},
    {203, 6, StrikeKind::Mid, 3, 5},
    {204, 3, StrikeKind::Low, 1, 2},
    {205, 6, StrikeKind::Low, 2, 4},  // frames 3 and 4 four times, from frame 5
    {206, 4, StrikeKind::Low, 2, 3},
    {207, 3, StrikeKind::Overhead, 1, 2},
    {208, 4, StrikeKind::Overhead, 1, 3},
    {209, 7, StrikeKind::Overhead, 2, 5},  // frames 4 and 5 twice; also entered at 1 after the air throw
    {223, 4, StrikeKind::Overhead, 2, 3},  // the dive loops its last two frames until it lands
    {224, 2},
    {225, 4, StrikeKind::Mid, 3, 3},
    // Stance 1's normals.
    {210, 3, StrikeKind::Mid, 2, 2},
    {211, 3, StrikeKind::Mid, 1, 2},
    {212, 3, StrikeKind::Mid, 2, 2},
    {213, 4, StrikeKind::Mid, 3, 3},
    {214, 3, StrikeKind::Low, 1, 2},
    {215, 4, StrikeKind::Low, 2, 3},
    {216, 10, StrikeKind::Low, 2, 8},  // frames 7 and 8 twice, from frame 9
    {217, 3, StrikeKind::Overhead, 1, 2},
    {218, 3, StrikeKind::Overhead, 1, 2},
    {219, 3, StrikeKind::Overhead, 2, 2},
    {227, 3, StrikeKind::Overhead, 1, 2},
    {228, 5, StrikeKind::Mid, 4, 4},
    {229, 3, StrikeKind::Overhead, 2, 2},
    // The throws grab at frame 1 only; the hold strikes on 3 and 4 and
    // drops through 5 to 7; the slam strikes at 3 and falls from 6.
    {220, 2, StrikeKind::Throw, 1, 1},
    {221, 8},
    {248, 2, StrikeKind::AirThrow, 1, 1},
    {249, 8},
    // The dash attacks.
    {230, 3, StrikeKind::Mid, 1, 2},
    {231, 4, StrikeKind::Mid, 1, 3},
    {232, 2, StrikeKind::Mid, 1, 1},
    {233, 3, StrikeKind::Low, 1, 2},
    {234, 2, StrikeKind::Low, 0, 1},
    {235, 4, StrikeKind::Low, 2, 3},
    {236, 3, StrikeKind::Mid, 1, 2},
    {237, 4, StrikeKind::Mid, 1, 3},
    {238, 6, StrikeKind::Mid, 1, 5},
    {239, 3, StrikeKind::Low, 1, 2},
    {240, 4, StrikeKind::Low, 1, 3},
    {241, 10, StrikeKind::Low, 2, 8},  // frames 7 and 8 four times, from frame 9
    // Stance 0's specials. The rising attacks launch at frame 2 and loop
    // their last four frames while they rise: frame 5 is one of them, where
    // the plain ones come down. The ground strike leads into the rush only
    // when it connects while frame 6 shows.
    {250, 8, StrikeKind::Mid, 1, 7},
    {251, 8, StrikeKind::Mid, 1, 7},
    {252, 8, StrikeKind::Mid, 1, 7},
    {253, 5},
    {254, 8, StrikeKind::Mid, 6, 6},
    {255, 5, StrikeKind::Mid, 3, 4},
    {256, 5, StrikeKind::Mid, 0, 3},
    {258, 8, StrikeKind::Mid, 3, 6},
    {259, 8, StrikeKind::Mid, 3, 6},
    {260, 8, StrikeKind::Mid, 3, 6},  // frames 5 and 6 again from frame 7
    // Stance 1's specials: the volley hovers on 8 and 9 and lands on 10;
    // the shots leave at 6 (and 13); the eruption at 3.
    {261, 12},
    {262, 12},
    {263, 12},
    {264, 7},
    {265, 14},
    {266, 7},
    {267, 4},
    {268, 4},
    {269, 4},
    {270, 6},
    // The supers. The falling objects strike early (the hit holds the
    // opponent for the rain) and rain on frame 5 (4 at level 3).
    {303, 7, StrikeKind::Mid, 1, 3},
    {304, 7, StrikeKind::Mid, 1, 3},
    {305, 6, StrikeKind::Mid, 2, 3},
    {306, 13},
    {307, 13},
    {308, 13},
    {309, 7, StrikeKind::Mid, 3, 5},
    {310, 7, StrikeKind::Mid, 3, 5},
    {311, 5, StrikeKind::Mid, 3, 4},
    {312, 25},
    {313, 25},
    {314, 25},
    // The secret rush and its chain: each link strikes from its frame 1
    // (where its hit result is cleared) up to the last frame its press is
    // tested in.
    {315, 14, StrikeKind::Mid, 2, 12},
    {316, 4, StrikeKind::Mid, 1, 3},
    {317, 5, StrikeKind::Mid, 2, 4},
    {318, 7, StrikeKind::Mid, 3, 6},
    {319, 4, StrikeKind::Mid, 1, 3},
    {320, 4, StrikeKind::Mid, 1, 3},
    {321, 6, StrikeKind::Mid, 1, 4},  // frames 3 and 4 five times, from frame 5
    {322, 5, StrikeKind::Mid, 2, 4},
    {323, 13, StrikeKind::Mid, 7, 11},  // leaps at 7, lands on 12
    {324, 7},                            // frames 4 and 5 fifteen times
    {330, 4, StrikeKind::Throw, 3, 3},
    {331, 7},  // a frame of strikes at each of 1 to 6
    // The sub-objects.
    {404, 4, StrikeKind::Object, 0, 3},
    {405, 3, StrikeKind::Object, 0, 0},  // flies in frame 0; bounces in 1; hit frames from 2
    {406, 4, StrikeKind::Object, 0, 1},  // flies in 0 and, back in from the far side, in 1
    {407, 4},
    {409, 2, StrikeKind::Object, 0, 1},
    {410, 4, StrikeKind::Object, 2, 3},
    {411, 2, StrikeKind::Object, 0, 1},
    {412, 2, StrikeKind::Object, 0, 1},
    {413, 2, StrikeKind::Object, 0, 0},  // bursts into frame 1
    {414, 4},
    {415, 4},
    {416, 4},
    {417, 4},
    {418, 9, StrikeKind::Object, 0, 8},
    {419, 2},
    {422, 5},
    {424, 9, StrikeKind::Object, 0, 8},
    {425, 9, StrikeKind::Object, 0, 8},
    {426, 3, StrikeKind::Object, 0, 2},
    {427, 3},
    {428, 3},
    {429, 3},
    {430, 3},
    {431, 3},
    {432, 3},
    {433, 3},  // as many frames as 432, which turns into it in place
    {434, 3},
    {435, 3},
    {436, 3},
    {437, 3},
    {438, 3},
    {439, 3},
    {440, 3},
    {441, 3},
    {442, 2, StrikeKind::Object, 0, 1},
    {443, 3},
    {444, 4, StrikeKind::Object, 0, 3},
    {445, 9},  // loops from frame 7
    {446, 3},
    {447, 3},
    {448, 3},
    {449, 3},
    {450, 3},
    {451, 3},
    {452, 3},
    {453, 4},
    {454, 2},
};

inline constexpr FrameHold kHolds[] = {
    // The get-up's hop (50 ticks) comes down within its frames 2 to 6.
    {96, 2, 50},
    // The hopping charge's hop comes down within its frame 2.
    {258, 2, 50},
    {259, 2, 60},
    {260, 2, 60},
    // The rain falls for 100, 145 or 200 counted ticks of one frame.
    {303, 5, 100},
    {304, 5, 145},
    {305, 4, 200},
    // The leaping finisher's leap (57 ticks) comes down within frames 7 to 11.
    {323, 7, 60},
    // Each frame of the hold lets its strikes play before the last 30
    // ticks tell them to finish; the last outlasts the final strike (27
    // ticks), so the blow comes during the hold, and ends long before the
    // opponent, struck 15 a tick upward, comes down.
    {331, 0, 60},
    {331, 1, 60},
    {331, 2, 60},
    {331, 3, 60},
    {331, 4, 60},
    {331, 5, 60},
    {331, 6, 90},
    // The shots fly in frame 0 (at twice its rate): 405 across the stage,
    // 406 past the far side, and back across it in frame 1.
    {405, 0, 200},
    {406, 0, 600},
    {406, 1, 1000},
    // The rain reaches the ground in its first frame.
    {411, 0, 200},
    {412, 0, 250},
    {413, 0, 220},
    // The eruption's marker drops its columns at ticks 30, 39 and 48 of
    // frame 3.
    {422, 3, 50},
};

// The throws, and the secret grab of stance 1 (D changes stance first).
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*10 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 330, .keys = "d 5*10 b 5 a 2 a b", .gap = 30, .power = 3000, .life = 3000},
};

// The falling objects of stance 0 (which kind falls, and a burster's
// fragments), the level 3 aerial shot's sparks and the plain volleys of
// stance 1 (the EX volley's shots fall by the oscillator, drawing nothing).
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 303, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
    {.id = 305, .keys = "2 3 6 2 3 6c", .gap = 120, .power = 3000},
    {.id = 308, .keys = "d 5*10 2 3 6 2 3 6c", .gap = 120, .power = 3000},
    {.id = 261, .keys = "d 5*10 4 1 2a", .gap = 120},
};

}  // namespace vut_profile

inline constexpr ClassProfile kVutProfile = [] {
  ClassProfile p;
  p.dataName = "vut";
  p.pictureMax = 832;
  p.winQuoteCount = 5;
  p.quoteOpponents = vut_profile::kQuoteOpponents;
  p.grabPoints[0] = {-22, -56};
  p.grabPoints[1] = {17, 0};
  p.grabPoints[2] = {15, -23};
  p.grabPoints[3] = {22, -26};
  p.grabPoints[4] = {33, -52};
  p.rosterIndices = vut_profile::kRosterIndices;
  p.voices = vut_profile::kVoices;
  p.sequences = vut_profile::kSequences;
  p.holds = vut_profile::kHolds;
  p.grabs = vut_profile::kGrabs;
  p.drawing = vut_profile::kDrawing;
  return p;
}();
