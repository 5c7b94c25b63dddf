// The bodies the classes built on fendro's moves share: the helpers they
// summon behave alike and differ only in values, which each class states
// as data. A class of the family stands on FendroFamily instead of
// CharacterCommon and calls these bodies from its ObjectBody and
// ObjectHolds.
#pragma once

#include <cstdint>

#include "character/character_common.h"

// The throw's trio: the carrier jumps straight up, takes the opponent from
// above, carries it down and toward the middle of the stage and throws it
// off once it is more than 160 from the thrower; the two beside it jump,
// land and run with it, facing the way it does, and stop at the throw. All
// three run off the stage afterwards.
struct CarrierTrio {
  uint16_t left = 456;  // leaps forward beside the carrier
  uint16_t carrier = 457;
  uint16_t right = 458;  // leaps back beside it
  uint16_t carried = 113;  // the opponent's pose while carried
  uint16_t thrownOff = 64;
  int32_t damage = 1200;
  // >= 0: the opponent thrown off may be juggled afresh, for this long; -1
  // leaves its juggle count as the damage does.
  int16_t juggleTime = -1;
  // The two beside it start their landing frame from its first tick.
  bool sideLandingRestarts = false;
  // The pickup's spark faces the carrier's way (else it is drawn facing
  // right, unmirrored).
  bool sparkFacesCarrier = false;
  // A step to the next frame clears what the helper's last contact left.
  bool stepClearsHits = true;
};

// The finishes that follow a caught opponent (1 to 3 attempts, actions
// first to last): the catcher falls on the opponent and, striking a living
// one, opens the finish; there it waits for each attempt's charge, draws
// the attempt's outcome and strikes or lets the opponent drop. The stand
// beside the character raises its arm with it and goes after the finish.
struct CatcherFinish {
  uint16_t first = 306;
  uint16_t last = 308;
  uint16_t slammed = 71;  // the opponent's pose under the strike
  // The attempt count (actionVarA) in each finish on which an escape lets
  // the opponent drop; -1: on any.
  int8_t dropsOn[3] = {-1, 1, 2};
  // The strike's spark faces the catcher's way (else it is drawn facing
  // right, unmirrored).
  bool sparkFacesCatcher = false;
  // A step to the next frame clears what the catcher's last contact left.
  bool stepClearsHits = true;
};

// The leap that opens the long scene: the flash on frame 1 (the class's
// own), the leap from frame 3, down in frame 7; a hit turns it into the
// scene on frame 13 under a white flash. In the scene the opponent hangs in
// the middle of the darkened stage while the risers strike it from below;
// under a black flash it is held, the charges come from behind the
// character, the first seizing the opponent, and the character reappears
// where that charge ended.
struct LeapScene {
  uint16_t scene = 315;
  uint16_t backdrop = 434;
  uint16_t riserFirst = 421;  // and the five after it, one every 80 ticks
  uint16_t held = 121;  // the opponent's pose under the black flash
  // The charges start 240 behind the character's whole x (else behind its
  // x as it stands).
  bool chargesFromWholeX = false;
  // A step to the next frame clears what the backdrop's and the charges'
  // last contact left.
  bool stepClearsHits = true;
  // The first riser comes up from below the stage like the five after it,
  // rather than keeping the screen the backdrop is pinned to.
  bool firstRiserOnStage = false;
};

namespace fendro_family {

// A flight, however it ends, leaves the character falling at this gravity.
inline constexpr double kFlightFallAy = 0.035;

// The fall takes the flight's gravity from its second tick when it begins
// without any: a flight ended with D leaves none set, and a move in the
// air taken on the next tick neither sets nor adds one, so without this
// the character would hang or drift up off the stage for the rest of the
// round.
constexpr void FlightFallSet(MovementValues& m) { m.fallAyWhenNone = kFlightFallAy; }

}  // namespace fendro_family

class FendroFamily : public CharacterCommon {
 protected:
  using CharacterCommon::CharacterCommon;

  // The effects of the air normals A, B, C and forward C (443, 404, 405,
  // 460) stay at the body while their move lasts (fendro_family.cpp).
  void AttachedObject(int index, const Tick& tick);
  // One tick of any of the trio's three (fendro_family.cpp); `link` is the
  // class's field the carrier writes its facing into each tick.
  void CarrierTrioObject(int index, Tick& tick, const CarrierTrio& trio, int32_t& link);
  // The carrier holds the opponent from its pickup to the throw.
  static bool CarrierHolds(const SubObject& o, const CarrierTrio& trio) {
    return o.action == trio.carrier && o.frame >= 2 && o.frame <= 5;
  }
  // The flash of a super of `level`: the opponent stands still for 120
  // ticks, the power is paid, the screen darkens and the level's flash
  // effect rises at the offset (with the secret flash laid over the level
  // 3 one when asked); level 3 roars. Unlike the kit's, its effect is not
  // protected.
  void Flash(Tick& tick, int level, int dx, int dy, bool overlaid = false);
  // The leap and the scene (fendro_family.cpp); the class plays its flash
  // on the leap's frame 1 before this.
  void LeapToScene(Tick& tick, const LeapScene& leap);
  void SceneRun(Tick& tick, const LeapScene& leap);
  // One tick of the scene's backdrop, risers, charges or seizer; false for
  // any other sub-object.
  bool SceneObject(int index, const Tick& tick, const LeapScene& leap);
  // One tick of the catcher (fendro_family.cpp); `stage` is the class's
  // field the finish reads the outcome from, `cue` the one each attempt's
  // charge sets as it arrives.
  void CatcherObject(int index, Tick& tick, const CatcherFinish& finish, int32_t& stage, int32_t& cue);
  void FinishStandObject(int index, const Tick& tick, const CatcherFinish& finish);
  // After a frame change of a finish: the attempt's own wind-up frames,
  // the wait while the catcher draws or strikes, the next attempt, the
  // ending.
  void FinishFrameStep(const CatcherFinish& finish, int32_t& stage);

  // The back hop's way down once it is off: it falls by 0.045 a tick
  // (`fallsOnlyInAir`: only while above the ground) and lands on frame 12,
  // see-through on frames 4 to 7; frames 10 and 11 go round in the air, and
  // it stands up at its end.
  void BackHopDown(const Tick& tick, bool fallsOnlyInAir);

  // A live sub-object of this id is in the ring.
  bool ObjectLives(uint16_t id) const;
  // A sub-object's step, removed at the end of its sequence; true when it
  // was.
  bool StepOrRemove(int index, const Tick& tick);
  // A sub-object's step to its next frame: true when it stepped, `ended`
  // once past its last frame; without `clearsHits` it keeps what its last
  // contact left.
  static bool ObjectStep(SubObject& o, const Tick& tick, bool clearsHits, bool& ended);

  // A bright spark at the place: facing `sparkFacing`, or with 0 facing
  // right, unmirrored.
  void SparkSpawn(Tick& tick, double px, double py, int8_t sparkFacing, uint8_t sound);

 private:
  void SceneBackdrop(int index, const Tick& tick, const LeapScene& leap);
  void SceneRiser(int index, const Tick& tick);
  void SceneCharge(int index, const Tick& tick, const LeapScene& leap);
  void SceneSeizer(int index, const Tick& tick);
  void Carrier(int index, Tick& tick, const CarrierTrio& trio, int32_t& link);
  void TrioRunner(int index, const CarrierTrio& trio, const int32_t& link);
};
