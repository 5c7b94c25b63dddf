// Nuspa's specials, 250..284, the same in both forms: the dash strikes, the
// rising strikes, the ground bursts and the command grab. The stronger
// variants run the plain variant's body with their own numbers; which one
// starts, and what it costs, is the move selection's business.
#include <algorithm>
#include <cmath>

#include "characters/nuspa/character_nuspa.h"

namespace {

constexpr uint8_t kSoundHeat = 11;
constexpr uint8_t kVoiceDashStrike = 2;
constexpr uint8_t kVoiceRising = 3;
constexpr uint8_t kVoiceGrab = 4;
constexpr uint8_t kVoiceGrabBlow = 5;

bool HeatVersion(uint16_t id) {
  return id == 255 || id == 267 || id == 270 || id == 258 || id == 273 || id == 277;
}

// The rising strikes' take-off and the recovery each lands in.
struct Rise {
  uint16_t id;
  double vx;
  double vy;
  uint16_t landing;
};
constexpr Rise kRises[] = {
    {256, 1.1, -1.5, 259}, {257, 1.4, -1.5, 259}, {258, 1.7, -1.2, 259}, {272, 1.6, -1.3, 274},
    {273, 1.7, -1.1, 274}, {276, 1.7, -1.1, 278}, {277, 1.7, -1.0, 278},
};

const Rise& RiseOf(uint16_t id) {
  for (const Rise& r : kRises)
    if (r.id == id) return r;
  return kRises[0];
}

}  // namespace

bool CharacterNuspa::SpecialBody(Tick& tick) {
  switch (action) {
    case 253:
    case 254:
    case 255:
    case 266:
    case 267:
    case 269:
    case 270: DashStrike(tick); return true;
    case 256:
    case 257:
    case 258:
    case 272:
    case 273:
    case 276:
    case 277: RisingStrike(tick); return true;
    case 259:
    case 274:
    case 278: RisingLanding(tick); return true;
    case 250:
    case 251:
    case 252:
    case 279:
    case 280:
    case 281:
    case 282:
    case 283:
    case 284: GroundBurst(tick); return true;
    case kCommandGrab: CommandGrab(tick); return true;
    case kCommandGrabHold: CommandGrabHold(tick); return true;
    default: return false;
  }
}

// A run at the opponent that strikes once it is close; a run that did not
// get close by its frame 7 runs once more from the start.
void CharacterNuspa::DashStrike(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    groundDashes = 0;
    vy = 0;
    vx = 2.5;
    hitsLeft = id == 266 ? 2 : id == 269 ? 3 : 1;
    if (HeatVersion(id)) {
      HeatCost();
      Effect(tick, sfx::kHeatGlow, 0, -50, 2, kSoundHeat);
    }
  }
  if (FrameStarts(4)) actionVarA = 1;
  if (FrameStarts(10)) {
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + 35);
    tick.desc->protect = 1;
    Spawn(tick, kStrikeBurst, 0, y, 2);
    voiceRequest = kVoiceDashStrike;
  }
  if (frame > 11) vx = std::max(0.0, vx - 0.045);
  const CharacterBase& opponent = Opponent();
  if (actionVarA == 1 && frame < 8 && (opponent.x - x) * facing < 150) {
    frameTimer = 0;
    frame = 8;
    return;
  }
  if (!Step(tick)) return;
  const int clearedTo = id == 266 || id == 269 ? 13 : 2;
  if (frame >= 1 && frame <= clearedTo) hitResult = kHitNone;
  if (frame == 8 && actionVarB < 1) {
    frame = 0;
    ++actionVarB;
  }
  if (Ended(tick)) ActionChange(kActionStand);
}

// A leap forward and up, ended only by the landing.
void CharacterNuspa::RisingStrike(Tick& tick) {
  const Rise& rise = RiseOf(action);
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    hitsLeft = 1;
    if (HeatVersion(action)) {
      HeatCost();
      Effect(tick, sfx::kHeatGlow, 0, -50, 2, kSoundHeat);
    }
  }
  if (FrameStarts(3)) {
    vx = rise.vx;
    vy = rise.vy;
    ay = 0.025;
  }
  if (y < 0) {
    vy += ay;
    if (y + vy >= 0) {
      y = 0;
      VelocityClear();
      SequenceRestart();
      action = rise.landing;
      return;
    }
  }
  if (FrameStarts(9)) {
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + 35);
    tick.desc->protect = 1;
    Spawn(tick, kRisingSpark, 0, y, 2);
    voiceRequest = kVoiceRising;
  }
  if (Step(tick) && frame <= 2) hitResult = kHitNone;
  if (Ended(tick)) FrameLoopLastTwo(tick);
}

void CharacterNuspa::RisingLanding(Tick& tick) {
  if (FirstTick()) VelocityClear();
  Step(tick);
  if (Ended(tick)) ActionChange(kActionStand);
}

// A burst out of the ground ahead, farther with a stronger button; the
// stock decides what the burst sends up.
void CharacterNuspa::GroundBurst(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (frame == 5) {
    // By button: the distance; by variant: the launcher.
    const int button = action <= 252 ? action - 250 : (action - 279) % 3;
    const uint16_t launcher = action <= 252 ? kLauncherPlain : action <= 281 ? kLauncherEnhanced : kLauncherStrongest;
    const int distance = 60 * (button + 1);
    tick.desc->protect = 1;
    Spawn(tick, kGroundFlash, distance, 0.0, 2);
    Spawn(tick, launcher, distance, 0.0, 2);
    ScreenShake(2, 0);
  }
  if (Ended(tick)) ActionChange(kActionStand);
}

// 263: a grab of one tick on frame 2, on an opponent on the ground.
void CharacterNuspa::CommandGrab(Tick& tick) {
  if (GrabTaken(kCommandGrabHold, kHeldGrabbed)) {
    Effect(tick, sfx::kSpark, 37, -42, 2);
    // The hold's step runs on this tick.
    HoldStep(tick);
    return;
  }
  if (Step(tick)) hitResult = kHitNone;
  if (Ended(tick)) EndStand();
}

// 264: the opponent frozen and shaken until frame 12 lets it go with a
// blow that throws drops.
void CharacterNuspa::CommandGrabHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FrameStarts(3)) {
    opponent.hitStop = 1500;
    Effect(tick, sfx::kSpark, 43, -46, 2);
    DamageDeal(250, 1000.0);
    opponent.SequenceRestart();
    opponent.action = kHeldShaken;
    opponent.x = x + 40 * facing;
    voiceRequest = kVoiceGrab;
  }
  if (FrameStarts(7)) {
    tick.desc->blendMode = 0;
    ObjectAt(tick, kSparkSmall, 43, -46, 1);
  }
  if (frame == 12 && frameTimer == 90) {
    opponent.hitStop = 0;
    tick.desc->blendMode = 2;
    ObjectAt(tick, kBlowBurst, 43, -46, 1);
    DamageDeal(500, 700.0);
    OpponentThrow(kThrown, -0.8, -2.8);
    tick.desc->blendMode = 0;
    ObjectAt(tick, kSparkBlow, 43, -46, 1);
    // A second the other way, from the same place.
    tick.desc->facing = static_cast<int8_t>(-facing);
    ObjectSpawn(*tick.desc);
    voiceRequest = kVoiceGrabBlow;
    ScreenShake(4, 0);
  }
  HoldStep(tick);
}
