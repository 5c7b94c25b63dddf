// The layer every class stands on: the per-action and per-sub-object scratch
// fields, the burst flag, the two per-tick skeletons (ActionRun and
// ObjectUpdate) and the shared states below action 200 with the shared
// sub-objects 495..499.
//
// Adding a class, with bix as the example (src/characters/bix/):
// - Values. The shared states run on a MovementValues set whose defaults
//   are bix's; a class writes its set as bix's plus the keys it changes
//   (a later class as its preset plus its differences: gorwen_frame.h is
//   the preset of the classes built on gorwen's frame), hands it to the
//   constructor and switches whole sets with MovementSet for a stance, mode
//   or form. The switches in the set pick the variants: the dash families
//   (hover, run with its brake 178, hop: its landing looked for in a window
//   of frames or from a frame on, its gravity on from a frame and, if the
//   class says, only below another), the jump take-off, gravity and
//   landing frames, the run's momentum, the fall's and landing's ends, the
//   launch and spin frame plans, the get-up hop, the lying wake-up, the air
//   heat release's plan, the states that spend groundDashes.
// - Bodies. ActionBody and ObjectBody come first; return false for what
//   the class leaves to the shared bodies. A class that plays a shared id
//   its own way (or claims an id below 200) handles it in ActionBody,
//   calling the shared bodies and pieces (Jump, Run, Hop, Launch, ...) with
//   its own numbers; it copies none. CommonStateEnter / Step / Left hook a
//   side effect onto the shared states (a per-tick blend, a level lowered
//   on get-up); FrameDuration shortens frames for a mode.
// - Moves. Normals that strike on one frame are NormalRow lines run by
//   NormalRun (bix_normals.cpp); commands are CommandRow lines tried by
//   CommandRowsTry (bix_select.cpp), with start-frame and stance columns;
//   the selection order stays the class's own (Grounded, CanStart, MoveTry,
//   DashSelect, ...); a class whose A, B and C go the usual way names its
//   ButtonRows and hands them to ButtonsSelect (quenda_select.cpp).
//   Throws place the opponent with OpponentPlace.
// - Holds. A class that takes hold of the opponent calls HoldLostCheck
//   with its holding actions (every stage of each hold, those that keep
//   the opponent down between blows too) on every tick of ActionBody, so a
//   hold left early drops the opponent and ends the freeze and the guard
//   against a knock-out it put on it. A sub-object that holds the opponent while
//   the class is free (a catching shot, a carrier) is marked by overriding
//   ObjectHolds(index): true while that live sub-object holds it (by its
//   id and the class's per-object fields). The drop then waits until
//   neither a holding action nor a live holding sub-object is left, and
//   the holds table counts the sub-object as the holder.
// - Sounds and effects shared between classes are named in sound_ids.h.
// - Computer player: a CpuPlayer pass over the character's fields
//   (bix::kCpuPlayer in bix_cpu.cpp) installed with CpuInstall; a class
//   may install another class's, binding the class fields it reads (a
//   flying flag, a stance) by name. Every pass opens with cpu::Opening.
// - Resets and removal. FightReset is FieldsClear over the class's own
//   fields, named, then CharacterCommon::FightReset (the shared scratch,
//   the per-object arrays, the profile's grab points, the base); the shared
//   ObjectRemove clears the three per-object arrays every class has, and a
//   class with arrays of its own shares ObjectRemoveClearing over them.
//   Two classes whose own fields differ in number share these bodies by
//   name, never by layout. The class's fields that decide a fight go into
//   FightStateAdd; what only the drawing reads stays out.
// - Two forms: a profile that names a second pattern file gives the class
//   FormSwitch, AltActionBody / AltObjectBody and FormValuesSet.
// - ActionPre: ActionTakeOver, TintCycleStep, AuraDue and AuraSpawn. The
//   overlay: SidePictureDraw, SideFrameDraw, MeterDraw and PipsDraw.
// - What lasts the whole fight (a companion) is spawned from
//   LastingObjectsSpawn with LastingObjectSpawn.
//
// Files: character_common.cpp (skeletons, pieces, dispatch),
// common_movement.cpp, common_reactions.cpp, common_guards.cpp,
// common_dashes.cpp, common_objects.cpp (the shared sub-objects and the
// lasting ones), common_attacks.cpp (attack pieces and the row runner),
// character_select.cpp (selection pieces), common_forms.cpp (two forms),
// common_pre.cpp (ActionPre pieces), common_overlay.cpp (overlay pieces).
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>

#include "character/character_base.h"
#include "character/class_profile.h"
#include "character/move_rows.h"
#include "character/sound_ids.h"

// One trail sub-object of a dash: spawned at (x + dx facing, y + dy) when a
// fresh C-library draw is above `threshold`.
struct DashTrail {
  uint16_t object = 0;
  int16_t dx = 0;
  int16_t dy = 0;
  int32_t threshold = 0;
};

constexpr int kDashTrailCount = 3;

// A tint a cycle sets at one of its steps, and the cycle: its steps run
// 0..last and round again, each named step tinting for `frames`.
struct TintStep {
  int32_t step = 0;
  uint8_t colour = 0;
};
struct TintCycle {
  int32_t last = 0;
  int32_t frames = 0;
  std::span<const TintStep> steps;
};

// A set of action ids below 256, written as a constexpr list of ranges: the
// shared states a class names for a side effect of its own.
struct ActionIdSet {
  uint64_t bits[4] = {};
  constexpr ActionIdSet& Add(int first, int last) {
    for (int id = first; id <= last; ++id) {
      if (id >= 0 && id < 256) bits[id / 64] |= uint64_t{1} << (id % 64);
    }
    return *this;
  }
  constexpr ActionIdSet& Add(int id) { return Add(id, id); }
  // A preset's set less the ids a class plays otherwise.
  constexpr ActionIdSet& Remove(int first, int last) {
    for (int id = first; id <= last; ++id) {
      if (id >= 0 && id < 256) bits[id / 64] &= ~(uint64_t{1} << (id % 64));
    }
    return *this;
  }
  constexpr ActionIdSet& Remove(int id) { return Remove(id, id); }
  constexpr bool Has(int id) const { return id >= 0 && id < 256 && (bits[id / 64] >> (id % 64) & 1) != 0; }
};

// The families of the ground dashes. A hover (bix) floats low off the
// ground and falls when it ends; a run stays on the ground, loops and brakes
// in its own state, and lends its momentum (groundDashes 1) to a jump taken
// out of it; a hop is a short low jump forward on the hop's rules
// (`forwardHop`), which the air jump may extend.
enum class ForwardDashFamily : uint8_t { Hover, Run, Hop };
// A hop is a short backward jump that lands on a frame of its own; a slide
// pushes off backward along the ground and wears its speed off; a sliding
// hop pushes off up and back, wears its speed off in the air and on the
// ground, and ends through a landing once spent on the ground; a skid
// pushes off the same way as a slide but plays its frames out by count,
// whatever speed is left.
enum class BackStepFamily : uint8_t { Hover, Hop, Slide, SlideHop, Skid };

// The run 163 and its brake (or slide) 178.
struct RunValues {
  uint8_t afterimage = 3;
  double vx = 1.7;
  // Frames the speed is set on (-1: every frame); frames first..end - 1 loop
  // when the advance reaches `loopEnd` (-1: the sequence loops whole).
  int16_t speedFrom = -1;
  int16_t loopFirst = -1;
  int16_t loopEnd = -1;
  bool clearsVelocityAtStart = false;
  // Released, the run lasts `minTicks`; held forward, `maxTicks`. The test
  // stands only below `brakeBefore` (-1: any frame), and on the tick the
  // sequence wraps only when `brakeTestOnWrap` (else it waits a tick).
  int32_t minTicks = 60;
  int32_t maxTicks = 100;
  int16_t brakeBefore = -1;
  bool brakeTestOnWrap = false;
  // The brake: vx loses `brakeDecay` a tick; at 0 the momentum is gone, and
  // the brake stands at once when `brakeStandsAtRest`, else at its end.
  double brakeDecay = 0.06;
  bool brakeStandsAtRest = true;
  // Up held on any frame but the first turns the run or the brake into a
  // jump by the stick.
  bool jumpsOut = true;
  // The brake's end, and whether it keeps the momentum (groundDashes)
  // when its speed is spent: a jump out of it flies farther to the last.
  uint16_t brakeEnd = kActionStand;
  bool brakeKeepsMomentum = false;
  // A run that loops whole steps back this many frames from its end
  // instead of going round from the first (0: it goes round).
  uint16_t stepBackAtEnd = 0;
  // With countFrom >= 0 one count, of the ticks from that frame on, stands
  // for both the held and the released length of the run.
  int16_t countFrom = -1;
  // Up cuts short only the brake, not the run itself.
  bool onlyBrakeJumpsOut = false;
  // With blurFrame >= 0 the run blurs as it speeds: see-through from that
  // frame, rippling from the next; it brakes see-through, and the brake is
  // drawn plainly again from its frame 1. A strike out of the blur is hard
  // to hit while it fades.
  int16_t blurFrame = -1;
  // The brake leaves an afterimage of this length, renewed every tick (0:
  // none of its own).
  uint8_t brakeAfterimage = 0;
};

// The hop back-step 164: vx, vy and gravity from `launchFrame`; touching
// down on a frame from `landFrom` (up to `landFrame`, or on) puts it on
// `landFrame` (once); frames loopFirst..loopEnd - 1 loop in the air (-1:
// none).
struct HopValues {
  uint8_t afterimage = 2;
  bool afterimageEveryTick = true;
  uint16_t launchFrame = 2;
  double vx = -1.8;
  double vy = -0.9;
  double ay = 0.038;
  bool launchAfterAdvance = false;  // on the tick the frame begins, not the one after
  uint8_t voice = kRequestNone;
  uint8_t sound = kRequestNone;
  uint8_t landSound = sfx::kLanding;
  // Touching down is looked for from `landFrom` on and, unless
  // `landOpenEnded`, only below `landFrame`: a hop whose frames run out
  // in the air comes down on whatever frame it has reached.
  uint16_t landFrom = 3;
  uint16_t landFrame = 11;
  bool landOpenEnded = false;
  // Touching down means sinking below the ground (y + vy > 0) rather than
  // reaching it, and stops every speed (VelocityClear) rather than vx, vy
  // and ax.
  bool landsBelowGround = false;
  bool landClearsAll = false;
  // The landing frame goes on with the ticks the flight frame has already
  // run, instead of starting its own count.
  bool landKeepsTimer = false;
  int16_t loopFirst = -1;
  int16_t loopEnd = -1;
  bool facesAtEnd = true;
  // Gravity from this frame on (-1: from the launch frame); with
  // `constantGravity` the launch leaves ay alone and the hop falls by `ay`
  // a tick whatever the field holds.
  int16_t gravityFrom = -1;
  bool constantGravity = false;
  // Gravity only below this frame (-1: on every frame from gravityFrom on).
  int16_t gravityBelow = -1;
  // Once down, the hop goes on falling by its gravity every tick while the
  // ground holds it up: a blow that launches it before the hop ends adds
  // that speed to the launch.
  bool fallsOnceDown = false;
  // Where the hop ends (a low hop may end crouching).
  uint16_t endAction = kActionStand;
  // The hop falls by its gravity only while it is in the air (y below 0),
  // whatever its frame; touching down ends the tick on the landing frame.
  bool gravityWhileAirborne = false;
  bool landEndsTick = false;
};

// The ground slide back-step 164: the push-off at `launchFrame` (once),
// then the speed wears off by `decay` a tick and the slide stands the moment
// it is spent, wherever its sequence is. While faster than `loopWhileBelow`
// frames loopFirst..loopEnd - 1 loop; at its end the sequence holds
// `holdFrame` (or its last frame, if shorter).
struct SlideValues {
  uint8_t afterimage = 2;
  uint16_t launchFrame = 3;
  double vx = -3.1;
  double decay = 0.04;
  uint8_t sound = sfx::kWhoosh;
  int16_t loopFirst = 3;
  int16_t loopEnd = 5;
  double loopWhileBelow = -2.2;
  uint16_t holdFrame = 5;
  // The slide starts from rest, and stands once spent only past its
  // push-off frame (on that frame it glides on).
  bool clearsVelocityAtStart = false;
  bool standsAfterLaunchFrame = false;
  // BackStepFamily::SlideHop: the push-off also gives vy hopVy; past the
  // launch frame the body falls by hopAy a tick while up; spent and on the
  // ground past the launch frame, it goes to hopEndAction. Its sequence
  // holds its last frame.
  double hopVy = 0;
  double hopAy = 0;
  uint16_t hopEndAction = kActionLanding;
};

// The skid back-step 164: the push-off on the first tick of `launchFrame`,
// the speed wearing off by `decay` a tick (never past 0); frames
// loopFirst..loopEnd - 1 play `loopPasses` more times; at its end it turns
// to the opponent, stands and stops.
struct SkidValues {
  uint8_t afterimage = 3;
  uint16_t launchFrame = 1;
  double vx = -2.2;
  double decay = 0.02;
  uint16_t loopFirst = 2;
  uint16_t loopEnd = 4;
  int32_t loopPasses = 2;
};

// The diving air dashes 165 and 166: they drop at first and curve upward
// (a negative gravity), the flight braking along the way; the numbers are
// the forward dash's, the back dash mirrors them in x. The speed never
// falls below minVx along the dash, nor rises faster than minVy. Released
// the dash lasts releasedTicks, held heldTicks; it leaves into the fall
// with the speed it has and exitAy.
struct DiveValues {
  double vx = 1.9;
  double vy = 1.3;
  double ax = -0.015;
  double ay = -0.038;
  double minVx = 0.5;
  double minVy = -1.5;
  int32_t releasedTicks = 48;
  int32_t heldTicks = 120;
  double exitAy = 0.03;
  uint8_t afterimage = 3;
  uint8_t sound = sfx::kWhoosh;
};

// How the air heat release 171 holds the air: bix plays its last two frames
// again, some replay the whole sequence, some play it once.
enum class AirReleasePlan : uint8_t { RepeatLastTwo, Replay, Once };
// When the air release flashes: at once (bix), at once with the wave too,
// or on frames 1 and 2 like the ground release.
enum class AirReleaseFlash : uint8_t { AtOnce, AtOnceWithWave, ByFrame };

// How lying 99 wakes up early (alive, 100 ticks into a frame): tested after
// the tick is counted, on the first frame (bix); before it, on the first
// frame, the get-up waiting for the next tick; before it, on the first
// frame or on any frame, with the tick counted into the get-up.
enum class LyingWake : uint8_t { AfterCount, BeforeCountStops, BeforeCountRunsOn, BeforeCountAnyFrame };

// How a class's move selection counts its dashes.
struct DashRules {
  uint8_t airDashLimit = 2;           // air dashes per jump
  bool airDashUsesAirAction = true;   // an air dash uses up the air jump
  bool backStepCountsGround = false;  // groundDashes counts 164 as well as 163
  // An air dash toward the opponent needs the character above this y, and
  // never starts out of `airDashTowardExcept` (-1: none).
  double airDashTowardHeight = -40;
  int32_t airDashTowardExcept = -1;
  // The air just guard keeps every air dash out (some classes let it go).
  bool airJustGuardBlocks = true;
  // The move a double tap toward the opponent starts on the ground: the
  // shared dash, or a class's own dash move.
  uint16_t groundForwardDash = kActionForwardDash;
};

// How an air throw (CharacterCommon::CarryAirThrow) reaches, catches and
// misses. The defaults are the carried catch of tilbor's forms.
struct AirThrowValues {
  // It reaches on the tick reachFrame begins, for an opponent in the air
  // that is neither reeling nor held; missed, it goes on as missAction from
  // missFrame as that action stands, without a restart.
  uint16_t reachFrame = 1;
  uint16_t missFrame = 2;
  uint16_t missAction = 209;
  uint16_t hold = 249;
  // The grabbed catch restarts the thrower into the hold and puts the
  // opponent in heldPose as it is; the carried one (false) only rewinds the
  // frame, leaves the opponent free to juggle and restarts it into the pose.
  bool grabbed = false;
  uint16_t heldPose = 101;
  // The spark where the hands close, and the opponent from the exact body
  // (x + heldDx facing, y + heldDy).
  int effectDx = 37;
  int effectDy = -42;
  double heldDx = 25;
  double heldDy = -80;
  // The grabbed opponent goes from the whole-pixel body instead.
  bool heldFromWholePixel = false;
  // The gravity the grabbed catch leaves the thrower with.
  double catchGravity = 0;
  // The spark keeps the sound the descriptor holds, instead of none.
  bool effectKeepsSound = false;
  // The camera leans in as the hands close.
  bool catchBiasesCamera = false;
  // The catch tick ends there; else it goes on stepping the hold by the
  // throw's frame, and the hold's later ticks take over.
  bool catchEndsTick = true;
  // The catch tick goes on with the hold's own first step, by the hold's
  // frame count and first duration.
  bool catchStepsHold = false;
  // hitsLeft is set only as reachFrame begins; other new frames leave it.
  bool hitsLeftOnlyAtReach = false;
  // A miss restarts into missAction before it takes missFrame.
  bool missRestarts = false;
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
  // The forward walk goes round from this frame (its first steps are the
  // start of the walk).
  uint16_t walkForwardLoopFrom = 0;

  // Ground jumps 4..6: the take-off on the first tick of jumpTakeoffFrame
  // (the back jump's own frame when backJumpTakeoffFrame >= 0), gravity
  // from jumpGravityFrame on; no landing below jumpLandingFrame (the air
  // jumps share it).
  uint16_t jumpTakeoffFrame = 2;
  int16_t backJumpTakeoffFrame = -1;
  uint16_t jumpGravityFrame = 2;
  uint16_t jumpLandingFrame = 3;
  // A jump out of a run (groundDashes 1) keeps its facing on the first
  // tick, and the neutral and forward jumps fly farther and spend the
  // momentum.
  bool jumpKeepsRunFacing = false;
  bool runJumps = false;
  double runJumpUpVx = 0.4;
  double runJumpForwardVx = 1.1;
  // Where the jumps' and air moves' landing goes (13; a flying form lands
  // elsewhere).
  uint16_t landingAction = kActionLanding;
  // The fall's landing clears the velocity (else the landing state does).
  bool fallLandingClears = true;
  // The landing 13: clears the whole velocity and y (else only vx and vy),
  // and ends in landingEnd (or crouches with down held).
  bool landingClearsAll = true;
  uint16_t landingEnd = kActionStandUp;
  double jumpVy = -3.2;
  double jumpAy = 0.048;
  double jumpForwardVx = 0.9;
  double jumpBackVx = -0.9;
  uint8_t jumpVoice = 1;
  // At the end of its sequence a jump falls on in 9, or (jumpLoopLast > 0)
  // plays its last jumpLoopLast frames again until it lands.
  uint16_t jumpLoopLast = 0;
  // The neutral jumps (4 and 14) fall on in 9 at their end even where the
  // others play their last frames again (jumpLoopLast, airJumpLoopLast).
  bool neutralJumpsFall = false;
  // So does the back air jump (16).
  bool backAirJumpFalls = false;
  // A fall that begins without gravity takes this one from its second tick
  // (0: it falls as it began).
  double fallAyWhenNone = 0;

  // Air jumps 14..16.
  double airJumpVy = -3.2;
  double airJumpAy = 0.048;
  double airJumpForwardVx = 0.9;
  double airJumpBackVx = -0.9;
  uint8_t airJumpVoice = 1;
  // The air jumps set ay again on every tick (else once, at the take-off).
  bool airJumpGravityEveryTick = false;
  // As jumpLoopLast, for the air jumps.
  uint16_t airJumpLoopLast = 0;
  // Taken while a hop forward dash still lends its momentum (groundDashes
  // exactly 1), the neutral and forward air jumps fly farther and spend it.
  bool airJumpDashBonus = false;
  double airJumpDashUpVx = 0.4;
  double airJumpDashForwardVx = 1.1;
  // The neutral and forward air jumps, and the back one, land from these
  // frames on (-1: jumpLandingFrame).
  int16_t airJumpLandingFrame = -1;
  int16_t airJumpBackLandingFrame = -1;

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
  // The carried reactions 68 and 69 show their first frame while carried
  // more sideways than up or down, and play on from frame 1 once steeper.
  bool carriedFrameByDirection = false;
  // The slides 75..77 hold the body on the ground on every tick (y, vy and
  // ay 0, ax the slide's drag) rather than only on their first.
  bool slideHeldEveryTick = false;
  // The launches' frame plan. Bix shows frame 1 rising and frame 2 falling.
  // With launchLoopFirst >= 0 the frames launchLoopFirst..launchLoopEnd - 1
  // loop while the body still rises faster than launchRiseVy, and a body
  // slower than that at launchRiseCheckFrame skips to launchLoopEnd.
  int16_t launchLoopFirst = -1;
  int16_t launchLoopEnd = 11;
  int16_t launchRiseCheckFrame = 4;
  double launchRiseVy = -0.5;
  // The spin 82: frames 0..3 turn spinTurns times; the knockback comes at
  // frame 4 and the landing from above spinLandAfter. With spinLoopFirst >=
  // 0 the fall loops like the launches' (spinLoopFirst..spinLoopEnd - 1,
  // skipping to spinLoopEnd from spinRiseCheckFrame).
  int32_t spinTurns = 8;
  uint16_t spinLandAfter = 4;
  int16_t spinLoopFirst = -1;
  int16_t spinLoopEnd = 15;
  int16_t spinRiseCheckFrame = 8;
  // Lying 99 and the get-up 96: the early wake-up, the get-up's end and an
  // optional hop (getUpHopVy 0: none) launched at getUpHopFrame that lands
  // on getUpHopLandFrame.
  LyingWake lyingWake = LyingWake::AfterCount;
  // The ticks lying on a frame that wake the character early.
  int32_t lyingWakeTicks = 100;
  // Lying turns to the opponent as its last frame begins rather than as
  // the sequence ends.
  bool lyingFacesAtLastFrame = false;
  uint16_t getUpEnd = kActionStand;
  // The get-up bursts (162) instead when this command (-1: none) is given
  // as it ends, with the burst's power.
  int16_t getUpBurstCommand = -1;
  double getUpHopVy = 0;
  double getUpHopAy = 0.04;
  uint16_t getUpHopFrame = 1;
  uint16_t getUpHopLandFrame = 7;
  // Reached by the advance while still in the air, the landing frame goes
  // back to getUpHopLoopFirst (-1: it does not).
  int16_t getUpHopLoopFirst = -1;
  // With getUpGravityBelow >= 0 the get-up falls by ay on every frame below
  // it, on the ground too (the ground holds it up), and the hop writes
  // getUpHopAy into ay; else it falls by getUpHopAy only while airborne.
  // The hop comes down from getUpHopLandFrom on (-1: any frame after the
  // hop's own).
  int16_t getUpGravityBelow = -1;
  int16_t getUpHopLandFrom = -1;

  // Wall bounce 70.
  double wallBounceVx = 0.5;
  double wallBounceVy = -2.5;
  double wallBounceAy = 0.025;
  int16_t wallBounceJuggle = 120;

  // Guards 150..155 by strength; the stance follows the stick in place
  // (without a restart) when guardSwitchesInPlace.
  bool guardSwitchesInPlace = true;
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
  // At its end the air recovery falls in 9, or (airRecoveryLoopLast > 0)
  // plays its last frames again until it lands.
  uint16_t airRecoveryLoopLast = 0;

  // Power burst 162: the rise, the burst and the frame from which the fall
  // takes its gravity; the bursts' effect rises this far above the feet.
  uint16_t powerBurstRiseFrame = 2;
  uint16_t powerBurstFrame = 3;
  uint16_t powerBurstFallFrame = 12;
  // The power burst's last frames that loop until it lands.
  uint16_t powerBurstLoopLast = 2;
  int16_t burstEffectRise = 60;

  // The marker of reaction 87 (sub-object 495) counts its tick once more
  // before its step, so its picture plays at twice the pace.
  bool markerStepsTwice = false;

  // The families of the ground dashes and their values.
  ForwardDashFamily forwardDash = ForwardDashFamily::Hover;
  BackStepFamily backStep = BackStepFamily::Hover;
  RunValues run;
  HopValues hop;
  HopValues forwardHop;  // ForwardDashFamily::Hop
  SlideValues slide;     // BackStepFamily::Slide
  SkidValues skid;       // BackStepFamily::Skid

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
  // Held back, the back dash's own maximum (-1: airDashMaxTicks).
  int32_t airDashBackMaxTicks = -1;
  double airDashForwardExitVx = 1.3;
  double airDashBackExitVx = -0.9;
  double airDashExitAy = 0.03;
  // The back air dash let go (rather than run out while held) leaves with
  // a gravity of its own.
  bool airDashBackReleaseOwnAy = false;
  double airDashBackReleaseAy = 0.03;
  // The forward air dash let go leaves slower than one held to its end.
  bool airDashForwardReleaseOwnVx = false;
  double airDashForwardReleaseVx = 1.3;
  // Air dash variants: trails or none; the take-off once per dash (a latch)
  // or renewed on every first tick of frame 0; an afterimage and vy = ay = 0
  // at the take-off; a second take-off frame with its own speeds (-1: none)
  // for a dash the selection starts there; frames 0..airDashLoopEnd - 1
  // loop (-1: the last two frames loop).
  bool airDashTrails = true;
  // The air dashes dive (DiveValues) instead of gliding on the values
  // above.
  bool airDashDives = false;
  DiveValues dive;
  bool airDashRenews = false;
  // The take-off only on the dash's very first tick (actionVarA 0), with no
  // latch of its own.
  bool airDashTakeoffFirstTickOnly = false;
  uint8_t airDashAfterimage = 0;
  uint8_t airDashSound = sfx::kWhoosh;
  int16_t airDashLateFrame = -1;
  double airDashLateForwardVx = 1.8;
  double airDashLateBackVx = -1.8;
  double airDashLateVy = 0;
  int16_t airDashLoopEnd = -1;
  // The whole sequence goes round instead of its last two frames.
  bool airDashLoopsWhole = false;
  // With airDashRenews, the sound on every take-off; with a take-off on the
  // first tick only, on every first tick of frame 0 all the same.
  bool airDashSoundEveryPass = false;
  // The trails of the forward moving dashes (163, 165) and the backward
  // ones (164, 166), in draw order.
  DashTrail forwardTrails[kDashTrailCount] = {{401, -11, -50, 10000}, {402, -25, -70, 20000}, {401, 6, -80, 15000}};
  DashTrail backTrails[kDashTrailCount] = {{401, -70, -37, 10000}, {402, -34, -58, 15000}, {401, 24, -46, 20000}};
  // The dust effect at the dashes' take-off.
  uint16_t dashEffect = 31;

  // Heat release 167 / 171 and the air just guard 170.
  int16_t heatReleaseFreeze = 90;
  // The afterimage trail both releases start with (0: none).
  uint8_t heatReleaseAfterimage = 0;
  uint8_t heatReleaseDarkenColour = 176;
  int32_t heatReleaseDarkenFrames = 3;
  AirReleasePlan airReleasePlan = AirReleasePlan::RepeatLastTwo;
  AirReleaseFlash airReleaseFlash = AirReleaseFlash::AtOnce;
  int32_t airReleaseRepeats = 7;  // extra passes (of the last two frames, or replays)
  double airReleaseAy = 0.035;
  bool airReleaseAyOnlyWhenZero = false;
  // The air release gives its saved speed back as the count times 0.01
  // rather than divided by 100; the two round apart in the last place for
  // some counts, and a fall must keep the speed the class's own rule gives.
  bool airReleaseTimesHundredth = false;
  int16_t airJustGuardFreeze = 60;
  double airJustGuardAy = 0.035;
  // A move that pulls itself down by hand, adding its own gravity to vy
  // each tick with ay left at 0 (0: none). Cut short in the air by another
  // move, the character takes that gravity as its ay: the move it goes into
  // (an air normal keeps the ay it finds) would otherwise carry it upward
  // for the rest of the round.
  uint16_t handFallMove = 0;
  double handFallAy = 0;
  // The air just guard gives its saved speed back as the count times 0.01
  // (as the air release may), and turns to the opponent as its sequence
  // ends.
  bool airJustGuardTimesHundredth = false;
  bool airJustGuardFacesAtEnd = false;
  // Down on the ground, the air just guard turns into the crouching one and
  // its frame still steps on that tick, falling on in 9 should its
  // sequence end there (else the tick ends with the change).
  bool airJustGuardLandingSteps = false;

  // The hop back 180: launched at hopBackFrame, landing before
  // hopBackLandFrame puts it there; frames hopBackLoopFirst..hopBackLandFrame
  // - 1 loop in the air when hopBackLoopFirst >= 0.
  uint16_t hopBackFrame = 1;
  uint16_t hopBackLandFrame = 7;
  int16_t hopBackLoopFirst = -1;
  uint8_t hopBackVoice = kRequestNone;
  bool hopBackLaunchAfterAdvance = false;
  // The hop back turns to the opponent as it stands at its end.
  bool hopBackFacesAtEnd = false;

  // Shared states that spend a run's momentum (groundDashes 0): on every
  // tick of the ids in `Every`, on the first tick of those in `First`, and
  // in the default body when defaultClearsGroundDashes.
  ActionIdSet groundDashClearEvery;
  ActionIdSet groundDashClearFirst;
  bool defaultClearsGroundDashes = false;

  // The result pose 47.
  double resultPoseVx = 0.3;
  double resultPoseAy = 0.035;
};

// The reference values.
inline constexpr MovementValues kReferenceMovement{};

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
  kActionRunBrake = 178,
  kActionHopBack = 180,
  kObjectMarker = 495,
  kObjectDebris = 496,
  kObjectPieceSmall = 497,
  kObjectPieceLarge = 498,
  kObjectFollower = 499,
};

class CharacterCommon;

// A computer player any class can install: one pass of rules a tick over
// the character's fields (cpu_player.h has the pieces they are made of). A
// class field the pass reads is bound by the installing class to a member of
// its own, by name: two classes sharing a player need not share a layout.
struct CpuPlayer {
  using Pass = void (*)(CharacterCommon& self, const CpuPlayer& player);
  Pass pass = nullptr;
  const int32_t* flying = nullptr;  // a class's own flying flag, for players that read one
  const int32_t* stance = nullptr;  // a class's stance, mode or form
  const int32_t* level = nullptr;   // a class's level that gates its rules
};

// The ObjectRemove a class shares with others: the entry of the slot in each
// of the class's own per-object arrays, named by the caller, back to zero,
// then the slot freed.
template <typename... Array>
void ObjectRemoveClearing(CharacterBase& self, int16_t index, Array&... arrays);

// The reset a class's FightReset makes of its own fields, named by the
// caller (scalars and arrays alike back to zero); the caller then resets
// the layer below.
template <typename... Field>
void FieldsClear(Field&... fields);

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
  // Runs the installed computer player; with none the input stays empty.
  void CpuThink() override;
  // Clears the slot's three scratch entries, then frees it.
  void ObjectRemove(int16_t index) override;
  // Clears the scratch fields, the burst flag and the per-object arrays,
  // puts a class with two forms back in its first, writes the grab points
  // again, resets the base (which empties the ring), then spawns what the
  // class keeps for the whole fight (LastingObjectsSpawn).
  void FightReset() override;
  // A class with two forms reads its second pattern file first, on every
  // load (a fight's set-up, a replay's restart); then the base loading,
  // which ends in FightReset and so in the first form, whose tables are
  // kept for the way back.
  void DataLoad() override;

  // The scratch fields, the burst flag and the per-object arrays; a class
  // with fields of its own adds them after these.
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Some live sub-object of the character holds the opponent (ObjectHolds):
  // the hold goes on while the character itself is free.
  bool OpponentHeldByObject() const;

  // The class's identity and what its data must hold.
  const ClassProfile& Profile() const { return profile_; }
  // The value set the shared states run on now.
  const MovementValues& Movement() const { return *movement_; }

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
  // 1 while the second form's tables are installed (a class with two
  // forms); it lasts from round to round, and FightReset clears it.
  uint8_t formFlag = 0;
  // 1 while the last step ran in one of the class's holding actions
  // (HoldLostCheck), so that the first step out of them knows a hold was
  // left.
  uint8_t holdOn = 0;

 protected:
  // Switches the whole value set, for a stance, mode or form; the set must
  // outlive its use (a static table or a member of the class). A value read
  // at the moment of use (a walk speed growing with a level) is written into
  // a set the class owns, from CommonStateStep, before the body reads it.
  void MovementSet(const MovementValues& movement) { movement_ = &movement; }

  // Installs a computer player (bix's, or one of another class's).
  void CpuInstall(const CpuPlayer& player) { cpuPlayer_ = player; }
  const CpuPlayer& InstalledCpu() const { return cpuPlayer_; }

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

  // Hooks around the shared states (not around a class's own bodies): on
  // the first tick of a shared state, on every tick before its body, and
  // once the body has left it (`left` is the id it left).
  virtual void CommonStateEnter(Tick& tick);
  virtual void CommonStateStep(Tick& tick);
  virtual void CommonStateLeft(uint16_t left, Tick& tick);
  // The duration every frame runs for (a mode that quickens the moves
  // shortens it here); by default the sequence's own.
  virtual int FrameDuration(int duration) const { return duration; }

  // The class's own bodies; true when the class ran one for the current
  // action (or sub-object), false to leave it to the shared bodies.
  virtual bool ActionBody(Tick& tick);
  virtual bool ObjectBody(int index, Tick& tick);
  // Whether live sub-object `index` holds the opponent now (a catching
  // shot, a carrier): a class whose sub-objects take hold answers for them,
  // by id and by its own per-object fields; by default none does.
  virtual bool ObjectHolds(int index) const {
    (void)index;
    return false;
  }

  // --- Two forms (common_forms.cpp) ---
  // A class whose profile names a second pattern file has two forms. Each
  // form has its own tables (sequences, boxes and hit data for every id),
  // its own bodies (ActionBody and ObjectBody in the first, AltActionBody
  // and AltObjectBody in the second, with the shared bodies under both) and
  // may have its own value set (FormValuesSet); the pictures, colours and
  // voices serve both. The current action and every live sub-object keep
  // their ids, frames and timers across a switch and go on with the other
  // form's sequence of the same id.
  bool TwoForms() const { return secondSpriteTable_ != nullptr; }
  bool SecondForm() const { return formFlag == 1; }
  // Installs the second form's tables (on 1) or the first form's (on 0) in
  // the character and in all 60 sub-object records, live or not, and the
  // form's value set when the class gave one. Switching to the form already
  // installed, any other value, or a class with one form: no change.
  void FormSwitch(uint8_t on);
  // The second pattern file into the second form's tables: a sequence read
  // again replaces the one before, one the file does not hold keeps what
  // it had. A file that cannot be read, or is cut short, is reported once
  // as every pattern file is, and the fight goes on with what was read.
  void AltPatternLoad();
  // The value sets of the two forms, switched with the tables; both must
  // outlive their use.
  void FormValuesSet(const MovementValues& first, const MovementValues& second);
  // The second form's own bodies; true when one ran, false to leave the id
  // to the shared bodies (with the second form's values).
  virtual bool AltActionBody(Tick& tick);
  virtual bool AltObjectBody(int index, Tick& tick);

  // --- Sub-objects that last the whole fight (common_objects.cpp) ---
  // Once per fight, at the end of FightReset, after the ring was emptied:
  // a class spawns here what stays with it for the whole fight (a
  // companion), with LastingObjectSpawn. Nothing between rounds touches the
  // ring, so it lasts from round to round until the next fight's reset.
  virtual void LastingObjectsSpawn();
  // Spawns a protected sub-object, which the ring never hands out again
  // while it lives; the slot it took.
  int16_t LastingObjectSpawn(ObjectDesc& desc);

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
  // MoveStart, then the move shown from `startFrame` on.
  void MoveStartAt(uint16_t id, uint16_t startFrame);
  // The first of a class's command rows that the current command, power,
  // heat, footing and stance allow and whose move may start, started; true
  // when one did.
  bool CommandRowsTry(std::span<const CommandRow> rows, int stance = 0);
  // At the top of every selection: the attack buffer lives only while
  // attacking, the dash buffer only until its timer runs out.
  void SelectBuffersUpkeep();
  // Button b (0 A .. 3 D) pressed now or kept in a buffer.
  bool ButtonGiven(int b) const;
  // Down held now or kept in a buffer: the crouching normals.
  bool DownGiven() const;
  // A down kept in either buffer, whatever the stick holds now.
  bool DownBuffered() const;
  // The standing normals may start: the stick is level or a buffer lacks
  // down (a crouch that is only remembered does not keep them out).
  bool StandingAllowed() const;
  // The heat release may be called: a connected hit with heat for it, or
  // any connection in max mode. Cancelable frame and rank are the caller's.
  bool HeatReleaseReady() const;
  // The heat release of the classes that take it after any connection but
  // a clash, with heat for it or in max mode (command 52), on the rank of
  // the ground release: 167 on the ground, 171 in the air. True when it
  // started.
  bool ConnectedHeatReleaseTry();
  // The air jump of command 6: airborne with no air action used yet, by the
  // usual condition of 14; the stick picks up, forward or back.
  bool AirJumpSelect();
  // The dashes of a double tap (command 0 left, 1 right): in the air 165
  // toward the opponent (well off the ground) or 166 away, on the ground 163
  // toward or 164 away. A dash keeps the frame of the same dash, keeps the
  // input buffers (only the attack one is dropped) and faces the opponent.
  bool DashSelect(int16_t code, const DashRules& rules);
  // A, B and C in turn by the class's button rows (move_rows.h); true when
  // the selection ends there: a move started, or an air button whose normal
  // could not start keeps the later buttons out of this tick.
  bool ButtonsSelect(const ButtonRows& rows);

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
  // The last n frames (all, for a shorter sequence) play again.
  void FrameLoopLast(const Tick& tick, int n);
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
  // The same from the character's exact place, to the fraction of a pixel:
  // (x + dx facing, y + dy).
  void ObjectExact(Tick& tick, uint16_t id, double dx, double dy, uint8_t blend, uint8_t layer);
  // Ends of the attacks: stand with FacingUpdate (End 0); stand or crouch by
  // the stick (End 0/3); the fall (End 9); stand up or crouch (End 7/3).
  void EndStand();
  void EndStandOrCrouch();
  void EndFall();
  void EndStandUpOrCrouch();
  // While up is held, from frame 1 on, with the hit result asked for: the
  // jump by the stick, hitResult 0. True when it jumped.
  bool JumpCancel(bool cleanOnly);
  // The same on a condition of the caller's on the hit result.
  bool JumpCancelWhen(bool connected);
  // The same in the air with hitResult >= 2 and no air action used yet.
  bool AirJumpCancel();
  // The heat an EX move costs at its first tick: 500, 250 in maxMode.
  void HeatCost();
  // heat >= 500 or maxMode: the EX versions may start.
  bool HeatReady() const { return heat >= 500 || maxMode > 0; }
  // A super's flash: the opponent frozen for 120 ticks, the screen
  // darkened, the power taken, the flash effect of the level (1 to 3) at
  // (dx, dy) with its sound (or `sound` when given), and the level 3 roar.
  void SuperFlash(Tick& tick, int level, int32_t cost, uint8_t sound = kRequestNone, int dx = 0, int dy = -40);
  // Advance, with the attack's result cleared at each new frame below
  // `clearBelow` so the attack may connect again there (kClearEveryFrame:
  // at every new frame). True when the frame changed.
  static constexpr int kClearEveryFrame = 0x7fff;
  bool AdvanceClearingHits(const Tick& tick, int clearBelow, bool& ended);
  // One tick of a normal written as a row (move_rows.h).
  void NormalRun(Tick& tick, const NormalRow& row);
  // The opponent put at (trunc(x) + dx facing, trunc(y) + dy): the throws
  // carry it so, frame by frame.
  void OpponentPlace(int dx, int dy);
  // The opponent at (x + dx facing, atY) in `pose`, restarted into it: a
  // hold carries it so, frame by frame (leap_throws.cpp).
  void OpponentPoseAt(double dx, double atY, uint16_t pose);
  // The throws tilbor and EXtilbor share (leap_throws.cpp). The ground
  // throw 220 reaches on frame 1 for an opponent standing on the ground (on
  // that frame's first tick alone, or with `wholeFrame` on all of it) and
  // holds it in 221, which hops with it overhead and slams it down as frame
  // 6 begins. The air throw 248 reaches and catches as `values` tell (the
  // other classes' air throws catch so as well, into holds of their own);
  // tilbor's 249 carries the opponent down, slamming it for `damage` as
  // frame 3 begins.
  void LeapThrow(Tick& tick, bool wholeFrame);
  void LeapThrowHold(const Tick& tick);
  void CarryAirThrow(Tick& tick, const AirThrowValues& values);
  void CatchSpark(Tick& tick, const AirThrowValues& values);
  void CarryAirThrowHold(const Tick& tick, int32_t damage);
  // A grab's hold that lifts the opponent round the character's back on
  // frames 1 to 5 and tosses it there with (tossX, tossY), standing at its
  // end.
  void BackTossStep(const Tick& tick, double tossX, double tossY);
  // The opponent let go from a held pose without the blow that would have
  // thrown it: restarted into `reaction` with no push.
  void OpponentDrop(uint16_t reaction);
  // A hold left before it lets go (the thrower knocked out of it, say)
  // drops the opponent from its held pose: nothing else would ever free it,
  // and a round cannot end while a character is held. What the hold put on
  // the opponent for its own length ends with it (HoldEffectsLift): on the
  // drop, and when the thrower is struck, knocked down or thrown out of the
  // hold while the opponent lies outside a held pose between its blows. A
  // hold that runs to its end lets go as it says. `holding` lists the
  // class's actions that hold the opponent, every stage of each hold; a
  // live sub-object that holds it (ObjectHolds) keeps it too. A class with
  // throws, or with sub-objects that hold, calls this on every tick its
  // actions run.
  void HoldLostCheck(std::span<const uint16_t> holding);
  // The freeze and the guard against a knock-out that a move left early had
  // put on the opponent end: its hitStop and noKoTimer back to 0, so that it
  // moves again at once and can be knocked out. The move would have lifted
  // them itself further on, or they would have outlasted it.
  void HoldEffectsLift();

  // --- Pieces a class's overlay is drawn with (common_overlay.cpp) ---
  // Frame 0 of `sequence` at the character's own side of the screen, cut to
  // the left `width` pixels of its picture (kWholePicture: all of it):
  // player 1's left end at left - anchorX, player 2's right end at right +
  // anchorX, so that a meter shrinks toward its anchor on either side; the
  // top at top - anchorY. Nothing is drawn for a width of 0 or less, or for
  // a frame without a picture.
  static constexpr int32_t kWholePicture = -1;
  void SidePictureDraw(uint16_t sequence, int32_t width, int32_t left, int32_t right, int32_t top);
  // The same with another frame of the sequence (an indicator that
  // animates).
  void SideFrameDraw(uint16_t sequence, int frame, int32_t width, int32_t left, int32_t right, int32_t top);
  // Frame 0 of `sequence` whole with its top-left at (x, y), for an overlay
  // that places its pictures itself. Nothing for a frame without a picture.
  void PictureDraw(uint16_t sequence, int32_t x, int32_t y);
  // width * value / full, truncated, in arithmetic wide enough for any
  // value, and kept within 0..width (a value may run below 0 or past full).
  static int32_t WidthCut(int32_t width, int64_t value, int64_t full);
  // Where the classes' meters sit, beside the life bars: player 1's from
  // x 49 rightward, player 2's from x 271 leftward, both with their top at
  // y 31.
  static constexpr int32_t kMeterLeft = 49;
  static constexpr int32_t kMeterRight = 271;
  static constexpr int32_t kMeterTop = 31;
  // A meter: frame 0 of `frameSequence` whole, then frame 0 of
  // `barSequence` cut to value / full of its width, both at the side's
  // anchor. A value of 0 or less shows the frame alone.
  void MeterDraw(uint16_t frameSequence, uint16_t barSequence, int64_t value, int64_t full, int32_t left = kMeterLeft,
                 int32_t right = kMeterRight, int32_t top = kMeterTop);
  // Stepped pips: `count` pictures of frame 0 of `sequence`, the k-th (from
  // 0) at left + k * step for player 1 and at right - k * step for player 2,
  // so that each side's row grows away from its own edge of the screen.
  void PipsDraw(uint16_t sequence, int32_t count, int32_t left, int32_t right, int32_t top, int32_t step);

  // --- Pieces ActionPre work is made of (common_pre.cpp) ---
  // ActionPre runs every tick before the action, also through the
  // character's own hit stop and the opponent's freeze.
  // An action the character goes into by itself, outside the move selection
  // (a power-up, a transformation): the sequence restarted, the velocity
  // cleared, then the id. The input buffers stay as they are.
  void ActionTakeOver(uint16_t id);
  // A tint cycle: `step` counts on by one and goes back to 0 past the
  // cycle's last step; at each step the table names, TintSet(colour,
  // frames).
  void TintCycleStep(int32_t& step, const TintCycle& cycle);
  // An aura rising from the character: due when its timer (counted down by
  // the class) is spent and the character is neither hit nor held (the
  // timer then waits below 0, so an aura comes the first tick after).
  bool AuraDue(int32_t timer) const;
  // The aura itself: an effect of `type` at trunc(x) + (20 - Random(0, 40))
  // along the facing and trunc(y) - Random(0, 90), two draws in that order,
  // additive, in front of the characters; the timer then waits two ticks.
  static constexpr int32_t kAuraEvery = 2;
  void AuraSpawn(ObjectDesc& desc, uint16_t type, int32_t& timer);

 protected:
  // --- The shared bodies (common_*.cpp) ---
  // A class that claims a shared id (or plays it under another id) calls
  // the body with its own numbers from ActionBody. Each reads the value set
  // in force (Movement()) for the numbers not passed.

  // Movement (common_movement.cpp).
  void Walk(const Tick& tick, double speed);
  void CrouchLike(const Tick& tick, int endAction);
  // A ground jump launched at `takeoffFrame` with vx `speed`; a neutral
  // or forward jump out of a run takes the run's speed when the values say
  // so (`momentumVx` < 0 for none: the back jump).
  void Jump(Tick& tick, double speed, uint16_t takeoffFrame, double momentumVx);
  void Jump(Tick& tick, double speed);
  void Fall(const Tick& tick);
  void Landing(const Tick& tick);
  void AirJump(Tick& tick, double speed);
  void ResultPose(const Tick& tick);
  // The jump by the stick out of a run, its brake or any state that lets
  // up cut it short: 4, 5 or 6, hitResult 0.
  void JumpByStick();
  // A ground move started out of a run slides on with the run's momentum:
  // standing still without it, braking by `braking` a tick while it lasts,
  // and the momentum gone once the speed is spent. With `keepsSpent` the
  // speed the last braking left (a little below 0, say) stays for the tick
  // the momentum goes; otherwise it is cut to 0 with it.
  void MomentumSlide(double braking, bool keepsSpent = false);

  // Hit reactions (common_reactions.cpp).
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
  // One step of a launch's rising loop, on a frame change.
  void LaunchLoopStep(int first, int end, int check);

  // Guards, recoveries, bursts, heat releases and just guards
  // (common_guards.cpp).
  void Guard(const Tick& tick, int strength, bool crouching);
  // The guard in two halves, for a class that acts between them: the stance
  // by the stick and the first tick's push and power; then the push wearing
  // off, the wall and the end.
  void GuardStart(int strength);
  void GuardRecoil(const Tick& tick, bool crouching);
  void AirGuard(const Tick& tick);
  void AirRecovery(Tick& tick, double speed);
  void Burst(Tick& tick);
  void PowerBurst(Tick& tick);
  // The freeze, darkening and heat spending every heat release starts with.
  void HeatReleaseStart();
  void HeatRelease(Tick& tick);
  void AirHeatRelease(Tick& tick);
  void JustGuard(Tick& tick, int endAction);
  void AirJustGuard(const Tick& tick);

  // Dashes (common_dashes.cpp): the hovers, the run and its brake, the hop,
  // the air dashes and the hop back.
  void DashTrails(Tick& tick, const DashTrail (&trails)[kDashTrailCount]);
  void ForwardDash(Tick& tick);
  void BackStep(Tick& tick);
  void Run(Tick& tick, const RunValues& run);
  void RunBrake(const Tick& tick, const RunValues& run);
  void Hop(const Tick& tick, const HopValues& hop);
  void GroundSlideBack(const Tick& tick, const SlideValues& slide);
  void GroundSlideHop(const Tick& tick, const SlideValues& slide);
  void SkidBack(const Tick& tick, const SkidValues& skid);
  void AirDash(Tick& tick, bool forward);
  void AirDive(Tick& tick, bool forward);
  void HopBack(const Tick& tick);

 private:
  // Shared sub-objects.
  void MarkerObject(int index, const Tick& tick);
  void DebrisObject(int index, Tick& tick);
  void PieceObject(int index, const Tick& tick, bool large);
  void FollowerObject(int index, const Tick& tick);
  // The shared state's body by id, between the hooks.
  void CommonDispatch(Tick& tick);

 protected:
  // The common object step: frameTimer + 1; at the duration the next frame
  // with the object's hitResult cleared. True when the frame reached the
  // count.
  bool ObjectAdvance(SubObject& object, const Tick& tick);
  // The same step, for a body that acts on the frame it reaches: true when
  // the frame changed, `ended` set when it reached the count.
  bool ObjectAdvance(SubObject& object, const Tick& tick, bool& ended);

 private:
  const ClassProfile& profile_;
  const MovementValues* movement_;
  CpuPlayer cpuPlayer_;
  // The second form's tables, the class's own (each released once, with
  // the character, whichever form is installed then); the first form's,
  // which the base made and loaded, kept while the second is installed.
  std::unique_ptr<SpriteTable> secondSpriteTable_;
  std::unique_ptr<RecordTable> secondFrameTable_;
  SpriteTable* firstSpriteTable_ = nullptr;
  RecordTable* firstFrameTable_ = nullptr;
  const MovementValues* formValues_[2] = {};
};

template <typename... Array>
void ObjectRemoveClearing(CharacterBase& self, int16_t index, Array&... arrays) {
  static_assert(((std::extent_v<Array> >= kSubObjectCount) && ...), "a per-object array has an entry per slot");
  if (index >= 0 && index < kSubObjectCount) ((arrays[index] = {}), ...);
  self.CharacterBase::ObjectRemove(index);
}

template <typename... Field>
void FieldsClear(Field&... fields) {
  auto clear = [](auto& field) {
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>) {
      std::fill(std::begin(field), std::end(field), std::remove_extent_t<std::remove_reference_t<decltype(field)>>{});
    } else {
      field = {};
    }
  };
  (clear(fields), ...);
}
