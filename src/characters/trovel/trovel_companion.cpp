// The companion's core: waiting beside trovel, the charged stance, sent off
// to a side and running back, the two reactions every attack shares
// (knocked away, bouncing off), and the mapping from trovel's poses to the
// attacks the companion answers them with. The companion finds out by
// itself which pose runs: it reads trovel's action and frame every tick,
// after trovel's own step.
#include <algorithm>
#include <cmath>

#include "characters/trovel/character_trovel.h"
#include "context/game_context.h"

using namespace trovel;

namespace {

// One row of the mapping: while trovel shows one of the row's poses on the
// row's frame, the companion starts the row's attack at its frame, by what
// it is doing (waiting or sent off, running back, or charged in its
// stance).
struct Start {
  uint16_t id;
  uint16_t frame;
};
struct AnswerRow {
  uint16_t groundFirst;
  uint16_t groundLast;
  uint16_t air;  // 0: a ground move only
  uint16_t groundFrame;
  uint16_t airFrame;
  Start ready;
  Start back;
  Start charged;
};

// Tried in order, the first that matches answers. The air hop's EX form
// has a pose of its own, but 268 has no row.
constexpr AnswerRow kAnswers[] = {
    {kHopA, kHopA, kAirHopA, 2, 3, {404, 7}, {404, 8}, {422, 8}},
    {kHopB, kHopB, kAirHopB, 2, 3, {405, 7}, {405, 8}, {423, 8}},
    {kHopEx, kHopEx, kAirHopEx, 2, 3, {406, 7}, {406, 8}, {424, 8}},
    {kLeapA, kLeapA, kAirLeapA, 2, 3, {407, 0}, {407, 0}, {407, 8}},
    {kLeapB, kLeapB, kAirLeapB, 2, 3, {408, 0}, {408, 0}, {408, 8}},
    {kLeapEx, kLeapEx, kAirLeapEx, 2, 3, {409, 0}, {409, 0}, {409, 8}},
    {kSpinA, kSpinA, kAirSpinA, 2, 3, {410, 0}, {410, 0}, {426, 8}},
    {kSpinB, kSpinB, kAirSpinB, 2, 3, {411, 0}, {411, 0}, {427, 8}},
    {kSpinEx, kSpinEx, kAirSpinEx, 2, 3, {412, 0}, {412, 0}, {428, 8}},
    {300, 300, 306, 2, 1, {413, 0}, {413, 0}, {460, 0}},
    {301, 301, 307, 2, 1, {414, 0}, {414, 0}, {461, 0}},
    {302, 302, 308, 2, 1, {415, 0}, {415, 0}, {462, 0}},
    {303, 303, 309, 2, 1, {416, 0}, {416, 0}, {417, 0}},
    {304, 304, 310, 2, 1, {418, 0}, {418, 0}, {419, 0}},
    {305, 305, 311, 2, 1, {420, 0}, {420, 0}, {421, 0}},
    {kVolley1, kVolley3, 0, 2, 0, {437, 0}, {437, 0}, {437, 0}},
    {kSecretSuper, kSecretSuper, 0, 3, 0, {446, 0}, {446, 0}, {446, 0}},
};

// The stance: taken on frames 0..7, held on 8..16 (going round), left from
// 17.
constexpr uint16_t kStanceHeldFirst = 8;
constexpr uint16_t kStanceHeldLast = 16;
constexpr uint16_t kStanceLeaving = 17;

// Sent off, it drifts this fast; running back, it runs at kRunSpeed on
// frames 0..9 and slows from 10, going round 0..9 while still farther than
// kRunCloseEnough from trovel. It runs back once farther than kTooFar.
constexpr double kSentSpeed = 0.5;
constexpr double kRunSpeed = 1.5;
constexpr double kRunBraking = 0.035;
constexpr uint16_t kRunLastFrame = 9;
constexpr double kTooFar = 300;
constexpr double kRunCloseEnough = 200;

constexpr double kStageLeft = 20;
constexpr double kStageRight = 620;

// Knocked away: thrown up and back, falling on 5 and 6 until it lands on
// 7. Bouncing off: falling on 6 and 7 until it lands on 8.
constexpr uint16_t kKnockedLanding = 7;
constexpr uint16_t kBounceLanding = 8;

}  // namespace

bool CharacterTrovel::CompanionBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kCompanionWait: Wait(index, tick); return true;
    case kCompanionStance: Stance(index, tick); return true;
    case kCompanionSent: Sent(index, tick); return true;
    case kCompanionKnocked: Knocked(index, tick); return true;
    case kCompanionBounce: Bounce(index, tick); return true;
    case kCompanionReturn: Return(index, tick); return true;
    default: return false;
  }
}

int8_t CharacterTrovel::FacingToOpponent(const SubObject& o) const { return o.x > Opponent().x ? -1 : 1; }

void CharacterTrovel::Rest(SubObject& o) { Begin(o, kCompanionWait, 0); }

void CharacterTrovel::Done(SubObject& o) {
  Rest(o);
  companionMode = kCompanionReady;
}

void CharacterTrovel::Touchdown(SubObject& o, uint16_t frame) {
  o.y = 0;
  o.vy = 0;
  o.vx = 0;
  o.frameTimer = 0;
  o.frame = frame;
}

bool CharacterTrovel::StepRound(SubObject& o, const Tick& tick, uint16_t reached, uint16_t back) {
  const uint16_t before = o.frame;
  const bool ended = Step(o, tick);
  if (before + 1 == reached && o.frame == reached) {
    o.frame = back;
    return false;
  }
  return ended;
}

void CharacterTrovel::StageBounds(SubObject& o) {
  if (o.x > kStageRight) {
    o.x = kStageRight;
    o.vx = 0;
  }
  if (o.x < kStageLeft) {
    o.x = kStageLeft;
    o.vx = 0;
  }
}

bool CharacterTrovel::Answer(int index, From from) {
  SubObject& o = objects[index];
  for (const AnswerRow& row : kAnswers) {
    const bool onGround = action >= row.groundFirst && action <= row.groundLast && frame == row.groundFrame;
    const bool inAir = row.air != 0 && action == row.air && frame == row.airFrame;
    if (!onGround && !inAir) continue;
    const Start& start = from == From::Ready ? row.ready : from == From::Return ? row.back : row.charged;
    // Running back it attacks the way it runs, its run's latch still set;
    // otherwise it turns to the opponent first.
    if (from != From::Return) {
      o.facing = FacingToOpponent(o);
      objectVarA[index] = 0;
    }
    Begin(o, start.id, start.frame);
    companionMode = kCompanionBusy;
    return true;
  }
  return false;
}

void CharacterTrovel::Wait(int index, const Tick& tick) {
  SubObject& o = objects[index];
  objectVarA[index] = 0;
  o.hitsLeft = 0;
  o.facing = FacingToOpponent(o);
  o.vx = 0;
  o.vy = 0;
  companionMode = kCompanionReady;
  if (action == kStanceToggle && frame == 0) {
    Begin(o, kCompanionStance, 0);
    companionMode = kCompanionInStance;
    return;
  }
  if (action == kSendRight || action == kSendLeft) {
    Begin(o, kCompanionSent, 0);
    companionMode = kCompanionTravel;
    return;
  }
  if (Answer(index, From::Ready)) return;
  // Left far behind, it runs back, and its first step comes on this tick.
  if (std::fabs(x - o.x) > kTooFar) {
    Begin(o, kCompanionReturn, 0);
    companionMode = kCompanionTravel;
    o.facing = x > o.x ? 1 : -1;
  }
  if (Step(o, tick)) o.frame = 0;
}

void CharacterTrovel::Stance(int index, const Tick& tick) {
  SubObject& o = objects[index];
  objectVarA[index] = 0;
  o.vx = 0;
  o.vy = 0;
  o.hitsLeft = 0;
  o.facing = FacingToOpponent(o);
  companionMode = kCompanionInStance;
  if (o.frame >= kStanceHeldFirst && o.frame <= kStanceHeldLast) {
    companionMode = kCompanionCharged;
    if (action == kStanceToggle && frame == 0) {
      o.frame = kStanceLeaving;
      o.frameTimer = 0;
      return;
    }
    if (Answer(index, From::Charged)) return;
  }
  if (action == kSendRight || action == kSendLeft) {
    Begin(o, kCompanionSent, 0);
    companionMode = kCompanionInStance;
    return;
  }
  // The held stance goes round until trovel takes it back or calls a move.
  if (StepRound(o, tick, kStanceLeaving, kStanceHeldFirst)) Done(o);
}

bool CharacterTrovel::Travelling(int index) {
  SubObject& o = objects[index];
  // Its first tick only turns it to the side it is sent to.
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    if (action == kSendRight) o.facing = 1;
    if (action == kSendLeft) o.facing = -1;
    return true;
  }
  if (action == kStanceToggle) {
    Begin(o, kCompanionStance, 0);
    companionMode = kCompanionInStance;
    return true;
  }
  return false;
}

void CharacterTrovel::Sent(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionTravel;
  o.vx = kSentSpeed;
  o.vy = 0;
  o.hitsLeft = 0;
  StageBounds(o);
  if (Answer(index, From::Ready)) return;
  if (Travelling(index)) return;
  if (!Step(o, tick)) return;
  // Two passes, then it waits where it stopped.
  o.frame = 0;
  if (objectVarA[index] > 1) {
    Rest(o);
    objectVarA[index] = 0;
  } else {
    ++objectVarA[index];
  }
}

void CharacterTrovel::Return(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionTravel;
  o.hitsLeft = 0;
  if (o.frame <= kRunLastFrame) o.vx = kRunSpeed;
  o.vy = 0;
  StageBounds(o);
  if (o.frame > kRunLastFrame) o.vx = std::max(0.0, o.vx - kRunBraking);
  // Called into the stance: it stops and takes the stance on the next tick.
  if (action == kStanceToggle && frame == 0) {
    Rest(o);
    return;
  }
  if (Answer(index, From::Return)) return;
  if (Travelling(index)) return;
  const uint16_t before = o.frame;
  bool ended = Step(o, tick);
  if (before == kRunLastFrame && o.frame == kRunLastFrame + 1 && std::fabs(x - o.x) > kRunCloseEnough) {
    o.frame = 0;
    ended = false;
  }
  if (ended) {
    Rest(o);
    objectVarA[index] = 0;
  }
}

void CharacterTrovel::Knocked(int index, Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  o.movesInFreeze = 0;
  objectVarA[index] = objectVarB[index] = objectVarC[index] = 0;
  if (FirstTickOf(o)) {
    o.vx = -1.0;
    o.vy = -2.5;
    o.ay = 0.035;
  }
  if (o.y < 0 && o.frame < kKnockedLanding) {
    o.vy += o.ay;
    if (o.y + o.vy > 0) {
      Touchdown(o, kKnockedLanding);
      // The thud is trovel's, wherever trovel is.
      ScreenShake(3, 0);
      ObjectDesc& desc = *tick.desc;
      desc.action = sfx::kGroundImpact;
      desc.x = std::trunc(o.x);
      desc.y = std::trunc(o.y);
      desc.facing = o.facing;
      desc.blendMode = 2;
      desc.layer = 0;
      gameContext->EffectSpawn(desc);
      soundEffectRequest = sfx::kImpact;
    }
  }
  StageBounds(o);
  if (StepRound(o, tick, kKnockedLanding, kKnockedLanding - 2)) Done(o);
}

void CharacterTrovel::Bounce(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  // Back at half its speed; a hop started while running back keeps its
  // flight instead.
  if (FirstTickOf(o) && objectVarA[index] == 0) {
    o.vx = -0.5 * o.vx;
    o.vy = -2.5;
    o.ay = 0.025;
    ++objectVarA[index];
  }
  if (o.frame < kBounceLanding) {
    const bool airborne = o.y < 0;
    if (airborne) o.vy += o.ay;
    // Down on the ground and not rising (a hop from the run that touched
    // after its landing), it lands at once: it would never fall below the
    // ground to land.
    if ((airborne && o.y + o.vy > 0) || (!airborne && o.vy >= 0)) Touchdown(o, kBounceLanding);
  }
  StageBounds(o);
  if (StepRound(o, tick, kBounceLanding, kBounceLanding - 2)) {
    Done(o);
    objectVarA[index] = 0;
  }
}
