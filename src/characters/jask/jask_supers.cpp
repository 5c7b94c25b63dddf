// Jask's supers: the charging supers, which fill the meter on frames 3 to
// 6 and empty it, the multi-shot supers, which fill it and empty it at
// every shot, and the secret super that answers a just guard with a hold.
#include <algorithm>
#include <cmath>

#include "character/sound_ids.h"
#include "characters/jask/character_jask.h"
#include "context/game_context.h"

namespace {

constexpr uint8_t kDarken = 176;
constexpr int32_t kLongDarken = 164;

// A charging super: its charge a tick and the frame it resumes at, its
// flash (frame, cost, effect, where, sound, darkening), what the flash
// arms, the frame changes' hit result, and its loop (a step reaching
// loopTo + 1 goes back to loopBack while the count is below loops).
struct ChargingSuper {
  uint16_t id;
  int32_t charge;
  uint16_t resume;
  uint16_t flashFrame;
  int32_t cost;
  uint16_t effect;
  int16_t effectDy;
  int16_t effectDx;
  uint8_t sound;
  int32_t darken;
  int16_t hits;  // 0: none armed
  bool clears;   // VelocityClear at the flash
  bool roars;
  bool camera;   // CameraBiasY every tick
  int32_t frameResult;
  uint16_t loopTo;
  uint16_t loopBack;
  int32_t loops;
};

constexpr ChargingSuper kChargingSupers[] = {
    {300, 100, 8, 13, 1000, sfx::kSuperFlashEffect1, -100, 0, 19, 3, 5, true, false, false, 3, 17, 17, 3},
    {301, 100, 7, 13, 2000, sfx::kSuperFlashEffect2, -100, 0, 5, 3, 5, true, false, false, 3, 18, 16, 8},
    {302, 100, 7, 13, 3000, sfx::kSuperFlashEffect3, -43, 0, 64, kLongDarken, 0, false, true, true, 0, 0, 0, 0},
    {303, 100, 8, 13, 1000, sfx::kSuperFlashEffect1, -100, 0, 19, 3, 5, true, false, false, 3, 0, 0, 0},
    {304, 150, 8, 9, 2000, sfx::kSuperFlashEffect2, -64, -14, 5, 3, 5, true, false, false, 3, 0, 0, 0},
    {305, 100, 7, 9, 3000, sfx::kSuperFlashEffect3, -43, 0, 64, 3, 0, false, true, true, 0, 0, 0, 0},
    {309, 150, 8, 9, 2000, sfx::kSuperFlashEffect2, -64, -14, 5, 3, 0, true, false, false, 3, 0, 0, 0},
    {312, 150, 8, 13, 1000, sfx::kSuperFlashEffect1, -64, -14, 19, 3, 0, true, false, false, 3, 0, 0, 0},
    {313, 150, 8, 9, 2000, sfx::kSuperFlashEffect2, -64, -14, 5, 3, 0, true, false, false, 3, 0, 0, 0},
    {314, 100, 7, 8, 3000, sfx::kSuperFlashEffect3, -43, 0, 64, kLongDarken, 1, false, true, true, 0, 0, 0, 0},
};

const ChargingSuper* ChargingFind(uint16_t id) {
  for (const ChargingSuper& s : kChargingSupers) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

constexpr int32_t kShotCharge = 200;
constexpr int32_t kShotsApart = 30;
constexpr int32_t kShotPasses = 9;  // returns to frame 16 after the first pass

// The top super's falling objects: the first this long after the arming.
constexpr int32_t kFallFirst = 600;

constexpr uint16_t kHeldSecret = 107;
constexpr uint16_t kHeldCarried = 100;
constexpr uint16_t kReactionDropped = 59;

// Where the hold carries the opponent, at the step into each frame: x
// along the facing from jask, y above the ground.
struct Carry {
  uint16_t frame;
  int16_t dx;
  int16_t y;
};
constexpr Carry kCarries[] = {{4, 55, -61}, {5, 46, -74}, {6, 33, -86}, {7, 32, -87}, {8, 31, -87}};

}  // namespace

bool CharacterJask::SuperBody(Tick& tick) {
  if (ChargingFind(action) != nullptr) {
    ChargeSuper(tick);
    return true;
  }
  switch (action) {
    case 306:
    case 307:
    case 308: MultiShot(tick); return true;
    case kSecretSuper: Secret(tick); return true;
    case kSecretHold: SecretHold(tick); return true;
    default: return false;
  }
}

void CharacterJask::Flash(Tick& tick, int32_t cost, uint16_t effect, int dx, int dy, uint8_t sound,
                          int32_t darkenFrames) {
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - cost);
  ScreenDarkenSet(kDarken, darkenFrames);
  tick.desc->protect = 1;
  EffectOffset(tick, effect, dx, dy, 2, 1, sound);
}

void CharacterJask::ChargeSuper(Tick& tick) {
  const ChargingSuper& s = *ChargingFind(action);
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    voiceRequest = 0;
  }
  if (s.camera) CameraBiasY(50, 3);
  if (action == 305 && frame > 13) gameContext->BackdropTimerSet(15);
  if (FrameStarts(s.flashFrame)) {
    Flash(tick, s.cost, s.effect, s.effectDx, s.effectDy, s.sound, s.darken);
    if (s.hits > 0) hitsLeft = s.hits;
    if (s.clears) VelocityClear();
    if (s.roars) soundEffectRequest = sfx::kRoar;
  }
  if (FrameStarts(s.resume)) {
    groundDashes = 0;
    VelocityClear();
  }
  if (frame >= 3 && frame <= 6) {
    privateMeter += s.charge;
    if (privateMeter >= kMeterFull) {
      privateMeter = 0;
      frame = s.resume;
      frameTimer = 0;
      return;
    }
  }
  ChargeAura(tick);
  // Every spawn of a super is protected unless it says otherwise.
  switch (action) {
    case 300:
      if (FrameStarts(16)) voiceRequest = 29;
      break;
    case 301:
      if (FrameStarts(15)) SpawnAt(tick, kRiser, 40, -40, 2, 1, 1);
      break;
    case 302:
      if (FrameStarts(16)) {
        tick.desc->movesInFreeze = 1;
        SpawnAt(tick, kQuakeMaker, 0, 0, 2, 1, 1);
      }
      break;
    case 303:
      if (FrameStarts(14)) SpawnAt(tick, kDiver, 0, -110, 2, 1, 1);
      break;
    case 304:
      if (FrameStarts(13)) {
        SpawnAt(tick, kPillar, 60, 0, 2, 1, 1);
        SpawnAt(tick, kPillar, 45, 10, 2, 1, 1);
        SpawnAt(tick, kPillar, 75, -10, 2, 1, 1);
        SpawnAt(tick, kDiverBlast, 60, 0, 2, 1, 1);
        ScreenShake(4, 0);
      }
      break;
    case 305:
      // Each pass through frame 13 throws one more and arms one more fall.
      if (FrameStarts(13)) {
        SpawnAt(tick, kRocket, 10, -55, 2, 1, 1);
        ++fallCount;
        fallTimer = kFallFirst;
        fallSide = facing;
      }
      break;
    case 309:
      if (FrameStarts(12)) {
        SpawnAt(tick, kFieldMaker, 0, 0, 2, 1, 1);
        voiceRequest = 18;
      }
      break;
    case 312:
      if (FrameStarts(17)) {
        SpawnAt(tick, kRoller, 30, 0, 2, 1, 1);
        voiceRequest = 17;
      }
      break;
    case 313:
      if (FrameStarts(12)) {
        SpawnAt(tick, kBurster, 0, -60, 2, 1, 1);
        voiceRequest = 15;
      }
      break;
    case 314:
      if (FrameStarts(13)) SpawnAt(tick, kRain, 0, 0, 2, 1, 1);
      break;
    default: break;
  }
  bool ended;
  if (!Step(tick, ended)) return;
  hitResult = s.frameResult;
  // The charge goes round until the meter completes it.
  if (frame == 7) {
    frame = 3;
    return;
  }
  if (action == 300 && frame == 16) SpawnAt(tick, kChargeWave, 75, 0, 2, 1, 0);
  if (s.loops > 0 && frame == s.loopTo + 1 && actionVarA < s.loops) {
    frame = s.loopBack;
    ++actionVarA;
  }
  if (action == 305) {
    if (frame == 12 && actionVarC < 8) {
      frame = 10;
      ++actionVarC;
    }
    if (frame == 17 && actionVarB < 5) {
      frame = 13;
      ++actionVarB;
    }
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterJask::MultiShot(Tick& tick) {
  const int level = action - 305;  // 1..3
  static constexpr int32_t kInvulnerable[3] = {15, 45, 180};
  static constexpr uint8_t kFlashSound[3] = {19, 5, 64};
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    voiceRequest = 0;
  }
  if (level == 3 && frame >= 3) gameContext->BackdropTimerSet(15);
  if (FrameStarts(2)) {
    Flash(tick, 1000 * level, static_cast<uint16_t>(sfx::kSuperFlashEffect1 + level - 1), 0, -50,
          kFlashSound[level - 1], 3);
    hitsLeft = 5;
    VelocityClear();
    if (level == 3) soundEffectRequest = sfx::kRoar;
  }
  if (FrameStarts(6)) {
    groundDashes = 0;
    VelocityClear();
  }
  if (frame >= 3 && frame <= 12) privateMeter = std::min(privateMeter + kShotCharge, kMeterFull);
  if (frame >= 16 && frame <= 18) --actionVarB;
  // Up to 3, 4 or 5 shots 30 ticks apart, each emptying the meter.
  if (frame >= 16 && actionVarB < 1 && actionVarC < level + 2) {
    privateMeter = 0;
    voiceRequest = 14;
    SpawnAt(tick, static_cast<uint16_t>(kHomingFirst + level - 1), 30, -40, 2, 1, 1);
    actionVarB = kShotsApart;
    ++actionVarC;
  }
  bool ended;
  if (!Step(tick, ended)) return;
  hitResult = kHitHit;
  if (frame == 16) invulnTimer = static_cast<int16_t>(kInvulnerable[level - 1]);
  if (frame == 19 && actionVarA < kShotPasses) {
    frame = 16;
    ++actionVarA;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterJask::Secret(Tick& tick) {
  CameraBiasY(50, 3);
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    voiceRequest = 0;
    freezeOpponent = 120;
    hitsLeft = 1;
    power = static_cast<int16_t>(power - 3000);
    ScreenDarkenSet(kDarken, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, 0, -43, 2, 1, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    tick.desc->action = sfx::kSecretFlashEffect;
    gameContext->EffectSpawn(*tick.desc);
  }
  if (frame == 7 && hitResult == kHitHit) {
    // The hold goes on from the grab's timer, without a restart.
    action = kSecretHold;
    frame = 0;
    opponent.VelocityClear();
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.action = kHeldSecret;
    return;
  }
  bool ended;
  if (Step(tick, ended)) {
    hitResult = kHitNone;
    // Only an opponent on the ground is grabbed.
    if (frame == 7) hitsLeft = opponent.y == 0 ? 1 : 0;
  }
  if (ended) ActionChange(kActionStand);
}

bool CharacterJask::BlowLive() const {
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (objectActive[i] != 0 && objects[i].action == kSecretBlow) return true;
  }
  return false;
}

void CharacterJask::SecretHold(Tick& tick) {
  CameraBiasY(50, 3);
  if (FirstTick()) voiceRequest = 27;
  CharacterBase& opponent = Opponent();
  // It lies on its first frame while the hold lasts.
  if (frame >= 18 && opponent.action == kActionLying) opponent.frameTimer = 0;
  bool ended;
  if (!Step(tick, ended)) return;
  hitResult = kHitNone;
  // Frames 8 to 10 go round until the blow has struck; with the blow gone
  // from the ring before it could strike, the hold goes on without it.
  if (frame == 11 && actionVarA == 0 && BlowLive()) {
    frame = 8;
    return;
  }
  for (const Carry& c : kCarries) {
    if (c.frame != frame) continue;
    opponent.x = x + c.dx * facing;
    opponent.y = c.y;
    opponent.action = kHeldCarried;
  }
  if (frame == 7) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kSecretBlow;
    desc.x = 0;
    desc.y = 200;
    desc.screenFixed = 1;
    desc.facing = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.protect = 1;
    desc.movesInFreeze = 1;
    ObjectSpawn(desc);
  }
  if (frame == 17) {
    opponent.hitStop = 0;
    opponent.action = kReactionDropped;
    opponent.y = -20;
    opponent.ay = 0.035;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}
