// The records a character shares with its sub-objects: the actor head that
// placement, movement and drawing work on, the sub-object record and the
// descriptor a sub-object is spawned from.
#pragma once

#include <cmath>
#include <cstdint>

#include "context/effect_types.h"
#include "context/frame_list.h"

// What a character and each of its sub-objects have in common: where they are
// in their sequence, where they are in the world and how they move.
struct ActorHead {
  uint16_t action = 0;      // sequence id 0..504: characters below 400, sub-objects 400..499
  uint16_t frame = 0;       // index of the current frame in the sequence
  uint16_t frameTimer = 0;  // ticks spent in the current frame
  // The owner's 505-entry sprite table (a sub-object shares its owner's).
  SpriteTable* spriteTable = nullptr;
  double x = 0;   // world x; the stage runs from 0 to 640
  double y = 0;   // world y; 0 is the ground, negative is above it
  double vx = 0;  // pixels per tick along the facing
  double vy = 0;  // pixels per tick, positive downward
  double ax = 0;  // accelerations: the class code adds them to the speeds itself
  double ay = 0;
  int8_t facing = 0;  // +1 faces right, -1 faces left

  // The velocity from an angle in degrees (0 along the facing, 90 straight
  // down) and a speed. The game's degree factor is a hair below pi / 180,
  // and the arcs it draws depend on it.
  static constexpr double kDegree = 0.01745328888888889;
  void VelocityPolarSet(double degrees, double speed) {
    vx = std::cos(degrees * kDegree) * speed;
    vy = std::sin(degrees * kDegree) * speed;
  }
};

// The screen row of the ground line when the camera is at rest.
constexpr int32_t kScreenGroundRow = 210;

// The whole-pixel height of a world y as characters, their ghosts, their
// shadows and the camera take it: truncated toward zero, and one pixel
// higher once off the ground (so y -0.5 is a pixel above y 0).
inline int32_t PixelHeight(double y) { return static_cast<int32_t>(y) - (y < 0 ? 1 : 0); }

// A drawing clip in screen coordinates; none while y1 equals y2.
struct ClipRect {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
};

// A projectile, attached visual or companion owned by a character; every
// character has 60 of them in a ring.
struct SubObject : ActorHead {
  int32_t mirrored = 0;     // kept from the descriptor, not acted on
  uint8_t blendMode = 0;    // as the character's
  uint8_t layer = 0;        // 0 drawn behind the characters, 1 in front
  int32_t screenFixed = 0;  // 1: x and y are screen coordinates
  int32_t shadowOn = 0;
  ClipRect clipRect;
  uint8_t pendingSound = 0;  // kept from the descriptor, not played
  // As the character's, plus 4 destroyed in a clash and 5 struck by an attack.
  int32_t hitResult = 0;
  int16_t hitsLeft = 0;
  int16_t hitStop = 0;
  int32_t movesInFreeze = 0;  // 1: keeps moving while its owner's freezeOpponent runs
  int32_t alwaysVisible = 0;  // 1: drawn even while the context hides sub-objects
};

// The descriptor a sub-object is spawned from. Its leading fields are the
// effect descriptor's, so class code fills one local descriptor for either
// kind of spawn; for a sub-object `action` is its sequence id (400..499).
struct ObjectDesc : EffectDesc {
  int32_t movesInFreeze = 0;  // 1: keeps moving while its owner's freezeOpponent runs
  ClipRect clipRect;
};
