// The class kit: a class that runs instead of hovering, hops back, switches
// its values by stance, reads a value at the moment of use, spends its
// momentum in the states it lists, installs another class's computer player
// and shares an ObjectRemove over arrays of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "character/cpu_player.h"
#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

// A class on bix's data with a run, a hop, two stances and its own arrays.
class KitCharacter : public CharacterCommon {
 public:
  static MovementValues Stance(int stance) {
    MovementValues v;
    v.forwardDash = ForwardDashFamily::Run;
    v.backStep = BackStepFamily::Hop;
    v.run.vx = 1.7;
    v.run.minTicks = 60;
    v.run.maxTicks = 100;
    v.run.brakeDecay = 0.06;
    v.jumpKeepsRunFacing = true;
    v.runJumps = true;
    v.jumpForwardVx = 0.7;
    v.jumpBackVx = -0.7;
    v.walkForwardVx = stance == 0 ? 0.7 : 0.5;
    v.jumpVy = stance == 0 ? -3.0 : -2.0;
    v.groundDashClearEvery.Add(kActionCrouch).Add(50, 58);
    v.groundDashClearFirst.Add(150, 155);
    return v;
  }

  // Air dashes that glide level, without gravity.
  static MovementValues LevelGlides() {
    MovementValues v = Stance(0);
    v.airDashAfterimage = 3;
    v.airDashExitAy = 0.03;
    return v;
  }

  KitCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, stances_[0]) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}

  // The selection's pieces, as a class's selection calls them.
  bool Dash(int16_t code, const DashRules& rules) { return DashSelect(code, rules); }
  bool Rows(std::span<const CommandRow> rows) { return CommandRowsTry(rows); }
  void Start(uint16_t id) { MoveStart(id); }

  void StanceSet(int stance) {
    this->stance = stance;
    MovementSet(stances_[stance]);
  }
  void Install(const CpuPlayer& player) { CpuInstall(player); }
  void ObjectRemove(int16_t index) override { ObjectRemoveClearing(*this, index, charge, owner); }
  void FightReset() override {
    FieldsClear(stance, level, charge, owner);
    CharacterCommon::FightReset();
  }

  int32_t stance = 0;
  int32_t level = 0;  // a walk grows faster with it
  int32_t flying = 0;
  int32_t charge[kSubObjectCount] = {};
  int32_t owner[kSubObjectCount] = {};
  int enters = 0;
  int leaves = 0;
  uint16_t lastLeft = 0;

 protected:
  // A normal that slides on a run's momentum (40) and a super whose flash
  // is placed by the class (41).
  bool ActionBody(Tick& tick) override {
    if (action == 40) {
      static constexpr NormalRow kSlide{.id = 40,
                                        .footing = Footing::RunMomentum,
                                        .strikeFrame = 1,
                                        .power = 5,
                                        .sound = sfx::kLightSwing,
                                        .clearBelow = 2,
                                        .momentumBraking = 0.5};
      NormalRun(tick, kSlide);
      return true;
    }
    if (action == 41) {
      if (FirstTick()) SuperFlash(tick, 2, 2000, kRequestNone, 23, -30);
      DefaultBody(tick);
      return true;
    }
    return false;
  }
  void CommonStateEnter(Tick&) override { ++enters; }
  void CommonStateStep(Tick&) override {
    // The walk speed read at the moment of use.
    stances_[2] = stances_[stance];
    stances_[2].walkForwardVx += 0.1 * level;
    MovementSet(stances_[2]);
  }
  void CommonStateLeft(uint16_t left, Tick&) override {
    ++leaves;
    lastLeft = left;
  }

 private:
  MovementValues stances_[4] = {Stance(0), Stance(1), Stance(0), LevelGlides()};
};

class ClassKitTest : public BixRig {
 protected:
  KitCharacter& Kit() {
    SequenceDurations s = BixSequences();
    s[kActionForwardDash] = std::vector<int32_t>(4, 7);
    s[kActionRunBrake] = std::vector<int32_t>(4, 10);
    s[kActionBackStep] = std::vector<int32_t>(14, 4);
    Fighters(s);
    Clear(0);
    auto* kit = new KitCharacter(&slots[1], context.get(), &graphics, &input, &sound, 0);
    slots[0] = kit;
    kit->DataLoad();
    kit->x = 240;
    kit->facing = 1;
    return *kit;
  }
  // Ticks until the kit character leaves `id`; the ticks taken.
  int Until(KitCharacter& k, uint16_t id, int limit = 2000) {
    int t = 0;
    while (k.action == id && t < limit) {
      Run(1);
      ++t;
    }
    return t;
  }
  void Start(KitCharacter& k, uint16_t id) {
    Enter(k, id);
    k.y = 0;
    k.vx = k.vy = k.ay = 0;
  }
};

TEST_F(ClassKitTest, TheRunLastsItsMinimumReleasedItsMaximumHeldThenBrakesToAStand) {
  KitCharacter& k = Kit();
  struct Case {
    int heldTicks;
    int brakesAfter;
  };
  for (const Case& c : {Case{0, 60}, Case{30, 60}, Case{1000, 100}}) {
    SCOPED_TRACE(c.heldTicks);
    Start(k, kActionForwardDash);
    int t = 0;
    while (k.action == kActionForwardDash && t < 400) {
      Run(1, t < c.heldTicks ? kInputRight : 0);
      ++t;
      if (k.action == kActionForwardDash) {
        EXPECT_EQ(k.vx, 1.7);
        EXPECT_EQ(k.groundDashes, 1);
      }
    }
    EXPECT_EQ(t, c.brakesAfter);
    ASSERT_EQ(k.action, kActionRunBrake);
    EXPECT_EQ(k.groundDashes, 1) << "the momentum lasts while the brake slides";
    int brake = 0;
    while (k.action == kActionRunBrake && brake < 100) {
      Run(1);
      ++brake;
    }
    // 1.7 spent at 0.06 a tick: the 29th tick comes to rest and stands.
    EXPECT_EQ(brake, 29);
    EXPECT_EQ(k.action, kActionStand);
    EXPECT_EQ(k.groundDashes, 0);
  }
}

TEST_F(ClassKitTest, AJumpOutOfTheRunCarriesItsMomentumAndItsFacing) {
  KitCharacter& k = Kit();
  struct Case {
    uint8_t stick;
    uint16_t jump;
    double vx;
    uint8_t momentumAfter;
  };
  const Case cases[] = {
      // Facing left: forward is the left of the screen.
      {kInputUp | kInputLeft, kActionJumpForward, 1.1, 0},
      {kInputUp, kActionJumpUp, 0.4, 0},
      {kInputUp | kInputRight, kActionJumpBack, -0.7, 1},  // the back jump keeps the flag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    Start(k, kActionForwardDash);
    Run(k.CurrentFrame().sprite.duration);  // past the first frame
    // Turned away from the opponent, the jump out of the run keeps facing on.
    k.facing = -1;
    Run(1, c.stick);
    ASSERT_EQ(k.action, c.jump);
    Run(2, c.stick);  // through the take-off frame's first tick
    Run(10);
    EXPECT_EQ(k.facing, -1);
    EXPECT_EQ(k.vx, c.vx);
    EXPECT_EQ(k.groundDashes, c.momentumAfter);
    Until(k, c.jump);
    Until(k, kActionFall);
    k.facing = 1;
    k.groundDashes = 0;
  }
}

TEST_F(ClassKitTest, TheHopBackStepTouchesDownOnceOnItsOwnFrame) {
  KitCharacter& k = Kit();
  Start(k, kActionBackStep);
  soundEffects.clear();
  const int frameTicks = k.CurrentFrame().sprite.duration;
  Run(2 * frameTicks);  // frame 2 begins on the next tick
  EXPECT_EQ(k.vx, 0);
  Run(1);
  EXPECT_EQ(k.vx, -1.8);
  EXPECT_DOUBLE_EQ(k.vy, -0.9 + 0.038);
  int t = 0;
  while (k.frame != 11 && t < 400) {
    Run(1);
    ++t;
  }
  EXPECT_EQ(k.y, 0);
  EXPECT_EQ(k.vx, 0);
  ASSERT_EQ(soundEffects.size(), 1u);
  EXPECT_EQ(soundEffects[0].id, sfx::kLanding);
  // The touch-down tick counts into frame 11; frames 11 to 13 play out on
  // the ground.
  EXPECT_EQ(Until(k, kActionBackStep), 3 * frameTicks - 1);
  EXPECT_EQ(k.action, kActionStand);
}

TEST_F(ClassKitTest, TheValueSetSwitchesAtRunTimeAndAValueIsReadAtItsUse) {
  KitCharacter& k = Kit();
  Start(k, kActionWalkForward);
  Run(1, kInputRight);
  EXPECT_EQ(k.vx, 0.7);
  k.StanceSet(1);
  Run(1, kInputRight);
  EXPECT_EQ(k.vx, 0.5) << "the walk in progress reads the new stance";
  k.level = 2;
  Run(1, kInputRight);
  EXPECT_DOUBLE_EQ(k.vx, 0.7);
  EXPECT_EQ(k.Movement().jumpVy, -2.0);
}

TEST_F(ClassKitTest, HooksSeeTheSharedStatesEnteredAndLeft) {
  KitCharacter& k = Kit();
  Start(k, 72);
  k.enters = k.leaves = 0;
  Run(3);
  EXPECT_EQ(k.enters, 1) << "once, on the first tick";
  EXPECT_EQ(k.leaves, 0);
  Until(k, 72);
  EXPECT_EQ(k.leaves, 1);
  EXPECT_EQ(k.lastLeft, 72);
}

TEST_F(ClassKitTest, TheListedStatesSpendTheMomentum) {
  KitCharacter& k = Kit();
  struct Case {
    uint16_t id;
    bool clears;
  };
  for (const Case& c : {Case{kActionCrouch, true}, Case{51, true}, Case{150, true}, Case{kActionWalkForward, false},
                        Case{kActionStand, false}}) {
    SCOPED_TRACE(c.id);
    Start(k, c.id);
    k.groundDashes = 1;
    k.ActionRun();
    EXPECT_EQ(k.groundDashes, c.clears ? 0 : 1);
  }
  // On the first tick only: a guard already under way keeps a new count.
  Start(k, 150);
  k.ActionRun();
  k.groundDashes = 1;
  k.ActionRun();
  EXPECT_EQ(k.groundDashes, 1);
}

// A player of another class reading the installing class's flying flag.
int passes = 0;
int flyingSeen = 0;
void FlyingPass(CharacterCommon& self, const CpuPlayer& player) {
  ++passes;
  flyingSeen = player.flying != nullptr ? *player.flying : -1;
  self.stickY = -1;
}

TEST_F(ClassKitTest, AnInstalledComputerPlayerRunsOverTheInstallingClassesFields) {
  KitCharacter& k = Kit();
  k.CpuThink();
  EXPECT_EQ(k.stickY, 0) << "with no player installed the input stays empty";
  passes = 0;
  k.Install(CpuPlayer{.pass = &FlyingPass, .flying = &k.flying});
  k.flying = 1;
  k.CpuThink();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(flyingSeen, 1);
  EXPECT_EQ(k.stickY, -1);
}

TEST_F(ClassKitTest, BixsComputerPlayerDrawsTheSameInAnotherClass) {
  KitCharacter& k = Kit();
  k.Install(bix::kCpuPlayer);
  P2().x = 400;
  // The same situation and the same generator: the same input and draws.
  auto think = [](CharacterBase& c) {
    c.x = 240;
    c.y = 0;
    c.facing = 1;
    c.action = kActionStand;
    c.cpuLevel = 4;
    host::Srand(77);
    c.CpuThink();
    return std::tuple(c.stickX, c.stickY, c.command, c.cpuPlan, c.cpuTimerA, host::Rand());
  };
  const auto kitResult = think(k);
  CharacterBix bix(&slots[1], context.get(), &graphics, &input, &sound, 0);
  bix.DataLoad();
  EXPECT_EQ(think(bix), kitResult);
}

TEST_F(ClassKitTest, ASharedObjectRemoveClearsTheClassesOwnArraysByName) {
  KitCharacter& k = Kit();
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = kObjectFollower;
  const int16_t slot = k.objectNext;
  k.ObjectSpawn(desc);
  k.charge[slot] = 5;
  k.owner[slot] = 6;
  k.charge[slot + 1] = 7;
  k.ObjectRemove(slot);
  EXPECT_EQ(k.objectActive[slot], 0);
  EXPECT_EQ(k.charge[slot], 0);
  EXPECT_EQ(k.owner[slot], 0);
  EXPECT_EQ(k.charge[slot + 1], 7) << "the other slots keep theirs";
  k.ObjectRemove(-1);  // out of range: nothing to clear, nothing breaks
  k.stance = 1;
  k.FightReset();
  EXPECT_EQ(k.stance, 0);
  EXPECT_EQ(k.charge[slot + 1], 0);
}

TEST_F(ClassKitTest, TheAirDashRulesOfAClass) {
  KitCharacter& k = Kit();
  SelectionTablesOpen();
  P2().x = 400;
  struct Row {
    double y;
    uint16_t from;
    DashRules rules;
    int16_t code;
    uint16_t started;  // 0: none
  };
  const DashRules usual{};
  const DashRules low{.airDashTowardHeight = -30};
  const DashRules freeOfJustGuard{.airJustGuardBlocks = false};
  const DashRules notFromRecovery{.airDashTowardExcept = kActionAirRecoverToward};
  const Row rows[] = {
      {-35, 0, usual, 1, 0},                           // toward needs 40 above the ground
      {-35, 0, low, 1, kActionAirDashForward},         // or the class's own height
      {-30, 0, low, 1, 0},
      {-60, kActionJustGuardAir, usual, 0, 0},         // the air just guard keeps both out
      {-60, kActionJustGuardAir, freeOfJustGuard, 0, kActionAirDashBack},
      {-60, kActionAirRecoverToward, notFromRecovery, 1, 0},  // and a class may keep one move out
      {-60, kActionAirRecoverToward, notFromRecovery, 0, kActionAirDashBack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.y << " from " << r.from << " code " << r.code);
    Enter(k, r.from);
    k.y = r.y;
    k.airDashes = 0;
    k.hitResult = 2;
    EXPECT_EQ(k.Dash(r.code, r.rules), r.started != 0);
    EXPECT_EQ(k.action, r.started != 0 ? r.started : r.from);
  }
}

TEST_F(ClassKitTest, AirOnlyRowsAndTheGravityALevelDashGivesBack) {
  KitCharacter& k = Kit();
  SelectionTablesOpen();
  const CommandRow rows[] = {{.first = 10, .last = 10, .ground = 250, .air = 250, .airOnly = true}};
  Enter(k, kActionStand);
  k.command = 10;
  EXPECT_FALSE(k.Rows(rows)) << "not on the ground";
  k.y = -50;
  EXPECT_TRUE(k.Rows(rows));
  EXPECT_EQ(k.action, 250);
  // Cut short, an air dash that holds the air without gravity (the level
  // glides) hands the move its exit gravity; a move started from elsewhere,
  // or out of a dash that falls on its own, keeps the gravity it has.
  k.StanceSet(3);
  for (const uint16_t from : {uint16_t{kActionAirDashForward}, uint16_t{kActionFall}}) {
    Enter(k, from);
    k.ay = 0;
    k.Start(207);
    EXPECT_EQ(k.ay, from == kActionAirDashForward ? 0.03 : 0) << from;
  }
  k.StanceSet(0);
  Enter(k, kActionAirDashForward);
  k.ay = 0;
  k.Start(207);
  EXPECT_EQ(k.ay, 0);
}

TEST_F(ClassKitTest, ANormalOnARunsMomentumAndAFlashPlacedByTheClass) {
  KitCharacter& k = Kit();
  // Out of a run the normal slides on, braking, and the momentum goes once
  // the speed is spent (a step into the negative first).
  Start(k, 40);
  k.vx = 1.2;
  k.groundDashes = 1;
  const double expected[] = {0.7, 0.2, -0.3, 0};
  for (double vx : expected) {
    k.ActionRun();
    k.frameTimer = 0;
    EXPECT_DOUBLE_EQ(k.vx, vx);
  }
  EXPECT_EQ(k.groundDashes, 0);
  // Without momentum it stands still.
  Start(k, 40);
  k.vx = 1.2;
  k.ActionRun();
  EXPECT_EQ(k.vx, 0);
  // The flash where the class puts it.
  for (int8_t facing : {1, -1}) {
    Start(k, 41);
    k.facing = facing;
    k.x = 300.7;
    k.power = 3000;
    context->EffectSlotsClear();
    k.ActionRun();
    ExpectEffect(69, {300 + 23.0 * facing, -30, 2, 1, 5});
    EXPECT_EQ(k.power, 1000);
  }
}

TEST_F(ClassKitTest, TheComputerPlayersPlanPieces) {
  KitCharacter& k = Kit();
  P2().x = 400;
  k.x = 240;
  k.facing = 1;
  // The jump plan: the stick's draw, then in the jump the air dash; a
  // class whose plan ends in the air dash drops it there.
  for (const bool ends : {false, true}) {
    Enter(k, kActionAirDashForward);
    k.cpuPlan = 4;
    RandomScript({{0, 2}});
    const cpu::JumpPlanStep step = cpu::JumpPlan(k, ends);
    ExpectAllDrawn();
    EXPECT_EQ(step, ends ? cpu::JumpPlanStep::Ended : cpu::JumpPlanStep::Stick);
    EXPECT_EQ(k.cpuPlan, ends ? 0 : 4);
    EXPECT_EQ(k.stickY, ends ? 0 : -1);
  }
  // The dash-in plans: tap forward while free, move on in the run, strike.
  struct Row {
    int32_t plan;
    uint16_t action;
    bool ends;
    int32_t planAfter;
    int16_t command;
    int button;  // -1: none
    int8_t stickY;
  };
  const Row rows[] = {
      {5, kActionStand, true, 5, 1, -1, 0},          {5, kActionForwardDash, true, 0, 99, -1, 0},
      {5, 60, false, 5, 99, -1, 0},                  {10, kActionStand, true, 10, 1, -1, 0},
      {10, kActionForwardDash, true, 11, 99, -1, 0}, {11, kActionForwardDash, true, 11, 99, 2, 0},
      {15, kActionForwardDash, true, 15, 99, 1, 1},  {15, kActionStand, false, 15, 99, -1, 0},
      {20, kActionStand, true, 20, 99, 0, 1},        {20, 204, true, 0, 99, -1, 0},
      {3, kActionStand, false, 3, 99, -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "plan " << r.plan << " in " << r.action);
    Enter(k, r.action);
    cpu::InputReset(k);
    k.cpuPlan = r.plan;
    EXPECT_EQ(cpu::DashPlans(k), r.ends);
    EXPECT_EQ(k.cpuPlan, r.planAfter);
    EXPECT_EQ(k.command, r.command);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(k.pressed[b], b == r.button ? 1 : 0) << b;
    EXPECT_EQ(k.stickY, r.stickY);
  }
  // A new walk: the first walk away may be of a length of its own.
  Enter(k, kActionStand);
  P2().x = 300;
  k.cpuTimerA = k.cpuTimerB = 0;
  RandomScript({{0, 100}, {5, 200}, {0, 100}, {7, 200}});
  cpu::Walk(k, cpu::WalkValues{.awayChance = 40, .awayWithin = 120, .towardChance = 70, .base = 60, .awayBase = 30},
            cpu::Measure(k));
  ExpectAllDrawn();
  EXPECT_EQ(k.cpuTimerB, 35);
  EXPECT_EQ(k.cpuTimerA, 67);
}

TEST(VelocityPolarSet, UsesTheGamesDegreeFactor) {
  ActorHead head;
  head.VelocityPolarSet(90, 2.2);
  // The factor is a hair below pi / 180: straight down still drifts forward.
  EXPECT_GT(head.vx, 0);
  EXPECT_LT(head.vx, 1e-6);
  EXPECT_DOUBLE_EQ(head.vy, std::sin(90 * 0.01745328888888889) * 2.2);
  EXPECT_LT(ActorHead::kDegree, std::numbers::pi / 180);
  head.VelocityPolarSet(180, 1);
  EXPECT_NEAR(head.vx, -1, 1e-12);
}

}  // namespace
