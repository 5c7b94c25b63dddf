// Bix's class frame: what the constructor writes, what a fight reset clears,
// the scratch fields and per-object arrays, the held states it freezes, and
// the operations it leaves for its moves.
#include "characters/bix/character_bix.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

static_assert(std::is_base_of_v<CharacterCommon, CharacterBix>, "bix runs on the shared machine");

class CharacterBixTest : public BixRig {
 protected:
  // Every own scalar, scratch field and per-object entry of bix set.
  static void Dirty(CharacterBix& bix) {
    SharedFieldsDirty(bix);
    bix.superObjectSpeed = 45;
  }
  void ExpectClean(const CharacterBix& bix) const {
    ExpectSharedFieldsClean(bix);
    EXPECT_EQ(bix.superObjectSpeed, 0);
  }
};

TEST_F(CharacterBixTest, TheConstructorWritesTheClassValues) {
  CharacterBase* other = nullptr;
  CharacterBix bix(&other, context.get(), &graphics, &input, &sound, 1);
  EXPECT_STREQ(bix.dataName, "bix");
  EXPECT_EQ(bix.pictureMax, 701);
  EXPECT_EQ(bix.side, 1);
  EXPECT_EQ(bix.winQuoteCount, 4);
  const uint8_t opponents[kWinQuoteOpponentCount] = {1,    0xFF, 2,    3,    4,    10,   0xFF, 0xFF, 0xFF, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (int k = 0; k < kWinQuoteOpponentCount; ++k) EXPECT_EQ(bix.winQuoteOpponents[k], opponents[k]) << k;
  ExpectClean(bix);
  // The base's values stand.
  for (uint16_t voice : bix.voices) EXPECT_EQ(voice, NoChannel);
  EXPECT_EQ(bix.rosterIndex, 0);
}

TEST_F(CharacterBixTest, ASecondFightWithTheSameObjectStartsClean) {
  Fighters();
  Dirty(P1());
  P1().winQuoteCount = 9;
  P1().x = 77;
  P1().DataLoad();
  ExpectClean(P1());
  // Then the base reset: placed again, the ring empty.
  EXPECT_EQ(P1().x, 240);
  EXPECT_EQ(P1().objectNext, 0);
  // Neither the quotes nor the picture count belong to the fight.
  EXPECT_EQ(P1().winQuoteCount, 9);
  EXPECT_EQ(P1().pictureMax, 701);
}

TEST_F(CharacterBixTest, EveryActionChangeClearsTheScratchFields) {
  Fighters();
  Dirty(P1());
  P1().frame = 3;
  P1().frameTimer = 2;
  P1().hitResult = 3;
  P1().SequenceRestart();
  EXPECT_EQ(P1().actionVarA, 0);
  EXPECT_EQ(P1().actionVarB, 0);
  EXPECT_EQ(P1().actionVarC, 0);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_EQ(P1().hitResult, 0);
  // The class's other fields are no action's.
  EXPECT_EQ(P1().debrisActive, 1);
  EXPECT_EQ(P1().superObjectSpeed, 45);
  EXPECT_EQ(P1().objectVarA[5], 6);

  // An action that ends changes through the same restart.
  Enter(P1(), kActionStandUp);
  P1().actionVarB = 9;
  for (int t = 0; t < 12; ++t) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().actionVarB, 0);
}

TEST_F(CharacterBixTest, AFreedSlotClearsItsThreeEntries) {
  Fighters();
  Dirty(P1());
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = kObjectFollower;
  P1().ObjectSpawn(desc);  // slot 0, through ObjectRemove first
  EXPECT_EQ(P1().objectVarA[0], 0);
  EXPECT_EQ(P1().objectVarB[0], 0);
  EXPECT_EQ(P1().objectVarC[0], 0);
  EXPECT_EQ(P1().objectVarA[1], 2);
  P1().objectVarA[0] = P1().objectVarB[0] = P1().objectVarC[0] = 5;
  P1().ObjectRemove(0);
  EXPECT_EQ(P1().objectActive[0], 0);
  EXPECT_EQ(P1().objectVarA[0], 0);
  EXPECT_EQ(P1().objectVarB[0], 0);
  EXPECT_EQ(P1().objectVarC[0], 0);
  EXPECT_EQ(P1().objectVarB[1], -2) << "the next slot keeps its values";
  // Outside the ring nothing is touched.
  P1().ObjectRemove(-1);
  P1().ObjectRemove(kSubObjectCount);
  EXPECT_EQ(P1().objectVarC[kSubObjectCount - 1], 7);
}

TEST_F(CharacterBixTest, HeldByAThrowSomeSequencesStandStillAndTheOthersLoop) {
  Fighters();
  // Player 1 alone: the other bix, in no throw, would drop it at once.
  driver.players = 1;
  for (uint16_t id = 100; id <= 149; ++id) {
    SCOPED_TRACE(id);
    Enter(P1(), id);
    P1().frame = 1;
    P1().frameTimer = 2;
    P1().vx = 1.5;
    P1().vy = -2;
    Run(1);
    const bool frozen = id == 103 || id == 107 || id == 113;
    if (frozen) {
      // The thrower poses the character: nothing moves, the frame stays.
      EXPECT_EQ(P1().frame, 1);
      EXPECT_EQ(P1().frameTimer, 2);
      EXPECT_EQ(P1().vx, 1.5);
    } else {
      EXPECT_EQ(P1().frame, 2);
      EXPECT_EQ(P1().frameTimer, 0);
      EXPECT_EQ(P1().vx, 0);
      EXPECT_EQ(P1().vy, 0);
    }
    P1().x = 240;
    P1().y = 0;
  }
}

TEST_F(CharacterBixTest, OverlayAndPreActionDoNothing) {
  Fighters();
  Enter(P1(), kActionWalkForward);
  const uint64_t before = StateHash(P1());
  P1().DrawOverlay();
  P1().ActionPre();
  EXPECT_EQ(StateHash(P1()), before);
}

TEST_F(CharacterBixTest, CommandsAreReadButNoMoveCutsAFrameWithoutTheCancelFlag) {
  Fighters();
  // The rig's frames carry no cancel flag: a double tap forward and a
  // quarter circle with a button are read, yet no move starts; the stick
  // still walks and crouches through the ground control. The taps stay in
  // the window, and the last one is the forward of a dragon motion.
  const struct {
    uint8_t in;
    int16_t command;
  } steps[] = {{0, CommandNone},
               {kInputRight, CommandNone},
               {0, CommandNone},
               {kInputRight, CommandDoubleTapRight},
               {kInputDown, CommandDoubleTapRight},
               {kInputDown | kInputRight, CommandDoubleTapRight},
               {kInputRight | kInputA, CommandForwardDownForward}};
  for (const auto& step : steps) {
    Run(1, step.in);
    EXPECT_EQ(P1().command, step.command);
  }
  EXPECT_EQ(P1().action, kActionWalkForward);
  P1().pressed[2] = 1;
  P1().command = 52;
  P1().hitResult = kHitHit;
  P1().heat = 1000;
  const uint16_t action = P1().action;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, action);
}

TEST_F(CharacterBixTest, TheComputerPlaysWithoutTheDevice) {
  // The same generator with and without keys held: the same play.
  auto run = [this](uint8_t keys) {
    Fighters();
    P1().cpuControlled = 1;
    P1().cpuLevel = 2;
    host::Srand(99);
    Run(120, keys);
    return StateHash(P1());
  };
  const uint64_t idle = run(0);
  EXPECT_EQ(run(kInputRight | kInputA), idle);
  EXPECT_EQ(run(kInputLeft | kInputUp | kInputC), idle);
}

}  // namespace
