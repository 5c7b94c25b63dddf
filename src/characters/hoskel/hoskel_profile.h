// Hoskel's profile: its identity, and what its moves ask of its data.
#pragma once

#include <cstdint>

#include "character/class_profile.h"

namespace hoskel_profile {

// Quote 10 + entry after beating: bix, brustelk, and hoskel itself.
inline constexpr QuoteOpponent kQuoteOpponents[] = {
    {0, 1},
    {1, 6},
    {10, 10},
};

// The ladder's hoskel, and the copy of it no screen offers.
inline constexpr uint8_t kRosterIndices[] = {10, 22};

// The ball's and the bomb's cry (0), the explosions (1), the escorts' hit
// pieces (2), the lunges (3), the charge's breath (4) and its shout as the
// level rises (5).
inline constexpr uint8_t kVoices[] = {0, 1, 2, 3, 4, 5};

// Each sequence at least as long as the furthest frame hoskel's code sets
// or waits for, and where it strikes.
inline constexpr SequenceNeed kSequences[] = {
    // The level's overlay: figures 0 to 9, then their frame.
    {34, 1},
    {35, 1},
    {36, 1},
    {37, 1},
    {38, 1},
    {39, 1},
    {40, 1},
    {41, 1},
    {42, 1},
    {43, 1},
    {44, 1},
    // The power burst falls from 13; the low hop lands on 11 and loops 7
    // to 10; the back hop leaves at 4, loops 9 and 10 and lands on 11; the
    // air dashes loop their last two frames; the hop back lands on 11.
    {162, 15},
    {163, 12},
    {164, 12},
    {165, 3, StrikeKind::Overhead, 0, 2},
    {166, 3, StrikeKind::Overhead, 0, 2},
    {179, 3},
    {180, 12},
    // The normals.
    {200, 3, StrikeKind::Mid, 2, 2},
    {201, 5, StrikeKind::Mid, 1, 3},
    {202, 12, StrikeKind::Mid, 4, 9},
    {202, 12, StrikeKind::Mid, 11, 11},
    {203, 15, StrikeKind::Mid, 8, 11},
    {204, 5, StrikeKind::Low, 1, 3},
    {205, 5, StrikeKind::Low, 2, 3},
    {206, 5, StrikeKind::Low, 3, 3},
    {207, 3, StrikeKind::Overhead, 2, 2},
    {208, 7, StrikeKind::Overhead, 1, 5},
    {209, 4, StrikeKind::Overhead, 2, 3},
    {210, 12, StrikeKind::Mid, 4, 10},
    {214, 11, StrikeKind::Overhead, 2, 9},
    {220, 2, StrikeKind::Throw, 1, 1},
    {221, 5},
    {230, 3, StrikeKind::Overhead, 2, 2},
    {231, 7, StrikeKind::Overhead, 1, 5},
    {232, 4, StrikeKind::Overhead, 2, 3},
    {248, 2, StrikeKind::AirThrow, 1, 1},
    {249, 13},
    // The specials: balls at 3 kicked at 6; the charges rise at 10 and 5;
    // the uppercut leaves at 4 and lands on 12, the rising strike's three
    // stages land on 16, as the spin does; the punches strike on 4 to 6,
    // three times; the stance takes its follow-ups on 7 and goes back to 8.
    {250, 7},
    {251, 7},
    {252, 7},
    {279, 7},
    {257, 3},
    {259, 11},
    {260, 13, StrikeKind::Mid, 4, 9},
    {261, 17, StrikeKind::Mid, 4, 14},
    {262, 17, StrikeKind::Mid, 4, 11},
    {264, 13, StrikeKind::Mid, 4, 6},
    {265, 13, StrikeKind::Mid, 4, 6},
    {266, 13, StrikeKind::Mid, 4, 11},
    {268, 9},
    {269, 9, StrikeKind::Mid, 3, 7},
    {271, 6},
    {274, 10},
    {275, 9, StrikeKind::Mid, 3, 7},
    {276, 10, StrikeKind::Mid, 5, 9},
    {277, 5},
    {278, 5},
    {280, 3},
    {281, 4, StrikeKind::Low, 3, 3},
    // The supers: the bombs left at 4, frame 5 cut by the level; the
    // flights loop 6 and 7 and land on 12; the rush loops 11 to 14, then
    // its last four frames.
    {300, 7},
    {301, 7},
    {302, 7},
    {303, 13},
    {304, 13},
    {305, 13},
    {306, 19, StrikeKind::Mid, 11, 18},
    // The sub-objects.
    {400, 8},
    {401, 8, StrikeKind::Object, 5, 7},
    {402, 8, StrikeKind::Object, 5, 7},
    {403, 8, StrikeKind::Object, 5, 7},
    {405, 3},
    {406, 6},
    {407, 6},
    {408, 6},
    {409, 13, StrikeKind::Object, 0, 12},
    {410, 13, StrikeKind::Object, 0, 12},
    {411, 13, StrikeKind::Object, 0, 12},
    {412, 4},
    {413, 3},
    {414, 3},
    {415, 3, StrikeKind::Object, 0, 2},
    {416, 3, StrikeKind::Object, 0, 2},
    {417, 8},
    {427, 4, StrikeKind::Object, 0, 3},
    {428, 4, StrikeKind::Object, 0, 3},
    {429, 4, StrikeKind::Object, 0, 3},
};

inline constexpr FrameHold kHolds[] = {
    // The air dashes hang in frame 0 until the launcher's frame 5: frame 0
    // outlasts the launcher's frames 0 to 4.
    {165, 0, 60},
    {166, 0, 60},
    // The hops, leaps and rises come down inside their landing windows.
    {202, 6, 60},
    {203, 14, 90},
    {210, 5, 70},
    {214, 3, 150},
    {249, 11, 120},
    {260, 9, 150},
    {261, 15, 200},
    {262, 15, 200},
    {276, 9, 80},
    {303, 11, 300},
    {304, 11, 300},
    {305, 11, 300},
    // Frame 11 of the punches runs long enough for its cap of 24 ticks,
    // frame 5 of the bomb supers for six ticks a level, frame 1 of the
    // triple lunge for three ticks a level less than 39, frame 9 of the lob
    // and frame 4 of the balls for three a level.
    {264, 11, 40},
    {265, 11, 40},
    {266, 11, 40},
    {300, 5, 60},
    {301, 5, 60},
    {302, 5, 60},
    {276, 1, 40},
    {274, 9, 30},
    {250, 4, 30},
    {251, 4, 30},
    {252, 4, 30},
    {279, 4, 30},
    // The stance waits a moment on the frame that takes its follow-ups.
    {268, 7, 15},
    // The balls and bombs fall into frame 0 before it ends; the bombs go
    // off within frame 5.
    {401, 0, 80},
    {402, 0, 80},
    {403, 0, 80},
    {406, 0, 80},
    {407, 0, 80},
    {408, 0, 80},
    {406, 5, 33},
    {407, 5, 33},
    {408, 5, 33},
    // The thrown and lobbed pieces fly on to the ground.
    {417, 0, 200},
    {427, 0, 260},
    {428, 0, 260},
    {429, 0, 260},
};

// The ground throw close by and the air throw.
inline constexpr ScriptedMove kGrabs[] = {
    {.id = 220, .keys = "6c"},
    {.id = 248, .keys = "8 5*9 6c", .gap = 30, .opponentAirborne = true, .opponentAbove = 20},
};

// The air throw's hold carries the opponent close beside hoskel.
inline constexpr uint16_t kCarries[] = {249};

// The bomb supers' explosions scatter sparks where the draws put them.
inline constexpr ScriptedMove kDrawing[] = {
    {.id = 300, .keys = "2 3 6 2 3 6a", .gap = 100, .power = 1000},
    {.id = 302, .keys = "2 3 6 2 3 6c", .gap = 100, .power = 3000},
};

}  // namespace hoskel_profile

inline constexpr ClassProfile kHoskelProfile = [] {
  ClassProfile p;
  p.dataName = "hoskel";
  p.pictureMax = 503;
  p.winQuoteCount = 7;
  p.quoteOpponents = hoskel_profile::kQuoteOpponents;
  p.grabPoints[0] = {-5, -58};
  p.grabPoints[1] = {18, 0};
  p.grabPoints[2] = {14, -17};
  p.grabPoints[3] = {20, -25};
  p.grabPoints[4] = {36, -44};
  p.rosterIndices = hoskel_profile::kRosterIndices;
  p.voices = hoskel_profile::kVoices;
  p.sequences = hoskel_profile::kSequences;
  p.holds = hoskel_profile::kHolds;
  p.grabs = hoskel_profile::kGrabs;
  p.drawing = hoskel_profile::kDrawing;
  p.carries = hoskel_profile::kCarries;
  return p;
}();
