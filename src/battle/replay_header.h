// The words at the start of every replay file: who fought whom, where, and
// in which colours. Everything after them is the fight's own stream of
// preset words, input bytes and random numbers, in the order the fight used
// them.
#pragma once

#include <cstdint>

#include "context/replay_file.h"

// The version word of the current format. Files written before it had no
// version word: their third word is the stage, always below 101.
constexpr uint8_t ReplayFormatVersion = 104;
// A third word (as a signed byte) from this value on is a version.
constexpr int kReplayVersionFirst = 101;

// The largest values a header can name; a damaged file's words are brought
// into these ranges.
constexpr uint8_t kReplayRosterLast = 24;
constexpr uint8_t kReplayStageLast = 22;
constexpr uint8_t kReplayColourLast = 5;

struct ReplayHeader {
  uint8_t rosterIndex[2] = {};
  uint8_t stageNumber = 0;
  uint8_t colour[2] = {};
  // 0 for a file of the old five-word format.
  uint8_t version = ReplayFormatVersion;
  // Some word lay outside its range and was brought into it.
  bool damaged = false;
};

// Writes the six words of the current format, each value's byte widened as
// a signed byte.
void ReplayHeaderWrite(ReplayFile& file, const ReplayHeader& header);

// Reads the six words (five for an old file). Every value is taken from its
// word's low byte; one outside its range is clamped into it and the header is
// marked damaged. An exhausted file reads as zeros (the file's endFlag tells).
ReplayHeader ReplayHeaderRead(ReplayFile& file);
