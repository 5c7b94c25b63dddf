// Jask, roster entry 20 (with the extra content): a fighter with a meter of
// its own, 0 to 10000 beside the life bar, that its specials and supers
// charge tick by tick and spend; a power gauge that refills by itself,
// faster the emptier it is, with a bonus for standing still; and objects
// that fall on the stage long after its top super armed them. It plays the
// shared states as the family built on its design does (jask_preset.h),
// and quenda's computer player.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/jask/jask_profile.h"

class CharacterJask : public CharacterCommon {
 public:
  // The meter's top, and what a completed or full-meter start leaves of it
  // by button (A, B, C).
  static constexpr int32_t kMeterFull = 10000;
  static constexpr int32_t kMeterAfter[3] = {7500, 5000, 2500};
  // The overlay's sequences: the full meter, its frame and its bar.
  static constexpr uint16_t kMeterFullPicture = 42;
  static constexpr uint16_t kMeterFrame = 43;
  static constexpr uint16_t kMeterBar = 44;

  // Moves used by name.
  enum : uint16_t {
    kAirC = 209,
    kForwardC = 210,
    kSlideC = 212,
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kCharge = 250,
    kRefill = 251,
    kSecretSuper = 315,
    kSecretHold = 316,
  };

  // Sub-objects.
  enum : uint16_t {
    kGroundSpark = 400,
    kShot = 401,
    kShotBurst = 403,
    kExplosion = 405,
    kAuraFront = 406,
    kAuraBack = 407,
    kRefillGlow = 408,
    kForwardPiece = 409,
    kChargeBlast = 410,
    kStillBonus = 411,
    kDiver = 412,
    kDiverBlast = 413,
    kHomingFirst = 414,  // + level - 1
    kHomingLast = 416,
    kRiser = 419,
    kRiserShot = 420,
    kBlastSpark = 421,
    kTrail = 422,
    kRoller = 423,
    kRollerPieceFirst = 424,  // + Random(0, 4)
    kBurster = 428,
    kPillar = 429,
    kFieldMaker = 430,
    kField = 431,
    kRainDrop = 432,
    kSpark = 433,
    kRain = 434,
    kAimedFirst = 435,  // steepest
    kAimedLast = 439,   // flattest
    kSkyFirst = 440,
    kSkyLast = 442,
    kGroundFirst = 443,
    kGroundLast = 445,
    kQuake = 446,
    kDust = 447,
    kQuakePiece = 448,
    kQuakeMaker = 449,
    kRocket = 450,
    kFalling = 451,
    kFallDust = 452,
    kFallBlast = 453,
    kQuakeBlast = 454,
    kChargeWave = 455,
    kSecretBlow = 456,
  };

  // Voices.
  static constexpr uint8_t kVoiceRefill = 1;
  static constexpr uint8_t kVoiceForwardC = 2;
  static constexpr uint8_t kVoiceGround = 3;
  static constexpr uint8_t kVoiceSky = 4;
  static constexpr uint8_t kVoiceShot = 5;
  static constexpr uint8_t kVoiceWaveLet = 6;

  CharacterJask(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                Sound* sound, int8_t side);

  void DrawOverlay() override;
  void CommandRead() override;   // jask_select.cpp
  void ActionSelect() override;  // jask_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The meter, 0..10000; it lasts from round to round.
  int32_t privateMeter = 0;
  // Counted ticks toward the next point of power, and ticks in a row
  // without moving.
  int32_t powerTickCounter = 0;
  int32_t stillTicks = 0;
  // The falling objects still to come, the ticks until the next one, and
  // the facing the top super had when it armed them.
  int32_t fallCount = 0;
  int32_t fallTimer = 0;
  int32_t fallSide = 0;
  // Live pieces of the sky, shot and ground specials: each family starts
  // again only once all of its own are gone.
  int32_t skyObjectsOut = 0;
  int32_t shotsOut = 0;
  int32_t groundObjectsOut = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Pieces ---
  // The frame step; true when the frame changed, `ended` at the count.
  bool Step(const Tick& tick, bool& ended) { return Advance(tick, ended); }
  // A sub-object of the character at (x, y), with the descriptor's other
  // fields set as given.
  void Spawn(Tick& tick, uint16_t id, double x, double y, int8_t facing, uint8_t blend, uint8_t layer,
             int32_t protect);
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) with the
  // character's facing.
  void SpawnAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer, int32_t protect);
  // The charging specials' and supers' aura on the first tick of frame 3.
  void ChargeAura(Tick& tick);
  // The meter rule of a move started with a full meter: it skips its
  // charge to frame 7 and leaves `left` of the meter.
  void FullMeterStart(int32_t left);
  // Stand up (crouch while down is held) turned to the opponent.
  void EndStandUpFacing();

  // --- Normals, throws, dash attacks (jask_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void AirB(const Tick& tick);
  void AirC(const Tick& tick);
  void ForwardC(Tick& tick);
  void SlideC(const Tick& tick);
  void Dive(const Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void AirThrowHold(const Tick& tick);
  void DashAttack(const Tick& tick);

  // --- Specials (jask_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void ChargeSpecial(Tick& tick);
  void Refill(Tick& tick);

  // --- Supers (jask_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void ChargeSuper(Tick& tick);
  void MultiShot(Tick& tick);
  void Secret(Tick& tick);
  void SecretHold(Tick& tick);
  // The hold's blow is still in the ring.
  bool BlowLive() const;
  // A super's flash: the freeze, the power, the darkening and the level's
  // effect at (trunc(x) + dx facing, trunc(y) + dy) with its sound.
  void Flash(Tick& tick, int32_t cost, uint16_t effect, int dx, int dy, uint8_t sound, int32_t darkenFrames);

  // --- Sub-objects (jask_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  // One step of a sub-object; true when its sequence reached its end.
  bool ObjectStep(SubObject& o, const Tick& tick) { return ObjectAdvance(o, tick); }
  // The last frame of its sequence played again.
  static void FrameHoldObject(SubObject& o, const Tick& tick) {
    o.frame = static_cast<uint16_t>(tick.frameCount >= 1 ? tick.frameCount - 1 : 0);
  }
  // A sub-object spawned by another at (trunc(o.x) + dx, trunc(o.y) + dy)
  // with the given facing.
  void SpawnFrom(Tick& tick, const SubObject& o, uint16_t id, double dx, double dy, int8_t facing, uint8_t blend,
                 uint8_t layer, int32_t protect);
  bool OwnerHit() const { return action >= kActionHitFirst && action < kActionGuardFirst; }
  void PlayOnce(int index, const Tick& tick, int hitsFrom);
  void ShotObject(int index, Tick& tick);
  void GroundPiece(int index, Tick& tick);
  void SkyPiece(int index, Tick& tick);
  void AimedShot(int index, Tick& tick);
  void ForwardPiece(int index, const Tick& tick);
  void ChargeWave(int index, Tick& tick);
  void Riser(int index, const Tick& tick);
  void RiserShot(int index, const Tick& tick);
  void Diver(int index, Tick& tick);
  void DiverBlast(int index, Tick& tick);
  void Homing(int index, Tick& tick);
  void Roller(int index, Tick& tick);
  void Burster(int index, Tick& tick);
  void Pillar(int index, const Tick& tick);
  void FieldMaker(int index, Tick& tick);
  void Field(int index, const Tick& tick);
  void Rain(int index, Tick& tick);
  void RainDrop(int index, Tick& tick);
  void QuakeMaker(int index, Tick& tick);
  void Quake(int index, Tick& tick);
  void QuakePiece(int index, Tick& tick);
  void Rocket(int index, const Tick& tick);
  void Falling(int index, Tick& tick);
  void SecretBlow(int index, Tick& tick);
};

// The aimed shot a sky piece fires at an opponent dx ahead and dy below it
// (y grows downward), by the piece's facing: 435 (steepest) to 439
// (flattest).
uint16_t JaskAimedShot(int8_t facing, double dx, double dy);
