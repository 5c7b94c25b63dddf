// The layer every class stands on: the per-action and per-sub-object scratch
// fields, the burst flag, the two per-tick skeletons (ActionRun and
// ObjectUpdate) and the shared states below action 200 with the shared
// sub-objects 495..499.
//
// The shared states are the same in every class except for their numbers.
// A class hands its numbers over as a MovementValues table whose defaults
// are the reference values (bix's); a class that differs states only the
// keys it changes. A class runs its own moves, and any shared state it plays
// differently, through ActionBody / ObjectBody, which the skeletons ask
// first; everything it leaves alone falls through to the shared bodies.
#pragma once

#include <cstdint>

#include "character/character_base.h"
#include "character/class_profile.h"

// One trail sub-object of a dash: spawned at (x + dx facing, y + dy) when a
// fresh C-library draw is above `threshold`.
struct DashTrail {
  uint16_t object = 0;
  int16_t dx = 0;
  int16_t dy = 0;
  int32_t threshold = 0;
};

constexpr int kDashTrailCount = 3;

// How a class's move selection counts its dashes.
struct DashRules {
  uint8_t airDashLimit = 2;           // air dashes per jump
  bool airDashUsesAirAction = true;   // an air dash uses up the air jump
  bool backStepCountsGround = false;  // groundDashes counts 164 as well as 163
};

// A class's numbers for the shared states. Speeds are along the facing in
// pixels per tick, vy is positive downward, gravities are added to vy every
// tick by the states that use them.
struct MovementValues {
  // Walks 1 and 2; the footstep voice (kRequestNone for none) on the first
  // tick of two frames.
  double walkForwardVx = 0.8;
  double walkBackVx = -1.1;
  uint8_t walkVoice = 0;
  uint16_t walkVoiceFrames[2] = {2, 6};

  // Ground jumps 4..6: the take-off on the first tick of jumpTakeoffFrame,
  // gravity from that frame on; no landing below jumpLandingFrame (the
  // air jumps share it).
  uint16_t jumpTakeoffFrame = 2;
  uint16_t jumpLandingFrame = 3;
  double jumpVy = -3.2;
  double jumpAy = 0.048;
  double jumpForwardVx = 0.9;
  double jumpBackVx = -0.9;
  uint8_t jumpVoice = 1;

  // Air jumps 14..16.
  double airJumpVy = -3.2;
  double airJumpAy = 0.048;
  double airJumpForwardVx = 0.9;
  double airJumpBackVx = -0.9;
  uint8_t airJumpVoice = 1;

  // Standing and crouching reactions 50..58 by strength: the push factor
  // (times 2 - the opponent's proration / 10000), its decay, the power
  // gained and the heat lost at once in maxMode.
  double reactionPush[3] = {-1.1, -1.5, -1.8};
  double reactionDecay = 0.06;
  int16_t reactionPower[3] = {10, 15, 20};
  double reactionHeat[3] = {10, 20, 30};
  // Airborne reactions: power gained, the launch bounds of 59/60/61 (and
  // 64/65), the upper bound of all of them, gravity.
  int16_t airReactionPower = 30;
  double knockdownVyLow[3] = {-2, -4, -6};
  double knockdownVyHigh = -0.5;
  double knockdownAy = 0.032;
  double slamAy = 0.072;  // reaction 71

  // Wall bounce 70.
  double wallBounceVx = 0.5;
  double wallBounceVy = -2.5;
  double wallBounceAy = 0.025;
  int16_t wallBounceJuggle = 120;

  // Guards 150..155 by strength.
  double guardPush[3] = {-1.5, -1.8, -2.3};
  double guardDecay = 0.06;
  int16_t guardPower[3] = {10, 15, 20};

  // Air guard 156.
  double airGuardVx = -1.2;
  double airGuardVy = -2.6;
  double airGuardAy = 0.06;
  int16_t airGuardPower = 15;

  // Air recovery 157 (toward) and 158 (away, the negated speed).
  double airRecoveryVx = 1.0;
  double airRecoveryVy = -2.3;
  double airRecoveryAy = 0.045;

  // Power burst 162: the rise, the burst and the frame from which the fall
  // takes its gravity; the bursts' effect rises this far above the feet.
  uint16_t powerBurstRiseFrame = 2;
  uint16_t powerBurstFrame = 3;
  uint16_t powerBurstFallFrame = 12;
  int16_t burstEffectRise = 60;

  // The hovering dashes: forward dash 163 and back step 164 take off when
  // frame 1 starts; both end early after their minimum ticks unless their
  // direction is held, and after their maximum ticks in any case.
  uint8_t dashAfterimage = 2;
  double forwardDashVx = 1.8;
  double forwardDashVy = -1.3;
  double forwardDashAy = 0.01;
  int32_t forwardDashMinTicks = 39;
  int32_t forwardDashMaxTicks = 120;
  double forwardDashExitVx = 0.5;
  double forwardDashExitAy = 0.03;
  double backStepVx = -1.8;
  double backStepVy = -1.3;
  double backStepAy = 0.01;
  int32_t backStepMinTicks = 40;
  int32_t backStepMaxTicks = 120;
  double backStepExitVx = -0.5;
  double backStepExitAy = 0.03;
  // Air dashes 165 and 166.
  double airDashForwardVx = 1.8;
  double airDashBackVx = -1.8;
  double airDashVy = -0.3;
  double airDashGravity = 0.01;
  int32_t airDashForwardMinTicks = 48;
  int32_t airDashBackMinTicks = 42;
  int32_t airDashMaxTicks = 120;
  double airDashForwardExitVx = 1.3;
  double airDashBackExitVx = -0.9;
  double airDashExitAy = 0.03;
  // The trails of the forward moving dashes (163, 165) and the backward
  // ones (164, 166), in draw order.
  DashTrail forwardTrails[kDashTrailCount] = {{401, -11, -50, 10000}, {402, -25, -70, 20000}, {401, 6, -80, 15000}};
  DashTrail backTrails[kDashTrailCount] = {{401, -70, -37, 10000}, {402, -34, -58, 15000}, {401, 24, -46, 20000}};
  // The dust effect at the dashes' take-off.
  uint16_t dashEffect = 31;

  // Heat release 167 / 171 and the air just guard 170.
  int16_t heatReleaseFreeze = 90;
  uint8_t heatReleaseDarkenColour = 176;
  int32_t heatReleaseDarkenFrames = 3;
  int32_t airReleaseRepeats = 7;  // extra passes of the last two frames
  double airReleaseAy = 0.035;
  int16_t airJustGuardFreeze = 60;
  double airJustGuardAy = 0.035;

  // The result pose 47.
  double resultPoseVx = 0.3;
  double resultPoseAy = 0.035;
};

// The reference values.
inline constexpr MovementValues kReferenceMovement{};

// A body hitting the ground: its sound and its dust, in every class.
constexpr uint8_t kSoundGroundHit = 7;
constexpr uint16_t kEffectGroundHit = 3;

// Sequence ids of the shared states and sub-objects used by name.
enum : uint16_t {
  kActionHitStandFirst = 50,
  kActionHitCrouchFirst = 56,
  kActionKnockDown = 59,
  kActionWallBounce = 70,
  kActionSpin = 82,
  kActionMarker = 87,
  kActionGroundHitVariant = 97,
  kActionGroundHit = 98,
  kActionLying = 99,
  kActionGuardStandFirst = 150,
  kActionGuardCrouchFirst = 153,
  kActionBurst = 161,
  kActionPowerBurst = 162,
  kActionJustGuardCrouch = 169,
  kActionHopBack = 180,
  kObjectMarker = 495,
  kObjectDebris = 496,
  kObjectPieceSmall = 497,
  kObjectPieceLarge = 498,
  kObjectFollower = 499,
};

class CharacterCommon : public CharacterBase {
 public:
  CharacterCommon(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side, const ClassProfile& profile, const MovementValues& movement);

  // Clears the three scratch fields, then restarts the sequence.
  void SequenceRestart() override;
  // Nothing to draw over the screen.
  void DrawOverlay() override;
  // The base movement from the stick.
  void GroundControl() override;
  void ActionRun() override;
  void ObjectUpdate() override;
  // Nothing before the action runs.
  void ActionPre() override;
  // Clears the slot's three scratch entries, then frees it.
  void ObjectRemove(int16_t index) override;
  // Clears the scratch fields, the burst flag and the per-object arrays,
  // writes the grab points again, then resets the base.
  void FightReset() override;

  // The scratch fields, the burst flag and the per-object arrays; a class
  // with fields of its own adds them after these.
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The class's identity and what its data must hold.
  const ClassProfile& Profile() const { return profile_; }
  const MovementValues& Movement() const { return movement_; }

  // Per-action scratch, cleared at every action change.
  int32_t actionVarA = 0;
  int32_t actionVarB = 0;
  int32_t actionVarC = 0;
  // 1 from the moment a crumple (83..86) puts out its debris sub-object
  // until that bursts; no second one comes while it is set.
  int32_t debrisActive = 0;
  // Per-sub-object scratch, parallel to the ring.
  int32_t objectVarA[kSubObjectCount] = {};
  int32_t objectVarB[kSubObjectCount] = {};
  int32_t objectVarC[kSubObjectCount] = {};

 protected:
  // What one call of ActionRun or one sub-object's turn in ObjectUpdate
  // works with: the sequence's frame count and the current frame's
  // duration, read once before the body runs (a body that changes frame
  // or action still compares against them), and the spawn descriptor of
  // the call, whose fields carry over from one spawn to the next.
  struct Tick {
    int frameCount = 0;
    int duration = 0;
    ObjectDesc* desc = nullptr;
    // Set by a sub-object's body that turned into another id in place: the
    // rest of the ring waits for the next tick.
    bool endWalk = false;
  };

  // The class's own bodies; true when the class ran one for the current
  // action (or sub-object), false to leave it to the shared bodies.
  virtual bool ActionBody(Tick& tick);
  virtual bool ObjectBody(int index, Tick& tick);

  // The shared body of the current action (the default body for an id
  // without one).
  void CommonActionBody(Tick& tick);
  // The shared body of a sub-object; false for an id without one.
  bool CommonObjectBody(int index, Tick& tick);

  // --- Pieces a move selection is made of (character_select.cpp) ---
  // The rules every class's ActionSelect starts its moves by; the class
  // keeps its own table of moves and the order it tries them in.
  bool Grounded() const { return y == 0; }
  bool Airborne() const { return y < 0; }
  // The frame being shown lets a new move cut the action short.
  bool Cancelable() const;
  // Move `id` ranks at least as high as the current action's cancel level.
  bool RankAllows(int id) const;
  // Free states give way to any move; an attack only once it has connected,
  // and never after running into a guard point.
  bool AttackRuleHolds() const;
  // The usual condition of a move: all three.
  bool CanStart(int id) const { return Cancelable() && RankAllows(id) && AttackRuleHolds(); }
  // Starts a move: restart, empty the input buffers, then the id.
  void MoveStart(uint16_t id);
  // MoveStart when CanStart; whether it started.
  bool MoveTry(uint16_t id);
  // At the top of every selection: the attack buffer lives only while
  // attacking, the dash buffer only until its timer runs out.
  void SelectBuffersUpkeep();
  // Button b (0 A .. 3 D) pressed now or kept in a buffer.
  bool ButtonGiven(int b) const;
  // Down held now or kept in a buffer: the crouching normals.
  bool DownGiven() const;
  // The standing normals may start: the stick is level or a buffer lacks
  // down (a crouch that is only remembered does not keep them out).
  bool StandingAllowed() const;
  // The heat release may be called: a connected hit with heat for it, or
  // any connection in max mode. Cancelable frame and rank are the caller's.
  bool HeatReleaseReady() const;
  // The air jump of command 6: airborne with no air action used yet, by the
  // usual condition of 14; the stick picks up, forward or back.
  bool AirJumpSelect();
  // The dashes of a double tap (command 0 left, 1 right): in the air 165
  // toward the opponent (well off the ground) or 166 away, on the ground 163
  // toward or 164 away. A dash keeps the frame of the same dash, keeps the
  // input buffers (only the attack one is dropped) and faces the opponent.
  bool DashSelect(int16_t code, const DashRules& rules);

  // --- Pieces every body is made of ---
  bool FirstTick() const { return frame == 0 && frameTimer == 0; }
  bool FrameStarts(int n) const { return frame == n && frameTimer == 0; }
  // frameTimer + 1; at the duration the next frame. True when the frame
  // changed; `ended` is set when it reached the frame count.
  bool Advance(const Tick& tick, bool& ended);
  // Store the id, then restart.
  void ActionChange(uint16_t next);
  // Stand, or crouch while down is held.
  void StandOrCrouch();
  // End rules applied to a frame that reached the count.
  void FrameLoopLastTwo(const Tick& tick);
  void FrameHold(const Tick& tick);
  // vx = vy = 0, advance, loop.
  void DefaultBody(const Tick& tick);
  // cornerPush at a wall: vx times factor; away from the walls 0.
  void WallPush(double factor);
  // y = 0, landing sound, face the opponent, landing state.
  void JumpLand();
  // y = 0 and the knock-down on the ground (97 or 98).
  void KnockDownLand();
  // An effect of type `type` at the whole-pixel position of the character
  // plus an offset.
  void EffectAt(Tick& tick, uint16_t type, int dy, uint8_t blend, uint8_t layer);
  // A sub-object of the class at (trunc(x) + dx facing, trunc(y) + dy)
  // with the character's facing and the given layer.
  void ObjectAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t layer);

  // --- Pieces the attacks are made of ---
  // An effect at (trunc(x) + dx facing, trunc(y) + dy) with the character's
  // facing and the descriptor's other fields as they stand.
  void EffectOffset(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t layer,
                    uint8_t sound = kRequestNone);
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) with the
  // character's facing; protect and the other fields as the descriptor holds
  // them.
  void ObjectOffset(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer);
  // Ends of the attacks: stand with FacingUpdate (End 0); stand or crouch by
  // the stick (End 0/3); the fall (End 9); stand up or crouch (End 7/3).
  void EndStand();
  void EndStandOrCrouch();
  void EndFall();
  void EndStandUpOrCrouch();
  // While up is held, from frame 1 on, with the hit result asked for: the
  // jump by the stick, hitResult 0. True when it jumped.
  bool JumpCancel(bool cleanOnly);
  // The same in the air with hitResult >= 2 and no air action used yet.
  bool AirJumpCancel();
  // The heat an EX move costs at its first tick: 500, 250 in maxMode.
  void HeatCost();
  // heat >= 500 or maxMode: the EX versions may start.
  bool HeatReady() const { return heat >= 500 || maxMode > 0; }
  // A super's flash: the opponent frozen for 120 ticks, the screen
  // darkened, the power taken, the flash effect of the level (1 to 3) at
  // (0, -40) with its sound (or `sound` when given), and the level 3 roar.
  void SuperFlash(Tick& tick, int level, int32_t cost, uint8_t sound = kRequestNone);
  // Advance, with the attack's result cleared at each new frame below
  // `clearBelow` so the attack may connect again there (kClearEveryFrame:
  // at every new frame). True when the frame changed.
  static constexpr int kClearEveryFrame = 0x7fff;
  bool AdvanceClearingHits(const Tick& tick, int clearBelow, bool& ended);

 private:
  // Shared bodies.
  void Walk(const Tick& tick, double speed);
  void CrouchLike(const Tick& tick, int endAction);
  void Jump(Tick& tick, double speed);
  void Fall(const Tick& tick);
  void Landing(const Tick& tick);
  void AirJump(Tick& tick, double speed);
  void ResultPose(const Tick& tick);
  void GroundReaction(const Tick& tick, int strength, bool crouching);
  void Launch(Tick& tick);
  void Carried(const Tick& tick, bool wallCheck);
  void WallBounce(Tick& tick);
  void Stagger(const Tick& tick);
  void Slide(const Tick& tick);
  void Follower(Tick& tick);
  void Spin(const Tick& tick);
  void DebrisSpawn(Tick& tick);
  void Crumple(Tick& tick);
  void CrumpleFlying(Tick& tick);
  void CrumpleLooping(Tick& tick);
  void Marker(Tick& tick);
  void GetUp(const Tick& tick);
  void GroundHit(Tick& tick);
  void Lying(const Tick& tick);
  void Guard(const Tick& tick, int strength, bool crouching);
  void AirGuard(const Tick& tick);
  void AirRecovery(Tick& tick, double speed);
  void Burst(Tick& tick);
  void PowerBurst(Tick& tick);
  void DashTrails(Tick& tick, const DashTrail (&trails)[kDashTrailCount]);
  void ForwardDash(Tick& tick);
  void BackStep(Tick& tick);
  void AirDash(Tick& tick, bool forward);
  void HeatReleaseStart();
  void HeatRelease(Tick& tick);
  void AirHeatRelease(Tick& tick);
  void JustGuard(Tick& tick, int endAction);
  void AirJustGuard(const Tick& tick);
  void HopBack(const Tick& tick);

  // Shared sub-objects.
  void MarkerObject(int index, const Tick& tick);
  void DebrisObject(int index, Tick& tick);
  void PieceObject(int index, const Tick& tick, bool large);
  void FollowerObject(int index, const Tick& tick);

 protected:
  // The common object step: frameTimer + 1; at the duration the next frame
  // with the object's hitResult cleared. True when the frame reached the
  // count.
  bool ObjectAdvance(SubObject& object, const Tick& tick);

 private:
  const ClassProfile& profile_;
  const MovementValues& movement_;
};
