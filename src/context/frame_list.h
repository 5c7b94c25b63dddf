// In-memory sequence tables built from pattern files, and the one checked way
// to reach a frame in them.
//
// A table holds one FrameList per sequence. Characters keep two tables of 505
// entries indexed by sequence id: the sprite table (frame count and sprite
// geometry) and the frame table (rank, cancel level and the collision and hit
// record of each frame). Effects and stage animations keep one sprite table
// indexed by position in their file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "context/frame_types.h"

// Sequence ids of a character run from 0 to 504.
constexpr int kSequenceIdCount = 505;

template <class Frame>
struct FrameList {
  // 0 means the sequence is absent, whatever the array holds. A frame table
  // entry carries the count too, so that it can be checked on its own.
  uint8_t frameCount = 0;
  // Meaningful in a frame table: the sequence's cancel and clash rank, and
  // the rank a move needs to cancel it.
  int16_t rank = 0;
  int16_t cancelLevel = 0;
  std::vector<Frame> frames;

  bool Present() const { return frameCount != 0; }
  // The frame, or null beyond the count.
  const Frame* At(int frame) const {
    if (frame < 0 || frame >= frameCount || static_cast<size_t>(frame) >= frames.size()) return nullptr;
    return &frames[static_cast<size_t>(frame)];
  }
};

// A table of sequences created and destroyed as a whole; every access is
// checked against its length.
template <class Frame>
class SequenceTable {
 public:
  SequenceTable() = default;
  explicit SequenceTable(size_t count) : lists_(count) {}

  size_t Size() const { return lists_.size(); }
  // Drops every sequence and makes the table count absent entries long.
  void Reset(size_t count) {
    lists_.clear();
    lists_.resize(count);
  }

  // The entry at index, or null outside the table.
  FrameList<Frame>* Find(int index) {
    return Inside(index) ? &lists_[static_cast<size_t>(index)] : nullptr;
  }
  const FrameList<Frame>* Find(int index) const {
    return Inside(index) ? &lists_[static_cast<size_t>(index)] : nullptr;
  }
  // The sequence's frame count; 0 outside the table.
  uint8_t FrameCount(int index) const {
    const FrameList<Frame>* list = Find(index);
    return list ? list->frameCount : 0;
  }
  // The frame, or null outside the table, for an absent sequence or beyond its count.
  const Frame* FrameAt(int index, int frame) const {
    const FrameList<Frame>* list = Find(index);
    return list ? list->At(frame) : nullptr;
  }

 private:
  bool Inside(int index) const { return index >= 0 && static_cast<size_t>(index) < lists_.size(); }

  std::vector<FrameList<Frame>> lists_;
};

using SpriteTable = SequenceTable<SpriteFrame>;
using RecordTable = SequenceTable<FrameRecord>;

// What a missing frame shows: no picture, no boxes, duration 0 (which every
// animation treats as the end of its sequence).
inline constexpr SpriteFrame kEmptySpriteFrame{0, kPictureNone, 0, 0, 0, 0};
inline constexpr FrameRecord kEmptyFrameRecord{};

// One frame of a character's sequence: its sprite from the sprite table and
// its record from the frame table. present is false when the sprite table has
// no such frame; sprite and record are then empty frames.
struct SequenceFrame {
  const SpriteFrame& sprite;
  const FrameRecord& record;
  bool present;
};

// The frame `frame` of sequence `id`, never read out of bounds: an id outside
// the tables (0..504 for a character), an absent sequence, a frame beyond the
// count or a missing table gives the empty frame.
SequenceFrame SequenceFrameGet(const SpriteTable* sprites, const RecordTable* records, int id, int frame);

// The same for a sprite table alone (effects, stage animations, sub-objects).
const SpriteFrame& SpriteFrameGet(const SpriteTable* sprites, int index, int frame);
