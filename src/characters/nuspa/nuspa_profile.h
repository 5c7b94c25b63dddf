// Nuspa's profile: its identity, and what the code of each of its two forms
// asks of its two pattern files.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace nuspa_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 8},    // quenda
    {1, 13},   // yalde
    {10, 14},  // nuspa itself
};

inline constexpr uint8_t kRosterIndices[] = {14};

// The throw (0), the bursts and the creature's burst (1), the dash strikes
// and the first creature's blow (2), the rising strikes (3), the command
// grab's hold (4) and its blow with the air throw's (5), the
// transformation (7), the grab supers' lift (8), the pillars (9) and the
// charged supers' release (10).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};

// Each sequence at least as long as the furthest frame nuspa's code sets,
// repeats or waits for, and where it strikes. Both pattern files hold every
// one of them with the same number of frames, since any of them may be
// running when the form changes.
inline constexpr SequenceNeed kSequences[] = {
    // The overlay: the charge bar, the three pips, the time bar and the two
    // frames.
    {38, 1},
    {39, 1},
    {40, 1},
    {41, 1},
    {42, 1},
    {43, 1},
    {44, 1},
    // Shared states nuspa plays further: the run loops 2 and 3 until it
    // stops, the hop back-step and the recoil hop land onto 4 and loop 2
    // and 3 in the air.
    {163, 5},
    {164, 6},
    {178, 3},
    {180, 6},
    // The normals; 206 repeats 3 and 4 on reaching 5, 208 strikes on 1
    // and again on 5, 209 is also entered at frame 1 after a missed air
    // throw.
    {200, 5, StrikeKind::Mid, 1, 2},
    {201, 5, StrikeKind::Mid, 1, 2},
    {202, 6, StrikeKind::Mid, 4, 5},
    {203, 6, StrikeKind::Mid, 2, 3},
    {204, 5, StrikeKind::Mid, 1, 2},
    {205, 5, StrikeKind::Low, 2, 3},
    {206, 7, StrikeKind::Mid, 2, 4},
    {207, 5, StrikeKind::Overhead, 2, 3},
    {208, 7, StrikeKind::Overhead, 1, 2},
    {208, 7, StrikeKind::Overhead, 5, 5},
    {209, 6, StrikeKind::Overhead, 2, 4},
    // The throws catch on the first tick of frame 2 and frame 1; the air
    // throw's hold loops 3 and 4, throws on entering 5 and plays its last
    // two frames until it lands.
    {220, 4, StrikeKind::Throw, 2, 2},
    {221, 4},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 8},
    // The dash attacks; the hop of the down C loops 9 and 10 in the air and
    // lands onto 11.
    {230, 4, StrikeKind::Mid, 1, 2},
    {231, 5, StrikeKind::Mid, 2, 3},
    {232, 7, StrikeKind::Mid, 4, 5},
    {233, 4, StrikeKind::Low, 1, 2},
    {234, 5, StrikeKind::Low, 2, 3},
    {235, 13, StrikeKind::Mid, 3, 5},
    // The ground bursts put out their bursts on entering frame 5.
    {250, 8},
    {251, 8},
    {252, 8},
    {279, 8},
    {280, 8},
    {281, 8},
    {282, 8},
    {283, 8},
    {284, 8},
    // The dash strikes run on 0 to 7 and strike from 8; the creature at
    // 10, the slowing from 12.
    {253, 16, StrikeKind::Mid, 8, 12},
    {254, 16, StrikeKind::Mid, 8, 12},
    {255, 16, StrikeKind::Mid, 8, 12},
    {266, 16, StrikeKind::Mid, 8, 12},
    {267, 16, StrikeKind::Mid, 8, 12},
    {269, 16, StrikeKind::Mid, 8, 12},
    {270, 16, StrikeKind::Mid, 8, 12},
    // The rising strikes leave the ground at 3, put out their spark at 9
    // and play their last two frames (after it) until they land; then a
    // recovery.
    {256, 12, StrikeKind::Mid, 3, 6},
    {257, 12, StrikeKind::Mid, 3, 6},
    {258, 12, StrikeKind::Mid, 3, 6},
    {272, 12, StrikeKind::Mid, 3, 6},
    {273, 12, StrikeKind::Mid, 3, 6},
    {276, 12, StrikeKind::Mid, 3, 6},
    {277, 12, StrikeKind::Mid, 3, 6},
    {259, 3},
    {274, 3},
    {278, 3},
    // The command grab catches at 2; its hold lets go on frame 12.
    {263, 4, StrikeKind::Throw, 2, 2},
    {264, 14},
    // The transformation plays its last two frames nine times.
    {300, 6},
    // The grab supers catch on frame 1; their holds throw on entering 13.
    {303, 4, StrikeKind::Throw, 1, 1},
    {305, 4, StrikeKind::Throw, 1, 1},
    {307, 4, StrikeKind::Throw, 1, 1},
    {304, 15},
    {306, 15},
    {308, 15},
    // The creatures come out on entering 5, the frames 5 and 6 thrice.
    {309, 9},
    {310, 9},
    {311, 9},
    // The charged and form-2 supers release on entering 14 and repeat 14
    // and 15; the follow-ups release on entering 5.
    {312, 17},
    {313, 17},
    {314, 17},
    {315, 7},
    {316, 7},
    {317, 7},
    {318, 17},
    {319, 17},
    {320, 17},
    // The secret super dashes on 13 and catches there; its follow-up loops
    // 10 and 11, waits on 22 for its pieces and sends them back on 24.
    {321, 16, StrikeKind::Mid, 12, 13},
    {322, 26},
    // The sub-objects.
    {400, 3},
    {401, 4},
    {402, 4},
    {403, 3, StrikeKind::Object, 0, 0},
    {410, 3, StrikeKind::Object, 0, 0},
    {412, 3, StrikeKind::Object, 0, 0},
    // The burst projectiles strike until their vanishing part at 47, and
    // loop back to 32.
    {406, 50, StrikeKind::Object, 0, 46},
    {411, 50, StrikeKind::Object, 0, 46},
    {413, 50, StrikeKind::Object, 0, 46},
    {409, 3},
    {414, 3},
    // The streaks repeat from frame 40; 417 sparks on 0, 10, 20 and 30.
    {415, 41},
    {416, 41},
    {417, 41},
    {418, 3},
    {419, 3},
    // The creatures: 420 runs from 27 and strikes from 35, 421 leaps at 45
    // and lands onto 55, 422 walks 6 to 13 and puts out its burst at 21.
    {420, 45, StrikeKind::Object, 27, 42},
    {421, 57, StrikeKind::Object, 30, 52},
    {422, 23},
    {423, 3},
    {424, 3, StrikeKind::Object, 0, 2},
    {425, 3},
    {426, 3, StrikeKind::Object, 0, 2},
    {427, 3, StrikeKind::Object, 0, 2},
    {428, 3, StrikeKind::Object, 0, 0},
    {429, 50, StrikeKind::Object, 0, 46},
    {430, 3},
    // The secret super's pieces.
    {431, 3, StrikeKind::Object, 0, 2},
    {432, 3, StrikeKind::Object, 0, 2},
    {433, 3, StrikeKind::Object, 0, 2},
    {434, 3, StrikeKind::Object, 0, 2},
    {435, 4},
    {436, 4},
    {437, 4},
    {438, 4},
    {439, 3, StrikeKind::Object, 0, 2},
    // The sparks throw their drops at frame 2; the drops fall on their
    // last frame; a lying drop may be picked up while it shows frame 4 and
    // plays on from 7.
    {470, 4},
    {471, 4},
    {477, 4},
    {478, 4},
    {479, 4},
    {480, 4},
    {472, 3},
    {473, 3},
    {474, 3},
    {475, 3},
    {476, 9},
};

inline constexpr FrameHold kHolds[] = {
    // The command grab's hold lets go at tick 90 of frame 12.
    {264, 12, 90},
    // The secret super's dash lasts long enough on frame 13 to reach a
    // close opponent. Its follow-up waits on frame 22 for its falling pieces
    // (held still by the follow-up's freeze for some 45 ticks, then falling
    // some 83), whose first frame lasts while they fall and whose second
    // until the follow-up's frame 24 sends them back.
    {321, 13, 24},
    {322, 22, 150},
    {435, 0, 90},
    {436, 0, 90},
    {437, 0, 90},
    {438, 0, 90},
    {435, 1, 40},
    {436, 1, 40},
    {437, 1, 40},
    {438, 1, 40},
    // A drop on the ground may be picked up for a while.
    {476, 4, 240},
};

// The throws, the command grab and the grab supers by level.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 263, .keys = "4 1 3c", .gap = 25},
    {.id = 303, .keys = "4 1 3 4 1 3a", .gap = 25, .power = 1000},
    {.id = 305, .keys = "4 1 3 4 1 3b", .gap = 25, .power = 2000},
    {.id = 307, .keys = "4 1 3 4 1 3c", .gap = 25, .power = 3000},
};

// A hit that throws drops (each drop draws its angle and speed), and the
// grab supers' holds, whose sparks fall where the draws put them.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 201, .keys = "b", .gap = 50},
    {.id = 303, .keys = "4 1 3 4 1 3a", .gap = 25, .power = 1000},
    {.id = 307, .keys = "4 1 3 4 1 3c", .gap = 25, .power = 3000},
};

}  // namespace nuspa_profile

inline constexpr ClassProfile kNuspaProfile = [] {
  ClassProfile p;
  p.dataName = "nuspa";
  p.pictureMax = 1143;
  p.winQuoteCount = 7;
  p.quoteOpponents = nuspa_profile::kQuoteOpponents;
  p.grabPoints[0] = {-4, -57};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {21, -12};
  p.grabPoints[3] = {18, -15};
  p.grabPoints[4] = {38, -39};
  p.rosterIndices = nuspa_profile::kRosterIndices;
  p.voices = nuspa_profile::kVoices;
  p.sequences = nuspa_profile::kSequences;
  p.holds = nuspa_profile::kHolds;
  p.grabs = nuspa_profile::kGrabs;
  p.drawing = nuspa_profile::kDrawing;
  // The second form's file holds the same sequences, each with the same
  // frames: the action and the sub-objects go on across a change of form
  // with their ids and frames.
  p.secondPatternFile = "nuspa2.pat";
  p.secondForm = {nuspa_profile::kSequences, nuspa_profile::kHolds, {}, {}};
  return p;
}();
