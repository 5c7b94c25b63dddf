// The two per-tick skeletons, the pieces every body is made of and the
// dispatch of the shared states.
#include "character/character_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/class_identity.h"
#include "character/common_detail.h"
#include "character/sound_ids.h"
#include "context/game_context.h"
#include "host/host.h"

using namespace common_detail;

// The profile is kept by reference and the value set by pointer, so both must outlive the
// character; the value set can later be swapped through MovementSet.
CharacterCommon::CharacterCommon(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side, const ClassProfile& profile,
                                 const MovementValues& movement)
    : CharacterBase(opponentSlot, gameContext, graphics, input, sound, side), profile_(profile), movement_(&movement) {
  ClassIdentityApply(*this, profile);
  // The second form's tables exist only when the profile names a second pattern file, and
  // TwoForms() tests exactly that. Both start with kSequenceIdCount entries that stay empty until
  // AltPatternLoad fills them.
  if (profile.secondPatternFile != nullptr) {
    // Empty until the first load: every sequence of the second form absent.
    secondSpriteTable_ = std::make_unique<SpriteTable>(kSequenceIdCount);
    secondFrameTable_ = std::make_unique<RecordTable>(kSequenceIdCount);
  }
}

// The scratch fields are cleared before the base restart, so every action, including one
// re-entered with the same id, starts with A, B and C at zero.
void CharacterCommon::SequenceRestart() {
  actionVarA = 0;
  actionVarB = 0;
  actionVarC = 0;
  CharacterBase::SequenceRestart();
}

void CharacterCommon::DrawOverlay() {}

void CharacterCommon::GroundControl() { CharacterBase::GroundControl(); }

void CharacterCommon::ActionPre() {}

void CharacterCommon::CpuThink() {
  // With no pass installed nothing runs, and the input stays as it was.
  if (cpuPlayer_.pass != nullptr) cpuPlayer_.pass(*this, cpuPlayer_);
}

void CharacterCommon::CommonStateEnter(Tick&) {}

void CharacterCommon::CommonStateStep(Tick&) {}

void CharacterCommon::CommonStateLeft(uint16_t, Tick&) {}

// The range check only protects the three arrays; the base still receives an out-of-range index
// unchanged.
void CharacterCommon::ObjectRemove(int16_t index) {
  if (index >= 0 && index < kSubObjectCount) {
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    objectVarC[index] = 0;
  }
  CharacterBase::ObjectRemove(index);
}

// Order matters here: the first form is restored before the grab points and the base reset, so
// both work on the first form's tables. LastingObjectsSpawn runs only after the base has emptied
// the ring, or its objects would be cleared at once.
void CharacterCommon::FightReset() {
  actionVarA = actionVarB = actionVarC = 0;
  debrisActive = 0;
  holdOn = 0;
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
  // A new fight starts in the first form, whatever form the last one ended
  // in.
  FormSwitch(0);
  GrabPointsApply(*this, profile_);
  CharacterBase::FightReset();
  LastingObjectsSpawn();
}

// Returning false sends every id to CommonActionBody. A class overrides this and returns true only
// for the ids it plays itself.
bool CharacterCommon::ActionBody(Tick&) { return false; }

bool CharacterCommon::ObjectBody(int, Tick&) { return false; }

// ---------------------------------------------------------------------------
// The skeletons.

void CharacterCommon::ActionRun() {
  // Nothing steps while the character is in its own hit stop or the opponent's freeze. ActionPre
  // still runs in those ticks.
  if (hitStop > 0 || Opponent().freezeOpponent > 0) return;
  ObjectDesc desc;
  Tick tick;
  // Frame count and duration are read once, before the body runs. A body that changes frame or
  // action still compares against these values this tick. FrameDuration lets a mode shorten every
  // frame.
  tick.frameCount = FrameCount(action);
  tick.duration = FrameDuration(CurrentFrame().sprite.duration);
  tick.desc = &desc;
  ObjectDescInit(desc);
  // The form is checked per call: a switch made inside a body takes effect from the next tick.
  const bool own = SecondForm() ? AltActionBody(tick) : ActionBody(tick);
  if (!own) CommonActionBody(tick);
}

void CharacterCommon::ObjectUpdate() {
  if (Opponent().freezeOpponent > 0) return;
  // With no bit set in objectActive, or invalid ring positions, the walk does not start.
  if (objectActive.Bits() == 0 || !RingPositionsValid()) return;
  // One descriptor for the whole walk: each object's turn resets the
  // defaults, the rest carries over.
  ObjectDesc desc;
  // The bodies of the form the walk began in run the whole walk, even when
  // one of them switches the form.
  const bool second = SecondForm();
  // The walk runs from the oldest slot toward objectNext, wrapping around the ring.
  int i = objectOldest;
  int steps = 0;
  for (;;) {
    // Free slots count toward the limit as the steps they are.
    const int stop = LiveOrNextFrom(i);
    // steps counts the skipped free slots as well as the live ones, so kObjectWalkLimit bounds the
    // whole distance walked. Example: three free slots, then a live one, counts 3 here and 1 more
    // after its turn.
    steps += RingDistance(i, stop);
    i = stop;
    if (i == objectNext || steps >= kObjectWalkLimit) return;
    SubObject& object = objects[i];
    // An object waits out its own hitStop. While this character's own freezeOpponent is positive,
    // only objects with movesInFreeze set take their turn.
    const bool runs = object.hitStop == 0 && !(freezeOpponent > 0 && object.movesInFreeze == 0);
    if (runs) {
      Tick tick;
      // A slot without a sprite table gets a frame count of 0.
      tick.frameCount = object.spriteTable ? object.spriteTable->FrameCount(object.action) : 0;
      tick.duration = SpriteFrameGet(object.spriteTable, object.action, object.frame).duration;
      tick.desc = &desc;
      ObjectDescInit(desc);
      const bool own = second ? AltObjectBody(i, tick) : ObjectBody(i, tick);
      if (!own) CommonObjectBody(i, tick);
      // endWalk leaves the remaining objects for the next tick.
      if (tick.endWalk) return;
    }
    i = RingAfter(i);
    ++steps;
  }
}

// ---------------------------------------------------------------------------
// Pieces.

bool CharacterCommon::Advance(const Tick& tick, bool& ended) {
  ended = false;
  ++frameTimer;
  if (frameTimer < tick.duration) return false;
  frameTimer = 0;
  ++frame;
  ended = frame >= tick.frameCount;
  return true;
}

void CharacterCommon::ActionChange(uint16_t next) {
  action = next;
  SequenceRestart();
}

// stickY 1 means down is held: the state becomes crouch, otherwise stand.
void CharacterCommon::StandOrCrouch() { ActionChange(stickY == 1 ? kActionCrouch : kActionStand); }

// The end rules keep the frame inside the sequence even for a sequence too
// short for them.
void CharacterCommon::FrameLoopLastTwo(const Tick& tick) {
  // A count of 6 gives frame 4; a count of 0 or 1 gives frame 0.
  frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
}

// With n 3 and a count of 8 the frame becomes 5; when n exceeds the count the frame becomes 0.
void CharacterCommon::FrameLoopLast(const Tick& tick, int n) {
  frame = static_cast<uint16_t>(tick.frameCount >= n ? tick.frameCount - n : 0);
}

void CharacterCommon::FrameHold(const Tick& tick) {
  frame = static_cast<uint16_t>(tick.frameCount >= 1 ? tick.frameCount - 1 : 0);
}

// Velocity is cleared on every tick, and the sequence loops from frame 0.
void CharacterCommon::DefaultBody(const Tick& tick) {
  if (movement_->defaultClearsGroundDashes) groundDashes = 0;
  vx = 0;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
}

void CharacterCommon::WallPush(double factor) {
  // Away from both walls by more than kWallMargin there is no corner push. Near either wall, vx
  // -1.5 with factor 0.5 gives cornerPush -0.75.
  if (x - kWallMargin > 0 && x + kWallMargin < kStageEdge) {
    cornerPush = 0;
  } else {
    cornerPush = vx * factor;
  }
}

void CharacterCommon::JumpLand() {
  y = 0;
  soundEffectRequest = sfx::kLanding;
  FacingUpdate();
  // The landing action comes from the value set in force, so a flying form can land elsewhere.
  ActionChange(movement_->landingAction);
}

void CharacterCommon::KnockDownLand() {
  y = 0;
  ActionChange(landingVariant != 0 ? kActionGroundHitVariant : kActionGroundHit);
}

// Fields this method does not write keep what earlier spawns of the same tick left in the
// descriptor. The effect has no x offset.
void CharacterCommon::EffectAt(Tick& tick, uint16_t type, int dy, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = Whole(x);
  desc.y = Whole(y) + dy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  gameContext->EffectSpawn(desc);
}

void CharacterCommon::ObjectAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  // dx is mirrored by facing: with facing -1 and dx 20, the object appears 20 pixels to the left.
  desc.x = Whole(x) + dx * facing;
  desc.y = Whole(y) + dy;
  desc.facing = facing;
  desc.layer = layer;
  ObjectSpawn(desc);
}

// ---------------------------------------------------------------------------
// The shared states.

void CharacterCommon::CommonActionBody(Tick& tick) {
  // The id and the first-tick test are taken before the hooks run, because a hook may change the
  // frame or the action.
  const uint16_t id = action;
  const bool entering = FirstTick();
  if (entering) CommonStateEnter(tick);
  CommonStateStep(tick);
  // The hooks may switch the value set; the body reads the one in force.
  const MovementValues& now = Movement();
  // The sets are read from the value set the hooks left in force, so a hook's switch of set
  // already counts this tick.
  if (now.groundDashClearEvery.Has(id) || (entering && now.groundDashClearFirst.Has(id))) groundDashes = 0;
  CommonDispatch(tick);
  // The Left hook fires only when the body changed the action. It receives the id the body started
  // from.
  if (action != id) CommonStateLeft(id, tick);
}

void CharacterCommon::CommonDispatch(Tick& tick) {
  const MovementValues& m = *movement_;
  const uint16_t id = action;
  switch (id) {
    case kActionWalkForward: Walk(tick, m.walkForwardVx); return;
    case kActionWalkBack: Walk(tick, m.walkBackVx); return;
    case kActionCrouch: CrouchLike(tick, -1); return;
    // When runJumps is off, -1 is passed, meaning the jump takes no momentum.
    case kActionJumpUp: Jump(tick, 0, m.jumpTakeoffFrame, m.runJumps ? m.runJumpUpVx : -1); return;
    case kActionJumpForward:
      Jump(tick, m.jumpForwardVx, m.jumpTakeoffFrame, m.runJumps ? m.runJumpForwardVx : -1);
      return;
    case kActionJumpBack:
      // A negative backJumpTakeoffFrame falls back to the shared take-off frame.
      Jump(tick, m.jumpBackVx, m.backJumpTakeoffFrame >= 0 ? m.backJumpTakeoffFrame : m.jumpTakeoffFrame, -1);
      return;
    case kActionStandUp: CrouchLike(tick, kActionStand); return;
    case kActionCrouchDown: CrouchLike(tick, kActionCrouch); return;
    case kActionFall: Fall(tick); return;
    case kActionLanding: Landing(tick); return;
    case kActionAirJumpUp: AirJump(tick, 0); return;
    case kActionAirJumpForward: AirJump(tick, m.airJumpForwardVx); return;
    case kActionAirJumpBack: AirJump(tick, m.airJumpBackVx); return;
    case kActionResultPose: ResultPose(tick); return;
    default: break;
  }
  // Ids 50..52 and 53..55 both map to strengths 0, 1 and 2 by (id - 50) % 3 and stand. Ids 56..58
  // are the crouching strengths 0 to 2.
  if (id >= 50 && id <= 55) return GroundReaction(tick, (id - 50) % 3, false);
  if (id >= 56 && id <= 58) return GroundReaction(tick, id - 56, true);
  // Ids 68 and 69 fall outside this range check and are handled as carried reactions below.
  if ((id >= 59 && id <= 67) || id == 71) return Launch(tick);
  if (id >= 72 && id <= 74) return Stagger(tick);
  if (id >= 75 && id <= 77) return Slide(tick);
  if (id >= 150 && id <= 152) return Guard(tick, id - 150, false);
  if (id >= 153 && id <= 155) return Guard(tick, id - 153, true);
  switch (id) {
    case 68: Carried(tick, true); return;
    case 69: Carried(tick, false); return;
    case kActionWallBounce: WallBounce(tick); return;
    case 81: Follower(tick); return;
    case kActionSpin: Spin(tick); return;
    case 83:
    case 84: Crumple(tick); return;
    case 85: CrumpleFlying(tick); return;
    case 86: CrumpleLooping(tick); return;
    case kActionMarker: Marker(tick); return;
    case kActionGetUp: GetUp(tick); return;
    case kActionGroundHitVariant:
    case kActionGroundHit: GroundHit(tick); return;
    case kActionLying: Lying(tick); return;
    case kActionAirGuard: AirGuard(tick); return;
    case kActionAirRecoverToward: AirRecovery(tick, m.airRecoveryVx); return;
    case kActionAirRecoverAway: AirRecovery(tick, -m.airRecoveryVx); return;
    case kActionBurst: Burst(tick); return;
    case kActionPowerBurst: PowerBurst(tick); return;
    case kActionForwardDash:
      // The family in the value set picks the body; Hover falls through to ForwardDash.
      if (m.forwardDash == ForwardDashFamily::Run) return Run(tick, m.run);
      if (m.forwardDash == ForwardDashFamily::Hop) return Hop(tick, m.forwardHop);
      ForwardDash(tick);
      return;
    // Only the run family has a brake body. In the other families, id 178 plays the default body.
    case kActionRunBrake:
      if (m.forwardDash == ForwardDashFamily::Run) return RunBrake(tick, m.run);
      DefaultBody(tick);
      return;
    case kActionBackStep:
      if (m.backStep == BackStepFamily::Hop) return Hop(tick, m.hop);
      if (m.backStep == BackStepFamily::Slide) return GroundSlideBack(tick, m.slide);
      if (m.backStep == BackStepFamily::SlideHop) return GroundSlideHop(tick, m.slide);
      if (m.backStep == BackStepFamily::Skid) return SkidBack(tick, m.skid);
      BackStep(tick);
      return;
    // airDashDives chooses between diving and gliding for both directions.
    case kActionAirDashForward: m.airDashDives ? AirDive(tick, true) : AirDash(tick, true); return;
    case kActionAirDashBack: m.airDashDives ? AirDive(tick, false) : AirDash(tick, false); return;
    case kActionHeatRelease: HeatRelease(tick); return;
    case kActionHeatReleaseAir: AirHeatRelease(tick); return;
    case kActionJustGuardStand: JustGuard(tick, kActionStand); return;
    case kActionJustGuardCrouch: JustGuard(tick, kActionCrouch); return;
    case kActionJustGuardAir: AirJustGuard(tick); return;
    case kActionHopBack: HopBack(tick); return;
    // Any id without a shared body stands still and loops its sequence.
    default: DefaultBody(tick); return;
  }
}
