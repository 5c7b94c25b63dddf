#include "character/verdo_frame.h"

namespace verdo_frame {

void GrabPointsWrite(CharacterBase& self) {
  for (int i = 0; i < kGrabPointCount; ++i) {
    self.grabPointX[i] = kGrabPoints[i][0];
    self.grabPointY[i] = kGrabPoints[i][1];
  }
}

void FightReset(CharacterCommon& self, int32_t& projectileOut) {
  FieldsClear(projectileOut);
  GrabPointsWrite(self);
  self.CharacterCommon::FightReset();
}

}  // namespace verdo_frame
