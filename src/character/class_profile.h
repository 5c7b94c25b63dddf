// A class's profile: everything about a class that is a fact rather than
// behaviour, written once and read by the game (the constructor's identity,
// FightReset's grab points, the roster factory's registry), by korvantis-data
// (the class's placeholder data) and by the tests (the data checker, the
// roster-wide table test, the class rig).
//
// Plain constexpr data only: korvantis-data includes this header and the
// classes' profile headers without linking the game.
//
// A class's profile lives in src/characters/<name>/<name>_profile.h as one
// `inline constexpr ClassProfile`, filled field by field in a constexpr
// lambda (bix_profile.h shows it), and is listed in
// src/characters/class_profiles.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One of the five body points a thrower places a held character from,
// relative to the character's position, x along its facing.
struct GrabPoint {
  int16_t x = 0;
  int16_t y = 0;
};

// After beating the opponent of roster index `rosterIndex`, win quote
// 10 + entry is shown instead of a generic one.
struct QuoteOpponent {
  uint8_t entry = 0;  // 0..19
  uint8_t rosterIndex = 0;
};

// How the live frames of a sequence hit, so that the placeholder data gives
// them boxes and flags a fight can connect with.
enum class StrikeKind : uint8_t {
  None,
  Mid,       // guarded standing, crouching or in the air
  Low,       // guarded crouching only
  Overhead,  // guarded standing or in the air (the air attacks)
  Throw,     // a grab on the ground, tested against the push box
  AirThrow,  // a grab in the air
  Object,    // a sub-object's box, guarded any way
  // No box of its own: the frames turn a standing or crouching blow aside
  // (a counter stance's guard point).
  GuardPoint,
};

// A sequence the class's code addresses: it has at least `frames` frames.
// When it strikes, frames strikeFrom..strikeTo carry a live attack box of
// the kind `strike`; a sequence that strikes in several places has a row per
// place.
struct SequenceNeed {
  uint16_t id = 0;
  uint16_t frames = 1;
  StrikeKind strike = StrikeKind::None;
  uint16_t strikeFrom = 0;
  uint16_t strikeTo = 0;
};

// A frame the code waits in: it lasts more than `ticks` ticks.
struct FrameHold {
  uint16_t id = 0;
  uint16_t frame = 0;
  uint16_t ticks = 0;
};

// Frames the code needs over quickly: frames from..to of the sequence
// last no more than `ticks` ticks each (a move that must reach a frame
// before its flight ends, say).
struct FrameQuick {
  uint16_t id = 0;
  uint16_t from = 0;
  uint16_t to = 0;
  uint16_t ticks = 0;
};

// A sequence that must run longer, from its first frame to the end of its
// last, than another: a follower that must not end before what it follows.
struct SequenceOutlast {
  uint16_t id = 0;
  uint16_t other = 0;
};

// What one form's code addresses in its pattern file.
struct FormNeeds {
  std::span<const SequenceNeed> sequences;
  std::span<const FrameHold> holds;
  std::span<const SequenceOutlast> outlasts;
  std::span<const FrameQuick> quick;
};

// A move as a player calls it (a throw, a command grab, a hold, a grab
// super, a move that draws random numbers): `keys` frame by frame for a fighter
// facing right in numpad notation (6 forward, 4 back, 2 down, 8 up, 3
// down-forward, 5 nothing, then the buttons a to d held: "6c" is forward
// with C, "2 3 6a" a quarter circle forward with A, "5*4" four frames of
// nothing), the opponent `gap` pixels ahead doing `opponentKeys`, and the
// gauges the move needs. An opponent that must be caught in the air is kept
// there, `opponentAbove` pixels above the fighter and `gap` ahead of it, from
// the last key of an air throw (or the first grabbing frame of a catch
// started on the ground) until the grab takes it. A grab that stops the
// opponent in a reaction of its own instead of a held pose names the move
// it holds it in.
struct ScriptedMove {
  uint16_t id = 0;  // the move the keys start
  const char* keys = "";
  uint16_t gap = 20;
  int16_t power = 0;
  int16_t heat = 0;
  int16_t life = 9999;
  const char* opponentKeys = "";
  bool opponentAirborne = false;
  int16_t opponentAbove = 0;
  uint16_t holdId = 0;  // 0: the opponent's held pose shows the catch
};

struct ClassProfile {
  // The class's folder and file stem.
  const char* dataName = "";
  // The picture file holds pictures 0..pictureMax.
  uint16_t pictureMax = 0;
  // Generic win quotes 0..winQuoteCount - 1, and the opponents' quotes.
  uint8_t winQuoteCount = 0;
  std::span<const QuoteOpponent> quoteOpponents;
  GrabPoint grabPoints[5] = {};
  // Every roster index the roster table builds this class for (the
  // repeated indices no mode produces included).
  std::span<const uint8_t> rosterIndices;
  // The voices <name>\wave\NN.wav the class plays.
  std::span<const uint8_t> voices;
  // What the class's own code addresses beyond the states every class
  // shares (those are the shared layer's business), and how.
  std::span<const SequenceNeed> sequences;
  std::span<const FrameHold> holds;
  std::span<const FrameQuick> quick;
  std::span<const SequenceOutlast> outlasts;
  // States of the class's own below 200 that any move may cut short on
  // every frame, airborne (a flight): their sequences are the class's,
  // written anew even where a shared state bears the same id.
  std::span<const uint16_t> freeAirStates;
  // Every move that takes hold of the opponent, each reached from a
  // standing start on both sides.
  std::span<const ScriptedMove> grabs;
  // Every move whose outcome draws random numbers (where its shards fall,
  // which objects rain), each reached from a standing start.
  std::span<const ScriptedMove> drawing;
  // The moves that carry the held opponent close beside the character,
  // where the code puts it: their frames' push boxes are only as wide as
  // the body's axis, so the two bodies do not push each other apart while
  // one carries the other.
  std::span<const uint16_t> carries;
  // The pattern file of a second form ("tilbor2.pat", in the class's
  // folder), read on every load; null for a class with one form. It holds
  // the same sequence ids.
  const char* secondPatternFile = nullptr;
  // What the second form's code addresses in that file beyond the shared
  // states: its own moves and sub-objects, the moves the first form hands
  // over while they run (longer than the frame of the hand-over) and the
  // sub-objects that live on across a switch.
  FormNeeds secondForm;

  constexpr FormNeeds FirstForm() const { return {sequences, holds, outlasts, quick}; }
};

// One table of rows from its parts, in the order given: the rows a family of
// classes asks alike stand once in the family's header, and each class
// joins them to its own (fendro_family_profile.h).
template <class Row, size_t... N>
constexpr std::array<Row, (N + ...)> RowsJoined(const Row (&... parts)[N]) {
  std::array<Row, (N + ...)> rows{};
  size_t at = 0;
  ((std::copy(parts, parts + N, rows.begin() + at), at += N), ...);
  return rows;
}
