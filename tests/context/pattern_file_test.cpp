/*
 * Checks the pattern-file reader and writer. A file is a 32-bit little-endian pattern count, then
 * for each pattern a head of id, rank, cancelLevel and frame count, then fixed-size frames.
 * PatternParse fills a SpriteTable and, in the Character layout, a RecordTable indexed by id. The
 * SpritesOnly layout instead indexes sprites by position and keeps durations in frames rather than
 * ticks. The bytes come either from the hand-made helpers here or from the datakit writer, which
 * one test pins to the same layout. PatternFileLoad reads from the data root, and SequenceFrameGet
 * gives an empty frame for anything outside the tables.
 */
#include "context/pattern_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datakit/pattern_writer.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

using namespace datakit;

// Puts a little-endian value of `width` bytes at an offset of a raw frame.
void Put(std::string& bytes, size_t offset, int64_t value, int width) {
  // Writes the low `width` bytes of value, lowest first. A negative value lands in two's
  // complement, so -200 at width 2 is stored as 0x38 0xFF.
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A box is four 32-bit values in the order x1, y1, x2, y2, 16 bytes in all.
void PutBox(std::string& bytes, size_t offset, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Put(bytes, offset, x1, 4);
  Put(bytes, offset + 4, y1, 4);
  Put(bytes, offset + 8, x2, 4);
  Put(bytes, offset + 12, y2, 4);
}

// One frame laid out by hand, field by field at its offset, with a distinct
// value everywhere so that a field read from the wrong place shows.
std::string HandMadeFrame() {
  // Zero-filled to the full frame size, so any bytes past the last box stay 0.
  std::string f(kPatternFrameSize, '\0');
  Put(f, 0, 4, 4);          // duration
  Put(f, 4, 17, 4);         // picture
  Put(f, 8, 64, 4);         // width
  Put(f, 12, 96, 4);        // height
  Put(f, 16, -5, 4);        // anchorX
  Put(f, 20, 90, 4);        // anchorY
  Put(f, 24, 850, 4);       // damage
  Put(f, 28, 0x0413, 4);    // attackFlags
  Put(f, 32, 61, 4);        // airReaction
  Put(f, 36, 0x2049, 4);    // flags
  Put(f, 40, 33, 4);        // juggleWindow
  Put(f, 44, 120, 4);       // guardDamage
  Put(f, 48, 70, 4);        // powerGainHit
  Put(f, 52, 35, 4);        // powerGainGuard
  // The two knockbacks, hitSound and sparkType are 16-bit fields; every other field before offset
  // 80 is 32 bits.
  Put(f, 56, -200, 2);      // knockbackY
  Put(f, 58, 150, 2);       // knockbackX
  Put(f, 60, 0x1234, 2);    // hitSound
  Put(f, 62, 0xABCD, 2);    // sparkType
  Put(f, 64, 11, 4);        // attackerHitStop
  Put(f, 68, 13, 4);        // defenderHitStop
  Put(f, 72, 900, 4);       // prorationFactor
  Put(f, 76, 57, 4);        // hitReaction
  // Boxes are not grouped by kind: hurt boxes 0 and 1 come before attack box 0, and hurt boxes 2
  // to 4 come before attack boxes 1 to 3.
  PutBox(f, 80, 1, 2, 3, 4);      // push
  PutBox(f, 96, 10, 11, 12, 13);  // hurt 0
  PutBox(f, 112, 20, 21, 22, 23); // hurt 1
  PutBox(f, 128, 30, 31, 32, 33); // attack 0
  PutBox(f, 144, 40, 41, 42, 43); // hurt 2
  PutBox(f, 160, 50, 51, 52, 53); // hurt 3
  PutBox(f, 176, 60, 61, 62, 63); // hurt 4
  PutBox(f, 192, 70, 71, 72, 73); // attack 1
  PutBox(f, 208, 80, 81, 82, 83); // attack 2
  PutBox(f, 224, 90, 91, 92, 93); // attack 3
  return f;
}

// Builds a file holding a single pattern with one frame. The count 1 sits at offset 0, then id,
// rank, cancelLevel and a frame count of 1 at offsets 4, 8, 12 and 16, zero-padded to the head
// size.
std::string OnePatternFile(int32_t id, int32_t rank, int32_t cancelLevel, const std::string& frame) {
  std::string f(4 + kPatternHeadSize, '\0');
  Put(f, 0, 1, 4);
  Put(f, 4, id, 4);
  Put(f, 8, rank, 4);
  Put(f, 12, cancelLevel, 4);
  Put(f, 16, 1, 4);
  return f + frame;
}

void ExpectBox(const Box& box, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  EXPECT_EQ(box.x1, x1);
  EXPECT_EQ(box.y1, y1);
  EXPECT_EQ(box.x2, x2);
  EXPECT_EQ(box.y2, y2);
}

// Holds both tables the Character layout fills. Parse reads into them without clearing them first,
// which the re-reading test depends on.
struct CharacterTables {
  SpriteTable sprites;
  RecordTable records;
  void Parse(const std::string& bytes) { PatternParse(bytes, PatternLayout::Character, sprites, &records); }
};

// The 505 sizes come from the character layout's fixed table, whatever the file holds.
TEST(PatternReader, CharacterLayoutTakesEveryFieldFromItsOffset) {
  CharacterTables t;
  t.Parse(OnePatternFile(230, 3, 5, HandMadeFrame()));
  ASSERT_EQ(t.sprites.Size(), 505u);
  ASSERT_EQ(t.records.Size(), 505u);
  const FrameList<SpriteFrame>* sprites = t.sprites.Find(230);
  const FrameList<FrameRecord>* records = t.records.Find(230);
  ASSERT_EQ(sprites->frameCount, 1);
  EXPECT_EQ(records->rank, 3);
  EXPECT_EQ(records->cancelLevel, 5);

  const SpriteFrame& s = sprites->frames[0];
  EXPECT_EQ(s.duration, 12);  // 4 frames are 12 ticks
  EXPECT_EQ(s.picture, 17);
  EXPECT_EQ(s.width, 64);
  EXPECT_EQ(s.height, 96);
  EXPECT_EQ(s.anchorX, -5);
  EXPECT_EQ(s.anchorY, 90);

  const FrameRecord& r = records->frames[0];
  EXPECT_EQ(r.damage, 850);
  EXPECT_EQ(r.attackFlags, 0x0413);
  EXPECT_EQ(r.airReaction, 61);
  EXPECT_EQ(r.flags, 0x2049);
  EXPECT_EQ(r.juggleWindow, 33);
  EXPECT_EQ(r.guardDamage, 120);
  EXPECT_EQ(r.powerGainHit, 70);
  EXPECT_EQ(r.powerGainGuard, 35);
  // Knockbacks come out as floats: stored -200 becomes -2.0 and stored 150 becomes -1.5, with y
  // scaled by 0.01 and x by -0.01.
  EXPECT_EQ(r.knockbackY, -2.0f);
  EXPECT_EQ(r.knockbackX, -1.5f);
  // hitSound is stored first, sparkType first in memory; only the low bytes stay.
  EXPECT_EQ(r.hitSound, 0x34);
  EXPECT_EQ(r.sparkType, 0xCD);
  EXPECT_EQ(r.attackerHitStop, 11);
  EXPECT_EQ(r.defenderHitStop, 13);
  // prorationFactor is kept as a float of the stored integer, so 900 becomes 900.0.
  EXPECT_EQ(r.prorationFactor, 900.0f);
  EXPECT_EQ(r.hitReaction, 57);
  ExpectBox(r.pushBox, 1, 2, 3, 4);
  ExpectBox(r.hurtBoxes[0], 10, 11, 12, 13);
  ExpectBox(r.hurtBoxes[1], 20, 21, 22, 23);
  // hurtBoxes[2] comes from offset 144, after attack box 0, which is where the interleaving
  // written by HandMadeFrame is checked.
  ExpectBox(r.hurtBoxes[2], 40, 41, 42, 43);
  ExpectBox(r.hurtBoxes[3], 50, 51, 52, 53);
  ExpectBox(r.hurtBoxes[4], 60, 61, 62, 63);
  ExpectBox(r.attackBoxes[0], 30, 31, 32, 33);
  ExpectBox(r.attackBoxes[1], 70, 71, 72, 73);
  ExpectBox(r.attackBoxes[2], 80, 81, 82, 83);
  ExpectBox(r.attackBoxes[3], 90, 91, 92, 93);
}

TEST(PatternReader, SpritesOnlyLayoutKeepsFramesAndSkipsTheRest) {
  // Two patterns: the frame data and boxes of the first must be skipped
  // exactly for the second to be read.
  std::string file = OnePatternFile(300, 0, 0, HandMadeFrame());
  // The second pattern, without its leading count, is appended as raw bytes, and the file's count
  // at offset 0 is then raised to 2.
  std::string second = OnePatternFile(2, 0, 0, HandMadeFrame()).substr(4);
  Put(file, 0, 2, 4);
  // With the count cut away, offset kPatternHeadSize in `second` is the first byte of its frame,
  // that is, its duration.
  Put(second, kPatternHeadSize, 7, 4);  // duration of the second pattern's frame
  file += second;

  SpriteTable table;
  PatternParse(file, PatternLayout::SpritesOnly, table, nullptr);
  ASSERT_EQ(table.Size(), 2u);  // by position, whatever the ids
  const SpriteFrame* a = table.FrameAt(0, 0);
  const SpriteFrame* b = table.FrameAt(1, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->duration, 4);  // frames, not ticks
  EXPECT_EQ(b->duration, 7);
  EXPECT_EQ(a->picture, 17);
  EXPECT_EQ(a->anchorX, -5);
  EXPECT_EQ(a->anchorY, 90);
  EXPECT_EQ(a->width, 64);
  EXPECT_EQ(a->height, 96);
}

TEST(PatternWriter, WritesTheLayoutTheReaderExpects) {
  // Every field is set to the value HandMadeFrame writes, so equal bytes show the writer puts each
  // field at the offset the reader uses.
  PatternFrameData f = PatternFrame(4, 17);
  f.width = 64;
  f.height = 96;
  f.anchorX = -5;
  f.anchorY = 90;
  f.damage = 850;
  f.attackFlags = 0x0413;
  f.airReaction = 61;
  f.flags = 0x2049;
  f.juggleWindow = 33;
  f.guardDamage = 120;
  f.powerGainHit = 70;
  f.powerGainGuard = 35;
  // Knockbacks are given as the stored 16-bit integers, not the scaled floats the reader produces.
  f.knockbackY = -200;
  f.knockbackX = 150;
  f.hitSound = 0x1234;
  f.sparkType = 0xABCD;
  f.attackerHitStop = 11;
  f.defenderHitStop = 13;
  f.prorationFactor = 900;
  f.hitReaction = 57;
  f.pushBox = {1, 2, 3, 4};
  f.hurtBoxes[0] = {10, 11, 12, 13};
  f.hurtBoxes[1] = {20, 21, 22, 23};
  f.attackBoxes[0] = {30, 31, 32, 33};
  f.hurtBoxes[2] = {40, 41, 42, 43};
  f.hurtBoxes[3] = {50, 51, 52, 53};
  f.hurtBoxes[4] = {60, 61, 62, 63};
  f.attackBoxes[1] = {70, 71, 72, 73};
  f.attackBoxes[2] = {80, 81, 82, 83};
  f.attackBoxes[3] = {90, 91, 92, 93};
  EXPECT_EQ(PatternFrameBytes(f), HandMadeFrame());

  PatternData p;
  p.id = 230;
  p.rank = 3;
  p.cancelLevel = 5;
  p.frames = {f};
  // PatternFileBytes must also write the count and head exactly as OnePatternFile lays them out.
  EXPECT_EQ(PatternFileBytes({p}), OnePatternFile(230, 3, 5, HandMadeFrame()));
}

// The 16-bit knockbacks: y in hundredths, x in hundredths with the sign turned.
TEST(PatternReader, KnockbacksScaleAndSign) {
  struct Case {
    int16_t storedX, storedY;
    float x, y;
  };
  // Each expected value is exactly the stored integer times 0.01 for y and times -0.01 for x,
  // converted to float. The extremes -32768 and 32767 are not clamped: x becomes 327.68 and y
  // becomes 327.67.
  const Case cases[] = {
      {150, -200, -1.5f, -2.0f},
      {0, 0, 0.0f, 0.0f},
      {-250, 375, 2.5f, 3.75f},
      {1, -1, static_cast<float>(1 * -0.01), static_cast<float>(-1 * 0.01)},
      {-32768, 32767, static_cast<float>(-32768 * -0.01), static_cast<float>(32767 * 0.01)},
  };
  for (const Case& c : cases) {
    // One pattern with id 0 and one frame of duration 1, whose knockbacks are then overwritten.
    PatternData p = PatternSequence(0, {1});
    p.frames[0].knockbackX = c.storedX;
    p.frames[0].knockbackY = c.storedY;
    CharacterTables t;
    t.Parse(PatternFileBytes({p}));
    const FrameRecord* r = t.records.FrameAt(0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->knockbackX, c.x) << c.storedX;
    EXPECT_EQ(r->knockbackY, c.y) << c.storedY;
  }
}

TEST(PatternReader, NarrowsStoredValuesToWhatIsKept) {
  struct Case {
    int32_t duration;
    uint16_t characterDuration, spriteDuration;
    uint16_t hitSound, sparkType;
    uint8_t keptHitSound, keptSparkType;
  };
  // The character layout stores duration times 3 as 16 bits, while SpritesOnly keeps the stored
  // duration as 16 bits. So 30000 gives 90000 ticks, narrowed to 24464, and -1 gives -3, narrowed
  // to 65533, against 0xFFFF in SpritesOnly. hitSound and sparkType keep only their low byte.
  const Case cases[] = {
      {4, 12, 4, 0x00FF, 0x0100, 0xFF, 0x00},
      {0, 0, 0, 0x0203, 0x0405, 0x03, 0x05},
      // The tick count is narrowed to 16 bits like every stored value.
      {30000, static_cast<uint16_t>(90000), 30000, 255, 255, 255, 255},
      {-1, static_cast<uint16_t>(-3), 0xFFFF, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PatternData p = PatternSequence(9, {c.duration});
    p.frames[0].hitSound = c.hitSound;
    p.frames[0].sparkType = c.sparkType;
    p.frames[0].damage = 0x12345;  // kept as 16 bits
    std::string file = PatternFileBytes({p});
    CharacterTables t;
    t.Parse(file);
    SpriteTable sprites;
    // The same bytes are parsed in both layouts: SpritesOnly puts the single pattern at position
    // 0, while the character table finds it by id 9.
    PatternParse(file, PatternLayout::SpritesOnly, sprites, nullptr);
    EXPECT_EQ(t.sprites.FrameAt(9, 0)->duration, c.characterDuration) << c.duration;
    EXPECT_EQ(sprites.FrameAt(0, 0)->duration, c.spriteDuration) << c.duration;
    EXPECT_EQ(t.records.FrameAt(9, 0)->hitSound, c.keptHitSound);
    EXPECT_EQ(t.records.FrameAt(9, 0)->sparkType, c.keptSparkType);
    EXPECT_EQ(t.records.FrameAt(9, 0)->damage, 0x2345);
  }
}

// A box counts as Empty when it has zero width, as attack box 2 does with x1 = x2 = 5. Every box
// left at its default is Empty too, while hurt box 1 spans both axes and is not.
TEST(PatternReader, ZeroBoxesTouchNothing) {
  CharacterTables t;
  PatternData p = PatternSequence(1, {2});
  p.frames[0].hurtBoxes[1] = {-10, -20, 10, 0};
  p.frames[0].attackBoxes[2] = {5, 5, 5, 9};  // zero width
  t.Parse(PatternFileBytes({p}));
  const FrameRecord& r = *t.records.FrameAt(1, 0);
  EXPECT_TRUE(r.pushBox.Empty());
  EXPECT_TRUE(r.hurtBoxes[0].Empty());
  EXPECT_FALSE(r.hurtBoxes[1].Empty());
  EXPECT_TRUE(r.attackBoxes[2].Empty());
}

// What the character layout keeps, table by table, for files that are odd in
// one way each. Every file ends with sequence 7 so that it shows the reader
// stayed in step.
struct Expected {
  int id;
  int frameCount;
  std::vector<uint16_t> durations;  // in ticks
};

struct OddFile {
  const char* name;
  std::vector<PatternData> patterns;
  std::vector<Expected> expected;  // every other id must be absent
};

// Each file ends with PatternSequence(7, {1}), which must come out as one frame of 3 ticks only if
// every earlier pattern was read to its exact end.
std::vector<OddFile> OddFiles() {
  // A default PatternData with only its id set. Id 3 is not in the expected list, so its entry
  // must read as not present.
  PatternData empty;
  empty.id = 3;
  // Id 5 is written twice, first {1, 1, 1} and then {2}; only the later one, one frame of 6 ticks,
  // survives.
  PatternData repeatedFirst = PatternSequence(5, {1, 1, 1});
  PatternData repeatedSecond = PatternSequence(5, {2});
  // Built with no frames, then given a negative stored frame count.
  PatternData negative = PatternSequence(4, {});
  negative.frameCount = -6;
  PatternData wide = PatternSequence(6, std::vector<int32_t>(257, 2));  // kept as a byte: 1
  // The one kept frame has duration 9, so 27 ticks, while the other 256 frames of duration 2 must
  // still be skipped.
  wide.frames[0].duration = 9;
  // Ids 505 and -1 fall outside the 0 to 504 table, so their frames are consumed but stored
  // nowhere.
  return {
      {"frame count 0 is present but has no frames", {empty, PatternSequence(7, {1})}, {{7, 1, {3}}}},
      {"a repeated id replaces the earlier sequence",
       {repeatedFirst, PatternSequence(7, {1}), repeatedSecond},
       {{5, 1, {6}}, {7, 1, {3}}}},
      {"id 505 is read but kept nowhere", {PatternSequence(505, {4, 4}), PatternSequence(7, {1})}, {{7, 1, {3}}}},
      {"id -1 is read but kept nowhere", {PatternSequence(-1, {4, 4}), PatternSequence(7, {1})}, {{7, 1, {3}}}},
      {"ids 0 and 504 are the ends of the table",
       {PatternSequence(0, {1}), PatternSequence(504, {2}), PatternSequence(7, {1})},
       {{0, 1, {3}}, {504, 1, {6}}, {7, 1, {3}}}},
      {"a negative frame count reads no frames", {negative, PatternSequence(7, {1})}, {{7, 1, {3}}}},
      {"257 frames keep one and consume all", {wide, PatternSequence(7, {1})}, {{6, 1, {27}}, {7, 1, {3}}}},
  };
}

// For every id in the table, the entry must match the expected list, and any id not listed must be
// not Present and hold no frames.
TEST(PatternReader, OddFilesInTheCharacterLayout) {
  for (const OddFile& c : OddFiles()) {
    SCOPED_TRACE(c.name);
    CharacterTables t;
    t.Parse(PatternFileBytes(c.patterns));
    for (int id = 0; id < kSequenceIdCount; ++id) {
      const Expected* e = nullptr;
      for (const Expected& x : c.expected) {
        if (x.id == id) e = &x;
      }
      // The loop dereferences Find directly, since every id from 0 to kSequenceIdCount - 1 has an
      // entry.
      const FrameList<SpriteFrame>& s = *t.sprites.Find(id);
      const FrameList<FrameRecord>& r = *t.records.Find(id);
      if (e == nullptr) {
        EXPECT_FALSE(s.Present()) << id;
        EXPECT_TRUE(s.frames.empty()) << id;
        continue;
      }
      // ASSERT stops this case before the frames are indexed if the counts differ.
      ASSERT_EQ(s.frameCount, e->frameCount) << id;
      EXPECT_EQ(r.frameCount, e->frameCount) << id;
      ASSERT_EQ(s.frames.size(), e->durations.size()) << id;
      ASSERT_EQ(r.frames.size(), e->durations.size()) << id;
      for (size_t f = 0; f < e->durations.size(); ++f) EXPECT_EQ(s.frames[f].duration, e->durations[f]) << id;
    }
  }
}

// A frame-count-0 pattern still overwrites an earlier sequence with the same id. The frames go and
// FrameAt gives null, but the record keeps the new rank 2.
TEST(PatternReader, FrameCountZeroEntryIsAbsentAfterReplacingAnEarlierOne) {
  PatternData empty;
  empty.id = 5;
  empty.rank = 2;
  CharacterTables t;
  t.Parse(PatternFileBytes({PatternSequence(5, {1, 2}), empty}));
  EXPECT_EQ(t.sprites.FrameCount(5), 0);
  EXPECT_EQ(t.sprites.FrameAt(5, 0), nullptr);
  EXPECT_EQ(t.records.FrameAt(5, 0), nullptr);
  EXPECT_EQ(t.records.Find(5)->rank, 2);
}

// A file cut at every interesting place: what was read whole is kept, and
// nothing is ever read past the end (the sanitizers watch).
TEST(PatternReader, TruncatedFilesKeepWhatWasReadWhole) {
  const std::string whole = PatternFileBytes({PatternSequence(1, {1, 2}), PatternSequence(2, {3, 4, 5})});
  // Offset of the second pattern's head: the 4-byte count, the first head and the first pattern's
  // two frames.
  const size_t secondHead = 4 + kPatternHeadSize + 2 * kPatternFrameSize;
  // First byte of the second pattern's frames.
  const size_t secondFrames = secondHead + kPatternHeadSize;
  struct Case {
    const char* name;
    size_t length;
    int firstCount;   // frames kept of sequence 1
    int secondCount;  // frames kept of sequence 2
  };
  // A frame is kept only when all its bytes were read, and a sequence is entered only when its
  // whole head was read.
  const Case cases[] = {
      {"empty file", 0, 0, 0},
      {"inside the count", 3, 0, 0},
      {"inside the first head", 4 + 9, 0, 0},
      {"inside the first frame", 4 + kPatternHeadSize + 100, 0, 0},
      {"inside the frame data of the second frame", 4 + kPatternHeadSize + kPatternFrameSize + 50, 1, 0},
      {"inside the boxes of the second frame", secondHead - 1, 1, 0},
      {"before the second head", secondHead, 2, 0},
      {"inside the second head", secondHead + 15, 2, 0},
      {"after the second head", secondFrames, 2, 0},
      {"in the middle of the third frame", secondFrames + 2 * kPatternFrameSize + 120, 2, 2},
      {"whole", whole.size(), 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy of exactly the cut length, so a read past it is a sanitizer error.
    std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length));
    std::string_view bytes(cut.data(), cut.size());
    CharacterTables t;
    PatternParse(bytes, PatternLayout::Character, t.sprites, &t.records);
    EXPECT_EQ(t.sprites.FrameCount(1), c.firstCount);
    EXPECT_EQ(t.sprites.FrameCount(2), c.secondCount);
    EXPECT_EQ(t.records.FrameCount(2), c.secondCount);
    if (c.secondCount > 1) {
      // Frame 1 of sequence 2 was written with duration 4, which is 12 ticks in the character
      // layout.
      EXPECT_EQ(t.sprites.FrameAt(2, 1)->duration, 12);
    }

    // SpritesOnly puts the same two patterns at positions 0 and 1, with the same frame counts.
    SpriteTable sprites;
    PatternParse(bytes, PatternLayout::SpritesOnly, sprites, nullptr);
    EXPECT_EQ(sprites.FrameCount(0), c.firstCount);
    EXPECT_EQ(sprites.FrameCount(1), c.secondCount);
  }
}

// PatternFileBytes(three, count) writes three patterns, all with id 9, but stores the given count.
// In SpritesOnly it is the count, not the data, that sets the table size.
TEST(PatternReader, SpritesOnlyTableLengthFollowsTheCount) {
  const std::vector<PatternData> three = {PatternSequence(9, {1}), PatternSequence(9, {2}), PatternSequence(9, {3})};
  struct Case {
    const char* name;
    int32_t count;
    size_t tableSize;
    int present;
  };
  // For the huge count, the size is capped at (file size - 4) / kPatternHeadSize, the most heads
  // the data after the count could hold. Only the three real patterns are present.
  const Case cases[] = {
      {"as stored", 3, 3, 3},
      {"a smaller count leaves the rest unread", 2, 2, 2},
      {"a negative count is 0", -1, 0, 0},
      {"zero", 0, 0, 0},
      // Longer than the data holds: the patterns that are there are read and
      // the table never grows past what the data could fill.
      {"a count beyond the data", 1000000000, (PatternFileBytes(three).size() - 4) / kPatternHeadSize, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteTable sprites;
    PatternParse(PatternFileBytes(three, c.count), PatternLayout::SpritesOnly, sprites, nullptr);
    EXPECT_EQ(sprites.Size(), c.tableSize);
    int present = 0;
    for (size_t i = 0; i < sprites.Size(); ++i) present += sprites.Find(static_cast<int>(i))->Present() ? 1 : 0;
    EXPECT_EQ(present, c.present);
    // Durations stay in frames here, so position i holds i + 1.
    for (int i = 0; i < c.present; ++i) EXPECT_EQ(sprites.FrameAt(i, 0)->duration, i + 1);
  }
}

// In the character layout the table keeps its 505 entries whatever the count, and a negative count
// leaves all of them absent.
TEST(PatternReader, NegativePatternCountReadsNothingInTheCharacterLayout) {
  CharacterTables t;
  t.Parse(PatternFileBytes({PatternSequence(1, {1})}, -3));
  EXPECT_EQ(t.sprites.Size(), 505u);
  EXPECT_FALSE(t.sprites.Find(1)->Present());
}

// A second Parse into the same tables replaces sequence 2, now two frames of 15 ticks each, and
// leaves sequence 1 from the first file in place.
TEST(PatternReader, ReadingAgainReplacesOnlyTheSequencesInTheFile) {
  CharacterTables t;
  t.Parse(PatternFileBytes({PatternSequence(1, {1}), PatternSequence(2, {2})}));
  t.Parse(PatternFileBytes({PatternSequence(2, {5, 5})}));
  EXPECT_EQ(t.sprites.FrameCount(1), 1);
  EXPECT_EQ(t.sprites.FrameCount(2), 2);
  EXPECT_EQ(t.sprites.FrameAt(2, 0)->duration, 15);
}

// dir comes from HeadlessTest and is the data root the loaders read from.
class PatternFiles : public ::testing::Test, public HeadlessTest {};

TEST_F(PatternFiles, LoadsFromTheDataRoot) {
  PatternFileWrite(dir.path(), "bix/bix.pat", {PatternSequence(200, {2, 3})});
  PatternFileWrite(dir.path(), "system/effect/effect.pat", {PatternSequence(200, {2, 3})});
  CharacterTables t;
  // The loader takes backslash-separated names and finds files written with forward slashes under
  // the data root.
  EXPECT_TRUE(PatternFileLoad("bix\\bix.pat", PatternLayout::Character, t.sprites, &t.records));
  // Frame 1 of sequence 200 is 3 frames, which is 9 ticks in this layout, against the bare 3 that
  // the SpritesOnly load gives below.
  EXPECT_EQ(t.sprites.FrameAt(200, 1)->duration, 9);
  SpriteTable effects;
  EXPECT_TRUE(PatternFileLoad("system\\effect\\effect.pat", PatternLayout::SpritesOnly, effects, nullptr));
  ASSERT_EQ(effects.Size(), 1u);
  EXPECT_EQ(effects.FrameAt(0, 1)->duration, 3);
}

// A failed load returns false, and the character tables still have 505 entries with none present.
TEST_F(PatternFiles, MissingFileLeavesEmptyTables) {
  CharacterTables t;
  EXPECT_FALSE(PatternFileLoad("bix\\bix.pat", PatternLayout::Character, t.sprites, &t.records));
  EXPECT_EQ(t.sprites.Size(), 505u);
  EXPECT_EQ(t.records.Size(), 505u);
  EXPECT_FALSE(t.sprites.Find(0)->Present());

  SpriteTable effects;
  // The effects table is filled first so the test can see a failed SpritesOnly load empty it to
  // size 0.
  PatternParse(PatternFileBytes({PatternSequence(0, {1})}), PatternLayout::SpritesOnly, effects, nullptr);
  EXPECT_FALSE(PatternFileLoad("system\\effect\\effect.pat", PatternLayout::SpritesOnly, effects, nullptr));
  EXPECT_EQ(effects.Size(), 0u);
  EXPECT_EQ(effects.FrameAt(0, 0), nullptr);
}

// A file that cannot be read whole is reported once in a run with its name;
// the readers keep what was read and the game goes on.
TEST_F(PatternFiles, AFileThatCannotBeReadWholeIsReportedOnceByName) {
  const std::string whole = PatternFileBytes({PatternSequence(1, {1}), PatternSequence(2, {1, 1})});
  std::string negativeFrames = PatternFileBytes({PatternSequence(1, {1})});
  // Offset 4 + 12 is the frame count field of the first head, overwritten here with -1.
  Put(negativeFrames, 4 + 12, -1, 4);
  struct Case {
    const char* what;
    bool exists;
    std::string bytes;
    bool reported;
  };
  // Missing, empty, cut and negative-count files are reported. A whole file, or one holding only a
  // count of 0, is not.
  const Case cases[] = {
      {"missing", false, "", true},
      {"emptied", true, "", true},
      {"cut inside the count", true, whole.substr(0, 3), true},
      {"cut inside a head", true, whole.substr(0, 4 + kPatternHeadSize + kPatternFrameSize + 8), true},
      {"cut inside the last frame", true, whole.substr(0, whole.size() - 1), true},
      {"a negative count", true, PatternFileBytes({}, -1), true},
      {"a negative frame count", true, negativeFrames, true},
      {"whole", true, whole, false},
      {"no patterns at all", true, PatternFileBytes({}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both layouts report in the same way.
    for (const PatternLayout layout : {PatternLayout::Character, PatternLayout::SpritesOnly}) {
      host::headless::MessageBoxesClear();
      // Clearing both the message boxes and the memory of reported files before each load makes
      // every case start as if the run had just begun.
      PatternFileReportsClear();
      std::filesystem::remove(dir.File("bix/bix.pat"));
      if (c.exists) dir.Write("bix/bix.pat", c.bytes);
      CharacterTables t;
      PatternFileLoad("bix\\bix.pat", layout, t.sprites, &t.records);
      const auto& boxes = host::headless::MessageBoxes();
      ASSERT_EQ(boxes.size(), c.reported ? 1u : 0u);
      if (!c.reported) continue;
      // The message names the file with forward slashes even though the load used backslashes, and
      // it carries no caption.
      EXPECT_EQ(boxes[0].text, "bix/bix.pat を読み込めません");
      EXPECT_FALSE(boxes[0].hasCaption);
    }
  }

  // Once in a run: loading the same file again (a mirror match, the next
  // fight, a class's second form) says nothing more; another file is
  // reported on its own.
  host::headless::MessageBoxesClear();
  PatternFileReportsClear();
  std::filesystem::remove(dir.File("bix/bix.pat"));
  CharacterTables t;
  SpriteTable effects;
  // Two loads of bix.pat, one of bix2.pat and two of effect.pat, all missing, give three messages
  // in load order, one per distinct name.
  PatternFileLoad("bix\\bix.pat", PatternLayout::Character, t.sprites, &t.records);
  PatternFileLoad("bix\\bix.pat", PatternLayout::Character, t.sprites, &t.records);
  PatternFileLoad("bix\\bix2.pat", PatternLayout::Character, t.sprites, &t.records);
  PatternFileLoad("system\\effect\\effect.pat", PatternLayout::SpritesOnly, effects, nullptr);
  PatternFileLoad("system\\effect\\effect.pat", PatternLayout::SpritesOnly, effects, nullptr);
  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "bix/bix.pat を読み込めません");
  EXPECT_EQ(boxes[1].text, "bix/bix2.pat を読み込めません");
  EXPECT_EQ(boxes[2].text, "system/effect/effect.pat を読み込めません");
}

// The checked way to a character's frame.
TEST(SequenceFrame, OutsideTheTablesGivesTheEmptyFrame) {
  CharacterTables t;
  // Sequence 12 has two frames; frame 1 gets a hurt box and damage 40 to tell it apart. Id 13 is
  // an empty pattern.
  PatternData p = PatternSequence(12, {2, 3});
  p.frames[1].hurtBoxes[0] = {0, 0, 10, 10};
  p.frames[1].damage = 40;
  PatternData empty;
  empty.id = 13;
  t.Parse(PatternFileBytes({p, empty}));

  // A found frame is handed back by reference into the tables themselves, as the address checks
  // show. Its duration of 9 is 3 frames in ticks.
  SequenceFrame found = SequenceFrameGet(&t.sprites, &t.records, 12, 1);
  EXPECT_TRUE(found.present);
  EXPECT_EQ(&found.sprite, t.sprites.FrameAt(12, 1));
  EXPECT_EQ(&found.record, t.records.FrameAt(12, 1));
  EXPECT_EQ(found.sprite.duration, 9);
  EXPECT_EQ(found.record.damage, 40);

  struct Case {
    const char* name;
    const SpriteTable* sprites;
    const RecordTable* records;
    int id, frame;
  };
  // Out-of-range ids, absent or empty sequences, frame indexes outside the count and missing
  // tables all give present false and a zeroed frame with kPictureNone.
  const Case cases[] = {
      {"id -1", &t.sprites, &t.records, -1, 0},
      {"id 505", &t.sprites, &t.records, 505, 0},
      {"id 65535", &t.sprites, &t.records, 65535, 0},
      {"absent sequence", &t.sprites, &t.records, 11, 0},
      {"frame count 0", &t.sprites, &t.records, 13, 0},
      {"frame beyond the count", &t.sprites, &t.records, 12, 2},
      {"negative frame", &t.sprites, &t.records, 12, -1},
      {"no tables", nullptr, nullptr, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SequenceFrame e = SequenceFrameGet(c.sprites, c.records, c.id, c.frame);
    EXPECT_FALSE(e.present);
    EXPECT_EQ(e.sprite.duration, 0);
    EXPECT_EQ(e.sprite.picture, kPictureNone);
    EXPECT_EQ(e.sprite.width, 0);
    EXPECT_EQ(e.sprite.height, 0);
    for (const Box& b : e.record.hurtBoxes) EXPECT_TRUE(b.Empty());
    for (const Box& b : e.record.attackBoxes) EXPECT_TRUE(b.Empty());
    EXPECT_TRUE(e.record.pushBox.Empty());
    EXPECT_EQ(e.record.damage, 0);
    EXPECT_EQ(e.record.flags, 0);
    EXPECT_EQ(e.record.attackFlags, 0);
    // SpriteFrameGet returns the one shared kEmptySpriteFrame for every miss, checked by address.
    EXPECT_EQ(&SpriteFrameGet(c.sprites, c.id, c.frame), &kEmptySpriteFrame);
  }
  // The sprite table alone, as a sub-object or an effect reaches it.
  EXPECT_EQ(&SpriteFrameGet(&t.sprites, 12, 0), t.sprites.FrameAt(12, 0));
  // A frame table without the sprite table still gives its record, but the
  // frame counts as missing.
  SequenceFrame recordOnly = SequenceFrameGet(nullptr, &t.records, 12, 1);
  EXPECT_FALSE(recordOnly.present);
  EXPECT_EQ(recordOnly.record.damage, 40);
}

}  // namespace
