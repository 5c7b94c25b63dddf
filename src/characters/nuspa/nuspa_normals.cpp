// Nuspa's normals, its dash attacks and its two throws, the same in both
// forms (the dash down C's air jump excepted).
//
// The ground normals slide on out of the run while its momentum lasts; the
// air normals keep the jump's arc and land the moment they reach the
// ground. The throws carry the opponent themselves and deal their damage
// on their own frames.
#include <cmath>
#include <cstdint>

#include "characters/nuspa/character_nuspa.h"

namespace {

constexpr uint8_t kVoiceThrow = 0;
constexpr uint8_t kVoiceAirThrow = 5;

// The frames whose entry lets the attack connect again, as a bit per frame.
constexpr uint32_t Frames(std::initializer_list<int> frames) {
  uint32_t bits = 0;
  for (int f : frames) bits |= uint32_t{1} << f;
  return bits;
}

}  // namespace

struct CharacterNuspa::NormalRow {
  // How it moves: sliding on with a run's momentum, on the jump's arc, or
  // the two strong ground normals' own lunges.
  enum class Motion : uint8_t { Slide, Air, StandingLunge, CrouchingLunge };
  // The way out by jumping: none, after any contact, after a hit, an air
  // jump after any contact.
  enum class Cancel : uint8_t { None, Contact, Hit, AirJump };
  enum class End : uint8_t { Stand, StandOrCrouch, Fall };

  uint16_t id = 0;
  Motion motion = Motion::Slide;
  Cancel cancel = Cancel::None;
  // The far B looks for its way out before it slides.
  bool cancelFirst = false;
  // It strikes on the first tick of these frames (-1: none).
  int16_t strikeFrame = 0;
  int16_t strikeAgain = -1;
  int16_t power = 0;
  uint8_t sound = 0;
  int16_t hits = 1;
  // Entering these frames lets it connect again (or every frame while a
  // hit is left).
  uint32_t clearFrames = 0;
  bool clearWhileArmed = false;
  End end = End::Stand;
};

namespace {

using Row = CharacterNuspa::NormalRow;

constexpr Row kNormals[] = {
    // Stand A, close B, far B, stand C.
    {.id = 200, .cancel = Row::Cancel::Contact, .strikeFrame = 1, .power = 5, .sound = 21, .clearFrames = Frames({1, 2})},
    {.id = 201, .cancel = Row::Cancel::Hit, .strikeFrame = 1, .power = 15, .sound = 20, .clearFrames = Frames({1, 2, 3})},
    {.id = 202,
     .cancel = Row::Cancel::Hit,
     .cancelFirst = true,
     .strikeFrame = 4,
     .power = 15,
     .sound = 20,
     .clearFrames = Frames({1})},
    {.id = 203, .motion = Row::Motion::StandingLunge, .cancel = Row::Cancel::Contact, .strikeFrame = 2, .power = 35, .sound = 20},
    // Crouch A, B, C.
    {.id = 204,
     .cancel = Row::Cancel::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = 21,
     .clearFrames = Frames({1, 2}),
     .end = Row::End::StandOrCrouch},
    {.id = 205,
     .cancel = Row::Cancel::Contact,
     .strikeFrame = 2,
     .power = 13,
     .sound = 20,
     .clearFrames = Frames({1, 2, 3}),
     .end = Row::End::StandOrCrouch},
    {.id = 206,
     .motion = Row::Motion::CrouchingLunge,
     .strikeFrame = 2,
     .power = 25,
     .sound = 20,
     .clearFrames = Frames({1}),
     .end = Row::End::StandOrCrouch},
    // Jump A, B (twice), C (three hits).
    {.id = 207,
     .motion = Row::Motion::Air,
     .cancel = Row::Cancel::AirJump,
     .strikeFrame = 2,
     .power = 5,
     .sound = 21,
     .clearFrames = Frames({1, 2}),
     .end = Row::End::Fall},
    {.id = 208,
     .motion = Row::Motion::Air,
     .cancel = Row::Cancel::AirJump,
     .strikeFrame = 1,
     .strikeAgain = 5,
     .power = 7,
     .sound = 20,
     .clearFrames = Frames({1, 5}),
     .end = Row::End::Fall},
    {.id = 209,
     .motion = Row::Motion::Air,
     .cancel = Row::Cancel::AirJump,
     .strikeFrame = 2,
     .power = 30,
     .sound = 20,
     .hits = 3,
     .clearWhileArmed = true,
     .end = Row::End::Fall},
};

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1; missed, it goes on as the jump C from its frame 1.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 1,
                                           .missAction = CharacterNuspa::kJumpC,
                                           .hold = CharacterNuspa::kAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = CharacterNuspa::kHeldPose,
                                           .effectDx = 39,
                                           .effectDy = -75,
                                           .heldDx = 39,
                                           .heldDy = -75};

}  // namespace

bool CharacterNuspa::NormalBody(Tick& tick) {
  switch (action) {
    case 230:
    case 231:
    case 232:
    case 233:
    case 234:
    case 235: DashAttack(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  for (const Row& row : kNormals) {
    if (row.id == action) {
      Normal(tick, row);
      return true;
    }
  }
  return false;
}

void CharacterNuspa::Normal(Tick& tick, const NormalRow& row) {
  const auto cancelled = [&] {
    switch (row.cancel) {
      case Row::Cancel::None: return false;
      case Row::Cancel::Contact: return JumpCancel(false);
      case Row::Cancel::Hit: return JumpCancel(true);
      case Row::Cancel::AirJump: return AirJumpCancel();
    }
    return false;
  };
  // The strong normals lunge from their own start: until they strike they
  // slide on with a run's momentum, but stand still without one only by
  // having no speed.
  const auto lungeSlide = [this](double braking) {
    if (vx > 0 && groundDashes == 1) {
      vx -= braking;
    } else {
      vx = 0;
      groundDashes = 0;
    }
  };
  if (row.cancelFirst && cancelled()) return;
  switch (row.motion) {
    case Row::Motion::Slide: MomentumSlide(0.03); break;
    case Row::Motion::Air: vy += ay; break;
    case Row::Motion::StandingLunge:
      if (frame < 2) lungeSlide(0.06);
      break;
    case Row::Motion::CrouchingLunge:
      if (frame < 2) lungeSlide(0.03);
      if (frame > 4) vx = std::max(0.0, vx - 0.035);
      break;
  }
  if (!row.cancelFirst && cancelled()) return;
  if (FrameStarts(row.strikeFrame) || (row.strikeAgain >= 0 && FrameStarts(row.strikeAgain))) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
    if (row.motion == Row::Motion::StandingLunge) vx = 1.0;
    if (row.motion == Row::Motion::CrouchingLunge) vx = 1.5;
  }
  if (row.motion == Row::Motion::StandingLunge) {
    if (vx > 0) vx -= 0.035;
    if (vx < 0) vx = 0;
  }
  if (row.motion == Row::Motion::Air && y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (!Step(tick)) return;
  const bool again = row.clearWhileArmed ? hitsLeft > 0 : frame < 32 && (row.clearFrames >> frame & 1) != 0;
  if (again) hitResult = kHitNone;
  // The crouching C lunges through frames 3 and 4 three times.
  if (row.motion == Row::Motion::CrouchingLunge && frame == 5 && actionVarA < 2) {
    frame = 3;
    ++actionVarA;
  }
  if (!Ended(tick)) return;
  switch (row.end) {
    case Row::End::Stand: EndStand(); break;
    case Row::End::StandOrCrouch: EndStandOrCrouch(); break;
    case Row::End::Fall: EndFall(); break;
  }
}

// 230..232 out of the run, 233..235 with down: they brake the run's speed
// and leave a trail; the down C hops.
void CharacterNuspa::DashAttack(Tick& tick) {
  const uint16_t id = action;
  // In the second form the hop may be left by an air jump after any
  // contact, in the first only after a hit.
  if (id == 235 && (SecondForm() ? AirJumpCancel() : hitResult == kHitHit && AirJumpCancel())) return;
  AfterimageStart(id == 232 ? 1 : 3);
  groundDashes = 0;
  if (id == 231 && JumpCancel(true)) return;
  if (id == 235) {
    if (frame == 0) vx = std::max(0.0, vx - 0.03);
    if (FrameStarts(1)) {
      vy = -1.2;
      vx = 1.0;
    }
    if (y < 0) {
      vy += 0.025;
      if (y + vy > 0) {
        frameTimer = 0;
        frame = 11;
        y = 0;
        VelocityClear();
        return;
      }
    }
  } else {
    vx = std::max(0.0, vx - (id == 232 ? 0.045 : 0.03));
    if (FirstTick() && id != 232) vy = 0;
  }
  struct Strike {
    uint16_t frame;
    int16_t power;
    uint8_t sound;
  };
  static constexpr Strike kStrikes[6] = {{1, 5, 21}, {2, 10, 20}, {4, 25, 20}, {1, 5, 21}, {2, 5, 21}, {3, 10, 21}};
  const Strike& strike = kStrikes[id - 230];
  if (FrameStarts(strike.frame)) {
    power = static_cast<int16_t>(power + strike.power);
    soundEffectRequest = strike.sound;
    hitsLeft = 1;
  }
  if (!Step(tick)) return;
  if (id == 232 ? frame == 1 : frame <= 2) hitResult = kHitNone;
  // Still in the air, the hop keeps to its flying frames.
  if (id == 235 && frame == 11 && y < 0) frame = 9;
  if (!Ended(tick)) return;
  ActionChange(id <= 232 ? kActionStand : kActionCrouch);
}

// 220: a grab of one tick on frame 2, on an opponent on the ground.
void CharacterNuspa::GroundThrow(Tick& tick) {
  if (GrabTaken(kGroundThrowHold, kHeldPose)) {
    CharacterBase& opponent = Opponent();
    opponent.x = x + 25 * facing;
    opponent.y = -68.0;
    CameraBiasY(50, 30);
    Effect(tick, sfx::kSpark, 25, -68, 2);
    // The hold's step runs on this tick.
    HoldStep(tick);
    return;
  }
  if (Step(tick)) hitResult = kHitNone;
  if (!Ended(tick)) return;
  action = stickY == 1 ? kActionCrouch : kActionStandUp;
  FacingUpdate();
  SequenceRestart();
}

void CharacterNuspa::GroundThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 2) CameraBiasY(50, 3);
  if (FrameStarts(1)) {
    opponent.hitStop = 60;
    Effect(tick, sfx::kSpark, 25, -68, 2);
    DamageDeal(900, 750.0);
    voiceRequest = kVoiceThrow;
  }
  if (FrameStarts(2)) {
    OpponentThrow(kThrown, -1.2, -1.0);
    opponent.y = -15.0;
  }
  HoldStep(tick);
}

bool CharacterNuspa::GrabTaken(uint16_t hold, uint16_t pose) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  hitsLeft = FrameStarts(2) && opponent.y == 0 ? 1 : 0;
  if (frame != 2 || hitResult != kHitHit) return false;
  vx = 0;
  vy = 0;
  cornerPush = 0;
  SequenceRestart();
  opponent.SequenceRestart();
  opponent.VelocityClear();
  action = hold;
  opponent.action = pose;
  return true;
}

void CharacterNuspa::HoldStep(const Tick& tick) {
  if (Step(tick)) hitResult = kHitNone;
  if (!Ended(tick)) return;
  action = kActionStand;
  SequenceRestart();
  FacingUpdate();
}

void CharacterNuspa::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 5) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  vy += ay;
  if (y + vy > 0 && frame > 4) {
    VelocityClear();
    SequenceRestart();
    y = 0;
    action = kActionLanding;
    return;
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (frame == 2) {
    opponent.y = y - 70.0;
    opponent.x = x + 42 * facing;
    opponent.action = kHeldHigh;
    opponent.hitStop = 60;
    Effect(tick, kEffectBlow, 42, -72, 2, kSoundBlow);
  }
  if (frame == 5) {
    // Frames 3 and 4 six times, then the throw.
    if (actionVarA < 5) {
      ++actionVarA;
      frame = 3;
      return;
    }
    ScreenShake(4, 0);
    opponent.y = y - 40.0;
    opponent.x = x + 42 * facing;
    opponent.action = kThrown;
    // The damage of the form in force as the throw comes.
    DamageDeal(SecondForm() ? 1400 : 1200, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -2.0;
    opponent.knockbackY = 0.0;
    ay = 0.035;
    vy = -0.5;
    vx = -2.0;
    tick.desc->blendMode = 2;
    ObjectAt(tick, kBlowBurst, 42, -70, 1);
    voiceRequest = kVoiceAirThrow;
  }
  // Down to the ground on its last two frames.
  if (Ended(tick)) FrameLoopLastTwo(tick);
}
