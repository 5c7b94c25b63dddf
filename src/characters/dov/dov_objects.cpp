// Dov's sub-objects. The placed object waits on the stage for its owner's
// orders and turns itself into the attack it is given; the objects of the
// mode specials and supers keep the mode at work while they live and leave
// the recovery behind them when they end; a mode object broken, or whose
// owner is hit, breaks apart instead. The rest are shots and plain effects.
#include <algorithm>
#include <cmath>

#include "characters/dov/character_dov.h"
#include "context/game_context.h"

namespace {

// The angles the rising attacks climb at, in radians.
constexpr double kRiserAngle = -1.0471973333333335;
// Half the thrown riser's angle, so the placed riser climbs at a flatter slope.
constexpr double kPlacedRiserAngle = -0.5235986666666668;

// The rolling objects: hits, first speed, the speed they keep, how often
// frames 3 to 6 play again, and how often the last two frames do before
// the object stops as a placed one (the placed object's own roller is
// removed instead).
struct Roller {
  uint16_t id;
  int16_t hits;
  double vx;
  double floor;
  int32_t loops;
  int32_t ends;
};
// RollerObject takes 0.025 off vx each tick down to the floor. For example, the A roller starts at
// 1.7 and reaches 0.1 after (1.7 - 0.1) / 0.025 = 64 ticks, then rolls on at that speed.
constexpr Roller kRollers[] = {
    {CharacterDov::kRollerA, 4, 1.7, 0.1, 2, 3},
    {CharacterDov::kRollerB, 8, 2.0, 0.1, 4, 3},
    {CharacterDov::kRollerEx, 16, 2.0, 0.4, 7, 5},
    {CharacterDov::kPlacedRoller, 8, 1.3, 0.1, 3, 0},
};

// The shots of the launchers: hits and speed.
struct Shot {
  uint16_t id;
  int16_t hits;
  double vx;
};
// ShotObject reads these only on a shot's first tick. The placed shot has a single hit and moves
// at the placed roller's speed.
constexpr Shot kShots[] = {{CharacterDov::kShot1, 5, 2.8},
                           {CharacterDov::kShot2, 5, 3.5},
                           {CharacterDov::kShot3, 5, 4.2},
                           {CharacterDov::kPlacedShot, 1, 1.3}};

// Shots leave the fight this far outside the stage.
constexpr double kShotLeftmost = -100;
// ShotObject and SlowShotObject test these bounds before stepping, so a shot past them is removed
// without playing its ending.
constexpr double kShotRightmost = 740;

// This is true again whenever a body sets frame back to 0 on a frame change. That is why
// BreakingObject and ShotObject also check an objectVar flag before setting up their start values.
bool FirstObjectTick(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

}  // namespace

// Dispatches on the sub-object's own action, not the owner's. It always returns true, and any id
// not listed here goes to CommonObjectBody.
bool CharacterDov::ObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kPlaced: PlacedObject(index, tick); return true;
    case kBreaking: BreakingObject(index, tick); return true;
    case kFading: FadingObject(index, tick); return true;
    case kSetOffObject: SetOffObject(index, tick); return true;
    case kRiser:
    case kPlacedRiser: RiserObject(index, tick); return true;
    case kRollerA:
    case kRollerB:
    case kRollerEx:
    case kPlacedRoller: RollerObject(index, tick); return true;
    case kSender: SenderObject(index, tick); return true;
    case kPlacedDasher: DasherObject(index, tick); return true;
    case kPlacedLauncher: PlacedLauncherObject(index, tick); return true;
    case kSlowShot: SlowShotObject(index, tick); return true;
    case kLauncher1:
    case kLauncher2:
    case kLauncher3:
    case kPlacedLauncher1:
    case kPlacedLauncher2:
    case kPlacedLauncher3: LauncherObject(index, tick); return true;
    case kShot1:
    case kShot2:
    case kShot3:
    case kPlacedShot: ShotObject(index, tick); return true;
    case kModeStarter: ModeStarterObject(index, tick); return true;
    case kRushOverlayBack:
    case kRushOverlayFront: RushOverlayObject(index, tick); return true;
    case kForwardAObject:
    case kForwardBObject:
    case kForwardCObject:
    case kRisingExObject:
    case kBurstObject:
    case kSenderStrike:
    case kFinishScreen: PlainObject(index, tick); return true;
    default: break;
  }
  // The shared ones (495..499); any other id does nothing.
  CommonObjectBody(index, tick);
  return true;
}

// Counts ticks on the current frame. When frameTimer reaches tick.duration, it moves to the next
// frame, resets the timer and, if clearHit is set, clears hitResult so the new frame can hit
// again. It returns true only on that tick. With a duration of 3, the frame changes on every third
// call. Callers test frame against tick.frameCount themselves afterwards.
bool CharacterDov::ObjectStep(SubObject& o, const Tick& tick, bool clearHit) {
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  if (clearHit) o.hitResult = kHitNone;
  return true;
}

// If the owner was hit, or the object was destroyed in a clash or struck, it turns into the
// breaking object from frame 0 and sets tick.endWalk. Callers return at once, so the rest of their
// body is skipped for that tick. objectVarA and objectVarB are left as they were.
bool CharacterDov::BreakCheck(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (!OwnerHit() && o.hitResult != kHitClashDestroyed && o.hitResult != kHitStruckObject) return false;
  o.action = kBreaking;
  o.frame = 0;
  o.frameTimer = 0;
  tick.endWalk = true;
  return true;
}

// Fills the tick's shared desc rather than a local one. dx is mirrored by the spawner's facing, so
// dx 45 facing -1 puts the new object 45 to its left. Both coordinates are truncated toward zero.
void CharacterDov::ObjectSpawnFrom(int index, Tick& tick, uint16_t id, int dx, int dy) {
  const SubObject& o = objects[index];
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(o.x + dx * o.facing);
  desc.y = std::trunc(o.y + dy);
  desc.facing = o.facing;
  desc.protect = 1;
  desc.blendMode = 2;
  desc.layer = 1;
  ObjectSpawn(desc);
}

// Puts the owner into a full-length recovery, then clears the slot's counters and removes the
// object. placedObjectOut and modeTimerRate are left untouched, so a rate set earlier still
// applies to this recovery.
void CharacterDov::RecoveryStart(int index) {
  SubObject& o = objects[index];
  mode = kModeRecovery;
  modeTimer = kRecoveryFull;
  objectVarA[index] = 0;
  objectVarB[index] = 0;
  o.frame = 0;
  o.vx = 0;
  ObjectRemove(static_cast<int16_t>(index));
}

// The checks run in a fixed order: timer out fades it, a hit breaks it, the owner's set-off, a
// launcher pose, and then a command order. Only when none applies does it animate. Each turn into
// another object returns, so the later checks wait for that object's own body.
void CharacterDov::PlacedObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const CharacterBase& opponent = Opponent();
  mode = kModePlaced;
  // It drifts to a stop.
  if (o.vx >= 0.1) o.vx -= 0.02;
  if (o.vx <= -0.1) o.vx += 0.02;
  if (o.vy >= 0.1) o.vy -= 0.02;
  if (o.vy <= -0.1) o.vy += 0.02;
  if (o.vx > -0.1 && o.vx < 0.1) o.vx = 0;
  if (o.vy > -0.1 && o.vy < 0.1) o.vy = 0;
  // kRateFast serves here as a one-tick "just placed" mark and is cleared at once.
  if (modeTimerRate == kRateFast) {
    // Just placed: it glides back.
    modeTimerRate = kRateNone;
    o.vx = -1.0;
    o.vy = 0;
  }
  auto become = [&](uint16_t id) {
    o.action = id;
    o.frame = 0;
    o.frameTimer = 0;
  };
  if (modeTimer <= 0) {
    become(kFading);
    modeTimer = 0;
    mode = kModeAtWork;
    return;
  }
  // It turns toward the opponent every tick it waits.
  o.facing = static_cast<int8_t>(o.x > opponent.x ? -1 : 1);
  if (OwnerHit() || o.hitResult == kHitClashDestroyed || o.hitResult == kHitStruckObject) {
    // The rest of the ring still moves this tick.
    become(kBreaking);
    mode = kModeAtWork;
    return;
  }
  // This reads the owner's action. modeTimer is zeroed here, and SetOffObject sets the recovery
  // when it finishes.
  if (action == kSetOff) {
    become(kSetOffObject);
    modeTimer = 0;
    return;
  }
  // Only the first tick of the owner's frame 3 in a launcher pose starts the matching placed
  // launcher.
  if (frame == 3 && frameTimer == 0 && (action == kLauncherPose1 || action == kLauncherPose2 || action == kLauncherPose3)) {
    become(action == kLauncherPose3 ? kPlacedLauncher3 : action == kLauncherPose2 ? kPlacedLauncher2 : kPlacedLauncher1);
    mode = kModeAtWork;
    return;
  }
  // While the owner's action is one of these, commands are ignored and it keeps waiting.
  const bool waits = (action >= 150 && action <= 156) || action == 168 || action == 169 || action == 170 ||
                     action == kPlace;
  uint16_t order = 0;
  if (!waits) {
    // Only these four command values give an order; any other value leaves order at 0.
    switch (command) {
      case 33: order = kPlacedDasher; break;
      case 43: order = kPlacedLauncher; break;
      case 13: order = kPlacedRoller; break;
      case 53: order = kPlacedRiser; break;
      default: break;
    }
  }
  if (order != 0) {
    become(order);
    mode = kModeAtWork;
    return;
  }
  // It loops its animation while it waits.
  if (ObjectStep(o, tick, true) && o.frame >= tick.frameCount) o.frame = 0;
}

void CharacterDov::BreakingObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  mode = kModeAtWork;
  // objectVarA marks the launch as done, so the replays of frame 0 below don't launch it again.
  if (FirstObjectTick(o) && objectVarA[index] == 0) {
    o.vx = -2.0;
    o.vy = -2.0;
    o.ax = 0.05;
    objectVarA[index] = 1;
  }
  // Both axes climb from -2.0 by 0.05 per tick and are held at 0, so it drifts up and back for 40
  // ticks and then stays put.
  o.vx += o.ax;
  o.vy += o.ax;
  if (o.vx > 0) o.vx = 0;
  if (o.vy > 0) o.vy = 0;
  // Frames 0 and 1 play six times.
  if (ObjectStep(o, tick, true) && o.frame == 2 && objectVarB[index] < 5) {
    ++objectVarB[index];
    o.frame = 0;
  }
  // Its end always leaves a full recovery and frees the placing.
  if (o.frame >= tick.frameCount) {
    placedObjectOut = 0;
    modeTimer = kRecoveryFull;
    mode = kModeRecovery;
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    ObjectRemove(static_cast<int16_t>(index));
  }
}

// Reached from PlacedObject when the mode timer ran out. It ends in a recovery at the normal rate.
void CharacterDov::FadingObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  mode = kModeAtWork;
  o.vx = 0;
  o.vy = 0;
  ObjectStep(o, tick, true);
  if (o.frame >= tick.frameCount) {
    modeTimer = kRecoveryFull;
    mode = kModeRecovery;
    modeTimerRate = kRateNone;
    placedObjectOut = 0;
    ObjectRemove(static_cast<int16_t>(index));
  }
}

void CharacterDov::SetOffObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  mode = kModeAtWork;
  o.vx = 0;
  o.vy = 0;
  ObjectStep(o, tick, true);
  if (o.frame >= tick.frameCount) {
    // Set off by its owner, its recovery runs slower; the placing is still
    // counted as out until the recovery ends.
    mode = kModeRecovery;
    modeTimerRate = kRateSlow;
    modeTimer = kRecoveryFull;
    ObjectRemove(static_cast<int16_t>(index));
  }
}

// objectVarB holds the speed in hundredths, so 180 moves 1.8 per tick along the angle. The thrown
// riser moves from frame 5, loses 4 per tick from frame 6 to a floor of 15, and stops after frame
// 8. The placed riser moves from frame 1, loses 2 per tick from frame 2 to a floor of 30, and
// stops after frame 4.
void CharacterDov::RiserObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const bool placed = o.action == kPlacedRiser;
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  int32_t& speed = objectVarB[index];
  if (FirstObjectTick(o)) {
    o.hitsLeft = 6;
    speed = 180;
  }
  if (placed) {
    if (o.frame > 1) speed -= 2;
    speed = std::max(speed, 30);
  } else {
    if (o.frame > 5) speed -= 4;
    speed = std::max(speed, 15);
  }
  if (o.frame > (placed ? 0 : 4)) {
    const double s = speed * 0.01;
    const double a = placed ? kPlacedRiserAngle : kRiserAngle;
    o.vx = s * std::cos(a);
    o.vy = s * std::sin(a);
  }
  if (o.frame > (placed ? 4 : 8)) {
    o.vx = 0;
    o.vy = 0;
  }
  // Hits are not cleared on the step, only on the first and second repeated frames.
  if (ObjectStep(o, tick, false)) {
    // Only the repeated frames may hit again.
    const int first = placed ? 2 : 6;
    const int second = placed ? 4 : 8;
    if (o.frame == first || o.frame == second) o.hitResult = kHitNone;
    // objectVarA counts the jumps back from the second frame to the first: at most 8 for the
    // thrown riser and 12 for the placed one.
    if (o.frame == second && objectVarA[index] < (placed ? 12 : 8)) {
      ++objectVarA[index];
      o.frame = static_cast<uint16_t>(first);
    }
  }
  if (o.frame >= tick.frameCount) {
    mode = kModeRecovery;
    placedObjectOut = 0;
    modeTimer = kRecoveryFull;
    // The thrown one's recovery runs fast.
    if (!placed) modeTimerRate = kRateFast;
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    ObjectRemove(static_cast<int16_t>(index));
  }
}

void CharacterDov::RollerObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // Falls back to the first row if no id matches. ObjectBody sends only the four ids in the table
  // here.
  const Roller* roller = &kRollers[0];
  for (const Roller& r : kRollers) {
    if (r.id == o.action) roller = &r;
  }
  const bool placed = o.action == kPlacedRoller;
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  if (FirstObjectTick(o)) {
    o.hitsLeft = roller->hits;
    o.vx = roller->vx;
  }
  // This runs every tick after the first one's set-up, so vx settles at the floor and never rises
  // again.
  o.vx = std::max(o.vx - 0.025, roller->floor);
  if (!placed) {
    // It stops at the edge of the stage it rolls toward.
    if (o.x > 600 && o.facing == 1) {
      o.x = 600;
      o.vx = 0;
    }
    if (o.x < 40 && o.facing == -1) {
      o.x = 40;
      o.vx = 0;
    }
  }
  // Reaching frame 7 sends it back to frame 3 until objectVarA reaches the roller's loops value.
  if (ObjectStep(o, tick, false)) {
    if (o.frame == 7 && objectVarA[index] < roller->loops) {
      o.frame = 3;
      ++objectVarA[index];
    }
    // The placed roller plays frames 7 and 8 twice more. The return skips the hit clearing and the
    // end check on that tick.
    if (placed && o.frame == 9 && objectVarB[index] < 2) {
      o.frame = 7;
      ++objectVarB[index];
      return;
    }
    // Hits are cleared only on frames 0 to 2 and on frames 4 and 6.
    if (o.frame == 4 || o.frame == 6 || o.frame < 3) o.hitResult = kHitNone;
  }
  if (o.frame < tick.frameCount) return;
  if (placed) {
    RecoveryStart(index);
    return;
  }
  // Past its last frame, the thrown roller steps back two frames up to "ends" times. Only then
  // does it become a placed object with a full mode timer.
  if (objectVarB[index] < roller->ends) {
    o.frame = static_cast<uint16_t>(std::max(0, o.frame - 2));
    ++objectVarB[index];
    return;
  }
  // It stops and waits as a placed object.
  o.action = kPlaced;
  o.frame = 0;
  mode = kModePlaced;
  modeTimer = kModeFull;
  objectVarA[index] = 0;
  objectVarB[index] = 0;
}

// The strike is spawned 50 above it on the first tick of frame 2. Frames 3 and 4 then play three
// more times.
void CharacterDov::SenderObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  if (o.frame == 2 && o.frameTimer == 0) ObjectSpawnFrom(index, tick, kSenderStrike, 0, -50);
  if (ObjectStep(o, tick, true) && o.frame == 5 && objectVarA[index] < 3) {
    o.frame = 3;
    ++objectVarA[index];
  }
  // It keeps its slot and waits with a full mode timer.
  if (o.frame >= tick.frameCount) {
    // It stays behind as a placed object.
    o.action = kPlaced;
    o.frame = 0;
    o.frameTimer = 0;
    objectVarA[index] = 0;
    modeTimer = kModeFull;
    mode = kModePlaced;
  }
}

void CharacterDov::DasherObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const CharacterBase& opponent = Opponent();
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  if (FirstObjectTick(o)) {
    o.hitsLeft = 1;
    o.vx = 0;
  }
  // It lunges at 5.25 on the first tick of frame 2. After frame 3 it loses 0.2 per tick down to
  // 0.2.
  if (o.frame == 2 && o.frameTimer == 0) o.vx = 5.25;
  if (o.frame > 3) o.vx = std::max(o.vx - 0.2, 0.2);
  if (o.frame == 3) {
    // The distance is measured along its facing. An opponent behind it gives a negative value,
    // which also passes the test.
    const double ahead = o.facing == 1 ? opponent.x - o.x : o.x - opponent.x;
    if (ahead < 80) {
      // Close enough: the strike at once.
      o.frame = 4;
      o.frameTimer = 0;
      return;
    }
  }
  // Frames 8 and 9 play three more times before it ends in a recovery.
  if (ObjectStep(o, tick, true) && o.frame == 10 && objectVarA[index] < 3) {
    o.frame = 8;
    ++objectVarA[index];
  }
  if (o.frame >= tick.frameCount) RecoveryStart(index);
}

void CharacterDov::PlacedLauncherObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  if (FirstObjectTick(o)) o.vx = 0;
  // The slow shot is spawned 45 ahead of it and 40 above, on the first tick of frame 4. Frames 5
  // and 6 then repeat six times.
  if (o.frame == 4 && o.frameTimer == 0) ObjectSpawnFrom(index, tick, kSlowShot, 45, -40);
  if (ObjectStep(o, tick, true) && o.frame == 7 && objectVarA[index] < 6) {
    o.frame = 5;
    ++objectVarA[index];
  }
  if (o.frame >= tick.frameCount) RecoveryStart(index);
}

void CharacterDov::SlowShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (FirstObjectTick(o)) o.hitsLeft = 3;
  // The objectVarA guard keeps the push of 0.7 to a single time, so it is not given again when
  // frame 7 comes round after a replay.
  if (o.frame == 7 && o.frameTimer == 0 && objectVarA[index] == 0) {
    o.vx = 0.7;
    ++objectVarA[index];
  }
  // Once its hits are used up, the shot jumps straight to its ending at frame 40.
  if (o.hitResult > 0 && o.hitsLeft == 0 && o.frame < 40) {
    // Its hits are used up: the ending.
    o.frame = 40;
    o.frameTimer = 0;
    return;
  }
  if (o.x > kShotRightmost || o.x < kShotLeftmost) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // Each pass through frame 40 with hits to spare replays frames 18 to 39.
  if (ObjectStep(o, tick, true) && o.frame == 40 && o.hitsLeft > 1) {
    o.frame = 18;
    --o.hitsLeft;
  }
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterDov::LauncherObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  const bool placed = id == kPlacedLauncher1 || id == kPlacedLauncher2 || id == kPlacedLauncher3;
  mode = kModeAtWork;
  if (BreakCheck(index, tick)) return;
  // The thrown launcher drifts up and back. vx goes from -1.5 to 0 in 50 ticks and vy from -1.2 to
  // 0 in 48.
  if (!placed) {
    if (FirstObjectTick(o)) {
      o.vx = -1.5;
      o.vy = -1.2;
    }
    if (o.vx < 0) o.vx = std::min(o.vx + 0.03, 0.0);
    if (o.vy < 0) o.vy = std::min(o.vy + 0.025, 0.0);
  } else if (FirstObjectTick(o)) {
    // Set off by a pose, the object pays for the super itself.
    static constexpr uint16_t kEffects[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2,
                                             sfx::kSuperFlashEffect3};
    static constexpr uint8_t kSounds[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
    const int level = id == kPlacedLauncher1 ? 0 : id == kPlacedLauncher2 ? 1 : 2;
    // The cost is 1000, 2000 or 3000 power by level. The object moves through the 120-tick freeze
    // it puts on the opponent.
    power = static_cast<int16_t>(power - 1000 * (level + 1));
    freezeOpponent = 120;
    ScreenDarkenSet(176, 3);
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffects[level];
    desc.x = std::trunc(o.x);
    desc.y = std::trunc(o.y - 50);
    desc.facing = o.facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kSounds[level];
    gameContext->EffectSpawn(desc);
    o.movesInFreeze = 120;
  }
  if (o.frame == 7 && o.frameTimer == 0) {
    // All three placed levels fire the same placed shot.
    const uint16_t shot = id == kLauncher1   ? kShot1
                          : id == kLauncher2 ? kShot2
                          : id == kLauncher3 ? kShot3
                                             : kPlacedShot;
    ObjectSpawnFrom(index, tick, shot, 28, -57);
  }
  // On frame 10, placed level 2 goes back to frame 3 once and level 3 twice. After that, like the
  // thrown launchers, it repeats frames 8 and 9 up to 10 times.
  if (ObjectStep(o, tick, true) && o.frame == 10) {
    int32_t& passes = objectVarB[index];
    if (id == kPlacedLauncher2 && passes < 1) {
      o.frame = 3;
      ++passes;
    } else if (id == kPlacedLauncher3 && passes < 2) {
      o.frame = 3;
      ++passes;
    } else if (objectVarA[index] < 10) {
      o.frame = 8;
      ++objectVarA[index];
    }
  }
  if (o.frame >= tick.frameCount) RecoveryStart(index);
}

void CharacterDov::ShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // The objectVarA guard matters because frame 0 comes round again at every loop below. Without
  // it, hits and speed would be reset each pass.
  if (FirstObjectTick(o) && objectVarA[index] == 0) {
    for (const Shot& shot : kShots) {
      if (shot.id != o.action) continue;
      o.hitsLeft = shot.hits;
      o.vx = shot.vx;
    }
    ++objectVarA[index];
  }
  if (o.hitResult > 0 && o.hitsLeft == 0 && o.frame < 11) {
    // Spent: it stops and plays its ending.
    o.frame = 11;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.x > kShotRightmost || o.x < kShotLeftmost) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // Frames 0 to 10 repeat while it flies.
  if (ObjectStep(o, tick, true) && o.frame == 11) o.frame = 0;
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterDov::ModeStarterObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // While it rises the opponent stays frozen and the stage dark.
  gameContext->BackdropTimerSet(15);
  freezeOpponent = 2;
  ScreenDarkenSet(176, 1);
  // vy is held at -0.1 or lower, so the object always rises. On frame 7 it shoots up at 1.5.
  o.vy += 0.05;
  if (o.vy > -0.1) o.vy = -0.1;
  if (ObjectStep(o, tick, true) && o.frame == 7) {
    o.vy = -1.5;
    o.vx = 0;
  }
  if (o.frame < tick.frameCount) return;
  // Past its last frame it steps back two frames six times. Only then does the super mode start
  // with a full timer.
  if (objectVarA[index] < 6) {
    ++objectVarA[index];
    o.frame = static_cast<uint16_t>(std::max(0, o.frame - 2));
    return;
  }
  voiceRequest = kVoiceSuperMode;
  ObjectDesc& desc = *tick.desc;
  desc.action = sfx::kReleaseFlash;
  desc.x = std::trunc(o.x);
  desc.y = std::trunc(o.y - 40);
  desc.facing = o.facing;
  desc.blendMode = 2;
  desc.layer = 1;
  desc.spawnSound = 0;
  gameContext->EffectSpawn(desc);
  modeTimer = kModeFull;
  mode = kModeSuper;
  freezeOpponent = 60;
  ScreenDarkenSet(176, 20);
  ObjectRemove(static_cast<int16_t>(index));
}

void CharacterDov::RushOverlayObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // While the owner is in kRushFinish3 it holds its last frame, and the frameCount > 0 test keeps
  // the frame from wrapping below 0.
  if (action == kRushFinish3) {
    // It lasts as long as the finish; past its last frame it holds that one.
    ObjectStep(o, tick, true);
    if (tick.frameCount > 0 && o.frame >= tick.frameCount) o.frame = static_cast<uint16_t>(tick.frameCount - 1);
    return;
  }
  // Then it fades for nine ticks.
  if (objectVarA[index] >= 9) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // After the finish it switches blend mode and counts its fading ticks in objectVarA.
  o.blendMode = 1;
  ++objectVarA[index];
}

void CharacterDov::PlainObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  // Only the burst and the sender's strike get a hit, set on their first tick. The other plain
  // objects just play out and are removed.
  if (o.action == kBurstObject && FirstObjectTick(o)) {
    o.hitsLeft = 1;
    voiceRequest = kVoiceBurst;
  }
  if (o.action == kSenderStrike && FirstObjectTick(o)) o.hitsLeft = 1;
  ObjectStep(o, tick, true);
  if (o.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}
