/*
 * Clears the caller's projectile flag through FieldsClear before the base fight reset.
 */
#include "character/verdo_frame.h"

namespace verdo_frame {

void FightReset(CharacterCommon& self, int32_t& projectileOut) {
  FieldsClear(projectileOut);
  self.CharacterCommon::FightReset();
}

}  // namespace verdo_frame
