// FendroB's sub-objects of its supers: the catcher and the finishes'
// charges and stand; the secret scene's backdrop, shapes, charges and
// seizer; the stampede's spawners and runners; the air supers' companions,
// their bursts, flash and fire columns. They talk to the moves through
// fendroB's fields (catchState, strikeSignal, the scene's scratch).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"
#include "context/game_context.h"

namespace {

// The catcher's stages: the frame it waits in for each attempt's charge,
// the frame it draws in, when it draws and when it strikes or lets go.
struct CatcherStage {
  uint16_t waits;
  uint16_t draws;
  int drawAt;
  int outcomeAt;
  int32_t damage;
  uint16_t finish;  // its strike frames begin here
};
constexpr CatcherStage kStages[3] = {
    {7, 8, 210, 330, 1800, 15},
    {10, 11, 210, 330, 3500, 18},
    {13, 14, 660, 780, 6500, 21},
};
// The catcher's strike frames end on these, and fade 15 ticks before.
constexpr bool IsStrikeEnd(int frame) { return frame == 17 || frame == 20 || frame == 23; }

// The companions of the air supers by the character's frame: where they
// are held, and the layer they are drawn in (-1: as it is).
struct Orbit {
  int16_t dx;
  int16_t dy;
  int8_t layer;
};
constexpr Orbit kOrbit[11] = {
    {32, -21, -1}, {23, -60, 0}, {19, -78, 0}, {16, -80, 0}, {15, -81, 0}, {-3, -96, 0},
    {-33, -84, 0}, {-35, -81, 0}, {-36, -76, 0}, {52, -38, 1}, {20, 2, 1},
};
constexpr uint16_t kOrbitFirst = 7;
constexpr uint16_t kReleaseFrame = 39;

}  // namespace

bool CharacterFendroB::SuperObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  if (id >= kStrikeFirst && id <= kStrikeLast) {
    StrikeCharge(index, tick);
    return true;
  }
  if (id >= kShapeFirst && id <= kShapeLast) {
    Shape(index, tick);
    return true;
  }
  if (id >= kChargeFirst && id <= kChargeLast) {
    Charge(index, tick);
    return true;
  }
  if (id >= kRunnerFirst && id <= kRunnerLast) {
    Runner(index, tick);
    return true;
  }
  switch (id) {
    case kCatcher: Catcher(index, tick); return true;
    case kStand: StandObject(index, tick); return true;
    case kBackdrop: Backdrop(index, tick); return true;
    case kSeizer: Seizer(index, tick); return true;
    case kSpawnerFront:
    case kSpawnerBehind: Spawner(index, tick); return true;
    case kCompanionFirst:
    case kCompanionMiddle:
    case kCompanionLast: Companion(index, tick); return true;
    case kCompanionBurst:
    case kCompanionMiddleBurst:
    case kColumn: CompanionBurst(index, tick); return true;
    case kCompanionFlash: StepOrRemove(index, tick); return true;
    default: return false;
  }
}

// The catcher: it falls on the opponent and, catching a living one, opens
// the finish; in the finish it waits for each attempt's charge, draws the
// attempt's outcome, strikes or lets the opponent drop, and poses the
// opponent for the next attempt. Missed, it bounces once and fades.
void CharacterFendroB::Catcher(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  const bool inFinish = action >= kFinishFirst && action <= kFinishLast;
  if (!inFinish) catchState = 0;
  // The opponent posed, within the frames its held pose has.
  static constexpr struct {
    uint16_t frame;
    uint16_t pose;
  } kPoses[] = {{9, 1}, {10, 2}, {12, 3}, {13, 4}};
  for (const auto& p : kPoses) {
    if (o.frame != p.frame) continue;
    const int count = opponent.FrameCount(opponent.action);
    opponent.frame = static_cast<uint16_t>(std::clamp<int>(p.pose, 0, std::max(count - 1, 0)));
  }
  if (o.frame == 0) {
    if (o.frameTimer == 0) {
      o.hitsLeft = 1;
      o.vy = 1.5;
      voiceRequest = kVoiceCatcher;
    }
    o.vy += 0.035;
    if (o.hitResult == kHitHit && opponent.life > 0) {
      o.layer = 0;
      catchState = 1;
      o.hitStop = 60;
      opponent.hitStop = 60;
      o.hitResult = 0;
      return;
    }
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frame = 1;
      o.frameTimer = 0;
    }
  }
  if (Begins(o, 2)) o.vy = -0.8;
  if (o.frame == 2 || o.frame == 3) {
    o.vy += 0.035;
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frame = 4;
      o.frameTimer = 0;
    }
  }
  if (inFinish) {
    if (Begins(o, 1)) {
      o.x = 420;
      o.frame = 7;
      o.facing = facing;
    }
    for (int stage = 0; stage < 3; ++stage) {
      const CatcherStage& s = kStages[stage];
      if (o.frame == s.waits && strikeSignal == 1) {
        o.frame = s.draws;
        o.frameTimer = 0;
        return;
      }
      if (o.frame != s.draws) continue;
      if (strikeSignal == 1) {
        o.hitStop = 30;
        opponent.hitStop = 30;
        strikeSignal = 0;
        if (stage == 2) voiceRequest = kVoiceLastAttempt;
      }
      if (o.frameTimer == s.drawAt) {
        if (Random(0, 9) < 5) {
          voiceRequest = kVoiceEscape;
          catchState = 3;
          ++o.frameTimer;
          return;
        }
        voiceRequest = kVoiceStrike;
        catchState = 4;
      }
      if (o.frameTimer == s.outcomeAt) {
        const int32_t lastAttempt = action == kFinishFirst ? 0 : action == kFinishLast ? 2 : 1;
        if (catchState == 4) {
          EffectSpawn(tick, sfx::kSpark, opponent.x, -80, o.facing, 2, 1, 22);
          catchState = 5;
          o.layer = 1;
          opponent.action = kSlammed;
          opponent.SequenceRestart();
          opponent.knockbackY = -13.0;
          opponent.knockbackX = 0;
          DamageDeal(s.damage, 50.0);
          o.frame = s.finish;
          o.frameTimer = 0;
          actionVarB = 11;
        } else if (catchState == 3 && actionVarA == lastAttempt) {
          o.blendMode = 1;
          opponent.action = kActionKnockDown;
          opponent.SequenceRestart();
          opponent.knockbackY = -2.0;
          opponent.knockbackX = 0;
        }
      }
      if (o.frameTimer == s.outcomeAt + 15 && o.blendMode == 1) {
        ObjectRemove(static_cast<int16_t>(index));
        return;
      }
    }
  }
  if ((action == 307 || action == kFinishLast) && frame == 28 && frameTimer == 0) {
    voiceRequest = kVoiceNextAttempt;
    o.frameTimer = 0;
    ++o.frame;
  }
  CatcherStep(index, tick);
}

// The catcher's step: its strike frames fade 15 ticks before their end
// and, ending, close the strike; a missed catcher fades from frame 5 and
// goes at frame 7.
void CharacterFendroB::CatcherStep(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (IsStrikeEnd(o.frame)) {
    ++o.frameTimer;
    if (o.frameTimer == tick.duration - 15) o.blendMode = 1;
    if (o.frameTimer >= tick.duration) {
      ObjectRemove(static_cast<int16_t>(index));
      catchState = 5;
    }
    return;
  }
  const uint16_t before = o.frame;
  bool ended;
  if (!StepKeepingHits(o, tick, ended)) return;
  if (before == 5) o.blendMode = 1;
  if (o.frame == 7 || ended) ObjectRemove(static_cast<int16_t>(index));
}

// A finish's charge flies at the held opponent and, past x 370, tells the
// catcher; it never hits.
void CharacterFendroB::StrikeCharge(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.vx = 3.6;
    o.vy = 0;
  }
  if (o.x > 370) {
    EffectSpawn(tick, sfx::kSpark, std::trunc(x) + 20 * facing, o.y, o.facing, 2, 1, 2);
    ObjectRemove(static_cast<int16_t>(index));
    strikeSignal = 1;
    return;
  }
  bool ended;
  if (StepKeepingHits(o, tick, ended)) o.frame = 0;
}

// The stand beside fendroB in the longer finishes: it raises its arm with
// fendroB at frame 28 and goes once the finish is over.
void CharacterFendroB::StandObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool inFinish = action >= kFinishFirst && action <= kFinishLast;
  if (inFinish) {
    if (frame == 28) {
      o.frame = 2;
    } else if (o.frame == 2) {
      o.frame = 1;
    }
  } else if (o.frame < 4) {
    o.frame = 4;
    o.frameTimer = 0;
  }
  bool ended;
  StepKeepingHits(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The secret scene's backdrop, until fendroB reaches its frame 1.
void CharacterFendroB::Backdrop(int index, const Tick& tick) {
  if (frame == 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  SubObject& o = objects[index];
  bool ended;
  StepKeepingHits(o, tick, ended);
  if (ended) o.frame = 0;
}

// The shapes rise from below the stage, striking once a pass of their
// loop, and go at the scene's frame 1.
void CharacterFendroB::Shape(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    if (objectVarA[index] == 0) {
      objectVarA[index] = 1;
      o.vy = -1.1;
      o.vx = 0.3;
    }
  }
  o.vx -= 0.002;
  if (frame == 1 && actionVarA == 30) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// The secret scene's charges: they stop where they are while the seizer
// holds the opponent, armed, go on armed again once it lets go, and curve
// upward meanwhile.
void CharacterFendroB::Charge(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.vx = 2.5;
    o.vy = 0.5;
  }
  if (actionVarC == 1 && objectVarC[index] == 0) {
    o.hitsLeft = 1;
    objectVarA[index] = static_cast<int32_t>(std::trunc(o.vx * 100));
    objectVarB[index] = static_cast<int32_t>(std::trunc(o.vy * 100));
    objectVarC[index] = 1;
    o.vx = 0;
    o.vy = 0;
  }
  if (actionVarC == 0 && objectVarC[index] == 1) {
    o.hitsLeft = 1;
    o.vx = objectVarA[index] * 0.01;
    o.vy = objectVarB[index] * 0.01;
    objectVarC[index] = 2;
  }
  if (actionVarC != 1) o.vy -= 0.01;
  if (frame > 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  StepKeepingHits(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The seizer: it takes the opponent at its frame 2 and flings it down,
// dealing the damage once it lies on the ground; the scene's count stands
// still meanwhile. At its end fendroB reappears where it is.
void CharacterFendroB::Seizer(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  if (Begins(o, 0)) {
    o.vx = 2.5;
    o.vy = 0.5;
  }
  if (Begins(o, 2)) {
    o.hitsLeft = 1;
    objectVarA[index] = static_cast<int32_t>(std::trunc(o.vx * 100));
    objectVarB[index] = static_cast<int32_t>(std::trunc(o.vy * 100));
    o.vx = 0;
    o.vy = 0;
    opponent.action = kSeized;
    opponent.y = o.y - 81;
    opponent.x = o.x;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.knockbackX = -6.0;
    opponent.knockbackY = 4.0;
    opponent.facing = static_cast<int8_t>(-o.facing);
  }
  if (o.frame == 2 || o.frame == 3) --actionVarA;
  if (o.frame == 2 && objectVarC[index] == 0 && opponent.y == 0) {
    objectVarC[index] = 1;
    DamageDeal(5900, 500.0);
    soundEffectRequest = 22;
  }
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (o.frame == 4) {
    if (o.frameTimer == 0) {
      o.vx = objectVarA[index] * 0.01;
      o.vy = objectVarB[index] * 0.01;
    }
    if (o.frameTimer + 12 == tick.duration && (roundsWon == 0 || (roundsWon == 1 && opponent.life > 0))) {
      gameContext->FlashWhiteStart(9, 3, 12);
    }
  }
  if (o.frame != 2) o.vy -= 0.01;
  bool ended;
  if (ObjectAdvance(o, tick, ended)) {
    if (o.frame == 2) actionVarC = 1;
    if (o.frame == 4) actionVarC = 0;
  }
  if (!ended) return;
  ObjectRemove(static_cast<int16_t>(index));
  actionVarB = static_cast<int32_t>(std::trunc(o.x));
  actionVarC = static_cast<int32_t>(std::trunc(o.y - 130));
}

// The stampede's spawner: a runner at the first tick of each of its frames,
// from just outside the visible stage, the six kinds in turn; fourteen
// passes of its sequence.
void CharacterFendroB::Spawner(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frameTimer == 0) {
    const uint16_t id = static_cast<uint16_t>(kRunnerFirst + objectVarA[index]);
    if (++objectVarA[index] > 5) objectVarA[index] = 0;
    // 300's spawner faces the other way from its runners, 301's the same.
    const bool fromLeft = (o.action == kSpawnerFront) == (o.facing == -1);
    const auto& view = gameContext->viewRect;
    double rx = 0;
    if (fromLeft) {
      rx = view.left - 8 * actionVarB - Random(0, 20) - 20;
    } else {
      rx = view.right + 8 * actionVarB + Random(0, 20) + 20;
    }
    const double ry = 4 - Random(0, 4);
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.shadowOn = 1;
    Spawn(tick, id, rx, ry, fromLeft ? 1 : -1, 0, 1);
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && ended) {
    if (objectVarB[index] < 13) {
      ++objectVarB[index];
      o.frame = 0;
    } else {
      ObjectRemove(static_cast<int16_t>(index));
    }
  }
}

// The runners take a speed of their own once and run off the stage.
void CharacterFendroB::Runner(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0) && objectVarA[index] == 0) {
    o.vx = Random(0, 20) * 0.01 + 0.7;
    o.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
  if ((o.x < -30 && o.facing == -1) || (o.x > 670 && o.facing == 1)) ObjectRemove(static_cast<int16_t>(index));
}

// The air supers' companion: it circles fendroB by fendroB's frame, is
// released on frame 17, then plunges forward and down and bursts where it
// lands. Its hits come again on its frames 1, 44, 49 and 54.
void CharacterFendroB::Companion(int index, Tick& tick) {
  SubObject& o = objects[index];
  o.hitsLeft = 99;
  if (action >= kActionHitFirst && action < kActionGuardFirst) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  const uint16_t super = o.action == kCompanionFirst ? 317 : o.action == kCompanionMiddle ? 318 : 319;
  if (action == super && frame >= kOrbitFirst && frame < kOrbitFirst + 11) {
    const Orbit& at = kOrbit[frame - kOrbitFirst];
    o.x = x + at.dx * facing;
    o.y = y + at.dy;
    if (at.layer >= 0) o.layer = static_cast<uint8_t>(at.layer);
    if (frame == 12) o.frame = 5;
    if (frame == 17 && o.frame <= 38) {
      o.frame = kReleaseFrame;
      o.frameTimer = 0;
    }
  }
  if (o.frame > 38) {
    if (objectVarA[index] == 0) {
      objectVarA[index] = 1;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.movesInFreeze = 1;
      Spawn(tick, kCompanionFlash, o.x, o.y, facing, 2, 1);
      o.vx = 2.0;
      o.vy = 2.0;
    }
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.frame = 0;
      o.frameTimer = 0;
      o.vx = 0;
      o.vy = 0;
      o.hitsLeft = 0;
      o.action = static_cast<uint16_t>(o.action + 1);
      return;
    }
  }
  bool ended;
  if (StepKeepingHits(o, tick, ended)) {
    if (o.frame == 1 || o.frame == 44 || o.frame == 49 || o.frame == 54) o.hitResult = 0;
    if (o.frame == kReleaseFrame) o.frame = 19;
  }
  if (ended) {
    o.frame = static_cast<uint16_t>(tick.frameCount >= 20 ? tick.frameCount - 20 : 0);
    o.hitResult = 0;
  }
}

// The companion's bursts and the fire columns: armed once with a cry,
// played once; each column sets off the next 120 further on, within the
// stage's reach.
void CharacterFendroB::CompanionBurst(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    o.hitResult = 0;
    voiceRequest = kVoiceCompanion;
  }
  if (o.action == kColumn && Begins(o, 15)) {
    const double next = o.x + 120 * o.facing;
    if (next > -80 && next < 720) {
      tick.desc->protect = 1;
      Spawn(tick, kColumn, next, 0, o.facing, 2, 1);
    }
  }
  bool ended;
  StepKeepingHits(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}
