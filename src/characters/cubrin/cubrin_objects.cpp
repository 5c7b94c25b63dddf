// Cubrin's sub-objects 400..452: the companion and its attacks, the traps,
// the wisps that lay the curse, the counter blasts with their sparks and
// embers, the barrages' spouts and shots, and the secret's finisher and
// aura. Ids without a body here fall to the shared ones.
#include <algorithm>
#include <cmath>

#include "characters/cubrin/character_cubrin.h"
#include "context/game_context.h"

namespace {

// Idle state of the companion: CompanionAttack and CompanionBig set the object back to this id
// when they end, and Companion turns it into an attack id when cubrin gives the cue.
constexpr uint16_t kCompanion = 400;
// These three ids only play their animation once and are removed (see Once).
constexpr uint16_t kCompanionFlash = 447;
constexpr uint16_t kSuperFade = 442;
constexpr uint16_t kWispBurst = 424;

// vx and vy are the wisp's launch speeds, top is the highest vy its bob reaches before ay turns to
// -0.01, and loops is how many animation loops it may finish before it bursts.
struct WispValues {
  double vx;
  double vy;
  double top;
  int32_t loops;
};

// Gives nullptr for any id other than 415, 418, 421 and 423. Wisp dereferences the result without
// a check, so only those four ids may be sent to it.
const WispValues* WispOf(uint16_t id) {
  static constexpr WispValues kWisp415{0.125, -1.35, 0.5, 20};
  static constexpr WispValues kWisp418{0.15, -1.5, 0.7, 6};
  static constexpr WispValues kWisp421{0.2, -1.5, 0.58, 18};
  static constexpr WispValues kWisp423{0.3, -1.6, 0.7, 18};
  switch (id) {
    case 415: return &kWisp415;
    case 418: return &kWisp418;
    case 421: return &kWisp421;
    case 423: return &kWisp423;
    default: return nullptr;
  }
}

// Truncates toward zero, so -3.7 gives -3 and not -4 as floor would.
double CubrinWhole(double v) { return std::trunc(v); }

}  // namespace

// Sends each live object to its body by its current action. A body may change the action, for
// example a wisp becomes 424, so the next tick sends the object to another case. False means this
// id has no body here.
bool CharacterCubrin::ObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kCompanion: Companion(index, tick); return true;
    case 409:
    case 410:
    case 411: CompanionAttack(index, tick); return true;
    // The trail sits where the companion was last recorded and is removed once the companion is
    // below the ground line (companionY > 0).
    case 412: {
      SubObject& trail = objects[index];
      trail.x = companionX;
      trail.y = companionY;
      if (companionY > 0) {
        ObjectRemove(static_cast<int16_t>(index));
        return true;
      }
      if (ObjectAdvance(trail, tick)) trail.frame = 0;
      return true;
    }
    case 443:
    case 444:
    case 445: CompanionBig(index, tick); return true;
    case 446: LaunchShot(index, tick); return true;
    case kCompanionFlash:
    case kSuperFade:
    case kWispBurst: Once(index, tick); return true;
    case 403:
    case 404:
    case 405:
    case 406:
    case 407:
    case 408: Trap(index, tick); return true;
    case 413:
    case 416:
    case 419: WispCaster(index, tick); return true;
    case 414:
    case 417:
    case 420: WispRelease(index, tick); return true;
    case 415:
    case 418:
    case 421:
    case 423: Wisp(index, tick); return true;
    case 425:
    case 426:
    case 427: CounterBlast(index, tick); return true;
    case 428:
    case 429:
    case 430: Spark(index, tick); return true;
    case 431:
    case 432:
    case 433:
    case 434: Ember(index, tick); return true;
    case 435: {
      SubObject& wave = objects[index];
      // As frame 10 begins, the wave sends up a 448 rise from a point 120 above itself.
      if (wave.frame == 10 && wave.frameTimer == 0) ObjectSpawnAt(tick, 448, wave.x, wave.y - 120, 0, 1);
      Once(index, tick);
      return true;
    }
    case 448: {
      SubObject& rise = objects[index];
      // The rise is thrown up at -3.0 on its first tick and loses 0.045 each tick, so it starts to
      // fall after about 67 ticks.
      if (rise.frame == 0 && rise.frameTimer == 0) rise.vy = -3.0;
      rise.vy += 0.045;
      Once(index, tick);
      return true;
    }
    case 436:
    case 438: Spout(index, tick); return true;
    case 437:
    case 439: SpoutShot(index, tick); return true;
    case 440: Geyser(index, tick); return true;
    case 441: GeyserSpark(index, tick); return true;
    case 449: Finisher(index, tick); return true;
    case 450:
    case 451:
    case 452: SecretAura(index, tick); return true;
    default: return false;
  }
}

// Removes the object when the two-argument ObjectAdvance reports true, which the looping bodies in
// this file use as the end of the animation.
void CharacterCubrin::Once(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

// Fills the shared tick.desc and spawns from it. Fields not set here keep what earlier code left
// in them, as movesInFreeze does in CompanionBig and SecretAura. Facing is cubrin's, which is why
// the 444 shot builds its own desc.
void CharacterCubrin::ObjectSpawnAt(Tick& tick, uint16_t id, double ox, double oy, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = ox;
  desc.y = oy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

// The companion glides toward a point 45 behind and 100 above cubrin, and
// takes its cue from cubrin's companion moves.
void CharacterCubrin::Companion(int index, Tick& tick) {
  SubObject& o = objects[index];
  // Records the companion's whole-number position for the trail (412), which follows it.
  companionX = static_cast<int32_t>(CubrinWhole(o.x));
  companionY = static_cast<int32_t>(CubrinWhole(o.y));
  o.facing = facing;
  uint16_t cue = 0;
  // On cubrin's frame 5 of 256, 257 or 258, adding 153 gives the dive ids 409, 410 and 411.
  if (frame == 5 && (action == 256 || action == 257 || action == 258)) cue = static_cast<uint16_t>(action + 153);
  // 313, 314 and 315 cue 443, 444 and 445. CompanionBig checks id - 130 against cubrin's action to
  // see whether the same super is still going.
  if (action == 313 && frame == 2 && frameTimer == 0) cue = 443;
  if (action == 314) cue = 444;
  if (action == 315) cue = 445;
  if (cue != 0) {
    o.action = cue;
    o.frame = 0;
    o.frameTimer = 0;
    if (cue >= 443) o.movesInFreeze = 1;
    return;
  }
  // vx is the gap to the point 45 behind, scaled by o.facing. Example: facing 1, x 300, o.x 200
  // gives a target of 255 and 55 * 0.01875 = 1.03, which is clamped to 0.8.
  o.vx = (x - 45 * facing - o.x) * o.facing * 0.01875;
  // The dead zone stops drift when the gap is under about 1.07 (0.02 / 0.01875).
  if (-0.02 < o.vx && o.vx < 0.02) o.vx = 0;
  o.vx = std::clamp(o.vx, -0.8, 0.8);
  // Example: y 0 and o.y -60 give a target of -100 and (-40) * 0.025 = -1.0, which is clamped to
  // -0.6. Gaps under 0.08 give no motion.
  o.vy = (y - 100 - o.y) * 0.025;
  if (-0.002 < o.vy && o.vy < 0.002) o.vy = 0;
  o.vy = std::clamp(o.vy, -0.6, 0.6);
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// The companion's dives: it sinks, then darts forward on frame 4; the C
// version dives to the ground leaving a trail.
void CharacterCubrin::CompanionAttack(int index, Tick& tick) {
  // Only 411 is the dive. 409 and 410 sink and then dart level.
  SubObject& o = objects[index];
  const bool dive = o.action == 411;
  companionX = static_cast<int32_t>(CubrinWhole(o.x));
  companionY = static_cast<int32_t>(CubrinWhole(o.y));
  companionBusy = 1;
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0;
    o.vy = 0;
    // The dive may hit five times, the other two once.
    o.hitsLeft = dive ? 5 : 1;
    voiceRequest = 4;
  }
  // Before frame 4 the companion sinks faster each tick: 0.025 for 409, 0.02 for 410 and 0.04 for
  // 411.
  if (o.frame < 4) o.vy += o.action == 409 ? 0.025 : o.action == 410 ? 0.02 : 0.04;
  if (!dive && o.frame == 4 && o.frameTimer == 0) {
    voiceRequest = 5;
    o.vy = 0;
    o.vx = 4.0;
  }
  // After frame 4 it slows down, with speed floored at 0. A dart of 4.0 losing 0.06 a tick stops
  // after about 67 ticks.
  if (o.frame > 4) o.vx -= dive ? 0.015 : 0.06;
  if (o.vx < 0) o.vx = 0;
  bool ended;
  if (ObjectAdvance(o, tick, ended)) {
    // As the dive enters frame 4 from 3 it heads down and forward and leaves a trail at its
    // whole-number position.
    if (dive && o.frame == 4) {
      o.vy = 1.0;
      o.vx = 3.4;
      voiceRequest = 5;
      ObjectSpawnAt(tick, 412, CubrinWhole(o.x), CubrinWhole(o.y), 2, 1);
    }
    // While the dive is still airborne, reaching frame 5 sends it back to 4. This reset comes
    // after the frame-4 check above, so the velocity and trail are set only on the first entry.
    if (dive && o.frame == 5 && o.y < 0) {
      o.frame = 4;
      ended = false;
    }
  }
  if (ended) {
    o.action = kCompanion;
    o.frame = 0;
    companionBusy = 0;
  }
}

// The companion's super attacks: it drops to the ground, waits out the
// owner's freeze and strikes by its own plan.
void CharacterCubrin::CompanionBig(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  companionBusy = 1;
  // Once cubrin is no longer in the matching super (313 to 315), the companion stops moving during
  // the freeze.
  if (action != id - 130) o.movesInFreeze = 0;
  const auto flashAt = [&](double fx, double fy) { ObjectSpawnAt(tick, kCompanionFlash, fx, fy, 2, 1); };
  // First tick: 443 falls with gravity 0.05 and the others with 0.035. 445 gets 10 hits and the
  // others 99. The flash spawns with movesInFreeze set on the desc.
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0;
    o.vy = 0;
    o.ay = id == 443 ? 0.05 : 0.035;
    o.hitsLeft = id == 445 ? 10 : 99;
    tick.desc->movesInFreeze = 1;
    flashAt(o.x, o.y);
  }
  // In frame 1 it falls at 0.7 forward. On passing below the ground line it snaps to 0 and skips
  // to frame 2.
  if (o.frame == 1) {
    o.vx = 0.7;
    o.vy += o.ay;
    if (o.y > 0) {
      o.y = 0;
      o.vx = 0;
      o.vy = 0;
      o.frameTimer = 0;
      o.frame = 2;
      return;
    }
  }
  if (id == 443) {
    // 443 leaves frame 14 only after the freeze is over and it has spent at least 30 ticks there.
    if (o.frame == 14 && freezeOpponent == 0 && o.frameTimer >= 30) {
      o.frame = 15;
      o.frameTimer = 0;
      o.movesInFreeze = 0;
    }
    // 443 waits in frame 0 until cubrin's actionVarA is positive, then sets out with 6 hits.
    if (o.frame == 0 && actionVarA > 0) {
      o.frame = 1;
      o.frameTimer = 0;
      o.hitsLeft = 6;
      o.vy = 0;
      o.vx = 4.0;
    }
    if (o.frame == 27 && o.frameTimer == 0) flashAt(o.x, o.y - 40);
    // Its hit comes back only as frame 21 begins: each pass of 18 to 21 is
    // one fresh hit.
    const int32_t result = o.hitResult;
    bool ended;
    if (ObjectAdvance(o, tick, ended)) {
      // With objectVarA at 0 on entry, frames 18 to 21 run eleven times before frame 22 may pass.
      if (o.frame != 21) o.hitResult = result;
      if (o.frame == 22 && objectVarA[index] < 10) {
        o.frame = 18;
        ++objectVarA[index];
        ended = false;
      }
    }
    if (ended) {
      o.action = kCompanion;
      o.frame = 0;
      objectVarA[index] = 0;
      companionBusy = 0;
    }
    return;
  }
  // 444 and 445 hold frame 3 until cubrin's freezeOpponent is 0.
  if (o.frame == 3 && freezeOpponent == 0) {
    o.frame = 4;
    o.frameTimer = 0;
    o.movesInFreeze = 0;
  }
  if (id == 444) {
    // The shot goes the way the companion faces.
    if (o.frame == 9 && o.frameTimer == 0) {
      ObjectDesc& desc = *tick.desc;
      desc.action = 446;
      desc.x = o.x + 36 * o.facing;
      desc.y = o.y - 56;
      desc.facing = o.facing;
      desc.blendMode = 0;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
    // LaunchShot watches launchCue. It is cleared again when the super ends.
    if (o.frame == 14 && o.frameTimer == 0) launchCue = 1;
    if (o.frame == 18 && o.frameTimer == 0) flashAt(o.x, o.y - 40);
    const int32_t result = o.hitResult;
    bool ended;
    ObjectAdvance(o, tick, ended);
    // Advancing the animation never changes this object's hit result.
    o.hitResult = result;
    if (ended) {
      o.action = kCompanion;
      o.frame = 0;
      objectVarA[index] = 0;
      launchCue = 0;
      companionBusy = 0;
    }
    return;
  }
  // 445: a leap on frame 7 that bounds on through 8 to 10 until it touches
  // down into 11.
  if (o.frame == 7 && o.frameTimer == 0) {
    o.vx = 1.5;
    o.vy = -3.5;
    o.ay = 0.052;
  }
  // Each tick of frames 8 to 10 adds gravity and 0.015 of drag, floored at 0. Touching down jumps
  // to 11.
  if (o.frame >= 8 && o.frame <= 10) {
    o.vy += o.ay;
    o.vx = std::max(0.0, o.vx - 0.015);
    if (o.y > 0) {
      o.y = 0;
      o.vx = 0;
      o.vy = 0;
      o.frameTimer = 0;
      o.frame = 11;
    }
  }
  if (o.frame == 14 && o.frameTimer == 0) flashAt(o.x, o.y - 40);
  bool ended;
  if (ObjectAdvance(o, tick, ended)) {
    // Entering 9 goes back to 8 up to four times. Reaching 11 by the animation, still in the air,
    // returns to 9, so only a landing leaves the bounce.
    if (o.frame == 9 && objectVarB[index] < 4) {
      o.frame = 8;
      ++objectVarB[index];
    } else if (o.frame == 11) {
      o.frame = 9;
      ended = false;
    }
  }
  if (ended) {
    o.action = kCompanion;
    o.frame = 0;
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    launchCue = 0;
    companionBusy = 0;
  }
}

// The launch super's shot drifts until the companion's cue, then flies.
void CharacterCubrin::LaunchShot(int index, Tick& tick) {
  SubObject& o = objects[index];
  // Its first tick starts a slow drift. vy of -0.3 plus 0.01 a tick turns downward after 30 ticks.
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0.2;
    o.vy = -0.3;
    o.ay = 0.01;
  }
  if (o.frame == 0) o.vy += o.ay;
  // On the cue it flies level at 3.5 with 99 hits. A spark effect and sound 2 mark the start.
  if (launchCue == 1 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    o.hitsLeft = 99;
    o.vy = 0;
    o.vx = 3.5;
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kSpark;
    desc.x = CubrinWhole(o.x);
    desc.y = CubrinWhole(o.y);
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    soundEffectRequest = 2;
  }
  // Removed once x leaves -40 to 680.
  if (o.x > 680 || o.x < -40) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  ObjectAdvance(o, tick, ended);
  // At the end it keeps looping its last two frames. Example: frameCount 6 holds frames 4 and 5.
  if (ended) o.frame = static_cast<uint16_t>(std::max(0, tick.frameCount - 2));
}

// ---------------------------------------------------------------------------
// Traps.

// The flag of trap 403..408, which mirrors its life.
int32_t& CharacterCubrin::TrapFlag(uint16_t id) {
  // The six flags are members in the same order as ids 403 to 408: the three air traps, then the
  // three ground ones. The clamp maps ids out of that range to the nearest end.
  static int32_t CharacterCubrin::*const kFlags[6] = {
      &CharacterCubrin::airTrapOutA,    &CharacterCubrin::airTrapOutB,    &CharacterCubrin::airTrapOutC,
      &CharacterCubrin::groundTrapOutA, &CharacterCubrin::groundTrapOutB, &CharacterCubrin::groundTrapOutC};
  return this->*kFlags[std::clamp(id - 403, 0, 5)];
}

void CharacterCubrin::TrapRemove(int index) {
  // The flag is cleared in the same step as the removal, so it stays 1 only while the trap exists.
  TrapFlag(objects[index].action) = 0;
  ObjectRemove(static_cast<int16_t>(index));
}

void CharacterCubrin::Trap(int index, Tick& tick) {
  SubObject& o = objects[index];
  const int k = o.action - 403;
  const bool air = k < 3;
  const CharacterBase& opponent = Opponent();
  // Set again each tick, which keeps the flag up while the trap lives.
  TrapFlag(o.action) = 1;
  // objectVarB becomes 1 after the first tick and then also counts the ground trap's loops.
  if (objectVarB[index] == 0) {
    o.hitsLeft = 1;
    ++objectVarB[index];
  }
  // A new cast of the same row's strongest special clears the weaker
  // traps: the anti-air ones on its frames 0 and 1, the ground ones on 0.
  const int row = k % 3;
  // first is the special that laid this trap, since TrapCast lays action + 153 (250 lays 403 and
  // 254 lays 407). ex is the EX cast of the same kind.
  const uint16_t first = static_cast<uint16_t>((air ? 250 : 253) + row);
  const uint16_t ex = air ? 252 : 255;
  const bool recast = (action == first || action == ex) && (air ? frame <= 1 : frame == 0);
  // A clash or a strike from the opponent's side also removes it.
  if (recast || o.hitResult == kHitClashDestroyed || o.hitResult == kHitStruckObject) {
    TrapRemove(index);
    return;
  }
  const double dx = opponent.x - o.x;
  if (air) {
    const double dy = (opponent.y - 40) - o.y;
    // The air trap springs in frame 1 when the point 40 above the opponent's feet is within 50
    // each way, the opponent is airborne and it is not getting up.
    if (o.frame == 1 && -50 < dx && dx < 50 && -50 < dy && dy < 50 && opponent.y < 0 &&
        opponent.action != kActionGetUp) {
      o.frame = 2;
      o.frameTimer = 0;
      voiceRequest = 2;
    }
    // objectVarA lets only the first hit freeze both sides: 90 ticks for the EX trap (k 2) and 60
    // for the others.
    if (o.hitResult == kHitHit && objectVarA[index] == 0) {
      objectVarA[index] = 1;
      const int16_t stop = k == 2 ? 90 : 60;
      Opponent().hitStop = stop;
      o.hitStop = stop;
    }
  } else {
    // The ground trap springs from frame 0 when the opponent is within 40 (EX) or 25 horizontally
    // and higher than -20, that is, near the ground.
    const double reach = k == 5 ? 40 : 25;
    if (o.frame == 0 && -reach < dx && dx < reach && opponent.y > -20) {
      o.frame = 1;
      o.frameTimer = 0;
    }
    if (o.frame == 4 && o.frameTimer == 0) voiceRequest = 0;
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended)) {
    // An advance that lands on the spring frame, 2 for air and 1 for ground, removes the trap. The
    // checks above set that frame directly instead.
    if (o.frame == (air ? 2 : 1)) {
      TrapRemove(index);
      return;
    }
    // Ground traps other than the EX go back from 12 to 10 while objectVarB is 1 or 2, which
    // repeats frames 10 and 11 twice.
    if (!air && k != 5 && o.frame == 12 && objectVarB[index] < 3) {
      o.frame = 10;
      ++objectVarB[index];
      ended = false;
    }
  }
  if (ended) TrapRemove(index);
}

// ---------------------------------------------------------------------------
// Wisps.

void CharacterCubrin::WispCaster(int index, Tick& tick) {
  SubObject& o = objects[index];
  o.x = x;
  o.y = y;
  // 413, 416 and 419 map to casts 265, 266 and 267. The caster goes when cubrin leaves that cast
  // or passes frame 24.
  const uint16_t cast = static_cast<uint16_t>(265 + (o.action - 413) / 3);
  if (frame > 24 || action != cast) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  // As frame 11 begins it releases action + 1 55 above cubrin. Voice 8 is for the EX caster 419.
  if (ObjectAdvance(o, tick, ended) && o.frame == 11) {
    ObjectSpawnAt(tick, static_cast<uint16_t>(o.action + 1), o.x, o.y - 55, 2, 1);
    voiceRequest = o.action == 419 ? 8 : 7;
  }
  if (ended) o.frame = static_cast<uint16_t>(std::max(0, tick.frameCount - 2));
}

void CharacterCubrin::WispRelease(int index, Tick& tick) {
  SubObject& o = objects[index];
  bool ended;
  // On frame 10 it sends action + 1 (415, 418 or 421). The EX release 420 also sends 423, so it
  // puts out two wisps.
  if (ObjectAdvance(o, tick, ended) && o.frame == 10) {
    const double wx = o.x;
    const double wy = o.y;
    ObjectSpawnAt(tick, static_cast<uint16_t>(o.action + 1), wx, wy, 2, 1);
    if (objects[index].action == 420) ObjectSpawnAt(tick, 423, wx, wy, 2, 1);
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// A wisp bobs forward until it hits or is guarded, loops out, ages out,
// leaves the stage, cubrin is hit or casts again; a hit raises the curse.
void CharacterCubrin::Wisp(int index, Tick& tick) {
  SubObject& o = objects[index];
  const WispValues& w = *WispOf(o.action);
  // objectVarA is the phase: 0 before launch, 1 while the rise slows, 2 while bobbing. objectVarB
  // counts ticks and objectVarC finished loops.
  if (objectVarA[index] == 0) {
    o.vx = w.vx;
    o.vy = w.vy;
    objectVarA[index] = 1;
    o.hitsLeft = 1;
  }
  ++objectVarB[index];
  const bool recast = (action == 265 || action == 266 || action == 267) && frame == 0;
  // Any positive hit result bursts the wisp, as do more than 1200 ticks, frame 0 of any wisp cast,
  // or x outside -120 to 760. Only a clean hit raises the curse.
  if ((action >= 50 && action <= 149) || objectVarC[index] > w.loops || o.hitResult > 0 ||
      objectVarB[index] > 1200 || recast || o.x > 760 || o.x < -120) {
    if (o.hitResult == kHitHit) CurseRaise(1);
    o.action = kWispBurst;
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
    return;
  }
  if (objectVarA[index] == 1) {
    // Example: 415 starts at vy -1.35 and gains 0.01 a tick, so after about 135 ticks vy turns
    // positive and bobbing starts.
    o.vy += 0.01;
    if (o.vy > 0) {
      objectVarA[index] = 2;
      o.ay = 0.01;
    }
  }
  // While bobbing, vy swings between top and -0.5 by 0.01 a tick. For 415 that is between 0.5 and
  // -0.5.
  if (o.vy > w.top) o.ay = -0.01;
  if (o.vy < -0.5) o.ay = 0.01;
  if (objectVarA[index] == 2) o.vy += o.ay;
  if (ObjectAdvance(o, tick)) {
    o.frame = 0;
    ++objectVarC[index];
  }
}

// ---------------------------------------------------------------------------
// Counter blasts, sparks and embers.

void CharacterCubrin::CounterBlast(int index, Tick& tick) {
  SubObject& o = objects[index];
  // The curse raise per hit, by id: 425 gives 1, 426 gives 3, 427 gives 5.
  static constexpr int32_t kRaise[3] = {1, 3, 5};
  if (objectVarA[index] == 0) {
    o.hitsLeft = 1;
    objectVarA[index] = 1;
    o.vy = -1.5;
  }
  o.vy += 0.035;
  if (o.hitResult == kHitHit) {
    CurseRaise(kRaise[o.action - 425]);
    // Clearing the result keeps one hit from raising the curse on later ticks.
    o.hitResult = kHitNone;
  }
  if (o.frame == 1 && o.frameTimer == 0) {
    // As frame 1 begins, six sparks of ids from 428 picked by Random(0, 3) scatter from offsets
    // starting 50 left and 50 above the blast.
    for (int n = 0; n < 6; ++n) {
      const uint16_t id = static_cast<uint16_t>(428 + Random(0, 3));
      const double sx = objects[index].x - 50 + Random(0, 100);
      const double sy = objects[index].y - 50 + Random(0, 100);
      ObjectSpawnAt(tick, id, sx, sy, 0, 1);
    }
  }
  Once(index, tick);
}

void CharacterCubrin::Spark(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    o.vx = Random(0, 40) * 0.1 - 2;
    o.vy = -0.8 - Random(0, 40) * 0.1;
    objectVarA[index] = 1;
  }
  if (o.y < 0) o.vy += 0.04;
  // The tick it would cross the ground line, it bursts into four embers of ids from 431 within
  // offsets from -10, then removes itself.
  if (o.y + o.vy > 0) {
    const double sx = o.x;
    const double sy = o.y;
    for (int n = 0; n < 4; ++n) {
      const uint16_t id = static_cast<uint16_t>(431 + Random(0, 4));
      const double ex = sx - 10 + Random(0, 20);
      const double ey = sy - 10 + Random(0, 20);
      ObjectSpawnAt(tick, id, ex, ey, 0, 1);
    }
    voiceRequest = 11;
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// Embers sink below the ground line and stay until the ring wants their
// slot.
void CharacterCubrin::Ember(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    o.vx = Random(0, 20) * 0.1 - 1;
    o.vy = -0.8 - Random(0, 10) * 0.1;
    objectVarA[index] = 1;
  }
  // Gravity only acts above ground. Below it vy stays as it is, and the animation loops without
  // end.
  if (o.y < 0) o.vy += 0.035;
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// ---------------------------------------------------------------------------
// The barrages.

void CharacterCubrin::Spout(int index, Tick& tick) {
  SubObject& o = objects[index];
  const bool low = o.action == 436;
  // 436 belongs to cubrin's action 307 and 438 to 308. Leaving it turns the spout into the fade.
  if (action != (low ? 307 : 308)) {
    o.action = kSuperFade;
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
    return;
  }
  const uint16_t fire = low ? 7 : 8;
  if (o.frame == fire && o.frameTimer == 0) {
    if (low) {
      ObjectSpawnAt(tick, 437, o.x + 35 * o.facing, o.y - 6, 2, 1);
    } else {
      ObjectSpawnAt(tick, 439, o.x + 20 * o.facing, o.y - 30, 2, 1);
    }
  }
  SubObject& s = objects[index];
  bool ended;
  // Entering the frame after the firing frame loops back to the firing frame, up to 20 times,
  // counted in objectVarA.
  if (ObjectAdvance(s, tick, ended) && s.frame == fire + 1 && objectVarA[index] < 20) {
    s.frame = fire;
    ++objectVarA[index];
    ended = false;
  }
  if (ended) {
    s.action = kSuperFade;
    s.frame = 0;
  }
}

void CharacterCubrin::SpoutShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool low = o.action == 437;
  if (objectVarA[index] == 0) {
    if (low) {
      o.vx = Random(0, 10) * 0.1 + 1;
      o.vy = -(Random(0, 5) * 0.1);
    } else {
      o.vx = Random(0, 10) * 0.1 + 1.5;
      o.vy = Random(0, 10) * 0.1;
    }
    o.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  // Both shots gain upward acceleration each tick: 0.007 for the low one and 0.01 for the high
  // one.
  o.vy -= low ? 0.007 : 0.01;
  Once(index, tick);
}

// The top barrage's geyser rises from under the stage, fans 32 sparks and
// drops away.
void CharacterCubrin::Geyser(int index, Tick& tick) {
  SubObject& o = objects[index];
  // If cubrin leaves 309 before frame 4, the geyser skips straight to its drop.
  if (action != 309 && o.frame < 4) {
    o.vx = 0;
    o.vy = 0;
    o.frame = 4;
    o.frameTimer = 0;
    return;
  }
  // It rises at 6.8 and slows by 0.059 a tick, coming to rest after about 116 ticks.
  if (o.frame == 0 && o.frameTimer == 0) o.vy = -6.8;
  if (o.frame == 0) {
    o.vy += 0.059;
    if (o.vy > 0) o.vy = 0;
  }
  if (o.frame == 4) o.vy = 5.0;
  if ((o.frame == 1 || o.frame == 2) && o.frameTimer == 0) {
    ObjectSpawnAt(tick, 441, o.x + 20 * o.facing, o.y + 55, 2, 0);
    // sparkCount sets each spark's angle in GeyserSpark and is reset when the geyser ends.
    ++sparkCount;
  }
  SubObject& g = objects[index];
  bool ended;
  // Entering frame 3 loops back to 1 up to 15 times. With two sparks a pass, 16 passes give the 32
  // sparks.
  if (ObjectAdvance(g, tick, ended) && g.frame == 3 && objectVarA[index] < 15) {
    g.frame = 1;
    ++objectVarA[index];
    ended = false;
  }
  if (ended) {
    ObjectRemove(static_cast<int16_t>(index));
    sparkCount = 0;
  }
}

void CharacterCubrin::GeyserSpark(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    // Each later spark aims 2 kDegree units lower. Example: sparkCount 10 gives 25, so vx is about
    // 3.63 plus up to 0.9 at random.
    const double angle = (45 - 2 * sparkCount) * ActorHead::kDegree;
    o.vx = std::cos(angle) * 4 + Random(0, 10) * 0.1;
    o.vy = std::sin(angle) * 4 + Random(0, 10) * 0.1;
    o.hitsLeft = 1;
  }
  o.vy -= 0.03;
  o.vx -= 0.025;
  if (o.vx < 0.5) o.vx = 0.5;
  Once(index, tick);
}

// ---------------------------------------------------------------------------
// The secret's finisher and aura.

bool CharacterCubrin::MatchPoint() const { return roundsWon + 1 >= gameContext->roundsToWin; }

// The finisher keeps the opponent frozen, takes 5000 of its life on frame
// 16 and hands over to the follow-up; when that blow wins the match it
// plays on to its end instead, keeping the opponent held.
void CharacterCubrin::Finisher(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  // Needs the exact last round, where MatchPoint accepts roundsWon + 1 at or above roundsToWin.
  const bool lastRound = roundsWon + 1 == gameContext->roundsToWin;
  o.alwaysVisible = 30000;
  freezeOpponent = 2;
  if (o.frame == 16 && o.frameTimer == 0) {
    opponent.life -= 5000;
    opponent.noKoTimer = 30000;
    // Unless the blow wins the match, the opponent is put lying down and cubrin moves on to 317.
    if (!(MatchPoint() && opponent.life <= 0)) {
      opponent.action = kActionLying;
      opponent.frame = 0;
      opponent.frameTimer = 0;
      opponent.hitStop = 0;
      action = 317;
      frame = 0;
      frameTimer = 0;
    }
  }
  if (o.frame == 16 && o.frameTimer == 450) {
    gameContext->FlashWhiteStart(50, 100, 100);
    if (opponent.life <= 0 && lastRound) gameContext->FlashWhiteStart(50, 100, 80);
  }
  if (o.frame == 17 && o.frameTimer == 600) gameContext->FlashWhiteStart(50, 100, 80);
  // This releases the opponent and returns before the advance. The object stays on this tick, so
  // each later call repeats the release.
  if (o.frame == 18 && o.frameTimer == 900) {
    opponent.noKoTimer = 0;
    opponent.hitStop = 0;
    freezeOpponent = 0;
    return;
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended)) {
    // Voice 13 plays on entering frame 1 when the 5000 to come will take the last of the
    // opponent's life in the last round.
    if (o.frame == 1 && opponent.life <= 5000 && lastRound) voiceRequest = 13;
    // Without a last-round KO the finisher ends on entering frame 17 and brings the hidden objects
    // and HUD back.
    if (o.frame == 17 && !(opponent.life <= 0 && lastRound)) {
      ObjectRemove(static_cast<int16_t>(index));
      gameContext->objectHideTimer = 0;
      gameContext->hudHideTimer = 0;
      return;
    }
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterCubrin::SecretAura(int index, Tick& tick) {
  SubObject& o = objects[index];
  // 452 follows 9 ahead and 53 above cubrin and plays once.
  if (o.action == 452) {
    o.x = x + 9 * facing;
    o.y = y - 53;
    Once(index, tick);
    return;
  }
  o.x = x + 7 * facing;
  o.y = y - 42;
  // As 451 begins frame 1 it plays voice 12 and spawns 452 with movesInFreeze set on the desc.
  if (o.action == 451 && o.frame == 1 && o.frameTimer == 0) {
    voiceRequest = 12;
    tick.desc->movesInFreeze = 1;
    ObjectSpawnAt(tick, 452, x + 9 * facing, y - 53, 2, 0);
  }
  SubObject& a = objects[index];
  bool ended;
  ObjectAdvance(a, tick, ended);
  if (!ended) return;
  // When 450 ends it becomes 451, and when 451 ends it is removed.
  if (a.action == 450) {
    a.action = 451;
    a.frame = 0;
  } else {
    ObjectRemove(static_cast<int16_t>(index));
  }
}
