// FendroB, roster entry 18: fendro's other self, with moves of its own and
// one mechanic of its own, the levitation. Button D lifts it into a hover it
// steers freely in both axes, which burns its heat a point a tick instead of
// running on a counter, and ends when the heat is gone, on the ground, on D
// again, when the opponent is knocked out, or in any free state below 49;
// while it lasts, its air attacks float and return to the hover. Its
// catching supers drop a catcher on the opponent and stage a finish in
// attempts decided by draws; its secret super turns a leaping strike into a
// scene at the middle of the stage. It plays the shared states as the
// family built on jask's design does, with its own differences, and
// fendro's computer player (character/cpu_fendro.h).
#pragma once

#include <cstdint>

#include "character/fendro_family.h"
#include "characters/fendroB/fendroB_profile.h"

class CharacterFendroB : public FendroFamily {
 public:
  // Own states below 200.
  enum : uint16_t {
    kFallPlain = 20,    // the fall some air specials and supers end in
    kHover = 179,       // the levitation: rise, then hover
    kHoverForward = 180,
    kHoverBack = 181,
    kHopBack = 182,     // the recoil hop, entered only from a hit's data
  };
  // The frame the hover is entered at when an air move returns to it.
  static constexpr uint16_t kHoverFrame = 7;

  // Moves used by name.
  enum : uint16_t {
    kAirA = 207,
    kAirB = 208,
    kAirC = 209,
    kAirForwardC = 210,
    kThrow = 220,
    kThrowFollow = 221,
    kDashAttackFirst = 230,
    kDashLeap = 235,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kSpiritA = 250,
    kSpiritB = 251,
    kGhost = 252,
    kBurstNear = 253,
    kBurstFar = 254,
    kBurstChain = 255,
    kShardsA = 256,
    kShardsC = 258,
    kPillar = 259,
    kPillarB = 260,
    kPillarPair = 261,
    kAirSpiritA = 262,
    kAirSpiritB = 263,
    kAirGhost = 264,
    kVanishForward = 266,
    kVanishBack = 267,
    kVanishAbove = 268,
    kAirVanishForward = 269,
    kAirVanishBack = 270,
    kAirVanishDown = 271,
    kStampedeFront = 300,
    kStampedeBehind = 301,
    kCatchFirst = 303,
    kCatchLast = 305,
    kFinishFirst = 306,
    kFinishLast = 308,
    kSecret = 314,
    kSecretScene = 315,
    kAirSuperFirst = 317,
    kAirSuperLast = 319,
  };

  // Sub-objects.
  enum : uint16_t {
    kCloseBPuff = 400,
    kFarBPuff = 401,
    kCrouchBPuff = 402,
    kAirBPuff = 404,
    kAirCPuff = 405,
    kBurstObject = 406,
    kChainFirst = 408,
    kChainLast = 410,
    kRunnerFirst = 411,
    kRunnerLast = 416,
    kSpiritNear = 417,
    kSpiritFar = 418,
    kGhostObject = 419,
    kSpiritFlying = 420,
    kShapeFirst = 421,
    kShapeLast = 426,
    kChargeFirst = 428,
    kChargeLast = 432,
    kBackdrop = 434,
    kPillarObject = 437,
    kSeizer = 438,
    kStand = 439,
    kCatcher = 440,
    kStandAPuff = 441,
    kCrouchAPuff = 442,
    kAirAPuff = 443,
    kShardFirst = 444,
    kShardLast = 451,
    kStrikeFirst = 453,  // the finishes' charges
    kStrikeLast = 455,
    kPursuerLeft = 456,
    kPursuer = 457,      // the middle one, which takes hold
    kPursuerRight = 458,
    kAirForwardCPuff = 460,
    kSpawnerFront = 461,
    kSpawnerBehind = 462,
    kCompanionFirst = 464,
    kCompanionBurst = 465,
    kCompanionMiddle = 466,
    kCompanionMiddleBurst = 467,
    kCompanionFlash = 468,
    kCompanionLast = 469,
    kColumn = 470,
  };

  // The throw's pursuers: the family's trio, throwing the opponent off for
  // 800 and leaving it open to a fresh juggle; the two beside the middle
  // one start their landing frame afresh.
  static constexpr CarrierTrio kPursuers{
      .damage = 800,
      .juggleTime = 120,
      .sideLandingRestarts = true,
      .sparkFacesCarrier = true,
      .stepClearsHits = false,
  };
  // The finishes' catcher and stand: each finish's escape lets the
  // opponent drop only on its last attempt.
  static constexpr CatcherFinish kCatcherFinish{
      .dropsOn = {0, 1, 2},
      .sparkFacesCatcher = true,
      .stepClearsHits = false,
  };

  // What the opponent is put in.
  enum : uint16_t {
    kHeldAirThrow = 110,
    kHeldPursuer = 113,
    kHeldGhost = 121,
    kHeldFinish = 122,
    kThrownOff = 64,
    kSeized = 69,
    kSlammed = 71,
  };

  // The secret's leap and scene, the family's: the scene's charges start
  // behind fendroB's whole x and keep their hits from frame to frame; the
  // first shape rises from the stage where it strikes, as the five after it
  // do, not pinned to the screen with the backdrop.
  static constexpr LeapScene kSecretLeap{
      .scene = kSecretScene,
      .backdrop = kBackdrop,
      .riserFirst = kShapeFirst,
      .held = kHeldGhost,
      .chargesFromWholeX = true,
      .stepClearsHits = false,
      .firstRiserOnStage = true,
  };

  // Voices.
  static constexpr uint8_t kVoiceBurst = 0;
  static constexpr uint8_t kVoicePillar = 1;
  static constexpr uint8_t kVoiceWindUp = 2;
  static constexpr uint8_t kVoiceThrow = 3;
  static constexpr uint8_t kVoiceCompanion = 4;
  // (5 to 9: the finishes' catcher, the family's.)
  static constexpr uint8_t kVoiceStandingC = 10;
  static constexpr uint8_t kVoiceSpirit = 11;
  static constexpr uint8_t kVoiceGhost = 12;
  static constexpr uint8_t kVoiceVanish = 14;
  static constexpr uint8_t kVoiceStampede = 16;

  // The values of the shared states (fendroB_states.cpp).
  static const MovementValues kMovement;

  CharacterFendroB(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                   Sound* sound, int8_t side);

  void CommandRead() override;   // fendroB_select.cpp
  void ActionSelect() override;  // fendroB_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The catching supers' stage, shared with the catcher 440: 0 idle, 1 the
  // catcher has the opponent, 2 an attempt under way, 3 it fails, 4 it
  // strikes, 5 the strike has landed.
  int32_t catchState = 0;
  // 1 when a finish's charge has reached the catcher, which takes it back.
  int32_t strikeSignal = 0;
  // The facing the throw's middle pursuer writes on each of its ticks and
  // the other two take as theirs.
  int32_t grabFacing = 0;
  // 1 while the levitation lasts; it lasts from round to round until one of
  // its end tests fires.
  int32_t levitating = 0;
  // The levitation's drain count: 0 between ticks.
  int32_t levitateTick = 0;
  // The burst flag of the crumpling reactions is the shared debrisActive.

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  bool ObjectHolds(int index) const override;
  void CommonStateStep(Tick& tick) override;

 private:
  // --- Pieces ---
  // A sub-object or an effect at (trunc(px), trunc(py)) with the given
  // facing, blend and layer; the descriptor's other fields as they stand.
  void Spawn(Tick& tick, uint16_t id, double px, double py, int8_t f, uint8_t blend, uint8_t layer);
  void EffectSpawn(Tick& tick, uint16_t type, double px, double py, int8_t f, uint8_t blend, uint8_t layer,
                   uint8_t sound);
  // An air move's end: the fall it names, or back into the hover at its
  // frame 7 while the levitation lasts.
  void AirEnd(uint16_t fall);
  void HoverReturn();
  // The EX versions' heat and glow at their first tick.
  void ExCost(Tick& tick);
  static bool Begins(const SubObject& o, int frame) { return o.frame == frame && o.frameTimer == 0; }

  // --- The levitation and the shared states played fendroB's own way
  // (fendroB_states.cpp) ---
  bool StateBody(Tick& tick);
  void Hover(Tick& tick);
  void HoverMove(Tick& tick);
  void VerticalSteer();
  void FallPlain(const Tick& tick);
  void BackHop(const Tick& tick);

  // --- Normals, throws, dash attacks (fendroB_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void GroundNormal(Tick& tick);
  void CrouchC(Tick& tick);
  void AirNormal(Tick& tick);
  void Throw(Tick& tick);
  void ThrowFollow(Tick& tick);
  void DashAttack(Tick& tick);
  void DashLeap(const Tick& tick);
  void AirThrow(Tick& tick);
  void AirThrowHold(const Tick& tick);

  // --- Specials (fendroB_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void Spirit(Tick& tick);
  void AirSpirit(Tick& tick);
  void GroundBurst(Tick& tick);
  void Shards(Tick& tick);
  void Pillar(Tick& tick);
  void PillarPair(Tick& tick);
  void Vanish(Tick& tick);

  // --- Supers (fendroB_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Stampede(Tick& tick);
  void Catch(Tick& tick);
  void Finish(Tick& tick);
  void Secret(Tick& tick);
  void SecretScene(Tick& tick);
  void AirSuper(Tick& tick);

  // --- Sub-objects of the normals and specials (fendroB_objects.cpp) ---
  bool MoveObjectBody(int index, Tick& tick);
  void CryObject(int index, const Tick& tick);
  void ChainLink(int index, Tick& tick);
  void SpiritObject(int index, const Tick& tick);
  void SpiritFlying(int index, const Tick& tick);
  void GhostObject(int index, const Tick& tick);
  void Shard(int index, const Tick& tick);

  // --- Sub-objects of the supers (fendroB_super_objects.cpp) ---
  bool SuperObjectBody(int index, Tick& tick);
  void StrikeCharge(int index, Tick& tick);
  void Spawner(int index, Tick& tick);
  void Runner(int index, const Tick& tick);
  void Companion(int index, Tick& tick);
  void CompanionBurst(int index, Tick& tick);
};
