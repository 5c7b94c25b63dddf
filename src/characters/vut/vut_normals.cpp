// Vut's normals and dash attacks, one set per stance (the scripts do not
// read the stance: the move selection starts the ids of the current one).
//
// A ground normal started while the run's momentum lasts slides forward and
// slows down; most can be left by a jump once they have connected, the air
// ones by an air jump. Those that share one shape are tables; the sweep, the
// lunge, the dive with its landing and the sliding dash sweep have bodies of
// their own.
#include <algorithm>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"

using vut::kActionDiveLanding;

namespace {

constexpr uint8_t kVoiceDive = 3;

constexpr uint16_t kActionSweep = 206;
constexpr uint16_t kActionDive = 223;
constexpr uint16_t kActionLunge = 225;
constexpr uint16_t kActionDashSweep = 235;

}  // namespace

namespace vut {

// What hit result lets a normal be left by a jump.
enum class NormalJump : uint8_t { None, Contact, Clean };

// How a normal strikes again: once; 205's frames 3 and 4 four times; 216's
// and 241's frames 7 and 8 twice or four times; 209's frames 4 and 5 twice.
enum class Repeat : uint8_t { None, CrouchB, CrouchC, AirC, DashDownC };

enum class NormalFinish : uint8_t { Stand, StandOrCrouch, Crouch };

}  // namespace vut

using vut::NormalJump;
using vut::NormalFinish;
using vut::Repeat;

struct CharacterVut::GroundNormalRow {
  uint16_t id = 0;
  double slide = 0.06;  // the run's momentum lost per tick
  NormalJump jumpOut = NormalJump::None;
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  int16_t hits = 1;
  // The swing's sound once more on the first tick of this frame (-1: none).
  int soundAgainFrame = -1;
  int clearBelow = 0;
  NormalFinish end = NormalFinish::Stand;
  Repeat repeat = Repeat::None;
};

struct CharacterVut::AirNormalRow {
  uint16_t id = 0;
  NormalJump jumpOut = NormalJump::Contact;
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  int16_t hits = 1;
  int clearBelow = 0;
  Repeat repeat = Repeat::None;
};

struct CharacterVut::DashAttackRow {
  uint16_t id = 0;
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  int16_t hits = 1;
  int clearBelow = 0;
  NormalFinish end = NormalFinish::Stand;
  bool facingUpdate = false;
  NormalJump jumpOut = NormalJump::None;
  Repeat repeat = Repeat::None;
};

bool CharacterVut::NormalBody(Tick& tick) {
  using G = GroundNormalRow;
  using A = AirNormalRow;
  using D = DashAttackRow;
  static const G kGround[] = {
      // Stance 0.
      {.id = 200, .jumpOut = NormalJump::Contact, .strikeFrame = 2, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 201, .jumpOut = NormalJump::Contact, .strikeFrame = 1, .power = 15, .sound = sfx::kSwing, .clearBelow = 4},
      {.id = 202,
       .slide = 0.03,
       .jumpOut = NormalJump::Clean,
       .strikeFrame = 2,
       .power = 15,
       .sound = sfx::kSwing,
       .clearBelow = 4},
      {.id = 203, .jumpOut = NormalJump::Clean, .strikeFrame = 3, .power = 35, .sound = sfx::kSwing, .clearBelow = 6},
      {.id = 204,
       .jumpOut = NormalJump::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .end = NormalFinish::StandOrCrouch},
      {.id = 205,
       .jumpOut = NormalJump::Clean,
       .strikeFrame = 2,
       .power = 13,
       .sound = sfx::kSwing,
       .hits = 99,
       .soundAgainFrame = 3,
       .end = NormalFinish::StandOrCrouch,
       .repeat = Repeat::CrouchB},
      // Stance 1.
      {.id = 210, .jumpOut = NormalJump::Contact, .strikeFrame = 2, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 211, .jumpOut = NormalJump::Clean, .strikeFrame = 1, .power = 15, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 212, .slide = 0.03, .strikeFrame = 2, .power = 15, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 213, .strikeFrame = 3, .power = 35, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 228, .jumpOut = NormalJump::Clean, .strikeFrame = 4, .power = 15, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 214,
       .jumpOut = NormalJump::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .end = NormalFinish::StandOrCrouch},
      {.id = 215,
       .jumpOut = NormalJump::Contact,
       .strikeFrame = 2,
       .power = 13,
       .sound = sfx::kSwing,
       .soundAgainFrame = 3,
       .clearBelow = 3,
       .end = NormalFinish::StandOrCrouch},
      {.id = 216,
       .slide = 0.04,
       .strikeFrame = 2,
       .power = 25,
       .sound = sfx::kSwing,
       .hits = 7,
       .end = NormalFinish::StandOrCrouch,
       .repeat = Repeat::CrouchC},
  };
  static const A kAir[] = {
      {.id = 207, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 208, .strikeFrame = 1, .power = 13, .sound = sfx::kSwing, .clearBelow = 4},
      {.id = 209, .strikeFrame = 2, .power = 30, .sound = sfx::kSwing, .hits = 3, .repeat = Repeat::AirC},
      {.id = 217, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 218, .strikeFrame = 1, .power = 13, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 219, .strikeFrame = 2, .power = 30, .sound = sfx::kSwing, .clearBelow = 3},
      {.id = 227, .jumpOut = NormalJump::Clean, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 229, .strikeFrame = 2, .power = 30, .sound = sfx::kSwing, .clearBelow = 3},
  };
  static const D kDash[] = {
      {.id = 230, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3},
      {.id = 231, .strikeFrame = 1, .power = 10, .sound = sfx::kSwing, .clearBelow = 4, .jumpOut = NormalJump::Clean},
      {.id = 232, .strikeFrame = 1, .power = 10, .sound = sfx::kSwing, .clearBelow = 2},
      {.id = 233, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalFinish::Crouch},
      {.id = 234,
       .strikeFrame = 0,
       .power = 13,
       .sound = sfx::kSwing,
       .clearBelow = 2,
       .end = NormalFinish::StandOrCrouch,
       .facingUpdate = true},
      {.id = 236, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalFinish::Crouch},
      {.id = 237, .strikeFrame = 1, .power = 10, .sound = sfx::kSwing, .clearBelow = 4},
      {.id = 238, .strikeFrame = 1, .power = 10, .sound = sfx::kSwing, .clearBelow = 6},
      {.id = 239, .strikeFrame = 1, .power = 5, .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalFinish::Crouch},
      {.id = 240, .strikeFrame = 1, .power = 10, .sound = sfx::kSwing, .clearBelow = 4, .end = NormalFinish::Crouch},
      {.id = 241,
       .strikeFrame = 2,
       .power = 25,
       .sound = sfx::kSwing,
       .hits = 7,
       .end = NormalFinish::Crouch,
       .facingUpdate = true,
       .repeat = Repeat::DashDownC},
  };

  switch (action) {
    case kActionSweep: Sweep(tick); return true;
    case kActionDive: Dive(tick); return true;
    case kActionDiveLanding: DiveLanding(tick); return true;
    case kActionLunge: Lunge(tick); return true;
    case kActionDashSweep: DashSweep(tick); return true;
    default: break;
  }
  for (const G& row : kGround) {
    if (row.id == action) {
      GroundNormal(tick, row);
      return true;
    }
  }
  for (const A& row : kAir) {
    if (row.id == action) {
      AirNormal(tick, row);
      return true;
    }
  }
  for (const D& row : kDash) {
    if (row.id == action) {
      DashAttack(tick, row);
      return true;
    }
  }
  return false;
}

void CharacterVut::RunMomentum(double deceleration, bool whileRunning) {
  if (groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (vx > 0 && (groundDashes == 1 || !whileRunning)) {
    vx -= deceleration;
  } else {
    vx = 0;
    groundDashes = 0;
  }
}

void CharacterVut::GroundNormal(const Tick& tick, const GroundNormalRow& row) {
  // 216 keeps sliding whatever the flag says once it moves.
  RunMomentum(row.slide, row.repeat != Repeat::CrouchC);
  switch (row.jumpOut) {
    case NormalJump::None: break;
    case NormalJump::Contact:
      if (JumpCancel(false)) return;
      break;
    case NormalJump::Clean:
      if (JumpCancel(true)) return;
      break;
  }
  if (row.repeat == Repeat::CrouchC && FirstTick()) hitsLeft = row.hits;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    if (row.repeat != Repeat::CrouchC) hitsLeft = row.hits;
  }
  if (row.soundAgainFrame >= 0 && FrameStarts(row.soundAgainFrame)) soundEffectRequest = row.sound;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    switch (row.repeat) {
      case Repeat::CrouchB:
        // Frames 3 and 4 strike four times in all.
        if (hitsLeft >= 1) hitResult = 0;
        if (frame == 5 && actionVarA < 3) {
          ++actionVarA;
          frame = 3;
        }
        break;
      case Repeat::CrouchC:
        if (hitsLeft >= 1) hitResult = 0;
        if (frame == 9 && actionVarA == 0) {
          actionVarA = 1;
          frame = 7;
        }
        break;
      default:
        if (frame < row.clearBelow) hitResult = 0;
        break;
    }
  }
  if (frame < tick.frameCount) return;
  if (row.end == NormalFinish::StandOrCrouch) {
    EndStandOrCrouch();
  } else {
    EndStand();
  }
}

// The stance-1 air normals turn to the opponent before an air jump out of
// them; the stance-0 ones jump the way they face.
bool CharacterVut::StanceOneAirJumpCancel(bool cleanOnly) {
  if (stickY != -1 || frame < 1) return false;
  if (cleanOnly ? hitResult != kHitHit : hitResult < kHitContact) return false;
  if (airActions != 0) return false;
  FacingUpdate();
  ++airActions;
  ActionChange(stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp);
  hitResult = 0;
  return true;
}

void CharacterVut::AirNormal(const Tick& tick, const AirNormalRow& row) {
  vy += ay;
  const bool stanceOne = row.id >= 210;
  if (stanceOne) {
    if (StanceOneAirJumpCancel(row.jumpOut == NormalJump::Clean)) return;
  } else if (AirJumpCancel()) {
    return;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (row.repeat == Repeat::AirC) {
      // Frames 4 and 5 strike twice.
      if (hitsLeft >= 1) hitResult = 0;
      if (frame == 6 && actionVarA == 0) {
        actionVarA = 1;
        frame = 4;
      }
    } else if (frame < row.clearBelow) {
      hitResult = 0;
    }
  }
  if (frame >= tick.frameCount) EndFall();
}

// Started out of the run while it still moves at 1.7.
void CharacterVut::DashAttack(const Tick& tick, const DashAttackRow& row) {
  AfterimageStart(3);
  vx -= 0.032;
  if (vx < 0) vx = 0;
  groundDashes = 0;
  if (row.jumpOut == NormalJump::Clean && JumpCancel(true)) return;
  if (row.repeat == Repeat::DashDownC) {
    if (FirstTick()) hitsLeft = row.hits;
  } else if (FirstTick()) {
    vy = 0;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    if (row.repeat != Repeat::DashDownC) hitsLeft = row.hits;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (row.repeat == Repeat::DashDownC) {
      // Frames 7 and 8 strike four times.
      if (hitsLeft >= 1) hitResult = 0;
      if (frame == 9 && actionVarA < 3) {
        ++actionVarA;
        frame = static_cast<uint16_t>(frame - 2);
      }
    } else if (frame < row.clearBelow) {
      hitResult = 0;
    }
  }
  if (frame < tick.frameCount) return;
  if (row.facingUpdate) FacingUpdate();
  switch (row.end) {
    case NormalFinish::Stand: ActionChange(kActionStand); break;
    case NormalFinish::StandOrCrouch: StandOrCrouch(); break;
    case NormalFinish::Crouch: ActionChange(kActionCrouch); break;
  }
}

// 206: a sliding sweep; the run's speed carries into it.
void CharacterVut::Sweep(const Tick& tick) {
  groundDashes = 0;
  if (FrameStarts(2)) {
    vx += 1.7;
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (vx > 0) {
    vx -= 0.035;
  } else {
    vx = 0;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  FacingUpdate();
  ActionChange(kActionCrouch);
}

// 225: a lunge forward; its hit result stays for the whole move.
void CharacterVut::Lunge(const Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ax = 0;
    hitsLeft = 1;
  }
  if (FrameStarts(3)) {
    vx = 2.0;
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
  }
  vx = std::max(0.0, vx - 0.05);
  bool ended;
  Advance(tick, ended);
  if (ended) StandOrCrouch();
}

// 223: a dive forward and down that speeds up until it lands.
void CharacterVut::Dive(const Tick& tick) {
  if (FirstTick()) VelocityClear();
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 2) {
      vx = 1.0;
      vy = 1.0;
      ay = 0;
      voiceRequest = kVoiceDive;
      power = static_cast<int16_t>(power + 20);
      hitsLeft = 1;
    }
    if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
  }
  if (y < 0 && vx > 0) {
    vx += 0.035;
    vy += 0.035;
  }
  if (y + vy >= 0) {
    y = 0;
    vy = 0;
    ActionChange(kActionDiveLanding);
  }
}

// 224: the dive's landing counts as a hit, so any move whose rank allows it
// may follow.
void CharacterVut::DiveLanding(const Tick& tick) {
  vy = 0;
  hitResult = kHitHit;
  vx = std::max(0.0, vx - 0.08);
  bool ended;
  Advance(tick, ended);
  if (ended) StandOrCrouch();
}

// 235: the dash's sliding sweep, with a push of its own at frame 2.
void CharacterVut::DashSweep(const Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  if (FirstTick()) {
    ax = 0;
    hitsLeft = 1;
  }
  if (FrameStarts(2)) {
    soundEffectRequest = sfx::kLightSwing;
    vx = 2.3;
  }
  if (vx > 0) {
    vx -= 0.03;
  } else {
    vx = 0;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) ActionChange(kActionStand);
}
