// Nuspa, roster entry 14: a fighter of two forms. Its clean hits burst into
// sparks at the opponent that throw drops into the air; each drop caught or
// picked up charges the stock, and a full charge of 100 adds a stock, up to
// eight. From three stocks a special comes out stronger, from six
// strongest, each costing a stock; with eight, the first time nuspa stands
// on its feet it transforms. The second form lasts 1260 ticks (the drops
// caught meanwhile lengthen it), has armour and cannot guard, always gets
// the strongest specials for nothing, and has three supers of its own.
//
// Both forms run the same bodies, each reading which form is in force where
// the two differ; the second form reads its own pattern file. Its moves and
// sub-objects are spread over the files of this folder by family; its
// computer player is quenda's (character/cpu_quenda.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/nuspa/nuspa_profile.h"

class CharacterNuspa : public CharacterCommon {
 public:
  // The stock: a charge of kChargeFull makes a stock, kStockFull stocks the
  // transformation; while the second form lasts the count reads kFormStock.
  static constexpr int32_t kChargeFull = 100;
  static constexpr int32_t kStockFull = 8;
  static constexpr int32_t kFormStock = 10;
  static constexpr int32_t kFormTicks = 1260;
  // From these counts the specials come out enhanced and strongest.
  static constexpr int32_t kEnhancedFrom = 3;
  static constexpr int32_t kStrongestFrom = 6;

  // The overlay's sequences.
  enum : uint16_t {
    kChargeBar = 38,
    kPipLow = 39,
    kPipMiddle = 40,
    kPipHigh = 41,
    kTimeBar = 42,
    kStockFrame = 43,
    kTimeFrame = 44,
  };

  // --- The ids of nuspa's own moves and sub-objects used by name ---
  enum : uint16_t {
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kJumpC = 209,
    kCommandGrab = 263,
    kCommandGrabHold = 264,
    kTransformation = 300,
    kSecret = 321,
    kSecretFollowUp = 322,
  };

  // The poses the opponent is held in, the reaction a throw ends in, and
  // the blow's effect with its sound.
  static constexpr uint16_t kHeldHigh = 100;
  static constexpr uint16_t kHeldPose = 103;
  static constexpr uint16_t kHeldGrabbed = 107;
  static constexpr uint16_t kHeldShaken = 108;
  static constexpr uint16_t kThrown = 63;
  static constexpr uint16_t kEffectBlow = 14;
  static constexpr uint8_t kSoundBlow = 4;

  // Sub-objects.
  enum : uint16_t {
    kRisingSpark = 400,
    kStrikeBurst = 401,
    kGroundFlash = 402,
    kLauncherPlain = 403,
    kProjectilePlain = 406,
    kBlowBurst = 409,
    kLauncherEnhanced = 410,
    kProjectileEnhanced = 411,
    kLauncherStrongest = 412,
    kProjectileStrongest = 413,
    kTransformationFlash = 414,
    kStreakLow = 415,
    kStreakMiddle = 416,
    kStreakHigh = 417,
    kStreakSparkA = 418,
    kStreakSparkB = 419,
    kCreatureRunner = 420,
    kCreatureLeaper = 421,
    kCreatureWalker = 422,
    kPillarBase = 423,
    kPillarLow = 424,
    kPillarSide = 425,
    kPillarMiddle = 426,
    kPillarHigh = 427,
    kWalkerBurst = 428,
    kWalkerProjectile = 429,
    kCreatureGone = 430,
    kSecretPieceFirst = 431,
    kSecretFallFirst = 435,
    kSecretFallLast = 438,
    kSecretTouch = 439,
    kSparkSmall = 470,
    kSparkSpecial = 471,
    kDropSmall = 472,
    kDropMiddle = 473,
    kDropLarge = 474,
    kDropCaught = 475,
    kDropLying = 476,
    kSparkBlow = 477,
    kSparkDash = 478,
    kSparkHeat = 479,
    kSparkStrongest = 480,
  };

  // One line of the table nuspa's normals are written in
  // (nuspa_normals.cpp).
  struct NormalRow;

  CharacterNuspa(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                 Sound* sound, int8_t side);

  void SequenceRestart() override;
  void DrawOverlay() override;
  void CommandRead() override;   // nuspa_select.cpp
  void ActionSelect() override;  // nuspa_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Charge toward the next stock, 0..99.
  int32_t stockCharge = 0;
  // Stocks 0..8 in the first form; kFormStock while the second lasts.
  int32_t stockCount = 0;
  // Ticks of the second form left; 0 in the first.
  int32_t formTime = 0;
  // 1 once the current attack's hit has thrown its spark; every action
  // change clears it.
  int32_t hitSparkLatch = 0;
  // The step of the second form's tint cycle.
  int32_t paletteCycle = 0;
  // The level a charged super stored for its follow-up (0: none).
  int32_t superLevel = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  bool AltActionBody(Tick& tick) override;
  bool AltObjectBody(int index, Tick& tick) override;

 private:
  // --- Pieces of nuspa's moves ---
  // The frame step without the end rule; true when the frame changed.
  bool Step(const Tick& tick);
  bool Ended(const Tick& tick) const { return frame >= tick.frameCount; }
  // A sub-object or an effect at (trunc(x) + dx facing, trunc(y) + dy)
  // with the character's facing, in front of the characters.
  void Spawn(Tick& tick, uint16_t id, int dx, double y, uint8_t blend, uint8_t layer = 1);
  void Effect(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t sound = kRequestNone);
  // The grab of one tick on the first tick of frame 2, on an opponent on the
  // ground; once it caught, the move goes on as `hold` with the opponent in
  // `pose` (true).
  bool GrabTaken(uint16_t hold, uint16_t pose);
  // The step of a hold: the attack may connect again at each new frame; at
  // its end nuspa stands, turned to the opponent.
  void HoldStep(const Tick& tick);
  // The opponent thrown out of a hold into a reaction with a knockback.
  void OpponentThrow(uint16_t reaction, double kbx, double kby);
  // The flash every super starts with, of level 1..3 at (dx, dy); a paid
  // super takes its level's power.
  void Flash(Tick& tick, int level, int dx, int dy, bool paid);
  // The stage's backdrop shown while a level 3 move runs.
  void Backdrop();

  // --- Normals, throws and dash attacks (nuspa_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void Normal(Tick& tick, const NormalRow& row);
  void DashAttack(Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials 250..284 (nuspa_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void DashStrike(Tick& tick);
  void RisingStrike(Tick& tick);
  void RisingLanding(Tick& tick);
  void GroundBurst(Tick& tick);
  void CommandGrab(Tick& tick);
  void CommandGrabHold(Tick& tick);

  // --- Supers 300..322 (nuspa_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Transformation(Tick& tick);
  void GrabSuper(Tick& tick);
  void GrabHold(Tick& tick);
  void GrabHoldStep(Tick& tick);
  void CreatureSuper(Tick& tick);
  void ChargedSuper(Tick& tick);
  void FollowUp(Tick& tick);
  void FormSuper(Tick& tick);
  // The pillars a follow-up of `level` (or a form-2 super) raises at the
  // opponent.
  void PillarsRaise(Tick& tick, int level);
  void SecretSuper(Tick& tick);
  void SecretFollowUp(Tick& tick);

  // --- Sub-objects (nuspa_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick, bool second);
  // The object's frame step, with or without its hit result cleared at a
  // new frame; true when the frame changed.
  static bool ObjectStep(SubObject& o, const Tick& tick, bool clearsHit);
  // Freed once its frame has run past its sequence; true when it was.
  bool FreedAtEnd(int index, const Tick& tick);
  // The slot still holds the object of this id (a spawn into a full ring
  // may have taken it).
  bool StillThere(int index, uint16_t id) const;
  // A sub-object at (at, height) facing `towards`, with the descriptor's
  // other fields as they stand.
  void ObjectSpawnAt(Tick& tick, uint16_t id, double at, double height, int8_t towards);
  // Whether the opponent is less than `reach` ahead of the object (or
  // behind it).
  bool OpponentWithin(const SubObject& o, double reach) const;
  void PlainObject(int index, const Tick& tick);
  void SparkObject(int index, Tick& tick);
  void DropObject(int index, Tick& tick, bool second);
  void LyingDropObject(int index, const Tick& tick, bool second);
  // A caught or picked-up drop's worth: charge in the first form, time in
  // the second.
  void Reward(int32_t charge, int32_t time, bool second);
  void LauncherObject(int index, Tick& tick);
  void ProjectileObject(int index, const Tick& tick, bool second);
  void StreakObject(int index, Tick& tick);
  void CreatureObject(int index, Tick& tick, bool second);
  void SecretPieceObject(int index, const Tick& tick);
  void SecretFallObject(int index, const Tick& tick);
  void SecretTouchObject(int index, const Tick& tick, bool second);
};
