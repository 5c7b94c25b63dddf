// The ids of fendro's actions and sub-objects its files share.
#pragma once

#include <cstdint>

#include "character/actor.h"
#include "character/fendro_family.h"

namespace fendro_ids {

// Actions.
enum : uint16_t {
  kHover = 179,
  kFlyForward = 180,
  kFlyBack = 181,
  kSlide = 206,
  kThrow = 220,
  kThrowFollow = 221,
  kDashA = 230,
  kDashC = 232,
  kShotA = 250,
  kShotB = 251,
  kVolley = 252,
  kWaveNear = 253,
  kWaveFar = 254,
  kWaveStrong = 255,
  kBurstA = 256,
  kBurstC = 258,
  kRising = 259,
  kRisingStrong = 261,
  kAirShot = 262,
  kAirShotB = 263,
  kAirVolley = 264,
  kAirWave = 265,
  kSalvoFirst = 300,
  kSalvoLast = 302,
  kDropFirst = 303,
  kDropLast = 305,
  kSceneFirst = 306,
  kSceneMiddle = 307,
  kSceneLast = 308,
  kLeap = 314,
  kLong = 315,
  kChain = 316,
};

// The frame the flight hovers from, after its take-off.
constexpr uint16_t kHoverFrame = 7;

// Sub-objects.
enum : uint16_t {
  kCloseBPuff = 400,
  kFarBPuff = 401,
  kCrouchBPuff = 402,
  kPlainPuff = 403,
  kAirBPuff = 404,
  kAirCPuff = 405,
  kWaveCry = 406,
  kGroundWaveFirst = 408,
  kGroundWaveLast = 410,
  kRunnerFirst = 411,
  kRunnerLast = 416,
  kShotStraight = 417,
  kShotUp = 418,
  kVolleyShot = 419,
  kShotDown = 420,
  kRiserFirst = 421,
  kRiserLast = 426,
  kLongShotFirst = 428,
  kLongShotLast = 432,
  kLongBackdrop = 434,
  kPillar = 437,
  kSeizer = 438,
  kSceneCompanion = 439,
  kDropped = 440,
  kStandAPuff = 441,
  kCrouchAPuff = 442,
  kAirAPuff = 443,
  kFanFirst = 444,
  kFanLast = 451,
  kChainLink = 452,
  kCueShotFirst = 453,
  kCueShotLast = 455,
  kTrioLeft = 456,
  kCarrier = 457,
  kTrioRight = 458,
  kAirWaveObject = 459,
  kAirForwardCPuff = 460,
};

// The opponent's poses fendro's moves and sub-objects put it in.
enum : uint16_t {
  kHeldCarried = 113,
  kHeldCaught = 121,
  kHeldScene = 122,
  kThrownOff = 64,
  kBlownAway = 69,
  kSlammed = 71,
};

// The leap and the long super it opens, played as the family plays them.
inline constexpr LeapScene kLeapScene{.scene = kLong,
                                      .backdrop = kLongBackdrop,
                                      .riserFirst = kRiserFirst,
                                      .held = kHeldCaught,
                                      .firstRiserOnStage = true};
// The scenes' dropped object and companion: in the first scene any escape
// lets the opponent drop.
inline constexpr CatcherFinish kFinish{.first = kSceneFirst, .last = kSceneLast, .slammed = kSlammed};

// A sub-object on the first tick of `frame`.
inline bool Starts(const SubObject& o, int frame) { return o.frame == frame && o.frameTimer == 0; }

}  // namespace fendro_ids
