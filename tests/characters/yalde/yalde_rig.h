// Yalde's tests on the class rig: two yalde characters over small data
// written for the tests, every sequence yalde's code addresses as long as
// its profile asks and one file frame (three ticks) a frame.
#pragma once

#include <gtest/gtest.h>

#include "characters/yalde/character_yalde.h"
#include "support/class_rig.h"

namespace yalde_test {

class YaldeRig : public ClassRig<CharacterYalde, kYaldeProfile> {
 protected:
  void SetUp() override;

  // Loaded fighters on the profile's sequences (else made without data).
  bool withData = true;
};

}  // namespace yalde_test
