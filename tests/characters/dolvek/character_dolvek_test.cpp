// Dolvek's class frame: what the constructor writes, what a fight reset
// clears and what lasts from round to round, the shared ObjectRemove over
// its per-object arrays, and the bodies it leaves empty.
#include "characters/dolvek/character_dolvek.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "host/host.h"
#include "platform/input.h"
#include "support/dolvek_rig.h"

namespace {

static_assert(std::is_base_of_v<CharacterCommon, CharacterDolvek>, "dolvek runs on the shared machine");

class CharacterDolvekTest : public DolvekRig {
 protected:
  static void Dirty(CharacterDolvek& c) {
    SharedFieldsDirty(c);
    c.cpuPlan = 7;
    c.cpuTimerA = 40;
  }
  void ExpectClean(const CharacterDolvek& c) const {
    ExpectSharedFieldsClean(c);
    EXPECT_EQ(c.cpuPlan, 0);
    EXPECT_EQ(c.cpuTimerA, 0);
  }
};

TEST_F(CharacterDolvekTest, TheConstructorWritesTheClassValues) {
  CharacterBase* other = nullptr;
  CharacterDolvek c(&other, context.get(), &graphics, &input, &sound, 1);
  EXPECT_STREQ(c.dataName, "dolvek");
  EXPECT_EQ(c.pictureMax, 469);
  EXPECT_EQ(c.side, 1);
  EXPECT_EQ(c.winQuoteCount, 5);
  // Quote 10 + k against the k-th: bix, vut, fendroB and dolvek itself.
  const uint8_t opponents[kWinQuoteOpponentCount] = {1,    11,   18,   7,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (int k = 0; k < kWinQuoteOpponentCount; ++k) EXPECT_EQ(c.winQuoteOpponents[k], opponents[k]) << k;
  ExpectClean(c);
  EXPECT_EQ(c.rosterIndex, 0) << "the factory sets it";
}

TEST_F(CharacterDolvekTest, ASecondFightStartsCleanButARoundDoesNotTouchTheClass) {
  Fighters();
  Dirty(P1());
  P1().winQuoteCount = 9;
  // A round ends and the next begins: only life is restored, so the burst
  // flag still holds back a second debris.
  P1().life = 9999;
  Enter(P1(), 83);
  P1().ActionRun();
  EXPECT_TRUE(Objects(kObjectDebris).empty());
  EXPECT_EQ(P1().objectVarA[5], 6);
  EXPECT_EQ(P1().cpuPlan, 7) << "the computer's plan carries over too";
  // A new fight: the reset clears the class's own state.
  P1().DataLoad();
  ExpectClean(P1());
  EXPECT_EQ(P1().winQuoteCount, 9);
  EXPECT_EQ(P1().pictureMax, 469);
  EXPECT_EQ(P1().x, 240);
  // So the first crumple puts out its debris again.
  Enter(P1(), 83);
  P1().ActionRun();
  EXPECT_EQ(Objects(kObjectDebris).size(), 1u);
  EXPECT_EQ(P1().debrisActive, 1);
}

TEST_F(CharacterDolvekTest, AFreedSlotClearsItsThreeEntriesAndEveryActionChangeTheScratch) {
  Fighters();
  Dirty(P1());
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = dolvek::kObjectBurst;
  P1().ObjectSpawn(desc);  // slot 0, through ObjectRemove first
  EXPECT_EQ(P1().objectVarA[0], 0);
  EXPECT_EQ(P1().objectVarB[0], 0);
  EXPECT_EQ(P1().objectVarC[0], 0);
  EXPECT_EQ(P1().objectVarA[1], 2);
  P1().objectVarA[0] = P1().objectVarB[0] = P1().objectVarC[0] = 5;
  P1().ObjectRemove(0);
  EXPECT_EQ(P1().objectActive[0], 0);
  EXPECT_EQ(P1().objectVarA[0], 0);
  EXPECT_EQ(P1().objectVarC[0], 0);
  P1().ObjectRemove(-1);
  P1().ObjectRemove(kSubObjectCount);
  EXPECT_EQ(P1().objectVarC[kSubObjectCount - 1], 7);

  P1().SequenceRestart();
  EXPECT_EQ(P1().actionVarA, 0);
  EXPECT_EQ(P1().actionVarB, 0);
  EXPECT_EQ(P1().actionVarC, 0);
  EXPECT_EQ(P1().debrisActive, 1) << "no action's";
}

TEST_F(CharacterDolvekTest, HeldAndUnusedIdsRunTheDefaultAndSpendTheMomentum) {
  Fighters();
  for (const uint16_t id : {uint16_t{100}, uint16_t{103}, uint16_t{149}, uint16_t{20}, uint16_t{212}, uint16_t{236},
                            uint16_t{263}, uint16_t{350}}) {
    SCOPED_TRACE(id);
    Enter(P1(), id);
    P1().frame = 1;
    P1().frameTimer = 2;
    P1().vx = 1.5;
    P1().vy = -2;
    P1().groundDashes = 1;
    P1().ActionRun();
    // The rig's data has no sequence for the unused attack ids: they loop
    // back to frame 0 at once.
    EXPECT_EQ(P1().frame, id < 200 ? 2 : 0);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().groundDashes, 0);
  }
}

TEST_F(CharacterDolvekTest, OverlayAndPreActionDoNothingAndTheComputerPlaysWithoutTheDevice) {
  Fighters();
  Enter(P1(), kActionWalkForward);
  const uint64_t before = StateHash(P1());
  P1().DrawOverlay();
  P1().ActionPre();
  EXPECT_EQ(StateHash(P1()), before);

  auto run = [this](uint8_t keys) {
    Fighters();
    P1().cpuControlled = 1;
    P1().cpuLevel = 3;
    host::Srand(7);
    Run(150, keys);
    return StateHash(P1());
  };
  const uint64_t idle = run(0);
  EXPECT_EQ(run(kInputRight | kInputA), idle);
}

}  // namespace
