// Bix's supers: the waves from the ground and from the air, the stamps, the
// rushes and the secret super. Each level's flash freezes the opponent for
// 120 ticks and takes 1000 power per level; from the frame after a level 3
// flash the backdrop stays lit for as long as the super runs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/bix/character_bix.h"
#include "context/game_context.h"

namespace {

constexpr int32_t kPowerPerLevel = 1000;
constexpr int32_t kBackdropFrames = 15;

constexpr uint8_t kVoiceSecret = 5;

constexpr uint16_t kObjectWave = 405;
constexpr uint16_t kObjectPillar = 406;
constexpr uint16_t kObjectPillarHigh = 407;
constexpr uint16_t kObjectCarrier = 414;
constexpr uint16_t kObjectBlast = 415;
constexpr uint16_t kObjectStarNear = 416;
constexpr uint16_t kObjectStarFar = 417;
constexpr uint16_t kObjectBeam = 418;
constexpr uint16_t kObjectWaveWide = 419;
constexpr uint16_t kObjectWaveSped = 420;
constexpr uint16_t kObjectPillarLow = 421;

// The waves of levels 1 and 2; level 3 releases three sped waves instead.
constexpr uint16_t kWaveObject[2] = {kObjectWave, kObjectWaveWide};

// One release of a level 3 wave super: the frame it comes on, the speed
// handed to the wave (tenths of a pixel per tick), its height, and in the
// air the kick back it gives.
struct Release {
  uint16_t frame;
  int32_t speed;
  int dy;
  double vx;
  double vy;
};
constexpr Release kGroundReleases[] = {{4, 45, -22, 0, 0}, {13, 30, -62, 0, 0}, {22, 15, -42, 0, 0}};
constexpr Release kAirReleases[] = {{4, 50, -22, -1.2, -1.0}, {13, 35, -62, -1.2, -1.0}, {22, 20, -42, -1.9, -2.3}};

// A stamp: at `frame` the hits are armed again (0 leaves them), the screen
// shakes and a pair of `object` rises.
struct StampStrike {
  uint16_t frame;
  int16_t hits;
  int32_t shake;
  int32_t shakeFrames;
  uint16_t object;
};

struct StampMove {
  int16_t hits;     // armed with the flash
  int32_t repeats;  // extra passes of the two frames before loopFrame
  uint16_t loopFrame;
  uint16_t cameraFirst;  // the camera leans up from this frame to frame 11
  bool clearHits;
  bool invulnerable;  // 45 ticks of invulnerability each time frame 10 comes
  bool wide;          // the first pair stands 40 pixels out (see StampPair)
  int strikeCount;
  StampStrike strikes[3];
};

constexpr StampMove kStamps[3] = {
    {1, 4, 12, 7, true, false, true, 1, {{8, 0, 3, 20, kObjectPillarLow}}},
    {99, 8, 12, 1, false, true, false, 1, {{8, 0, 6, 60, kObjectPillar}}},
    {99,
     8,
     44,
     1,
     false,
     true,
     false,
     3,
     {{8, 1, 3, 10, kObjectPillarLow}, {24, 1, 5, 20, kObjectPillar}, {40, 99, 6, 60, kObjectPillarHigh}}},
};

// A rush: the frame of its flash, the hits it arms there, and the dash.
struct RushMove {
  uint16_t flashFrame;
  int16_t hits;
  double vx;
  double ax;
};
constexpr RushMove kRushes[3] = {{2, 5, 3.0, -0.03}, {2, 99, 4.0, -0.05}, {1, 99, 4.0, -0.04}};

void BackdropHold(GameContext& context) { context.BackdropTimerSet(kBackdropFrames); }

}  // namespace

bool CharacterBix::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: GroundWave(tick, action - 299); return true;
    case 303:
    case 304:
    case 305: AirWave(tick, action - 302); return true;
    case 306:
    case 307:
    case 308: Stamp(tick, action - 305); return true;
    case 315:
    case 316:
    case 317: Rush(tick, action - 314); return true;
    case 318: SecretSuper(tick); return true;
    default: return false;
  }
}

void CharacterBix::WaveRelease(Tick& tick, uint16_t id, int dy) {
  tick.desc->protect = 1;
  ObjectOffset(tick, id, 15, dy, 2, 1);
}

void CharacterBix::GroundWave(Tick& tick, int level) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (frame <= 2) CameraBiasY(50, 3);
  if (FrameStarts(1)) SuperFlash(tick, level, level * kPowerPerLevel);
  if (level == 3) {
    if (frame >= 2) BackdropHold(*gameContext);
    for (const Release& r : kGroundReleases) {
      if (!FrameStarts(r.frame)) continue;
      superObjectSpeed = r.speed;
      WaveRelease(tick, kObjectWaveSped, r.dy);
    }
  } else if (FrameStarts(4)) {
    WaveRelease(tick, kWaveObject[level - 1], -42);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  // The first level stays turned as it was; the others face the opponent.
  if (level == 1) {
    ActionChange(kActionStand);
  } else {
    EndStand();
  }
}

void CharacterBix::AirWave(Tick& tick, int level) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    hitsLeft = 1;
  }
  if (frame <= 2) CameraBiasY(25, 10);
  // In the air the third level's flash sounds like the second's.
  if (FrameStarts(1)) SuperFlash(tick, level, level * kPowerPerLevel, level == 3 ? 5 : kRequestNone);
  if (level == 3 && frame >= 2) BackdropHold(*gameContext);
  if (FrameStarts(3)) {
    vx = -1.9;
    vy = -1.5;
    if (level < 3) WaveRelease(tick, kWaveObject[level - 1], -42);
  }
  if (level == 3) {
    for (const Release& r : kAirReleases) {
      if (!FrameStarts(r.frame)) continue;
      vx = r.vx;
      vy = r.vy;
      superObjectSpeed = r.speed;
      WaveRelease(tick, kObjectWaveSped, r.dy);
    }
  }
  if (frame >= 3) {
    // The lower levels fall with the gravity they came in with.
    vy += level == 3 ? 0.025 : ay;
    vx = std::min(vx + 0.05, -0.5);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndFall();
}

void CharacterBix::StampPair(Tick& tick, uint16_t id, bool wide) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.blendMode = 2;
  desc.layer = 1;
  for (const int side : {1, -1}) {
    const int8_t way = static_cast<int8_t>(facing * side);
    // The wide pair is placed from the unrounded x and both halves sit 30
    // pixels to the left of where they would mirror each other.
    desc.x = wide ? x + 40 * way - 30 : std::trunc(x) + 10 * way;
    desc.y = std::trunc(y);
    desc.facing = way;
    ObjectSpawn(desc);
  }
}

void CharacterBix::Stamp(Tick& tick, int level) {
  const StampMove& m = kStamps[level - 1];
  vx = 0;
  vy = 0;
  if (FirstTick()) {
    ay = 0;
    actionVarA = m.repeats;
    SuperFlash(tick, level, level * kPowerPerLevel);
    hitsLeft = m.hits;
  }
  if (level == 3 && frame >= 1) BackdropHold(*gameContext);
  if (frame >= m.cameraFirst && frame <= 11) CameraBiasY(50, 3);
  for (int i = 0; i < m.strikeCount; ++i) {
    const StampStrike& s = m.strikes[i];
    if (!FrameStarts(s.frame)) continue;
    if (s.hits != 0) hitsLeft = s.hits;
    ScreenShake(s.shake, s.shakeFrames);
    StampPair(tick, s.object, m.wide);
    soundEffectRequest = sfx::kRelease;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (m.clearHits) hitResult = 0;
    if (frame == m.loopFrame && actionVarA > 0) {
      --actionVarA;
      frame = static_cast<uint16_t>(frame - 2);
    }
    // Frame 10 comes again with every pass of the loop.
    if (m.invulnerable && frame == 10) invulnTimer = 45;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

void CharacterBix::Rush(Tick& tick, int level) {
  const RushMove& m = kRushes[level - 1];
  if (frame >= 1) vx = std::max(vx + ax, 0.0);
  if (FirstTick()) {
    AfterimageStart(5);
    vx = 0;
    vy = 0;
    ax = 0;
  }
  // The hold below comes back to the flash frame: it flashes once.
  if (FrameStarts(m.flashFrame) && actionVarA == 0) {
    actionVarA = 1;
    SuperFlash(tick, level, level * kPowerPerLevel);
    hitsLeft = m.hits;
  }
  if (level == 3 && frame > m.flashFrame) BackdropHold(*gameContext);
  if (FrameStarts(6)) {
    tick.desc->protect = 1;
    tick.desc->spawnSound = NoSound;
    ObjectOffset(tick, kObjectBeam, 68, -63, 2, 1);
    vx = m.vx;
    ax = m.ax;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (level < 3) {
      // The charge holds while the opponent stays frozen.
      if (frame == 4 && freezeOpponent >= 1) frame = 2;
    } else if (frame == 4 && actionVarC < 8) {
      ++actionVarC;
      frame = 2;
    } else if (frame == 14 && actionVarB < 1) {
      ++actionVarB;
      frame = 12;
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  if (level == 1) {
    ActionChange(kActionStand);
  } else {
    EndStand();
  }
}

void CharacterBix::SecretStar(Tick& tick) {
  const int32_t r = Random(0, 100);
  // Fewer stars with every pass of the closing frames.
  if (!(r > 7.3 * actionVarA + 20)) return;
  // Decided: the star's kind is drawn before its height, each in its own draw.
  const bool far = Random(0, 100) >= 51;
  const int32_t height = Random(0, 320) - 320;
  ObjectDesc& desc = *tick.desc;
  desc.action = far ? kObjectStarFar : kObjectStarNear;
  desc.x = std::trunc(x) - 300 * facing;
  desc.y = height;
  desc.facing = facing;
  desc.blendMode = 2;
  desc.layer = far ? 0 : 1;
  ObjectSpawn(desc);
}

void CharacterBix::SecretSuper(Tick& tick) {
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (frame == 2 && frameTimer == 6) {
    freezeOpponent = 120;
    // Beyond any gauge: the clamp leaves it empty.
    power = static_cast<int16_t>(power - 4 * kPowerPerLevel);
    ScreenDarkenSet(176, 3);
    desc.protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, 29, -40, 2, 1, sfx::kSuperFlash3);
    hitsLeft = 99;
    soundEffectRequest = sfx::kRoar;
    // The second flash goes out on the same descriptor, its sound included.
    desc.action = 71;
    gameContext->EffectSpawn(desc);
  }
  if (frame >= 3) BackdropHold(*gameContext);
  if (frame == 2 && frameTimer == 92) {
    // Spawned in the freeze, it has to move through it.
    desc.protect = 1;
    desc.movesInFreeze = 1;
    ObjectOffset(tick, kObjectCarrier, -4, -45, 2, 0);
  }
  if (FrameStarts(5)) {
    voiceRequest = kVoiceSecret;
    vy = -0.1;
  }
  if (FrameStarts(7)) {
    desc.spawnSound = NoSound;
    ObjectOffset(tick, kObjectBlast, 0, -45, 2, 1);
  }
  if (frame >= 4) CameraBiasY(50, 3);
  if (frame == 15 || frame == 16) SecretStar(tick);
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  if (actionVarA < 13) {
    // The last five frames, thirteen more times.
    frame = static_cast<uint16_t>(std::max(tick.frameCount - 5, 0));
    ++actionVarA;
    return;
  }
  action = kActionFall;
  FacingUpdate();
  SequenceRestart();
  ObjectOffset(tick, kObjectBlast, 0, -45, 2, 1);
  ay = 0.015;
}
