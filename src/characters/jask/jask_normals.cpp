// Jask's normals, throws and dash attacks: the character's movement, the
// hits each arms, the swing sounds, the cancels and the ends. The frames'
// boxes and damage come from the pattern data.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/jask/character_jask.h"
#include "context/game_context.h"

namespace {

// A normal started out of the dash slides on, 0.03 slower every tick.
constexpr double kDashSlide = 0.03;

// Every grounded normal shares run-slide footing and the kDashSlide decay, so one started from a
// dash keeps drifting. Only the id, jump rule, strike frame, sound, hit count, clearBelow and
// ending differ between rows.
constexpr NormalRow GroundNormal(uint16_t id, JumpOut jumpOut, uint16_t strike, uint8_t sound, int16_t hits,
                                 int clearBelow, NormalEnd end) {
  return {.id = id,
          .footing = Footing::RunSlide,
          .jumpOut = jumpOut,
          .strikeFrame = strike,
          .sound = sound,
          .clearBelow = clearBelow,
          .end = end,
          .runSlideDecay = kDashSlide,
          .hits = hits};
}

// NormalBody searches this table first, so an id listed here never reaches the switch below. 206
// is the only row that arms three hits, and 207, the lone air row, falls when it ends instead of
// standing.
constexpr NormalRow kNormals[] = {
    GroundNormal(200, JumpOut::Contact, 2, sfx::kLightSwing, 1, 3, NormalEnd::Stand),
    GroundNormal(201, JumpOut::Touched, 1, sfx::kSwing, 1, 4, NormalEnd::Stand),
    GroundNormal(202, JumpOut::None, 4, sfx::kSwing, 1, 6, NormalEnd::Stand),
    GroundNormal(203, JumpOut::Clean, 4, sfx::kSwing, 1, 6, NormalEnd::Stand),
    GroundNormal(204, JumpOut::Contact, 1, sfx::kLightSwing, 1, 3, NormalEnd::StandOrCrouch),
    GroundNormal(205, JumpOut::Contact, 2, sfx::kSwing, 1, 4, NormalEnd::StandOrCrouch),
    GroundNormal(206, JumpOut::None, 1, sfx::kLightSwing, 3, 5, NormalEnd::StandOrCrouch),
    {.id = 207,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 2,
     .sound = sfx::kLightSwing,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
};

// The dash attacks: whether a clean hit lets them jump, the frame they
// strike on with its sound and hits, the frames below which a new frame
// may connect again (kEveryFrame: every new frame), and whether they end
// crouching.
constexpr int kEveryFrame = -1;
struct DashAttackRow {
  uint16_t id;
  bool jumps;
  uint16_t strike;
  uint8_t sound;
  int16_t hits;
  int clearBelow;
  bool crouches;
};
// Only 231 and 232 may jump-cancel. Only 235 uses kEveryFrame, so each new frame can land one of
// its six hits. 233 to 235 end crouching.
constexpr DashAttackRow kDashAttacks[] = {
    {230, false, 1, sfx::kLightSwing, 1, 3, false},
    {231, true, 4, sfx::kSwing, 1, 6, false},
    {232, true, 2, sfx::kSwing, 1, 3, false},
    {233, false, 1, sfx::kLightSwing, 1, 3, true},
    {234, false, 2, sfx::kLightSwing, 1, 3, true},
    {235, false, 2, sfx::kLightSwing, 6, kEveryFrame, true},
};

// The dives: angle (radians, below the horizontal along the facing) and
// speed.
struct DiveRow {
  uint16_t id;
  double angle;
  double speed;
};
constexpr DiveRow kDives[] = {
    {213, 0.5235986666666668, 2.0},
    {214, 0.785398, 1.7},
    {215, 1.0471973333333335, 1.4},
};

// Action ids the throws below write straight into the opponent: the ground-thrown pose, the two
// held air poses and the thrown reaction.
constexpr uint16_t kHeldThrown = 107;
constexpr uint16_t kHeldAirFirst = 100;
constexpr uint16_t kHeldAirTurned = 101;
constexpr uint16_t kReactionThrown = 63;

// The air throw catches an opponent in the air and free on frame 1, the
// camera leaning in; missed, the air C goes on from its third frame.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = CharacterJask::kAirC,
                                           .hold = CharacterJask::kAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = kHeldAirFirst,
                                           .effectDx = 29,
                                           .effectDy = -62,
                                           .heldDx = 29,
                                           .heldDy = -62,
                                           .effectKeepsSound = true,
                                           .catchBiasesCamera = true};

}  // namespace

// The table is checked first, then moves by id, then the dash range. A false result hands the
// action on to SpecialBody and SuperBody in ActionBody.
bool CharacterJask::NormalBody(Tick& tick) {
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    NormalRun(tick, *row);
    return true;
  }
  switch (action) {
    case 208: AirB(tick); return true;
    case kAirC: AirC(tick); return true;
    case kForwardC: ForwardC(tick); return true;
    case kSlideC: SlideC(tick); return true;
    case 213:
    case 214:
    case 215: Dive(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    // A catch moves jask into kAirThrowHold, which AirThrowHold runs; a miss carries on as kAirC
    // from frame 2.
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  if (action >= 230 && action <= 235) {
    DashAttack(tick);
    return true;
  }
  return false;
}

// The air B strikes twice: frames 4 and 9 may connect again.
void CharacterJask::AirB(const Tick& tick) {
  vy += ay;
  if (AirJumpCancel()) return;
  if (FrameStarts(3)) {
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 2;
  }
  if (FrameStarts(8)) soundEffectRequest = sfx::kSwing;
  // y grows downward and 0 is the floor, so y + vy >= 0 means this step would reach the ground;
  // jask is snapped to 0 and lands instead.
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  // Frame 3 arms two hits; clearing hitResult as frames 4 and 9 begin lets the second swing
  // connect after the first has.
  if (Step(tick, ended) && (frame == 4 || frame == 9)) hitResult = kHitNone;
  if (ended) ActionChange(kActionFall);
}

// The air C: five hits from frame 2, frames 7 to 13 played twice, each odd
// frame of them connecting anew.
void CharacterJask::AirC(const Tick& tick) {
  vy += ay;
  if (AirJumpCancel()) return;
  if (FrameStarts(2)) hitsLeft = 5;
  if (FrameStarts(7) || FrameStarts(10)) soundEffectRequest = sfx::kSwing;
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Step(tick, ended)) {
    // The first time frame 14 is reached with actionVarA below 1, the sequence goes back to 7, so
    // frames 7 to 13 play twice.
    if (frame == 14 && actionVarA < 1) {
      frame = static_cast<uint16_t>(frame - 7);
      ++actionVarA;
    }
    if (frame == 7 || frame == 9 || frame == 11 || frame == 13) hitResult = kHitNone;
    // This is recomputed because the rewind leaves frame below the count, so the air C must not
    // fall yet.
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionFall);
}

void CharacterJask::ForwardC(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(8)) {
    // The piece appears 150 ahead at y -40 with the descriptor's own protect value, and
    // ForwardPiece feeds its contact back to the move.
    Spawn(tick, kForwardPiece, std::trunc(x) + 150 * facing, -40, facing, 2, 1, tick.desc->protect);
    ++actionVarA;
    voiceRequest = kVoiceForwardC;
  }
  bool ended;
  // Before frame 8, any contact is wiped at each frame change; from then on ForwardPiece copies
  // the piece's result in.
  if (Step(tick, ended) && frame < 8) hitResult = kHitNone;
  if (ended) ActionChange(kActionStand);
}

// The low slide: frames 2 and 3 four times in all, then it stands up.
void CharacterJask::SlideC(const Tick& tick) {
  if (frame == 0) MomentumSlide(kDashSlide);
  if (FrameStarts(1)) {
    // Starting from 2.6 and losing 0.03 a tick, the slide stops after about 87 ticks.
    vx = 2.6;
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (frame >= 1) {
    vx -= 0.03;
    if (vx < 0) vx = 0;
  }
  bool ended;
  if (Step(tick, ended)) {
    if (frame < 2) hitResult = kHitNone;
    // Stepping into frame 4 with actionVarA below 3 rewinds to frame 2. That gives three rewinds,
    // so frames 2 and 3 play four times.
    if (frame == 4 && actionVarA < 3) {
      frame = static_cast<uint16_t>(frame - 2);
      ++actionVarA;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStandUpFacing();
}

void CharacterJask::Dive(const Tick& tick) {
  // row ends up as the last matching entry, or null if the action has none; with null, the dive
  // never gets launch speed.
  const DiveRow* row = nullptr;
  for (const DiveRow& r : kDives) {
    if (r.id == action) row = &r;
  }
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(1)) hitsLeft = 1;
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Step(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 3 && row != nullptr) {
      vx = row->speed * std::cos(row->angle);
      vy = row->speed * std::sin(row->angle);
    }
  }
  // After the sequence ends it loops its last two frames, so only the landing test above ends the
  // dive.
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterJask::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // The hit is armed only on the first tick of frame 2 and only against an opponent on the floor
  // (y 0); every other tick sets it back to 0.
  hitsLeft = FrameStarts(2) && opponent.y == 0 ? 1 : 0;
  // A connect restarts both sequences and sets both actions directly, without ActionChange. The
  // spark goes through gameContext as an effect rather than one of jask's sub-objects.
  if (frame == 2 && hitResult == kHitHit) {
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kGroundThrowHold;
    opponent.action = kHeldThrown;
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kSpark;
    desc.x = std::trunc(x + 35 * facing);
    desc.y = -52;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    return;
  }
  bool ended;
  // A missed throw clears each frame's result, then stands up, crouching instead if down is held.
  if (Step(tick, ended)) hitResult = kHitNone;
  if (ended) EndStandUpFacing();
}

void CharacterJask::GroundThrowHold(Tick& tick) {
  // The hold's frame 2 strikes: 30 ticks of hit stop, damage 1000/750, and the opponent restarted
  // into the thrown reaction with knockback (-2.0, -1.5).
  if (FrameStarts(2)) {
    CharacterBase& opponent = Opponent();
    opponent.hitStop = 30;
    EffectOffset(tick, sfx::kSpark, 74, -54, 2, 1, 2);
    DamageDeal(1000, 750);
    opponent.SequenceRestart();
    opponent.action = kReactionThrown;
    opponent.knockbackX = -2.0;
    opponent.knockbackY = -1.5;
  }
  bool ended;
  // The throw counts as connected for the cancels.
  if (Step(tick, ended)) hitResult = kHitHit;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterJask::AirThrowHold(const Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 5) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  // The opponent is turned to face jask only on the tick when frameTimer first reads 1 on frame 0.
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  // Landing is blocked until frame 6, after the release at 5, so the carry always finishes in the
  // air.
  if (y + vy > 0 && frame >= 6) {
    VelocityClear();
    y = 0;
    SequenceRestart();
    action = kActionLanding;
    return;
  }
  auto place = [&](int dx, int dy, uint16_t pose) {
    opponent.x = x + dx * facing;
    opponent.y = y + dy;
    opponent.action = pose;
  };
  if (frame == 2) place(28, -47, kHeldAirTurned);
  if (frame == 3) {
    place(20, -38, kHeldAirTurned);
    opponent.facing = facing;
  }
  if (frame == 4) {
    place(29, -62, kHeldAirFirst);
    opponent.facing = facing;
  }
  // The release comes on the first tick of frame 5: the opponent is set 72 above jask, takes
  // damage 1200/500 and gets knockback (-1.0, -2.3).
  if (FrameStarts(5)) {
    place(0, -72, kReactionThrown);
    opponent.facing = facing;
    DamageDeal(1200, 500);
    opponent.SequenceRestart();
    opponent.knockbackX = -1.0;
    opponent.knockbackY = -2.3;
  }
  if (FrameStarts(12)) ay = 0.035;
  bool ended;
  if (Step(tick, ended)) hitResult = kHitNone;
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterJask::DashAttack(const Tick& tick) {
  const DashAttackRow* row = nullptr;
  for (const DashAttackRow& r : kDashAttacks) {
    if (r.id == action) row = &r;
  }
  // vx drops 0.01 a tick and stops at 0. The first tick then sets it to 1.2, so the slide lasts
  // about 120 ticks.
  AfterimageStart(3);
  groundDashes = 0;
  vx -= 0.01;
  if (vx < 0) vx = 0;
  if (FirstTick()) {
    vy = 0;
    vx = 1.2;
  }
  if (row == nullptr) return;
  if (row->jumps && JumpCancel(true)) return;
  if (FrameStarts(row->strike)) {
    soundEffectRequest = row->sound;
    hitsLeft = row->hits;
  }
  bool ended;
  // kEveryFrame is turned into kClearEveryFrame, so 235 lets each new frame connect again.
  AdvanceClearingHits(tick, row->clearBelow == kEveryFrame ? kClearEveryFrame : row->clearBelow, ended);
  if (ended) ActionChange(row->crouches ? kActionCrouch : kActionStand);
}
