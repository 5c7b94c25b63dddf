// Dov, roster entry 2: a fighter who works through objects it leaves on the
// stage. Its mode (0 to 4) says what those objects are doing: one placed and
// waiting for orders (1), one at work (2), the recovery after one has done
// its work (3), or the super mode its top super starts (4); the mode timer
// is what is left of the mode, and a bar beside the life bar shows it. The
// mode opens and closes whole groups of moves. The class's moves, its
// sub-objects, its mode rules and its computer player are spread over the
// files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"

namespace dov {
// Dov's computer player (dov_cpu.cpp): one pass over the character's fields.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
}  // namespace dov

class CharacterDov : public CharacterCommon {
 public:
  static constexpr const char* kDataName = "dov";
  // A new character holds its first grab point here; the profile's (-23)
  // is written by every fight's reset.
  static constexpr int16_t kFirstGrabXAtBirth = -20;

  // --- The mode ---
  enum : int32_t { kModeFree = 0, kModePlaced = 1, kModeAtWork = 2, kModeRecovery = 3, kModeSuper = 4 };
  // What a mode timer starts at: a placed object's time and the super
  // mode's, and a recovery's.
  static constexpr int32_t kModeFull = 10000;
  static constexpr int32_t kRecoveryFull = 1200;
  // The extra per-tick change of the timer a mode was started with.
  enum : int32_t { kRateNone = 0, kRateFast = 1, kRateRising = 2, kRateSlow = 3 };
  // The mode bar, drawn where every class's meter goes: the frame and bar
  // of the placed object and the super mode, and of the recovery.
  static constexpr uint16_t kBarFrame = 41;
  static constexpr uint16_t kRecoveryBarFrame = 42;
  static constexpr uint16_t kBar = 43;
  static constexpr uint16_t kRecoveryBar = 44;

  // --- Dov's own moves used by name ---
  enum : uint16_t {
    kStandA = 200,
    kCloseB = 201,
    kFarB = 202,
    kStandC = 203,
    kCrouchA = 204,
    kCrouchB = 205,
    kCrouchC = 206,
    kAirA = 207,
    kAirB = 208,
    kAirC = 209,
    kForwardA = 210,
    kForwardB = 211,
    kForwardC = 212,
    kSuperForwardA = 213,
    kSuperForwardB = 214,
    kSuperForwardC = 215,
    kSlidingC = 216,
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kDashAttack = 232,
    kAirThrow = 240,
    kAirThrowHold = 241,
    kRisingA = 250,
    kRisingB = 251,
    kRisingEx = 252,
    kRisingLanding = 253,
    kChargedA = 254,
    kChargedB = 255,
    kDashStrikeEx = 256,
    kThrowNear = 257,
    kThrowMid = 258,
    kThrowFar = 259,
    kPlace = 260,
    kChargedAFollow = 261,
    kChargedBFollow = 262,
    kRollA = 263,
    kRollB = 264,
    kRollEx = 265,
    kSendNear = 266,
    kSendMid = 267,
    kSendFar = 268,
    kSetOff = 269,
    kRush1 = 303,
    kRush2 = 304,
    kRush3 = 305,
    kRushFinish1 = 306,
    kRushFinish2 = 307,
    kRushFinish3 = 308,
    kSecretSuper = 309,
    kLauncherSuper1 = 318,
    kLauncherPose1 = 319,
    kLauncherSuper2 = 320,
    kLauncherPose2 = 321,
    kLauncherSuper3 = 322,
    kLauncherPose3 = 323,
    kModeSecret = 324,
    kModeSecretFinish = 325,
  };

  // --- Dov's sub-objects ---
  enum : uint16_t {
    kPlaced = 401,
    kBreaking = 402,
    kFading = 403,
    kSetOffObject = 404,
    kRiser = 412,
    kPlacedRiser = 414,
    kForwardAObject = 415,
    kForwardBObject = 416,
    kForwardCObject = 417,
    kRisingExObject = 418,
    kRushOverlayBack = 419,
    kRushOverlayFront = 420,
    kBurstObject = 424,
    kModeStarter = 427,
    kRollerA = 428,
    kRollerB = 429,
    kRollerEx = 430,
    kPlacedRoller = 431,
    kSender = 432,
    kSenderStrike = 433,
    kPlacedDasher = 435,
    kPlacedLauncher = 436,
    kSlowShot = 437,
    kLauncher1 = 438,
    kPlacedLauncher1 = 439,
    kShot1 = 440,
    kPlacedShot = 441,
    kLauncher2 = 442,
    kPlacedLauncher2 = 443,
    kShot2 = 444,
    kLauncher3 = 446,
    kPlacedLauncher3 = 447,
    kShot3 = 448,
    kFinishScreen = 450,
  };

  // The held poses the opponent shows while dov holds it.
  static constexpr uint16_t kHeldGrabbed = 100;
  static constexpr uint16_t kHeldOverhead = 103;
  static constexpr uint16_t kHeldLifted = 104;
  static constexpr uint16_t kHeldSilhouette = 107;
  static constexpr uint16_t kHeldRushed = 108;
  static constexpr uint16_t kHeldDropped = 117;
  static constexpr uint16_t kHeldCaught = 121;
  // The reactions a hold lets the opponent go in.
  static constexpr uint16_t kReactionCarried = 69;
  static constexpr uint16_t kReactionSlammed = 71;

  // Sounds, effects and voices of dov's own.
  static constexpr uint8_t kSoundSwing = 20;
  static constexpr uint8_t kSoundLightSwing = 21;
  static constexpr uint8_t kSoundBlow = 22;
  static constexpr uint8_t kSoundRoar = 37;
  static constexpr uint16_t kEffectSlash = 32;
  static constexpr uint16_t kEffectBlow = 52;
  static constexpr uint16_t kEffectSecretFlash = 71;
  static constexpr uint8_t kVoiceAttack = 0;
  static constexpr uint8_t kVoiceSwing = 1;
  static constexpr uint8_t kVoiceFinish = 2;
  static constexpr uint8_t kVoiceSecret = 3;
  static constexpr uint8_t kVoiceSuperMode = 4;
  static constexpr uint8_t kVoicePlace = 5;
  static constexpr uint8_t kVoiceBurst = 7;
  static constexpr uint8_t kVoiceFinishScreen = 8;

  CharacterDov(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side);

  void DrawOverlay() override;   // dov_mode.cpp
  void CommandRead() override;   // dov_select.cpp
  void ActionSelect() override;  // dov_select.cpp
  void ActionPre() override;     // dov_mode.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The mode, 0 to 4, and what is left of it; both carry over from round to
  // round and are reset once per fight.
  int32_t mode = 0;
  int32_t modeTimer = 0;
  // 1 from the moment the placing special puts its object down until that
  // object's chain reaches the recovery, or the mode ends.
  int32_t placedObjectOut = 0;
  // The extra per-tick change of the timer (kRate...); kRateFast is also
  // the signal that sends a freshly placed object gliding back.
  int32_t modeTimerRate = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  void CommonStateStep(Tick& tick) override;

 private:
  // A hold left before it lets go drops the opponent.
  void HoldsCheck();

  // --- Move selection (dov_select.cpp) ---
  // True when the selection is over for this tick.
  bool CommandMovesTry();
  bool NormalSelect();

  // --- Pieces of dov's moves ---
  // frameTimer + 1 with an own duration; true when the frame changed.
  bool Step(int duration);
  bool Ended(const Tick& tick) const { return frame >= tick.frameCount; }
  // An effect with its facing given (some effects face away from dov).
  void EffectFacing(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t layer, uint8_t sound,
                    int8_t effectFacing);
  // A mode object (protected, additive, in front, facing as dov) at an
  // offset; returns its slot.
  int ModeObject(Tick& tick, uint16_t id, int dx, int dy);
  // The EX cost: in the super mode 1000 of the mode timer (not below 0),
  // else the heat.
  void ExCost();
  // A super's flash for `cost` (1000 a level) at an offset; the secret
  // supers add their own flash and the roar.
  void Flash(Tick& tick, int32_t cost, int dx, int dy, bool secret);

  // --- Normals, throws and the dash attack (dov_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void ForwardNormal(Tick& tick);
  void SlidingC(Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void DashAttack(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials (dov_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void Rising(Tick& tick);
  void RisingLanding(Tick& tick);
  void Charged(Tick& tick);
  void DashStrikeEx(Tick& tick);
  void Thrown(Tick& tick);
  void Place(Tick& tick);
  void ChargedAFollow(Tick& tick);
  void ChargedBFollow(Tick& tick);
  void Roll(Tick& tick);
  void Send(Tick& tick);
  void SetOff(Tick& tick);

  // --- Supers (dov_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Rush(Tick& tick);
  void RushFinish(Tick& tick);
  void SecretSuper(Tick& tick);
  void LauncherSuper(Tick& tick);
  void ModeSecret(Tick& tick);
  void ModeSecretFinish(Tick& tick);

  // --- Sub-objects (dov_objects.cpp) ---
  // frameTimer + 1; at the duration the next frame, hitResult cleared when
  // `clearHit`. True when the frame changed.
  static bool ObjectStep(SubObject& o, const Tick& tick, bool clearHit);
  // The owner is in a hit reaction or held.
  bool OwnerHit() const { return action >= 50 && action <= 149; }
  // A mode object turns into the breaking one when its owner is hit or it
  // is broken; the rest of the ring waits for the next tick. True when it
  // broke.
  bool BreakCheck(int index, Tick& tick);
  // A sub-object's spawn at (trunc(x + dx facing), trunc(y + dy)) with its
  // facing, protected, additive, in front.
  void ObjectSpawnFrom(int index, Tick& tick, uint16_t id, int dx, int dy);
  // The recovery every mode object that ends on its own starts.
  void RecoveryStart(int index);
  void PlacedObject(int index, Tick& tick);
  void BreakingObject(int index, Tick& tick);
  void FadingObject(int index, Tick& tick);
  void SetOffObject(int index, Tick& tick);
  void RiserObject(int index, Tick& tick);
  void RollerObject(int index, Tick& tick);
  void SenderObject(int index, Tick& tick);
  void DasherObject(int index, Tick& tick);
  void PlacedLauncherObject(int index, Tick& tick);
  void SlowShotObject(int index, Tick& tick);
  void LauncherObject(int index, Tick& tick);
  void ShotObject(int index, Tick& tick);
  void ModeStarterObject(int index, Tick& tick);
  void RushOverlayObject(int index, Tick& tick);
  void PlainObject(int index, Tick& tick);
};
