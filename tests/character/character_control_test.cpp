/*
 * Tests the per-frame control step of a character: GroundControl picking the next ground action
 * from stick, command, height and current action, and TickControl's gating, combo ending,
 * corner-push clearing, training refill and air recovery. Each test makes player 0 the character
 * under test and player 1 its opponent through FightRig, sets fields directly, runs one step and
 * checks the recorded calls through Count, Ops and calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/character_base.h"
#include "datakit/pattern_writer.h"
#include "support/fight_rig.h"

namespace {

using Op = TestCharacter::Op;

class ControlTest : public ::testing::Test, public FightRig {
 protected:
  // Both characters are reset first and the call log cleared last, so calls made during the resets
  // never reach a test's expectations.
  void SetUp() override {
    c = &Make(0);
    o = &Make(1);
    c->FightReset();
    o->FightReset();
    c->ClearCalls();
  }
  TestCharacter* c = nullptr;
  TestCharacter* o = nullptr;
};

TEST_F(ControlTest, GroundControlTransitions) {
  struct Case {
    const char* what;
    uint16_t action;
    double y;
    int8_t stickX, stickY;
    int16_t command;
    double x;  // the opponent stands at 400
    uint16_t after;
    int restartedAt;  // the action seen by SequenceRestart, -1 for none
    int8_t facing;    // after; the character starts facing left
  } cases[] = {
      {"stand stays", 0, 0, 0, 0, 99, 240, 0, -1, 1},
      {"walk stops: restart, then the store", 1, 0, 0, 0, 99, 240, 0, 1, 1},
      {"fall on the ground stands", 9, 0, 0, 0, 99, 240, 0, 9, 1},
      {"crouch stands up", 3, 0, 0, 0, 99, 240, 7, 7, 1},
      {"crouching down stands up", 8, 0, 0, 0, 99, 240, 7, 7, 1},
      {"standing up is kept", 7, 0, 0, 0, 99, 240, 7, -1, 1},
      {"landing is kept", 13, 0, 0, 0, 99, 240, 13, -1, 1},
      {"down from standing", 0, 0, 0, 1, 99, 240, 8, 8, 1},
      {"down while crouching", 3, 0, 1, 1, 99, 240, 3, -1, 1},
      {"down while crouching down: not even the facing", 8, 0, 0, 1, 99, 240, 8, -1, -1},
      {"forward", 0, 0, 1, 0, 99, 240, 1, 1, 1},
      {"back", 0, 0, -1, 0, 99, 240, 2, 2, 1},
      {"walking forward goes on", 1, 0, 1, 0, 99, 240, 1, -1, 1},
      {"turning round on the walk", 2, 0, 1, 0, 99, 240, 1, 1, 1},
      {"right while facing left is back", 0, 0, 1, 0, 99, 500, 2, 2, -1},
      {"jump up", 0, 0, 0, -1, 99, 240, 4, 4, 1},
      {"jump forward", 1, 0, 1, -1, 99, 240, 5, 5, 1},
      {"jump back", 0, 0, -1, -1, 99, 240, 6, 6, 1},
      {"jump back from the right", 0, 0, 1, -1, 99, 500, 6, 6, -1},
      {"high jump up", 0, 0, 1, -1, CommandHighJumpUp, 240, 10, 10, 1},
      {"high jump forward whatever the stick", 0, 0, -1, -1, CommandHighJumpForward, 240, 11, 11, 1},
      {"high jump back", 3, 0, 0, -1, CommandHighJumpBack, 240, 12, 12, 1},
      {"a jump runs to its end", 4, 0, 0, 0, 99, 240, 4, -1, -1},
      {"a high jump too", 12, 0, 1, 1, 99, 240, 12, -1, -1},
      {"nothing in the air", 9, -5, 1, 0, 99, 240, 9, -1, -1},
      {"nothing in the air, even stick up", 0, -1, 0, -1, 99, 240, 0, -1, -1},
  };
  // Each case starts facing left at frame 2, so a frame of 0 afterwards proves SequenceRestart
  // ran; with the opponent at 400, x 240 puts stick right forward while x 500 turns it into back
  // and flips facing to -1.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->action = k.action;
    c->y = k.y;
    c->x = k.x;
    c->stickX = k.stickX;
    c->stickY = k.stickY;
    c->command = k.command;
    c->facing = -1;
    c->frame = 2;
    c->ClearCalls();
    // The qualified call runs CharacterBase's own GroundControl rather than any TestCharacter
    // override.
    c->CharacterBase::GroundControl();
    EXPECT_EQ(c->action, k.after);
    // Asserted rather than expected, so calls[0] is never read when no restart was recorded.
    ASSERT_EQ(c->Count(Op::SequenceRestart), k.restartedAt < 0 ? 0 : 1);
    if (k.restartedAt >= 0) {
      EXPECT_EQ(c->calls[0].action, k.restartedAt);
      EXPECT_EQ(c->frame, 0);
    } else {
      EXPECT_EQ(c->frame, 2);
    }
    EXPECT_EQ(c->facing, k.facing);
  }
}

// Even y of -0.5 counts as airborne and leaves both counters alone; only y of exactly 0 clears
// them.
TEST_F(ControlTest, GroundControlClearsTheAirCountersOnlyOnTheGround) {
  c->airDashes = c->airActions = 2;
  c->y = -0.5;
  c->CharacterBase::GroundControl();
  EXPECT_EQ(c->airDashes, 2);
  EXPECT_EQ(c->airActions, 2);
  c->y = 0;
  c->action = 4;  // even in a jump's last ground frames
  c->CharacterBase::GroundControl();
  EXPECT_EQ(c->airDashes, 0);
  EXPECT_EQ(c->airActions, 0);
}

// Hit stop of 1 and an opponent freeze of 3 each suppress every call; with both at zero one tick
// runs GroundControl, then ActionSelect.
TEST_F(ControlTest, NothingRunsDuringHitStopOrTheOpponentsFreeze) {
  c->hitStop = 1;
  c->TickControl();
  c->hitStop = 0;
  o->freezeOpponent = 3;
  c->TickControl();
  EXPECT_TRUE(c->calls.empty());
  o->freezeOpponent = 0;
  c->TickControl();
  EXPECT_EQ(c->Ops(), (std::vector<Op>{Op::GroundControl, Op::ActionSelect}));
}

// Per the table, actions 50, 149 and 150 keep the opponent's combo, while 0, 49, 96, 151 and 200
// end it. Proration above 10000 drops by 20 (10040 to 10020, 10010 to 9990), and any other value
// resets to 10000.
TEST_F(ControlTest, TheOpponentsComboEndsWhenThisCharacterIsNoLongerSufferingIt) {
  struct Case {
    uint16_t action;
    double proration;
    bool ends;
    double after;
  } cases[] = {
      {0, 10040, true, 10020},  {0, 10010, true, 9990},   {0, 5000, true, 10000},   {49, 10000, true, 10000},
      {50, 5000, false, 5000},  {96, 5000, true, 10000},  {149, 5000, false, 5000}, {150, 5000, false, 5000},
      {151, 5000, true, 10000}, {200, 5000, true, 10000},
  };
  for (const Case& k : cases) {
    c->action = k.action;
    c->y = 0;
    // These two are cleared only together with the combo, so they show whether it ended.
    c->juggleTime = 5;
    c->landingVariant = 1;
    c->hurtGauge = 10;  // no air recovery in this test
    o->comboHits = 4;
    o->proration = k.proration;
    c->TickControl();
    EXPECT_EQ(o->proration, k.after) << k.action << " " << k.proration;
    EXPECT_EQ(o->comboHits, k.ends ? 0 : 4) << k.action;
    EXPECT_EQ(c->juggleTime, k.ends ? 0 : 5) << k.action;
    EXPECT_EQ(c->landingVariant, k.ends ? 0 : 1) << k.action;
  }
}

// Only actions below 50 run GroundControl and zero both characters' corner pushes; ActionSelect
// runs once whatever the action.
TEST_F(ControlTest, FreeStatesRunGroundControlAndClearBothCornerPushes) {
  for (uint16_t action : {0, 49, 50, 200}) {
    c->action = action;
    c->hurtGauge = 10;
    c->cornerPush = 2;
    o->cornerPush = 3;
    c->ClearCalls();
    c->TickControl();
    const bool free = action < 50;
    EXPECT_EQ(c->Count(Op::GroundControl), free ? 1 : 0) << action;
    EXPECT_EQ(c->cornerPush, free ? 0 : 2) << action;
    EXPECT_EQ(o->cornerPush, free ? 0 : 3) << action;
    EXPECT_EQ(c->Count(Op::ActionSelect), 1) << action;
  }
}

// With trainingHeat 300, power refills to 3000, life to trainingLife and heat to trainingHeat, and
// maxMode clears below 1000. From 1000 maxMode stays 1, and 1200 leaves heat at 800. At -1 heat is
// kept. A trainingHeat of 0, an opponent action of 50 or an own action of 60 skip the refill.
TEST_F(ControlTest, TrainingRefill) {
  struct Case {
    int16_t trainingHeat;
    uint16_t action, opponentAction;
    int16_t power;
    int32_t life;
    double heat;
    uint8_t maxMode;
  } cases[] = {
      {300, 0, 0, 3000, 4000, 300, 0},  {999, 0, 0, 3000, 4000, 999, 0}, {1000, 0, 0, 3000, 4000, 1000, 1},
      {1200, 0, 0, 3000, 4000, 800, 1}, {-1, 0, 0, 3000, 4000, 50, 1},   {0, 0, 0, 10, 20, 50, 1},
      {300, 0, 50, 10, 20, 50, 1},      {300, 60, 0, 10, 20, 50, 1},
  };
  for (const Case& k : cases) {
    c->trainingHeat = k.trainingHeat;
    c->trainingLife = 4000;
    c->action = k.action;
    o->action = k.opponentAction;
    c->power = 10;
    c->life = 20;
    c->heat = 50;
    c->maxMode = 1;
    c->hurtGauge = 10;
    // Without this no-op hook GroundControl could change the action and decide the refill.
    c->onGroundControl = [](TestCharacter&) {};  // keep the action as set
    c->TickControl();
    EXPECT_EQ(c->power, k.power) << k.trainingHeat << " " << k.action << " " << k.opponentAction;
    EXPECT_EQ(c->life, k.life) << k.trainingHeat;
    EXPECT_EQ(c->heat, k.heat) << k.trainingHeat;
    EXPECT_EQ(c->maxMode, k.maxMode) << k.trainingHeat;
  }
}

// A juggleTime of 3 blocks recovery for three ticks while counting down to 0. The fourth tick
// turns stick toward the facing plus a value in pressed[1] into the toward recovery, restarting
// the sequence before ActionSelect.
TEST_F(ControlTest, AirRecoveryAfterTheJuggleWindow) {
  c->action = 55;
  c->y = -30;
  c->facing = 1;
  c->juggleTime = 3;
  c->stickX = 1;
  c->pressed[1] = 1;
  for (int t = 0; t < 3; ++t) {
    c->TickControl();
    EXPECT_EQ(c->action, 55) << t;
  }
  EXPECT_EQ(c->juggleTime, 0);
  c->ClearCalls();
  c->TickControl();
  EXPECT_EQ(c->action, kActionAirRecoverToward);
  EXPECT_EQ(c->Ops(), (std::vector<Op>{Op::SequenceRestart, Op::ActionSelect}));
  EXPECT_EQ(c->calls[0].action, kActionAirRecoverToward);  // stored first

  struct Case {
    const char* what;
    int8_t stickX;
    double y;
    int32_t juggleFree;
    uint8_t button;
    uint16_t after;
  } cases[] = {
      {"away", -1, -30, 0, 1, kActionAirRecoverAway},
      {"no direction", 0, -30, 0, 1, 55},
      {"no button", 1, -30, 0, 0, 55},
      // Any value in a button's byte counts here, not only a fresh press.
      {"a button byte of 3", 1, -30, 0, 3, kActionAirRecoverToward},
      {"on the ground", 1, 0, 0, 1, 55},
      {"juggle free", 1, -30, 1, 1, 55},
  };
  // Recovery needs a stick direction, a nonzero button byte, y above the ground and juggleFree of
  // 0; missing any one keeps action 55.
  for (const Case& k : cases) {
    c->action = 55;
    c->juggleTime = 0;
    c->stickX = k.stickX;
    c->y = k.y;
    c->juggleFree = k.juggleFree;
    c->pressed[1] = k.button;
    c->TickControl();
    EXPECT_EQ(c->action, k.after) << k.what;
  }
}

// The countdown needs a hurtGauge of exactly 0 and a current frame without kAttackJuggleFree. Here
// it moves only once, 5 to 4, at frame 0.
TEST_F(ControlTest, TheJuggleWindowRunsOnlyWithAnEmptyHurtGaugeAndARecoverableFrame) {
  datakit::PatternData reaction = datakit::PatternSequence(55, {4, 4});
  reaction.frames[1].attackFlags = kAttackJuggleFree;
  // The pattern is written into the rig's directory so PatternLoad reads frame 1's juggle-free
  // flag from it.
  datakit::PatternFileWrite(dir.path(), "testchr\\testchr.pat", {reaction});
  c->PatternLoad();
  c->action = 55;
  c->y = -30;
  c->juggleTime = 5;
  c->hurtGauge = 0.5f;
  c->TickControl();
  EXPECT_EQ(c->juggleTime, 5);
  c->hurtGauge = 0;
  c->frame = 1;
  c->TickControl();
  EXPECT_EQ(c->juggleTime, 5);
  c->frame = 0;
  c->TickControl();
  EXPECT_EQ(c->juggleTime, 4);
  c->action = 150;  // still suffering the combo, but no longer recovering
  c->TickControl();
  EXPECT_EQ(c->juggleTime, 4);
  c->action = 151;  // guarding ends the opponent's combo, juggle window included
  c->TickControl();
  EXPECT_EQ(c->juggleTime, 0);
}

}  // namespace
