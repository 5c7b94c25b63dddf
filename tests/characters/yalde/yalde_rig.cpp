/*
 * Runs the class rig's setup, then makes the fighters on the profile's sequences or unloaded.
 */
#include "characters/yalde/yalde_rig.h"

namespace yalde_test {

void YaldeRig::SetUp() {
  ClassRig::SetUp();
  if (withData) {
    Fighters(ProfileSequences());
  } else {
    FightersUnloaded();
  }
}

}  // namespace yalde_test
