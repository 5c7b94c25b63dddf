/*
 * Writes and reads a replay file's header. Writing widens each byte into a word; reading takes
 * back each word's low byte, clamped into range. The third word tells a versioned six-word header
 * from an old five-word one.
 */
#include "battle/replay_header.h"

namespace {

// Sign-extends the byte. Example: 200 is -56 as a signed byte, so its word is 0xFFC8; values up to
// 127 keep their value.
uint16_t Widened(uint8_t value) { return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(value))); }

// The low byte of a word, as the game stores it; a value that came out of a
// signed byte below 0 or above last is clamped.
uint8_t Field(uint16_t word, uint8_t last, bool& damaged) {
  // A low byte of 0x80 or more reads as negative and is clamped to 0; the high byte is ignored.
  const int value = static_cast<int8_t>(word & 0xFF);
  if (value < 0) {
    damaged = true;
    return 0;
  }
  if (value > last) {
    damaged = true;
    return last;
  }
  return static_cast<uint8_t>(value);
}

}  // namespace

void ReplayHeaderWrite(ReplayFile& file, const ReplayHeader& header) {
  file.ReplaySave(Widened(header.rosterIndex[0]));
  file.ReplaySave(Widened(header.rosterIndex[1]));
  file.ReplaySave(Widened(ReplayFormatVersion));
  file.ReplaySave(Widened(header.stageNumber));
  file.ReplaySave(Widened(header.colour[0]));
  file.ReplaySave(Widened(header.colour[1]));
}

ReplayHeader ReplayHeaderRead(ReplayFile& file) {
  ReplayHeader header;
  header.rosterIndex[0] = Field(file.ReadWord(), kReplayRosterLast, header.damaged);
  header.rosterIndex[1] = Field(file.ReadWord(), kReplayRosterLast, header.damaged);
  const uint16_t third = file.ReadWord();
  // Example: a third word of 104 is a version, so the stage is the next word; a third word of 7 is
  // already an old file's stage.
  if (static_cast<int8_t>(third & 0xFF) >= kReplayVersionFirst) {
    header.version = static_cast<uint8_t>(third & 0xFF);
    header.stageNumber = Field(file.ReadWord(), kReplayStageLast, header.damaged);
  } else {
    header.version = 0;
    header.stageNumber = Field(third, kReplayStageLast, header.damaged);
  }
  header.colour[0] = Field(file.ReadWord(), kReplayColourLast, header.damaged);
  header.colour[1] = Field(file.ReadWord(), kReplayColourLast, header.damaged);
  return header;
}
