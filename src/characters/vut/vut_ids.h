// The ids several of vut's files name: its own moves, the held pose it
// puts the opponent in and a voice; the shared sounds and effects are
// named in character/sound_ids.h.
#pragma once

#include <cstdint>

namespace vut {

// Vut's own states and moves read by more than the file that runs them.
constexpr uint16_t kActionGroundThrow = 220;
constexpr uint16_t kActionThrowHold = 221;
constexpr uint16_t kActionDiveLanding = 224;
constexpr uint16_t kActionAirThrow = 248;
constexpr uint16_t kActionStanceChange = 270;
constexpr uint16_t kActionBeamFinisher = 324;

// The opponent held down through the stance-1 secret's hold.
constexpr uint16_t kHeldDown = 121;

// The voice of vut's hops (its own wave folder).
constexpr uint8_t kVoiceHop = 1;

// A super's stage backdrop is kept lit this many frames at a time.
constexpr int32_t kBackdropFrames = 15;

}  // namespace vut
