// Trovel, roster entry 21: a fighter with a companion. The companion is a
// sub-object made once per fight beside trovel that never leaves the ring
// until the next fight; it watches trovel's action and frame, and when one
// of trovel's special or super poses reaches its frame it carries the move
// out itself: hops, leaps, rising spins, super jumps, stunning strikes, a
// barrage of shots and the secret super's rain. Button D sends it off to
// either side or into a charged stance, and while it is busy with an attack
// trovel may start none of the moves it would have to carry out.
//
// The files of this folder: the command reader and move selection, trovel's
// own moves (normals, throws, dash attacks and the air throw with its slam;
// the poses, the projectile specials and the supers), the companion's core
// (waiting, travelling, the stance, the move mapping and its two reaction
// sequences), its attack sequences, and the other sub-objects. The computer
// player is dolvek's (character/cpu_dolvek.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/trovel/trovel_profile.h"

// Trovel's action and sub-object ids, shared by the files of the class.
namespace trovel {

enum : uint16_t {
  // Normals.
  kStandA = 200,
  kCloseB = 201,
  kFarB = 202,
  kStandC = 203,
  kCrouchA = 204,
  kCrouchB = 205,
  kCrouchC = 206,
  kJumpA = 207,
  kJumpB = 208,
  kJumpC = 209,
  // The throw.
  kThrow = 220,
  kThrowFollowThrough = 221,
  // The run's attacks.
  kRunA = 230,
  kRunB = 231,
  kRunC = 232,
  kRunDownA = 233,
  kRunDownB = 234,
  kRunDownC = 235,
  // The air throw and its slam.
  kAirThrow = 248,
  kAirThrowSlam = 249,
  // Button D: the stance toggle, the companion sent right or left.
  kStanceToggle = 250,
  kSendRight = 251,
  kSendLeft = 252,
  // The companion's specials: hops, leaps and spins, A, B and EX, on the
  // ground and in the air.
  kHopA = 253,
  kHopB = 254,
  kHopEx = 255,
  kLeapA = 256,
  kLeapB = 257,
  kLeapEx = 258,
  kSpinA = 259,
  kSpinB = 260,
  kSpinEx = 261,
  kShotA = 262,
  kShotB = 263,
  kShotEx = 264,
  kAirHopA = 265,
  kAirHopB = 266,
  kAirHopEx = 267,
  kAirLeapA = 269,
  kAirLeapB = 270,
  kAirLeapEx = 271,
  kAirSpinA = 272,
  kAirSpinB = 273,
  kAirSpinEx = 274,
  // Supers: the super jumps and the strikes, on the ground and in the air,
  // the volleys and the secret super.
  kJumpSuper1 = 300,
  kJumpSuper3 = 302,
  kStrikeSuper1 = 303,
  kStrikeSuper3 = 305,
  kAirJumpSuper1 = 306,
  kAirJumpSuper3 = 308,
  kAirStrikeSuper1 = 309,
  kAirStrikeSuper3 = 311,
  kVolley1 = 312,
  kVolley2 = 313,
  kVolley3 = 314,
  kSecretSuper = 315,
};

// The companion's sequences.
enum : uint16_t {
  kCompanionWait = 400,
  kCompanionStance = 401,
  kCompanionSent = 402,
  kCompanionKnocked = 403,
  kCompanionHopA = 404,
  kCompanionHopB = 405,
  kCompanionHopEx = 406,
  kCompanionLeapA = 407,
  kCompanionLeapB = 408,
  kCompanionLeapEx = 409,
  kCompanionSpinA = 410,  // 410..412
  kCompanionSpinEx = 412,
  kCompanionJump1 = 413,  // 413..415
  kCompanionJump3 = 415,
  kCompanionStrike1 = 416,
  kCompanionChargedStrike1 = 417,
  kCompanionStrike2 = 418,
  kCompanionChargedStrike2 = 419,
  kCompanionStrike3 = 420,
  kCompanionChargedStrike3 = 421,
  kCompanionChargedHopA = 422,  // 422..424
  kCompanionChargedHopEx = 424,
  kCompanionBounce = 425,
  kCompanionChargedSpinA = 426,  // 426..428
  kCompanionChargedSpinEx = 428,
  kCompanionReturn = 436,
  kCompanionBarrage = 437,
  kCompanionRain = 446,
  kCompanionChargedJump1 = 460,  // 460..462
  kCompanionChargedJump3 = 462,
};

// The other sub-objects.
enum : uint16_t {
  kObjectShotA = 429,
  kObjectShotB = 430,
  kObjectShotEx = 431,
  kObjectShotExTrail = 432,
  kObjectVolleyShot1 = 440,  // 440..442
  kObjectVolleyShot3 = 442,
  kObjectBarrageShot = 443,
  kObjectRainDrop = 447,
  kObjectRainTrailFirst = 448,  // 448..452
  kObjectRainTrailLast = 452,
  kObjectSlam = 453,
};

// The opponent's held poses of the air throw.
enum : uint16_t {
  kHeldCaught = 100,
  kHeldSlammed = 121,
};

// The codes of the reader that are trovel's own.
constexpr int16_t kCommandSecret = 92;
constexpr int16_t kCommandHalfCircleBack = 80;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;  // 52
constexpr int16_t kCommandGetUpD = CommandDownDown + 3;       // 53, starts nothing

// What the companion is doing, as the move selection reads it.
enum CompanionMode : int32_t {
  kCompanionReady = 0,
  kCompanionInStance = 1,
  kCompanionTravel = 2,
  kCompanionCharged = 3,
  kCompanionBusy = 4,
};

// A sub-object on the first tick of its sequence, or of its frame `n`.
inline bool FirstTickOf(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }
inline bool FrameStartsOf(const SubObject& o, int n) { return o.frame == n && o.frameTimer == 0; }

// A sub-object put on sequence `id` from `frame`.
inline void Begin(SubObject& o, uint16_t id, uint16_t frame = 0) {
  o.action = id;
  o.frame = frame;
  o.frameTimer = 0;
}

// How long the stage's backdrop goes dark for the biggest moves, renewed
// every tick they run.
constexpr int32_t kBackdropFrames = 15;

}  // namespace trovel

class CharacterTrovel : public CharacterCommon {
 public:
  CharacterTrovel(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void CommandRead() override;   // trovel_select.cpp
  void ActionSelect() override;  // trovel_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // What the companion is doing (trovel::CompanionMode), written by the
  // companion every tick.
  int32_t companionMode = trovel::kCompanionReady;
  // The projectiles of the projectile specials out: 1 while one flies, 2
  // while the EX one fades, 0 once none is left; no new one until 0.
  int32_t shotObjectOut = 0;
  // Where the EX projectile is, in whole pixels: its trail follows it.
  int32_t shotAnchorX = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  // The companion, beside trovel from the start of every fight.
  void LastingObjectsSpawn() override;
  // The air throw's slam holds the opponent while it carries it down, on
  // its first frame: trovel may land, or be struck, without letting go.
  bool ObjectHolds(int index) const override;

 private:

  // --- Move selection (trovel_select.cpp) ---
  // The normals, the run's attacks and the throws by button, then D; true
  // once the selection is over for the tick.
  bool ButtonSelect();
  bool DSelect();

  // --- Normals, throws and the run's attacks (trovel_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void StandC(Tick& tick);
  void CrouchC(Tick& tick);
  void RunAttack(Tick& tick);
  void Throw(Tick& tick);
  void ThrowFollowThrough(Tick& tick);
  void AirThrowSlam(Tick& tick);

  // --- Poses, projectile specials and supers (trovel_moves.cpp) ---
  bool MoveBody(Tick& tick);
  void Pose(Tick& tick);
  void Shot(Tick& tick);
  void Super(Tick& tick);
  void Volley(Tick& tick);
  void SecretSuper(Tick& tick);
  // The glow and heat of an EX move, the glow `dx` behind trovel.
  void ExCost(Tick& tick, int dx);
  // The end of an air pose or air super: the fall, with the air dash and
  // an air action spent.
  void AirPoseEnd();

  // --- The companion's core (trovel_companion.cpp) ---
  bool CompanionBody(int index, Tick& tick);
  void Wait(int index, const Tick& tick);
  void Stance(int index, const Tick& tick);
  void Sent(int index, const Tick& tick);
  void Return(int index, const Tick& tick);
  void Knocked(int index, Tick& tick);
  void Bounce(int index, const Tick& tick);
  // What sent off and running back share once no move is answered: the
  // first tick's turn to the side it is sent, and trovel's call into the
  // stance; true when either took the tick.
  bool Travelling(int index);
  // The attack the companion starts for trovel's current pose and frame,
  // as it stands (from 400 or 402, from 436, or charged from 401); true
  // when one started.
  enum class From : uint8_t { Ready, Return, Charged };
  bool Answer(int index, From from);
  // Toward the opponent: -1 when the companion is right of it.
  int8_t FacingToOpponent(const SubObject& o) const;
  // The companion's frame step with its hit result cleared at a new frame;
  // true when it reached the end of its sequence.
  bool Step(SubObject& o, const Tick& tick) { return ObjectAdvance(o, tick); }
  // The companion back beside trovel, waiting.
  void Rest(SubObject& o);
  // Back beside trovel and free again: the end of an attack or a reaction.
  void Done(SubObject& o);
  // Down on the ground on `frame`, still: a landing sets the frame itself.
  static void Touchdown(SubObject& o, uint16_t frame);
  // The frame step, where reaching `reached` by it sends the frame to
  // `back` instead (those frames go round until something else moves it
  // on); true when the sequence ended.
  bool StepRound(SubObject& o, const Tick& tick, uint16_t reached, uint16_t back);
  // Kept between 20 and 620.
  static void StageBounds(SubObject& o);

  // --- The companion's attacks (trovel_attacks.cpp) ---
  bool AttackBody(int index, Tick& tick);
  // Struck or beaten in a clash: knocked away; true when it was.
  bool Struck(SubObject& o);
  void Hop(int index, const Tick& tick);
  void Leap(int index, const Tick& tick);
  void RisingSpin(int index, const Tick& tick);
  void SuperJump(int index, const Tick& tick);
  void StunStrike(int index, Tick& tick);
  void ChargedStrike(int index, Tick& tick);
  void Barrage(int index, Tick& tick);
  void Rain(int index, Tick& tick);
  // The barrage's and the rain's frame step: reaching `past` sends the
  // frame back to `back` while fewer than `passes` more passes were made;
  // at the end the companion waits again, its passes counted afresh and
  // still in trovel's freeze no more.
  void PassesStep(int index, const Tick& tick, uint16_t past, uint16_t back, int32_t passes);
  // The strike's flash at the companion, mirrored when it faces right.
  void StrikeFlash(const SubObject& o, Tick& tick);

  // --- The other sub-objects (trovel_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void Projectile(int index, const Tick& tick);
  void ProjectileEx(int index, const Tick& tick);
  void ProjectileExTrail(int index, const Tick& tick);
  // A projectile spent (`spent`) fades: drawn half through for 31 ticks,
  // the EX one marking the count as fading (`marksFading`), then gone; true
  // while it fades.
  bool ShotFades(int index, bool spent, bool marksFading);
  // At the end of a play: round again while the plays counted are at most
  // `lastCount`, else gone.
  void ShotPlayEnds(int index, int32_t lastCount);
  // Gone, and the next projectile special may start.
  void ShotGone(int index);
  void VolleyShot(int index, const Tick& tick);
  void RainDrop(int index, Tick& tick);
  void Trail(int index, const Tick& tick);
  void Slam(int index, const Tick& tick);
};
