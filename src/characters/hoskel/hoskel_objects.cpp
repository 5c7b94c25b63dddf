// Hoskel's sub-objects: the launcher that releases its air dashes, the balls
// its specials kick, the bombs of its first supers with their explosions and
// sparks, the escorts of its flights with their hit pieces, the piece the
// secret rush throws and the stance's lobbed pieces. Ids 404, 418 to 426 and
// 430 to 494 have no body and do nothing.
#include "characters/hoskel/character_hoskel.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kObjectFinishedEscort = 405;
constexpr uint16_t kObjectSpark = 412;
constexpr uint16_t kEffectKick = 0;
constexpr uint16_t kEffectSpark = 34;
constexpr uint8_t kSoundKick = 2;

// Below the ground by this much, a falling piece is gone.
constexpr double kGoneBelow = 60;

bool FirstTickOf(const SubObject& s) { return s.frame == 0 && s.frameTimer == 0; }

bool InFlight(uint16_t action) { return action >= 303 && action <= 305; }

// The balls: their hits, the special that kicks each, and how it flies off.
struct BallRow {
  int16_t hits;
  uint16_t kicker;
  double vx;
  double vy;
};
constexpr BallRow kBalls[3] = {{1, 250, 1.8, -0.9}, {1, 251, 2.0, -3.5}, {5, 252, 2.2, -1.6}};
constexpr double kBallAy = 0.025;

}  // namespace

bool CharacterHoskel::ObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case 400: Launcher(index, tick); return true;
    case 401:
    case 402:
    case 403: Ball(index, tick); return true;
    case kObjectFinishedEscort: PlayOut(index, tick); return true;
    case 406:
    case 407:
    case 408: Bomb(index, tick); return true;
    case 409:
    case 410:
    case 411: Explosion(index, tick); return true;
    case kObjectSpark: Spark(index, tick); return true;
    case 413:
    case 414: Escort(index, tick); return true;
    case 415:
    case 416: HitPiece(index, tick); return true;
    case 417: ThrownPiece(index, tick); return true;
    case 427:
    case 428:
    case 429: LobbedPiece(index, tick); return true;
    default: return id >= 400 && id <= 494;
  }
}

// The pop a ball or bomb leaves hoskel's hand with falls in its frame 0
// and lands into frame 1, in front.
void CharacterHoskel::DropToGround(SubObject& s) {
  if (s.frame != 0) return;
  s.vy += 0.045;
  if (s.y + s.vy > 0) {
    s.y = 0;
    s.vx = s.vy = 0;
    s.frame = 1;
    s.layer = 1;
  }
}

void CharacterHoskel::PlayOut(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

// At its frame 5 the launcher sets the owner's actionVarA, whatever action
// the owner is in then: that releases an air dash.
void CharacterHoskel::Launcher(int index, const Tick& tick) {
  SubObject& s = objects[index];
  if (s.frame == 5 && actionVarA == 0) {
    actionVarA = 1;
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectKick;
    desc.x = Whole(s.x) + 23 * s.facing;
    desc.y = Whole(s.y) - 9;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kSoundKick;
    gameContext->EffectSpawn(desc);
    s.vx = -0.9;
    s.vy = -1.0;
    s.ay = 0.035;
  }
  s.vy += s.ay;
  bool ended;
  if (ObjectAdvance(s, tick, ended) && s.frame == 7) s.blendMode = 1;
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// A ball pops up, lands and waits to be kicked by the special that set it
// down, at that special's frame 6, if it lies within 60 pixels in front.
// Unkicked, it fades. The C ball takes five hits before it bounces back.
void CharacterHoskel::Ball(int index, Tick& tick) {
  SubObject& s = objects[index];
  const int kind = s.action - 401;
  const BallRow& row = kBalls[kind];
  if (FirstTickOf(s)) {
    s.hitsLeft = row.hits;
    s.vx = 0.3;
    s.vy = -1.2;
    voiceRequest = 0;
  }
  DropToGround(s);
  if (kind != 1 && s.frame >= 5 && s.y + s.vy > 0) s.shadowOn = 0;
  const double gap = x - s.x;
  const bool inFront = facing == -1 ? gap > 0 && gap < 60 : gap > -60 && gap < 0;
  if (s.blendMode == 0 && s.frame <= 4 && action == row.kicker && frame == 6 && inFront) {
    s.frame = 5;
    s.frameTimer = 0;
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectKick;
    desc.x = Whole(x) + 30 * facing;
    desc.y = Whole(y) - 20;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kSoundKick;
    gameContext->EffectSpawn(desc);
    s.vx = row.vx;
    s.vy = row.vy;
    s.ay = kBallAy;
  }
  if (s.frame >= 5) s.vy += s.ay;
  if (s.hitResult > 1 && (kind != 2 || s.hitsLeft == 0)) {
    s.frameTimer = 0;
    s.hitResult = 0;
    s.frame = 6;
    s.vy = -1.5;
    s.vx *= -0.5;
    s.ay = 0.035;
  }
  if (s.frame == 7) s.blendMode = 1;
  if (s.y > kGoneBelow) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  if (ObjectAdvance(s, tick, ended)) {
    if (s.frame == 2) s.blendMode = 1;
    if (s.frame == 3) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    if (kind == 2 && s.frame == 6) s.frame = 5;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// A bomb lands like a ball and, once at its frame 5, goes off on its timer:
// one blast, two, or three, the side ones placed left and right on the
// screen.
void CharacterHoskel::Bomb(int index, Tick& tick) {
  SubObject& s = objects[index];
  const int kind = s.action - 406;
  if (FirstTickOf(s)) {
    s.vx = 0.3;
    s.vy = -1.2;
    voiceRequest = 0;
  }
  DropToGround(s);
  if (s.frame == 5) {
    struct Blast {
      int32_t timer;
      int kind;
      uint16_t id;
      int dx;
      int dy;
      int32_t shake;  // 0: none, and no cry
    };
    static constexpr Blast kBlasts[] = {
        {30, 0, 409, 0, 0, 5},      {24, 1, 410, 40, 0, 10},  {30, 1, 410, -40, 0, 0},
        {19, 2, 411, 0, 15, 15},    {24, 2, 411, 50, -10, 0}, {30, 2, 411, -50, -10, 0},
    };
    for (const Blast& blast : kBlasts) {
      if (blast.kind != kind || s.frameTimer != blast.timer) continue;
      if (blast.shake > 0) ScreenShake(blast.shake, 0);
      ObjectDesc& desc = *tick.desc;
      desc.action = blast.id;
      desc.x = Whole(s.x) + blast.dx;
      desc.y = Whole(s.y) + blast.dy;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      if (blast.shake > 0) voiceRequest = 1;
    }
  }
  if (ObjectAdvance(s, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// An explosion strikes once and, below its frame 12, scatters sparks where
// the draws put them.
void CharacterHoskel::Explosion(int index, Tick& tick) {
  SubObject& s = objects[index];
  if (FirstTickOf(s)) {
    s.hitsLeft = 1;
    voiceRequest = 1;
  }
  if (s.frame < 12) {
    static constexpr int16_t kSparkBelow[3] = {14, 12, 10};
    if (Random(0, 100) < kSparkBelow[s.action - 409]) {
      const int16_t r1 = Random(0, 100);
      const int16_t r2 = Random(0, 100);
      ObjectDesc& desc = *tick.desc;
      desc.action = kObjectSpark;
      desc.x = Whole(s.x - 50 + r1);
      desc.y = Whole(s.y - r2);
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
  }
  if (ObjectAdvance(s, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// A spark gives off a glint every second tick, scattered by two draws.
void CharacterHoskel::Spark(int index, Tick& tick) {
  SubObject& s = objects[index];
  if (objectVarA[index] <= 0) {
    const int16_t r1 = Random(0, 40);
    const int16_t r2 = Random(0, 40);
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectSpark;
    desc.x = Whole(s.x) + (20 - r1) * facing;
    desc.y = Whole(s.y) - r2 + 20;
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    objectVarA[index] = 2;
  }
  --objectVarA[index];
  if (ObjectAdvance(s, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// The escorts ride above and below hoskel through the flight, putting out
// a hit piece every third, second or single pass of their sequence by the
// super's level; once the flight is over each plays out as a 405.
void CharacterHoskel::Escort(int index, Tick& tick) {
  SubObject& s = objects[index];
  const bool upper = s.action == 413;
  if (InFlight(action) && frame < 8) {
    s.x = x;
    s.y = upper ? y - 80 : y;
  } else {
    s.frame = 0;
    s.frameTimer = 0;
    s.vx = s.vy = 0;
    s.action = kObjectFinishedEscort;
  }
  (upper ? upperEscortX : lowerEscortX) = static_cast<int32_t>(Whole(s.x));
  (upper ? upperEscortY : lowerEscortY) = static_cast<int32_t>(Whole(s.y));
  if (FirstTickOf(s) && objectVarA[index] <= 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = upper ? 415 : 416;
    desc.x = Whole(s.x);
    desc.y = Whole(s.y);
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
    if (InFlight(action)) objectVarA[index] = 306 - action;
  }
  bool ended;
  ObjectAdvance(s, tick, ended);
  if (ended) {
    s.frame = 0;
    --objectVarA[index];
  }
}

void CharacterHoskel::HitPiece(int index, const Tick& tick) {
  SubObject& s = objects[index];
  if (InFlight(action)) {
    const bool upper = s.action == 415;
    s.x = upper ? upperEscortX : lowerEscortX;
    s.y = upper ? upperEscortY : lowerEscortY;
  }
  if (FirstTickOf(s)) {
    s.hitsLeft = 1;
    voiceRequest = 2;
  }
  if (ObjectAdvance(s, tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterHoskel::ThrownPiece(int index, const Tick& tick) {
  SubObject& s = objects[index];
  if (s.frame == 0 && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    s.vx = -1.9;
    s.vy = -2.5;
    s.ay = 0.035;
  }
  s.vy += s.ay;
  bool ended;
  if (ObjectAdvance(s, tick, ended) && s.frame == 7) s.blendMode = 1;
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The stance's lobs: short, far or farther, bouncing back off what they
// touch.
void CharacterHoskel::LobbedPiece(int index, const Tick& tick) {
  SubObject& s = objects[index];
  if (FirstTickOf(s)) {
    static constexpr double kLobVx[3] = {0.3, 0.8, 1.3};
    s.hitsLeft = 1;
    s.vx = kLobVx[s.action - 427];
    s.vy = -3.5;
    s.ay = 0.045;
  }
  s.vy += s.ay;
  if (s.y + s.vy > 0) s.shadowOn = 0;
  if (s.hitResult > 1) {
    s.frameTimer = 0;
    s.hitResult = 0;
    s.frame = 1;
    s.vy = -1.5;
    s.vx *= -0.5;
    s.ay = 0.035;
  }
  if (s.y > kGoneBelow) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(s, tick)) ObjectRemove(static_cast<int16_t>(index));
}
