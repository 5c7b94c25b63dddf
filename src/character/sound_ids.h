// The system sounds (soundEffectRequest, an effect's spawnSound) and the
// effect types (GameContext::EffectSpawn) that more than one class, or the
// shared states, play. Each id has one name here; a class names its own
// voices (voiceRequest, 0..49, from its own wave folder) in its own files.
//
// A sound keeps one name wherever it is heard: 7 is the same thud whether a
// body hits the ground or a stamp strikes it, 17 the same rush of air for a
// dash and a glide.
#pragma once

#include <cstdint>

namespace sfx {

// --- System sounds (0..64) ---
inline constexpr uint8_t kGuard = 3;           // a blow blocked
inline constexpr uint8_t kSuperFlash2 = 5;     // the flash of a level 2 super
inline constexpr uint8_t kImpact = 7;          // a body or a heavy blow hitting the ground
inline constexpr uint8_t kLanding = 9;         // feet touching down
inline constexpr uint8_t kJustGuard = 10;      // a blow just-guarded
inline constexpr uint8_t kHeatFlash = 11;      // the flash of an EX move
inline constexpr uint8_t kWhoosh = 17;         // a dash or a glide taking off
inline constexpr uint8_t kRelease = 18;        // a heat release bursting out
inline constexpr uint8_t kSuperFlash1 = 19;    // the flash of a level 1 super
inline constexpr uint8_t kSwing = 20;          // a medium or heavy swing
inline constexpr uint8_t kLightSwing = 21;     // a light swing
inline constexpr uint8_t kSpin = 30;           // the spin reaction
inline constexpr uint8_t kWallBounce = 31;     // a body bounced off the wall
inline constexpr uint8_t kCrumple = 33;        // a crumpling body
inline constexpr uint8_t kDebris = 34;         // the crumple's debris flying apart
inline constexpr uint8_t kRoar = 37;           // the roar of a level 3 super
inline constexpr uint8_t kBurst = 62;          // a burst or power burst
inline constexpr uint8_t kSuperFlash3 = 64;    // the flash of a level 3 super

// --- Effect types ---
inline constexpr uint16_t kSpark = 0;          // a bright spark: a wall bounce, a grab taking hold
inline constexpr uint16_t kReleaseFlash = 1;   // the heat release's flash
inline constexpr uint16_t kGroundImpact = 3;   // dust thrown up by a blow on the ground
inline constexpr uint16_t kReleaseWave = 4;    // the heat release's wave
inline constexpr uint16_t kGuardFlash = 8;     // a just guard or an air recovery
inline constexpr uint16_t kBurstRing = 9;      // a burst
inline constexpr uint16_t kDashDust = 31;      // the dust of a dash's take-off
inline constexpr uint16_t kHeatGlow = 33;      // an EX move's glow
inline constexpr uint16_t kGlitter = 34;       // small dust or glitter thrown off a moving body
inline constexpr uint16_t kSuperFlashEffect1 = 68;  // the flash of a super by level
inline constexpr uint16_t kSuperFlashEffect2 = 69;
inline constexpr uint16_t kSuperFlashEffect3 = 70;
inline constexpr uint16_t kSecretFlashEffect = 71;  // laid over the level 3 flash of a secret super

}  // namespace sfx
