// The sub-objects of polv's secret super: the two figures that drop in and
// stomp the opponent in time with polv (401, 402), the same two leaving the
// stage afterwards (403, 404), and the debris the stomps throw up (405).
//
// The figures keep time by polv's stomp counter. They strike without attack
// boxes: a figure landing on its stomp frame puts the opponent down and
// deals its damage itself, wherever the opponent stands, but never knocks
// it out. Motion is the framework's (x += facing vx, y += vy after the
// walk); the bodies set the speeds and apply their own gravity.
#include "characters/polv/character_polv.h"
#include "context/game_context.h"

namespace {

using namespace polv;

// The figures' hops: the front one jumps higher and falls faster.
struct FigureHop {
  double vy;
  double ay;
};
constexpr FigureHop kFrontHop{-3.1, 0.08};
constexpr FigureHop kBackHop{-2.1, 0.07};

// Polv's stomp counter: the figures hop and stomp until it passes this,
// then wait, and jump off once it passes kFiguresLeave.
constexpr int32_t kFiguresStop = 730;
constexpr int32_t kFiguresLeave = 820;

constexpr uint16_t kFigureStompFrame = 3;
constexpr uint16_t kFigureWaitFrame = 5;
constexpr uint16_t kFigureLeapFrame = 6;
constexpr uint16_t kFigureLandFrame = 9;
// Gravity works on the figures up to this frame.
constexpr uint16_t kFigureGravityBelow = 11;

constexpr uint8_t kSoundFigureStomp = 2;
constexpr uint8_t kSoundFigureWalk = 26;
constexpr uint16_t kEffectStompDust = 0;

// The walker leaves the stage once it is this far out.
constexpr double kWalkerGoneLeft = -100;
constexpr double kWalkerGoneRight = 740;

// The object step with its hit result cleared at a new frame; true at a
// new frame.
bool FigureStep(SubObject& o, int duration) {
  ++o.frameTimer;
  if (o.frameTimer < duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  o.hitResult = kHitNone;
  return true;
}

}  // namespace

bool CharacterPolv::OwnObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kFigureFront:
    case kFigureBack: FigureObject(index, tick); return true;
    case kFigureFrontLeaving: LeavingWalkerObject(index, tick); return true;
    case kFigureBackLeaving: LeavingHopperObject(index, tick); return true;
    case kDebris: StompDebrisObject(index, tick); return true;
    default: return false;
  }
}

int32_t CharacterPolv::StompCounter() const {
  // Out of the stomps the figures would otherwise stomp the opponent down
  // for the rest of the fight: they take the counter as run out.
  return action == kSecretStomps ? actionVarA : kFiguresLeave + 1;
}

void CharacterPolv::FigureObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const FigureHop hop = o.action == kFigureBack ? kBackHop : kFrontHop;
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0;
    o.vy = hop.vy;
    o.ay = hop.ay;
  }
  if (o.frame < kFigureGravityBelow) o.vy += o.ay;

  if (o.frame == kFigureStompFrame && o.y + o.vy > 0) {
    // The stomp: the opponent goes down wherever it is, with at least a
    // sliver of life left.
    o.vy = 0;
    o.ay = 0;
    o.frameTimer = 0;
    o.frame = kFigureStompFrame + 1;
    CharacterBase& opponent = Opponent();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    opponent.action = kActionGroundHit;
    o.y = 0;
    DamageDeal(300, 960.0);
    if (opponent.life <= 0) opponent.life = 1;
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectStompDust;
    desc.x = static_cast<int32_t>(o.x);
    desc.y = 0;
    desc.facing = o.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kSoundFigureStomp;
    gameContext->EffectSpawn(desc);
    return;
  }
  if (o.frame == kFigureWaitFrame && StompCounter() > kFiguresLeave) {
    // Jumping off.
    o.frame = kFigureLeapFrame;
    o.frameTimer = 0;
    o.vy = -5.0;
    o.ay = 0.06;
    return;
  }
  if (o.frame == kFigureLandFrame && o.y + o.vy > 0) {
    o.vy = 0;
    o.ay = 0;
    o.y = 0;
    o.frameTimer = 0;
    o.frame = kFigureLandFrame + 1;
    return;
  }
  if (!FigureStep(o, tick.duration)) return;
  if (o.frame == kFigureLeapFrame) {
    if (StompCounter() <= kFiguresStop) {
      // Another hop and stomp.
      o.frame = 0;
      o.vx = 0;
      o.vy = hop.vy;
      o.ay = hop.ay;
    } else {
      o.frame = kFigureWaitFrame;
    }
  } else if (o.frame >= tick.frameCount) {
    // Done: the figure turns into its leaving form in place.
    o.action = o.action == kFigureFront ? kFigureFrontLeaving : kFigureBackLeaving;
    o.frame = 0;
    o.frameTimer = 0;
  }
}

// 403: waits in its first frame until the other figure has gone, then walks
// off the stage.
void CharacterPolv::LeavingWalkerObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.x < kWalkerGoneLeft || o.x > kWalkerGoneRight) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (actionVarC == 1 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    soundEffectRequest = kSoundFigureWalk;
    o.vx = 1.0;
  }
  if (ObjectAdvance(o, tick)) o.frame = 1;
}

// 404: hops away and, gone, tells the other figure to leave.
void CharacterPolv::LeavingHopperObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0.8;
    o.vy = -2.0;
  }
  o.vy += 0.043;
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    actionVarC = 1;
  }
}

// 405: plays once where it popped up.
void CharacterPolv::StompDebrisObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}
