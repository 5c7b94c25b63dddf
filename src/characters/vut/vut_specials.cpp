// Vut's stance change and its specials. Stance 0: a rising multi-hit
// attack, a ground strike that a second quarter circle turns into a rush, a
// column of bursts and a hopping charge. Stance 1: a hovering volley that
// can start in the air, a thrown shot (the EX one turns round) and an
// eruption at three distances. EX versions pay their heat on their first
// tick.
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"

using vut::kActionStanceChange;
using vut::kVoiceHop;

namespace {

constexpr uint16_t kActionRisingLanding = 253;
constexpr uint16_t kActionGroundStrike = 254;
constexpr uint16_t kActionColumnBurst = 255;
constexpr uint16_t kActionRush = 256;

constexpr uint8_t kVoiceVolleyKick = 3;
constexpr uint8_t kVoiceThrow = 4;

constexpr uint16_t kObjectRush = 407;
constexpr uint16_t kObjectAura = 445;
constexpr uint16_t kObjectColumnA = 448;
constexpr uint16_t kObjectColumnB = 449;

// The rush's four strikes close in on vut, one a frame.
constexpr int kRushOffsets[4] = {138, 100, 62, 24};
// The column burst's seven pieces, top down.
struct ColumnPiece {
  uint16_t id;
  int dy;
};
constexpr ColumnPiece kColumn[7] = {{kObjectColumnA, -95}, {kObjectColumnB, -80}, {kObjectColumnA, -65},
                                    {kObjectColumnB, -50}, {kObjectColumnA, -35}, {kObjectColumnB, -20},
                                    {kObjectColumnA, -5}};

// The hovering volleys by strength (261, 262, 263).
struct Volley {
  double swing;           // the oscillator's step
  bool halfSpeed;         // vx at frame 3: half of what it was, else 0
  double gravity;         // in frames 8 and 9
  double fallCap;
  double kickVx;          // when frame 8 begins
  double kickVy;
  uint16_t shot;
  int32_t shotsWhileBelow;
  int32_t loopsWhileBelow;
};
constexpr Volley kVolleys[3] = {
    {0.06, false, 0.012, 0.8, 0, -0.4, 404, 7, 16},
    {0.06, true, 0.012, 0.8, -0.5, -0.9, 404, 12, 24},
    {0.08, true, 0.008, 0.6, -0.5, -0.4, 444, 16, 13},
};

}  // namespace

bool CharacterVut::SpecialBody(Tick& tick) {
  switch (action) {
    case kActionStanceChange: StanceChange(tick); return true;
    case 250:
    case 251:
    case 252: RisingAttack(tick); return true;
    case kActionRisingLanding: RisingLanding(tick); return true;
    case kActionGroundStrike: GroundStrike(tick); return true;
    case kActionColumnBurst: ColumnBurst(tick); return true;
    case kActionRush: Rush(tick); return true;
    case 258:
    case 259:
    case 260: HoppingCharge(tick); return true;
    case 261:
    case 262:
    case 263: HoveringVolley(tick); return true;
    case 264:
    case 265:
    case 266: ThrownShot(tick); return true;
    case 267:
    case 268:
    case 269: Eruption(tick); return true;
    default: return false;
  }
}

void CharacterVut::ExStart(Tick& tick) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
}

// 270: the only move that flips the stance, on the first tick of frame 4.
// Cut short before then, the stance stays as it was.
void CharacterVut::StanceChange(const Tick& tick) {
  if (FirstTick()) VelocityClear();
  groundDashes = 0;
  if (FrameStarts(4)) {
    stance = stance == 0 ? 1 : 0;
    // Going into stance 1 the frame holds one tick longer.
    if (stance == 1) {
      ++frameTimer;
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  FacingUpdate();
  ActionChange(kActionStand);
}

void CharacterVut::RisingAttack(Tick& tick) {
  const uint16_t id = action;
  const bool ex = id == 252;
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    hitsLeft = id == 250 ? 8 : id == 251 ? 12 : 20;
    if (ex) ExStart(tick);
  }
  // The EX one may come down as soon as it falls.
  if (ex && vy > 0 && frame > 1) {
    ActionChange(kActionRisingLanding);
    return;
  }
  if (ex && FrameStarts(1)) {
    ObjectPut(tick, kObjectAura, std::trunc(x), std::trunc(y) - 50, static_cast<int8_t>(-facing), 2, 1);
    vx = 0;
    vy = 0;
  }
  vy += ay;
  bool ended;
  if (!Advance(tick, ended)) return;
  if (frame == 2) {
    vy = id == 250 ? -1.8 : -2.8;
    ay = ex ? 0.015 : 0.025;
    if (!ex) x += 10 * facing;
  }
  // The plain ones come down only when their frame 5 begins while falling.
  if (!ex && frame == 5 && vy > 0) {
    ActionChange(kActionRisingLanding);
    return;
  }
  // The last four frames loop while it rises; each frame may hit anew.
  if (frame >= tick.frameCount) frame = static_cast<uint16_t>(tick.frameCount >= 4 ? tick.frameCount - 4 : 0);
  hitResult = 0;
}

void CharacterVut::RisingLanding(const Tick& tick) {
  if (y + vy > 0 && frame < 3) {
    SequenceRestart();
    frame = 3;
  }
  if (FrameStarts(3)) {
    vx = 0;
    vy = 0;
    y = 0;
    soundEffectRequest = sfx::kLanding;
    FacingUpdate();
  }
  if (y < 0) vy += 0.025;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    // Frames 1 and 2 loop while falling.
    if (frame == 3) frame = 1;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

// 254: a second quarter circle while frame 6 shows, after the strike has
// connected, turns it into the rush.
void CharacterVut::GroundStrike(const Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FirstTick()) hitsLeft = 1;
  if (hitResult > 1 && command >= 10 && command <= 13 && frame == 6) {
    ActionChange(kActionRush);
    hitResult = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) ActionChange(kActionStand);
}

void CharacterVut::Rush(Tick& tick) {
  if (FirstTick()) {
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + 10);
    hitsLeft = 3;
  }
  for (int f = 0; f < 4; ++f) {
    if (FrameStarts(f)) ObjectOffset(tick, kObjectRush, kRushOffsets[f], -50, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStand();
}

void CharacterVut::ColumnBurst(Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FirstTick()) {
    hitsLeft = 1;
    ExStart(tick);
  }
  if (FrameStarts(3)) {
    for (const ColumnPiece& piece : kColumn) ObjectOffset(tick, piece.id, 30, piece.dy, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) ActionChange(kActionStand);
}

void CharacterVut::HoppingCharge(Tick& tick) {
  const uint16_t id = action;
  const bool light = id == 258;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    groundDashes = 0;
    hitsLeft = light ? 4 : 10;
    if (id == 260) ExStart(tick);
  }
  // Down from the hop, the charge runs on the ground.
  if (frame == 2 && y + vy >= 0 && vy > 0) {
    vy = 0;
    y = 0;
    vx = light ? 1.7 : 2.4;
    frame = 3;
    frameTimer = 0;
  }
  if (frame > 2) {
    vx -= 0.015;
    if (vx < 0) vx = 0;
  }
  vy += 0.042;
  if (vy > 0 && y >= 0) vy = 0;
  bool ended;
  if (Advance(tick, ended)) {
    if (hitsLeft >= 1) hitResult = 0;
    if (frame == 1) {
      vx = 0.3;
      vy = light ? -0.9 : -1.2;
      voiceRequest = kVoiceHop;
    }
    // Frames 3 and 4 loop while the charge is fast.
    if (frame == 5 && vx > 0.8) frame = 3;
    // The EX one repeats frames 5 and 6 five more times, two hits more each.
    if (id == 260 && frame == 7 && actionVarA < 5) {
      frame = 5;
      ++actionVarA;
      hitsLeft = static_cast<int16_t>(hitsLeft + 2);
    }
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

// 261..263: a volley from a hover. actionRealB swings between 0 and 2.5 by
// the step actionRealA; the EX shots read it for their fall.
void CharacterVut::HoveringVolley(Tick& tick) {
  const uint16_t id = action;
  const Volley& v = kVolleys[id - 261];
  const bool ex = id == 263;
  if (FirstTick()) {
    if (ex) ExStart(tick);
    groundDashes = 0;
    VelocityClear();
  }
  // Started in the air the EX volley pays at frame 3.
  if (ex && FrameStarts(3) && actionVarA == 100) {
    ExStart(tick);
    actionVarA = 0;
  }
  if (actionRealB > 2.5) actionRealA = -v.swing;
  if (actionRealB < 0) actionRealA = v.swing;
  actionRealB += actionRealA;
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 25);
    actionVarA = 0;
    actionRealA = 0.05;
    vy = -1.1;
    vx = v.halfSpeed ? vx * 0.5 : 0;
  }
  if (frame >= 3 && frame <= 7) vy += 0.022;
  if (frame == 8 || frame == 9) {
    vy += v.gravity;
    if (vy > v.fallCap) vy = v.fallCap;
  }
  if (FrameStarts(8) && actionVarA < v.shotsWhileBelow) ObjectOffset(tick, v.shot, 60, -47, 2, 1);
  // Landing ends the volley at once.
  if ((frame == 8 || frame == 9) && y + vy > 0) {
    y = 0;
    frameTimer = 0;
    frame = 10;
    VelocityClear();
  }
  bool ended;
  const uint16_t before = frame;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 8 && before == 7) {
      voiceRequest = kVoiceVolleyKick;
      vx += v.kickVx;
      vy += v.kickVy;
    }
    if (frame == 10 && actionVarA < v.loopsWhileBelow) {
      ++actionVarA;
      frame = 8;
    }
    if (frame == 11 && y < 0) {
      ActionChange(kActionFall);
      return;
    }
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterVut::ThrownShot(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    if (id == 266) ExStart(tick);
    groundDashes = 0;
    VelocityClear();
    // The EX shot is thrown away from the opponent.
    if (id == 266) facing = static_cast<int8_t>(-facing);
  }
  const bool throws = FrameStarts(6) || (id == 265 && FrameStarts(13));
  if (throws) {
    voiceRequest = kVoiceThrow;
    power = static_cast<int16_t>(power + (id == 265 ? 15 : 25));
    ObjectOffset(tick, id == 266 ? 406 : 405, 29, -50, 0, 1);
  }
  bool ended;
  // Marked as connected from the first frame change on, so the move
  // selection may cancel it whether or not the shot hit.
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

void CharacterVut::Eruption(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(3)) {
    voiceRequest = kVoiceThrow;
    power = static_cast<int16_t>(power + 25);
    const int distance = id == 267 ? 88 : id == 268 ? 128 : 188;
    tick.desc->protect = 1;
    ObjectPut(tick, 453, std::trunc(x) + distance * facing, -3.0, facing, 0, 0);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}
