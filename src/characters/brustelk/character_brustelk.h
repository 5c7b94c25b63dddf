// Brustelk, roster entry 6: a fighter of remote-controlled and hovering
// sub-objects. It throws an orb and steers it, lays hovering mines that go
// off when something of its own marks them, sends a comet across the stage
// that drops more mines, and its secret super starts a timed barrage shown
// by a meter beside its life bar. Its moves, its sub-objects and its
// computer player are spread over the files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/brustelk/brustelk_profile.h"

namespace brustelk {
// Brustelk's computer player (brustelk_cpu.cpp): one pass over the
// character's own fields, installable in any class.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kCpuPlayer{&CpuPass};
}  // namespace brustelk

class CharacterBrustelk : public CharacterCommon {
 public:
  // The barrage's length in ticks, and the value the opponent's noKoTimer
  // holds through a grab hold (60000 in 16 bits: never counted down).
  static constexpr int32_t kBarrageTicks = 1200;
  static constexpr int16_t kHoldNoKo = -5536;

  // The sequences the class's files share by name: its own moves and
  // sub-objects, and the opponent's held poses its throws show.
  enum : uint16_t {
    kActionMineLanding = 263,
    kActionTriggerSuper = 306,
    kActionSecret = 312,
    kObjectMine = 400,
    kObjectComet = 401,
    kObjectLastingMine = 402,
    kObjectTrigger = 403,
    kObjectCrouchFlash = 404,
    kObjectExplosion = 405,
    kObjectGlideMine = 406,
    kObjectRiseMine = 407,
    kObjectDiveMine = 408,
    kObjectTrailUpMine = 409,
    kObjectTrail = 410,
    kObjectOrbA = 411,
    kObjectOrbB = 412,
    kObjectOrbEx = 413,
    kObjectDust = 414,
    kObjectTrailBackMine = 415,
    kObjectBlast = 416,
    kObjectBarrage = 417,
    kObjectBarrageFirst = 418,
    kObjectBarrageLast = 446,
    kObjectOpening = 447,
    kObjectOpeningEnd = 448,
    kObjectTrailForwardMine = 449,
    kObjectSpinSmall = 450,
    kObjectSpinLarge = 452,
    kObjectSpinFollower = 453,
    kHeldGrabbed = 100,
    kHeldTumble = 101,
    kHeldLifted = 104,
    kHeldCaught = 107,
    kHeldPinned = 113,
    kHeldTurned = 118,
  };
  // Its voices.
  enum : uint8_t {
    kVoiceSecret = 0,
    kVoicePop = 1,  // every mine laid and every pop
    kVoiceBarrageStart = 2,
    kVoiceDrop = 3,
    kVoiceLift = 4,
    kVoiceBarrage = 5,
    kVoiceSpin = 6,
  };
  // A grab's spark and a blow's sound.
  static constexpr uint16_t kEffectGrab = 0;
  static constexpr uint8_t kSoundPunch = 2;

  CharacterBrustelk(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                    Sound* sound, int8_t side);

  // The barrage meter beside the life bar.
  void DrawOverlay() override;
  void CommandRead() override;   // brustelk_select.cpp
  void ActionSelect() override;  // brustelk_select.cpp
  // Lifts a grab hold's knock-out guard that its final blow never cleared.
  void ActionPre() override;
  // Clears the slot's mark and scratch, and the comet and blast flags of
  // the object the slot held, then frees it.
  void ObjectRemove(int16_t index) override;
  void FightReset() override;
  // The shared scratch, then brustelk's own fields.
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Marks every live sub-object strictly inside the box of half size
  // (halfWidth, halfHeight) around (x, y); each acts on its mark in its own
  // next update.
  void ObjectsMarkInBox(int16_t x, int16_t y, int16_t halfWidth, int16_t halfHeight);

  // The orb of the specials 267..269: 0 none, 1 flying out, 2 circling, 3..8
  // circling after dropping 1..6 mines.
  int32_t orbState = 0;
  // 1 from the moment super 306 sets off every mine until its blast is
  // under way: a mine that goes off meanwhile stays.
  int32_t minesPersist = 0;
  // Ticks left of the barrage; below 0 while the secret super opens it.
  int32_t barrageTime = 0;
  // The next order to the orb: +1 lift, -1 drop. It is the player's to
  // give and the orb's to clear, so it outlives a fight.
  int32_t orbCommand = 0;
  // 0..2, counted by the comet's trails.
  int32_t trailStep = 0;
  // 1 while the comet flies: no second comet.
  int32_t cometOut = 0;
  // Per slot: marked since the slot's last update.
  uint8_t objectMarked[kSubObjectCount] = {};

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  void OwnFieldsClear();

  // --- Move selection (brustelk_select.cpp) ---
  // Each true when a move started.
  bool CommandMoveSelect();
  bool NormalSelect();

  // --- Normals and dash attacks 200..235 (brustelk_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void OrbSlam(Tick& tick);      // 215
  void ForwardKick(Tick& tick);  // 216
  void RunAttack(Tick& tick);    // 230..233
  void RunHop(Tick& tick);       // 234
  void RunSlam(Tick& tick);      // 235

  // --- Throws 220, 221, 248, 249 (brustelk_throws.cpp) ---
  bool ThrowBody(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowHold(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials 250..277 (brustelk_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void RisingAttack(Tick& tick);  // 250..252
  void MineLay(Tick& tick);       // 255..257
  void AirMineDrop(Tick& tick);   // 260..262
  void MineLanding(Tick& tick);   // 263
  void OrbThrow(Tick& tick);      // 267..269
  void JumpingSlam(Tick& tick);   // 270..272
  void OrbOrder(Tick& tick);      // 273, 274
  void MineHop(Tick& tick);       // 275..277
  // An EX move's price at its first tick, with its flash at (dx, -50).
  void HeatSpend(Tick& tick, int dx);

  // --- Supers 300..315 (brustelk_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Rush(Tick& tick, int level);       // 300..302
  void GrabHold(Tick& tick, int level);   // 303..305
  void MineSuper(Tick& tick);             // 306, 307, 308
  void AirMineSuper(Tick& tick);          // 310
  void SecretSuper(Tick& tick);           // 312
  void SpinSuper(Tick& tick, int level);  // 313..315
  // A super's flash of the level (1..3) at (dx, dy): the opponent frozen,
  // the screen darkened, the power taken, the flash effect with its sound.
  void FlashAt(Tick& tick, int level, int32_t cost, int dx, int dy);

  // --- Sub-objects 400..453 (brustelk_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void MineObject(int index, Tick& tick);  // 400, 402, 406..409, 415, 449
  void CometObject(int index, Tick& tick);       // 401
  void TriggerObject(int index, const Tick& tick);
  void ExplosionObject(int index, const Tick& tick);  // 405
  void TrailObject(int index, Tick& tick);            // 410
  void OrbObject(int index, Tick& tick);              // 411..413
  void EffectObject(int index, const Tick& tick);     // 404, 414
  void BlastObject(int index, const Tick& tick);      // 416
  void OpeningObject(int index, Tick& tick);          // 447, 448
  void SpinObject(int index, Tick& tick);             // 450..453
  // The barrage (brustelk_barrage.cpp): its timer object 417 and its pieces.
  void BarrageObject(int index, Tick& tick);
  void BarragePieceObject(int index, const Tick& tick);
  void BarrageEnd(int index);
  // A sub-object at a whole-pixel point with a facing of its own.
  void ObjectSpawnAt(Tick& tick, uint16_t id, double px, double py, int8_t way, uint8_t blend, uint8_t layer);
  // frameTimer + 1; at the duration the next frame with the hit cleared.
  // True when the frame changed; `ended` when it reached the frame count.
  static bool ObjectStep(SubObject& object, const Tick& tick, bool& ended);
};
