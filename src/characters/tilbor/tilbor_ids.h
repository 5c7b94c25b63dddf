// The ids several of tilbor's files name (its own moves, the poses its
// throws hold the opponent in, its sub-objects and voices) and the rows its
// normals are written in; the shared sounds and effects are named in
// character/sound_ids.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tilbor {

// Moves read by more than the file that runs them.
constexpr uint16_t kActionThrow = 220;
constexpr uint16_t kActionThrowHold = 221;
constexpr uint16_t kActionAirThrow = 248;
constexpr uint16_t kActionAirThrowHold = 249;
constexpr uint16_t kActionGrab = 250;
constexpr uint16_t kActionGrabHold = 251;
constexpr uint16_t kActionUppercut = 252;
constexpr uint16_t kActionGrabStrike = 262;
constexpr uint16_t kActionPickUp = 299;
constexpr uint16_t kActionUppercutSuper = 306;
constexpr uint16_t kActionBuff = 307;

// The poses the throws and the grab hold the opponent in, and where they
// leave it.
constexpr uint16_t kHeldCaught = 107;
constexpr uint16_t kHeldLifted = 101;
constexpr uint16_t kHeldOverhead = 118;
constexpr uint16_t kHeldSlammed = 105;
constexpr uint16_t kHeldOnBack = 100;
constexpr uint16_t kHeldTurned = 104;
constexpr uint16_t kTossed = 63;
constexpr uint16_t kUppercutReaction = 71;
constexpr uint16_t kStaggered = 73;

// Sub-objects.
constexpr uint16_t kObjectThrownLight = 400;
constexpr uint16_t kObjectThrownGlitter = 401;
constexpr uint16_t kObjectBlast = 402;
constexpr uint16_t kObjectBounce = 403;
constexpr uint16_t kObjectResting = 404;
constexpr uint16_t kObjectPieceFirst = 405;
constexpr uint16_t kObjectShard = 409;
constexpr uint16_t kObjectPieceBurst = 411;
constexpr uint16_t kObjectUppercutFlash = 412;
constexpr uint16_t kObjectThrownStrong = 413;
constexpr uint16_t kObjectColumn = 414;
constexpr uint16_t kObjectSuperThrown[3] = {419, 420, 428};
constexpr uint16_t kObjectSmallBlast = 421;
constexpr uint16_t kObjectSuperBlast = 422;
constexpr uint16_t kObjectThrownGlow = 423;
constexpr uint16_t kObjectSuperBounce = 424;
constexpr uint16_t kObjectMiddleBlast = 425;
constexpr uint16_t kObjectStrongBlast = 426;
constexpr uint16_t kObjectSparkle = 427;
constexpr uint16_t kObjectScatterer = 429;
constexpr uint16_t kObjectBuff = 431;

// Voices (its own wave folder).
constexpr uint8_t kVoiceScatter = 0;
constexpr uint8_t kVoicePieceBurst = 1;
constexpr uint8_t kVoiceLanding = 2;
constexpr uint8_t kVoiceChange = 3;
constexpr uint8_t kVoiceUppercut = 4;
constexpr uint8_t kVoiceThrowaway = 5;

// System sounds of tilbor's own moves.
constexpr uint8_t kSoundPickUp = 26;
constexpr uint8_t kSoundUppercut = 36;
constexpr uint8_t kSoundThud = 22;

// A super's stage backdrop is kept lit this many frames at a time.
constexpr int32_t kBackdropFrames = 15;

// What hit result lets a normal be left by jumping.
enum class Cancel : uint8_t { None, Contact, Clean };

// A ground normal: a slide out of the run, the jump cancel its table
// gives, one strike, and its end.
struct GroundNormalRow {
  uint16_t id;
  double slide;  // the run's momentum lost a tick
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  Cancel cancel;
  bool crouching;  // ends crouching with down held
};
struct AirNormalRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  int16_t hits;
  bool intoJump;  // ends in the neutral jump's falling frame 7 (else in the fall)
};
// A dash attack of either form.
struct DashAttackRow {
  uint16_t id;
  double slow;  // lost a tick while the run's speed lasts
  uint16_t strikeFrame;
  int16_t power;
  bool crouching;  // the second form's 233 and 234 end crouching
};
// A normal of the second form: its jump cancel, one strike armed with
// `hits`, the frames up to which a new frame may connect anew, and its
// end.
enum class SecondEnd : uint8_t { Stand, StandOrCrouch, Crouch, Fall, IntoJump };
struct SecondNormalRow {
  uint16_t id;
  Cancel cancel;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  int16_t hits;
  uint16_t clearTo;
  SecondEnd end;
};
// The row of a table for an id, or null.
template <class Row, std::size_t N>
const Row* RowOf(const Row (&rows)[N], uint16_t id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace tilbor
