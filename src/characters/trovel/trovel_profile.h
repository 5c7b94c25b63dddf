// Trovel's profile: its identity, and what its moves and its companion ask
// of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace trovel_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},   // bix
    {1, 0},   // tilbor
    {2, 11},  // vut
    {3, 24},  // fendro
    {4, 2},   // dov
    {5, 19},  // welta
    {6, 23},  // cubrin
    {10, 7},  // dolvek
};

inline constexpr uint8_t kRosterIndices[] = {21};

// The volleys' call (0) and the rain's (2); the walks and jumps are silent.
inline constexpr uint8_t kVoices[] = {0, 2};

// Each sequence at least as long as the furthest frame trovel's code or its
// companion's sets, repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The shared states played further: the power burst sets its fall on
    // frame 15 and loops its last two, the run goes round frames 2 and 3
    // below frame 5, the back step hops from frame 2, the hop back loops 8
    // and lands on 9.
    {162, 16},
    {163, 5},
    {164, 5},
    {180, 10},
    // The normals: armed on their strike frame; the standing C strikes at 6
    // and 12, the crouching C is armed from 1 and gains its power at 3; the
    // air C is also entered at frame 2 by a missed air throw.
    {200, 4, StrikeKind::Mid, 2, 2},
    {201, 4, StrikeKind::Mid, 2, 2},
    {202, 4, StrikeKind::Mid, 2, 2},
    {203, 14, StrikeKind::Mid, 6, 6},
    {203, 14, StrikeKind::Mid, 12, 12},
    {204, 3, StrikeKind::Mid, 1, 1},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 5, StrikeKind::Low, 1, 3},
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 3, 3},
    {209, 6, StrikeKind::Overhead, 4, 4},
    // The throw catches at frame 1; its follow-through strikes the one held
    // at frame 1 and hurts it at frame 4.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6, StrikeKind::Mid, 1, 1},
    // The run's attacks.
    {230, 4, StrikeKind::Mid, 2, 2},
    {231, 4, StrikeKind::Mid, 2, 2},
    {232, 4, StrikeKind::Mid, 2, 2},
    {233, 6, StrikeKind::Low, 1, 1},
    {234, 5, StrikeKind::Low, 3, 3},
    {235, 4, StrikeKind::Mid, 2, 2},
    // The air throw catches at frame 1; its slam hangs to frame 8, falls
    // from there and lands from frame 6 on, its last two frames looping.
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 10},
    // The poses the companion watches: D's at frame 0, the ground specials
    // at 2, the air ones at 3.
    {250, 4},
    {251, 4},
    {252, 4},
    {253, 6},
    {254, 6},
    {255, 6},
    {256, 6},
    {257, 6},
    {258, 6},
    {259, 6},
    {260, 6},
    {261, 6},
    // The projectile specials let go on reaching frame 5.
    {262, 7},
    {263, 7},
    {264, 7},
    {265, 6},
    {266, 6},
    {267, 6},
    {269, 6},
    {270, 6},
    {271, 6},
    {272, 6},
    {273, 6},
    {274, 6},
    // The supers flash on frame 2 (1 in the air); the volleys fire through
    // frames 5 to 8 and go back on reaching 9; the secret super flashes on
    // frame 3 and plays 7 to 10 three times.
    {300, 5},
    {301, 5},
    {302, 5},
    {303, 5},
    {304, 5},
    {305, 5},
    {306, 4},
    {307, 4},
    {308, 4},
    {309, 4},
    {310, 4},
    {311, 4},
    {312, 11},
    {313, 11},
    {314, 11},
    {315, 13},
    // The companion: waiting, the stance (taking 0..7, holding 8..16,
    // leaving from 17), sent off, knocked away (5 and 6 loop until it lands
    // on 7), the bounce (6 and 7 loop until it lands on 8), running back (on
    // from frame 10).
    {400, 4},
    {401, 20},
    {402, 4},
    {403, 9},
    {425, 10},
    {436, 13},
    // The hops take off at 9, loop 10 and 11 and land on 12.
    {404, 14, StrikeKind::Object, 9, 11},
    {405, 14, StrikeKind::Object, 9, 11},
    {406, 14, StrikeKind::Object, 9, 11},
    {422, 14, StrikeKind::Object, 9, 11},
    {423, 14, StrikeKind::Object, 9, 11},
    {424, 14, StrikeKind::Object, 9, 11},
    // The leaps: up at 9, held at 14 until they land on 15, back at 18,
    // held at 22 until they land on 23.
    {407, 25, StrikeKind::Object, 9, 14},
    {407, 25, StrikeKind::Object, 18, 22},
    {408, 25, StrikeKind::Object, 9, 14},
    {408, 25, StrikeKind::Object, 18, 22},
    {409, 25, StrikeKind::Object, 9, 14},
    {409, 25, StrikeKind::Object, 18, 22},
    // The spins rise at 11, loop 11..14 and land on 15.
    {410, 17, StrikeKind::Object, 11, 14},
    {411, 17, StrikeKind::Object, 11, 14},
    {412, 17, StrikeKind::Object, 11, 14},
    {426, 17, StrikeKind::Object, 11, 14},
    {427, 17, StrikeKind::Object, 11, 14},
    {428, 17, StrikeKind::Object, 11, 14},
    // The super jumps strike from 14, rise at 15, fall from 17 and land on
    // 20, 23 or 26.
    {413, 22, StrikeKind::Object, 14, 19},
    {414, 25, StrikeKind::Object, 14, 22},
    {415, 28, StrikeKind::Object, 14, 25},
    {460, 22, StrikeKind::Object, 14, 19},
    {461, 25, StrikeKind::Object, 14, 22},
    {462, 28, StrikeKind::Object, 14, 25},
    // The strikes are armed at 4 and stun when they hit on 5, so they reach
    // out on 5 only; the charged ones dash on 2..5, are armed at 10 and
    // reach out on 11.
    {416, 7, StrikeKind::Object, 5, 5},
    {418, 7, StrikeKind::Object, 5, 5},
    {420, 7, StrikeKind::Object, 5, 5},
    {417, 13, StrikeKind::Object, 11, 11},
    {419, 13, StrikeKind::Object, 11, 11},
    {421, 13, StrikeKind::Object, 11, 11},
    // The barrage fires through 4..7 and goes back on reaching 8; the rain
    // through 10..21, going back to 16 on reaching 22.
    {437, 10},
    {446, 24},
    // The projectiles: the EX one's second hit needs frame 6 or 12 first,
    // its trail goes round 0..23 and plays out from 24; the shots burst
    // from 24.
    {429, 4, StrikeKind::Object, 0, 3},
    {430, 4, StrikeKind::Object, 0, 3},
    {431, 14, StrikeKind::Object, 0, 13},
    {432, 26},
    {440, 26, StrikeKind::Object, 0, 23},
    {441, 26, StrikeKind::Object, 0, 23},
    {442, 26, StrikeKind::Object, 0, 23},
    {443, 26, StrikeKind::Object, 0, 23},
    // The rain's drops and their trails; the slam carries the opponent in
    // frame 0, lands on 1 and fades from 3.
    {447, 4, StrikeKind::Object, 0, 3},
    {448, 3},
    {449, 3},
    {450, 3},
    {451, 3},
    {452, 3},
    {453, 5},
};

inline constexpr FrameHold kHolds[] = {
    // A flash on a frame's tick 3 needs the frame to last that long.
    {300, 2, 5},
    {301, 2, 5},
    {302, 2, 5},
    {306, 1, 5},
    {307, 1, 5},
    {308, 1, 5},
    {312, 2, 5},
    {313, 2, 5},
    {314, 2, 5},
    {315, 3, 5},
    // The strikes flash on the tick the companion would answer; it answers
    // once the 120 ticks of the freeze are over, so the pose is still on
    // that frame then.
    {303, 2, 122},
    {304, 2, 122},
    {305, 2, 122},
    {309, 1, 122},
    {310, 1, 122},
    {311, 1, 122},
    // The slam carries the opponent down from the highest air throw.
    {453, 0, 90},
};

// The throw and the air throw, which hands the opponent to its slam.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The volleys' and the barrage's shots and the secret super's rain.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 312, .keys = "2 1 4 3 6 5 a", .gap = 120, .power = 1000},
    {.id = 315, .keys = "5 2 5 2 5 2 d", .gap = 120, .power = 3000, .life = 3000},
};

}  // namespace trovel_profile

inline constexpr ClassProfile kTrovelProfile = [] {
  ClassProfile p;
  p.dataName = "trovel";
  p.pictureMax = 624;
  p.winQuoteCount = 8;
  p.quoteOpponents = trovel_profile::kQuoteOpponents;
  // The grab points of a fight; a new character holds others until its
  // first fight's reset.
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.grabPoints[2] = {17, -6};
  p.grabPoints[3] = {7, -25};
  p.grabPoints[4] = {27, -25};
  p.rosterIndices = trovel_profile::kRosterIndices;
  p.voices = trovel_profile::kVoices;
  p.sequences = trovel_profile::kSequences;
  p.holds = trovel_profile::kHolds;
  p.grabs = trovel_profile::kGrabs;
  p.drawing = trovel_profile::kDrawing;
  return p;
}();
