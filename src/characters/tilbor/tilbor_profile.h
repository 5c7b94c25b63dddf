// Tilbor's profile: its identity, and what the code of each of its two forms
// asks of that form's pattern file.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace tilbor_profile {

inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 6},   // brustelk
    {1, 2},   // dov
    {2, 5},   // polv
    {3, 12},  // EXtilbor
    {10, 0},  // tilbor itself
};

inline constexpr uint8_t kRosterIndices[] = {0};

// The scatter specials and their pieces (0), a piece bursting (1), a
// thrown object landing and the columns of the strong scatter (2), the form
// change and the buff (3), the uppercut of a low opponent (4), the supers'
// throw (5).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5};

// The first form: each sequence at least as long as the furthest frame the
// first form's code sets or waits for, and where it strikes. The second
// form's file starts as a copy of these, so the sub-objects the first form
// leaves running across a change are in both.
inline constexpr SequenceNeed kSequences[] = {
    // The buff's bar beside the life bar: its frame and its bar.
    {43, 1},
    {44, 1},
    // The air B and C end in the neutral jump's falling frame 7; the power
    // burst rises on 2, bursts on 5 and falls from 13; the back step and the
    // hop back lift off on 2, loop 7 and 8 in the air and land on 9.
    {4, 8},
    {162, 14},
    {164, 10},
    {180, 10},
    // The normals: armed at their strike frame.
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 4, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 2},
    {203, 6, StrikeKind::Mid, 3, 3},
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 5, StrikeKind::Low, 2, 2},
    {206, 6, StrikeKind::Low, 3, 3},
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 3, 3},
    {209, 8, StrikeKind::Overhead, 6, 7},  // also entered at 5 after a missed air throw
    // The throws take hold on frame 1 (the air throw on 2); the ground
    // throw's hold leaps on 3 and lands out of 4, the air throw's lands out
    // of 1.
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 7},
    {248, 4, StrikeKind::AirThrow, 2, 2},
    {249, 4},
    // The dash attacks.
    {230, 4, StrikeKind::Mid, 1, 1},
    {231, 4, StrikeKind::Mid, 1, 1},
    {232, 5, StrikeKind::Mid, 2, 2},
    {233, 4, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 1, 1},
    {235, 5, StrikeKind::Mid, 3, 3},
    // The command grabs take hold on frame 2; the hold places the opponent
    // on 1 to 5 and takes its follow-ups until frame 9 is over.
    {250, 5, StrikeKind::Throw, 2, 2},
    {263, 5, StrikeKind::Throw, 2, 2},
    {264, 5, StrikeKind::Throw, 2, 2},
    {251, 12},
    {252, 4},
    {262, 7, StrikeKind::Mid, 0, 2},  // frames 3 and 4 only after a hit
    // The rushes strike on 3 to 10; a hit follows up on 11 to 18, a guard
    // recoils on 19 to 21 (255: 24 to 26) and a miss recovers from 22 (27).
    {253, 25, StrikeKind::Mid, 3, 10},
    {254, 25, StrikeKind::Mid, 3, 10},
    {255, 31, StrikeKind::Mid, 3, 10},
    // The form changes: a leap from 4 that throws its object away at 13
    // (a super: at 12) and lands in the second form.
    {256, 14, StrikeKind::Mid, 4, 8},
    {257, 14, StrikeKind::Mid, 4, 8},
    {258, 14, StrikeKind::Mid, 4, 8},
    {308, 13, StrikeKind::Mid, 3, 5},
    {309, 13, StrikeKind::Mid, 3, 5},
    {310, 13, StrikeKind::Mid, 3, 5},
    // The scatter specials strike as their pieces fly on 5 (261: 6).
    {259, 8, StrikeKind::Mid, 5, 6},
    {260, 8, StrikeKind::Mid, 5, 6},
    {261, 9, StrikeKind::Mid, 6, 7},
    {299, 3},
    // The supers: the flash on 2, the blow on 6; the buff charges on 1 to
    // 3, calls its object on 9 and strikes on 9 and 10; the uppercut
    // follow-up acts on 2.
    {300, 9, StrikeKind::Mid, 6, 6},
    {301, 9, StrikeKind::Mid, 6, 6},
    {302, 9, StrikeKind::Mid, 6, 6},
    {306, 4},
    {307, 13, StrikeKind::Mid, 9, 10},
    // The sub-objects. The thrown objects fly in the second form, but the
    // first form spawns them.
    {400, 4, StrikeKind::Object, 0, 3},
    {401, 4, StrikeKind::Object, 0, 3},
    {413, 4, StrikeKind::Object, 0, 3},
    {419, 8, StrikeKind::Object, 1, 5},
    {420, 8, StrikeKind::Object, 1, 5},
    {428, 8, StrikeKind::Object, 1, 5},
    {423, 8, StrikeKind::Object, 1, 5},
    {402, 12, StrikeKind::Object, 1, 1},
    // The pieces and what they burst into, the blasts and the buff.
    {405, 2, StrikeKind::Object, 0, 1},
    {406, 2, StrikeKind::Object, 0, 1},
    {407, 2, StrikeKind::Object, 0, 1},
    {408, 2, StrikeKind::Object, 0, 1},
    {409, 2},
    {411, 4},
    {412, 6},
    {427, 6},
    {429, 4},
    {431, 4},
};

// The grabs' holds wait in a frame for a landing: the ground throw's leap
// (100 ticks from its frame 3), the air throw's fall from a jump's height.
// The command grab's hold waits in frame 9 for the opponent it threw up to
// come down within reach of the follow-ups.
inline constexpr FrameHold kHolds[] = {
    {221, 4, 100},
    {249, 1, 240},
    {251, 9, 330},
};

// The second form: its own moves, its versions of the ids both forms share,
// the tails of the moves that change form while they run (longer than the
// frame of the change), and the objects thrown away at the change with
// what they become. The blasts and columns of a landing end well before
// the object rests (its bounce lasts 300 ticks and more): the first form has
// no body for them.
inline constexpr SequenceNeed kSecondSequences[] = {
    {43, 1},
    {44, 1},
    {4, 8},
    {162, 14},
    {164, 10},
    {180, 10},
    {200, 4, StrikeKind::Mid, 1, 1},
    {201, 4, StrikeKind::Mid, 1, 1},
    {202, 5, StrikeKind::Mid, 2, 2},
    {203, 6, StrikeKind::Mid, 2, 3},  // a lunge from 2
    {204, 4, StrikeKind::Low, 1, 1},
    {205, 5, StrikeKind::Low, 2, 2},
    {206, 7, StrikeKind::Low, 2, 4},  // two hits
    {207, 4, StrikeKind::Overhead, 2, 2},
    {208, 5, StrikeKind::Overhead, 3, 3},
    {209, 6, StrikeKind::Overhead, 4, 4},  // also entered at 2 after a missed air throw
    {220, 3, StrikeKind::Throw, 1, 1},
    {221, 7},
    {248, 3, StrikeKind::AirThrow, 1, 1},
    {249, 4},
    {230, 4, StrikeKind::Mid, 1, 1},
    {231, 5, StrikeKind::Mid, 3, 3},
    {232, 5, StrikeKind::Mid, 2, 2},
    {233, 4, StrikeKind::Low, 1, 1},
    {234, 4, StrikeKind::Low, 1, 1},
    {235, 4, StrikeKind::Mid, 1, 1},
    {250, 5, StrikeKind::Throw, 2, 2},
    {251, 7},
    // The rushing supers flash on 4, rush from 5 and slow down after 8.
    {303, 11, StrikeKind::Mid, 5, 8},
    {304, 11, StrikeKind::Mid, 5, 8},
    {305, 11, StrikeKind::Mid, 5, 8},
    // The tails: the leaps loop 17 and 18 until they land on 19.
    {256, 21},
    {257, 21},
    {258, 21},
    {308, 16},
    {309, 16},
    {310, 16},
    {400, 4, StrikeKind::Object, 0, 3},
    {401, 4, StrikeKind::Object, 0, 3},
    {413, 4, StrikeKind::Object, 0, 3},
    {403, 2},
    {404, 2},
    {402, 12, StrikeKind::Object, 1, 1},
    {414, 6, StrikeKind::Object, 0, 5},  // spawns the next one on 4
    {419, 8, StrikeKind::Object, 1, 5},
    {420, 8, StrikeKind::Object, 1, 5},
    {428, 8, StrikeKind::Object, 1, 5},
    {423, 8, StrikeKind::Object, 1, 5},
    {424, 2},
    {421, 12},
    {422, 12, StrikeKind::Object, 1, 1},
    {425, 12, StrikeKind::Object, 1, 1},
    {426, 12, StrikeKind::Object, 1, 1},
    {410, 2},
};

inline constexpr FrameHold kSecondHolds[] = {
    {221, 4, 100},
    {249, 1, 240},
};

// The throws, the command grab and the air throw. The air throw reaches a
// little above tilbor's head.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*8 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
    {.id = 250, .keys = "4 1 3a"},
};

// The scatter specials (each piece's offset and speed), the objects thrown
// away at a change of form (the sparkles of their blasts, the columns of
// the strong leap) and the buff's aura.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 259, .keys = "2 1 4a", .gap = 60},
    {.id = 260, .keys = "2 1 4b", .gap = 60},
    {.id = 261, .keys = "2 1 4c", .gap = 60, .heat = 500},
    {.id = 256, .keys = "6 2 3a", .gap = 120},
    {.id = 258, .keys = "6 2 3c", .gap = 120, .heat = 500},
    {.id = 307, .keys = "4 1 3 4 1 3d", .gap = 120, .power = 3000},
    {.id = 308, .keys = "4 1 3 4 1 3a", .gap = 120, .power = 1000},
};

}  // namespace tilbor_profile

inline constexpr ClassProfile kTilborProfile = [] {
  ClassProfile p;
  p.dataName = "tilbor";
  p.pictureMax = 660;
  p.winQuoteCount = 5;
  p.quoteOpponents = tilbor_profile::kQuoteOpponents;
  p.grabPoints[0] = {-12, -58};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {16, -9};
  p.grabPoints[3] = {21, -14};
  p.grabPoints[4] = {33, -26};
  p.rosterIndices = tilbor_profile::kRosterIndices;
  p.voices = tilbor_profile::kVoices;
  p.sequences = tilbor_profile::kSequences;
  p.holds = tilbor_profile::kHolds;
  p.grabs = tilbor_profile::kGrabs;
  p.drawing = tilbor_profile::kDrawing;
  p.secondPatternFile = "tilbor2.pat";
  p.secondForm = {tilbor_profile::kSecondSequences, tilbor_profile::kSecondHolds, {}, {}};
  return p;
}();
