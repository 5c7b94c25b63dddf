// Jask's specials: the charge on D, the refill, and the nine specials of
// three motions. All but the refill charge the meter on frames 3 to 6,
// looping, until it is full; then the specials spend part of it and go on
// from frame 7 into their attack.
#include <algorithm>
#include <cmath>

#include "characters/jask/character_jask.h"

namespace {

constexpr int32_t kChargeOnD = 50;
constexpr int32_t kChargeSpecial = 75;

// The shots of the quarter circle back by pass (the count of passes at
// frame 17): heights above the feet, 0 for none.
constexpr int kShotHeights[4][2] = {{-40, 0}, {-15, -65}, {10, -90}, {0, 0}};

bool Charging(uint16_t frame) { return frame >= 3 && frame <= 6; }

}  // namespace

bool CharacterJask::SpecialBody(Tick& tick) {
  if (action == kCharge || (action >= 254 && action <= 262)) {
    ChargeSpecial(tick);
    return true;
  }
  if (action == kRefill) {
    Refill(tick);
    return true;
  }
  return false;
}

void CharacterJask::ChargeSpecial(Tick& tick) {
  const bool onD = action == kCharge;
  // 0 A, 1 B, 2 C.
  const int b = onD ? 0 : (action - 254) % 3;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    voiceRequest = 0;
  }
  if (!onD && FrameStarts(7)) {
    groundDashes = 0;
    VelocityClear();
  }
  if (Charging(frame)) {
    if (onD) {
      privateMeter = std::min(privateMeter + kChargeOnD, kMeterFull);
      ++actionVarA;
    } else {
      privateMeter += kChargeSpecial;
    }
  }
  if (onD) {
    // D again cuts the charge short with what it has gathered.
    if ((Charging(frame) && pressed[3] == 1) || (privateMeter >= kMeterFull && frame < 7)) {
      frame = 7;
      frameTimer = 0;
      return;
    }
  } else if (Charging(frame) && privateMeter >= kMeterFull) {
    privateMeter = kMeterAfter[b];
    frame = 7;
    frameTimer = 0;
    return;
  }
  if (action >= 260 && FrameStarts(12)) {
    Spawn(tick, static_cast<uint16_t>(kSkyFirst + b), x, -80, facing, 2, 1, 1);
    ++skyObjectsOut;
    voiceRequest = kVoiceSky;
    ++actionVarA;
  }
  ChargeAura(tick);
  bool ended;
  if (!Step(tick, ended)) return;
  hitResult = onD ? kHitNone : kHitHit;
  if (frame == 7) {
    frame = 3;
    return;
  }
  if (action >= 254 && action <= 256 && frame == 16) {
    // The stick moves the piece 70 pixels either way on the screen.
    Spawn(tick, static_cast<uint16_t>(kGroundFirst + b), std::trunc(x) + 150 * facing + 70 * stickX, 0, facing, 2, 1,
          1);
    voiceRequest = kVoiceGround;
    ++groundObjectsOut;
  }
  if (action >= 257 && action <= 259) {
    if (frame == 17) {
      const int pass = std::clamp(actionVarA, 0, 3);
      for (int dy : kShotHeights[pass]) {
        if (dy == 0 || pass > b) continue;
        Spawn(tick, kShot, std::trunc(x) + 38 * facing, std::trunc(y) + dy, facing, 2, 1, 1);
        ++shotsOut;
      }
      voiceRequest = kVoiceShot;
    }
    if (frame == 19 && actionVarA < b + 1) {
      frame = 16;
      ++actionVarA;
    }
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterJask::Refill(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  bool ended;
  if (Step(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 3) {
      hitsLeft = 1;
      HeatCost();
      privateMeter = kMeterFull;
      SpawnAt(tick, kRefillGlow, 0, -40, 2, 1, tick.desc->protect);
      SpawnAt(tick, kAuraBack, 0, 0, 2, 0, tick.desc->protect);
      voiceRequest = kVoiceRefill;
    }
  }
  if (ended) ActionChange(kActionStand);
}
