#include "character/fendro_family.h"

#include <cmath>

#include "context/game_context.h"

namespace {

bool Begins(const SubObject& o, int frame) { return o.frame == frame && o.frameTimer == 0; }

}  // namespace

// The air A's and B's effects go with their move; the air C's and the air
// forward C's loop frames 2 and 3 until their move reaches its last swing.
void FendroFamily::AttachedObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  struct Attach {
    uint16_t id;
    uint16_t move;
    int16_t dx;
    int16_t dy;
    uint16_t loopsBefore;  // the move's frame the loop lasts until (0: none)
  };
  static constexpr Attach kAttached[] = {
      {443, 207, -7, -41, 0},
      {404, 208, 37, -72, 0},
      {405, 209, 4, 5, 8},
      {460, 210, 56, -44, 9},
  };
  const Attach* a = &kAttached[0];
  for (const Attach& k : kAttached)
    if (k.id == o.action) a = &k;
  if (a->id == 404 && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.x = x + a->dx * facing;
  o.y = y + a->dy;
  if (a->id == 443 && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && a->loopsBefore > 0 && o.frame == 4 && action == a->move &&
      frame < a->loopsBefore) {
    o.frame = 2;
    ended = false;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void FendroFamily::CarrierTrioObject(int index, Tick& tick, const CarrierTrio& trio, int32_t& link) {
  SubObject& o = objects[index];
  if (o.action == trio.carrier) {
    Carrier(index, tick, trio, link);
  } else {
    TrioRunner(index, trio, link);
  }
  // All three run off the stage once the throw is done.
  if (o.frame > 7) {
    o.vx = 3.1;
    if (o.x < -30 || o.x > 670) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  // Frames 3 to 5 go round while they run with the opponent, and their last
  // three frames while they run off.
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (trio.stepClearsHits) o.hitResult = 0;
  const bool ended = o.frame >= tick.frameCount;
  if (o.frame == 6 && !ended) o.frame = 3;
  if (ended) o.frame = static_cast<uint16_t>(tick.frameCount >= 3 ? tick.frameCount - 3 : 0);
}

void FendroFamily::Carrier(int index, Tick& tick, const CarrierTrio& trio, int32_t& link) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  link = o.facing;
  if (Begins(o, 1)) {
    o.vx = 0;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opponent.y > o.y) {
    ObjectDesc& desc = *tick.desc;
    desc.action = 0;
    desc.x = std::trunc(x) + 37 * facing;
    desc.y = std::trunc(y) - 42;
    if (trio.sparkFacesCarrier) {
      desc.facing = o.facing;
    } else {
      desc.facing = 1;
      desc.mirrored = 0;
    }
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kRequestNone;
    gameContext->EffectSpawn(desc);
    soundEffectRequest = 26;
    opponent.action = trio.carried;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.VelocityClear();
    o.frame = 2;
    o.frameTimer = 0;
  }
  auto carry = [&] {
    opponent.y = o.y - 50;
    opponent.x = o.x;
  };
  if (o.frame == 2) {
    carry();
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vx = 0;
      o.vy = 0;
      o.frame = 3;
      o.frameTimer = 0;
      // It turns toward the middle of the stage.
      o.facing = o.x > 320 ? -1 : 1;
      link = o.facing;
    }
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    carry();
    if (std::fabs(o.x - x) > 160) {
      o.frame = 6;
      o.vx = 0;
      o.frameTimer = 0;
      opponent.frame = 0;
      opponent.frameTimer = 0;
      opponent.facing = static_cast<int8_t>(-o.facing);
      opponent.knockbackX = -2.1;
      opponent.knockbackY = -1.5;
      opponent.action = trio.thrownOff;
      DamageDeal(trio.damage, 750.0);
      if (trio.juggleTime >= 0) {
        opponent.juggleFree = 0;
        opponent.juggleTime = trio.juggleTime;
      }
    }
  }
}

void FendroFamily::TrioRunner(int index, const CarrierTrio& trio, const int32_t& link) {
  SubObject& o = objects[index];
  const uint16_t opponentAction = Opponent().action;
  o.facing = static_cast<int8_t>(link);
  if (Begins(o, 1)) {
    o.vx = o.action == trio.left ? 1.5 : -1.5;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opponentAction == trio.carried) {
    o.frame = 2;
    o.frameTimer = 0;
    o.vx = 0;
  }
  if (o.frame == 2 && o.y + o.vy > 0) {
    o.y = 0;
    o.vx = 0;
    o.vy = 0;
    o.frame = 3;
    if (trio.sideLandingRestarts) o.frameTimer = 0;
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    if (opponentAction == trio.thrownOff) {
      o.vx = 0;
      o.frame = 6;
      o.frameTimer = 0;
    }
  }
}
