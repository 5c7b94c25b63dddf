// Vut's level supers, three levels of two supers in each stance. Stance 0:
// objects falling from above the screen (which kind falls and where is
// drawn from the recorded random numbers) and a barrage, whose level 3 is a
// binding shot. Stance 1: an aerial shot that may start in the air, and a
// triple volley thrown again and again.
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"
#include "context/game_context.h"

using vut::kBackdropFrames;

namespace {

constexpr int32_t kPowerPerLevel = 1000;

constexpr uint8_t kSoundShot = 22;
constexpr uint8_t kSoundVolley = 32;
constexpr uint8_t kVoiceBarrage = 6;

constexpr uint16_t kObjectRock = 411;
constexpr uint16_t kObjectBouncer = 412;
constexpr uint16_t kObjectBurster = 413;
constexpr uint16_t kObjectBarrage = 446;
constexpr uint16_t kObjectBinding = 447;
constexpr uint16_t kObjectVolley = 426;
constexpr uint16_t kAerialShots[3] = {418, 424, 425};

// The falling objects by level: the flash's frame, the frame of the rain
// and how many of its ticks it lasts, and the chances of the three kinds.
struct Rain {
  uint16_t flashFrame;
  uint16_t rainFrame;
  uint16_t rainTicks;
  int32_t rockBelow;
  int32_t bursterBelow;
  int32_t bouncerBelow;
};
constexpr Rain kRains[3] = {
    {4, 5, 100, 1, 3, 7},
    {4, 5, 145, 2, 3, 6},
    {2, 4, 200, 3, 4, 6},
};

// The barrages: the hits the character itself may land, the ticks between
// shots, and the passes of frames 4 and 5.
struct BarrageMove {
  int16_t hits;
  double interval;
  int32_t passesBelow;
};
constexpr BarrageMove kBarrages[2] = {{8, 21, 8}, {15, 15, 7}};

// One of a volley's three throws: offset back from vut, and whether it flies
// in front of the characters on the first pass of a pair of volleys.
struct VolleyThrow {
  int dx;
  int dy;
  bool frontAlways;
};
constexpr VolleyThrow kVolleyThrows[3] = {{-15, -65, true}, {-20, -45, false}, {-25, -25, false}};

}  // namespace

bool CharacterVut::SuperBody(Tick& tick) {
  switch (action) {
    case 303:
    case 304:
    case 305: FallingObjects(tick, action - 302); return true;
    case 306:
    case 307:
    case 308: AerialShot(tick, action - 305); return true;
    case 309:
    case 310: Barrage(tick, action - 308); return true;
    case 311: BindingShot(tick); return true;
    case 312:
    case 313:
    case 314: TripleVolley(tick, action - 311); return true;
    default: return false;
  }
}

void CharacterVut::Flash(Tick& tick, int level, int dx, int dy) {
  static constexpr uint16_t kFlashEffect[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2,
                                               sfx::kSuperFlashEffect3};
  static constexpr uint8_t kFlashSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  const int i = level - 1;
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - kPowerPerLevel * level);
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, kFlashEffect[i], dx, dy, 2, 1, kFlashSound[i]);
  if (level == 3) soundEffectRequest = sfx::kRoar;
}

void CharacterVut::FallingObjects(Tick& tick, int level) {
  const Rain& rain = kRains[level - 1];
  if (level == 3) groundDashes = 0;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (level < 3) hitsLeft = 1;
  }
  if (FrameStarts(rain.flashFrame)) {
    Flash(tick, level, 0, -40);
    if (level == 3) hitsLeft = 1;
  }
  if (level == 3 && frame >= 2) gameContext->BackdropTimerSet(kBackdropFrames);
  // The early hit holds the opponent for the rain that follows.
  if (frame == 3 && hitResult == kHitHit && actionVarA == 0) {
    actionVarA = 1;
    Opponent().hitStop = static_cast<int16_t>(Opponent().hitStop + 120);
  }
  if (frame == rain.rainFrame && frameTimer < rain.rainTicks) {
    uint16_t object = 0;
    if (Random(0, 100) < rain.rockBelow) {
      object = kObjectRock;
    } else if (Random(0, 100) < rain.bursterBelow) {
      object = kObjectBurster;
    } else if (Random(0, 100) < rain.bouncerBelow) {
      object = kObjectBouncer;
    }
    if (object != 0) {
      const int32_t r = Random(0, 150);
      ObjectPut(tick, object, std::trunc(x + facing * (r - 60)), -480.0, 1, 0, 1);
      // A tick that drops an object does not count toward the rain's length.
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStand();
}

void CharacterVut::Barrage(Tick& tick, int level) {
  const BarrageMove& move = kBarrages[level - 1];
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    Flash(tick, level, 0, -38);
    hitsLeft = move.hits;
  }
  if (frame >= 3 && frame <= 5 && actionRealA <= 0) {
    ObjectOffset(tick, kObjectBarrage, 50, -43, 2, 1);
    actionRealA = move.interval;
    voiceRequest = kVoiceBarrage;
  }
  actionRealA -= 1;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 6) {
      ++actionVarA;
      // The barrage's own hits stop after the sixth pass; its shots go on.
      if (level == 1 && actionVarA > 5) hitsLeft = 0;
      if (actionVarA < move.passesBelow) frame = 4;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}

void CharacterVut::BindingShot(Tick& tick) {
  groundDashes = 0;
  gameContext->BackdropTimerSet(3);
  if (FirstTick()) {
    VelocityClear();
    Flash(tick, 3, 0, -38);
    hitsLeft = 1;
    soundEffectRequest = sfx::kRoar;
  }
  if (FrameStarts(3)) {
    soundEffectRequest = sfx::kRelease;
    ObjectOffset(tick, kObjectBarrage, 50, -43, 2, 1);
    voiceRequest = kVoiceBarrage;
  }
  if (hitResult == kHitHit && actionVarA == 0) {
    actionVarA = 1;
    CharacterBase& opponent = Opponent();
    opponent.hitStop = static_cast<int16_t>(opponent.hitStop + 180);
    tick.desc->protect = 1;
    ObjectPut(tick, kObjectBinding, std::trunc(opponent.x), std::trunc(opponent.y) - 50, facing, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStand();
}

// 306..308: a small jump, a hang in the air through the flash, the shot
// and its recoil; started in the air it begins at frame 3.
void CharacterVut::AerialShot(Tick& tick, int level) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vy = -1.1;
    vx = vx * 0.5;
  }
  if (FrameStarts(5)) {
    VelocityClear();
    Flash(tick, level, 0, -40);
  }
  if (level == 3 && frame >= 5) gameContext->BackdropTimerSet(kBackdropFrames);
  if (frame >= 3 && frame <= 6) vy += 0.012;
  if (frame == 8 || frame == 9) vy += 0.03;
  if (frame == 5) vy = 0;
  if (FrameStarts(9) && actionVarA == 0) ObjectOffset(tick, kAerialShots[level - 1], 60, -47, 2, 1);
  if ((frame == 9 || frame == 10) && y + vy > 0) {
    y = 0;
    frameTimer = 0;
    frame = 11;
    VelocityClear();
  }
  bool ended;
  const uint16_t before = frame;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 9 && before == 8) {
      soundEffectRequest = kSoundShot;
      vx -= 0.7;
      vy -= 1.5;
    }
    // Frames 9 and 10 loop until it lands, at most 16 times.
    if (frame == 11 && actionVarA < 16) {
      ++actionVarA;
      frame = 9;
    }
    if (frame == 12 && y < 0) {
      ActionChange(kActionFall);
      return;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}

// 312 throws four volleys, 313 six and 314 ten, three objects each.
void CharacterVut::TripleVolley(Tick& tick, int level) {
  groundDashes = 0;
  if (level == 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) {
    VelocityClear();
    Flash(tick, level, -10, -40);
  }
  if (frameTimer == 0 && (frame == 12 || frame == 16 || frame == 20 || frame == 24)) {
    soundEffectRequest = kSoundVolley;
    const bool allFront = frame == 16 || frame == 24;
    for (const VolleyThrow& t : kVolleyThrows)
      ObjectOffset(tick, kObjectVolley, t.dx, t.dy, 0, t.frontAlways || allFront ? 1 : 0);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 19) {
      ++actionVarA;
      if ((level == 2 && actionVarA < 2) || (level == 3 && actionVarA < 4)) frame = 11;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}
