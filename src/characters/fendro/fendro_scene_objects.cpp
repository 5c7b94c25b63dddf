// The sub-objects that stage fendro's long super and its scenes: they move
// the opponent, deal the damage and tell the owning move how far they are
// through fendro's fields (the long super's counters and the scene's
// stage and cue).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"
#include "context/game_context.h"

using namespace fendro_ids;

bool CharacterFendro::SceneObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  if (id >= kRiserFirst && id <= kRiserLast) {
    Riser(index, tick);
    return true;
  }
  if (id >= kLongShotFirst && id <= kLongShotLast) {
    LongShot(index, tick);
    return true;
  }
  if (id >= kCueShotFirst && id <= kCueShotLast) {
    CueShot(index, tick);
    return true;
  }
  switch (id) {
    case kLongBackdrop: Backdrop(index, tick); return true;
    case kSeizer: Seizer(index, tick); return true;
    case kSceneCompanion: Companion(index, tick); return true;
    case kDropped: Dropped(index, tick); return true;
    default: return false;
  }
}

// The long super's backdrop, until fendro reaches its frame 1.
void CharacterFendro::Backdrop(int index, const Tick& tick) {
  if (frame == 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(objects[index], tick)) objects[index].frame = 0;
}

// The risers come up from below the stage, striking once a pass of their
// loop, and go under the black flash.
void CharacterFendro::Riser(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    o.hitsLeft = 1;
    if (objectVarA[index] == 0) {
      o.vx = 0.3;
      o.vy = -1.1;
      ++objectVarA[index];
    }
  }
  if (frame == 1 && actionVarA == 30) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.vx -= 0.002;
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// The long super's shots: they stop where they are while the seizer holds
// the opponent, armed, and go on armed again once it lets go.
void CharacterFendro::LongShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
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
  if (frame > 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (actionVarC != 1) o.vy -= 0.01;
  StepOrRemove(index, tick);
}

// The seizer: it takes the opponent at its frame 2 and flings it to the
// ground, where it lies and takes the damage once; fendro's count stands
// still meanwhile. At its end fendro hops back from where it is.
void CharacterFendro::Seizer(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  if (Starts(o, 0)) {
    o.vx = 2.5;
    o.vy = 0.5;
  }
  if (Starts(o, 2)) {
    o.hitsLeft = 1;
    objectVarA[index] = static_cast<int32_t>(std::trunc(o.vx * 100));
    objectVarB[index] = static_cast<int32_t>(std::trunc(o.vy * 100));
    o.vx = 0;
    o.vy = 0;
    opponent.action = kBlownAway;
    opponent.y = o.y - 81;
    opponent.x = o.x;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.knockbackX = -6.0;
    opponent.knockbackY = 4.0;
    opponent.facing = static_cast<int8_t>(-o.facing);
  }
  if (o.frame == 2 || o.frame == 3) --actionVarA;
  if (opponent.y == 0 && objectVarC[index] == 0 && o.frame == 2) {
    DamageDeal(5900, 500.0);
    ++objectVarC[index];
    soundEffectRequest = 22;
  }
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (Starts(o, 4)) {
    o.vx = objectVarA[index] * 0.01;
    o.vy = objectVarB[index] * 0.01;
  }
  if (o.frame == 4 && o.frameTimer == tick.duration - 12 &&
      (roundsWon == 0 || (roundsWon == 1 && opponent.life > 0))) {
    gameContext->FlashWhiteStart(9, 3, 12);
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

// The scene's companion: it raises its arm with fendro at frame 28 and
// goes once fendro has left the scene.
void CharacterFendro::Companion(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool inScene = action >= kSceneFirst && action <= kSceneLast;
  if (inScene) {
    if (frame == 28) {
      o.frame = 2;
    } else if (o.frame == 2) {
      o.frame = 1;
    }
  } else if (o.frame < 4) {
    o.frame = 4;
    o.frameTimer = 0;
  }
  StepOrRemove(index, tick);
}

// The cue shots fly to the held opponent and cue the dropped object as
// they pass x 370; they never hit.
void CharacterFendro::CueShot(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    o.vx = 3.6;
    o.vy = 0;
  }
  if (o.x <= 370) {
    bool ended;
    ObjectAdvance(o, tick, ended);
    if (o.frame >= 2 || ended) o.frame = 0;
    return;
  }
  ObjectDesc& desc = *tick.desc;
  desc.action = 0;
  desc.x = std::trunc(x) + 20 * facing;
  desc.y = std::trunc(o.y);
  desc.facing = 1;
  desc.mirrored = 0;
  desc.blendMode = 2;
  desc.layer = 1;
  desc.spawnSound = 2;
  gameContext->EffectSpawn(desc);
  ObjectRemove(static_cast<int16_t>(index));
  cutSceneCue = 1;
}

// The dropped object: it falls on the opponent and, striking a living one,
// opens the scene; in the scene it waits for each cue, draws the turn's
// outcome and plays the escape or the finishing blow.
void CharacterFendro::Dropped(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  const bool inScene = action >= kSceneFirst && action <= kSceneLast;
  if (!inScene) cutSceneStage = 0;
  // The object poses the opponent, within the frames its held pose has.
  static constexpr struct {
    uint16_t frame;
    uint16_t pose;
  } kPoses[] = {{9, 1}, {10, 2}, {12, 3}, {13, 4}};
  for (const auto& p : kPoses) {
    const int count = opponent.FrameCount(opponent.action);
    if (o.frame == p.frame) opponent.frame = static_cast<uint16_t>(std::max(0, std::min<int>(p.pose, count - 1)));
  }
  if (o.frame == 0) {
    if (o.frameTimer == 0) {
      o.hitsLeft = 1;
      o.vy = 1.5;
      voiceRequest = 5;
    }
    o.vy += 0.035;
    if (o.hitResult == kHitHit && opponent.life > 0) {
      o.layer = 0;
      cutSceneStage = 1;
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
  if (Starts(o, 2)) o.vy = -0.8;
  if (o.frame == 2 || o.frame == 3) {
    o.vy += 0.035;
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frame = 4;
      o.frameTimer = 0;
    }
  }
  if (inScene) {
    if (Starts(o, 1)) {
      o.x = 420;
      o.frame = 7;
      o.frameTimer = 0;
      o.facing = facing;
    }
    const bool waits = o.frame == 7 || o.frame == 10 || o.frame == 13;
    const bool draws = o.frame == 8 || o.frame == 11 || o.frame == 14;
    if (waits && cutSceneCue == 1) {
      ++o.frame;
      o.frameTimer = 0;
      return;
    }
    if (draws && cutSceneCue == 1) {
      o.hitStop = 30;
      opponent.hitStop = 30;
      cutSceneCue = 0;
      if (o.frame == 14) voiceRequest = 9;
    }
    const bool last = o.frame == 14;
    if (draws && o.frameTimer == (last ? 660 : 210)) {
      if (Random(0, 9) < 5) {
        voiceRequest = 6;
        cutSceneStage = 3;
        ++o.frameTimer;
        return;
      }
      voiceRequest = 7;
      cutSceneStage = 4;
    }
    if (draws && o.frameTimer == (last ? 780 : 330)) {
      if (cutSceneStage == 4) {
        ObjectDesc& desc = *tick.desc;
        desc.action = 0;
        desc.x = std::trunc(opponent.x);
        desc.y = -80;
        desc.facing = 1;
        desc.mirrored = 0;
        desc.blendMode = 2;
        desc.layer = 1;
        desc.spawnSound = 22;
        gameContext->EffectSpawn(desc);
        cutSceneStage = 5;
        o.layer = 1;
        opponent.action = kSlammed;
        opponent.SequenceRestart();
        opponent.knockbackY = -13.0;
        opponent.knockbackX = 0;
        static constexpr int32_t kDamage[3] = {1800, 3500, 6500};
        const int turn = (o.frame - 8) / 3;
        DamageDeal(kDamage[turn], 50.0);
        o.frame = static_cast<uint16_t>(15 + 3 * turn);
        o.frameTimer = 0;
        actionVarB = 11;
      } else if (cutSceneStage == 3 &&
                 (action == kSceneFirst || (action == kSceneMiddle && actionVarA == 1) ||
                  (action == kSceneLast && actionVarA == 2))) {
        o.blendMode = 1;
        opponent.action = kActionKnockDown;
        opponent.SequenceRestart();
        opponent.knockbackY = -2.0;
        opponent.knockbackX = 0;
      }
    }
    if (draws && o.frameTimer == (last ? 795 : 345) && o.blendMode == 1) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  if ((action == kSceneMiddle || action == kSceneLast) && frame == 28 && frameTimer == 0) {
    voiceRequest = 8;
    o.frameTimer = 0;
    ++o.frame;
  }
  // The step: the finishes fade 15 ticks before their end, and end the
  // scene's stage with them.
  ++o.frameTimer;
  const bool finish = o.frame == 17 || o.frame == 20 || o.frame == 23;
  if (finish) {
    if (o.frameTimer == tick.duration - 15) o.blendMode = 1;
    if (o.frameTimer >= tick.duration) {
      ObjectRemove(static_cast<int16_t>(index));
      cutSceneStage = 5;
    }
    return;
  }
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  o.hitResult = 0;
  if (o.frame == 6) o.blendMode = 1;
  if (o.frame == 7 || o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}
