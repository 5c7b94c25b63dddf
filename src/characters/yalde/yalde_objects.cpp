// Yalde's sub-objects: the lasting pieces of its stances, the streaks and
// bursters of its first super family, the cut-in's pictures and the small
// shards. None of them moves by itself but the cut-in's front picture.
#include <cmath>

#include "characters/yalde/character_yalde.h"

namespace {

// The frame the stances' pieces close from.
constexpr uint16_t kClosing = 62;

// Where the bursters' three shards come out: along the facing from the
// burster, and at a stage height.
struct ShardPlace {
  int dx;
  int y;
};
constexpr ShardPlace kShardPlaces[3][3] = {
    {{36, -47}, {63, -62}, {90, -77}},
    {{30, -59}, {54, -33}, {78, -7}},
    {{30, -32}, {32, -72}, {34, -112}},
};

bool StanceAction(uint16_t id) { return id >= 256 && id <= 258; }
bool FirstSuperAction(uint16_t id) { return id >= 300 && id <= 305; }

}  // namespace

bool CharacterYalde::OwnObjectBody(int index, Tick& tick) {
  SubObject& o = objects[index];
  const int16_t slot = static_cast<int16_t>(index);
  // The jump to the closing frames keeps the ticks the piece has spent on
  // its frame, so the closing may begin at once. It lands past the end of a
  // short sequence: the piece is then done.
  auto close = [&] { o.frame = kClosing; };
  bool ended = false;
  switch (o.action) {
    case kRider:
      if (o.frame < kClosing) {
        if (StanceAction(action)) {
          o.x = x + 40 * facing;
        } else {
          close();
        }
      }
      ObjectAdvance(o, tick, ended);
      break;
    case kShard: ended = ObjectAdvance(o, tick); break;
    case kStreakFirst:
    case kStreakFirst + 1:
    case kStreakLast:
      if (!FirstSuperAction(action) || frame > 21) {
        ObjectRemove(slot);
        return true;
      }
      ended = ObjectAdvance(o, tick);
      break;
    case kBursterFirst:
    case kBursterFirst + 1:
    case kBursterLast: {
      if (!FirstSuperAction(action)) {
        ObjectRemove(slot);
        return true;
      }
      if (frame == 22) {
        const ShardPlace(&places)[3] = kShardPlaces[o.action - kBursterFirst];
        const double from = std::trunc(o.x);
        ObjectRemove(slot);
        ObjectDesc& desc = *tick.desc;
        for (const ShardPlace& p : places) {
          desc.action = kShard;
          desc.x = from + p.dx * facing;
          desc.y = p.y;
          desc.facing = facing;
          desc.blendMode = 2;
          desc.layer = 1;
          ObjectSpawn(desc);
        }
        return true;
      }
      ended = ObjectAdvance(o, tick);
      break;
    }
    case kCutInBack:
    case kCutInFront:
      // Drawn through the cut-in's hiding of the sub-objects. They go at the
      // cut-in's frame 3, or as soon as yalde is out of the cut-in.
      o.alwaysVisible = 30000;
      if (o.action == kCutInFront) o.vx = 0.08;
      if (action != kCutIn || frame >= 3) {
        ObjectRemove(slot);
        return true;
      }
      if (ObjectAdvance(o, tick)) o.frame = 0;
      return true;
    case kField: {
      if (o.frame == 0) o.hitsLeft = 15;
      if (action != 256 && o.frame < kClosing) close();
      // Nine hit windows open as their frames begin; after the ninth the
      // field closes.
      ++o.frameTimer;
      if (o.frameTimer >= tick.duration) {
        o.frameTimer = 0;
        ++o.frame;
        static constexpr uint16_t kWindows[] = {1, 8, 11, 14, 17, 20, 23, 26, 29};
        for (uint16_t w : kWindows) {
          if (o.frame == w) o.hitResult = 0;
        }
        if (o.frame == 30) o.frame = kClosing;
        ended = o.frame >= tick.frameCount;
      }
      break;
    }
    case kFollower:
      // It follows yalde to its frame 29, whatever yalde does.
      if (o.frame < kClosing) o.x = x + 40 * facing;
      if (ObjectAdvance(o, tick, ended) && o.frame == 30) o.frame = kClosing;
      ended = o.frame >= tick.frameCount;
      break;
    default: return false;
  }
  if (ended || o.frame >= tick.frameCount) ObjectRemove(slot);
  return true;
}
