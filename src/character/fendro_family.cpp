/*
 * Runs the per-tick bodies that the fendro family's helper sub-objects and scene moves share. Each
 * body is driven by a value table (CarrierTrio, CatcherFinish or LeapScene) that the class passes
 * in. Sub-objects live in the owner's objects ring, step through ObjectStep or ObjectAdvance, and
 * are removed with ObjectRemove once their sequence or scene ends. Helpers talk to the owner
 * through shared fields: the carrier writes its facing into `link` for the runners, and the
 * catcher writes `stage`, which FinishFrameStep reads to loop or leave the owner's frames. The
 * seizer sets actionVarC to freeze and release the charges, then leaves its end position in
 * actionVarB and actionVarC for SceneRun. Several bodies change the opponent's action, position,
 * frame and knockback directly.
 */
#include "character/fendro_family.h"

#include <algorithm>
#include <cmath>

#include "character/sound_ids.h"
#include "context/game_context.h"

namespace {

// ObjectStep zeroes the timer as it steps, so a setup guarded by this runs once each time the
// frame is stepped into.
bool Begins(const SubObject& o, int frame) { return o.frame == frame && o.frameTimer == 0; }

// The voices of the catcher's finish.
enum : uint8_t {
  kVoiceCatcher = 5,
  kVoiceEscape = 6,
  kVoiceStrike = 7,
  kVoiceNextAttempt = 8,
  kVoiceLastAttempt = 9,
};

// The scene's charges: the seizer first, then the five shots, by the
// scene's count.
struct ChargeAt {
  int32_t count;
  uint16_t id;
};
// SceneRun spawns each id on the frame-1 tick when actionVarA equals its count, 24 ticks apart.
// The seizer comes first at 150 and, by holding the count while it grips, delays the shots still
// to come.
constexpr ChargeAt kCharges[] = {{150, 438}, {174, 428}, {198, 429}, {222, 430}, {246, 431}, {270, 432}};
// The later risers come at counts that are multiples of this, from 80 to 400, each one id further:
// count 160 spawns riserFirst + 2.
constexpr int32_t kRiserEvery = 80;
// SceneObject treats ids riserFirst to riserFirst + 5 as risers.
constexpr uint16_t kRiserCount = 6;
constexpr uint16_t kSeizer = 438;
constexpr uint16_t kShotFirst = 428;
constexpr uint16_t kShotLast = 432;
// The opponent's pose while the seizer flings it.
constexpr uint16_t kSeized = 69;

// The catcher's stages: the frame it waits in for each attempt's charge,
// the frame it draws in, when it draws and when it strikes or lets go.
struct CatcherStage {
  uint16_t waits;
  uint16_t draws;
  // Values of the catcher's frameTimer on its draws frame. At drawAt the escape-or-strike draw is
  // made, and at outcomeAt, 120 ticks later in every stage, it plays out.
  int drawAt;
  int outcomeAt;
  int32_t damage;
  uint16_t finish;  // its strike frames begin here
};
// Indexed by attempt 0 to 2; the last attempt draws 660 ticks into its frame instead of 210.
constexpr CatcherStage kStages[3] = {
    {7, 8, 210, 330, 1800, 15},
    {10, 11, 210, 330, 3500, 18},
    {13, 14, 660, 780, 6500, 21},
};
// The catcher's strike frames end on these, and fade 15 ticks before.
constexpr bool IsStrikeEnd(int frame) { return frame == 17 || frame == 20 || frame == 23; }

}  // namespace

void FendroFamily::SparkSpawn(Tick& tick, double px, double py, int8_t sparkFacing, uint8_t sound) {
  // The tick's shared descriptor is written in place, so fields not set here keep what the last
  // spawn through it left; only the zero-facing case resets mirrored.
  ObjectDesc& desc = *tick.desc;
  desc.action = 0;
  desc.x = px;
  desc.y = py;
  if (sparkFacing != 0) {
    desc.facing = sparkFacing;
  } else {
    desc.facing = 1;
    desc.mirrored = 0;
  }
  desc.blendMode = 2;
  desc.layer = 1;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}

bool FendroFamily::ObjectLives(uint16_t id) const {
  // Inactive slots are skipped even if their action still matches.
  for (int i = 0; i < kSubObjectCount; ++i)
    if (objectActive[i] != 0 && objects[i].action == id) return true;
  return false;
}

// Returns ended, so a caller can tell that the slot was freed this tick.
bool FendroFamily::StepOrRemove(int index, const Tick& tick) {
  bool ended;
  ObjectAdvance(objects[index], tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
  return ended;
}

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
  // An id missing from the table falls back to the first row (443); a later match overrides it, so
  // each listed id uses its own row.
  const Attach* a = &kAttached[0];
  for (const Attach& k : kAttached)
    if (k.id == o.action) a = &k;
  // The 404 effect is removed before being moved once its move ends, while 443 is placed at the
  // body first and then removed. The other two run until their own sequence ends.
  if (a->id == 404 && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // dx is mirrored by facing: 404 under facing -1 sits 37 left of the body and 72 above it.
  o.x = x + a->dx * facing;
  o.y = y + a->dy;
  if (a->id == 443 && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  // When a step lands on frame 4 while the owner is still in the move and before frame
  // loopsBefore, the effect rewinds to 2 and the end is cancelled. 405 cycles until its owner
  // reaches frame 8, 460 until frame 9.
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
  bool ended;
  if (!ObjectStep(o, tick, trio.stepClearsHits, ended)) return;
  // Carrier and runners set frame 6 directly at the throw, so a step that reaches 6 on its own
  // means the run continues, back at 3.
  if (o.frame == 6 && !ended) o.frame = 3;
  // At the end the helper replays its last three frames instead of being removed. With 12 frames
  // it cycles 9, 10, 11 until the off-stage check removes it; with fewer than 3 it restarts at 0.
  if (ended) o.frame = static_cast<uint16_t>(tick.frameCount >= 3 ? tick.frameCount - 3 : 0);
}

void FendroFamily::Carrier(int index, Tick& tick, const CarrierTrio& trio, int32_t& link) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  // The runners copy this facing each tick; it is written again after the landing turn.
  link = o.facing;
  if (Begins(o, 1)) {
    o.vx = 0;
    o.vy = -2.3;
  }
  // y is negative above the ground, so the 0.035 gravity acts only while airborne.
  if (o.y < 0) o.vy += 0.035;
  // The pickup needs frame 1 and the opponent below the carrier (a greater y). The spark sits 37
  // ahead of and 42 above the thrower's whole position, not the carrier's.
  if (o.frame == 1 && opponent.y > o.y) {
    SparkSpawn(tick, std::trunc(x) + 37 * facing, std::trunc(y) - 42, trio.sparkFacesCarrier ? o.facing : 0,
               kRequestNone);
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
    // The carrier lands when the next move would pass ground level, then snaps to 0 and starts
    // running.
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
    // The throw comes once the horizontal distance to the thrower passes 160, for example a
    // thrower at 300 and a carrier at 461.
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
      // Only a non-negative juggleTime resets juggling; -1 leaves the juggle state as DamageDeal
      // left it.
      if (trio.juggleTime >= 0) {
        opponent.juggleFree = 0;
        opponent.juggleTime = trio.juggleTime;
      }
    }
  }
}

void FendroFamily::TrioRunner(int index, const CarrierTrio& trio, const int32_t& link) {
  SubObject& o = objects[index];
  // Read once here, so changes made to the opponent later in this call are not seen until the next
  // tick.
  const uint16_t opponentAction = Opponent().action;
  o.facing = static_cast<int8_t>(link);
  if (Begins(o, 1)) {
    o.vx = o.action == trio.left ? 1.5 : -1.5;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  // A runner sees the pickup only through the opponent's action. Once the opponent is carried, the
  // runner goes to frame 2 and stops drifting sideways for the rest of its fall.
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
    // Without sideLandingRestarts the timer carries over from frame 2, so frame 3 can step sooner.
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

// Missed, the catcher bounces once and fades. In the finish it poses the
// opponent for the next attempt.
void FendroFamily::CatcherObject(int index, Tick& tick, const CatcherFinish& finish, int32_t& stage, int32_t& cue) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  const bool inFinish = action >= finish.first && action <= finish.last;
  // Outside the finish, stage is zeroed at the start of each tick; the hit below can still set it
  // to 1 for that tick.
  if (!inFinish) stage = 0;
  // The opponent posed, within the frames its held pose has.
  static constexpr struct {
    uint16_t frame;
    uint16_t pose;
  } kPoses[] = {{9, 1}, {10, 2}, {12, 3}, {13, 4}};
  // On catcher frames 9, 10, 12 and 13 the opponent's frame is set to the pose, clamped to the
  // frames its action has. Pose 3 on a 3-frame action shows frame 2, and an action with no frames
  // gets 0.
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
    // A hit on a living opponent ends the fall at once: stage becomes 1, both sides get 60 ticks
    // of hit stop, the result is cleared so it counts once, and there is no landing this tick.
    if (o.hitResult == kHitHit && opponent.life > 0) {
      o.layer = 0;
      stage = 1;
      o.hitStop = 60;
      opponent.hitStop = 60;
      o.hitResult = 0;
      return;
    }
    // Without a hit the catcher lands on frame 1, the miss path that bounces from frame 2 and
    // lands on 4.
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
    // In the finish, stepping into frame 1 puts the catcher at x 420 in the first attempt's wait
    // frame 7 instead of the bounce.
    if (Begins(o, 1)) {
      o.x = 420;
      o.frame = 7;
      o.facing = facing;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
      const CatcherStage& s = kStages[attempt];
      // A cue of 1 moves the catcher from this stage's wait frame to its draw frame. The cue stays
      // 1, so on the next tick the draw frame applies the 30-tick hit stop and clears it.
      if (o.frame == s.waits && cue == 1) {
        o.frame = s.draws;
        o.frameTimer = 0;
        return;
      }
      if (o.frame != s.draws) continue;
      if (cue == 1) {
        o.hitStop = 30;
        opponent.hitStop = 30;
        cue = 0;
        if (attempt == 2) voiceRequest = kVoiceLastAttempt;
      }
      if (o.frameTimer == s.drawAt) {
        // Random below 5 is an escape (stage 3); anything else is a strike (stage 4). The escape
        // returns before the step, so the timer is advanced by hand to keep counting toward
        // outcomeAt.
        if (Random(0, 9) < 5) {
          voiceRequest = kVoiceEscape;
          stage = 3;
          ++o.frameTimer;
          return;
        }
        voiceRequest = kVoiceStrike;
        stage = 4;
      }
      if (o.frameTimer == s.outcomeAt) {
        // dropsOn is indexed by the running finish action. With the defaults, 306 drops on any
        // attempt count, 307 only on 1 and 308 only on 2.
        const int8_t dropsOn = finish.dropsOn[action - finish.first];
        // A strike launches the opponent at -13 and jumps to this stage's strike frames. It also
        // sets actionVarB to 11, which FinishFrameStep spends one wait loop at a time.
        if (stage == 4) {
          SparkSpawn(tick, std::trunc(opponent.x), -80, finish.sparkFacesCatcher ? o.facing : 0, 22);
          stage = 5;
          o.layer = 1;
          opponent.action = finish.slammed;
          opponent.SequenceRestart();
          opponent.knockbackY = -13.0;
          opponent.knockbackX = 0;
          DamageDeal(s.damage, 50.0);
          o.frame = s.finish;
          o.frameTimer = 0;
          actionVarB = 11;
        } else if (stage == 3 && (dropsOn < 0 || actionVarA == dropsOn)) {
          // blendMode 1 marks the catcher as fading, and the check below removes it 15 ticks
          // later. An escape whose count does not match dropsOn changes nothing.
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
  // In the second and third finish, the owner stepping into frame 28 announces the next attempt
  // and moves the catcher one frame on by hand.
  if (action > finish.first && action <= finish.last && frame == 28 && frameTimer == 0) {
    voiceRequest = kVoiceNextAttempt;
    o.frameTimer = 0;
    ++o.frame;
  }
  // The strike frames fade 15 ticks before their end and, ending, close
  // the strike; a missed catcher fades from frame 6 and goes at frame 7.
  if (IsStrikeEnd(o.frame)) {
    // Strike-end frames keep their own timer and skip ObjectStep. With a 60-tick duration the
    // catcher fades at 45 and goes at 60, and stage 5 tells the finish the strike is over.
    ++o.frameTimer;
    if (o.frameTimer == tick.duration - 15) o.blendMode = 1;
    if (o.frameTimer >= tick.duration) {
      ObjectRemove(static_cast<int16_t>(index));
      stage = 5;
    }
    return;
  }
  bool ended;
  if (!ObjectStep(o, tick, finish.stepClearsHits, ended)) return;
  // A step into frame 6 starts the fade; a step onto 7, or past the last frame, removes the
  // catcher.
  if (o.frame == 6) o.blendMode = 1;
  if (o.frame == 7 || ended) ObjectRemove(static_cast<int16_t>(index));
}

void FendroFamily::FinishFrameStep(const CatcherFinish& finish, int32_t& stage) {
  // Stages 2 and 4, or any remaining actionVarB, keep the owner in a wait loop, and each loop
  // spends one actionVarB.
  const bool waiting = stage == 2 || stage == 4 || actionVarB >= 1;
  // After a strike in the first finish, actionVarB is 11, so frames 14 to 16 play 11 more times;
  // then stage 5 sends frame 17 to 21.
  if (action == finish.first) {
    if (frame == 17 && waiting) {
      frame = 14;
      --actionVarB;
    }
    if (frame == 17 && stage == 5) frame = 21;
    return;
  }
  const int32_t lastAttempt = action == finish.last ? 2 : 1;
  // This test comes before the jump from 7, so a 10 or 13 set there survives this call, while one
  // reached by stepping ends a wind-up. Attempt count 0 plays 7 to 9, 1 plays 10 to 12, and 2
  // plays 13 to 15, each then going to 16.
  if (frame == 10 || frame == 13) frame = 16;
  if (frame == 7) {
    if (actionVarA == 1) frame = 10;
    if (actionVarA == 2) frame = 13;
  }
  if (frame == 23 && waiting) {
    frame = 20;
    --actionVarB;
  }
  // Frame 30 reached by stepping from 29 starts the next attempt at frame 2 with stage 2. The
  // jumps to 30 below come after this test, so those play on from 30 to the end.
  if (frame == 30) {
    frame = 2;
    stage = 2;
    ++actionVarA;
  }
  if (frame == 27 && actionVarA == lastAttempt) frame = 30;
  if (frame == 23 && stage == 5) frame = 30;
}

void FendroFamily::FinishStandObject(int index, const Tick& tick, const CatcherFinish& finish) {
  SubObject& o = objects[index];
  if (action >= finish.first && action <= finish.last) {
    // The stand shows frame 2 only while the owner is on frame 28 and drops back to 1 after.
    // Outside the finish it skips to frame 4 and is removed when its sequence ends.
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
  ObjectStep(o, tick, finish.stepClearsHits, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void FendroFamily::Flash(Tick& tick, int level, int dx, int dy, bool overlaid) {
  // level must be 1 to 3, since these tables are indexed at level - 1.
  static constexpr uint16_t kEffect[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2, sfx::kSuperFlashEffect3};
  static constexpr uint8_t kSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  freezeOpponent = 120;
  // The cost is 1000 power per level, so level 3 takes 3000; the result is narrowed to int16_t.
  power = static_cast<int16_t>(power - 1000 * level);
  ScreenDarkenSet(176, 3);
  EffectOffset(tick, kEffect[level - 1], dx, dy, 2, 1, kSound[level - 1]);
  if (overlaid) EffectOffset(tick, sfx::kSecretFlashEffect, dx, dy, 2, 1, kSound[level - 1]);
  if (level == 3) soundEffectRequest = sfx::kRoar;
}

void FendroFamily::LeapToScene(Tick& tick, const LeapScene& leap) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(1)) hitsLeft = 1;
  // From frame 1 on, the backdrop timer is renewed to 15 and the camera is biased every tick.
  if (frame > 0) {
    gameContext->BackdropTimerSet(15);
    CameraBiasY(50, 3);
  }
  if (frame >= 3 && frame <= 7) {
    vy += ay;
    // A landing during frame 7 skips frame 8 and goes straight to 9 at ground level.
    if (frame == 7 && y + vy > 0) {
      frameTimer = 0;
      frame = 9;
      y = 0;
      VelocityClear();
      return;
    }
  }
  // The hit must come from frame 1 on, since stepping into frame 1 clears hitResult.
  if (FrameStarts(12) && hitResult == kHitHit) gameContext->FlashWhiteStart(9, 15, 9);
  if (FrameStarts(13) && hitResult == kHitHit) {
    ActionChange(leap.scene);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 3) {
      // The launch and its gravity are set as frame 3 is stepped into, so ay first applies on the
      // next tick.
      vx = 2.0;
      vy = -2.0;
      ay = 0.08;
    }
  }
  if (ended) EndStand();
}

void FendroFamily::SceneRun(Tick& tick, const LeapScene& leap) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  // A lying opponent's timer is pinned at 0, so it stays down through the scene.
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame < 2) {
    ScreenDarkenSet(176, 3);
    CameraBiasY(50, 3);
    CameraBiasX(50, 3);
  }
  ObjectDesc& desc = *tick.desc;
  auto spawn = [&](uint16_t id, double px, double py, int8_t f, uint8_t layer) {
    desc.action = id;
    desc.x = px;
    desc.y = py;
    desc.blendMode = 0;
    desc.layer = layer;
    desc.facing = f;
    ObjectSpawn(desc);
  };
  // The opponent is hung at x 320, 160 above the ground, in knockdown.
  if (FirstTick()) {
    x = 320;
    VelocityClear();
    desc.screenFixed = 1;
    spawn(leap.backdrop, 0, 0, 1, 0);
    if (leap.firstRiserOnStage) desc.screenFixed = 0;
    spawn(leap.riserFirst, 320, 200, facing, 1);
    opponent.x = 320;
    opponent.y = -160;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionKnockDown;
  }
  if (frame == 0) {
    ++actionVarA;
    if (actionVarA % kRiserEvery == 0 && actionVarA >= kRiserEvery && actionVarA <= 5 * kRiserEvery) {
      spawn(static_cast<uint16_t>(leap.riserFirst + actionVarA / kRiserEvery), 320, 200, facing, 1);
    }
    // Thirty ticks before frame 0 ends, the count restarts from 0 for frame 1's charges, and the
    // opponent is put on the ground in the held pose.
    if (frameTimer == tick.duration - 30) {
      gameContext->FlashBlackStart(9, 30, 9);
      actionVarA = 0;
      opponent.x = 320;
      opponent.y = 0;
      opponent.action = leap.held;
      opponent.SequenceRestart();
      opponent.VelocityClear();
    }
  }
  if (frame == 1) {
    ++actionVarA;
    // The seizer's end writes its whole x into actionVarB and y - 130 into actionVarC. A positive
    // x brings the character back there on frame 2, drifting back and up.
    if (actionVarB > 0) {
      frame = 2;
      frameTimer = 0;
      facing = static_cast<int8_t>(-opponent.facing);
      x = actionVarB;
      y = actionVarC;
      vx = -0.9;
      vy = -1.5;
    }
    // Charges start 240 behind the character: at x 320 facing 1 they spawn at x 80, y -20.
    const double from = leap.chargesFromWholeX ? std::trunc(x) : x;
    for (const ChargeAt& c : kCharges) {
      if (actionVarA == c.count) spawn(c.id, from - 240 * facing, -20, facing, 1);
    }
  }
  if (frame > 1) {
    vy += 0.035;
    if (y + vy > 0) {
      ActionChange(kActionLanding);
      VelocityClear();
      y = 0;
      return;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) FrameLoopLastTwo(tick);
}

bool FendroFamily::ObjectStep(SubObject& o, const Tick& tick, bool clearsHits, bool& ended) {
  // The frame changes on the duration-th call: with duration 6, the sixth call steps and restarts
  // the timer. When ended, the frame is left one past the last for the caller to remove or rewind.
  ended = false;
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  if (clearsHits) o.hitResult = 0;
  ended = o.frame >= tick.frameCount;
  return true;
}

bool FendroFamily::SceneObject(int index, const Tick& tick, const LeapScene& leap) {
  const uint16_t id = objects[index].action;
  // Any id outside these four kinds returns false and is left to the class's own handling.
  if (id == leap.backdrop) {
    SceneBackdrop(index, tick, leap);
  } else if (id >= leap.riserFirst && id < leap.riserFirst + kRiserCount) {
    SceneRiser(index, tick);
  } else if (id >= kShotFirst && id <= kShotLast) {
    SceneCharge(index, tick, leap);
  } else if (id == kSeizer) {
    SceneSeizer(index, tick);
  } else {
    return false;
  }
  return true;
}

// The backdrop lasts until the character reaches the scene's frame 1.
void FendroFamily::SceneBackdrop(int index, const Tick& tick, const LeapScene& leap) {
  // The backdrop loops until then, with an end sending it back to frame 0.
  if (frame == 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  SubObject& o = objects[index];
  bool ended;
  ObjectStep(o, tick, leap.stepClearsHits, ended);
  if (ended) o.frame = 0;
}

// The risers come up from below the stage, striking once a pass of their
// loop, and go at the scene's frame 1.
void FendroFamily::SceneRiser(int index, const Tick& tick) {
  SubObject& o = objects[index];
  // Each pass through frame 0 rearms one hit, while objectVarA limits the launch velocity to the
  // first pass.
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    if (objectVarA[index] == 0) {
      o.vx = 0.3;
      o.vy = -1.1;
      objectVarA[index] = 1;
    }
  }
  if (frame == 1 && actionVarA == 30) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // Horizontal speed drops by 0.002 a tick: from 0.3 it reaches 0 after 150 ticks and then drifts
  // back.
  o.vx -= 0.002;
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// The charges stop where they are while the seizer holds the opponent,
// armed, go on armed again once it lets go, and curve upward meanwhile.
void FendroFamily::SceneCharge(int index, const Tick& tick, const LeapScene& leap) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.vx = 2.5;
    o.vy = 0.5;
  }
  // objectVarC is 0 before the freeze, 1 while frozen and 2 after release, so each charge freezes
  // once. Velocities are kept as truncated hundredths, so vy 0.237 comes back as 0.23.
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
  // While frozen no curve is added, so the charge holds still.
  if (actionVarC != 1) o.vy -= 0.01;
  bool ended;
  ObjectStep(o, tick, leap.stepClearsHits, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The seizer takes the opponent at its frame 2 and flings it to the
// ground, where it lies and takes the damage once; the scene's count
// stands still meanwhile. At its end the character comes back from where
// it is.
void FendroFamily::SceneSeizer(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  if (Begins(o, 0)) {
    o.vx = 2.5;
    o.vy = 0.5;
  }
  // The opponent is seized 81 above the seizer, with knockback -6, 4 flinging it toward the
  // ground.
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
  // Frames 2 and 3 take back one count each tick, offsetting SceneRun's frame-1 increment, so the
  // next charge waits.
  if (o.frame == 2 || o.frame == 3) --actionVarA;
  // Damage comes once, on the first frame-2 tick with the opponent at ground level y 0.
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
    // The white flash starts 12 ticks before frame 4 ends, only when roundsWon is 0, or 1 with the
    // opponent still alive.
    if (o.frameTimer + 12 == tick.duration && (roundsWon == 0 || (roundsWon == 1 && opponent.life > 0))) {
      gameContext->FlashWhiteStart(9, 3, 12);
    }
  }
  if (o.frame != 2) o.vy -= 0.01;
  bool ended;
  // actionVarC is the charges' signal: 1 from the step into frame 2, 0 from the step into 4.
  if (ObjectAdvance(o, tick, ended)) {
    if (o.frame == 2) actionVarC = 1;
    if (o.frame == 4) actionVarC = 0;
  }
  if (!ended) return;
  ObjectRemove(static_cast<int16_t>(index));
  // From here on actionVarC holds the return height for SceneRun rather than the freeze signal.
  actionVarB = static_cast<int32_t>(std::trunc(o.x));
  actionVarC = static_cast<int32_t>(std::trunc(o.y - 130));
}

void FendroFamily::BackHopDown(const Tick& tick, bool fallsOnlyInAir) {
  if (!fallsOnlyInAir || y < 0) vy += 0.045;
  // Landing before frame 12 jumps straight to 12 at ground level.
  if (y + vy > 0 && frame < 12) {
    VelocityClear();
    frame = 12;
    frameTimer = 0;
    y = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    switch (frame) {
      case 4: blendMode = 1; break;
      case 5: blendMode = 3; break;
      case 7: blendMode = 1; break;
      case 8: blendMode = 0; break;
      // A step into 12 can only come from 11 in the air, so it goes back to 10 and cancels the
      // end. Frame 12 takes effect only through the landing above.
      case 12:
        frame = 10;
        ended = false;
        break;
      default: break;
    }
  }
  if (ended) ActionChange(kActionStandUp);
}
