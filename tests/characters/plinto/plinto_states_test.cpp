// Plinto's class frame (constructor, fight reset, freed slots) and its
// states below 200 where they are its own: the walks, jumps and dashes on
// its values, the guards with their effect and counter, lying and getting
// up, the bursts, the air release and the frame-data states 178 and 180.
#include <gtest/gtest.h>

#include <vector>

#include "characters/plinto/plinto_rig.h"

namespace {

constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;
constexpr uint8_t kDown = 0x04;

class PlintoStatesTest : public PlintoRig {
 protected:
  void SetUp() override {
    PlintoRig::SetUp();
    Fighters(PlintoSequences());
  }
  // Player 1 at x facing right, the opponent far in front, both standing.
  void Place(double x = 240, double opponentX = 500) {
    P1().VelocityClear();
    ClassRigBase::Place(opponentX - x, x);
  }
};

// --- The class frame ---

TEST_F(PlintoStatesTest, TheConstructorAndEachFightStartClean) {
  CharacterBase* other = nullptr;
  CharacterPlinto fresh(&other, context.get(), &graphics, &input, &sound, 1);
  EXPECT_STREQ(fresh.dataName, "plinto");
  EXPECT_EQ(fresh.rememberedAction, CharacterPlinto::kNothingRemembered);
  EXPECT_EQ(fresh.projectileOut, 0);
  EXPECT_EQ(fresh.guardEffectOut, 0);
  const uint8_t opponents[kWinQuoteOpponentCount] = {1,    2,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                     9,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (int k = 0; k < kWinQuoteOpponentCount; ++k) EXPECT_EQ(fresh.winQuoteOpponents[k], opponents[k]) << k;

  CharacterPlinto& c = P1();
  c.rememberedAction = 203;
  c.projectileOut = 2;
  c.guardEffectOut = 1;
  c.debrisActive = 1;
  c.actionVarA = 4;
  c.objectVarA[7] = c.objectVarB[7] = c.objectVarC[7] = 5;
  c.DataLoad();
  EXPECT_EQ(c.rememberedAction, CharacterPlinto::kNothingRemembered);
  EXPECT_EQ(c.projectileOut, 0);
  EXPECT_EQ(c.guardEffectOut, 0);
  EXPECT_EQ(c.debrisActive, 0);
  EXPECT_EQ(c.actionVarA, 0);
  EXPECT_EQ(c.objectVarA[7] + c.objectVarB[7] + c.objectVarC[7], 0);
}

TEST_F(PlintoStatesTest, AFreedSlotClearsItsEntriesAndTheActionChangeTheScratch) {
  CharacterPlinto& c = P1();
  const int slot = ObjectPut(CharacterPlinto::kSlamEffect, 100, 0);
  c.objectVarA[slot] = 1;
  c.objectVarB[slot] = 2;
  c.objectVarC[slot] = 3;
  c.objectVarA[slot + 1] = 9;
  c.ObjectRemove(static_cast<int16_t>(slot));
  EXPECT_FALSE(Live(slot));
  EXPECT_EQ(c.objectVarA[slot] + c.objectVarB[slot] + c.objectVarC[slot], 0);
  EXPECT_EQ(c.objectVarA[slot + 1], 9);
  c.actionVarA = c.actionVarB = c.actionVarC = 1;
  c.SequenceRestart();
  EXPECT_EQ(c.actionVarA + c.actionVarB + c.actionVarC, 0);
}

// --- Movement on plinto's values ---

TEST_F(PlintoStatesTest, WalksAndJumpsOnPlintosValues) {
  CharacterPlinto& c = P1();
  Place();
  c.groundDashes = 1;
  Run(2, kRight);
  EXPECT_EQ(c.action, kActionWalkForward);
  EXPECT_DOUBLE_EQ(c.vx, 0.7);
  EXPECT_EQ(c.groundDashes, 0) << "walking spends a dash's momentum";
  Run(2, kLeft);
  EXPECT_DOUBLE_EQ(c.vx, -0.7);
  EXPECT_TRUE(voices.empty()) << "no footsteps";

  // The jumps crouch three frames, rise at a constant speed through frame 3
  // and take the dash's momentum when it is there.
  struct Case {
    uint16_t jump;
    uint8_t momentum;
    double vx;
  } cases[] = {{4, 0, 0}, {5, 0, 0.7}, {6, 0, -0.7}, {4, 1, 0.4}, {5, 1, 1.1}, {6, 1, -0.7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "jump " << k.jump << " momentum " << int{k.momentum});
    Place();
    Enter(c, k.jump);
    c.groundDashes = k.momentum;
    Run(9);
    EXPECT_EQ(c.frame, 3);
    EXPECT_EQ(c.y, 0) << "no take-off and no landing before frame 3";
    Run(1);
    EXPECT_DOUBLE_EQ(c.vy, -2.8);
    EXPECT_DOUBLE_EQ(c.ay, 0.043);
    EXPECT_DOUBLE_EQ(c.vx, k.vx);
    EXPECT_EQ(c.groundDashes, k.jump == 6 ? k.momentum : 0);
    Run(2);
    EXPECT_DOUBLE_EQ(c.vy, -2.8) << "no gravity during frame 3";
    Run(1);
    EXPECT_DOUBLE_EQ(c.vy, -2.8 + 0.043);
    EXPECT_TRUE(voices.empty()) << "no jump voice";
  }

  // An air jump while a dash's momentum lasts flies farther and spends it.
  Place();
  c.y = -80;
  Enter(c, kActionAirJumpForward);
  c.groundDashes = 1;
  Run(1);
  EXPECT_DOUBLE_EQ(c.vx, 1.1);
  EXPECT_EQ(c.groundDashes, 0);
}

TEST_F(PlintoStatesTest, TheForwardDashRisesUntilTheStickLetsItGo) {
  CharacterPlinto& c = P1();
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held forward" : "released");
    Place(100, 600);
    Enter(c, kActionForwardDash);
    CountFromHere();
    Run(9, held ? kRight : 0);
    EXPECT_EQ(c.y, 0);
    Run(1, held ? kRight : 0);
    EXPECT_DOUBLE_EQ(c.vx, 1.5);
    EXPECT_DOUBLE_EQ(c.vy, -1.5);
    EXPECT_TRUE(Sounded(10, sfx::kWhoosh));
    const int ticks = 10 + RunWhile(kActionForwardDash, 200, held ? kRight : 0);
    EXPECT_EQ(ticks, held ? 120 : 39);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_DOUBLE_EQ(c.vx, 0.5);
    EXPECT_DOUBLE_EQ(c.ay, 0.03);
  }
  // Its dust at the take-off, mirrored when it faces left.
  Place(400, 100);
  c.facing = -1;
  Enter(c, kActionForwardDash);
  const size_t before = Effects(sfx::kDashDust).size();
  Run(10, kLeft);
  ASSERT_EQ(Effects(sfx::kDashDust).size(), before + 1);
  EXPECT_EQ(Effects(sfx::kDashDust).back().mirrored, 1);
}

// Cut short in the air, the gravity-free dash hands its exit gravity on:
// a jump attack out of it comes down again.
TEST_F(PlintoStatesTest, AnAttackOutOfTheRisingDashComesDown) {
  SelectionTablesOpen();
  CharacterPlinto& c = P1();
  Place(100, 600);
  Enter(c, kActionForwardDash);
  Run(15, kRight);
  ASSERT_LT(c.y, 0);
  Run(1, kButtonB);
  EXPECT_EQ(c.action, CharacterPlinto::kAirB);
  EXPECT_DOUBLE_EQ(c.ay, CharacterPlinto::kForwardDashExitAy);
  Run(400);
  EXPECT_EQ(c.y, 0);
}

// Just-guarded out of the level air dash, the air just guard is answered
// at once, before its first tick has given the dash's missing gravity back:
// the attack still comes down, and the round can go on.
TEST_F(PlintoStatesTest, AnAttackOutOfAJustGuardAnsweredAtOnceComesDown) {
  SelectionTablesOpen();
  CharacterPlinto& c = P1();
  Place(200, 600);
  for (const uint16_t dash : {kActionAirDashForward, kActionForwardDash}) {
    SCOPED_TRACE(dash);
    c.y = -42;
    Enter(c, dash);
    Run(dash == kActionForwardDash ? 15 : 4, kRight);
    ASSERT_LT(c.y, 0);
    ASSERT_EQ(c.ay, 0);
    // The hit test's just guard, as it leaves it.
    c.action = kActionJustGuardAir;
    c.SequenceRestart();
    Run(1, kButtonB);
    ASSERT_EQ(c.action, CharacterPlinto::kAirB);
    EXPECT_GT(c.ay, 0);
    Run(600);
    EXPECT_EQ(c.y, 0);
    Place(200, 600);
  }
}

TEST_F(PlintoStatesTest, TheBackStepHopsLandsAndEndsCrouching) {
  CharacterPlinto& c = P1();
  Place(300, 500);
  Enter(c, kActionBackStep);
  CountFromHere();
  Run(8);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.frame, 2);
  Run(1);  // the step onto frame 3 launches it
  EXPECT_EQ(c.frame, 3);
  EXPECT_DOUBLE_EQ(c.vx, -1.8);
  EXPECT_DOUBLE_EQ(c.ay, 0.035);
  EXPECT_LT(c.y, 0);
  int airborne = 0;
  while (c.y < 0 && airborne < 200) {
    EXPECT_TRUE(c.frame == 3 || c.frame == 4) << "frames 3 and 4 loop in the air";
    Run(1);
    ++airborne;
  }
  EXPECT_EQ(c.frame, 5);
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.ay, 0) << "the landing stops every speed";
  EXPECT_TRUE(Sounded(Now(), sfx::kLanding));
  RunWhile(kActionBackStep);
  EXPECT_EQ(c.action, kActionCrouch);
}

// --- Guards ---

TEST_F(PlintoStatesTest, OneGuardEffectFollowsAWholeRunOfGuards) {
  CharacterPlinto& c = P1();
  Place();
  SpawnsRecord();
  Enter(c, 150);
  Run(1);
  ASSERT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect).size(), 1u);
  const Spawn first = SpawnsOf(CharacterPlinto::kGuardEffect)[0];
  EXPECT_EQ(first.x, 268);
  EXPECT_EQ(first.y, -56);
  EXPECT_EQ(first.protect, 1);
  EXPECT_EQ(first.blendMode, 0);
  EXPECT_EQ(c.guardEffectOut, 1);
  // A second guard and a crouching guard add none; the effect follows.
  Enter(c, 154);
  Run(1, kDown);
  EXPECT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect).size(), 1u);
  ASSERT_EQ(Objects(CharacterPlinto::kGuardEffect).size(), 1u);
  EXPECT_EQ(Obj(Objects(CharacterPlinto::kGuardEffect)[0]).y, -37);
  // Out of the guards it goes, and the next guard shows a new one.
  Enter(c, kActionStand);
  Run(1);
  EXPECT_TRUE(Objects(CharacterPlinto::kGuardEffect).empty());
  EXPECT_EQ(c.guardEffectOut, 0);
  c.y = -50;
  Enter(c, kActionAirGuard);
  Run(1);
  ASSERT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect).size(), 2u);
  EXPECT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect)[1].y, -50 - 67);
}

TEST_F(PlintoStatesTest, TheJustGuardsShowTheGuardEffectAfterTheirFlash) {
  struct Case {
    uint16_t id;
    double y;
    double effectY;
  } cases[] = {{168, 0, -56}, {169, 0, -37}, {170, -40, -40 - 67}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fighters(PlintoSequences());
    CharacterPlinto& c = P1();
    Place();
    c.y = k.y;
    SpawnsRecord();
    SpawnsFromHere();
    const size_t flashes = EffectSlots(sfx::kGuardFlash).size();
    Enter(c, k.id);
    Run(1);
    ASSERT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect).size(), 1u);
    EXPECT_EQ(SpawnsOf(CharacterPlinto::kGuardEffect)[0].y, k.effectY);
    // The ground just guards' flash comes first and does not take the
    // effect's protection.
    for (int slot : EffectSlots(sfx::kGuardFlash)) EXPECT_EQ(context->effectProtect[slot], 0);
    EXPECT_EQ(EffectSlots(sfx::kGuardFlash).size(), flashes + (k.id == 170 ? 0 : 1));
  }
}

// Only a marked standing or crouching guard answers: the air guard never
// does, and an unmarked guard ignores the buttons.
TEST_F(PlintoStatesTest, OnlyAMarkedGroundGuardAnswers) {
  struct Case {
    uint16_t id;
    int32_t mark;
    uint8_t button;
    uint16_t after;
  } cases[] = {{151, 1, kButtonB, 258}, {153, 1, kButtonC, 258}, {151, 0, kButtonA, 151}, {156, 1, kButtonA, 156},
               {151, 1, kButtonD, 151}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " mark " << k.mark);
    Fighters(PlintoSequences());
    CharacterPlinto& c = P1();
    Place();
    if (k.id == kActionAirGuard) c.y = -60;
    // The mark stands when the opponent's move (here its stand) is the one
    // remembered.
    c.rememberedAction = k.mark == 1 ? kActionStand : CharacterPlinto::kNothingRemembered;
    Enter(c, k.id);
    c.actionVarA = k.mark;
    const double powerBefore = c.power;
    Run(1, k.button | (k.id == 153 ? kDown : 0));
    EXPECT_EQ(c.action, k.after);
    if (k.after == CharacterPlinto::kCounter) {
      EXPECT_EQ(c.vx, 0) << "the counter starts still";
      EXPECT_GT(c.power, powerBefore) << "the guard's power came first";
    }
  }
}

// --- Lying, getting up, bursts and the frame-data states ---

TEST_F(PlintoStatesTest, LyingPlintoGetsUpAfterAHundredTicksOnAnyFrame) {
  struct Case {
    std::vector<int32_t> frames;
    int ticks;  // to the get-up
    uint16_t frameTimer;
  } cases[] = {{{40, 1, 1}, 101, 1}, {{1, 40, 1}, 104, 1}, {{1, 1, 1}, 9, 0}};
  for (const Case& k : cases) {
    SequenceDurations s = PlintoSequences();
    s[kActionLying] = k.frames;
    Fighters(s);
    CharacterPlinto& c = P1();
    Place();
    Enter(c, kActionLying);
    const int ticks = RunWhile(kActionLying);
    EXPECT_EQ(ticks, k.ticks);
    EXPECT_EQ(c.action, kActionGetUp);
    EXPECT_EQ(c.frameTimer, k.frameTimer) << "counted into the get-up";
    RunWhile(kActionGetUp);
    EXPECT_EQ(c.action, kActionStandUp);
  }
}

TEST_F(PlintoStatesTest, ThePowerBurstHoldsTheAirUntilFrame19) {
  CharacterPlinto& c = P1();
  Place();
  c.y = -100;
  c.power = 2500;
  Enter(c, kActionPowerBurst);
  Run(9);
  EXPECT_EQ(c.frame, 3);
  Run(1);
  EXPECT_DOUBLE_EQ(c.ay, 0.025);
  EXPECT_EQ(c.hitsLeft, 1);
  Run(14);
  EXPECT_EQ(c.frame, 8);
  Run(1);
  EXPECT_EQ(c.power, 1500);
  EXPECT_EQ(c.ay, 0);
  ExpectEffect(sfx::kBurstRing, {240, std::trunc(c.y) - 70, 2, 1, kRequestNone});
  const double held = c.y;
  Run(30);
  EXPECT_EQ(c.y, held) << "no gravity between the burst and frame 19";
  while (c.frame < 19) Run(1);
  const double vyBefore = c.vy;
  Run(1);
  EXPECT_DOUBLE_EQ(c.vy, vyBefore + 0.0) << "the tick's own gravity comes before the heavier fall";
  EXPECT_DOUBLE_EQ(c.ay, 0.035);
  RunWhile(kActionPowerBurst, 400);
  EXPECT_EQ(c.action, kActionLanding);
  EXPECT_EQ(c.y, 0);
}

TEST_F(PlintoStatesTest, TheAirReleaseEndsFacingTheOpponent) {
  CharacterPlinto& c = P1();
  Place(300, 200);  // the opponent behind
  c.y = -80;
  // Counts of hundredths (115, -255) whose times-0.01 and divided-by-100
  // values differ in the last place: the fall gets the former.
  c.vx = 1.1567;
  c.vy = -2.5512;
  c.heat = 600;
  Enter(c, kActionHeatReleaseAir);
  RunWhile(kActionHeatReleaseAir);
  EXPECT_EQ(c.action, kActionFall);
  EXPECT_EQ(c.facing, -1);
  EXPECT_EQ(c.vx, 115 * 0.01) << "kept in whole hundredths";
  EXPECT_EQ(c.vy, -255 * 0.01);
  EXPECT_DOUBLE_EQ(c.ay, 0.035);
}

TEST_F(PlintoStatesTest, TheSlowdownAndTheHopBack) {
  CharacterPlinto& c = P1();
  Place();
  Enter(c, kActionRunBrake);
  c.vx = 0.05;
  c.groundDashes = 1;
  Run(3);
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.groundDashes, 1) << "stopping does not spend the momentum";
  Run(1, 0x08 | kRight);  // up from frame 1 on
  EXPECT_EQ(c.action, kActionJumpForward);

  Place();
  Enter(c, kActionRunBrake);
  RunWhile(kActionRunBrake);
  EXPECT_EQ(c.action, kActionStand);

  // The hop back takes off as frame 3 begins, loops 3 and 4 in the air and
  // lands on frame 5.
  Place();
  Enter(c, kActionHopBack);
  CountFromHere();
  Run(9);
  EXPECT_EQ(c.frame, 3);
  EXPECT_DOUBLE_EQ(c.vy, -1.0);
  EXPECT_DOUBLE_EQ(c.vx, -0.5);
  while (c.y < 0 && Now() < 200) Run(1);
  EXPECT_EQ(c.frame, 5);
  EXPECT_TRUE(Sounded(Now(), sfx::kLanding));
  RunWhile(kActionHopBack);
  EXPECT_EQ(c.action, kActionStand);
}

}  // namespace
