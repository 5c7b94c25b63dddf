// The sub-objects that stage fendro's long super and its scenes: the
// family's (the long super's backdrop, risers, shots and seizer; the
// scenes' dropped object and companion) and fendro's own cue shots, which
// tell the dropped object through the scene's cue.
#include <cmath>
#include <cstdint>

#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"

using namespace fendro_ids;

bool CharacterFendro::SceneObjectBody(int index, Tick& tick) {
  if (SceneObject(index, tick, kLeapScene)) return true;
  const uint16_t id = objects[index].action;
  if (id >= kCueShotFirst && id <= kCueShotLast) {
    CueShot(index, tick);
    return true;
  }
  switch (id) {
    case kSceneCompanion: FinishStandObject(index, tick, kFinish); return true;
    case kDropped: CatcherObject(index, tick, kFinish, cutSceneStage, cutSceneCue); return true;
    default: return false;
  }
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
  SparkSpawn(tick, std::trunc(x) + 20 * facing, std::trunc(o.y), 0, 2);
  ObjectRemove(static_cast<int16_t>(index));
  cutSceneCue = 1;
}
