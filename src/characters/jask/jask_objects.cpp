// Jask's sub-objects 400..456: the pieces of its specials and supers, their
// motion, hits, lifetime and spawns, and the counters of the owner they
// keep. Damage and boxes come from the pattern data.
#include <algorithm>
#include <cmath>

#include "characters/jask/character_jask.h"
#include "context/game_context.h"

namespace {

// A degree as the game reckons it, for the aimed shots' bands.
constexpr double kDegrees = 57.29579143313326;

// The aimed shots' angles below the horizontal, steepest first.
constexpr double kAimedAngles[5] = {1.2217302222222224, 0.959930888888889, 0.6981315555555556,
                                    0.43633222222222223, 0.1745328888888889};
// This is the falling objects' launch angle; at speed 4 it gives vx ≈ 2.0 and vy ≈ 3.46.
constexpr double kFallAngle = 1.0471973333333335;

// Off the stage for the projectiles.
bool Outside(double x, double left, double right) { return x > right || x < left; }

// The 413's blasts by pass: offsets, x along the owner's facing.
constexpr int kBlastOffsets[6][2] = {{0, 0}, {50, -40}, {-30, -70}, {20, 10}, {-10, -20}, {30, 0}};

// These are what the secret hold's blow writes when it lands: the opponent's pose, its hit stop
// and the effect id.
constexpr uint16_t kHeldStruck = 101;
constexpr int16_t kHeldForGood = 9999;
constexpr uint16_t kBlowEffect = 52;

}  // namespace

// Picks which of the five aimed shots to spawn, by the angle in kDegrees units from the sky piece
// to the opponent.
uint16_t JaskAimedShot(int8_t facing, double dx, double dy) {
  auto band = [](double a) -> uint16_t {
    if (a >= 70) return 435;
    if (a >= 55) return 436;
    if (a >= 40) return 437;
    if (a >= 25) return 438;
    return 439;
  };
  // Facing 1 measures from the horizontal. With dx 100 and dy 100 the angle is 45, giving 437. An
  // opponent behind and below, with dx -100 and dy 100, gives -45, which is under every band, so
  // 439.
  if (facing == 1) {
    if (dx > 0) return band(std::atan2(dy, dx) * kDegrees);
    if (dx < 0) return band(std::atan2(-dy, -dx) * kDegrees);
    return 435;
  }
  // For the other facing, an opponent at or beyond the piece in +x gets the steepest shot.
  if (dx >= 0) return 435;
  // Measured from the positive x axis; for this facing the flattest band
  // takes only 15 degrees either side of the level.
  const double b = std::atan2(dy, dx) * kDegrees;
  // Here b nears 180 as the opponent lies level in -x. dx -100 with dy 100 gives 135, so 437; dy
  // 10 gives about 174, so 439. Any opponent above (dy < 0) gives a negative b and 435.
  if (b <= 110) return 435;
  if (b <= 125) return 436;
  if (b <= 140) return 437;
  if (b <= 165) return 438;
  return 439;
}

void CharacterJask::SpawnFrom(Tick& tick, const SubObject& o, uint16_t id, double dx, double dy, int8_t f,
                              uint8_t blend, uint8_t layer, int32_t protect) {
  Spawn(tick, id, std::trunc(o.x) + dx, std::trunc(o.y) + dy, f, blend, layer, protect);
}

// Dispatch goes by the slot's current action, and some handlers change it in place so the same
// slot runs another handler next tick. False leaves the id to the caller.
bool CharacterJask::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case 405:
    case 406:
    case 407:
    case 408:
    case 411:
    case 422:
    case 433:
    case 447:
    // These are effects that only play out and arm no hits.
    case 452: PlayOnce(index, tick, -1); return true;
    case kGroundSpark:
    // These keep one hit armed through all of frame 0.
    case kShotBurst: PlayOnce(index, tick, 0); return true;
    case kChargeBlast:
    case kBlastSpark:
    case 424:
    case 425:
    case 426:
    case 427:
    case kFallBlast:
    // These arm one hit on their first tick only.
    case kQuakeBlast: PlayOnce(index, tick, 1); return true;
    case kShot: ShotObject(index, tick); return true;
    case kForwardPiece: ForwardPiece(index, tick); return true;
    case kChargeWave: ChargeWave(index, tick); return true;
    case kRiser: Riser(index, tick); return true;
    case kRiserShot: RiserShot(index, tick); return true;
    case kDiver: Diver(index, tick); return true;
    case kDiverBlast: DiverBlast(index, tick); return true;
    case kRoller: Roller(index, tick); return true;
    case kBurster: Burster(index, tick); return true;
    case kPillar: Pillar(index, tick); return true;
    case kFieldMaker: FieldMaker(index, tick); return true;
    case kField: Field(index, tick); return true;
    case kRainDrop: RainDrop(index, tick); return true;
    case kRain: Rain(index, tick); return true;
    case kQuake: Quake(index, tick); return true;
    case kQuakePiece: QuakePiece(index, tick); return true;
    case kQuakeMaker: QuakeMaker(index, tick); return true;
    case kRocket: Rocket(index, tick); return true;
    case kFalling: Falling(index, tick); return true;
    case kSecretBlow: SecretBlow(index, tick); return true;
    default: break;
  }
  // The ranges after the switch cover homing 414 to 416, aimed 435 to 439, sky 440 to 442 and
  // ground 443 to 445.
  if (id >= kHomingFirst && id <= kHomingLast) {
    Homing(index, tick);
    return true;
  }
  if (id >= kAimedFirst && id <= kAimedLast) {
    AimedShot(index, tick);
    return true;
  }
  if (id >= kSkyFirst && id <= kSkyLast) {
    SkyPiece(index, tick);
    return true;
  }
  if (id >= kGroundFirst && id <= kGroundLast) {
    GroundPiece(index, tick);
    return true;
  }
  return false;
}

// A piece that plays its sequence once. hitsFrom 0: one hit armed on every
// tick of frame 0; 1: one hit armed on its first tick; -1: none. The still
// bonus drifts up and fades; the falling object's blast shakes the stage.
void CharacterJask::PlayOnce(int index, const Tick& tick, int hitsFrom) {
  SubObject& o = objects[index];
  const bool first = o.frame == 0 && o.frameTimer == 0;
  if (hitsFrom == 0 && o.frame == 0) o.hitsLeft = 1;
  if (hitsFrom == 1 && first) o.hitsLeft = 1;
  if (o.action == kStillBonus) {
    if (first) o.vy = -0.2;
    if (o.frame >= 1) o.blendMode = 1;
  }
  // The blast shakes the screen and plays voice 25 once, as it appears.
  if (o.action == kFallBlast && first) {
    voiceRequest = 25;
    ScreenShake(10, 0);
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::ShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // Starting at 3.0 and slowed below by 0.03 a tick, the shot reaches its 1.5 floor after 50
  // ticks.
  if (o.frame == 0 && o.frameTimer == 0) {
    o.hitsLeft = 1;
    o.vx = 3.0;
  }
  // Any contact bursts the shot. shotsOut drops on every removal, so the shot special can start
  // again once all its shots are gone.
  if (o.hitResult >= 1) {
    SpawnFrom(tick, o, kShotBurst, 0, 0, facing, 2, 1, tick.desc->protect);
    --shotsOut;
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (Outside(o.x, -40, 680)) {
    ObjectRemove(static_cast<int16_t>(index));
    --shotsOut;
    return;
  }
  // It slows to half its speed and holds it.
  o.vx = std::max(o.vx - 0.03, 1.5);
  // At the sequence end the shot replays its last frame, never past frame 6.
  if (ObjectStep(o, tick)) o.frame = static_cast<uint16_t>(std::clamp(tick.frameCount - 1, 0, 6));
}

void CharacterJask::GroundPiece(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& replays = objectVarA[index];
  // A spark comes on each frame's first tick. k moves the sparks of the second and third pieces 25
  // along their facing per replay; for example, 445 with replays 3 has k 1, so its spark is 25
  // ahead.
  if (o.frameTimer == 0) {
    const int k = o.action == kGroundFirst ? 0 : o.action == kGroundFirst + 1 ? replays - 1 : replays - 2;
    SpawnFrom(tick, o, kGroundSpark, k * 25 * o.facing, 0, facing, 2, 1, tick.desc->protect);
  }
  // If jask is hit, the piece is removed at once and its count given back.
  if (OwnerHit()) {
    ObjectRemove(static_cast<int16_t>(index));
    --groundObjectsOut;
    return;
  }
  if (!ObjectStep(o, tick)) return;
  // The wider pieces play their last frame again, a step further along
  // each time.
  const int32_t last = o.action == kGroundFirst ? 0 : o.action == kGroundFirst + 1 ? 1 : 3;
  // 443 ends after one play. 444 replays its last frame twice and 445 four times, with replays
  // counting each one.
  if (replays > last || o.action == kGroundFirst) {
    ObjectRemove(static_cast<int16_t>(index));
    --groundObjectsOut;
    return;
  }
  FrameHoldObject(o, tick);
  ++replays;
}

void CharacterJask::SkyPiece(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& passes = objectVarA[index];
  int32_t& shots = objectVarB[index];
  int32_t& wait = objectVarC[index];
  // Only the very first tick arms the hit and launches the piece straight up.
  if (o.frame == 0 && o.frameTimer == 0 && passes == 0) {
    o.hitsLeft = 1;
    o.vy = -3.0;
    o.vx = 0;
  }
  // It rises about 100 pixels and stops there.
  if (o.vx == 0) {
    // While vx is 0, as set above, gravity of 0.045 takes vy from -3 to 0 in about 67 ticks, a
    // rise of about 100 pixels.
    o.vy += 0.045;
    if (o.vy > 0) o.vy = 0;
  }
  if (OwnerHit()) {
    SpawnFrom(tick, o, kExplosion, 0, 0, facing, 2, 1, tick.desc->protect);
    ObjectRemove(static_cast<int16_t>(index));
    --skyObjectsOut;
    return;
  }
  const CharacterBase& opponent = Opponent();
  auto aimedShot = [&] {
    const uint16_t shot = JaskAimedShot(o.facing, opponent.x - o.x, opponent.y - o.y);
    SpawnFrom(tick, o, shot, 0, 0, facing, 2, 1, 1);
  };
  // passes counts full plays of the sequence, and shooting starts after three.
  if (o.action == kSkyFirst) {
    // Its one shot takes its place among the pieces out.
    if (passes >= 3 && o.frameTimer == 0) {
      aimedShot();
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  } else {
    ++wait;
    // The later pieces fire at least 16 ticks apart. Each shot adds one to skyObjectsOut, and
    // AimedShot takes it back off when the shot goes.
    if (passes >= 3 && wait > 15) {
      aimedShot();
      ++skyObjectsOut;
      ++shots;
      wait = 0;
      // 441 stops after 3 shots and 442 after 5; removing the piece takes off its own count.
      if (shots >= (o.action == kSkyFirst + 1 ? 3 : 5)) {
        ObjectRemove(static_cast<int16_t>(index));
        --skyObjectsOut;
        return;
      }
    }
  }
  if (ObjectStep(o, tick)) {
    o.frame = 0;
    ++passes;
  }
}

void CharacterJask::AimedShot(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    // The shot flies at speed 3 along its band's angle; for 437, at 0.698, that is vx ≈ 2.30 and
    // vy ≈ 1.93.
    const double a = kAimedAngles[o.action - kAimedFirst];
    o.hitsLeft = 1;
    o.vx = 3 * std::cos(a);
    o.vy = 3 * std::sin(a);
  }
  // Contact, passing below the floor or jask being hit ends the shot in an explosion, while
  // leaving the stage ends it quietly. Either way skyObjectsOut drops.
  if (o.hitResult >= 1 || o.y > 0 || OwnerHit()) {
    SpawnFrom(tick, o, kExplosion, 0, 0, facing, 2, 1, tick.desc->protect);
    ObjectRemove(static_cast<int16_t>(index));
    --skyObjectsOut;
    return;
  }
  if (Outside(o.x, -40, 680)) {
    ObjectRemove(static_cast<int16_t>(index));
    --skyObjectsOut;
    return;
  }
  if (ObjectStep(o, tick)) FrameHoldObject(o, tick);
}

// The forward C's piece lends its hits to the move while the move lasts.
void CharacterJask::ForwardPiece(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) o.hitsLeft = 1;
  // Jask's cancels read its own hitResult, so during kForwardC the piece's result overwrites it
  // every tick.
  if (action == kForwardC) hitResult = o.hitResult;
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  // Frames are stepped by hand here, and leaving frame 0 clears the piece's result.
  if (o.frame == 0) o.hitResult = kHitNone;
  ++o.frame;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::ChargeWave(int index, Tick& tick) {
  SubObject& o = objects[index];
  constexpr uint16_t kLetGo = 15;
  // Letting go jumps straight to the release frame. The voice plays once, since later ticks find
  // the frame already at 15 or past it.
  if (held[0] == 0 && o.frame < kLetGo) {
    o.frame = kLetGo;
    o.frameTimer = 0;
    voiceRequest = kVoiceWaveLet;
  }
  if (OwnerHit()) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.frame < kLetGo) {
    // While charging, the wave creeps forward 0.0025 faster each tick; from the release on it
    // stands.
    o.vx += 0.0025;
  } else {
    o.vx = 0;
  }
  int32_t& blasts = objectVarA[index];
  if (o.frame == kLetGo && o.frameTimer == 0) {
    static constexpr int kSpread[3] = {0, -45, 45};
    // The blast's x is spread by the blasts count: 0, then -45, then 45 along jask's facing.
    Spawn(tick, kChargeBlast, std::trunc(o.x) + kSpread[std::clamp(blasts, 0, 2)] * facing, 0, facing, 2, 1,
          tick.desc->protect);
  }
  const uint16_t before = o.frame;
  const bool ended = ObjectStep(o, tick);
  // Held, frames 0 to 14 go round.
  if (before == kLetGo - 1 && o.frame == kLetGo) {
    o.frame = 0;
    return;
  }
  if (!ended) return;
  // At the sequence end the last frame replays while blasts is 0 or 1; after that the wave is
  // removed.
  if (blasts <= 1) {
    FrameHoldObject(o, tick);
    ++blasts;
  } else {
    ObjectRemove(static_cast<int16_t>(index));
  }
}

void CharacterJask::Riser(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    o.hitsLeft = 1;
    voiceRequest = 7;
    o.vx = 0;
  }
  // The riser gains 0.005 of speed each tick; when its sequence ends, the same slot becomes a
  // RiserShot.
  o.vx += 0.005;
  if (!ObjectStep(o, tick)) return;
  o.action = kRiserShot;
  o.frame = 0;
}

void CharacterJask::RiserShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  // objectVarB marks the shot's first tick and is set here once.
  if (objectVarB[index] == 0) {
    objectVarB[index] = 1;
    o.hitsLeft = 99;
    o.vx = 4.0;
    voiceRequest = 8;
  }
  // The shot carries up to 99 hits, but voice 9 plays only on the first contact, which objectVarC
  // records.
  if (o.hitResult > 0 && objectVarC[index] == 0) {
    objectVarC[index] = 1;
    voiceRequest = 9;
  }
  if (Outside(o.x, -100, 740)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(o, tick)) o.frame = 0;
}

void CharacterJask::Diver(int index, Tick& tick) {
  SubObject& o = objects[index];
  // objectVarA marks the first tick and stays 1, which DiverBlast then reads as its first pass.
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.hitsLeft = 1;
    voiceRequest = 10;
    o.vx = 3.5;
    o.vy = 2.0;
  }
  // A guard-point contact does not stop the diver.
  if ((o.hitResult > 0 && o.hitResult != kHitGuardPoint) || o.y > 0) {
    // It turns into its blasts where it struck, starting from the second.
    o.action = kDiverBlast;
    o.frame = 0;
    o.frameTimer = 0;
    SpawnFrom(tick, o, kBlastSpark, 0, 0, facing, 2, 1, tick.desc->protect);
    return;
  }
  if (ObjectStep(o, tick)) o.frame = 0;
}

void CharacterJask::DiverBlast(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& pass = objectVarA[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0;
    // The blasts rise at 1.5 while jask is in action 304, and otherwise stay put.
    o.vy = action == 304 ? -1.5 : 0;
    // pass starts at 1, left over from the diver, so the blasts use offsets 1 to 5 and the sixth
    // pass reuses 5.
    const int* at = kBlastOffsets[std::clamp(pass, 0, 5)];
    SpawnFrom(tick, o, kBlastSpark, at[0] * facing, at[1], facing, 2, 1, tick.desc->protect);
    const int32_t r = Random(0, 3);
    objectVarB[index] = r;
    // The clamp keeps the voice between 11 and 13.
    voiceRequest = static_cast<uint8_t>(11 + std::clamp(r, 0, 2));
  }
  if (!ObjectStep(o, tick)) return;
  // Passes 1 to 6 each play the sequence once, so there are six blasts in all.
  if (pass > 5) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.frame = 0;
  ++pass;
}

void CharacterJask::Homing(int index, Tick& tick) {
  SubObject& o = objects[index];
  constexpr uint16_t kBurst = 14;
  constexpr uint16_t kFlightLoop = 4;
  if (o.frame == 0 && o.frameTimer == 0) {
    o.hitsLeft = 1;
    // It launches backward and up; adding 0.025 a tick turns vx forward after 100 ticks.
    o.vx = -2.5;
    o.vy = -1.5;
  }
  const bool flying = o.frame < kBurst;
  if (flying) {
    // It turns forward and homes on a point 50 above the opponent's feet.
    o.vx += 0.025;
    const double aim = Opponent().y - 50;
    // vy steers 0.035 a tick toward the aim point and is held within ±1.5.
    if (aim > o.y) o.vy += 0.035;
    if (aim < o.y) o.vy -= 0.035;
    o.vy = std::clamp(o.vy, -1.5, 1.5);
    // Whenever the counter reads 1 or less, a trail spawns and the counter goes back to 6, giving
    // a trail every sixth tick.
    if (objectVarB[index]-- <= 1) {
      SpawnFrom(tick, o, kTrail, 0, 0, facing, 2, 1, tick.desc->protect);
      objectVarB[index] = 6;
    }
    // A real hit or reaching the floor stops the shot and skips to the burst frames.
    if ((o.hitResult > 0 && o.hitResult != kHitGuardPoint) || o.y > 0) {
      o.frame = kBurst;
      o.frameTimer = 0;
      o.vx = 0;
      o.vy = 0;
    }
  }
  if (Outside(o.x, -80, 720)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  const bool inFlight = o.frame < kBurst;
  const bool ended = ObjectStep(o, tick);
  // Stepping from 13 into 14 without a hit loops back to 4, so frames 4 to 13 repeat in flight.
  // Only the burst's end or leaving the stage removes it.
  if (inFlight && o.frame == kBurst) {
    o.frame = kFlightLoop;
    return;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::Roller(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& blasts = objectVarA[index];
  int32_t& countdown = objectVarB[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    o.hitsLeft = 1;
    o.vx = 4.0;
  }
  // countdown drops every tick, so the first blast after being struck comes at once. While struck
  // it drops by two a tick: from 15, was reads 14, 12 and so on down to 0, giving a blast every 8
  // ticks.
  --countdown;
  const bool struck = o.hitResult > 0;
  // Unstruck, the roller is removed past 0 or 640; struck, it is kept for its blasts.
  if (!struck && (o.x > 640 || o.x < 0)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (struck) {
    // Struck, it rises slowly, blowing up every 8 ticks, eight times.
    o.vx = 0.5;
    o.vy = -2.5;
    const int32_t was = countdown--;
    if (was <= 1 && blasts < 8) {
      const int32_t rx = Random(0, 100);
      const int32_t ry = Random(0, 20);
      SpawnFrom(tick, o, kExplosion, rx - 50, ry, facing, 2, 1, tick.desc->protect);
      ++blasts;
      countdown = 15;
    }
    if (blasts > 7) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  // Its hit result stays through the steps: the contact is remembered.
  if (++o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  if (++o.frame < tick.frameCount) return;
  o.frame = 0;
  if (struck) return;
  // Each completed play while unstruck drops a roller piece near it, chosen by Random(0, 4).
  const int32_t piece = Random(0, 4);
  const int32_t rx = Random(0, 10);
  const int32_t ry = Random(0, 10);
  SpawnFrom(tick, o, static_cast<uint16_t>(kRollerPieceFirst + piece), rx, ry - 5, facing, 2, 1, tick.desc->protect);
}

void CharacterJask::Burster(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& every = objectVarC[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    // The burster has seven hits; the first contact on frame 0 stops it and starts frame 1.
    o.hitsLeft = 7;
    o.vx = 4.5;
  }
  if (o.hitResult > 0 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    o.vx = 0;
    voiceRequest = 16;
  }
  if (Outside(o.x, -40, 680)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  // Every frame change clears the result, so each frame may land one of the seven hits.
  o.hitResult = kHitNone;
  // An explosion at every second frame change.
  if (every < 1) {
    const int32_t rx = Random(0, 100);
    const int32_t ry = Random(0, 100);
    SpawnFrom(tick, o, kExplosion, rx - 50, ry - 50, facing, 2, 1, tick.desc->protect);
    every = 2;
  }
  --every;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::Pillar(int index, const Tick& tick) {
  SubObject& o = objects[index];
  constexpr uint16_t kLoopFrom = 8;
  // The pillar has five hits and goes once they are all used or after 1200 ticks.
  if (o.frame == 0 && o.frameTimer == 0) o.hitsLeft = 5;
  ++objectVarB[index];
  if (o.hitsLeft == 0 || objectVarB[index] >= 1200) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  // Each of its five hits has frames of its own.
  if (o.frame == 7 || o.frame == 13 || o.frame == 19 || o.frame == 25) o.hitResult = kHitNone;
  ++o.frame;
  // At the end it resumes from frame 8, or from its last frame if the sequence is shorter.
  if (o.frame >= tick.frameCount) o.frame = static_cast<uint16_t>(std::clamp<int>(tick.frameCount - 1, 0, kLoopFrom));
}

void CharacterJask::FieldMaker(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 11 && o.frameTimer == 0) {
    SpawnFrom(tick, o, kField, 0, 0, facing, 2, 1, tick.desc->protect);
    voiceRequest = 19;
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// The field works while its owner stands over it: frames 10 and 11 open,
// 12 and 13 closed.
void CharacterJask::Field(int index, const Tick& tick) {
  SubObject& o = objects[index];
  int32_t& ticks = objectVarA[index];
  int32_t& contacts = objectVarB[index];
  int32_t& closedFor = objectVarC[index];
  const bool open = o.frame == 10 || o.frame == 11;
  // A result above 1 while open closes the field, counts toward the ten contacts allowed, and
  // through closedFor keeps it closed for two rounds of frames 12 and 13.
  if (o.hitResult > 1 && open) {
    o.frame = 12;
    o.frameTimer = 0;
    closedFor = 2;
    ++contacts;
  }
  if (o.frame >= 10 && o.frame <= 13) {
    // Jask counts as away when airborne, 30 or more to either side, or still closed after a
    // contact; for example, with the field at 300, jask at 330 is away and at 329 is not.
    const bool away = Airborne() || x >= o.x + 30 || x <= o.x - 30 || closedFor > 0;
    if (away && (o.frame == 10 || o.frame == 11)) {
      o.frame = 12;
      o.frameTimer = 0;
      return;
    }
    if (!away && (o.frame == 12 || o.frame == 13)) {
      o.frame = 10;
      o.frameTimer = 0;
      return;
    }
  }
  ++ticks;
  // The field runs for 2400 counted ticks or ten contacts. Then it jumps to frame 14, and the
  // frames past 13 play out to removal.
  if ((ticks <= 2400 && contacts < 10) || o.frame > 13) {
    const uint16_t before = o.frame;
    const bool ended = ObjectStep(o, tick);
    // This keeps the open loop on frames 10 and 11.
    if (before == 11 && o.frame == 12) o.frame = 10;
    // This keeps the closed loop on frames 12 and 13, and each completed round uses up one of
    // closedFor.
    if (before == 13 && o.frame == 14) {
      o.frame = 12;
      --closedFor;
      return;
    }
    if (ended) ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.frame = 14;
  o.frameTimer = 0;
}

void CharacterJask::Rain(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& flight = objectVarA[index];
  if (flight == 0) {
    flight = 1;
    voiceRequest = 23;
    // The rain has 99 hits. Its vy starts at -1.2 and gains 0.05 a tick, so it rises for 24 ticks
    // and then flies level on frame 1.
    o.hitsLeft = 99;
    o.vx = 3.0;
    o.vy = -1.2;
  }
  if (flight == 1) {
    o.vy += 0.05;
    if (o.vy > 0) {
      // At the top of its rise it flies level.
      o.vy = 0;
      flight = 2;
      o.frame = 1;
      o.frameTimer = 0;
    }
  }
  if (Outside(o.x, -40, 680)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // A drop falls under it each time the timer wraps, once every duration ticks.
  if (o.frameTimer == 0) {
    const int32_t rx = Random(0, 40);
    const int32_t ry = Random(0, 20);
    SpawnFrom(tick, o, kRainDrop, rx, ry, facing, 2, 1, tick.desc->protect);
  }
  // It stays on its frame: only the timer goes round.
  if (++o.frameTimer >= tick.duration) {
    o.frameTimer = 0;
    // Clearing the result here lets it connect again every duration ticks.
    o.hitResult = kHitNone;
  }
}

void CharacterJask::RainDrop(int index, Tick& tick) {
  SubObject& o = objects[index];
  // The hit is re-armed every tick, one at a time.
  o.hitsLeft = 1;
  const uint16_t before = o.frame;
  const bool ended = ObjectStep(o, tick);
  // On entering frame 14, a spark appears when Random(0, 3) is below 2, up to 150 above the drop.
  if (before == 13 && o.frame == 14 && Random(0, 3) < 2) {
    const int32_t ry = Random(0, 150);
    SpawnFrom(tick, o, kSpark, 0, -ry, facing, 2, 1, tick.desc->protect);
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::QuakeMaker(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) voiceRequest = 22;
  // Frame 14's first tick starts the quake, with dust and a screen shake.
  if (o.frame == 14 && o.frameTimer == 0) {
    SpawnFrom(tick, o, kQuake, 0, 0, facing, 2, 1, tick.desc->protect);
    SpawnFrom(tick, o, kDust, 0, 0, facing, 2, 1, tick.desc->protect);
    ScreenShake(5, 5);
  }
  if (ObjectStep(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::Quake(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& pieces = objectVarA[index];
  int32_t& wait = objectVarB[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    ScreenShake(10, 10);
    voiceRequest = 20;
    o.hitsLeft = 1;
  }
  // On frames 9 and 10, up to six pieces appear 45 ticks apart, each within 80 either side and 15
  // above or below the quake.
  if ((o.frame == 9 || o.frame == 10) && pieces < 6 && wait < 1) {
    const int32_t rx = Random(0, 160);
    const int32_t ry = Random(0, 30);
    const double px = rx - 80;
    const double py = -ry + 15;
    SpawnFrom(tick, o, kQuakePiece, px, py, facing, 2, 1, tick.desc->protect);
    SpawnFrom(tick, o, kDust, px, py, facing, 2, 1, tick.desc->protect);
    wait = 45;
    ++pieces;
    ScreenShake(5, 5);
    voiceRequest = 21;
  }
  --wait;
  const uint16_t before = o.frame;
  const bool ended = ObjectStep(o, tick);
  // While jask holds its frame 16 the quake goes on.
  if (before == 10 && o.frame == 11 && frame == 16) {
    o.frame = 9;
    return;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::QuakePiece(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t before = o.frame;
  const bool ended = ObjectStep(o, tick);
  // The blast is placed on the floor at jask's x, not at the piece's.
  if (before == 1 && o.frame == 2) Spawn(tick, kQuakeBlast, std::trunc(x), 0, facing, 2, 0, tick.desc->protect);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterJask::Rocket(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    voiceRequest = 23;
    o.hitsLeft = 1;
    o.vx = 6.0;
    o.vy = -6.0;
  }
  // Moving 6 along and 6 up each tick, the rocket is removed once above -1600.
  if (o.y < -1600) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(o, tick)) o.frame = 0;
}

void CharacterJask::Falling(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    voiceRequest = 24;
    o.hitsLeft = 1;
    o.vx = 4 * std::cos(kFallAngle);
    o.vy = 4 * std::sin(kFallAngle);
  }
  // Below the floor, the object becomes dust, fall dust and a blast on the floor, all facing
  // fallSide.
  if (o.y > 0) {
    const int8_t side = static_cast<int8_t>(fallSide);
    Spawn(tick, kDust, std::trunc(o.x), 0, side, 2, 0, tick.desc->protect);
    Spawn(tick, kFallDust, std::trunc(o.x), 0, side, 2, 1, tick.desc->protect);
    Spawn(tick, kFallBlast, std::trunc(o.x), 0, side, 2, 1, tick.desc->protect);
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(o, tick)) o.frame = 0;
}

void CharacterJask::SecretBlow(int index, Tick& tick) {
  SubObject& o = objects[index];
  // The blow belongs to the hold: with jask out of it, the blow is gone.
  if (action != kSecretHold) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (!ObjectStep(o, tick)) return;
  ObjectRemove(static_cast<int16_t>(index));
  CharacterBase& opponent = Opponent();
  ObjectDesc& desc = *tick.desc;
  desc.action = kBlowEffect;
  desc.x = std::trunc(x) + 31 * facing;
  desc.y = -87;
  desc.facing = facing;
  gameContext->EffectSpawn(desc);
  // The struck pose and a hit stop of kHeldForGood ticks keep the opponent held after the blow.
  opponent.action = kHeldStruck;
  opponent.hitStop = kHeldForGood;
  voiceRequest = 28;
  DamageDeal(5000, 850);
  // actionVarA is left at 1 once the blow has landed.
  actionVarA = 1;
}
