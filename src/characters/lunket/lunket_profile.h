// Lunket's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace lunket_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 3},    // gorwen
    {10, 15},  // lunket itself
};

inline constexpr uint8_t kRosterIndices[] = {15};

// The aura specials (0), the shots and the trap (1 to 4), the flights (5),
// the charge supers (6 to 8), the air supers (9), the dash supers (10) and
// the secret super (11).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Each sequence at least as long as the furthest frame lunket's code sets,
// repeats or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The aura indicator by level (five steps of animation each), and the
    // level-3 time's frame and bar.
    {39, 1},
    {40, 5},
    {41, 5},
    {42, 5},
    {43, 1},
    {44, 1},
    // Shared states lunket plays further: the power burst falls from 15,
    // the dash speeds up at 5 and steps back 2 from its end, the back step
    // hops on 1 and 2 and lands on 3, the air dashes step back 2, the
    // recoil hop lands on 10.
    {162, 16},
    {163, 7},
    {164, 5},
    {165, 3},
    {166, 3},
    {180, 11},
    // The normals.
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 5, StrikeKind::Mid, 3, 3},
    {202, 4, StrikeKind::Mid, 2, 2},
    {203, 4, StrikeKind::Mid, 1, 1},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 5, StrikeKind::Low, 2, 2},
    {206, 4, StrikeKind::Low, 3, 3},
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 4, StrikeKind::Overhead, 1, 1},
    {209, 5, StrikeKind::Overhead, 2, 3},
    // The forward B hops from 2, strikes at 8 and lands on 12.
    {210, 14, StrikeKind::Overhead, 8, 8},
    // The throws catch at 2 (ground) and 1 (air); the ground hold turns at
    // 5, the air hold lands from 2 and 3 onto 4, leaps at 7 and lands on 16.
    {220, 4, StrikeKind::Throw, 2, 2},
    {221, 6},
    {230, 4, StrikeKind::Mid, 1, 1},
    {231, 4, StrikeKind::Mid, 2, 2},
    {232, 4, StrikeKind::Mid, 2, 2},
    {233, 4, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 2, 2},
    {235, 4, StrikeKind::Low, 2, 2},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 17},
    // The aura specials; 252 strikes at 2 and again at 11.
    {250, 5, StrikeKind::Mid, 2, 3},
    {251, 5, StrikeKind::Mid, 2, 3},
    {252, 14, StrikeKind::Mid, 2, 3},
    {252, 14, StrikeKind::Mid, 11, 12},
    // The rushes: 253 runs 5 and 6 three times and skips to 22, 255 to 31.
    {253, 23, StrikeKind::Mid, 5, 21},
    {254, 17, StrikeKind::Mid, 6, 16},
    {255, 33, StrikeKind::Mid, 5, 32},
    // The flights and their branches, and the recovery that lands on 7.
    {256, 8, StrikeKind::Mid, 5, 6},
    {257, 8, StrikeKind::Mid, 5, 6},
    {258, 8, StrikeKind::Mid, 5, 6},
    {259, 6, StrikeKind::Mid, 3, 4},
    {260, 7, StrikeKind::Mid, 4, 5},
    {261, 7, StrikeKind::Mid, 4, 5},
    {262, 10, StrikeKind::Mid, 7, 8},
    {263, 10, StrikeKind::Mid, 7, 8},
    {264, 10, StrikeKind::Mid, 7, 8},
    {265, 11, StrikeKind::Mid, 8, 9},
    {266, 11, StrikeKind::Mid, 8, 9},
    {267, 9},
    // The shots at 7, the trap at 5 (repeating 8 and 9).
    {268, 9},
    {269, 9},
    {270, 9},
    {271, 11},
    {272, 11},
    // The rushing supers rush from 8, repeat 11 to 19 and 22 to 30, and miss
    // to 34 or 40.
    {300, 41, StrikeKind::Mid, 8, 33},
    {301, 41, StrikeKind::Mid, 8, 33},
    {302, 41, StrikeKind::Mid, 8, 33},
    // The dash supers fly from 9, their branches from 7 or 8.
    {303, 12, StrikeKind::Mid, 9, 10},
    {304, 12, StrikeKind::Mid, 9, 10},
    {305, 12, StrikeKind::Mid, 9, 10},
    {306, 10, StrikeKind::Mid, 7, 8},
    {307, 10, StrikeKind::Mid, 7, 8},
    {308, 10, StrikeKind::Mid, 7, 8},
    {309, 11, StrikeKind::Mid, 8, 9},
    {310, 11, StrikeKind::Mid, 8, 9},
    {311, 9},
    // The charge supers charge on 6 to 9 and shoot at 15; the air supers
    // shoot from 10 and wait for the ground on 14 and 15.
    {312, 20},
    {313, 20},
    {314, 20},
    {315, 17},
    {316, 17},
    {317, 17},
    // The secret super raises the aura at 7 and repeats 8 and 9.
    {318, 12},
    // The sub-objects: the shots fade from 49 after rounds of 29 to 48.
    {400, 52, StrikeKind::Object, 0, 48},
    {401, 52, StrikeKind::Object, 0, 48},
    {402, 3, StrikeKind::Object, 0, 2},
    // The flight auras fade from 26.
    {403, 30},
    {404, 30},
    {405, 30},
    {406, 30},
    {407, 30},
    // The trap strikes at 0 and 18 and sows from 19.
    {408, 30, StrikeKind::Object, 0, 1},
    {408, 30, StrikeKind::Object, 18, 19},
    {409, 3, StrikeKind::Object, 0, 1},
    {410, 3},
    {411, 3},
    {412, 30},
    {413, 30},
    {414, 30},
    {415, 30},
    {416, 30},
    // The orb rides to 17 and loops from 26 back to 11.
    {417, 30, StrikeKind::Object, 0, 10},
    {418, 5, StrikeKind::Object, 0, 4},
    {419, 5, StrikeKind::Object, 0, 4},
    {420, 5, StrikeKind::Object, 0, 4},
    {421, 3},
    // The air supers' shots fly on 19 to 28 and burst on 35 to 44.
    {422, 48, StrikeKind::Object, 0, 47},
    {423, 48, StrikeKind::Object, 0, 47},
    {424, 48, StrikeKind::Object, 0, 47},
    {425, 48, StrikeKind::Object, 0, 47},
    {426, 48, StrikeKind::Object, 0, 47},
    {427, 48, StrikeKind::Object, 0, 47},
    {428, 48, StrikeKind::Object, 0, 47},
    {429, 3},
    {430, 5, StrikeKind::Object, 0, 4},
    {431, 5, StrikeKind::Object, 0, 4},
    {432, 5, StrikeKind::Object, 0, 4},
    {433, 48, StrikeKind::Object, 0, 47},
    {434, 48, StrikeKind::Object, 0, 47},
    {435, 5, StrikeKind::Object, 0, 4},
    {436, 3},
};

inline constexpr FrameHold kHolds[] = {
    // The forward B's hop lasts about 75 ticks: its last airborne frame
    // waits for the landing.
    {210, 11, 80},
};

// The throw and the air throw.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The aura special's rise by a draw, and the secret super, whose aura level
// 3 draws every effect's type and place.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 251, .keys = "6 2 3b", .gap = 40},
    {.id = 318, .keys = "5b 5 5b 2 5 5c 5a", .gap = 100, .power = 3000, .life = 3000},
};

}  // namespace lunket_profile

inline constexpr ClassProfile kLunketProfile = [] {
  ClassProfile p;
  p.dataName = "lunket";
  p.pictureMax = 1298;
  p.winQuoteCount = 7;
  p.quoteOpponents = lunket_profile::kQuoteOpponents;
  p.grabPoints[0] = {-4, -57};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {21, -12};
  p.grabPoints[3] = {18, -15};
  p.grabPoints[4] = {38, -39};
  p.rosterIndices = lunket_profile::kRosterIndices;
  p.voices = lunket_profile::kVoices;
  p.sequences = lunket_profile::kSequences;
  p.holds = lunket_profile::kHolds;
  p.grabs = lunket_profile::kGrabs;
  p.drawing = lunket_profile::kDrawing;
  return p;
}();
