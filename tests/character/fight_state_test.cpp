// The digest of a fight's state: the base's fields, then the class's own
// through its hook, so that a class field that differs between a recording
// and its playback shows; what is only drawn stays out.
#include "character/fight_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "characters/bix/character_bix.h"
#include "support/fight_rig.h"

namespace {

class FightState : public ::testing::Test, public FightRig {};

TEST_F(FightState, EveryFieldThatDecidesTheFightChangesTheDigestAndTheDrawingDoesNot) {
  struct Case {
    const char* field;
    std::function<void(CharacterBix&)> change;
    bool base;  // one of the base's fields, in the fixtures' digest too
    bool decides = true;
  };
  const std::vector<Case> cases = {
      {"x", [](CharacterBix& c) { c.x += 0.5; }, true},
      {"life", [](CharacterBix& c) { c.life -= 1; }, true},
      {"a live sub-object's frame",
       [](CharacterBix& c) {
         ObjectDesc desc;
         CharacterBase::ObjectDescInit(desc);
         desc.action = 400;
         c.ObjectSpawn(desc);
       },
       true},
      {"actionVarB", [](CharacterBix& c) { c.actionVarB = 4; }, false},
      {"debrisActive", [](CharacterBix& c) { c.debrisActive = 1; }, false},
      {"objectVarC of a slot", [](CharacterBix& c) { c.objectVarC[59] = 1; }, false},
      {"superObjectSpeed", [](CharacterBix& c) { c.superObjectSpeed = 45; }, false},
      // Only drawn: the afterimage trail, the tint, the shown life.
      {"the afterimage", [](CharacterBix& c) { c.AfterimageStart(4); }, true, false},
      {"the tint", [](CharacterBix& c) { c.tintFrames = 10; }, true, false},
      {"the life shown", [](CharacterBix& c) { c.lifeShown = 10; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    CharacterBase* other = nullptr;
    CharacterBix a(&other, context.get(), &graphics, &input, &sound, 0);
    CharacterBix b(&other, context.get(), &graphics, &input, &sound, 0);
    ASSERT_EQ(FightStateHash(a), FightStateHash(b));
    c.change(b);
    EXPECT_EQ(FightStateHash(a) != FightStateHash(b), c.decides);
    EXPECT_EQ(StateHash(a) != StateHash(b), c.base);
  }
}

}  // namespace
