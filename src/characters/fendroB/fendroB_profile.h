// FendroB's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace fendroB_profile {

// Quote 10 + entry after beating: brustelk, bix, dolvek and fendroB itself.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 6},
    {1, 1},
    {2, 7},
    {10, 18},
};

inline constexpr uint8_t kRosterIndices[] = {18};

// The bursts' and pillars' cries (0, 1), the wind-up and throws (2, 3),
// the companions' bursts (4), the catcher (5), the finish's outcomes and
// stages (6 to 9), the standing C (10), the spirits (11), the ghost's
// catch (12), the vanish (14) and the stampede (16).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16};

// The levitation: it rises in frames 0 to 6 and hovers from 7, its last
// four frames going round; forward and back go round their last two. Any
// move may cut it short.
inline constexpr uint16_t kFreeAirStates[] = {179, 180, 181};

// Each sequence at least as long as the furthest frame fendroB's code
// sets or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The plain fall loops; the forward walk goes round from frame 2; the
    // power burst rises on 2, bursts on 3, falls from 18 and goes round
    // its last four frames. The run speeds up on 2, blurs on 5 and 6,
    // counts from 10 and goes round its last eight, all of them counted;
    // the brake is drawn plainly from frame 1. The back hop lands on 12 and goes round 10 and
    // 11 in the air. The recoil hop 182 lifts on 2, lands on 10 and goes
    // round 8 and 9. Every class's 180 has eight frames.
    {20, 2},
    {1, 4},
    {162, 20},
    {163, 18},
    {178, 2},
    {164, 14},
    {179, 11},
    {180, 8},
    {181, 3},
    {182, 12},
    // The normals: armed at their strike frame.
    {200, 4, StrikeKind::Mid, 2, 3},
    {201, 4, StrikeKind::Mid, 2, 3},
    {202, 4, StrikeKind::Mid, 2, 3},
    {203, 7, StrikeKind::Mid, 4, 5},
    {204, 3, StrikeKind::Mid, 1, 2},
    {205, 4, StrikeKind::Low, 2, 3},
    {206, 6, StrikeKind::Low, 1, 3},  // frames 2 and 3 repeat while fast
    {207, 4, StrikeKind::Overhead, 2, 3},
    {208, 4, StrikeKind::Overhead, 2, 3},
    {209, 10, StrikeKind::Overhead, 4, 7},  // frames 5 to 7 three times
    {210, 10, StrikeKind::Overhead, 7, 8},
    // The throw takes hold on frame 1; the follow-up waits in frame 3 for
    // the pursuers to throw the opponent. The air throw takes hold on
    // frame 1, throws on 4 and falls from 7.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 10},
    // The dash attacks; the leap rises on 2 and comes down from frame 4.
    {230, 4, StrikeKind::Mid, 1, 2},
    {231, 5, StrikeKind::Mid, 3, 4},
    {232, 7, StrikeKind::Mid, 4, 5},
    {233, 3, StrikeKind::Low, 1, 2},
    {234, 4, StrikeKind::Low, 2, 3},
    {235, 7, StrikeKind::Mid, 2, 4},
    // The spirits come out on frame 9 (7 in the air); the follow-up waits
    // in frame 10, plays 11 to 17 and ends on 18, or jumps to 18, which
    // plays to the end. The bursts come on 6, the shards on 9 and 14; the
    // pillars go round 4 to 6. The vanish blends 8 to 22 and ends after 23.
    {250, 19},
    {251, 19},
    {252, 12},
    {253, 8},
    {254, 8},
    {255, 8},
    {256, 16},
    {257, 16},
    {258, 16},
    {259, 8, StrikeKind::Mid, 4, 6},
    {260, 8, StrikeKind::Mid, 4, 6},
    {261, 8, StrikeKind::Mid, 4, 6},
    {262, 9},
    {263, 9},
    {264, 9},
    {266, 25},
    {267, 25},
    {268, 25},
    {269, 25},
    {270, 25},
    {271, 25},
    // The stampede flashes on 3 and calls on 5, going round 5 and 6; the
    // catching supers flash on 7 and drop the catcher on 8; the finishes
    // run to their endings from 21 and 30. The secret super flashes on 1,
    // leaps on 3, comes down in 7 onto 9 and hands over on 13; its scene
    // hops from 2 and goes round its last two. The air supers flash on 5,
    // let the companion out on 6, fall from 20 and become a plain fall on
    // 24.
    {300, 8},
    {301, 8},
    {303, 10},
    {304, 10},
    {305, 10},
    {306, 24},
    {307, 33},
    {308, 33},
    {314, 14, StrikeKind::Mid, 3, 7},
    {315, 4},
    {317, 25},
    {318, 25},
    {319, 25},
    // The sub-objects: plain and attached effects.
    {400, 2},
    {401, 2},
    {402, 2},
    {404, 2},
    {405, 5},
    {441, 2},
    {442, 2},
    {443, 2},
    {460, 5},
    // The bursts and the chain (each link lets the next go on frame 9),
    // the pillar.
    {406, 3, StrikeKind::Object, 0, 2},
    {408, 11, StrikeKind::Object, 0, 10},
    {409, 11, StrikeKind::Object, 0, 10},
    {410, 11, StrikeKind::Object, 0, 10},
    {437, 4, StrikeKind::Object, 0, 3},
    // The spirits and the ghost: wind-up 0 to 3, flight 4 to 36, the end
    // of the flight 37, the fade from 38, the guarded ghost's fade from 40,
    // the spirit at rest at 41.
    {417, 42, StrikeKind::Object, 4, 36},
    {418, 42, StrikeKind::Object, 4, 36},
    {419, 42, StrikeKind::Object, 4, 36},
    {420, 42, StrikeKind::Object, 4, 36},
    // The shards fly in frame 0 and tumble in the rest.
    {444, 4, StrikeKind::Object, 0, 0},
    {445, 4, StrikeKind::Object, 0, 0},
    {446, 4, StrikeKind::Object, 0, 0},
    {447, 4, StrikeKind::Object, 0, 0},
    {448, 4, StrikeKind::Object, 0, 0},
    {449, 4, StrikeKind::Object, 0, 0},
    {450, 4, StrikeKind::Object, 0, 0},
    {451, 4, StrikeKind::Object, 0, 0},
    // The pursuers: a pose, the jump (1), the carry (2), the run (3 to 5),
    // the throw (6, 7) and the run off (their last three frames).
    {456, 11},
    {457, 11},
    {458, 11},
    // The stampede's spawners and runners.
    {461, 2},
    {462, 2},
    {411, 4, StrikeKind::Object, 0, 3},
    {412, 4, StrikeKind::Object, 0, 3},
    {413, 4, StrikeKind::Object, 0, 3},
    {414, 4, StrikeKind::Object, 0, 3},
    {415, 4, StrikeKind::Object, 0, 3},
    {416, 4, StrikeKind::Object, 0, 3},
    // The catcher strikes in its fall (frame 0), lands and bounces (1 to
    // 6) or, in a finish, waits for each charge (7, 10, 13), draws the
    // outcome (8, 11, 14) and strikes (15 to 23); the charges hold their
    // frame 0; the stand raises its arm on 2 and goes from 4.
    {440, 24, StrikeKind::Object, 0, 0},
    {453, 1},
    {454, 1},
    {455, 1},
    {439, 6},
    // The secret scene's backdrop, shapes, charges and seizer, which takes
    // hold from frame 2 and flashes in frame 4.
    {434, 2},
    {421, 4, StrikeKind::Object, 0, 3},
    {422, 4, StrikeKind::Object, 0, 3},
    {423, 4, StrikeKind::Object, 0, 3},
    {424, 4, StrikeKind::Object, 0, 3},
    {425, 4, StrikeKind::Object, 0, 3},
    {426, 4, StrikeKind::Object, 0, 3},
    {428, 4, StrikeKind::Object, 0, 3},
    {429, 4, StrikeKind::Object, 0, 3},
    {430, 4, StrikeKind::Object, 0, 3},
    {431, 4, StrikeKind::Object, 0, 3},
    {432, 4, StrikeKind::Object, 0, 3},
    {438, 6, StrikeKind::Object, 2, 3},
    // The companions circle (frames 0 to 38, 19 to 38 going round) and
    // plunge from 39, striking again on 44, 49 and 54; their bursts and the
    // columns (each setting off the next on 15), the flash.
    {464, 60, StrikeKind::Object, 39, 59},
    {466, 60, StrikeKind::Object, 39, 59},
    {469, 60, StrikeKind::Object, 39, 59},
    {465, 4, StrikeKind::Object, 0, 3},
    {467, 4, StrikeKind::Object, 0, 3},
    {470, 17, StrikeKind::Object, 0, 12},
    {468, 3},
};

inline constexpr FrameHold kHolds[] = {
    // The throw's follow-up waits for the pursuers to throw the opponent:
    // their jump lasts until the middle one is above the opponent, the
    // carry until they land.
    {221, 3, 400},
    {456, 1, 150},
    {457, 1, 150},
    {458, 1, 150},
    {456, 2, 150},
    {457, 2, 150},
    {458, 2, 150},
    // The catching supers flash on frame 7, whose freeze holds the catcher
    // still, and wait in frame 8 while it falls from the top of the screen.
    {303, 7, 120},
    {304, 7, 120},
    {305, 7, 120},
    {303, 8, 140},
    {304, 8, 140},
    {305, 8, 140},
    // The catcher falls in frame 0 and bounces in 2 and 3; in a finish it
    // waits for each charge in 7, 10 and 13, draws and strikes in 8 and 11
    // by their 346th tick and in 14 by its 796th; its strikes fade 15
    // ticks before their end. The stand stays in frame 1 through a finish.
    {440, 0, 140},
    {440, 2, 30},
    {440, 3, 30},
    {440, 7, 200},
    {440, 8, 346},
    {440, 10, 200},
    {440, 11, 346},
    {440, 13, 200},
    {440, 14, 796},
    {440, 17, 20},
    {440, 20, 20},
    {440, 23, 20},
    {439, 1, 3000},
    // The secret super is in the air for 50 ticks from frame 3 and comes
    // down in frame 7. Its scene's frame 0 reaches the count of 400 before
    // its black flash 30 ticks from the end; frame 1 outlasts the seizer
    // (out at the count of 150). The seizer holds the opponent in frame 2
    // until it lies on the ground.
    {314, 7, 60},
    {315, 0, 429},
    {315, 1, 540},
    {438, 2, 45},
};

// The spirits reach their flight before the follow-up's frame 13 can
// launch them; the seizer ends on the stage from either side.
inline constexpr FrameQuick kQuick[] = {
    {417, 0, 4, 3},
    {418, 0, 4, 3},
    {438, 0, 1, 30},
    {438, 2, 3, 90},
    {438, 4, 5, 30},
};

// Every move that takes hold of the opponent: the throw (its pursuer
// carries the opponent), the air throw, the ghost, the catching super and
// the secret super (its scene holds the opponent).
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    // FendroB, the tallest figure, still rising as it reaches: the opponent
    // hangs a little higher for its grab to find the shortest classes.
    {.id = 248, .keys = "8 5*6 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 30},
    {.id = 252, .keys = "2 3 6c", .gap = 60, .heat = 500},
    {.id = 303, .keys = "4 6 3 1a", .gap = 100, .power = 1000},
    {.id = 314, .keys = "c 5 b 6 a 5 a", .gap = 60, .power = 3000, .life = 3000, .holdId = 315},
};

// The moves whose outcome is drawn: where the EX pillars rise, where the
// stampede's runners start and how fast they run, each attempt of a
// finish.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 261, .keys = "6 2 3c", .gap = 60, .heat = 500},
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
    {.id = 303, .keys = "4 6 3 1a", .gap = 100, .power = 1000},
};

}  // namespace fendroB_profile

inline constexpr ClassProfile kFendroBProfile = [] {
  ClassProfile p;
  p.dataName = "fendroB";
  p.pictureMax = 846;
  p.winQuoteCount = 6;
  p.quoteOpponents = fendroB_profile::kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.rosterIndices = fendroB_profile::kRosterIndices;
  p.voices = fendroB_profile::kVoices;
  p.sequences = fendroB_profile::kSequences;
  p.holds = fendroB_profile::kHolds;
  p.quick = fendroB_profile::kQuick;
  p.freeAirStates = fendroB_profile::kFreeAirStates;
  p.grabs = fendroB_profile::kGrabs;
  p.drawing = fendroB_profile::kDrawing;
  return p;
}();
