// The records of the effect pool: the descriptor anybody fills to spawn an
// effect, and the live slot the pool keeps for it.
#pragma once

#include <cstdint>

// The pool is a ring of this many slots.
constexpr int kEffectSlotCount = 640;

// The spawn record. Its fields are also the leading fields of a character's
// sub-object descriptor (which derives from it), so class code fills one
// local record for either kind of spawn. Spawned as an effect, `action` is
// the effect type: the index of its sequence in the effect patterns, which
// also chooses its script. The defaults are those every spawn starts from.
struct EffectDesc {
  int32_t protect = 0;  // non-zero: the ring does not hand the slot out while the effect lives
  uint16_t action = 0;
  double x = 0.0;  // world coordinates, or screen coordinates when screenFixed
  double y = 0.0;
  int8_t facing = 0;     // kept in the slot; drawing and scripts go by mirrored
  int32_t mirrored = 0;  // non-zero: drawn mirrored; also the scripts' side sign
  uint8_t blendMode = 0;  // 0 masked, 1 half mix, 2 additive
  uint8_t layer = 0;      // draw pass 0 (behind the characters) to 3
  int32_t screenFixed = 0;
  int32_t shadowOn = 0;      // a sub-object's; effects ignore it
  uint8_t spawnSound = 255;  // sound effect played once at the start; 255 is none
};

// A live effect.
struct EffectSlot {
  uint16_t type = 0;
  uint16_t frame = 0;
  uint16_t frameTimer = 0;  // frames spent on the current frame
  double x = 0.0;
  double y = 0.0;
  double vx = 0.0;  // pixels per frame, set by the moving scripts
  double vy = 0.0;
  int8_t facing = 0;
  int32_t mirrored = 0;
  uint8_t blendMode = 0;
  uint8_t layer = 0;
  int32_t screenFixed = 0;
  uint8_t pendingSound = 255;  // the spawn sound until it has been played, then none
};
