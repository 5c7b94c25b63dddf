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

 private:
  void Carrier(int index, Tick& tick, const CarrierTrio& trio, int32_t& link);
  void TrioRunner(int index, const CarrierTrio& trio, const int32_t& link);
};
