// Quenda's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace quenda_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},   // bix
    {1, 11},  // vut
    {2, 0},   // tilbor
    {3, 13},  // yalde
    {10, 8},  // quenda itself
};

inline constexpr uint8_t kRosterIndices[] = {8};

// The dive (1), the air C (2), the pillars (4, 3), the shots and the
// stronger attacker's strike (5), the stones (6) and the waves (7).
inline constexpr uint8_t kVoices[] = {1, 2, 3, 4, 5, 6, 7};

// Each sequence at least as long as the furthest frame quenda's code sets,
// repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // Shared states quenda plays further than the others: the power burst
    // sets its fall on reaching frame 15, the hop back-step lands on frame
    // 5, the hop back loops 8 and 9 and lands on 10, and the run stops in
    // 178.
    {162, 16},
    {164, 6},
    {178, 4},
    {180, 11},
    // The normals: armed at their strike frame; 203 repeats 6 and 7, 208
    // repeats 2 and 3, 209 repeats 4 and 5 and is also entered at frame 2
    // after the air throw.
    {200, 5, StrikeKind::Mid, 2, 3},
    {201, 5, StrikeKind::Mid, 1, 2},
    {202, 7, StrikeKind::Mid, 4, 5},
    {203, 9, StrikeKind::Mid, 5, 7},
    {204, 4, StrikeKind::Mid, 1, 2},
    {205, 5, StrikeKind::Low, 2, 3},
    {206, 6, StrikeKind::Mid, 3, 4},
    {207, 5, StrikeKind::Overhead, 2, 3},
    {208, 5, StrikeKind::Overhead, 1, 3},
    {209, 7, StrikeKind::Overhead, 2, 5},
    // The throws catch at frame 1; the ground throw's hold falls from frame
    // 15, the air throw's from 4.
    {220, 4, StrikeKind::Throw, 1, 1},
    {221, 17},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 6},
    // The run attacks; the running C hops at 2 and lands into frame 11.
    {230, 5, StrikeKind::Mid, 1, 2},
    {231, 6, StrikeKind::Mid, 2, 3},
    {232, 13, StrikeKind::Mid, 2, 7},
    {233, 5, StrikeKind::Low, 1, 2},
    {234, 6, StrikeKind::Low, 2, 3},
    {235, 6, StrikeKind::Low, 2, 3},
    // The specials repeat frames up to 6 (the shots' and dives' step to 7
    // goes back); the flurries strike on frames 3 to 6 of every pass.
    {250, 9},
    {251, 9},
    {252, 9},
    {253, 8, StrikeKind::Mid, 3, 6},
    {254, 8, StrikeKind::Mid, 3, 6},
    {255, 8, StrikeKind::Mid, 3, 6},
    {256, 8},
    {257, 8},
    {258, 8},
    {259, 8},
    {260, 8},
    {261, 8},
    {262, 8},
    {263, 8},
    {264, 8},
    {265, 4},
    {266, 4},
    {267, 4},
    {268, 4},
    {269, 4},
    // The EX air call plays once: from frame 2 it lasts for all three of its
    // later calls (48 ticks).
    {270, 8},
    // The pillars strike while they rise; 304 and 305 repeat frames 4 to 9.
    {303, 10, StrikeKind::Mid, 2, 8},
    {304, 11, StrikeKind::Mid, 2, 9},
    {305, 11, StrikeKind::Mid, 2, 9},
    {306, 10},
    {307, 10},
    {308, 10},
    // The summon brings the companion out at frame 5.
    {309, 7},
    // The shard supers repeat frames 4 to 7 on reaching 8.
    {312, 9},
    {313, 9},
    {314, 9},
    {315, 9},
    {316, 9},
    {317, 9},
    // The secret super: the seal at 3, the flash at 4, the reach at 11; the
    // flight strikes as it leaps in frame 1.
    {318, 13},
    {319, 6, StrikeKind::Mid, 1, 1},
    // The sub-objects.
    {400, 4, StrikeKind::Object, 0, 1},
    {401, 4, StrikeKind::Object, 0, 0},
    {402, 3, StrikeKind::Object, 0, 0},
    {404, 3, StrikeKind::Object, 0, 0},
    {407, 4},  // calls its attacker at frame 2
    {408, 4, StrikeKind::Object, 0, 0},
    {409, 3, StrikeKind::Object, 0, 0},
    {412, 2},
    {413, 2},
    {414, 2},
    {415, 2},
    {416, 2},
    {417, 25},  // loops back from frame 24
    {418, 3, StrikeKind::Object, 0, 0},
    {419, 4},
    {420, 16, StrikeKind::Object, 0, 0},  // the voice at frame 14
    {421, 16, StrikeKind::Object, 0, 0},
    {422, 16, StrikeKind::Object, 0, 0},
    // The companion comes in on 0..7, loops 8..27, leaves from 28.
    {423, 32, StrikeKind::Object, 12, 13},
    {423, 32, StrikeKind::Object, 22, 23},
    {427, 4, StrikeKind::Object, 0, 0},
    {428, 4, StrikeKind::Object, 0, 0},
    {429, 30},  // renews itself at frame 28
    {430, 10},  // at frame 8
    {431, 10},
    {432, 2},
    {433, 9, StrikeKind::Object, 4, 6},  // lunges on 4..6, fades at 8
    {434, 7},                            // its strike 409 hits; fades at 6
    {435, 2, StrikeKind::Object, 0, 1},
    {436, 2},
    {437, 4},
    {438, 4},
    {439, 4},
    {440, 2},
    {441, 3, StrikeKind::Object, 0, 2},  // the grab
    {442, 14},                           // flings at 7, carries on 9 to 12
    {443, 2},
    {444, 3},
    {445, 2},
    {446, 3},
    {447, 3},
    {448, 3},
    {449, 3},
};

inline constexpr FrameHold kHolds[] = {
    // The hop back-step's last airborne frame outlasts its hop (50 ticks).
    {164, 4, 40},
    // The run's stop lasts while its speed wears off (50 ticks).
    {178, 3, 24},
    // The running C's frames 2 to 10 outlast its hop (90 ticks).
    {232, 10, 30},
    // The secret super outlasts the flash's freeze (120 ticks) and the grab's
    // two passes after it.
    {318, 12, 120},
    // The flight's frame 0 runs on from tick 570 after the carry; frame 2
    // rises for 360 ticks; frame 3 lasts until the fall begins (100).
    {319, 0, 580},
    {319, 2, 370},
    {319, 3, 110},
    // The divers' first frame outlasts their dive, their second the fade
    // at its tick 95; the stones fall for up to 130 ticks in frame 0.
    {402, 0, 60},
    {402, 1, 100},
    {404, 0, 60},
    {404, 1, 100},
    {418, 0, 140},
};

// The throws, and the secret super that carries the opponent off.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 318, .keys = "2 3 6 2 3 6b c", .gap = 25, .power = 3000, .life = 3000, .holdId = 319},
};

// The pillars, the shards' release and the secret super's shaking hold.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 303, .keys = "6 4 1 3a", .gap = 60, .power = 1000},
    {.id = 315, .keys = "2 1 4 3 6 a", .gap = 60, .power = 1000},
    {.id = 318, .keys = "2 3 6 2 3 6b c", .gap = 25, .power = 3000, .life = 3000, .holdId = 319},
};

}  // namespace quenda_profile

inline constexpr ClassProfile kQuendaProfile = [] {
  ClassProfile p;
  p.dataName = "quenda";
  p.pictureMax = 777;
  p.winQuoteCount = 5;
  p.quoteOpponents = quenda_profile::kQuoteOpponents;
  p.grabPoints[0] = {-4, -57};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {21, -12};
  p.grabPoints[3] = {18, -15};
  p.grabPoints[4] = {38, -39};
  p.rosterIndices = quenda_profile::kRosterIndices;
  p.voices = quenda_profile::kVoices;
  p.sequences = quenda_profile::kSequences;
  p.holds = quenda_profile::kHolds;
  p.grabs = quenda_profile::kGrabs;
  p.drawing = quenda_profile::kDrawing;
  return p;
}();
