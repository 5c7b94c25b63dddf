// The abstract class of every playable character.
//
// It holds what the battle, the hit resolution, the display and the front
// end read and write on any character: position and motion, gauges, timers,
// input, hit bookkeeping, score, the 60-slot sub-object ring, the afterimage
// trail, tint and darkening; its loaded data (pictures, voices and the two
// 505-entry sequence tables); and the twelve operations through which the
// battle drives a class. A class derives from it, appends its own fields and
// implements the pure operations.
//
// A character reaches its opponent through the address of the opponent's
// character slot, so it always sees the object that is in that slot now.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/actor.h"
#include "character/motion_scan.h"
#include "context/character_record.h"
#include "context/frame_list.h"
#include "context/frame_types.h"
#include "platform/graphics.h"

class FightStateHasher;
class GameContext;
class Input;
class Sound;

constexpr int kSubObjectCount = 60;
// The ring slot after slot i (0..59). A compare, not a remainder: every walk
// over the ring takes this step once a slot, and a division would chain each
// step's latency onto the next.
constexpr int RingAfter(int i) { return i + 1 == kSubObjectCount ? 0 : i + 1; }
// The slots from `from` to `to` in ring order: how many steps a walk takes
// from one to the other.
constexpr int RingDistance(int from, int to) { return to >= from ? to - from : to + kSubObjectCount - from; }

// The live flag of each ring slot, read as before as one int32 a slot, with
// a bit a slot kept beside it: a companion that lives the whole fight keeps
// the walked span wide, and the bits let a walk jump over the free slots in
// it instead of stepping through each. Every write goes through Set, so the
// bits never disagree with the flags.
class SlotLiveFlags {
 public:
  // One slot's flag, written through its owner.
  class Slot {
   public:
    operator int32_t() const { return owner_.flags_[index_]; }
    Slot& operator=(int32_t value) {
      owner_.Set(index_, value);
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<int32_t>(other); }

   private:
    friend class SlotLiveFlags;
    Slot(SlotLiveFlags& owner, int index) : owner_(owner), index_(index) {}
    SlotLiveFlags& owner_;
    int index_;
  };

  int32_t operator[](int i) const { return flags_[i]; }
  Slot operator[](int i) { return Slot(*this, i); }
  void Set(int i, int32_t value) {
    flags_[i] = value;
    bits_ = value != 0 ? bits_ | Bit(i) : bits_ & ~Bit(i);
  }
  // The flags as stored, one int32 a slot.
  const int32_t (&Values() const)[kSubObjectCount] { return flags_; }
  // Bit i set while slot i is live.
  uint64_t Bits() const { return bits_; }

 private:
  static constexpr uint64_t Bit(int i) { return uint64_t{1} << i; }
  int32_t flags_[kSubObjectCount] = {};
  uint64_t bits_ = 0;
};

constexpr int kInputHistoryLength = 180;
constexpr int kVoiceCount = 50;
constexpr int kGrabPointCount = 5;
constexpr int kWinQuoteOpponentCount = 20;
constexpr int kTrailLength = 60;
constexpr size_t kDataNameSize = 16;

// Free states every class shares (ids 17..49 are the class's own).
enum : uint16_t {
  kActionStand = 0,
  kActionWalkForward = 1,
  kActionWalkBack = 2,
  kActionCrouch = 3,
  kActionJumpUp = 4,
  kActionJumpForward = 5,
  kActionJumpBack = 6,
  kActionStandUp = 7,
  kActionCrouchDown = 8,
  kActionFall = 9,
  kActionHighJumpUp = 10,
  kActionHighJumpForward = 11,
  kActionHighJumpBack = 12,
  kActionLanding = 13,
  kActionAirJumpUp = 14,
  kActionAirJumpForward = 15,
  kActionAirJumpBack = 16,
  kActionResultPose = 47,
  kActionOffscreenMarker = 49,
  // 50..99 hit reactions
  kActionHitFirst = 50,
  kActionGetUp = 96,
  // 100..149 held or thrown; 150..199 guards, recoveries and dashes
  kActionHeldFirst = 100,
  kActionGuardFirst = 150,
  kActionAirGuard = 156,
  kActionAirRecoverToward = 157,
  kActionAirRecoverAway = 158,
  kActionForwardDash = 163,
  kActionBackStep = 164,
  kActionAirDashForward = 165,
  kActionAirDashBack = 166,
  kActionHeatRelease = 167,
  kActionJustGuardStand = 168,
  kActionJustGuardAir = 170,
  kActionHeatReleaseAir = 171,
  // 200..399 attacks; 400..499 sub-object sequences
  kActionAttackFirst = 200,
  kActionSuperFirst = 300,
  kActionObjectFirst = 400,
};

// hitResult values of a character's or a sub-object's current attack.
enum : int32_t {
  kHitNone = 0,
  kHitContact = 2,  // guarded, blocked or just guarded
  kHitHit = 3,
  kHitClashDestroyed = 4,  // sub-objects only
  kHitStruckObject = 5,
  kHitGuardPoint = 6,  // guard point or sub-object immunity
  kHitAbsorbed = 7,    // absorbed by armour
};

// No voice or sound effect requested this tick.
constexpr uint8_t kRequestNone = 255;

class CharacterBase : public ActorHead {
 public:
  CharacterBase(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
                int8_t side);
  // Characters are deleted through the base pointer, and classes with a
  // second form own tables of their own, so the destructor is virtual. The
  // base releases its pictures, its voices and the two tables it made.
  virtual ~CharacterBase();
  CharacterBase(const CharacterBase&) = delete;
  CharacterBase& operator=(const CharacterBase&) = delete;

  // --- The twelve operations, in slot order ---
  // On every action change. The base body restarts the sequence's timing
  // and the attack's bookkeeping; it does not read the action.
  virtual void SequenceRestart();
  virtual void DrawOverlay() = 0;
  // Human players only, at the end of InputRead: sets command to
  // CommandNone, then scans the input history.
  virtual void CommandRead() = 0;
  // While the action is below 50. Every class implements it and runs the
  // base body, the basic movement from the stick.
  virtual void GroundControl() = 0;
  virtual void ActionSelect() = 0;
  // A computer player's input, instead of the device.
  virtual void CpuThink() = 0;
  virtual void ActionRun() = 0;
  virtual void ObjectUpdate() = 0;
  virtual void ActionPre() = 0;
  // Frees a sub-object slot; classes clear their per-object arrays first.
  virtual void ObjectRemove(int16_t index);
  // The first call loads the files; every call ends with FightReset and
  // counts a human's play.
  virtual void DataLoad();
  // Once per fight, at the end of DataLoad.
  virtual void FightReset();

  // Beside the twelve: the class's own fields that decide the fight, added
  // to a digest of the fight's state (fight_state.h) after the base's. What
  // only the drawing reads stays out.
  virtual void FightStateAdd(FightStateHasher& hasher) const;

  // --- Loading ---
  void PicturesLoad();
  void PatternLoad();
  void SoundsLoad();
  // The 40 colours of the chosen variant into the context's master palette.
  void ColoursLoad();
  // The data name, the directory and file stem of the character's files.
  std::string DataName() const;
  // "<name>\<name><suffix>".
  std::string DataFileName(const std::string& suffix) const;
  // "<name>\<relative>".
  std::string DataFolderFile(const std::string& relative) const;
  // Whether the fight counts as a play in the character's record.
  bool FightCounts() const;

  // --- Input ---
  void InputRead();
  void InputBufferClear();
  void InputHistoryClear();
  // Scans the `window` newest history entries for a motion.
  MotionMatch MotionFind(int window, std::span<const MotionStep> steps) const;

  // --- Control ---
  // Faces the opponent; 1 when the facing changed.
  int32_t FacingUpdate();
  void VelocityClear();
  void TickControl();
  void AirRecoveryCheck();

  // --- Movement and timers ---
  // 1 at the left wall, -1 at the right wall, 0 elsewhere.
  int8_t EdgeCheck() const;
  void Move();
  void TimersTick();

  // --- State ---
  bool IsGuarding() const;
  // In a hit reaction or held, unless the opponent is down or getting up.
  bool IsInHitStun() const;
  bool IsDashing() const;
  // Out of juggle time while airborne in hit-stun and not juggled freely:
  // the hit tests leave the character alone.
  bool JuggleExhausted() const;

  // --- Fight rules ---
  // Whether this character guards the attack now, showing its own frame.
  bool GuardCheck(const FrameRecord& attack, const FrameRecord& own);
  // The stick (or the computer's decision) and the stance against the
  // attack's guard classes. A computer player also takes its stance here.
  bool GuardDirectionCheck(const FrameRecord& attack);
  // The stick direction that points away from the opponent.
  int8_t BackDirection() const;
  // Back was freshly pressed within the last 30 counted ticks: guarding in
  // the air against attacks that are not air-guardable, and just guards,
  // need it.
  bool BackWindowOpen() const;
  // The attacker's heat and the damage setting.
  double DamageScaleAttacker() const;
  // The defender's life: 0.99995 at full life, 0.5 at none.
  double DamageScaleLife() const;
  // The attacker's proration, at most 1.
  double DamageScaleCombo() const;
  // Damage to the opponent outside the hit tests (damage over time, scripted
  // hits). No knock-out handling: the round judge sees the life next.
  void DamageDeal(int32_t amount, double prorationFactor);
  // The combo records, the multiplier and the score after a hit.
  void ComboScoreAdd(const FrameRecord& attack);
  void ScoreAdd(uint32_t n);
  // lo .. hi - 1 (lo when hi - lo is 0 or 1). Every call takes one word of
  // the replay stream: written while recording, read while playing.
  int32_t Random(int32_t lo, int32_t hi);

  // --- Screen effects ---
  void AfterimageStart(uint8_t n);
  // Once per drawn frame, before the stage, by the battle draw.
  void AfterimageRecord();
  void ScreenShake(int32_t amount, int32_t frames);
  // The camera leans toward this character whichever side it plays.
  void CameraBiasX(int32_t amount, int32_t frames);
  void CameraBiasY(int32_t amount, int32_t frames);
  // Counted in drawn frames. tintVariant is the caller's to set.
  void TintSet(uint8_t colour, int32_t frames);
  void ScreenDarkenSet(uint8_t colour, int32_t frames);

  // --- Drawing ---
  // The afterimage trail and the current sprite (or the off-screen marker).
  void Draw(int32_t scrollX, int32_t scrollY);
  // The live sub-objects of one layer.
  void ObjectsDraw(int32_t scrollX, int32_t scrollY, uint8_t layer);

  // --- Sub-object ring ---
  // The defaults every spawn starts from; action, x, y, facing, mirrored and
  // layer are the caller's.
  static void ObjectDescInit(ObjectDesc& desc);
  // Fills the slot at objectNext (through the class's ObjectRemove first) and
  // moves the ring on. The new objectNext; the object is at the old one.
  int16_t ObjectSpawn(const ObjectDesc& desc);
  // Moves objectNext on past protected slots, at most 59 steps, pushing
  // objectOldest ahead when it is met.
  int16_t ObjectRingAdvance();
  // Marks every slot free (the ring positions are reset by FightReset).
  void ObjectRingClear();
  // Calls fn(index) for every live slot from objectOldest up to objectNext.
  // What fn does to the ring is seen by the rest of the walk, as if it
  // stepped slot by slot.
  template <class Fn>
  void ForEachLiveObject(Fn fn) {
    // Most ticks most characters have none: the walk costs one test then.
    if (objectActive.Bits() == 0 || !RingPositionsValid()) return;
    for (int i = LiveOrNextFrom(objectOldest); i != objectNext; i = LiveOrNextFrom(RingAfter(i))) fn(i);
  }
  bool RingPositionsValid() const {
    return objectOldest >= 0 && objectOldest < kSubObjectCount && objectNext >= 0 && objectNext < kSubObjectCount;
  }
  // The first slot from `from` on, in ring order, that is live or is
  // objectNext: where a walk stepping from `from` next stops. A walk whose
  // objectNext was put outside the ring under it ends once no live slot is
  // left, rather than never.
  int LiveOrNextFrom(int from) const {
    const bool nextInRing = objectNext >= 0 && objectNext < kSubObjectCount;
    const uint64_t stops = objectActive.Bits() | (nextInRing ? uint64_t{1} << objectNext : 0);
    if (stops == 0) return objectNext;
    const uint64_t ahead = stops >> from;
    return ahead != 0 ? from + std::countr_zero(ahead) : std::countr_zero(stops);
  }

  // --- Frames ---
  // The frame of a sequence, or the empty frame (never out of bounds).
  SequenceFrame FrameGet(int id, int frameIndex) const {
    return SequenceFrameGet(spriteTable, frameTable, id, frameIndex);
  }
  SequenceFrame CurrentFrame() const { return FrameGet(action, frame); }
  // The sequence's frame count; 0 for an absent sequence.
  int FrameCount(int id) const { return spriteTable ? spriteTable->FrameCount(id) : 0; }
  // Rank and cancel level of a sequence; 0 for an absent one.
  int16_t Rank(int id) const;
  int16_t CancelLevel(int id) const;

  CharacterBase& Opponent() const { return **opponentSlot; }

  // --- Identity and links ---
  // The decoded pictures, pictureMax + 1 once loaded; a picture that could
  // not be made stays null.
  std::vector<std::unique_ptr<Surface>> pictures;
  uint16_t pictureMax = 0;
  uint8_t colourKey = 0;
  uint8_t blendMode = 0;  // 0 masked, 1 and 2 blend table 0 or 1, 3 ripple
  int32_t shadowOn = 0;
  CharacterBase** opponentSlot = nullptr;
  GameContext* gameContext = nullptr;
  Graphics* graphics = nullptr;
  Input* input = nullptr;
  Sound* sound = nullptr;
  int8_t side = 0;  // 0 player 1, 1 player 2
  uint8_t rosterIndex = 0;
  uint8_t colour = 0;  // colour variant 0..5
  char dataName[kDataNameSize] = {};
  int32_t cpuControlled = 0;
  float cpuLevel = 0;  // 1..4
  uint8_t roundsWon = 0;

  // --- Motion from the battle ---
  double pushSpeed = 0;
  double cornerPush = 0;
  double knockbackX = 0;
  double knockbackY = 0;
  int32_t hitLatch = 0;

  // --- Combo display ---
  int16_t comboShownHits = 0;
  double comboShownRate = 0;
  int32_t comboShownDamage = 0;
  int16_t comboShownTimer = 0;

  // --- Gauges ---
  int32_t life = 0;
  int32_t redLife = 0;
  int32_t lifeShown = 0;
  double heat = 0;
  uint8_t maxMode = 0;
  int16_t power = 0;
  float hurtGauge = 0;

  // --- Juggle and protection ---
  int16_t juggleTime = 0;
  int32_t juggleFree = 0;
  int32_t landingVariant = 0;
  uint8_t throwImmune = 0;
  int16_t armorTimer = 0;
  int16_t noGuardTimer = 0;
  int16_t invulnTimer = 0;
  int16_t markerHideTimer = 0;
  int16_t noKoTimer = 0;
  int32_t specialContact = 0;

  // --- Freezes ---
  int16_t hitStop = 0;
  int16_t freezeOpponent = 0;

  // --- Input ---
  int16_t backTimer = 0;
  int32_t stickHeld = 0;
  int8_t stickX = 0;  // -1, 0, +1, screen directions
  int8_t stickY = 0;  // -1 up, +1 down
  uint8_t pressed[4] = {};
  int32_t held[4] = {};
  int32_t cpuTimerA = 0;
  int32_t cpuTimerB = 0;
  uint8_t bufferedAttack = 0;
  uint8_t bufferedDash = 0;
  uint8_t bufferedDashTimer = 0;
  uint8_t inputHistory[kInputHistoryLength] = {};
  int16_t inputHistoryPos = 0;
  int16_t command = 0;

  // --- Dashes and air actions ---
  uint8_t groundDashes = 0;
  uint8_t airDashes = 0;
  uint8_t airActions = 0;

  // --- Attack bookkeeping ---
  RecordTable* frameTable = nullptr;
  int32_t hitResult = 0;
  int16_t hitsLeft = 0;
  int32_t justGuardEnabled = 0;
  int16_t comboHits = 0;
  double proration = 0;  // 10000 = full damage

  // --- Sound requests ---
  uint16_t voices[kVoiceCount] = {};
  uint8_t voiceRequest = 0;
  uint8_t soundEffectRequest = 0;

  // --- Sub-objects ---
  int16_t objectNext = 0;
  int16_t objectOldest = 0;
  SlotLiveFlags objectActive;
  int32_t objectProtect[kSubObjectCount] = {};
  SubObject objects[kSubObjectCount] = {};

  // --- Grab points, relative to the character's position ---
  int16_t grabPointX[kGrabPointCount] = {};
  int16_t grabPointY[kGrabPointCount] = {};

  // --- Afterimage ---
  uint8_t afterimageLength = 0;
  uint8_t afterimageStep = 0;
  uint8_t afterimageFade = 0;
  double trailX[kTrailLength] = {};
  double trailY[kTrailLength] = {};
  int8_t trailFacing[kTrailLength] = {};
  uint16_t trailAction[kTrailLength] = {};
  uint16_t trailFrame[kTrailLength] = {};
  int16_t trailPos = 0;

  // --- Tint and darkening ---
  int32_t tintVariant = 0;  // 1 additive colour, 0 silhouette
  uint8_t tintColour = 0;
  int32_t tintFrames = 0;
  uint8_t darkenColour = 0;
  int32_t darkenFrames = 0;

  // --- Score ---
  uint32_t score = 0;      // below 100,000,000
  uint32_t scoreHigh = 0;  // the hundred millions
  int32_t scoreMultiplier = 0;
  uint32_t maxCombo = 0;
  uint32_t maxComboDamage = 0;
  int32_t lifeBonus = 0;
  int32_t multiplierDecayStep = 0;
  int32_t multiplierDecayTimer = 0;

  // --- Fight support ---
  int32_t dataLoaded = 0;
  int16_t trainingHeat = 0;
  int16_t trainingLife = 0;
  int32_t blinkCounter = 0;
  uint8_t winQuoteCount = 0;
  uint8_t winQuoteOpponents[kWinQuoteOpponentCount] = {};
  int32_t cpuRoll = 0;
  int32_t cpuPlan = 0;
  CharacterRecord record;

 private:
  // Steps 5 and 6 of a hit's bookkeeping: combo records, multiplier, score.
  void ComboScore(int32_t damage);

  // The two tables the base made; spriteTable and frameTable point at them
  // unless a class installs tables of its own.
  std::unique_ptr<SpriteTable> ownSpriteTable_;
  std::unique_ptr<RecordTable> ownFrameTable_;
};
