// The barrage of the secret super: a timer sub-object that holds the
// opponent frozen, unable to guard and beyond a knock-out for 1200 ticks
// while it sends 29 pieces across the screen, then knocks the opponent
// down; and the pieces themselves, which fly in, slow down and fly out.
#include "characters/brustelk/character_brustelk.h"

namespace {

constexpr int32_t kVoiceInterval = 30;
constexpr uint8_t kSoundBarrageEnd = 22;

// A piece: the barrage time it comes at, its sequence, where on the screen
// it starts (often off it), how it is drawn and whether the ring keeps it.
struct PieceSpawn {
  int32_t at;
  uint16_t id;
  int16_t x;
  int16_t y;
  uint8_t blend;
  int32_t protect;
};

constexpr PieceSpawn kPieces[] = {
    {1150, 418, 0, 80, 1, 0},   {1140, 419, 190, 320, 1, 0}, {1130, 420, 320, 170, 1, 0}, {1120, 421, 0, 120, 1, 0},
    {1110, 422, 60, -80, 1, 0}, {1100, 423, 320, 40, 1, 0},  {1080, 424, 240, 320, 1, 0}, {1060, 425, 180, -80, 1, 0},
    {1040, 426, 0, 80, 1, 0},   {1020, 427, 180, -80, 1, 0}, {1000, 428, 320, 210, 1, 0}, {980, 429, 80, 320, 1, 0},
    {970, 430, 240, 320, 1, 0}, {950, 431, 0, 60, 1, 0},     {930, 432, 160, -80, 1, 0},  {910, 433, 320, 80, 1, 0},
    {890, 434, 180, 320, 1, 0}, {870, 435, 0, 160, 1, 0},    {850, 436, 60, -80, 1, 0},   {830, 437, 320, 50, 1, 0},
    {810, 438, 0, 170, 1, 0},   {790, 439, 320, 160, 1, 0},  {770, 440, 160, 320, 1, 0},  {750, 441, 60, -80, 1, 0},
    {730, 442, 0, 120, 1, 0},   {710, 443, 190, 320, 1, 0},  {690, 444, 120, -80, 1, 0},  {540, 445, 0, 120, 0, 1},
    {300, 446, 320, 160, 0, 1},
};

// A piece's flight by the ticks spent in its frame: one speed up to t1, a
// crawl up to t2, then the speed of the way out; gone past freeAfter.
struct Flight {
  bool horizontal;
  double in;
  double crawl;
  double out;
  int32_t freeAfter;
  int32_t t1;
  int32_t t2;
};

Flight FlightOf(uint16_t id) {
  constexpr Flight kRight{true, 10, 0.3, 10, 130, 28, 90};
  constexpr Flight kLeft{true, -10, -0.3, -10, 130, 28, 90};
  constexpr Flight kDown{false, 10, 0.3, 10, 130, 28, 90};
  constexpr Flight kUp{false, -10, -0.3, -10, 130, 28, 90};
  switch (id) {
    case 418:
    case 421:
    case 426:
    case 431:
    case 435:
    case 438:
    case 442: return kRight;
    case 420:
    case 423:
    case 428:
    case 433:
    case 437:
    case 439: return kLeft;
    case 422:
    case 425:
    case 427:
    case 432:
    case 436:
    case 441: return kDown;
    case 424: return {false, -10, 0.3, 10, 130, 28, 90};  // up, then back down
    case 443: return {false, -10, -0.3, -10, 180, 28, 150};
    case 444: return {false, 10, 0.3, 10, 180, 28, 150};
    case 445: return {true, 10, 0.3, 10, 540, 23, 510};
    case 446: return {true, -10, -0.3, -10, 300, 26, 270};
    default: return kUp;  // 419, 429, 430, 434, 440
  }
}

}  // namespace

void CharacterBrustelk::BarrageObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  // The secret super left after its opening (cut short once it connected)
  // never writes the barrage's length: the barrage takes it itself, so it
  // still runs its course and lets the opponent go.
  if (barrageTime < 0 && action != kActionSecret) barrageTime = kBarrageTicks;
  --barrageTime;
  freezeOpponent = static_cast<int16_t>(kBarrageTicks);
  invulnTimer = 1;
  power = 0;
  opponent.noGuardTimer = 1;
  opponent.noKoTimer = 2;
  int32_t& voiceTimer = objectVarC[index];
  if (--voiceTimer <= 0) {
    voiceRequest = kVoiceBarrage;
    voiceTimer = kVoiceInterval;
  }
  if (barrageTime == 0) {
    BarrageEnd(index);
    return;
  }
  for (const PieceSpawn& p : kPieces) {
    if (p.at != barrageTime) continue;
    ObjectDesc& desc = *tick.desc;
    desc.protect = p.protect;
    desc.screenFixed = 1;
    desc.movesInFreeze = 1;
    ObjectSpawnAt(tick, p.id, p.x, p.y, 1, p.blend, 0);
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) o.frame = 0;
}

void CharacterBrustelk::BarrageEnd(int index) {
  CharacterBase& opponent = Opponent();
  freezeOpponent = 0;
  opponent.noGuardTimer = 0;
  ObjectRemove(static_cast<int16_t>(index));
  soundEffectRequest = kSoundBarrageEnd;
  opponent.action = kActionKnockDown;
  opponent.SequenceRestart();
  opponent.noKoTimer = 0;
  invulnTimer = 0;
  opponent.juggleFree = 1;
  // The last point of life does not outlast the barrage.
  if (opponent.life == 1) opponent.life = 0;
  opponent.knockbackX = -4.0;
  opponent.knockbackY = -1.0;
}

void CharacterBrustelk::BarragePieceObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const Flight f = FlightOf(o.action);
  if (o.frameTimer > f.freeAfter) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  const double v = o.frameTimer <= f.t1 ? f.in : o.frameTimer <= f.t2 ? f.crawl : f.out;
  if (f.horizontal) {
    o.vx = v;
  } else {
    o.vy = v;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) o.frame = 0;
}
