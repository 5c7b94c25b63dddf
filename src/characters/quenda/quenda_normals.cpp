// Quenda's normals, its run attacks and its two throws.
//
// The ground normals keep sliding when they come straight out of the run and
// stand still otherwise; the air normals keep the jump's arc and land the
// moment they reach the ground. The run attacks keep the run's speed. The
// throws hold the opponent in a held pose of its own class and deal their
// damage themselves.
#include <cmath>

#include "characters/quenda/character_quenda.h"

namespace {

constexpr uint16_t kEffectThrowGrab = 0;

}  // namespace

// Quenda's normals slide on out of the run and repeat frames, which the
// shared row runner does not do: they keep a row of their own.
struct CharacterQuenda::NormalRow {
  enum class Footing : uint8_t { Ground, Air };
  // What the attack's result must be for a jump out: none, a contact, a
  // hit; in the air, an air jump after any contact.
  enum class Cancel : uint8_t { None, Contact, Hit, AirJump };
  enum class End : uint8_t { Stand, StandOrCrouch, Fall };

  uint16_t id = 0;
  Footing footing = NormalRow::Footing::Ground;
  double runDecay = 0.03;
  Cancel cancel = NormalRow::Cancel::None;
  // On the first tick of this frame it strikes.
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kSoundSwing;
  int16_t hits = 1;
  uint8_t voice = kRequestNone;
  // A new frame below this one may connect again; kWhileHits: any new
  // frame while hits are left.
  int clearBelow = 0;
  // Frames repeatFirst..repeatLast play `repeats` more times, counted in
  // actionVarA (or actionVarB); at `hitsOffAt` repeats the hits are gone.
  int repeatFirst = -1;
  int repeatLast = -1;
  int32_t repeats = 0;
  bool countInB = false;
  int32_t hitsOffAt = -1;
  End end = End::Stand;
};

namespace {

constexpr int kWhileHits = -1;

}  // namespace

const CharacterQuenda::NormalRow* CharacterQuenda::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static const Row kNormals[] = {
      // Stand A, close B, far B.
      {.id = 200, .cancel = NormalRow::Cancel::Contact, .strikeFrame = 2, .power = 5, .sound = kSoundLightSwing, .clearBelow = 3},
      {.id = 201, .cancel = NormalRow::Cancel::Hit, .strikeFrame = 1, .power = 15, .clearBelow = 4},
      {.id = 202, .strikeFrame = 4, .power = 15, .clearBelow = 6},
      // Stand C: it throws a spark and keeps its last two frames going.
      {.id = 203,
       .runDecay = 0.06,
       .cancel = NormalRow::Cancel::Contact,
       .strikeFrame = 5,
       .power = 35,
       .clearBelow = 6,
       .repeatFirst = 6,
       .repeatLast = 7,
       .repeats = 5,
       .countInB = true,
       .hitsOffAt = 3},
      // Crouch A, B, C.
      {.id = 204,
       .cancel = NormalRow::Cancel::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundLightSwing,
       .clearBelow = 3,
       .end = NormalRow::End::StandOrCrouch},
      {.id = 205,
       .cancel = NormalRow::Cancel::Contact,
       .strikeFrame = 2,
       .power = 13,
       .clearBelow = 4,
       .end = NormalRow::End::StandOrCrouch},
      {.id = 206, .strikeFrame = 3, .power = 25, .clearBelow = 4, .end = NormalRow::End::StandOrCrouch},
      // Jump A, B, C.
      {.id = 207,
       .footing = NormalRow::Footing::Air,
       .cancel = NormalRow::Cancel::AirJump,
       .strikeFrame = 2,
       .power = 5,
       .sound = kSoundLightSwing,
       .clearBelow = 3,
       .end = NormalRow::End::Fall},
      {.id = 208,
       .footing = NormalRow::Footing::Air,
       .cancel = NormalRow::Cancel::AirJump,
       .strikeFrame = 1,
       .power = 13,
       .clearBelow = 3,
       .repeatFirst = 2,
       .repeatLast = 3,
       .repeats = 1,
       .end = NormalRow::End::Fall},
      {.id = 209,
       .footing = NormalRow::Footing::Air,
       .cancel = NormalRow::Cancel::AirJump,
       .strikeFrame = 2,
       .power = 30,
       .hits = 3,
       .voice = 2,
       .clearBelow = kWhileHits,
       .repeatFirst = 4,
       .repeatLast = 5,
       .repeats = 4,
       .end = NormalRow::End::Fall},
  };
  for (const Row& row : kNormals)
    if (row.id == id) return &row;
  return nullptr;
}

bool CharacterQuenda::NormalBody(Tick& tick) {
  switch (action) {
    case 230:
    case 231:
    case 232:
    case 233:
    case 234:
    case 235: RunAttack(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  const NormalRow* row = NormalFind(action);
  if (row == nullptr) return false;
  Normal(tick, *row);
  return true;
}

void CharacterQuenda::Normal(Tick& tick, const NormalRow& row) {
  if (row.footing == NormalRow::Footing::Air) {
    vy += ay;
  } else {
    RunCarry(row.runDecay);
  }
  switch (row.cancel) {
    case NormalRow::Cancel::None: break;
    case NormalRow::Cancel::Contact:
      if (JumpOut(kHitContact)) return;
      break;
    case NormalRow::Cancel::Hit:
      if (JumpOut(kHitHit)) return;
      break;
    case NormalRow::Cancel::AirJump:
      if (AirJumpCancel()) return;
      break;
  }
  if (FrameStarts(row.strikeFrame)) {
    if (row.voice != kRequestNone) voiceRequest = row.voice;
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
    // Stand C's spark.
    if (row.id == 203) {
      tick.desc->spawnSound = 1;
      Spawn(tick, 400, 30, 0, 2);
    }
  }
  if (row.footing == NormalRow::Footing::Air && y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (!Step(tick)) return;
  if (row.clearBelow == kWhileHits ? hitsLeft > 0 : frame < row.clearBelow) hitResult = kHitNone;
  if (row.repeatFirst >= 0) {
    int32_t& count = row.countInB ? actionVarB : actionVarA;
    if (RepeatFrames(row.repeatFirst, row.repeatLast, count, row.repeats) && count == row.hitsOffAt) hitsLeft = 0;
  }
  if (!Ended(tick)) return;
  switch (row.end) {
    case NormalRow::End::Stand: EndStand(); break;
    case NormalRow::End::StandOrCrouch: EndStandOrCrouch(); break;
    case NormalRow::End::Fall: EndFall(); break;
  }
}

// 230..232 out of the run, 233..235 with down: they carry the run's speed
// and leave a trail.
void CharacterQuenda::RunAttack(Tick& tick) {
  const uint16_t id = action;
  AfterimageStart(3);
  groundDashes = 0;
  if (FirstTick() && id != 232) vy = 0;
  switch (id) {
    case 230:
    case 233:
    case 234:
      if (vx < 0) vx = 0;
      break;
    case 231:
    case 235:
      vx -= 0.03;
      if (vx < 0) vx = 0;
      break;
    default:  // 232: a short hop at frame 2 that lands into its last frames
      if (frame == 1) vx -= 0.03;
      if (y < 0) {
        vy += ay;
        if (y + vy > 0) {
          y = 0;
          VelocityClear();
          frame = 11;
          frameTimer = 0;
        }
      }
      break;
  }
  if (id == 231 && JumpOut(kHitHit)) return;
  struct Strike {
    uint16_t frame;
    int16_t power;
    uint8_t sound;
  };
  static constexpr Strike kStrikes[6] = {{1, 5, kSoundLightSwing}, {2, 10, kSoundSwing}, {6, 25, kSoundSwing},
                                         {1, 5, kSoundLightSwing}, {2, 5, kSoundLightSwing}, {2, 5, kSoundLightSwing}};
  const Strike& strike = kStrikes[id - 230];
  if (FrameStarts(strike.frame)) {
    power = static_cast<int16_t>(power + strike.power);
    soundEffectRequest = strike.sound;
    // 232 is armed by its hop instead.
    if (id != 232) hitsLeft = 1;
  }
  if (!Step(tick)) return;
  if (frame < (id == 232 ? 2 : 3)) hitResult = kHitNone;
  if (id == 232 && frame == 2) {
    vx = 1.0;
    vy = -0.9;
    ay = 0.02;
    hitsLeft = 1;
  }
  if (!Ended(tick)) return;
  ActionChange(id <= 232 ? kActionStand : kActionCrouch);
}

// ---------------------------------------------------------------------------
// Throws.

void CharacterQuenda::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // The grab reaches only an opponent on its feet, and only in the tick
  // frame 1 starts.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kGroundThrowHold;
    OpponentHold(kGroundThrowHold, kHeldThrown);
    Effect(tick, kEffectThrowGrab, 37, -42, 2, kRequestNone);
    return;
  }
  if (Step(tick)) hitResult = kHitNone;
  if (!Ended(tick)) return;
  EndStandUpOrCrouch();
  FacingUpdate();
}

void CharacterQuenda::GroundThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  // Shaken eight times, thrown away on the ninth.
  if (FrameStarts(1) && actionVarC == 8) {
    OpponentRelease();
    DamageDeal(1000, 750);
    opponent.SequenceRestart();
    opponent.action = kReactionThrownAway;
    opponent.knockbackX = -1.0;
    opponent.knockbackY = -4.0;
  }
  if (frame >= 15) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      ActionChange(kActionLanding);
      VelocityClear();
      return;
    }
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  RepeatFrames(0, 1, actionVarC, 14);
  if (!Ended(tick)) return;
  ActionChange(kActionStand);
  FacingUpdate();
}

void CharacterQuenda::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    VelocityClear();
    opponent.SequenceRestart();
    opponent.juggleFree = 1;
    SequenceRestart();
    Effect(tick, kEffectThrowGrab, 32, -57, 2, kRequestNone);
    frame = 0;
    frameTimer = 0;
    action = kAirThrowHold;
    OpponentHold(kAirThrowHold, kHeldAirThrown);
    opponent.x = x + 32 * facing;
    opponent.y = y - 57;
    return;
  }
  if (!Step(tick)) return;
  // The catch reaches only in the tick frame 1 starts, and only a free
  // opponent in the air.
  const bool reeling = opponent.action >= 50 && opponent.action <= 149;
  hitsLeft = frame == 1 && opponent.y < 0 && !reeling ? 1 : 0;
  hitResult = kHitNone;
  if (Ended(tick)) {
    // A miss goes on as the jump C, from its frame 2.
    action = kJumpC;
    frame = 2;
  }
}

void CharacterQuenda::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 2;
  // Sixteen turns in the air; thrown down on the ninth.
  if (FrameStarts(2) && actionVarA == 8) {
    OpponentRelease();
    DamageDeal(1100, 500);
    opponent.SequenceRestart();
    opponent.action = kReactionThrownAway;
    opponent.knockbackX = -1.0;
    opponent.knockbackY = -4.0;
  }
  if (frame >= 4) {
    vy += 0.035;
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      ActionChange(kActionLanding);
      return;
    }
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  RepeatFrames(1, 2, actionVarA, 15);
  if (Ended(tick)) FrameLoopLastTwo(tick);
}
