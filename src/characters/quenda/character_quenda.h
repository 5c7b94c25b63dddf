// Quenda, roster entry 8: a summoner. D calls a companion that rides above
// quenda and strikes on its own while its time drains (a meter beside the
// life bar shows what is left); the secret super grabs the opponent, shakes
// and carries it up and ends in a blow that slows the whole fight down until
// quenda starts to fall again. Its moves and sub-objects are spread over the
// files of this folder by family; its computer player is played by other
// classes too, so it lives in the shared layer (character/cpu_quenda.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/quenda/quenda_profile.h"

class CharacterQuenda : public CharacterCommon {
 public:
  // The companion's time: it spends 4 a tick, so it stays 900 ticks.
  static constexpr int32_t kSummonBudget = 3600;
  // The sequences the meter is drawn from: its frame and its bar.
  static constexpr uint16_t kMeterFrame = 43;
  static constexpr uint16_t kMeterBar = 44;

  // --- The ids of quenda's own moves and sub-objects used by name ---
  // Attacks that other moves or sub-objects look at.
  enum : uint16_t {
    kStandC = 203,
    kJumpC = 209,
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kFlurryEx = 255,
    kCallerB = 260,
    kCallerEx = 261,
    kAirShotA = 262,
    kAirShotB = 263,
    kAirShotEx = 264,
    kAirCallerB = 269,
    kAirCallerEx = 270,
    kSummon = 309,
    kSecretSuper = 318,
    kSecretFlight = 319,
  };

  // Sub-objects.
  enum : uint16_t {
    kSpark = 400,
    kShot = 401,
    kDiver = 402,
    kDiverEx = 404,
    kCall = 407,
    kAirShot = 408,
    kStrike = 409,
    kDebrisFirst = 412,
    kDebrisLast = 416,
    kAura = 417,
    kStone = 418,
    kSeal = 419,
    kWaveSmall = 420,
    kWaveLarge = 422,
    kCompanion = 423,
    kShotEx = 427,
    kAirShotExObject = 428,
    kPillar = 429,
    kPillarSide = 430,
    kPillarBack = 431,
    kWaveRemains = 432,
    kHover = 433,
    kHoverStrong = 434,
    kShard = 435,
    kShardGlow = 436,
    kWaveMaker = 437,  // + level - 1
    kWaveMakerLast = 439,
    kGrabReach = 440,
    kGrab = 441,
    kCarry = 442,
    kGrabMiss = 443,
    kShake = 444,
    kBlow = 445,
    kBlowPieceFirst = 446,
    kBlowPieceLast = 449,
  };

  // Sound effects and voices.
  static constexpr uint8_t kSoundSwing = 20;
  static constexpr uint8_t kSoundLightSwing = 21;
  static constexpr uint8_t kSoundDiverLands = 4;
  static constexpr uint8_t kSoundStoneLands = 34;
  static constexpr uint8_t kSoundRoar = 37;
  static constexpr uint8_t kVoiceShot = 5;
  static constexpr uint8_t kVoiceWave = 7;

  // The held poses the opponent shows while thrown, and the reaction a throw
  // ends in.
  static constexpr uint16_t kHeldThrown = 107;
  static constexpr uint16_t kHeldAirThrown = 103;
  static constexpr uint16_t kHeldCarried = 121;
  static constexpr uint16_t kReactionThrownAway = 86;
  static constexpr uint16_t kReactionBlown = 63;

  // One line of the table quenda's normals are written in
  // (quenda_normals.cpp).
  struct NormalRow;

  CharacterQuenda(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void DrawOverlay() override;   // quenda_summon.cpp
  void CommandRead() override;   // quenda_select.cpp
  void ActionSelect() override;  // quenda_select.cpp
  void ActionPre() override;  // quenda_supers.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 1 while a hovering attacker (433, 434) of the quarter-circle-back
  // specials is out: no second one may be called meanwhile.
  int32_t projectileOut = 0;
  // What is left of the companion's time; 0 without a companion, below 0
  // while it leaves.
  int32_t summonTime = 0;
  // Where the secret super's grab caught the opponent (whole pixels).
  int32_t grabAnchorX = 0;
  int32_t grabAnchorY = 0;
  // 1 from the secret super's blow, which slows the fight to one tick a
  // frame, until its flight asks for the normal pace again; a flight cut
  // short asks for it when it is left.
  int32_t slowMotionHeld = 0;
  // The move holding the opponent in a held pose, and that pose (0: none),
  // until the move lets it go; a hold cut short lets it go at once.
  int32_t holdAction = 0;
  int32_t heldPose = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  void CommonStateLeft(uint16_t left, Tick& tick) override;

 private:
  // --- Pieces of quenda's moves ---
  // The frame step without the end rule: true when the frame changed.
  bool Step(const Tick& tick);
  bool Ended(const Tick& tick) const { return frame >= tick.frameCount; }
  // Frames a..b repeat: a step that reached b + 1 goes back to a while
  // `count` is below `times`, counting up. True when it went back.
  bool RepeatFrames(int a, int b, int32_t& count, int32_t times);
  // Leaving by jumping while up is held, from frame 1 on, once the attack's
  // result reached `least`; a run's momentum makes it a running jump.
  bool JumpOut(int32_t least);
  // The run's momentum carried into a ground normal.
  void RunCarry(double decay);
  // The EX flash and its heat.
  void ExFlash(Tick& tick);
  // A super's flash of level 1..3 with its effect at (dx, dy).
  void SuperFlashAt(Tick& tick, int level, int dx, int dy);
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) with the
  // character's facing, layer 1 and the descriptor's other fields.
  void Spawn(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend);
  // An effect at the same kind of place, layer 1.
  void Effect(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t sound);

  // --- Normals, run attacks and throws (quenda_normals.cpp) ---
  bool NormalBody(Tick& tick);
  static const NormalRow* NormalFind(uint16_t id);
  void Normal(Tick& tick, const NormalRow& row);
  void RunAttack(Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void AirThrow(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials 250..270 (quenda_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void Shot(Tick& tick);            // 250, 251
  void ShotEx(Tick& tick);          // 252
  void Flurry(Tick& tick);          // 253, 254, 255
  void Dive(Tick& tick);            // 256, 257, 258
  void Caller(Tick& tick);          // 259..261, 268..270
  void AirShot(Tick& tick);         // 262, 263
  void AirShotEx(Tick& tick);       // 264
  void FallingStones(Tick& tick);   // 265, 266, 267
  void CallerExtras(Tick& tick);    // the EX caller's three extra calls

  // --- Supers and the summon (quenda_supers.cpp, quenda_summon.cpp) ---
  bool SuperBody(Tick& tick);
  void Pillars(Tick& tick, int level);     // 303, 304, 305
  void Waves(Tick& tick, int level);       // 306, 307, 308
  void Shards(Tick& tick, int level);      // 315, 316, 317
  void AirShards(Tick& tick, int level);   // 312, 313, 314
  void ShardRelease(Tick& tick, int level, bool air);
  void Summon(Tick& tick);                 // 309
  void Secret(Tick& tick);                 // 318
  void SecretFlight(Tick& tick);           // 319

  // --- Sub-objects 400..449 (quenda_objects.cpp, quenda_summon.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  bool ObjectStep(SubObject& o, const Tick& tick);  // plain stepping; true at the end
  void PlainObject(int index, const Tick& tick, int16_t hitsInFrameZero);
  void DiverObject(int index, const Tick& tick, bool ex);      // 402, 404
  void CallObject(int index, Tick& tick);                      // 407
  void AttachedShotObject(int index, const Tick& tick);        // 408
  void DebrisPieceObject(int index, const Tick& tick);         // 412..416
  void AuraObject(int index, const Tick& tick);                // 417
  void StoneObject(int index, const Tick& tick);               // 418
  void SealObject(int index, const Tick& tick);                // 419
  void WaveObject(int index, const Tick& tick);                // 420..422
  void CompanionObject(int index, const Tick& tick);           // 423
  void AirShotExObject(int index, const Tick& tick);           // 428
  void PillarObject(int index, Tick& tick);                    // 429..431
  void HoverObject(int index, Tick& tick);                     // 433, 434
  void ShardObject(int index, const Tick& tick);               // 435
  void WaveMakerObject(int index, Tick& tick);                 // 437..439
  void GrabReachObject(int index, const Tick& tick);           // 440
  void GrabObject(int index, const Tick& tick);                // 441
  void GrabMissObject(int index, const Tick& tick);            // 443
  void ShakeObject(int index, const Tick& tick);               // 444
  void CarryObject(int index, const Tick& tick);               // 442
  void BlowObject(int index, Tick& tick);                      // 445
  void BlowPieceObject(int index, const Tick& tick);           // 446..449
  // The opponent shaken about where the grab caught it, no higher than
  // `lowest` above the ground.
  void OpponentShake(int32_t lowest);
  // The opponent put into (or let out of) a held pose by `move`.
  void OpponentHold(uint16_t move, uint16_t pose);
  void OpponentRelease();
};
