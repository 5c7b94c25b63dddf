/*
 * Checks CharacterBase::Move and CharacterBase::TimersTick with two reset characters. Move applies
 * speed, pushes and gravity, stops against the walls at x 20 and 619 and against a pinned
 * opponent, and walks the ring of live sub-objects, honouring hit-stop and both kinds of freeze.
 * TimersTick handles heat and max mode, hurt-gauge decay, countdowns, throw immunity from frame
 * flags, score-multiplier decay, the blink counter and the combo display. Many rules depend on the
 * opponent's action or freeze, which is why each test sets both characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/character_base.h"
#include "datakit/pattern_writer.h"
#include "support/fight_rig.h"

namespace {

class MoveTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    c = &Make(0);
    o = &Make(1);
    c->FightReset();
    o->FightReset();
  }
  TestCharacter* c = nullptr;
  TestCharacter* o = nullptr;
};

// The cases trace the thresholds. The left wall is x 20 or less (21 alone gives 0) and the right
// wall is 619 or more. A gap over 280 counts as the wall on the side away from the opponent: 281
// gives an edge and 280 gives none. Standing beside an opponent at a wall gives that wall, as with
// 21 beside 20 and 618 beside 619.
TEST_F(MoveTest, EdgeCheck) {
  struct Case {
    double x, opponentX;
    int8_t edge;
  } cases[] = {
      {20, 300, 1},   {19, 300, 1},   {21, 20, 1},   {21, 300, 0},   {100, 381, 1}, {100, 380, 0}, {619, 300, -1},
      {640, 300, -1}, {618, 619, -1}, {618, 400, 0}, {500, 219, -1}, {500, 220, 0}, {20, 619, 1},  // the left tests
                                                                                                   // come first
      {300, 300, 0},
  };
  for (const Case& k : cases) {
    c->x = k.x;
    o->x = k.opponentX;
    EXPECT_EQ(c->EdgeCheck(), k.edge) << k.x << " vs " << k.opponentX;
  }
  // 300 apart: each is at its own wall.
  c->x = 170;
  o->x = 470;
  EXPECT_EQ(c->EdgeCheck(), 1);
  EXPECT_EQ(o->EdgeCheck(), -1);
}

// x moves by (vx + pushSpeed) × facing, so 300 with speed 1 and push 2 gives 303, or 297 facing
// left. The result is clamped to 20..619. A step back while EdgeCheck reports an edge does not
// move at all. A character pushed into an opponent at a wall stops one pixel short of it: 22 - 5 =
// 17 becomes 21 beside 20.
TEST_F(MoveTest, StepsAndWallClamps) {
  struct Case {
    const char* what;
    double x;
    int8_t facing;
    double vx, pushSpeed;
    double opponentX;
    double after;
  } cases[] = {
      {"walking back at the left wall does not move", 20, 1, -2, 0, 300, 20},
      {"walking forward from it does", 20, 1, 2, 0, 300, 22},
      {"pushed into an opponent pinned at the wall stops one pixel in", 22, -1, 5, 0, 20, 21},
      {"the opponent one pixel in does not pin", 22, -1, 5, 0, 21, 20},
      {"walking back at the right wall does not move", 619, -1, -2, 0, 300, 619},
      {"pushed into an opponent pinned at the right wall", 615, 1, 6, 0, 619, 618},
      {"a step past the wall is clamped", 22, -1, 5, 0, 300, 20},
      {"beyond the right wall", 650, 1, 0, 0, 400, 619},
      {"the push adds to the speed", 300, 1, 1, 2, 400, 303},
      {"facing left moves left", 300, -1, 1, 2, 200, 297},
      {"far from the opponent counts as the wall", 100, 1, -2, 0, 400, 100},
  };
  for (const Case& k : cases) {
    c->x = k.x;
    c->facing = k.facing;
    c->vx = k.vx;
    c->pushSpeed = k.pushSpeed;
    o->x = k.opponentX;
    c->Move();
    EXPECT_EQ(c->x, k.after) << k.what;
  }
}

// Once the opponent's hitLatch is set, its cornerPush of -4 is added to the attacker's step, so
// 301 + 1 - 4 = 298. During the attacker's own freeze only its own step of 1 applies, giving 299.
TEST_F(MoveTest, TheCornerPushOfAHitOpponentCarriesTheAttacker) {
  c->x = 300;
  c->facing = 1;
  c->vx = 1;
  o->x = 400;
  o->cornerPush = -4;
  o->hitLatch = 0;
  c->Move();
  EXPECT_EQ(c->x, 301);
  o->hitLatch = 1;
  c->Move();
  EXPECT_EQ(c->x, 298);
  c->freezeOpponent = 5;  // not while this character's own freeze runs
  c->Move();
  EXPECT_EQ(c->x, 299);
}

// y takes vy and is then held at 0 or above, negative being up: -3 + 5 = 2 becomes 0, while -10 +
// 3 = -7 stays.
TEST_F(MoveTest, FallingStopsOnTheGround) {
  struct Case {
    double y, vy, after;
  } cases[] = {{-3, 5, 0}, {-10, 3, -7}, {0, -6, -6}, {0, 2, 0}};
  for (const Case& k : cases) {
    c->y = k.y;
    c->vy = k.vy;
    c->Move();
    EXPECT_EQ(c->y, k.after) << k.y << " + " << k.vy;
  }
}

// Both the character's own hit-stop and the opponent's freeze skip all motion, including the
// upward vy of -2.
TEST_F(MoveTest, NothingMovesDuringHitStopOrTheOpponentsFreeze) {
  c->x = 300;
  c->vx = 3;
  c->vy = -2;
  c->hitStop = 1;
  c->Move();
  c->hitStop = 0;
  o->freezeOpponent = 1;
  c->Move();
  EXPECT_EQ(c->x, 300);
  EXPECT_EQ(c->y, 0);
}

// Objects move by vx × their own facing, so 100 - 2 = 98, and y takes vy with no ground clamp.
// Move never lowers an object's hit-stop, so object 2 stays still throughout.
TEST_F(MoveTest, SubObjectsMoveByTheirOwnFacingAndFreezeRules) {
  for (int i = 0; i < 4; ++i) {
    c->objectActive[i] = 1;
    c->objects[i].x = 100;
    c->objects[i].vx = 2;
    c->objects[i].vy = 1;
    c->objects[i].facing = -1;
  }
  c->objects[1].movesInFreeze = 1;
  c->objects[2].hitStop = 2;
  c->objectOldest = 0;
  c->objectNext = 3;  // slot 3 is live but outside the walk
  auto xs = [this] { return std::vector<double>{c->objects[0].x, c->objects[1].x, c->objects[2].x, c->objects[3].x}; };

  c->Move();
  EXPECT_EQ(xs(), (std::vector<double>{98, 98, 100, 100}));
  EXPECT_EQ(c->objects[0].y, 1);
  // The owner's super freeze: only the object that moves in it moves.
  c->freezeOpponent = 10;
  c->Move();
  EXPECT_EQ(xs(), (std::vector<double>{98, 96, 100, 100}));
  // The owner's own hit-stop stops the owner, not its objects.
  c->freezeOpponent = 0;
  c->hitStop = 3;
  const double ownerX = c->x;
  c->Move();
  EXPECT_EQ(c->x, ownerX);
  EXPECT_EQ(xs(), (std::vector<double>{96, 94, 100, 100}));
  // The opponent's freeze stops them all.
  o->freezeOpponent = 2;
  c->Move();
  EXPECT_EQ(xs(), (std::vector<double>{96, 94, 100, 100}));
}

// The walk runs from objectOldest up to objectNext, not including it, and wraps from 59 to 0.
// Inactive slot 59 is skipped.
TEST_F(MoveTest, TheSubObjectWalkWrapsAndSkipsFreeSlots) {
  for (int i : {58, 59, 0, 1}) {
    c->objectActive[i] = 1;
    c->objects[i].vx = 1;
    c->objects[i].facing = 1;
  }
  c->objectActive[59] = 0;
  c->objectOldest = 58;
  c->objectNext = 1;
  c->Move();
  EXPECT_EQ(c->objects[58].x, 1);
  EXPECT_EQ(c->objects[59].x, 0);
  EXPECT_EQ(c->objects[0].x, 1);
  EXPECT_EQ(c->objects[1].x, 0);
  // A ring position outside the ring walks nothing.
  c->objectNext = 75;
  c->Move();
  EXPECT_EQ(c->objects[58].x, 1);
}

// The gain per tick is 0.1 × 3 below 500 and 0.1 × 1 from 500 on, doubled in actions 150 and 170.
// Action 55 gains nothing unless the opponent's action is 97. Reaching 1000 caps the heat and
// starts max mode. In max mode there is no gain, and heat at or below 0 ends max mode with the
// heat clamped to 0.
TEST_F(MoveTest, HeatGainSteps) {
  struct Case {
    double heat;
    uint16_t action, opponentAction;
    uint8_t maxMode;
    double after;
    uint8_t maxModeAfter;
  } cases[] = {
      {0, 0, 0, 0, 0.3, 0},
      {499.9, 0, 0, 0, 499.9 + 0.1 * 1 * 3, 0},
      {500, 0, 0, 0, 500.1, 0},
      {999.95, 0, 0, 0, 1000, 1},
      {100, 150, 0, 0, 100 + 0.1 * 2 * 3, 0},  // guarding doubles it
      {600, 170, 0, 0, 600 + 0.1 * 2 * 1, 0},
      {300, 55, 0, 0, 300, 0},     // none in hit-stun
      {300, 55, 97, 0, 300.3, 0},  // the opponent is down: not hit-stun
      {700, 0, 0, 1, 700, 1},      // none in max mode
      {0, 0, 0, 1, 0, 0},          // max mode ends at 0
      {-5, 0, 0, 1, 0, 0},
  };
  for (const Case& k : cases) {
    c->heat = k.heat;
    c->action = k.action;
    o->action = k.opponentAction;
    c->maxMode = k.maxMode;
    c->TimersTick();
    EXPECT_DOUBLE_EQ(c->heat, k.after) << k.heat << " action " << k.action;
    EXPECT_EQ(c->maxMode, k.maxModeAfter) << k.heat << " action " << k.action;
  }
  // 499.9 becomes 500.2 in one free tick.
  c->heat = 499.9;
  c->action = 0;
  o->action = 0;
  c->maxMode = 0;
  c->TimersTick();
  EXPECT_NEAR(c->heat, 500.2, 1e-9);
}

TEST_F(MoveTest, HurtGaugeDecay) {
  struct Case {
    uint16_t action;
    double y;
    uint16_t opponentAction;
    float start;
    double decay;
  } cases[] = {
      {55, -10, 0, 10, 1.0}, {55, 0, 0, 10, 0.2},    {120, 0, 0, 10, 0.2},
      {0, 0, 0, 10, 0.075},  {0, -20, 0, 10, 0.075}, {55, 0, 96, 10, 0.075},
      {150, 0, 0, 10, 0},    {171, -5, 0, 10, 0},    {0, 0, 0, 0.05f, 0.05f},
  };
  for (const Case& k : cases) {
    c->action = k.action;
    c->y = k.y;
    o->action = k.opponentAction;
    c->hurtGauge = k.start;
    c->TimersTick();
    EXPECT_EQ(c->hurtGauge, static_cast<float>(k.start - k.decay)) << k.action << " y " << k.y;
  }
}

// Each positive countdown loses one per tick, while -3 and 0 are left as they are. Object hit-stop
// counts down here too. On the kFrameThrowImmune frame, throw immunity jumps to 27, and off it the
// countdown resumes.
TEST_F(MoveTest, CountdownsAndThrowImmunity) {
  datakit::PatternData shown = datakit::PatternSequence(20, {2, 2});
  shown.frames[1].flags = kFrameThrowImmune;
  datakit::PatternFileWrite(dir.path(), "testchr\\testchr.pat", {shown});
  c->PatternLoad();
  c->action = 20;
  c->hitStop = 2;
  c->throwImmune = 5;
  c->armorTimer = 2;
  c->noGuardTimer = 1;
  c->invulnTimer = -3;  // counts only while above 0
  c->markerHideTimer = 0;
  c->noKoTimer = 4;
  c->objectActive[0] = 1;
  c->objects[0].hitStop = 1;
  c->objectNext = 1;
  c->TimersTick();
  EXPECT_EQ(c->hitStop, 1);
  EXPECT_EQ(c->throwImmune, 4);
  EXPECT_EQ(c->armorTimer, 1);
  EXPECT_EQ(c->noGuardTimer, 0);
  EXPECT_EQ(c->invulnTimer, -3);
  EXPECT_EQ(c->markerHideTimer, 0);
  EXPECT_EQ(c->noKoTimer, 3);
  EXPECT_EQ(c->objects[0].hitStop, 0);
  c->frame = 1;
  c->TimersTick();
  EXPECT_EQ(c->throwImmune, 27);
  c->frame = 0;
  c->TimersTick();
  EXPECT_EQ(c->throwImmune, 26);
}

// The opponent's freeze counts down and holds hit-stop, armor, the hurt gauge and the multiplier
// timer. Heat is still clamped to 1000 (without starting max mode) and power to 0..3000, and the
// blink and combo timers still run.
TEST_F(MoveTest, TheOpponentsFreezeStopsTheTimersButStillClamps) {
  o->freezeOpponent = 2;
  c->hitStop = 4;
  c->armorTimer = 4;
  c->hurtGauge = 5;
  c->heat = 1200;  // set past the top by class code
  c->maxMode = 0;
  c->power = 3500;
  c->blinkCounter = 10;
  c->comboShownTimer = 3;
  c->multiplierDecayTimer = 7;
  c->TimersTick();
  EXPECT_EQ(o->freezeOpponent, 1);
  EXPECT_EQ(c->hitStop, 4);
  EXPECT_EQ(c->armorTimer, 4);
  EXPECT_EQ(c->hurtGauge, 5);
  EXPECT_EQ(c->multiplierDecayTimer, 7);
  EXPECT_EQ(c->heat, 1000);
  EXPECT_EQ(c->maxMode, 0);
  EXPECT_EQ(c->power, 3000);
  EXPECT_EQ(c->blinkCounter, 9);
  EXPECT_EQ(c->comboShownTimer, 2);
  c->power = -20;
  c->heat = -1;
  c->TimersTick();
  EXPECT_EQ(o->freezeOpponent, 0);
  EXPECT_EQ(c->power, 0);
  EXPECT_EQ(c->heat, 0);
}

// While the opponent is in action 60, the timer is reset to 900 and the step to 12. When the timer
// reaches 0, the next tick lowers the step and the multiplier by one and sets the timer to 15 ×
// step: 15 × 11 = 165.
TEST_F(MoveTest, ScoreMultiplierDecay) {
  c->scoreMultiplier = 3;
  o->action = 60;  // suffering: the multiplier is held
  c->TimersTick();
  EXPECT_EQ(c->multiplierDecayTimer, 900);
  EXPECT_EQ(c->multiplierDecayStep, 12);
  o->action = 0;
  for (int t = 0; t < 900; ++t) c->TimersTick();
  EXPECT_EQ(c->multiplierDecayTimer, 0);
  EXPECT_EQ(c->scoreMultiplier, 3);
  c->TimersTick();
  EXPECT_EQ(c->multiplierDecayStep, 11);
  EXPECT_EQ(c->scoreMultiplier, 2);
  EXPECT_EQ(c->multiplierDecayTimer, 165);
  // Nothing decays while the opponent guards or a round is not being fought.
  o->action = 199;
  c->TimersTick();
  o->action = 0;
  context->roundPhase = 1;
  c->TimersTick();
  context->roundPhase = 0;
  context->roundOver = 1;
  c->TimersTick();
  EXPECT_EQ(c->multiplierDecayTimer, 165);
  context->roundOver = 0;
  // Neither the step nor the multiplier goes below its floor.
  c->multiplierDecayTimer = 0;
  c->multiplierDecayStep = 1;
  c->scoreMultiplier = 0;
  c->TimersTick();
  EXPECT_EQ(c->multiplierDecayStep, 1);
  EXPECT_EQ(c->scoreMultiplier, 0);
  EXPECT_EQ(c->multiplierDecayTimer, 15);
  c->multiplierDecayTimer = 0;
  c->multiplierDecayStep = 0;
  c->TimersTick();
  EXPECT_EQ(c->multiplierDecayStep, 1);
}

// The blink counter counts down, and at 1 or below it restarts at 12600.
TEST_F(MoveTest, BlinkCounterAndComboDisplay) {
  struct Case {
    int32_t blink, blinkAfter;
  } cases[] = {{5, 4}, {1, 12600}, {0, 12600}, {-4, 12600}, {12600, 12599}};
  for (const Case& k : cases) {
    c->blinkCounter = k.blink;
    c->TimersTick();
    EXPECT_EQ(c->blinkCounter, k.blinkAfter) << k.blink;
  }
  c->comboShownTimer = 3;
  c->comboHits = 2;
  c->TimersTick();
  EXPECT_EQ(c->comboShownTimer, 3);  // held while the combo runs
  c->comboHits = 0;
  c->TimersTick();
  EXPECT_EQ(c->comboShownTimer, 2);
}

}  // namespace
