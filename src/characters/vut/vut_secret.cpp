// Vut's two secret supers. Stance 0: a rush that, once it has hit, goes on
// through a chain of links, each entered by a timed press, ending in a
// leaping or a beam finisher. Stance 1: a grab that turns into a hold in
// which vut's sub-objects strike the lying opponent until the last of them
// calls the final blow.
//
// During the hold actionRealA and actionRealB are cues between vut and its
// sub-objects: vut sets actionRealB to 1.0 to tell the live strikes to
// finish; the last strike sets actionRealA to exactly 1.0 when the final
// blow is due.
#include <algorithm>
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"
#include "context/game_context.h"

using vut::kActionBeamFinisher;
using vut::kBackdropFrames;
using vut::kHeldDown;

namespace {

constexpr uint16_t kActionSecretRush = 315;
constexpr uint16_t kActionLeapFinisher = 323;
constexpr uint16_t kActionSecretGrab = 330;
constexpr uint16_t kActionSecretHold = 331;
constexpr uint16_t kReactionSlam = 71;

constexpr uint16_t kEffectFlashSecret = 71;
constexpr uint8_t kVoiceHoldStrike = 9;
constexpr uint16_t kObjectBeam = 442;
constexpr uint16_t kObjectGround = 441;

// A link of the chain: the hits it arms, its swing's sound and frame, the
// frames and the press that lead on, and the link it leads to.
struct Link {
  uint16_t id;
  int16_t hits;
  uint8_t sound;
  uint16_t soundFrame;
  uint16_t first;
  uint16_t last;
  int button;  // 0 A .. 3 D
  uint16_t next;
};
constexpr Link kLinks[] = {
    {316, 1, 20, 1, 2, 3, 1, 317}, {317, 1, 20, 2, 3, 4, 2, 318}, {318, 1, 21, 3, 6, 6, 0, 319},
    {319, 1, 20, 0, 1, 3, 1, 320}, {320, 1, 20, 1, 2, 3, 2, 321}, {321, 4, 20, 1, 3, 4, 3, 322},
    {322, 1, 20, 2, 3, 4, -1, 0},
};

// The hold's strikes by the frame they come on: a strike object along the
// opponent's x (y 0 unless it says), and the ground marks 441 beside them.
struct HoldSpawn {
  uint16_t id;
  int dx;
  int y;
};
constexpr int kNoSpawn = 0;
constexpr HoldSpawn kHoldSpawns[6][5] = {
    {{427, 30, 0}, {kObjectGround, 30, 0}, {434, -30, 0}, {kObjectGround, -30, 0}, {kNoSpawn, 0, 0}},
    {{428, 40, -40}, {kObjectGround, 40, 0}, {435, -30, 0}, {kObjectGround, -30, 0}, {kNoSpawn, 0, 0}},
    {{429, 60, 0}, {kObjectGround, 60, 0}, {436, 0, 0}, {kObjectGround, 0, 0}, {kObjectGround, -60, 0}},
    {{430, 30, 0}, {kObjectGround, 30, 0}, {437, -30, 0}, {kObjectGround, -30, 0}, {kNoSpawn, 0, 0}},
    {{431, 60, 0}, {kObjectGround, 60, 0}, {438, 15, 0}, {kObjectGround, 15, 0}, {kObjectGround, -65, 0}},
    {{432, 60, 0}, {439, -60, 0}, {kNoSpawn, 0, 0}, {kNoSpawn, 0, 0}, {kNoSpawn, 0, 0}},
};

}  // namespace

bool CharacterVut::SecretBody(Tick& tick) {
  switch (action) {
    case kActionSecretRush: SecretRush(tick); return true;
    case kActionLeapFinisher: LeapFinisher(tick); return true;
    case kActionBeamFinisher: BeamFinisher(tick); return true;
    case kActionSecretGrab: SecretGrab(tick); return true;
    case kActionSecretHold: SecretHold(tick); return true;
    default: break;
  }
  if (action >= 316 && action <= 322) {
    ChainLink(tick);
    return true;
  }
  return false;
}

void CharacterVut::SecretFlash(Tick& tick, int dx, int dy) {
  VelocityClear();
  Flash(tick, 3, dx, dy);
  hitsLeft = 1;
  soundEffectRequest = sfx::kRoar;
  // The second flash with the same settings as the first.
  EffectOffset(tick, kEffectFlashSecret, dx, dy, 2, 1, sfx::kSuperFlash3);
}

// The finishers' flash: the secret has paid already.
void CharacterVut::FinisherFlash(Tick& tick, int dx, int dy) {
  VelocityClear();
  freezeOpponent = 120;
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, sfx::kSuperFlashEffect3, dx, dy, 2, 1, sfx::kSuperFlash3);
  EffectOffset(tick, kEffectFlashSecret, dx, dy, 2, 1, sfx::kSuperFlash3);
}

void CharacterVut::SecretRush(Tick& tick) {
  groundDashes = 0;
  gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) SecretFlash(tick, 0, -38);
  // Guarded, the rush skips to its recovery.
  if (hitResult == kHitContact && frame >= 2 && frame <= 12) {
    frame = 13;
    frameTimer = 0;
    return;
  }
  if (FrameStarts(13)) {
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
    soundEffectRequest = sfx::kImpact;
  }
  if (frame >= 13) {
    vx -= 0.035;
    if (vx < 0) vx = 0;
  }
  // Once the rush has hit, A leads into the chain.
  if (hitsLeft == 0 && frame < 13 && pressed[0] == 1) {
    SequenceRestart();
    action = 316;
    VelocityClear();
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 7) vx = 2.0;
    if (frame == 13) {
      ++actionVarA;
      if (actionVarA < 3) frame = 10;
    }
  }
  if (frame >= tick.frameCount) {
    FacingUpdate();
    action = kActionGetUp;
    SequenceRestart();
  }
}

void CharacterVut::ChainLink(const Tick& tick) {
  const Link* link = nullptr;
  for (const Link& l : kLinks)
    if (l.id == action) link = &l;
  if (link == nullptr) return;
  if (action == 322) {
    gameContext->BackdropTimerSet(120);
    if (frame >= 4) gameContext->BackdropTimerSet(kBackdropFrames);
  } else {
    gameContext->BackdropTimerSet(kBackdropFrames);
  }
  if (FirstTick()) hitsLeft = link->hits;
  if (FrameStarts(link->soundFrame)) soundEffectRequest = link->sound;
  uint16_t next = 0;
  if (frame >= link->first && frame <= link->last) {
    if (action == 322) {
      if (hitResult == kHitHit && command == 22) next = kActionLeapFinisher;
      if (hitResult == kHitHit && command == 12) next = kActionBeamFinisher;
    } else if (action == 321) {
      // All four hits landed.
      if (hitsLeft == 0 && pressed[link->button] == 1) next = link->next;
    } else if (hitResult == kHitHit && pressed[link->button] == 1) {
      next = link->next;
    }
  }
  if (next != 0) {
    SequenceRestart();
    action = next;
    VelocityClear();
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (action == 321 || frame == 1) hitResult = 0;
    // 321's frames 3 and 4 play five times.
    if (action == 321 && frame == 5 && actionVarA < 4) {
      frame = 3;
      ++actionVarA;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}

void CharacterVut::LeapFinisher(Tick& tick) {
  if (FirstTick()) {
    FinisherFlash(tick, 0, -15);
    hitsLeft = 2;
  }
  gameContext->BackdropTimerSet(kBackdropFrames);
  if (vx > 0) {
    vx -= 0.035;
    if (vx < 0) vx = 0;
  }
  vy += ay;
  if (y + vy > 0 && frame < 12) {
    frame = 12;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 7) {
      vy = -1.0;
      ay = 0.035;
      vx = 4.0;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}

void CharacterVut::BeamFinisher(Tick& tick) {
  if (FirstTick()) FinisherFlash(tick, -15, -20);
  gameContext->BackdropTimerSet(kBackdropFrames);
  bool ended;
  const uint16_t before = frame;
  if (Advance(tick, ended)) {
    hitResult = 0;
    // One beam for the whole move; it acts while frames 4 and 5 repeat.
    if (frame == 4 && before == 3) {
      ObjectOffset(tick, kObjectBeam, 11, -53, 2, 1);
    }
    if (frame == 6) {
      ++actionVarA;
      if (actionVarA < 15) frame = 4;
    }
  }
  if (frame >= tick.frameCount) EndStand();
}

void CharacterVut::SecretGrab(Tick& tick) {
  groundDashes = 0;
  gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) SecretFlash(tick, 0, -38);
  if (hitResult == kHitHit && frame == 3) {
    SequenceRestart();
    VelocityClear();
    action = kActionSecretHold;
    CharacterBase& opponent = Opponent();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kHeldDown;
    opponent.y = 0;
    opponent.x = std::clamp(opponent.x, 160.0, 480.0);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStand();
}

void CharacterVut::SecretHoldSpawns(Tick& tick) {
  if (frame < 1 || frame > 6) return;
  ObjectDesc& desc = *tick.desc;
  const double ox = std::trunc(Opponent().x);
  for (const HoldSpawn& spawn : kHoldSpawns[frame - 1]) {
    if (spawn.id == kNoSpawn) break;
    desc.action = spawn.id;
    desc.x = ox + spawn.dx * facing;
    desc.y = spawn.y;
    if (spawn.id == kObjectGround) {
      // The ground marks keep the other fields of the strike before them.
      desc.layer = 0;
      desc.blendMode = 2;
    } else {
      desc.layer = 1;
      desc.blendMode = 0;
      desc.facing = facing;
      desc.shadowOn = 1;
    }
    ObjectSpawn(desc);
  }
}

void CharacterVut::SecretHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  // Its own fall at the end cannot be broken off by an air recovery.
  juggleFree = 1;
  CameraBiasY(50, 3);
  opponent.CameraBiasX(50, 3);
  // The opponent's pose is held.
  if (opponent.action == kActionLying || opponent.action == kHeldDown) opponent.frameTimer = 0;
  if (frame < 6) {
    ScreenDarkenSet(176, 3);
  } else {
    actionRealB = 1.0;
  }
  gameContext->BackdropTimerSet(kBackdropFrames);
  // The final blow, once: an opponent already flying in 71 is not struck
  // again.
  if (actionRealA == 1.0 && opponent.action != kReactionSlam) {
    DamageDeal(5000, 800.0);
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kReactionSlam;
    opponent.knockbackY = -15.0;
    opponent.knockbackX = 0;
    opponent.y = -10.0;
    opponent.vx = 0;
  }
  ++frameTimer;
  // The last 30 ticks of each early frame tell the live strikes to finish.
  if (frame < 6 && frameTimer >= tick.duration - 30) actionRealB = 1.0;
  if (frameTimer >= tick.duration) {
    actionRealB = 0;
    frameTimer = 0;
    ++frame;
    SecretHoldSpawns(tick);
    if (frame >= 1 && frame <= 6) {
      opponent.action = kActionLying;
      voiceRequest = kVoiceHoldStrike;
    }
    hitResult = 0;
  }
  if (frame < tick.frameCount) return;
  // Vut comes down from far above the view as a hit reaction.
  action = kReactionSlam;
  FacingUpdate();
  SequenceRestart();
  VelocityClear();
  knockbackY = -3.0;
  knockbackX = 0;
  y = -640.0;
}
