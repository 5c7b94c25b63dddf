// Gorwen's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace gorwen_profile {

// Quote 10 + entry after beating: bix, polv, and gorwen itself.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},
    {1, 5},
    {10, 3},
};

inline constexpr uint8_t kRosterIndices[] = {3};

// The stand C's and the projectiles' cry (0), the projectile's bounce (1),
// the pebbles' (2), the secret super's finish (3), the lunge (4) and the
// trap throw (5).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5};

// Each sequence at least as long as the furthest frame gorwen's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The run loops its last six frames and may brake only in frames 0 to
    // 3: six to nine frames. The power burst steps to frame 18, the hop back
    // lands on 10 and loops 8 and 9 in the air.
    {162, 20},
    {163, 8},
    {180, 11},
    // The normals.
    {200, 4, StrikeKind::Mid, 2, 2},
    {201, 3, StrikeKind::Mid, 1, 1},
    {202, 6, StrikeKind::Mid, 3, 3},
    {203, 11, StrikeKind::Mid, 1, 2},  // armed from its first tick
    {203, 11, StrikeKind::Mid, 6, 8},  // and again at 6, repeated from 10
    {204, 3, StrikeKind::Low, 1, 1},
    {205, 4, StrikeKind::Low, 2, 2},
    {206, 7, StrikeKind::Low, 2, 5},  // frames 3 to 5 repeat
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 3, 3},
    {209, 6, StrikeKind::Overhead, 4, 4},
    {210, 10, StrikeKind::Mid, 6, 6},  // hops at 3, lands on 4 to 8 into 9
    // The throws take hold on frame 1; the follow-up strikes on 4 and
    // lands into 9; the air throw's hold lands into 8, slams, hops at 9 and
    // lands after it.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 10, StrikeKind::Mid, 4, 4},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 12},
    // The dash attacks.
    {230, 3, StrikeKind::Mid, 1, 1},
    {231, 4, StrikeKind::Mid, 2, 2},
    {232, 5, StrikeKind::Mid, 2, 3},
    {233, 3, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 2, 2},
    {235, 7, StrikeKind::Low, 2, 5},
    // The specials: traps thrown at 3, crawlers at 4, leaps that strike at
    // 3 (258 again at 13) and land into 8 (258 into 19), projectiles at 4.
    {250, 5},
    {251, 5},
    {252, 5},
    {253, 6},
    {254, 6},
    {255, 6},
    {256, 9, StrikeKind::Mid, 3, 4},
    {257, 9, StrikeKind::Mid, 3, 4},
    {258, 21, StrikeKind::Mid, 3, 4},
    {258, 21, StrikeKind::Mid, 13, 14},
    {259, 6},
    {260, 6},
    {261, 6},
    // The supers: the orb casts release at 5 and loop 5 to 7; the
    // barrages strike from the zone and land into 22; the lunges strike
    // from frame 5, which holds until they land; the secret super spawns
    // its orb at 3, waits at 5 and strikes after it.
    {300, 9},
    {301, 9},
    {302, 9},
    {303, 23},
    {304, 23},
    {305, 23},
    {306, 8, StrikeKind::Mid, 5, 5},
    {307, 8, StrikeKind::Mid, 5, 5},
    {308, 8, StrikeKind::Mid, 5, 5},
    {309, 14, StrikeKind::Mid, 6, 8},
    {310, 3},
    // The sub-objects.
    {400, 4},
    {401, 4},
    {402, 4},
    {403, 9, StrikeKind::Object, 6, 8},  // lie on 3 to 5, explode from 6
    {404, 9, StrikeKind::Object, 6, 8},
    {405, 9, StrikeKind::Object, 6, 8},
    {406, 5},  // hop on 0, crawl on 1 and 2, break up from 3
    {407, 5},
    {408, 5},
    {409, 6, StrikeKind::Object, 0, 5},
    {410, 8, StrikeKind::Object, 0, 7},  // one pair of frames a direction
    {411, 8, StrikeKind::Object, 0, 7},
    {412, 8, StrikeKind::Object, 0, 7},
    {413, 4},
    {414, 4},
    {415, 4, StrikeKind::Object, 0, 3},
    {416, 4, StrikeKind::Object, 0, 3},
    {417, 4, StrikeKind::Object, 0, 3},
    {418, 8, StrikeKind::Object, 0, 7},
    {419, 8, StrikeKind::Object, 0, 7},
    {420, 8, StrikeKind::Object, 0, 7},
    {421, 4},
    {422, 2, StrikeKind::Object, 0, 1},  // struck by the opponent, it breaks the super off
    {423, 30},                           // loops 27 and 28 until the lunge lands
    {424, 4},
};

inline constexpr FrameHold kHolds[] = {
    // The hops and leaps come down inside their landing windows.
    {210, 6, 80},
    {221, 5, 60},
    {232, 2, 75},
    {249, 7, 240},
    {256, 4, 80},
    {257, 4, 100},
    {258, 4, 30},
    {258, 13, 140},
    // The crawlers' first hop lands in frame 0.
    {406, 0, 70},
    {407, 0, 70},
    {408, 0, 70},
};

// The ground throw close by and the air throw.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*9 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The air throw's hold carries the opponent close beside gorwen, and drops
// it right under it.
inline constexpr uint16_t kCarries[] = {249};

// The EX traps (each flies at a drawn speed), the barrage (where each
// impact falls, how the pebbles fly) and the lunge (where its aura sheds
// sparks).
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 252, .keys = "2 3 6c", .gap = 120, .heat = 500},
    {.id = 303, .keys = "2 1 4 2 1 4a", .gap = 100, .power = 1000},
    {.id = 307, .keys = "6 4 1 3b", .gap = 100, .power = 2000},
};

}  // namespace gorwen_profile

inline constexpr ClassProfile kGorwenProfile = [] {
  ClassProfile p;
  p.dataName = "gorwen";
  p.pictureMax = 447;
  p.winQuoteCount = 5;
  p.quoteOpponents = gorwen_profile::kQuoteOpponents;
  p.grabPoints[0] = {-7, -51};
  p.grabPoints[1] = {6, 0};
  p.grabPoints[2] = {17, -15};
  p.grabPoints[3] = {19, -11};
  p.grabPoints[4] = {22, -30};
  p.rosterIndices = gorwen_profile::kRosterIndices;
  p.voices = gorwen_profile::kVoices;
  p.sequences = gorwen_profile::kSequences;
  p.holds = gorwen_profile::kHolds;
  p.grabs = gorwen_profile::kGrabs;
  p.drawing = gorwen_profile::kDrawing;
  p.carries = gorwen_profile::kCarries;
  return p;
}();
