// Trovel's own part of its specials and supers: the poses the companion
// watches (the companion carries the attack out), the projectile specials,
// the supers' flashes and costs, the volleys and the secret super.
#include "characters/trovel/character_trovel.h"

#include "context/game_context.h"

using namespace trovel;

namespace {

bool GroundPose(uint16_t id) { return id >= kStanceToggle && id <= kSpinEx; }
bool AirPose(uint16_t id) { return id >= kAirHopA && id <= kAirSpinEx && id != 268; }
bool ExPose(uint16_t id) {
  return id == kHopEx || id == kLeapEx || id == kSpinEx || id == kAirHopEx || id == kAirLeapEx || id == kAirSpinEx;
}

// The EX glow behind trovel: further back for the ground poses.
constexpr int kExGlowGroundDx = -17;
constexpr int kExGlowDx = -10;
constexpr int kExGlowDy = -56;

// Where the projectiles leave from, off trovel's whole pixel like every
// spawn of its moves.
constexpr int kShotDx = 65;
constexpr int kShotDy = -54;

// The volleys' shots: their ids, the ticks between them and the passes
// of frames 5 to 8 beyond the first, by level.
constexpr uint16_t kVolleyShots[3] = {kObjectVolleyShot1, 441, kObjectVolleyShot3};
constexpr int32_t kVolleyEvery[3] = {30, 21, 12};
constexpr int32_t kVolleyPasses[3] = {3, 5, 7};
constexpr int kVolleyDx = 30;
constexpr int kVolleyDy = -50;

constexpr uint8_t kVoiceVolley = 0;

}  // namespace

bool CharacterTrovel::MoveBody(Tick& tick) {
  const uint16_t id = action;
  if (GroundPose(id) || AirPose(id)) {
    Pose(tick);
    return true;
  }
  if (id >= kShotA && id <= kShotEx) {
    Shot(tick);
    return true;
  }
  if (id >= kJumpSuper1 && id <= kAirStrikeSuper3) {
    Super(tick);
    return true;
  }
  if (id >= kVolley1 && id <= kVolley3) {
    Volley(tick);
    return true;
  }
  if (id == kSecretSuper) {
    SecretSuper(tick);
    return true;
  }
  return false;
}

void CharacterTrovel::ExCost(Tick& tick, int dx) {
  EffectOffset(tick, sfx::kHeatGlow, dx, kExGlowDy, 2, 1, sfx::kHeatFlash);
  HeatCost();
}

void CharacterTrovel::AirPoseEnd() {
  ActionChange(kActionFall);
  airDashes = 1;
  ++airActions;
  ay = 0.035;
}

// A pose holds still (in the air, it hangs) while the companion attacks;
// every new frame counts as a connected attack, so a cancelable frame may
// lead into the next move.
void CharacterTrovel::Pose(Tick& tick) {
  const bool air = AirPose(action);
  if (FirstTick()) {
    if (air) {
      VelocityClear();
    } else {
      groundDashes = 0;
      vx = 0;
      vy = 0;
    }
    if (ExPose(action)) ExCost(tick, air ? kExGlowDx : kExGlowGroundDx);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (!ended) return;
  if (air) {
    AirPoseEnd();
  } else {
    ActionChange(kActionStand);
  }
}

void CharacterTrovel::Shot(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    if (action == kShotEx) ExCost(tick, kExGlowDx);
  }
  hitResult = kHitHit;
  bool ended;
  if (Advance(tick, ended) && frame == 5) {
    power = static_cast<int16_t>(power + 15);
    tick.desc->protect = 1;
    if (action == kShotEx) {
      ObjectOffset(tick, kObjectShotEx, kShotDx, kShotDy, tick.desc->blendMode, 1);
      shotObjectOut = 1;
      ObjectOffset(tick, kObjectShotExTrail, kShotDx, kShotDy, 2, 1);
    } else {
      ObjectOffset(tick, action == kShotA ? kObjectShotA : kObjectShotB, kShotDx, kShotDy, tick.desc->blendMode, 1);
      ++shotObjectOut;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The companion's supers: trovel poses, flashes and pays; the companion
// jumps or strikes.
void CharacterTrovel::Super(Tick& tick) {
  const int id = action;
  const bool air = id >= kAirJumpSuper1;
  const int level = (id - kJumpSuper1) % 3 + 1;
  const bool strike = (id >= kStrikeSuper1 && id <= kStrikeSuper3) || id >= kAirStrikeSuper1;
  if (FirstTick()) VelocityClear();
  const int flashFrame = air ? 1 : 2;
  const int flashTick = strike ? 0 : 3;
  if (frame == flashFrame && frameTimer == flashTick) {
    VelocityClear();
    SuperFlash(tick, level, 1000 * level, kRequestNone, air ? -18 : 0, air ? -87 : -40);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = air ? kHitHit : kHitNone;
  if (!ended) return;
  if (air) {
    AirPoseEnd();
  } else {
    EndStand();
  }
}

// The volleys: trovel fires its own shots through frames 5 to 8, played
// 4, 6 or 8 times, while the companion fires its barrage.
void CharacterTrovel::Volley(Tick& tick) {
  const int n = action - kVolley1;
  if (action == kVolley3 && frame >= 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) VelocityClear();
  if (frame == 2 && frameTimer == 3) SuperFlash(tick, n + 1, 1000 * (n + 1));
  if (FrameStarts(4)) voiceRequest = kVoiceVolley;
  if (frame >= 5 && frame <= 8) {
    --actionVarA;
    if (actionVarA <= 0) {
      ObjectOffset(tick, kVolleyShots[n], kVolleyDx, kVolleyDy, 2, 1);
      actionVarA = kVolleyEvery[n];
    }
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 9 && actionVarB < kVolleyPasses[n]) {
    ++actionVarB;
    frame = 5;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The secret super: the flash with its second effect at frame 3, the
// companion's rain from there, frames 7 to 10 played three times.
void CharacterTrovel::SecretSuper(Tick& tick) {
  groundDashes = 0;
  if (frame >= 4) gameContext->BackdropTimerSet(kBackdropFrames);
  if (frame == 3 && frameTimer == 3) {
    VelocityClear();
    power = static_cast<int16_t>(power - 3000);
    CameraBiasY(50, 45);
    freezeOpponent = 120;
    ScreenDarkenSet(176, 3);
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, -13, -67, 2, 1, sfx::kSuperFlash3);
    desc.action = sfx::kSecretFlashEffect;
    gameContext->EffectSpawn(desc);
    soundEffectRequest = sfx::kRoar;
    hitsLeft = 1;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 11 && actionVarA < 2) {
    ++actionVarA;
    frame = 7;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}
