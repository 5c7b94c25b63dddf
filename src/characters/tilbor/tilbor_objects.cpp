// Tilbor's sub-objects. In both forms: the pieces a scatter throws and the
// shards they burst into, the scatterer of the strong scatter, the bursts,
// the sparkles and the buff. In the second form: the objects thrown away at
// a change of form, their blasts and columns as they land, their bounce and
// their rest as the object tilbor picks up to change back.
#include <cmath>

#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"
#include "context/game_context.h"

namespace {

constexpr double kLeftWall = 20;
constexpr double kRightWall = 620;

// A thrown object hits again every 15 ticks of its flight.
constexpr int32_t kRearmTicks = 15;

// Each piece's speed: vx = Random(0, vxRange) x 0.1, vy = vyBase -
// Random(0, 10) x 0.1 (the second form throws the last one downward).
struct PieceFlight {
  int32_t vxRange;
  double vyBase;
  double vyBaseSecond;
};
constexpr PieceFlight kPieceFlights[4] = {
    {10, -2.0, -2.0},
    {5, -2.3, -2.3},
    {4, -2.5, -2.5},
    {13, -1.7, 1.7},
};
constexpr double kPieceGravity = 0.035;

}  // namespace

// The step of a super's thrown object and of its glow: one hit armed as
// frame 1 and frame 5 begin; the sequence loops.
void CharacterTilbor::StepArmingOn1And5(SubObject& object, const Tick& tick) {
  const uint16_t before = object.frame;
  const bool ended = ObjectAdvance(object, tick);
  if (object.frame != before && (object.frame == 1 || object.frame == 5)) object.hitsLeft = 1;
  if (ended) object.frame = 0;
}

bool CharacterTilbor::Walls(SubObject& object) {
  if (object.x > kRightWall) {
    object.x = kRightWall;
    return true;
  }
  if (object.x < kLeftWall) {
    object.x = kLeftWall;
    return true;
  }
  return false;
}

void CharacterTilbor::ObjectPoint(Tick& tick, uint16_t id, double px, double py, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = px;
  desc.y = py;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

// The bodies both forms run; the first form's update runs these alone
// (and its blast 402 as a plain animation).
bool CharacterTilbor::PieceBody(int index, Tick& tick, bool second) {
  switch (objects[index].action) {
    case 405:
    case 406:
    case 407:
    case 408: Piece(index, tick, second); return true;
    case tilbor::kObjectShard: Shard(index, tick); return true;
    case tilbor::kObjectScatterer: Scatterer(index, tick); return true;
    case tilbor::kObjectPieceBurst:
    case tilbor::kObjectUppercutFlash: PlayOnce(index, tick); return true;
    case tilbor::kObjectSparkle: Sparkle(index, tick); return true;
    case tilbor::kObjectBuff: BuffObject(index, tick); return true;
    case tilbor::kObjectBlast:
      if (second) return false;
      PlayOnce(index, tick);
      return true;
    default: return false;
  }
}

bool CharacterTilbor::AltObjectBody(int index, Tick& tick) {
  if (PieceBody(index, tick, true)) return true;
  switch (objects[index].action) {
    case tilbor::kObjectThrownLight:
    case tilbor::kObjectThrownStrong: ThrownObject(index, tick); return true;
    case tilbor::kObjectThrownGlitter: Glitter(index, tick); return true;
    case tilbor::kObjectBounce:
    case tilbor::kObjectSuperBounce: Bouncing(index, tick); return true;
    case tilbor::kObjectResting: Resting(index, tick); return true;
    case tilbor::kObjectSuperThrown[0]:
    case tilbor::kObjectSuperThrown[1]:
    case tilbor::kObjectSuperThrown[2]: SuperThrown(index, tick); return true;
    case tilbor::kObjectThrownGlow: ThrownGlow(index, tick); return true;
    case tilbor::kObjectBlast:
    case tilbor::kObjectSmallBlast: Blast(index, tick, 10); return true;
    case tilbor::kObjectSuperBlast:
    case tilbor::kObjectMiddleBlast:
    case tilbor::kObjectStrongBlast: Blast(index, tick, 20); return true;
    case tilbor::kObjectColumn: Column(index, tick); return true;
    default: return false;
  }
}

void CharacterTilbor::PlayOnce(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

// A piece flies until it lands (in the first form also until it connects
// or is struck) and bursts into three shards.
void CharacterTilbor::Piece(int index, Tick& tick, bool second) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    const PieceFlight& flight = kPieceFlights[object.action - tilbor::kObjectPieceFirst];
    object.vx = Random(0, flight.vxRange) * 0.1;
    object.vy = (second ? flight.vyBaseSecond : flight.vyBase) - Random(0, 10) * 0.1;
    object.hitsLeft = 1;
  }
  // While tilbor is hit or held its pieces do no harm.
  if (action >= 50 && action <= 149) object.hitsLeft = 0;
  object.vy += kPieceGravity;
  const bool lands = object.y + object.vy > 0;
  if (lands || (!second && object.hitResult > 1)) {
    // A piece bursts once; one that somehow burst already just goes.
    if (object.blendMode != 0) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    object.vy *= -0.5;
    object.blendMode = 1;
    object.hitsLeft = 0;
    // On the ground in the second form; where it is in the first.
    const double px = std::trunc(object.x);
    const double py = second ? 0 : std::trunc(object.y);
    ObjectDesc& desc = *tick.desc;
    desc.facing = facing;
    desc.layer = 1;
    desc.blendMode = 0;
    for (int n = 0; n < 3; ++n) {
      desc.action = static_cast<uint16_t>(tilbor::kObjectShard + Random(0, 1));
      desc.x = px;
      desc.y = py;
      ObjectSpawn(desc);
    }
    voiceRequest = tilbor::kVoicePieceBurst;
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

// A shard bounces once at half its speed, fading, and is gone at its second
// landing. It never hits.
void CharacterTilbor::Shard(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.vx = Random(0, 10) * 0.1;
    object.vy = -1.0 - Random(0, 10) * 0.05;
  }
  object.vy += kPieceGravity;
  if (object.y + object.vy > 0) {
    if (objectVarB[index] != 0) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    objectVarB[index] = 1;
    object.vy *= -0.5;
    object.y = 0;
    object.blendMode = 1;
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

// The strong scatter's object rolls forward and throws pieces at the start
// of each of its four cycles.
void CharacterTilbor::Scatterer(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (object.frame == 0 && object.frameTimer == 0) {
    object.vx = 2.0;
    voiceRequest = tilbor::kVoiceScatter;
    const double px = std::trunc(object.x);
    const double py = std::trunc(object.y);
    ObjectPoint(tick, tilbor::kObjectPieceBurst, px, py, 0, 1);
    const auto spawnAt = [&](uint16_t id) {
      const int offset = 40 - Random(0, 70);
      ObjectPoint(tick, id, std::trunc(object.x + object.facing * offset), py, 0, 1);
    };
    // For each, the id is drawn first, then the offset.
    for (int n = 0; n < 4; ++n) spawnAt(static_cast<uint16_t>(tilbor::kObjectShard + Random(0, 1)));
    for (int n = 0; n < 4; ++n) spawnAt(static_cast<uint16_t>(tilbor::kObjectPieceFirst + Random(0, 4)));
  }
  if (!ObjectAdvance(object, tick)) return;
  if (objectVarA[index] < 3) {
    object.frame = 0;
    ++objectVarA[index];
  } else {
    ObjectRemove(static_cast<int16_t>(index));
  }
}

void CharacterTilbor::Sparkle(int index, const Tick& tick) {
  SubObject& object = objects[index];
  objectVarA[index] ^= 1;
  if (objectVarA[index] == 1) {
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kGlitter;
    desc.x = std::trunc(object.x) + facing * (20 - Random(0, 40));
    desc.y = std::trunc(object.y) - Random(0, 40) + 20;
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
  }
  if (ObjectAdvance(object, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// The buff: tilbor armoured and unable to guard while its time runs; an
// aura rises from it on every other tick. Two buff objects count the same
// time down together.
void CharacterTilbor::BuffObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  armorTimer = 2;
  noGuardTimer = 2;
  --buffTimer;
  AfterimageStart(1);
  if (buffTimer <= 0) {
    buffTimer = 0;
    ObjectRemove(static_cast<int16_t>(index));
    armorTimer = 0;
    noGuardTimer = 0;
    return;
  }
  // The aura every other tick, from its first on.
  if (--objectVarA[index] <= 0) AuraSpawn(*tick.desc, sfx::kGlitter, objectVarA[index]);
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterTilbor::GlitterEffect(int index, Tick& tick) {
  const SubObject& object = objects[index];
  ObjectDesc& desc = *tick.desc;
  desc.action = sfx::kGlitter;
  desc.x = std::trunc(object.x) - Random(0, 80) + 40;
  desc.y = std::trunc(object.y) - Random(0, 40) + 20;
  desc.blendMode = 2;
  desc.layer = 1;
  gameContext->EffectSpawn(desc);
}

void CharacterTilbor::SparkleChance(int index, Tick& tick, int chance) {
  if (Random(0, 100) >= chance) return;
  const SubObject& object = objects[index];
  // The x is drawn first, then the y.
  const double px = std::trunc(object.x - 50 + Random(0, 100));
  const double py = std::trunc(object.y - Random(0, 100));
  ObjectPoint(tick, tilbor::kObjectSparkle, px, py, 2, 1);
}

// The object a leap threw away flies down at a slant, hitting on its way,
// and bounces up once it reaches the ground, leaving a blast (the strong
// leap's: a column) where it landed. Its step keeps a hit landed until the
// next re-arm.
void CharacterTilbor::ThrownObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.hitsLeft = 99;
    object.hitResult = kHitNone;
  }
  if (++objectVarB[index] >= kRearmTicks) {
    object.hitResult = kHitNone;
    objectVarB[index] = 0;
  }
  object.vx = 3.0;
  object.vy = 1.8;
  if (Walls(object)) object.vx = 0;
  if (object.y > 0) {
    const bool strong = object.action == tilbor::kObjectThrownStrong;
    object.action = tilbor::kObjectBounce;
    object.frame = 0;
    object.frameTimer = 0;
    object.vx = 0.8;
    object.vy = -3.1;
    object.ay = 0.02;
    ObjectPoint(tick, strong ? tilbor::kObjectColumn : tilbor::kObjectBlast, std::trunc(object.x), 0, 2, 1);
    voiceRequest = tilbor::kVoiceLanding;
    return;
  }
  if (++object.frameTimer < tick.duration) return;
  object.frameTimer = 0;
  if (++object.frame >= tick.frameCount) object.frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
}

// The glitter beside the thrown object, gone as it lands. Its step re-arms
// it only when the sequence goes round.
void CharacterTilbor::Glitter(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.hitsLeft = 99;
    object.hitResult = kHitNone;
  }
  GlitterEffect(index, tick);
  object.vx = 3.0;
  object.vy = 1.8;
  if (Walls(object)) object.vx = 0;
  if (object.y > 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (++object.frameTimer < tick.duration) return;
  object.frameTimer = 0;
  if (++object.frame >= tick.frameCount) {
    object.frame = 0;
    object.hitResult = kHitNone;
  }
}

// The bounce after the landing, until the object comes down to rest.
void CharacterTilbor::Bouncing(int index, const Tick& tick) {
  SubObject& object = objects[index];
  const bool fromSuper = object.action == tilbor::kObjectSuperBounce;
  object.vy += object.ay;
  // The leap's object turns at the walls as it rises; the super's only
  // while it has not come down.
  if (!fromSuper && Walls(object)) object.vx = -object.vx;
  if (object.y + object.vy > 0) {
    object.action = tilbor::kObjectResting;
    object.frame = 0;
    object.frameTimer = 0;
    object.y = 0;
    object.vx = 0;
    object.vy = 0;
    object.ay = 0;
    return;
  }
  if (fromSuper && Walls(object)) object.vx = -object.vx;
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

// The object at rest: D beside it, standing or walking, picks it up and
// takes tilbor back to its first form.
void CharacterTilbor::Resting(int index, const Tick& tick) {
  SubObject& object = objects[index];
  const double apart = object.x - x;
  if (apart > -30 && apart < 30 && pressed[3] == 1 && action < kActionCrouch) {
    ObjectRemove(static_cast<int16_t>(index));
    action = tilbor::kActionPickUp;
    SequenceRestart();
    FormSwitch(0);
    inSecondForm = 0;
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

// The object a super threw away flies straight at a slant, with no
// gravity, and lands with a blast that shakes the screen.
void CharacterTilbor::SuperThrown(int index, Tick& tick) {
  SubObject& object = objects[index];
  thrownX = static_cast<int32_t>(std::trunc(object.x));
  thrownY = static_cast<int32_t>(std::trunc(object.y));
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.vx = object.action == tilbor::kObjectSuperThrown[0] ? 2.0 : 2.4;
    object.vy = object.action == tilbor::kObjectSuperThrown[0] ? 1.2 : object.action == tilbor::kObjectSuperThrown[1] ? 0.8 : 0.4;
  }
  if (Walls(object)) object.vx = 0;
  if (object.y + object.vy > 0) {
    soundEffectRequest = tilbor::kSoundThud;
    const double px = std::trunc(object.x);
    switch (object.action) {
      case tilbor::kObjectSuperThrown[0]: ObjectPoint(tick, tilbor::kObjectSuperBlast, px, 0, 2, 1); break;
      case tilbor::kObjectSuperThrown[1]:
        ObjectPoint(tick, tilbor::kObjectMiddleBlast, px, 0, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x + 8 * facing), 15, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x - 8 * facing), 15, 2, 1);
        break;
      default:
        ObjectPoint(tick, tilbor::kObjectStrongBlast, px, 0, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x + 4 * facing), 15, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x - 4 * facing), 15, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x + 2 * facing), -30, 2, 1);
        ObjectPoint(tick, tilbor::kObjectSmallBlast, std::trunc(object.x - 2 * facing), -30, 2, 1);
        break;
    }
    thrownY = 0;
    ScreenShake(10, 0);
    object.action = tilbor::kObjectSuperBounce;
    object.frame = 0;
    object.frameTimer = 0;
    object.y = 0;
    object.vx = 0.1;
    object.vy = -3.5;
    object.ay = 0.01;
    object.blendMode = 0;
    return;
  }
  StepArmingOn1And5(object, tick);
}

// The glow that follows a super's thrown object, gone once it has landed.
void CharacterTilbor::ThrownGlow(int index, Tick& tick) {
  SubObject& object = objects[index];
  object.x = thrownX;
  object.y = thrownY;
  GlitterEffect(index, tick);
  if (thrownY == 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  StepArmingOn1And5(object, tick);
}

// A blast where a thrown object landed: it sparkles while young and may
// hit in its frame 1.
void CharacterTilbor::Blast(int index, Tick& tick, int chance) {
  SubObject& object = objects[index];
  if (object.action != tilbor::kObjectSmallBlast && object.frame == 1) object.hitsLeft = 1;
  if (object.frame < 12) SparkleChance(index, tick, chance);
  PlayOnce(index, tick);
}

// The strong leap's column: each part raises the next 4 pixels higher, up
// to four.
void CharacterTilbor::Column(int index, Tick& tick) {
  SubObject& object = objects[index];
  object.hitsLeft = 1;
  if (object.frame == 4 && object.frameTimer == 0 && object.y > -10) {
    const int offset = 60 - Random(0, 120);
    ObjectPoint(tick, tilbor::kObjectColumn, std::trunc(object.x + offset), std::trunc(object.y - 4), 2, 1);
    voiceRequest = tilbor::kVoiceLanding;
  }
  if (object.frame < 12) SparkleChance(index, tick, 10);
  PlayOnce(index, tick);
}
