/*
 * Checks what a class's form needs against the sprite and record tables the game loaded, and
 * collects one readable line per unmet need instead of stopping at the first. Each sequence need
 * is checked for its frame count first. Only a long enough sequence then has its striking frames
 * checked: a guard point must carry both guard-point flags, and any other kind must have a
 * non-empty attack box with guard and throw flags that fit the kind. Held frames, quick frames and
 * sequences that must outlast another are checked after all the sequences.
 */
#include "support/class_data_check.h"

#include <string>

namespace {

// A mid must carry all three guard bits; an overhead carries stand and air, and a low carries
// crouch only.
constexpr uint16_t kGuardBits = kAttackGuardStand | kAttackGuardCrouch | kAttackGuardAir;

// Whether a striking frame's flags fit the kind of strike.
bool KindFits(StrikeKind kind, uint16_t flags) {
  // Only the guard bits take part, so other attack flags never change the verdict; a low with
  // stand and crouch bits, for example, fails.
  const uint16_t guard = flags & kGuardBits;
  const bool grab = (flags & kAttackThrow) != 0;
  switch (kind) {
    case StrikeKind::Throw:
    case StrikeKind::AirThrow: return grab;
    case StrikeKind::Low: return !grab && guard == kAttackGuardCrouch;
    case StrikeKind::Overhead: return !grab && guard == (kAttackGuardStand | kAttackGuardAir);
    case StrikeKind::Mid: return !grab && guard == kGuardBits;
    case StrikeKind::Object: return !grab && guard != 0;
    case StrikeKind::GuardPoint:
    // GuardPoint and None fall through to true; FormNeedsUnmet handles both before it would call
    // this.
    case StrikeKind::None: break;
  }
  return true;
}

// A frame strikes when at least one of its attack boxes is non-empty; a frame with no boxes does
// not.
bool Reaches(const FrameRecord& record) {
  for (const Box& box : record.attackBoxes)
    if (!box.Empty()) return true;
  return false;
}

// The whole play time of a sequence, summed over its frames; an empty sequence gives 0.
int Ticks(const SpriteTable& sprites, int id) {
  int ticks = 0;
  for (int f = 0; f < sprites.FrameCount(id); ++f) ticks += sprites.FrameAt(id, f)->duration;
  return ticks;
}

std::string Name(int id) { return "sequence " + std::to_string(id); }

}  // namespace

std::vector<std::string> FormNeedsUnmet(const FormNeeds& needs, const SpriteTable& sprites, const RecordTable& records) {
  std::vector<std::string> unmet;
  for (const SequenceNeed& need : needs.sequences) {
    const int count = sprites.FrameCount(need.id);
    if (count < need.frames) {
      unmet.push_back(Name(need.id) + " has " + std::to_string(count) + " frames, the class needs " +
                      std::to_string(need.frames));
      // A short sequence skips its strike checks, so frames past its end are not reported a second
      // time.
      continue;
    }
    if (need.strike == StrikeKind::None) continue;
    if (need.strike == StrikeKind::GuardPoint) {
      for (int f = need.strikeFrom; f <= need.strikeTo; ++f) {
        const FrameRecord* record = records.FrameAt(need.id, f);
        const uint16_t both = kFrameGuardPointStand | kFrameGuardPointCrouch;
        // A missing record fails like a frame with one or neither of the two guard-point flags.
        if (record == nullptr || (record->flags & both) != both) {
          unmet.push_back(Name(need.id) + " frame " + std::to_string(f) + " has no guard point");
        }
      }
      continue;
    }
    for (int f = need.strikeFrom; f <= need.strikeTo; ++f) {
      const FrameRecord* record = records.FrameAt(need.id, f);
      if (record == nullptr || !Reaches(*record)) {
        unmet.push_back(Name(need.id) + " frame " + std::to_string(f) + " strikes without an attack box");
      } else if (!KindFits(need.strike, record->attackFlags)) {
        unmet.push_back(Name(need.id) + " frame " + std::to_string(f) + " strikes with the wrong guard or throw flags");
      }
    }
  }
  for (const FrameHold& hold : needs.holds) {
    const SpriteFrame* frame = sprites.FrameAt(hold.id, hold.frame);
    // A missing frame counts as 0 ticks, and the frame must last strictly longer than the wait: a
    // wait of 6 needs at least 7.
    const int ticks = frame != nullptr ? frame->duration : 0;
    if (ticks <= hold.ticks) {
      unmet.push_back(Name(hold.id) + " frame " + std::to_string(hold.frame) + " lasts " + std::to_string(ticks) +
                      " ticks, the class waits in it longer than " + std::to_string(hold.ticks));
    }
  }
  for (const FrameQuick& quick : needs.quick) {
    for (int f = quick.from; f <= quick.to; ++f) {
      const SpriteFrame* frame = sprites.FrameAt(quick.id, f);
      const int ticks = frame != nullptr ? frame->duration : 0;
      // Unlike a hold, a missing frame fails here even though its 0 ticks would be within any
      // limit.
      if (frame == nullptr || ticks > quick.ticks) {
        unmet.push_back(Name(quick.id) + " frame " + std::to_string(f) + " lasts " + std::to_string(ticks) +
                        " ticks, the class needs it over within " + std::to_string(quick.ticks));
      }
    }
  }
  for (const SequenceOutlast& outlast : needs.outlasts) {
    // Equal totals fail: the sequence must end strictly later than the other.
    if (Ticks(sprites, outlast.id) <= Ticks(sprites, outlast.other)) {
      unmet.push_back(Name(outlast.id) + " ends no later than " + Name(outlast.other) + ", which it must outlast");
    }
  }
  return unmet;
}
