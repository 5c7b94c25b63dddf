#include "context/pattern_file.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "host/host.h"
#include "platform/byte_reader.h"

namespace {

// The six sprite values: the file stores duration, picture, width, height,
// anchorX, anchorY. Characters count ticks, three per frame.
void SpriteRead(ByteReader& in, bool inTicks, SpriteFrame& out) {
  int32_t duration = 0, picture = 0, width = 0, height = 0, anchorX = 0, anchorY = 0;
  in.ReadI32(duration);
  in.ReadI32(picture);
  in.ReadI32(width);
  in.ReadI32(height);
  in.ReadI32(anchorX);
  in.ReadI32(anchorY);
  // Unsigned arithmetic: the low 16 bits of the product are all that is kept.
  uint32_t stored = static_cast<uint32_t>(duration);
  out.duration = static_cast<uint16_t>(inTicks ? stored * 3u : stored);
  out.picture = static_cast<uint16_t>(picture);
  out.anchorX = static_cast<int16_t>(anchorX);
  out.anchorY = static_cast<int16_t>(anchorY);
  out.width = static_cast<uint16_t>(width);
  out.height = static_cast<uint16_t>(height);
}

void BoxRead(ByteReader& in, Box& out) {
  in.ReadI32(out.x1);
  in.ReadI32(out.y1);
  in.ReadI32(out.x2);
  in.ReadI32(out.y2);
}

// The 56 bytes of frame data and the ten boxes. Every value is stored wider
// than it is kept; the two knockbacks are 16-bit hundredths (x inverted), and
// hitSound comes before sparkType in the file.
void RecordRead(ByteReader& in, FrameRecord& out) {
  int32_t damage = 0, attackFlags = 0, airReaction = 0, flags = 0, juggleWindow = 0, guardDamage = 0;
  int32_t powerGainHit = 0, powerGainGuard = 0;
  int16_t knockbackY = 0, knockbackX = 0;
  uint16_t hitSound = 0, sparkType = 0;
  int32_t attackerHitStop = 0, defenderHitStop = 0, prorationFactor = 0, hitReaction = 0;
  in.ReadI32(damage);
  in.ReadI32(attackFlags);
  in.ReadI32(airReaction);
  in.ReadI32(flags);
  in.ReadI32(juggleWindow);
  in.ReadI32(guardDamage);
  in.ReadI32(powerGainHit);
  in.ReadI32(powerGainGuard);
  in.ReadI16(knockbackY);
  in.ReadI16(knockbackX);
  in.ReadU16(hitSound);
  in.ReadU16(sparkType);
  in.ReadI32(attackerHitStop);
  in.ReadI32(defenderHitStop);
  in.ReadI32(prorationFactor);
  in.ReadI32(hitReaction);

  out.damage = static_cast<int16_t>(damage);
  out.attackFlags = static_cast<uint16_t>(attackFlags);
  out.airReaction = static_cast<int16_t>(airReaction);
  out.flags = static_cast<uint16_t>(flags);
  out.juggleWindow = static_cast<int16_t>(juggleWindow);
  out.guardDamage = static_cast<int16_t>(guardDamage);
  out.powerGainHit = static_cast<int16_t>(powerGainHit);
  out.powerGainGuard = static_cast<int16_t>(powerGainGuard);
  out.knockbackY = static_cast<float>(knockbackY * 0.01);
  out.knockbackX = static_cast<float>(knockbackX * -0.01);
  out.hitSound = static_cast<uint8_t>(hitSound & 0xFF);
  out.sparkType = static_cast<uint8_t>(sparkType & 0xFF);
  out.attackerHitStop = static_cast<int16_t>(attackerHitStop);
  out.defenderHitStop = static_cast<int16_t>(defenderHitStop);
  out.prorationFactor = static_cast<float>(prorationFactor);
  out.hitReaction = static_cast<int16_t>(hitReaction);

  // Stored as push, hurt 0, hurt 1, attack 0, hurt 2, hurt 3, hurt 4, attack 1..3.
  BoxRead(in, out.pushBox);
  BoxRead(in, out.hurtBoxes[0]);
  BoxRead(in, out.hurtBoxes[1]);
  BoxRead(in, out.attackBoxes[0]);
  BoxRead(in, out.hurtBoxes[2]);
  BoxRead(in, out.hurtBoxes[3]);
  BoxRead(in, out.hurtBoxes[4]);
  BoxRead(in, out.attackBoxes[1]);
  BoxRead(in, out.attackBoxes[2]);
  BoxRead(in, out.attackBoxes[3]);
}

constexpr size_t kSpriteValuesSize = 24;

// The files reported in this run, by the name the game reads them under.
std::set<std::string>& ReportedFiles() {
  static std::set<std::string> reported;
  return reported;
}

// Without its patterns a character is invisible and cannot be hit, effects
// and stage animations do not show: the player is told which file is at
// fault. Once is enough; a file loaded for every fight (a character's, in
// the demo's endless fights) would otherwise stop each of them.
void PatternFileReport(const char* name) {
  if (!ReportedFiles().insert(name).second) return;
  std::string shown = name;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  const std::string text = shown + " を読み込めません";
  host::MessageBox(nullptr, text.c_str(), nullptr);
}

// A character's tables always have one entry per sequence id.
void CharacterTablesFit(SpriteTable& sprites, RecordTable* records) {
  if (sprites.Size() != kSequenceIdCount) sprites.Reset(kSequenceIdCount);
  if (records && records->Size() != kSequenceIdCount) records->Reset(kSequenceIdCount);
}

}  // namespace

bool PatternParse(std::string_view bytes, PatternLayout layout, SpriteTable& sprites, RecordTable* records) {
  const bool character = layout == PatternLayout::Character;
  ByteReader in(bytes);
  int32_t count = 0;
  bool whole = in.Has(4);
  in.ReadI32(count);
  if (count < 0) {
    count = 0;
    whole = false;
  }

  if (character) {
    CharacterTablesFit(sprites, records);
  } else {
    // Every pattern takes at least its head, so no more can be present.
    size_t fit = in.Remaining() / kPatternHeadSize;
    sprites.Reset(std::min(static_cast<size_t>(count), fit));
  }

  for (int32_t i = 0; i < count; ++i) {
    if (!in.Has(kPatternHeadSize)) {
      whole = false;
      break;
    }
    int32_t id = 0, rank = 0, cancelLevel = 0, frameCount = 0;
    in.ReadI32(id);
    in.ReadI32(rank);
    in.ReadI32(cancelLevel);
    in.ReadI32(frameCount);
    if (frameCount < 0) {
      frameCount = 0;
      whole = false;
    }
    // The count is kept as a byte; the frames beyond it are still consumed.
    const size_t keep = static_cast<uint8_t>(frameCount);

    FrameList<SpriteFrame> spriteList;
    FrameList<FrameRecord> recordList;
    const bool keepRecords = character && records != nullptr;
    spriteList.frames.reserve(keep);
    if (keepRecords) recordList.frames.reserve(keep);

    bool cut = false;
    for (int32_t f = 0; f < frameCount; ++f) {
      if (!in.Has(kPatternFrameSize)) {
        cut = true;
        break;
      }
      SpriteFrame sprite;
      SpriteRead(in, character, sprite);
      FrameRecord record;
      if (keepRecords) {
        RecordRead(in, record);
      } else {
        in.Skip(kPatternFrameSize - kSpriteValuesSize);
      }
      if (static_cast<size_t>(f) < keep) {
        spriteList.frames.push_back(sprite);
        if (keepRecords) recordList.frames.push_back(record);
      }
    }
    spriteList.frameCount = static_cast<uint8_t>(spriteList.frames.size());
    recordList.frameCount = spriteList.frameCount;
    recordList.rank = static_cast<int16_t>(rank);
    recordList.cancelLevel = static_cast<int16_t>(cancelLevel);

    if (character) {
      // An id outside 0..504 was read only to stay in step.
      if (id >= 0 && id < kSequenceIdCount) {
        *sprites.Find(id) = std::move(spriteList);
        if (keepRecords) *records->Find(id) = std::move(recordList);
      }
    } else if (FrameList<SpriteFrame>* entry = sprites.Find(i)) {
      *entry = std::move(spriteList);
    }
    if (cut) {
      whole = false;
      break;
    }
  }
  return whole;
}

bool PatternFileLoad(const char* name, PatternLayout layout, SpriteTable& sprites, RecordTable* records) {
  std::string bytes;
  if (!host::FileReadAll(name, bytes)) {
    if (layout == PatternLayout::Character) {
      CharacterTablesFit(sprites, records);
    } else {
      sprites.Reset(0);
    }
    PatternFileReport(name);
    return false;
  }
  if (!PatternParse(bytes, layout, sprites, records)) PatternFileReport(name);
  return true;
}

void PatternFileReportsClear() { ReportedFiles().clear(); }
