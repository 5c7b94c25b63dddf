// The profile rows the classes built on fendro's moves share: the states,
// normals and helpers they play alike (fendro_family.h) ask the same of
// their data. Each class joins these parts to its own rows (RowsJoined),
// in its own order. Plain constexpr data, like every profile.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace fendro_family_profile {

// Quote 10 + entry after beating: brustelk, bix, dolvek and fendroB.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 6},
    {1, 1},
    {2, 7},
    {10, 18},
};

// The flight on D (fendroB's levitation): taken off in frames 0 to 6,
// hovering from 7 with its last four frames looping; forward and back loop
// their last two. Any move may cut it short.
inline constexpr uint16_t kFreeAirStates[] = {179, 180, 181};

// What the whole family states alike besides its rows.
constexpr void FamilyIdentity(ClassProfile& p) {
  p.winQuoteCount = 6;
  p.quoteOpponents = kQuoteOpponents;
  p.grabPoints[0] = {-13, -60};
  p.grabPoints[1] = {14, 0};
  p.freeAirStates = kFreeAirStates;
}

// --- Sequences ---

// The brake is drawn plainly from frame 1. The back step lands on 12 and
// loops 10 and 11 in the air. The flight's sequences as kFreeAirStates
// says; every class's 180 has eight frames (the shared hop back lands on
// its frame 7).
inline constexpr SequenceNeed kBrakeStepAndFlight[] = {
    {178, 2}, {164, 14}, {179, 11}, {180, 8}, {181, 3},
};

// The normals up to the air B: armed at their strike frame.
inline constexpr SequenceNeed kNormals[] = {
    {200, 4, StrikeKind::Mid, 2, 3},
    {201, 4, StrikeKind::Mid, 2, 3},
    {202, 4, StrikeKind::Mid, 2, 3},
    {203, 7, StrikeKind::Mid, 4, 5},
    {204, 3, StrikeKind::Mid, 1, 2},
    {205, 4, StrikeKind::Low, 2, 3},
    {206, 6, StrikeKind::Low, 1, 3},  // frames 2 and 3 repeat while fast
    {207, 4, StrikeKind::Overhead, 2, 3},
    {208, 4, StrikeKind::Overhead, 2, 3},
};

// The throw takes hold on frame 1; its follow-through waits in frame 3
// until the trio (CarrierTrio) has thrown the opponent off.
inline constexpr SequenceNeed kThrow[] = {
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 6},
};

// The strikes out of the run.
inline constexpr SequenceNeed kDashAttacks[] = {
    {230, 4, StrikeKind::Mid, 1, 2},
    {231, 5, StrikeKind::Mid, 3, 4},
    {232, 7, StrikeKind::Mid, 4, 5},
};

// The runners' super flashes on 3 and launches on 5, looping 5 and 6.
inline constexpr SequenceNeed kRunnerSupers[] = {
    {300, 8},
    {301, 8},
};

// The catching supers flash on 7 and drop the catcher (CatcherFinish) on
// 8.
inline constexpr SequenceNeed kDropSupers[] = {
    {303, 10},
    {304, 10},
    {305, 10},
};

// The leap (LeapScene) flashes on 1, leaps on 3, comes down in 7 onto 9
// and hands over on 13; its scene hops from 2 and loops its last two.
inline constexpr SequenceNeed kLeap[] = {
    {314, 14, StrikeKind::Mid, 3, 7},
    {315, 4},
};

// The plain and attached effects of the normals.
inline constexpr SequenceNeed kEffects[] = {
    {400, 2}, {401, 2}, {402, 2}, {404, 2}, {405, 5}, {441, 2}, {442, 2}, {443, 2}, {460, 5},
};

// The pieces that each let the next go on frame 9.
inline constexpr SequenceNeed kChainPieces[] = {
    {408, 11, StrikeKind::Object, 0, 10},
    {409, 11, StrikeKind::Object, 0, 10},
    {410, 11, StrikeKind::Object, 0, 10},
};

// The runners of the runners' super.
inline constexpr SequenceNeed kRunners[] = {
    {411, 4, StrikeKind::Object, 0, 3}, {412, 4, StrikeKind::Object, 0, 3}, {413, 4, StrikeKind::Object, 0, 3},
    {414, 4, StrikeKind::Object, 0, 3}, {415, 4, StrikeKind::Object, 0, 3}, {416, 4, StrikeKind::Object, 0, 3},
};

// The shots that fly and catch: wind-up 0 to 3, flight 4 to 36, then
// their end.
inline constexpr SequenceNeed kCatchingShots[] = {
    {417, 42, StrikeKind::Object, 4, 36},
    {418, 42, StrikeKind::Object, 4, 36},
    {419, 42, StrikeKind::Object, 4, 36},
    {420, 42, StrikeKind::Object, 4, 36},
};

// The throw's trio: a pose, the jump (1), the carry (2), the run (3 to 5),
// the throw-off (6, 7) and the run off (their last three frames).
inline constexpr SequenceNeed kTrio[] = {
    {456, 11},
    {457, 11},
    {458, 11},
};

// The leap's scene: the backdrop, the risers, the shots and the seizer,
// which takes hold from frame 2 and flashes in frame 4.
inline constexpr SequenceNeed kScene[] = {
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
};

// --- Holds ---

// The throw's follow-through waits for the trio to throw the opponent off:
// their jump lasts until the carrier is above the opponent, the carry until
// they land.
inline constexpr FrameHold kTrioHolds[] = {
    {221, 3, 400}, {456, 1, 150}, {457, 1, 150}, {458, 1, 150}, {456, 2, 150}, {457, 2, 150}, {458, 2, 150},
};

// The catching supers flash on frame 7, whose freeze holds the dropped
// catcher still.
inline constexpr FrameHold kDropFlash[] = {
    {303, 7, 120},
    {304, 7, 120},
    {305, 7, 120},
};

// In a finish the catcher waits for each charge in 7, 10 and 13, draws
// and strikes in 8 and 11 by their 346th tick and in 14 by its 796th; its
// strikes fade 15 ticks before their end.
inline constexpr FrameHold kFinishHolds[] = {
    {440, 7, 200}, {440, 8, 346},  {440, 10, 200}, {440, 11, 346}, {440, 13, 200},
    {440, 14, 796}, {440, 17, 20}, {440, 20, 20},  {440, 23, 20},
};

// The leap is in the air for 50 ticks from frame 3 and comes down in frame
// 7. Its scene's frame 0 reaches the count of 400 before its black flash
// 30 ticks from the end; frame 1 outlasts the seizer (out at the count of
// 150) and the seizer itself. The seizer holds the opponent in frame 2
// until it lies on the ground.
inline constexpr FrameHold kLeapHolds[] = {
    {314, 7, 60},
    {315, 0, 429},
    {315, 1, 540},
    {438, 2, 45},
};

// --- Quick frames ---

// The seizer must end on the stage from either side: its moving frames are
// quick, its hold ends within 90 ticks.
inline constexpr FrameQuick kSeizerQuick[] = {
    {438, 0, 1, 30},
    {438, 2, 3, 90},
    {438, 4, 5, 30},
};

// --- Scripted moves ---

// The moves whose outcome is drawn that the family calls alike: where the
// strong rising attack's pillars rise, where the runners' super's runners
// start and how fast they run.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 261, .keys = "6 2 3c", .gap = 60, .heat = 500},
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 120, .power = 1000},
};

}  // namespace fendro_family_profile
