// The reader of pattern files (.pat), the animation and collision container of
// characters, effects and animated stages.
//
// A file is a 32-bit pattern count, then per pattern a 16-byte head (id, rank,
// cancel level, frame count, each 32-bit) and its frames of 240 bytes: six
// sprite values, 56 bytes of frame data and ten boxes. All little-endian.
#pragma once

#include <string_view>

#include "context/frame_list.h"

constexpr size_t kPatternHeadSize = 16;
constexpr size_t kPatternFrameSize = 240;

enum class PatternLayout {
  // Each pattern at its stored id into 505-entry sprite and frame tables;
  // durations are multiplied by 3 to count ticks.
  Character,
  // Only the sprite values, into a table as long as the file's count, by
  // position in the file; durations stay in frames.
  SpritesOnly,
};

// Reads pattern data already in memory. The data is never trusted: the reader
// stops at its end and keeps what it read completely (including the whole
// frames of a pattern cut short), a negative pattern or frame count counts as
// 0, and a pattern whose id lies outside 0..504 is read to stay in step but
// kept nowhere. A pattern read again at an id replaces the earlier one.
//
// Character layout: the tables are made 505 entries long if they are not, and
// entries the data does not name are left as they were. records may be null.
// Sprites-only layout: the table is rebuilt; it is as long as the count, but
// never longer than the data could fill with pattern heads.
//
// True when the data held everything its counts promise: false for data cut
// short (an empty file included) and for a negative count.
bool PatternParse(std::string_view bytes, PatternLayout layout, SpriteTable& sprites, RecordTable* records);

// Reads the whole file once and parses it. A file that cannot be read leaves
// the character tables as they were and a sprites-only table empty; false then.
// A file that cannot be read, or whose data is cut short, is reported in a
// message box naming it, once in a run whoever loads it again; loading goes
// on with what was read, so the game keeps running without those sequences.
bool PatternFileLoad(const char* name, PatternLayout layout, SpriteTable& sprites, RecordTable* records);

// Forgets which files were reported, as at the start of a run.
void PatternFileReportsClear();
