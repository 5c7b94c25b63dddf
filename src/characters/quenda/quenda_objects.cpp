// Quenda's own sub-objects: the shots and divers of the specials, the
// hovering attackers and their debris, the falling stones, the pillars,
// waves and shards of the supers, and the secret super's grab, shake, carry
// and blow, which are one object turning from one id into the next.
//
// Motion is the framework's (x += facing vx, y += vy after the walk); the
// bodies set the speeds, and place an object only where it follows quenda
// or the opponent.
#include <cmath>

#include "characters/quenda/character_quenda.h"
#include "context/game_context.h"
#include "host/host.h"

namespace {

bool FirstTickOf(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// frameTimer + 1; at the duration the next frame, on which the object may
// connect anew. True at a new frame.
bool NextFrame(SubObject& o, int duration) {
  ++o.frameTimer;
  if (o.frameTimer < duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  o.hitResult = kHitNone;
  return true;
}

// Turned into the next id of a chain, from its first frame, counting its
// passes afresh.
void Become(SubObject& o, uint16_t id) {
  o.action = id;
  o.frame = 0;
  o.frameTimer = 0;
}

// A debris piece's coin: a fresh C-library draw above 16000. The pieces are
// only to look at, so they stay out of the recorded random numbers.
int DebrisCoin() { return host::Rand() > 16000 ? 1 : 0; }

// The degree as the shards turn it into radians (a hair short of the exact
// one).
constexpr double kShardDegree = 0.01745328888888889;

// The air EX shot's place beside quenda by the order it came in.
struct Offset {
  int32_t dx;
  int32_t dy;
};
constexpr Offset kAirShotExPlaces[3] = {{29, -52}, {36, -38}, {36, -72}};

// Where the carry puts the opponent on its frames 9 to 12.
constexpr Offset kCarryPlaces[4] = {{221, -44}, {230, -62}, {163, -119}, {139, -160}};

// The blow's pieces fly apart.
struct Fling {
  double vx;
  double vy;
};
constexpr Fling kBlowPieces[4] = {{-1.0, -1.0}, {-0.7, -0.5}, {0.85, -0.7}, {0.1, -0.9}};

// The wave makers: the wave each pass sends, how many passes, and how much
// faster each new pass runs (437 keeps one speed).
struct WaveMaker {
  uint16_t wave;
  int32_t passes;
  double speedUp;
};
constexpr WaveMaker kWaveMakers[3] = {{420, 3, 0}, {421, 6, 0.5}, {422, 15, 0.4}};

}  // namespace

bool CharacterQuenda::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kSpark:
    case kWaveRemains:
    case kShardGlow: PlainObject(index, tick, 0); return true;
    case kShot: PlainObject(index, tick, 3); return true;
    case kStrike:
    case kShotEx: PlainObject(index, tick, 1); return true;
    case kDiver: DiverObject(index, tick, false); return true;
    case kDiverEx: DiverObject(index, tick, true); return true;
    case kCall: CallObject(index, tick); return true;
    case kAirShot: AttachedShotObject(index, tick); return true;
    case kAura: AuraObject(index, tick); return true;
    case kStone: StoneObject(index, tick); return true;
    case kSeal: SealObject(index, tick); return true;
    case kCompanion: CompanionObject(index, tick); return true;
    case kAirShotExObject: AirShotExObject(index, tick); return true;
    case kHover:
    case kHoverStrong: HoverObject(index, tick); return true;
    case kShard: ShardObject(index, tick); return true;
    case kGrabReach: GrabReachObject(index, tick); return true;
    case kGrab: GrabObject(index, tick); return true;
    case kCarry: CarryObject(index, tick); return true;
    case kGrabMiss: GrabMissObject(index, tick); return true;
    case kShake: ShakeObject(index, tick); return true;
    case kBlow: BlowObject(index, tick); return true;
    default: break;
  }
  if (id >= kDebrisFirst && id <= kDebrisLast) {
    DebrisPieceObject(index, tick);
  } else if (id >= kWaveSmall && id <= kWaveLarge) {
    WaveObject(index, tick);
  } else if (id >= kPillar && id <= kPillarBack) {
    PillarObject(index, tick);
  } else if (id >= kWaveMaker && id <= kWaveMakerLast) {
    WaveMakerObject(index, tick);
  } else if (id >= kBlowPieceFirst && id <= kBlowPieceLast) {
    BlowPieceObject(index, tick);
  } else {
    return false;
  }
  return true;
}

bool CharacterQuenda::ObjectStep(SubObject& o, const Tick& tick) {
  return NextFrame(o, tick.duration) && o.frame >= tick.frameCount;
}

void CharacterQuenda::PlainObject(int index, const Tick& tick, int16_t hitsInFrameZero) {
  SubObject& o = objects[index];
  if (hitsInFrameZero > 0 && o.frame == 0) o.hitsLeft = hitsInFrameZero;
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 402, 404: dive forward and down, land and fade. The EX one keeps its first
// frame until it lands.
void CharacterQuenda::DiverObject(int index, const Tick& tick, bool ex) {
  SubObject& o = objects[index];
  if (ex) {
    if (objectVarA[index] == 0) {
      objectVarA[index] = 1;
      o.vx = 2.0;
      o.vy = 2.0;
      o.hitsLeft = 4;
    }
  } else if (o.frame == 0) {
    o.vx = 2.0;
    o.vy = 2.0;
    o.hitsLeft = 1;
  }
  if (o.frame == 0 && o.y > 0) {
    o.vx = 0;
    o.vy = 0;
    o.frame = 1;
    o.frameTimer = 0;
    soundEffectRequest = kSoundDiverLands;
  }
  if (o.frame == 1 && o.frameTimer == 95) o.blendMode = 1;
  if (!NextFrame(o, tick.duration)) return;
  // Only the landing takes the EX diver on to frame 1.
  if (ex && o.frame == 1) o.frame = 0;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

// 407: the call brings out a hovering attacker; the stronger one answers
// the B call and the later calls of the EX form.
void CharacterQuenda::CallObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 2 && o.frameTimer == 0) {
    const bool strong = action == kCallerB || action == kAirCallerB ||
                        ((action == kCallerEx || action == kAirCallerEx) && actionVarB > 30);
    ObjectDesc& desc = *tick.desc;
    desc.action = strong ? kHoverStrong : kHover;
    desc.x = std::trunc(o.x);
    desc.y = std::trunc(o.y);
    desc.facing = o.facing;
    desc.protect = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 408: stays at quenda's hand while the air shot lasts.
void CharacterQuenda::AttachedShotObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (action == kAirShotA || action == kAirShotB || action == kAirShotEx) {
    o.x = x + 36 * facing;
    o.y = y - 48;
  }
  if (o.frame == 0) o.hitsLeft = 3;
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 412..416: what is left of a broken hovering attacker.
void CharacterQuenda::DebrisPieceObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  int32_t& life = objectVarB[index];
  if (FirstTickOf(o) && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    int b[8];
    for (int& coin : b) coin = DebrisCoin();
    life = 20 * (4 + 2 * b[0] + b[1]);
    o.vx = -0.5 - 1.2 * b[2] + 0.7 * b[3] + 1.7 * b[4];
    o.vy = -1.2 - 0.6 * b[5] + 0.5 * b[6] + 0.8 * b[7];
  }
  o.vy += 0.05;
  // Below the ground and still falling: it bounces back up.
  if (o.y > 0 && o.vy > 0) o.vy = -o.vy;
  if (life < 10) o.blendMode = 1;
  if (life < 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  --life;
  if (ObjectStep(o, tick)) o.frame = 0;
}

// 417: the EX flurry's aura, on quenda for as long as the flurry lasts.
void CharacterQuenda::AuraObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (action != kFlurryEx) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.x = x + 23 * facing;
  o.y = y - 48;
  if (!NextFrame(o, tick.duration)) return;
  if (o.frame == 24 && frame < 7) o.frame = 0;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

// 418: a stone falling from high above; it stops with a thud where it
// strikes or on the ground.
void CharacterQuenda::StoneObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (FirstTickOf(o)) {
    o.hitsLeft = 1;
    o.vx = 0;
    o.vy = 2.0;
    o.ay = 0.035;
  }
  if (o.frame == 0) {
    o.vy += o.ay;
    if (o.hitResult >= kHitContact || o.y >= 0) {
      o.frame = 1;
      o.frameTimer = 0;
      ScreenShake(3, 0);
      soundEffectRequest = kSoundStoneLands;
      o.vy = 0;
    }
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 419: the secret super's seal drifts up behind quenda, then fades.
void CharacterQuenda::SealObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  int32_t& passes = objectVarA[index];
  if (passes == 0) {
    passes = 1;
    o.vx = 0.5;
    o.vy = -0.4;
  }
  o.vy += 0.005;
  if (ObjectStep(o, tick)) {
    o.frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
    ++passes;
  }
  if (passes > 10) o.blendMode = 1;
  if (passes > 15) ObjectRemove(static_cast<int16_t>(index));
}

// 420..422: a wave runs along the ground and leaves its remains (432).
void CharacterQuenda::WaveObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0) o.hitsLeft = 1;
  if (o.frame == 14 && o.frameTimer == 0) voiceRequest = kVoiceWave;
  if (ObjectStep(o, tick)) Become(o, kWaveRemains);
}

// 428: the air EX shot keeps the place beside quenda its order gave it.
void CharacterQuenda::AirShotExObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (FirstTickOf(o)) {
    // Any order but the second and third takes the first one's place.
    const Offset place = kAirShotExPlaces[actionVarC == 1 || actionVarC == 2 ? actionVarC : 0];
    objectVarA[index] = place.dx;
    objectVarB[index] = place.dy;
  }
  if (action == kAirShotA || action == kAirShotB || action == kAirShotEx) {
    o.x = x + objectVarA[index] * facing;
    o.y = y + objectVarB[index];
  }
  if (o.frame == 0) o.hitsLeft = 1;
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 429..431: a pillar renews itself behind quenda while its super is young.
void CharacterQuenda::PillarObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t renewAt = o.action == kPillar ? 28 : 8;
  if (o.frame == renewAt && o.frameTimer == 0 && frame < 16 && action > 200) {
    ObjectDesc& desc = *tick.desc;
    desc.action = o.action;
    desc.x = std::trunc(x) - 15 * facing;
    desc.y = std::trunc(o.y);
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 433, 434: a hovering attacker. It hovers about a point 40 above quenda,
// then lunges (433, up to three times) or strikes in place (434); it breaks
// apart when quenda is hit or when it is struck or beaten in a clash.
void CharacterQuenda::HoverObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const bool strong = o.action == kHoverStrong;
  int32_t& passes = objectVarA[index];
  projectileOut = 1;
  if ((action >= 50 && action <= 149) || o.hitResult == kHitClashDestroyed || o.hitResult == kHitStruckObject) {
    ObjectDesc& desc = *tick.desc;
    for (uint16_t piece = kDebrisFirst; piece <= kDebrisLast; ++piece) {
      desc.action = piece;
      desc.x = std::trunc(o.x);
      desc.y = std::trunc(o.y);
      desc.facing = facing;
      desc.protect = 0;
      desc.blendMode = 0;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
    return;
  }
  if (o.frame <= 3) {
    const double limit = strong ? 0.8 : 0.7;
    o.vx += o.ax;
    o.vy += o.ay;
    o.vx = std::fmax(-limit, std::fmin(limit, o.vx));
    o.vy = std::fmax(-0.4, std::fmin(0.4, o.vy));
    if (o.facing != facing) {
      o.vx = -o.vx;
      o.facing = facing;
    }
    o.ax = o.x <= x ? 0.01 * facing : -0.01 * facing;
    o.ay = o.y <= y - 40 ? 0.01 : -0.01;
  } else {
    o.vx -= 0.15;
    if (o.vx < 0.1) o.vx = 0.1;
  }
  if (!NextFrame(o, tick.duration)) return;
  if (!strong) {
    if (o.frame == 4) {
      if (passes == 0) {
        // A second hover before the first lunge.
        o.frame = 0;
        passes = 1;
      } else {
        o.hitsLeft = 1;
        o.vx = 4.0;
        o.vy = 0;
        soundEffectRequest = kSoundSwing;
      }
    }
    if (o.frame == 7 && passes < 3) {
      o.frame = 3;
      ++passes;
    }
    if (o.frame == 8) o.blendMode = 1;
  } else {
    if (o.frame == 4 && passes < 2) {
      o.frame = 0;
      ++passes;
    }
    if (o.frame == 5 && passes < 3) {
      o.frame = 4;
      ++passes;
      o.vx = 0;
      o.vy = 0;
      ObjectDesc& desc = *tick.desc;
      desc.action = kStrike;
      desc.x = std::trunc(o.x) + 19 * o.facing;
      desc.y = std::trunc(o.y) + 2;
      desc.facing = facing;
      desc.protect = 0;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      voiceRequest = kVoiceShot;
    }
    if (o.frame == 6) o.blendMode = 1;
  }
  if (o.frame >= tick.frameCount) {
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
  }
}

// 435: a shard flies off at an angle until it leaves the stage.
void CharacterQuenda::ShardObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.hitsLeft = 1;
    // The bounds come reversed: 26 to 30 tenths.
    const double speed = Random(30, 25) * 0.1;
    const double angle = Random(0, 90) - 45;
    o.vx = std::cos(angle * kShardDegree) * speed;
    o.vy = std::sin(angle * kShardDegree) * speed;
  }
  if (o.x > 660 || o.x < -20) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(o, tick)) o.frame = 0;
}

// 437..439: each pass sends a wave along the ground from where the maker is.
void CharacterQuenda::WaveMakerObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const WaveMaker& maker = kWaveMakers[o.action - kWaveMaker];
  if (maker.speedUp == 0) {
    o.vx = 1.0;
  } else if (objectVarC[index] == 0) {
    objectVarC[index] = 1;
    o.vx = 1.5;
  }
  if (FirstTickOf(o)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = maker.wave;
    desc.x = std::trunc(o.x);
    desc.y = 0;
    desc.facing = facing;
    desc.protect = 0;
    desc.blendMode = 2;
    desc.layer = 1;
    if (o.action == kWaveMakerLast) {
      // Alternately in front of the ground line and behind it.
      const bool behind = objectVarB[index] != 0;
      desc.y = behind ? -10.0 : 10.0;
      desc.layer = behind ? 0 : 1;
      objectVarB[index] = behind ? 0 : 1;
    }
    ObjectSpawn(desc);
  }
  if (!ObjectStep(o, tick)) return;
  ++objectVarA[index];
  if (objectVarA[index] >= maker.passes) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.frame = 0;
  o.vx += maker.speedUp;
}

// 440: quenda reaches out; then the grab itself.
void CharacterQuenda::GrabReachObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CameraBiasY(50, 3);
  o.x = x + 20 * facing;
  o.y = y - 52;
  if (FirstTickOf(o)) o.hitsLeft = 99;
  if (ObjectStep(o, tick)) Become(o, kGrab);
}

// 441: the grab, twice through its frames, while the secret super lasts.
void CharacterQuenda::GrabObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x + 20 * facing;
  o.y = y - 52;
  CameraBiasY(50, 3);
  ScreenDarkenSet(176, 3);
  if (action != kSecretSuper) {
    // Knocked out of the super: the grab lets go.
    Become(o, kGrabMiss);
    objectVarA[index] = 0;
    return;
  }
  if (o.hitResult == kHitHit) {
    Become(o, kShake);
    objectVarA[index] = 0;
    const CharacterBase& opponent = Opponent();
    grabAnchorX = static_cast<int32_t>(opponent.x);
    grabAnchorY = static_cast<int32_t>(opponent.y);
    SequenceRestart();
    action = kSecretFlight;
    return;
  }
  if (FirstTickOf(o)) o.hitsLeft = 99;
  if (!ObjectStep(o, tick)) return;
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.frame = 0;
  } else {
    Become(o, kGrabMiss);
    objectVarA[index] = 0;
  }
}

void CharacterQuenda::GrabMissObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x + 20 * facing;
  o.y = y - 52;
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterQuenda::OpponentShake(int32_t lowest) {
  CharacterBase& opponent = Opponent();
  const int32_t nx = grabAnchorX + Random(0, 80) - 40;
  opponent.x = nx < 20 ? 20 : nx > 620 ? 620 : nx;
  const int32_t ny = grabAnchorY - Random(10, 60);
  opponent.y = ny > lowest ? lowest : ny;
}

// 444: the caught opponent is shaken about where it was caught, out of reach
// of anything else, twice through the frames.
void CharacterQuenda::ShakeObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CameraBiasY(50, 3);
  VelocityClear();
  ScreenDarkenSet(176, 3);
  Opponent().invulnTimer = 30;
  if (!NextFrame(o, tick.duration)) return;
  OpponentShake(-5);
  if (o.frame < tick.frameCount) return;
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.frame = 0;
  } else {
    Become(o, kCarry);
    objectVarA[index] = 0;
  }
}

// 442: shaken a little more, then flung up and carried along the object's
// path; at its end quenda's flight goes on from tick 570 of its frame.
void CharacterQuenda::CarryObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  ScreenDarkenSet(176, 3);
  if (o.frame <= 6) VelocityClear();
  if (o.frame >= 7) CameraBiasY(50, 3);
  if (o.frame >= 12) {
    o.vy += 0.055;
    if (o.vy > 0) o.vy = 0;
  }
  if (!NextFrame(o, tick.duration)) return;
  if (o.frame < 7) OpponentShake(-10);
  if (o.frame == 7) {
    opponent.ay = 0.035;
    opponent.vy = -10.5;
    opponent.vx = 0.5;
  }
  if (o.frame >= 9 && o.frame <= 12) {
    const Offset& place = kCarryPlaces[o.frame - 9];
    opponent.x = o.x + place.dx * o.facing;
    opponent.y = o.y + place.dy;
  }
  if (o.frame == 12) o.vy = -3.0;
  if (o.frame < tick.frameCount) return;
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.frame = 0;
    return;
  }
  ObjectRemove(static_cast<int16_t>(index));
  frameTimer = 570;
}

// 445: waits on the opponent for the top of quenda's flight, then strikes:
// heavy damage, and the fight slows down to one tick a frame.
void CharacterQuenda::BlowObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  o.x = opponent.x;
  o.y = opponent.y;
  if (action == kSecretFlight && frame == 3) {
    opponent.facing = static_cast<int8_t>(-facing);
    DamageDeal(5000, 700);
    ScreenShake(8, 5);
    gameContext->TicksPerFrameRequest(1);
    slowMotionHeld = 1;
    OpponentRelease();
    opponent.hitStop = 0;
    opponent.action = kReactionBlown;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.knockbackX = -0.2;
    opponent.knockbackY = -1.0;
    opponent.juggleFree = 1;
    ObjectDesc& desc = *tick.desc;
    desc.action = 52;
    desc.x = std::trunc(o.x);
    desc.y = std::trunc(o.y) - 40;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = 22;
    gameContext->EffectSpawn(desc);
    for (uint16_t piece = kBlowPieceFirst; piece <= kBlowPieceLast; ++piece) {
      desc.action = piece;
      desc.x = std::trunc(o.x);
      desc.y = std::trunc(o.y);
      desc.protect = 0;
      desc.blendMode = 0;
      ObjectSpawn(desc);
    }
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // Quenda was knocked out of its flight: no blow will come.
  if (action != kSecretFlight) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(o, tick)) o.frame = static_cast<uint16_t>(tick.frameCount >= 1 ? tick.frameCount - 1 : 0);
}

// 446..449: the blow's pieces fly apart, fade on their second pass and go.
void CharacterQuenda::BlowPieceObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  int32_t& passes = objectVarA[index];
  if (passes == 0) {
    passes = 1;
    const Fling& fling = kBlowPieces[o.action - kBlowPieceFirst];
    o.vx = fling.vx;
    o.vy = fling.vy;
  }
  o.vy += 0.035;
  if (!ObjectStep(o, tick)) return;
  o.frame = 0;
  if (passes == 1) {
    passes = 2;
    o.blendMode = 1;
  } else {
    ObjectRemove(static_cast<int16_t>(index));
  }
}
