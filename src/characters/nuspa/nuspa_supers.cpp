// Nuspa's supers, 300..322: the transformation, the grab supers and their
// holds, the creatures of the first form, the charged supers and their free
// follow-ups, the second form's supers and the secret super. Every super
// starts with the flash of its level: the opponent frozen for 120 ticks,
// the screen darkened, the level's flash; a level 3 move shows the stage's
// backdrop while it runs.
#include <cmath>
#include <span>

#include "characters/nuspa/character_nuspa.h"
#include "context/game_context.h"

namespace {

constexpr uint8_t kVoiceTransformation = 7;
constexpr uint8_t kVoiceLift = 8;
constexpr uint8_t kVoiceCharged = 10;

// The grab supers' holds: the spark thrown at the opponent, the streaks
// raised, the shake, the extra passes of the shaking frames and the damage
// of the blow in each form.
struct Hold {
  uint16_t id;
  uint16_t spark;
  uint16_t streak;
  int32_t shake;
  int32_t passes;
  int32_t damage;
  int32_t damageSecond;
};
constexpr Hold kHolds[] = {
    {304, CharacterNuspa::kSparkSmall, CharacterNuspa::kStreakLow, 3, 8, 2000, 2800},
    {306, CharacterNuspa::kSparkSmall, CharacterNuspa::kStreakMiddle, 3, 12, 3000, 3800},
    {308, CharacterNuspa::kSparkDash, CharacterNuspa::kStreakHigh, 4, 12, 4100, 5500},
};

const Hold& HoldOf(uint16_t id) {
  for (const Hold& h : kHolds)
    if (h.id == id) return h;
  return kHolds[0];
}

// A pillar raised beside the middle one: its offset from the opponent and
// its height.
struct PillarAt {
  int dx;
  double y;
};
constexpr PillarAt kMiddlePillars[] = {{25, -10.0}, {-25, -10.0}, {45, 10.0}, {-45, 10.0}};
constexpr PillarAt kHighPillars[] = {{35, -10.0}, {-35, -10.0}, {70, 0.0}, {-70, 0.0}, {40, 10.0}, {-40, 10.0}};

}  // namespace

bool CharacterNuspa::SuperBody(Tick& tick) {
  switch (action) {
    case kTransformation: Transformation(tick); return true;
    case 303:
    case 305:
    case 307: GrabSuper(tick); return true;
    case 304:
    case 306:
    case 308: GrabHold(tick); return true;
    case 309:
    case 310:
    case 311: CreatureSuper(tick); return true;
    case 312:
    case 313:
    case 314: ChargedSuper(tick); return true;
    case 315:
    case 316:
    case 317: FollowUp(tick); return true;
    case 318:
    case 319:
    case 320: FormSuper(tick); return true;
    case kSecret: SecretSuper(tick); return true;
    case kSecretFollowUp: SecretFollowUp(tick); return true;
    default: return false;
  }
}

// 300: started by itself with eight stocks; its last two frames play nine
// times, then the second form begins.
void CharacterNuspa::Transformation(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 1;
    freezeOpponent = 120;
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    Effect(tick, sfx::kSuperFlashEffect3, 0, -43, 2, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
  }
  CameraBiasY(50, 3);
  if (FrameStarts(4)) {
    tick.desc->protect = 1;
    tick.desc->blendMode = 2;
    ObjectAt(tick, kTransformationFlash, -5, -54, 1);
    ScreenShake(10, 0);
    voiceRequest = kVoiceTransformation;
  }
  if (Step(tick)) hitResult = kHitNone;
  if (!Ended(tick)) return;
  if (actionVarC < 8) {
    ++actionVarC;
    frame = static_cast<uint16_t>(frame >= 2 ? frame - 2 : 0);
    return;
  }
  action = kActionStand;
  SequenceRestart();
  formTime = kFormTicks;
  stockCount = kFormStock;
  FormSwitch(1);
}

// 303, 305, 307: a grab on frame 1, on an opponent on the ground.
void CharacterNuspa::GrabSuper(Tick& tick) {
  const int level = (action - 303) / 2 + 1;
  CharacterBase& opponent = Opponent();
  if (FirstTick()) VelocityClear();
  if (level == 3 && frame > 0) Backdrop();
  if (FrameStarts(1)) Flash(tick, level, 31, -88, true);
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = static_cast<uint16_t>(action + 1);
    opponent.action = kHeldPose;
    opponent.x = x + 25 * facing;
    opponent.y = -84.0;
    CameraBiasY(50, 30);
    Effect(tick, sfx::kSpark, 13, -65, 2);
    // The hold's step runs on this tick.
    GrabHoldStep(tick);
    return;
  }
  if (Step(tick)) {
    hitResult = kHitNone;
    hitsLeft = frame == 1 && opponent.y == 0 ? 1 : 0;
  }
  if (Ended(tick)) EndStand();
}

// 304, 306, 308: the opponent lifted and shaken, then thrown.
void CharacterNuspa::GrabHold(Tick& tick) {
  const Hold& hold = HoldOf(action);
  CharacterBase& opponent = Opponent();
  if (frame < 11) {
    CameraBiasY(50, 3);
    if (action == 308) Backdrop();
  }
  if (FrameStarts(4) || FrameStarts(6)) {
    opponent.hitStop = 30;
    // Five draws, in this order: where the spark flies, where the thrown
    // spark bursts and which way it faces.
    const int32_t sparkAhead = Random(0, 40);
    const int32_t sparkUp = Random(0, 20);
    tick.desc->action = sfx::kSpark;
    tick.desc->x = std::trunc(x) + (sparkAhead + 10) * facing;
    tick.desc->y = std::trunc(y) - sparkUp - 50;
    tick.desc->facing = facing;
    tick.desc->blendMode = 2;
    tick.desc->layer = 1;
    tick.desc->spawnSound = 2;
    gameContext->EffectSpawn(*tick.desc);
    const int32_t across = Random(0, 10);
    const int32_t up = Random(0, 20);
    const int32_t turn = Random(0, 100);
    tick.desc->action = hold.spark;
    tick.desc->x = std::trunc(opponent.x) + across - 5;
    tick.desc->y = std::trunc(y) - up - 50;
    tick.desc->facing = turn < 50 ? facing : static_cast<int8_t>(-facing);
    tick.desc->blendMode = 0;
    tick.desc->layer = 1;
    ObjectSpawn(*tick.desc);
  }
  GrabHoldStep(tick);
}

void CharacterNuspa::GrabHoldStep(Tick& tick) {
  const Hold& hold = HoldOf(action);
  CharacterBase& opponent = Opponent();
  if (Step(tick)) {
    switch (frame) {
      case 1:
        opponent.x = x + 30 * facing;
        opponent.y = y - 87.0;
        break;
      case 2:
        opponent.x = x + 31 * facing;
        opponent.y = y - 88.0;
        break;
      case 3:
        voiceRequest = kVoiceLift;
        ScreenShake(hold.shake, 30);
        tick.desc->protect = 1;
        Spawn(tick, hold.streak, 30, 0.0, 2);
        Spawn(tick, hold.streak, 30, -160.0, 2);
        break;
      case 7:
        if (actionVarA < hold.passes) {
          frame = 3;
          ++actionVarA;
        }
        break;
      case 11:
        opponent.x = x + 11 * facing;
        opponent.y = y - 75.0;
        break;
      case 12:
        opponent.x = x + 10 * facing;
        opponent.y = y - 74.0;
        break;
      case 13:
        OpponentThrow(kThrown, -1.2, -0.5);
        opponent.y = -40.0;
        opponent.x = x + 30 * facing;
        // The damage of the form in force as the blow comes.
        DamageDeal(SecondForm() ? hold.damageSecond : hold.damage, 500.0);
        opponent.hitStop = 0;
        break;
      default: break;
    }
  }
  if (Ended(tick)) EndStand();
}

// 309..311: a creature sent out of the ground behind the opponent's back;
// it lives on by itself after the super.
void CharacterNuspa::CreatureSuper(Tick& tick) {
  if (FirstTick()) Flash(tick, 1, 4, -47, true);
  if (Step(tick)) {
    hitResult = kHitNone;
    if (frame == 5) {
      tick.desc->protect = 1;
      Spawn(tick, static_cast<uint16_t>(kCreatureRunner + action - 309), 0, 0.0, 1, 0);
    }
    if (frame == 7 && actionVarA < 2) {
      frame = 5;
      ++actionVarA;
    }
  }
  if (Ended(tick)) EndStand();
}

// 312..314: the level is stored for the follow-up as the pillar rises.
void CharacterNuspa::ChargedSuper(Tick& tick) {
  const int level = action - 311;
  if (FirstTick()) VelocityClear();
  if (level == 3 && frame > 0) Backdrop();
  if (FrameStarts(1)) Flash(tick, level, 0, -50, true);
  if (FrameStarts(3)) {
    tick.desc->protect = 1;
    Effect(tick, kEffectBlow, 22, -59, 2, kSoundBlow);
  }
  if (Step(tick)) {
    hitResult = kHitNone;
    if (frame == 14) {
      superLevel = level;
      voiceRequest = kVoiceCharged;
      tick.desc->protect = 1;
      Spawn(tick, kPillarBase, 41, 0.0, 2, 0);
    }
    if (frame == 16 && actionVarA < 3) {
      frame = 14;
      ++actionVarA;
    }
  }
  if (Ended(tick)) EndStand();
}

// 315..317: the stored level released at the opponent, for no power.
void CharacterNuspa::FollowUp(Tick& tick) {
  const int level = action - 314;
  if (FirstTick()) VelocityClear();
  if (level == 3 && frame > 2) Backdrop();
  if (FrameStarts(3)) Flash(tick, level, 31, -52, false);
  if (Step(tick)) {
    hitResult = kHitNone;
    if (frame == 5) {
      superLevel = 0;
      PillarsRaise(tick, level);
    }
  }
  if (Ended(tick)) EndStand();
}

// 318..320: the second form's supers raise the follow-ups' pillars at once.
void CharacterNuspa::FormSuper(Tick& tick) {
  const int level = action - 317;
  if (FirstTick()) VelocityClear();
  if (level == 3 && frame > 0) Backdrop();
  if (FrameStarts(1)) {
    if (level == 3) {
      Flash(tick, 3, -11, -101, true);
    } else {
      Flash(tick, level, 0, -50, true);
    }
  }
  if (FrameStarts(3)) {
    tick.desc->protect = 1;
    Effect(tick, kEffectBlow, 22, -59, 2, kSoundBlow);
  }
  if (Step(tick)) {
    hitResult = kHitNone;
    if (frame == 14) PillarsRaise(tick, level);
    if (frame == 16 && actionVarA < 6) {
      frame = 14;
      ++actionVarA;
    }
  }
  if (Ended(tick)) EndStand();
}

void CharacterNuspa::PillarsRaise(Tick& tick, int level) {
  ObjectDesc& desc = *tick.desc;
  const double at = std::trunc(Opponent().x);
  auto raise = [&](uint16_t id, int dx, double y0, uint8_t layer) {
    desc.action = id;
    desc.x = at + dx;
    desc.y = y0;
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = layer;
    ObjectSpawn(desc);
  };
  if (level == 1) {
    raise(kPillarLow, 0, 0.0, 1);
    raise(kPillarBase, 0, 0.0, 0);
    return;
  }
  raise(level == 2 ? kPillarMiddle : kPillarHigh, 0, 0.0, 1);
  const std::span<const PillarAt> pairs = level == 2 ? std::span<const PillarAt>(kMiddlePillars) : kHighPillars;
  for (const PillarAt& p : pairs) {
    raise(kPillarSide, p.dx, p.y, 1);
    raise(kPillarBase, p.dx, p.y, 0);
  }
}

// 321: a dash that, on a clean hit on frame 13, goes into its follow-up.
void CharacterNuspa::SecretSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    groundDashes = 0;
    hitsLeft = 1;
    VelocityClear();
    freezeOpponent = 120;
    power = static_cast<int16_t>(power - 3000);
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    Effect(tick, sfx::kSuperFlashEffect3, 18, -25, 2, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    Effect(tick, sfx::kSecretFlashEffect, 18, -25, 2, sfx::kSuperFlash3);
  }
  Backdrop();
  if (frame < 4) CameraBiasY(50, 10);
  if (frame == 13 && hitResult == kHitHit) {
    AfterimageStart(0);
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    VelocityClear();
    action = kSecretFollowUp;
    markerHideTimer = 3;
    noKoTimer = 3;
    return;
  }
  if (frame == 13 && hitResult > 0) {
    // Guarded or turned aside: no dash.
    AfterimageStart(0);
    frameTimer = 0;
    frame = 14;
    return;
  }
  if (FrameStarts(13)) vx = 5.0;
  if (FrameStarts(14)) vx = 1.5;
  if (frame > 3 && vx > 0) {
    vx -= 0.03;
    if (vx < 0) vx = 0;
  }
  Step(tick);
  if (Ended(tick)) EndStand();
}

// 322: the opponent kept down and alive while the pieces fall on it, until
// the last of them touches it.
void CharacterNuspa::SecretFollowUp(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  if (actionVarB == 0) opponent.noKoTimer = 3;
  if (FirstTick()) x = opponent.x;
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame < 6) {
    opponent.CameraBiasY(50, 5);
    opponent.CameraBiasX(50, 5);
    Backdrop();
  } else {
    CameraBiasY(50, 5);
    CameraBiasX(50, 5);
  }
  if (FrameStarts(6)) {
    groundDashes = 0;
    VelocityClear();
    freezeOpponent = 120;
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    Effect(tick, sfx::kSuperFlashEffect3, 6, -48, 2, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    Effect(tick, sfx::kSecretFlashEffect, 6, -48, 2, sfx::kSuperFlash3);
  }
  // The pieces, each on the first tick of its frame.
  struct Piece {
    uint16_t frame;
    uint16_t id;
    bool atOpponent;
    int dx;
    int dy;
    uint8_t blend;
    uint8_t layer;
    bool turned;
    int32_t shadow;
  };
  static constexpr Piece kPieces[] = {
      {1, 431, true, -320, 160, 0, 1, false, 0}, {2, 432, true, 320, 120, 0, 1, true, 0},
      {3, 433, true, -160, 280, 0, 1, false, 0}, {4, 434, true, 160, 280, 0, 1, true, 0},
      {8, 439, false, 14, 8, 2, 1, false, 0},    {21, 435, false, -390, -330, 0, 1, false, 1},
      {21, 436, false, -195, -495, 0, 1, false, 1}, {21, 437, false, 390, -330, 0, 1, true, 1},
      {21, 438, false, 195, -495, 0, 0, true, 1},
  };
  if (frameTimer == 0) {
    for (const Piece& p : kPieces) {
      if (p.frame != frame) continue;
      ObjectDesc& desc = *tick.desc;
      const double baseX = p.atOpponent ? std::trunc(opponent.x) : std::trunc(x);
      const double baseY = p.atOpponent ? std::trunc(opponent.y) : std::trunc(y);
      desc.action = p.id;
      desc.x = baseX + p.dx * facing;
      desc.y = baseY + p.dy;
      desc.protect = 1;
      desc.blendMode = p.blend;
      desc.layer = p.layer;
      desc.facing = p.turned ? static_cast<int8_t>(-facing) : facing;
      desc.shadowOn = p.shadow;
      ObjectSpawn(desc);
    }
  }
  // Frame 22 lasts until the falling pieces have landed (or runs out).
  if (frame == 22 && actionVarA == 1) {
    frame = 23;
    frameTimer = 0;
    actionVarA = 2;
  }
  if (Step(tick) && frame == 12 && actionVarA < 5) {
    ++actionVarA;
    frame = static_cast<uint16_t>(frame - 2);
  }
  if (!Ended(tick)) return;
  action = kActionStand;
  markerHideTimer = 0;
  FacingUpdate();
  SequenceRestart();
}
