// What one animation frame holds once a pattern file is loaded: the sprite
// geometry every sequence table keeps, and the collision and hit record that
// only a character's frame table keeps.
#pragma once

#include <cstdint>

// Picture index of a frame that shows nothing (the empty frame below). It lies
// beyond every picture array, and drawing code checks picture indices anyway.
constexpr uint16_t kPictureNone = 0xFFFF;

struct SpriteFrame {
  uint16_t duration = 0;  // ticks in a character's tables, frames elsewhere
  uint16_t picture = 0;   // index into the owner's pictures
  int16_t anchorX = 0;    // the actor's position inside the picture
  int16_t anchorY = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

// A rectangle in picture coordinates (origin at the picture's top-left pixel).
struct Box {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;

  // An empty box never touches anything; unused boxes are stored as zeros.
  bool Empty() const { return x1 >= x2 || y1 >= y2; }
};

struct FrameRecord {
  Box hurtBoxes[5];
  Box attackBoxes[4];
  Box pushBox;
  int16_t damage = 0;
  float prorationFactor = 0.0f;  // per mille
  int16_t guardDamage = 0;
  uint16_t attackFlags = 0;
  int16_t airReaction = 0;  // reaction action for an airborne victim
  int16_t hitReaction = 0;  // reaction action for a victim on the ground
  uint16_t flags = 0;       // state bits of the frame being shown
  int16_t juggleWindow = 0;
  int16_t powerGainHit = 0;
  int16_t powerGainGuard = 0;
  float knockbackX = 0.0f;
  float knockbackY = 0.0f;
  uint8_t sparkType = 0;  // effect type of the hit spark
  uint8_t hitSound = 0;   // sound effect of the hit spark
  int16_t attackerHitStop = 0;
  int16_t defenderHitStop = 0;
};

static_assert(sizeof(SpriteFrame) == 12, "six 16-bit values");
static_assert(sizeof(Box) == 16, "four 32-bit values");
static_assert(sizeof(FrameRecord) == 200, "the collision and hit record keeps its 200 bytes");

// Bits of FrameRecord::flags, the state of the frame a character shows.
enum : uint16_t {
  kFrameStanding = 0x0001,
  kFrameCrouching = 0x0002,  // with kFrameStanding: a hit knocks down
  kFrameArmour = 0x0004,
  kFrameCancelable = 0x0008,  // the class's ActionSelect may start a move
  kFrameGuardCapable = 0x0010,
  kFrameUnhittable = 0x0020,   // by body attacks and sub-objects
  kFrameThrowImmune = 0x0040,  // while shown and for 27 ticks after
  kFrameBlocking = 0x0200,
  kFrameObjectImmune = 0x0400,      // to sub-object attacks without kAttackBreaker
  kFrameGuardPointCrouch = 0x0800,  // against attacks with kAttackGuardCrouch
  kFrameGuardPointStand = 0x1000,   // against attacks with kAttackGuardStand
  kFrameSpecialContact = 0x2000,
};

// Bits of FrameRecord::attackFlags, read on the attacking frame.
enum : uint16_t {
  kAttackGuardStand = 0x0001,
  kAttackGuardCrouch = 0x0002,
  kAttackGuardAir = 0x0004,
  kAttackStandReactionHigh = 0x0008,  // standing reaction 53..55 instead of 50..52
  kAttackStrength = 0x0030,           // (attackFlags >> 4) & 3
  kAttackThrow = 0x0040,
  kAttackUnguardable = 0x0080,
  kAttackBreaker = 0x0100,     // breaks armour, guard points and sub-object immunity
  kAttackJuggleFree = 0x0400,  // also forbids air recovery on the victim's own reaction frame
  kAttackLanding = 0x0800,
  kAttackSpecialContact = 0x2000,
};
