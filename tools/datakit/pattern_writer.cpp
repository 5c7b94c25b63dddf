/*
 * Serialises pattern tables into the little-endian .pat layout through ByteWriter: a pattern
 * count, then per pattern a 16-byte header followed by its frames of 240 bytes each. PatternFrame
 * and PatternSequence build frame data for these writers.
 */
#include "datakit/pattern_writer.h"

#include "datakit/byte_writer.h"
#include "datakit/data_folder.h"

namespace datakit {
namespace {

void BoxWrite(ByteWriter& out, const Box& box) { out.I32(box.x1).I32(box.y1).I32(box.x2).I32(box.y2); }

}  // namespace

PatternFrameData PatternFrame(int32_t duration, int32_t picture) {
  PatternFrameData frame;
  frame.duration = duration;
  frame.picture = picture;
  return frame;
}

PatternData PatternSequence(int32_t id, std::vector<int32_t> durations) {
  PatternData pattern;
  pattern.id = id;
  int32_t picture = 0;
  // Pictures follow position: durations {5, 3} give frames (5, picture 0) and (3, picture 1).
  for (int32_t duration : durations) pattern.frames.push_back(PatternFrame(duration, picture++));
  return pattern;
}

std::string PatternFrameBytes(const PatternFrameData& f) {
  ByteWriter out;
  // Fourteen 32-bit values, four 16-bit ones, four more 32-bit values and ten boxes of 16 bytes:
  // 56 + 8 + 16 + 160 = 240 bytes.
  out.I32(f.duration).I32(f.picture).I32(f.width).I32(f.height).I32(f.anchorX).I32(f.anchorY);
  out.I32(f.damage).I32(f.attackFlags).I32(f.airReaction).I32(f.flags);
  out.I32(f.juggleWindow).I32(f.guardDamage).I32(f.powerGainHit).I32(f.powerGainGuard);
  out.I16(f.knockbackY).I16(f.knockbackX).U16(f.hitSound).U16(f.sparkType);
  out.I32(f.attackerHitStop).I32(f.defenderHitStop).I32(f.prorationFactor).I32(f.hitReaction);
  // The file orders boxes push, hurt 0 and 1, attack 0, hurt 2 to 4, attack 1 to 3, unlike the
  // arrays in memory.
  BoxWrite(out, f.pushBox);
  BoxWrite(out, f.hurtBoxes[0]);
  BoxWrite(out, f.hurtBoxes[1]);
  BoxWrite(out, f.attackBoxes[0]);
  BoxWrite(out, f.hurtBoxes[2]);
  BoxWrite(out, f.hurtBoxes[3]);
  BoxWrite(out, f.hurtBoxes[4]);
  BoxWrite(out, f.attackBoxes[1]);
  BoxWrite(out, f.attackBoxes[2]);
  BoxWrite(out, f.attackBoxes[3]);
  return out.bytes();
}

std::string PatternFileBytes(const std::vector<PatternData>& patterns, std::optional<int32_t> count) {
  ByteWriter out;
  // One pattern with three frames gives 4 + 16 + 3 * 240 = 740 bytes; a given count or frameCount
  // is stored as is, even when it disagrees with the data that follows.
  out.I32(count.value_or(static_cast<int32_t>(patterns.size())));
  for (const PatternData& p : patterns) {
    out.I32(p.id).I32(p.rank).I32(p.cancelLevel);
    out.I32(p.frameCount.value_or(static_cast<int32_t>(p.frames.size())));
    for (const PatternFrameData& frame : p.frames) out.Bytes(PatternFrameBytes(frame));
  }
  return out.bytes();
}

bool PatternFileWrite(const std::string& root, const std::string& relative, const std::vector<PatternData>& patterns,
                      std::optional<int32_t> count) {
  return DataFileWrite(root, relative, PatternFileBytes(patterns, count));
}

}  // namespace datakit
