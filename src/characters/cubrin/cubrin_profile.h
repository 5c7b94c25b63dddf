// Cubrin's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace cubrin_profile {

// Quote 10 + entry after beating: bix (entries 0 and 4, the later one
// shown), welta, dov, tilbor, brustelk, and cubrin itself.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1}, {1, 19}, {2, 2}, {3, 0}, {4, 1}, {5, 6}, {10, 23},
};

inline constexpr uint8_t kRosterIndices[] = {23};

// The ground traps going off (0), the anti-air traps' cast and trigger (1,
// 2), the companion's attacks (4, 5), the wisps' cast and release (6, 7,
// 8), the rising specials (9, 10), the sparks landing (11), the secret's
// aura (12) and its finisher (13).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Each sequence at least as long as the furthest frame cubrin's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The overlay: a stock pip, the curse mark and the curse bar.
    {42, 1},
    {43, 1},
    {44, 1},
    // The power burst's gravity comes at 15; the dashes take off at 3 and
    // loop their last two frames; the hop back loops 3 and 4 and lands on 5.
    {162, 17},
    {163, 6},
    {164, 6},
    {180, 7},
    // The normals.
    {200, 4, StrikeKind::Mid, 1, 2},
    {201, 5, StrikeKind::Mid, 2, 3},
    {202, 5, StrikeKind::Mid, 1, 2},
    {203, 6, StrikeKind::Mid, 4, 4},
    {204, 4, StrikeKind::Low, 1, 2},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 5, StrikeKind::Low, 3, 3},
    {207, 4, StrikeKind::Overhead, 1, 2},
    {208, 6, StrikeKind::Overhead, 2, 4},
    {209, 9, StrikeKind::Overhead, 3, 7},
    {211, 10, StrikeKind::Mid, 8, 8},  // hops at 7, lands into 8
    // The throws take hold on frame 1; the ground hold throws at 5, the
    // air hold slams at 4, turns at 8 and lands after 5.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 7},
    {248, 4, StrikeKind::AirThrow, 1, 1},
    {249, 10},
    // The traps are cast at 3 (anti-air) and 2 (ground, looping 3 and 4);
    // the companion is cued at 5; the rising specials launch at 8 and land
    // into 17 (in the air into 9); the wisps are cast at 12.
    {250, 5},
    {251, 5},
    {252, 5},
    {253, 7},
    {254, 7},
    {255, 7},
    {256, 7},
    {257, 7},
    {258, 7},
    {259, 19, StrikeKind::Mid, 8, 16},
    {260, 19, StrikeKind::Mid, 8, 16},
    {261, 19, StrikeKind::Mid, 8, 16},
    {262, 11, StrikeKind::Mid, 0, 8},
    {263, 11, StrikeKind::Mid, 0, 8},
    {264, 11, StrikeKind::Mid, 0, 8},
    {265, 26},
    {266, 26},
    {267, 26},
    // The supers: the counters' guard point at 7 and the counter pose at 8;
    // the strike leaps at 2, loops 8 and 9 and lands into 10; the barrages
    // flash at 4 and loop 6 to 8; the stock supers charge at 9 and loop 11
    // to 14; the companion supers flash at 1 or 2; the secret hovers on 3
    // to 13, grabs at 37, holds at 38 and lands its blow at 41.
    {300, 10, StrikeKind::GuardPoint, 7, 7},
    {301, 10, StrikeKind::GuardPoint, 7, 7},
    {302, 10, StrikeKind::GuardPoint, 7, 7},
    {303, 12, StrikeKind::Mid, 2, 9},
    {307, 10},
    {308, 10},
    {309, 10},
    {310, 16},
    {311, 16},
    {312, 16},
    {313, 4},
    {314, 4},
    {315, 4},
    {316, 43, StrikeKind::Throw, 37, 37},
    {317, 5},
    // The companion and its attacks: the dives strike from 4, the big
    // attacks land into 2 and strike later.
    {400, 4},
    {409, 7, StrikeKind::Object, 4, 6},
    {410, 7, StrikeKind::Object, 4, 6},
    {411, 7, StrikeKind::Object, 4, 6},
    {412, 2},
    {443, 28, StrikeKind::Object, 15, 26},
    {444, 20},
    {445, 15, StrikeKind::Object, 7, 13},
    {446, 3, StrikeKind::Object, 1, 2},
    {447, 3},
    {442, 3},
    // The traps wait in frame 1 (anti-air) or 0 (ground) and strike after.
    {403, 5, StrikeKind::Object, 2, 4},
    {404, 5, StrikeKind::Object, 2, 4},
    {405, 5, StrikeKind::Object, 2, 4},
    {406, 13, StrikeKind::Object, 4, 11},
    {407, 13, StrikeKind::Object, 4, 11},
    {408, 7, StrikeKind::Object, 4, 6},
    // The wisps: the casters release at 11, the releases at 10.
    {413, 13},
    {416, 13},
    {419, 13},
    {414, 11},
    {417, 11},
    {420, 11},
    {415, 4, StrikeKind::Object, 0, 3},
    {418, 4, StrikeKind::Object, 0, 3},
    {421, 4, StrikeKind::Object, 0, 3},
    {423, 4, StrikeKind::Object, 0, 3},
    {424, 3},
    // The counter blasts and their sparks and embers.
    {425, 4, StrikeKind::Object, 0, 3},
    {426, 4, StrikeKind::Object, 0, 3},
    {427, 4, StrikeKind::Object, 0, 3},
    {428, 2},
    {429, 2},
    {430, 2},
    {431, 2},
    {432, 2},
    {433, 2},
    {434, 2},
    {435, 12},
    {448, 3},
    // The barrages' spouts and shots.
    {436, 9},
    {437, 3, StrikeKind::Object, 0, 2},
    {438, 10},
    {439, 3, StrikeKind::Object, 0, 2},
    {440, 5},
    {441, 3, StrikeKind::Object, 0, 2},
    // The secret's finisher and aura.
    {449, 19},
    {450, 3},
    {451, 3},
    {452, 3},
};

inline constexpr FrameHold kHolds[] = {
    // The secret's wind-up gives the slowest walker time to come in from
    // beyond a normal's reach before the cut-scene freezes it.
    {316, 1, 100},
    // The counters' guard point stands past the 120 ticks their flash
    // freezes the opponent, so a blow can still meet it.
    {300, 7, 120},
    {301, 7, 120},
    {302, 7, 120},
    // The secret grabs a standing opponent on 37, holds it on 38 past the
    // finisher's spawn at 120, and the finisher's frames 16 to 18 run to
    // 450, 600 and 900.
    {316, 38, 121},
    {449, 16, 451},
    {449, 17, 601},
    {449, 18, 901},
    // The forward C's hop comes down inside its frame 7.
    {211, 7, 50},
    // The air throw's hold comes down after its turn.
    {249, 9, 240},
    // The rising specials come down in their repeated frames.
    {259, 16, 40},
    {260, 16, 40},
    {261, 16, 40},
    // The counter strike comes down in its repeated frames.
    {303, 9, 60},
    // The companion's super attacks fall to the ground in their frame 1:
    // from the 100 it floats above cubrin in about 64 ticks (443) or 77
    // (444, 445), from the 320 up a fight starts it at in 113 or 136.
    {443, 1, 150},
    {444, 1, 150},
    {445, 1, 150},
    // Then they wait out cubrin's 180-tick freeze, in frame 14 (443, at
    // least 30 ticks) or 3 (444, 445).
    {443, 14, 200},
    {444, 3, 200},
    {445, 3, 200},
    // The launch shot drifts in its frame 0 until its cue, five of the
    // companion's frames after it came: 45 ticks.
    {446, 0, 60},
    // The geyser rises and tops out in its frame 0 (116 ticks), and fans
    // its sparks only once the flash's 120-tick freeze is over, so that
    // each flies at an angle of its own.
    {440, 0, 120},
};

// The secret's hover and descent pass quickly, so that its grab comes
// within the time a grab is given to take hold; the passes, not the
// frames' lengths, decide its height.
inline constexpr FrameQuick kQuick[] = {
    {316, 7, 36, 3},
};

// The ground throw close by, the air throw, and the secret's grab.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*9 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    // The secret's first A strikes on its own: it is pressed out of reach
    // (so the B and C after it start nothing), and the opponent walks in
    // until the cut-scene freezes it.
    {.id = 316,
     .keys = "a 5 a 2 b c",
     .gap = 110,
     .power = 3000,
     .life = 3000,
     .opponentKeys = "5*6 6*80"},
};

// The air throw's hold carries the opponent close beside cubrin.
inline constexpr uint16_t kCarries[] = {249};

// The counter blast's sparks and embers and the barrages' shots fly at
// drawn speeds.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 307, .keys = "2 3 6 2 3 6a", .gap = 100, .power = 1000},
    {.id = 309, .keys = "2 3 6 2 3 6c", .gap = 100, .power = 3000},
};

}  // namespace cubrin_profile

inline constexpr ClassProfile kCubrinProfile = [] {
  ClassProfile p;
  p.dataName = "cubrin";
  p.pictureMax = 867;
  p.winQuoteCount = 5;
  p.quoteOpponents = cubrin_profile::kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.grabPoints[2] = {17, -6};
  p.grabPoints[3] = {7, -25};
  p.grabPoints[4] = {27, -25};
  p.rosterIndices = cubrin_profile::kRosterIndices;
  p.voices = cubrin_profile::kVoices;
  p.sequences = cubrin_profile::kSequences;
  p.holds = cubrin_profile::kHolds;
  p.quick = cubrin_profile::kQuick;
  p.grabs = cubrin_profile::kGrabs;
  p.drawing = cubrin_profile::kDrawing;
  p.carries = cubrin_profile::kCarries;
  return p;
}();
