// Dov's moves at the moments that decide a fight: the rush carried into its
// finish and the blow that lets the opponent go, the super mode's secret and
// its blow that grows with the timer, the secret of the free mode and its
// rising object, the ground throw's hold, the forward normals and their
// objects, the charged strikes, and the dashes and jumps of its own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/dov/dov_rig.h"

namespace dov_test {
namespace {

// Fixture over the dov rig that adds only Connect, which writes player 1's hit result directly so
// a test decides what contact the next frame sees.
class DovMovesTest : public DovRig {
 protected:
  // Player 1's body alone at the start of a frame: as a connection found by
  // the hit resolution would leave it.
  void Connect(int32_t result) { P1().hitResult = result; }
};

// Power 1000 is one level, and the flash two frames in spends it and freezes the opponent for 119
// ticks. A hit connected on frame 8 turns the rush into its finish and holds the opponent with a
// stop of at least 9990.
TEST_F(DovMovesTest, TheRushHoldsTheOpponentUntilTheFinishingBlowOnThe91stTickOfFrame15) {
  Start(CharacterDov::kRush1);
  CharacterDov& c = P1();
  CharacterDov& o = P2();
  c.power = 1000;
  o.x = 300;
  RunTo(2);
  Run(1);
  EXPECT_EQ(c.power, 0) << "the flash takes a level";
  EXPECT_EQ(c.freezeOpponent, 119);
  RunTo(8);
  Connect(kHitHit);
  Run(1);
  ASSERT_EQ(c.action, CharacterDov::kRushFinish1);
  EXPECT_EQ(o.action, CharacterDov::kHeldRushed);
  EXPECT_GE(o.hitStop, 9990);
  const int32_t lifeBefore = o.life;
  // Each of the first 90 ticks of frame 15 must still show the hold and some stop left, so the
  // slam can only come on the 91st tick.
  RunTo(15);
  for (int t = 0; t < 90; ++t) {
    Run(1);
    ASSERT_EQ(o.action, CharacterDov::kHeldRushed) << "tick " << t + 1 << " of frame 15";
    ASSERT_GT(o.hitStop, 0);
  }
  // Emptying the effect slots first means the single blow effect counted below can only have come
  // from this tick.
  context->EffectSlotsClear();
  Run(1);
  EXPECT_EQ(o.action, CharacterDov::kReactionSlammed);
  EXPECT_EQ(o.knockbackY, -4.0);
  EXPECT_LT(o.life, lifeBefore);
  const std::vector<EffectSlot> blow = Effects(CharacterDov::kEffectBlow);
  ASSERT_EQ(blow.size(), 1u);
  EXPECT_EQ(blow[0].pendingSound, CharacterDov::kSoundBlow);
  // Once the finish plays out, player 1 is back in action 0.
  RunWhile(CharacterDov::kRushFinish1);
  EXPECT_EQ(c.action, 0);
}

// Knocked out of the finish, dov drops the opponent from its held pose, and
// the stop the rush gave it (meant to last until the finishing blow) ends
// with the hold.
TEST_F(DovMovesTest, ARushKnockedOutOfItsFinishLetsTheOpponentGo) {
  // The finish starts directly with the opponent's hold and stop of 9999 set by hand, as the rush
  // would leave them.
  Start(CharacterDov::kRushFinish1);
  CharacterDov& c = P1();
  CharacterDov& o = P2();
  o.x = 300;
  o.action = CharacterDov::kHeldRushed;
  o.hitStop = 9999;
  Run(5);
  EXPECT_GT(o.hitStop, 9000) << "held for the finishing blow";
  // Entering action 50 on player 1 has to clear the opponent's stop and knock it down within the
  // very next tick.
  Enter(c, 50);  // struck by something of the opponent's
  Run(1);
  EXPECT_EQ(o.hitStop, 0);
  EXPECT_EQ(o.action, kActionKnockDown) << "dropped from the held pose";
}

// Each contact result restarts the rush, since Start resets the mode fields. A guard or a struck
// object on frame 8 sends the rush to frame 9 with its timer at 0 instead of into a finish.
TEST_F(DovMovesTest, AGuardedRushSkipsToItsRecovery) {
  for (int32_t result : {kHitContact, kHitStruckObject}) {
    Start(CharacterDov::kRush2);
    CharacterDov& c = P1();
    c.power = 2000;
    RunTo(8);
    Connect(result);
    Run(1);
    EXPECT_EQ(c.action, CharacterDov::kRush2);
    EXPECT_EQ(c.frame, 9);
    EXPECT_EQ(c.frameTimer, 0);
  }
}

// The loop ends when the action leaves the finish or after 3000 ticks. Each arrival at frame 15
// with its timer at 0 counts as a pass, which gives 1 + 12 = 13 passes.
TEST_F(DovMovesTest, TheLongerFinishesRepeatTheirLastFramesAndStrikeOnTheSeventhPass) {
  Start(CharacterDov::kRushFinish2);
  CharacterDov& c = P1();
  CharacterDov& o = P2();
  o.x = 300;
  o.action = CharacterDov::kHeldRushed;
  o.hitStop = 9999;
  int blowTick = -1;
  int passes = 0;
  for (int t = 0; t < 3000 && c.action == CharacterDov::kRushFinish2; ++t) {
    // The count is taken before the tick runs, so blowTick holds the passes counted when the slam
    // first shows. The expected 6 puts the blow before the seventh arrival at frame 15.
    if (c.frame == 15 && c.frameTimer == 0) ++passes;
    Run(1);
    if (blowTick < 0 && o.action == CharacterDov::kReactionSlammed) blowTick = passes;
  }
  EXPECT_EQ(c.action, 0);
  EXPECT_EQ(passes, 13) << "frames 15 and 16 play once and then twelve times more";
  EXPECT_EQ(blowTick, 6) << "the blow comes as the counter reaches 7";
  EXPECT_EQ(o.hitStop, 0);
}

// The same secret runs twice, with the mode timer at 0 and at 10000. Proration at 10000 and no
// combo hits keep the two runs scaled alike, and life 9999 leaves room for either blow.
TEST_F(DovMovesTest, TheSuperModeSecretsBlowGrowsWithTheTimerLeft) {
  int32_t lost[2] = {};
  int k = 0;
  for (int32_t timer : {0, 10000}) {
    Start(CharacterDov::kModeSecret);
    CharacterDov& c = P1();
    CharacterDov& o = P2();
    c.mode = CharacterDov::kModeSuper;
    o.x = 300;
    o.life = 9999;
    c.proration = 10000;
    c.comboHits = 0;
    RunTo(4);
    // One hit is left on frame 4 only because the opponent stands on the ground, which the next
    // test shows by contrast.
    EXPECT_EQ(c.hitsLeft, 1) << "it reaches an opponent on the ground";
    Connect(kHitHit);
    Run(1);
    ASSERT_EQ(c.action, CharacterDov::kModeSecretFinish);
    EXPECT_EQ(o.action, CharacterDov::kHeldCaught);
    RunTo(12);
    // The timer is set just before frame 12 runs, so the blow reads this value. The blow then
    // empties the timer and frees the opponent to be juggled.
    c.modeTimer = timer;
    const int32_t before = o.life;
    // ActionRun steps only player 1's action, so the life lost is this blow's alone.
    c.ActionRun();
    lost[k++] = before - o.life;
    EXPECT_EQ(o.action, CharacterDov::kReactionSlammed);
    EXPECT_EQ(o.juggleFree, 1);
    EXPECT_EQ(c.modeTimer, 0);
  }
  EXPECT_GT(lost[0], 0);
  EXPECT_NEAR(lost[1], 2 * lost[0], 1) << "5000 against 2500";
}

// With the opponent at y -30, frame 4 has no hit to give, and the 8000 left on the timer is still
// emptied on frame 5.
TEST_F(DovMovesTest, TheSuperModeSecretMissesAnAirborneOpponentAndSpendsTheMode) {
  Start(CharacterDov::kModeSecret);
  CharacterDov& c = P1();
  c.mode = CharacterDov::kModeSuper;
  c.modeTimer = 8000;
  P2().y = -30;
  RunTo(4);
  EXPECT_EQ(c.hitsLeft, 0);
  RunTo(5);
  Run(1);
  EXPECT_EQ(c.modeTimer, 0);
  RunWhile(CharacterDov::kModeSecret);
  // The mode moves to recovery one tick after the secret ends, not on the same tick.
  Run(1);
  EXPECT_EQ(c.mode, CharacterDov::kModeRecovery) << "once the secret is over the mode ends";
}

// The first tick spends all 3000 power and puts exactly one starter object on the ground line with
// the third flash sound.
TEST_F(DovMovesTest, TheFreeModeSecretLoopsWhileTheOpponentIsFrozenAndItsObjectStartsTheSuperMode) {
  Start(CharacterDov::kSecretSuper);
  CharacterDov& c = P1();
  c.power = 3000;
  Run(1);
  EXPECT_EQ(c.power, 0);
  const std::vector<int> starter = Objects(CharacterDov::kModeStarter);
  ASSERT_EQ(starter.size(), 1u);
  EXPECT_GT(Object(starter[0]).y, -1) << "on the ground line";
  EXPECT_EQ(Object(starter[0]).pendingSound, sfx::kSuperFlash3);
  EXPECT_EQ(Objects(CharacterDov::kModeStarter).size(), 1u);
  int ticks = 1;
  // The loop is capped at 2000 ticks. Until the super mode begins, player 1 must stay in the
  // secret on every tick, so no other action can cut in while the object freezes the opponent.
  while (c.mode != CharacterDov::kModeSuper && ticks < 2000) {
    Run(1);
    ++ticks;
    ASSERT_TRUE(c.action == CharacterDov::kSecretSuper || c.mode == CharacterDov::kModeSuper)
        << "the super cycles while its object keeps the opponent frozen";
  }
  // Entering the mode fills the timer to 10000, freezes the opponent at least 59 ticks more and
  // removes the starter.
  EXPECT_EQ(c.mode, CharacterDov::kModeSuper);
  EXPECT_EQ(c.modeTimer, 10000);
  EXPECT_GE(c.freezeOpponent, 59) << "a last freeze as the mode starts";
  EXPECT_TRUE(Objects(CharacterDov::kModeStarter).empty());
}

TEST_F(DovMovesTest, SpawnsOfOneTickCarryTheFieldsOfTheOneBefore) {
  // Placed facing left, the object keeps the dust's mirroring; the
  // launcher of a super keeps the flash's sound; a placement is kept on the
  // stage.
  Start(CharacterDov::kPlace, 600, 0, -1);
  CharacterDov& c = P1();
  c.actionVarC = 2;  // behind: 60 pixels to the right
  c.ActionRun();
  std::vector<int> placed = Objects(CharacterDov::kPlaced);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(Object(placed[0]).mirrored, 1);
  EXPECT_EQ(Object(placed[0]).x, 620);
  EXPECT_EQ(Object(placed[0]).y, -17);
  // The second half reuses c, since Start resets the same player 1. At frame 3 the level 2
  // launcher leaves one object with the second flash sound and 300 ticks of movement in freeze,
  // sets the mode to at work and spends all 2000 power.
  Start(CharacterDov::kLauncherSuper2);
  c.power = 2000;
  RunTo(3);
  c.ActionRun();
  const std::vector<int> launcher = Objects(CharacterDov::kLauncher2);
  ASSERT_EQ(launcher.size(), 1u);
  EXPECT_EQ(Object(launcher[0]).pendingSound, sfx::kSuperFlash2);
  EXPECT_EQ(Object(launcher[0]).movesInFreeze, 300);
  EXPECT_EQ(c.mode, CharacterDov::kModeAtWork);
  EXPECT_EQ(c.power, 0);
}

// The opponent stands 20 pixels ahead facing left. Three ticks reach frame 1, the only frame with
// a hit, and a connection there turns the throw into its hold.
TEST_F(DovMovesTest, TheGroundThrowCarriesTheOpponentOverAndDropsIt97PixelsBehind) {
  Start(CharacterDov::kGroundThrow);
  CharacterDov& c = P1();
  CharacterDov& o = P2();
  o.x = 260;
  o.facing = -1;
  Run(3);
  ASSERT_EQ(c.frame, 1);
  EXPECT_EQ(c.hitsLeft, 1) << "only on frame 1, and only a grounded opponent";
  Connect(kHitHit);
  Run(1);
  ASSERT_EQ(c.action, CharacterDov::kGroundThrowHold);
  RunTo(1);
  EXPECT_EQ(o.action, CharacterDov::kHeldOverhead);
  // On frame 1 of the hold the opponent is lifted to y -150. On frame 3 it is turned to face
  // opposite to dov.
  EXPECT_EQ(o.y, -150);
  RunTo(3);
  EXPECT_EQ(o.action, CharacterDov::kHeldDropped);
  EXPECT_EQ(o.facing, -c.facing);
  const int32_t before = o.life;
  RunTo(4);
  EXPECT_EQ(o.action, kActionGroundHitVariant);
  EXPECT_EQ(o.landingVariant, 1);
  // Dov stands at 240, so the drop lands the opponent at x 143 on the ground, takes life and
  // leaves dov's result at hit.
  EXPECT_EQ(o.x, c.x - 97);
  EXPECT_EQ(o.y, 0);
  EXPECT_LT(o.life, before);
  EXPECT_EQ(c.hitResult, kHitHit);
}

// Each normal starts facing left at x 240. Its first ActionRun changes the mode timer: A leaves
// 500 alone, C leaves 0 alone, and the super forward B takes 1000 from 500, leaving -500.
TEST_F(DovMovesTest, ForwardNormalsThrowTheirObjectBehindAndTheSuperModesPayWithTheTimer) {
  struct Case {
    uint16_t id;
    uint16_t object;
    int dx;
    int dy;
    int32_t timer;
    int32_t after;
  } cases[] = {
      {CharacterDov::kForwardA, CharacterDov::kForwardAObject, -28, -44, 500, 500},
      {CharacterDov::kForwardC, CharacterDov::kForwardCObject, -5, -61, 0, 0},
      {CharacterDov::kSuperForwardB, CharacterDov::kForwardBObject, -21, -63, 500, -500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, 0, -1);
    CharacterDov& c = P1();
    c.modeTimer = k.timer;
    c.ActionRun();
    EXPECT_EQ(c.modeTimer, k.after) << "nothing keeps it above 0";
    EXPECT_EQ(c.hitsLeft, 1);
    RunTo(2);
    c.ActionRun();
    const std::vector<int> spawned = Objects(k.object);
    ASSERT_EQ(spawned.size(), 1u);
    const SubObject& o = Object(spawned[0]);
    // Facing left, the offset is mirrored. Forward A's -28 puts its object at 240 + 28 = 268,
    // behind dov, facing left with blend mode 2.
    EXPECT_EQ(o.x, 240 - k.dx);
    EXPECT_EQ(o.y, k.dy);
    EXPECT_EQ(o.facing, -1);
    EXPECT_EQ(o.blendMode, 2);
  }
}

// Each case holds its key for its tick count, then runs until frame 6 or a change of action,
// capped at 200 ticks.
TEST_F(DovMovesTest, ACorrectlyChargedStrikeGoesIntoItsFollowUp) {
  struct Case {
    uint16_t id;
    uint8_t key;
    int heldTicks;
    uint16_t after;  // the action as frame 6 comes
  } cases[] = {
      {CharacterDov::kChargedA, 0x10, 31, CharacterDov::kChargedAFollow},
      {CharacterDov::kChargedA, 0x10, 30, CharacterDov::kChargedA},
      {CharacterDov::kChargedB, 0x20, 40, CharacterDov::kChargedBFollow},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " held " << k.heldTicks);
    Start(k.id);
    CharacterDov& c = P1();
    // A held 31 ticks goes into its follow-up but 30 ticks does not, so the charge must pass 30
    // ticks. The B follow-up comes in at y -100.
    Run(k.heldTicks, k.key);
    while (!(c.frame == 6 || c.action != k.id) && Now() < 200) Run(1);
    EXPECT_EQ(c.action, k.after);
    if (k.after == CharacterDov::kChargedBFollow) {
      EXPECT_EQ(c.y, -100) << "it comes down from above";
    }
  }
}

// The hop is checked one tick into frame 3. Mode 0 gives vx 2.5 and y -0.3, and mode 4 gives a
// faster, flatter 3.2 and -0.25; either way it ends crouching within 500 ticks.
TEST_F(DovMovesTest, TheHopDashCarriesAnAirJumpOnceAndTheSuperModeFliesFlatter) {
  struct Case {
    int32_t mode;
    double vx;
    double vy;
  } hops[] = {{0, 2.5, -0.3}, {4, 3.2, -0.25}};
  for (const Case& k : hops) {
    Start(kActionForwardDash);
    CharacterDov& c = P1();
    c.mode = k.mode;
    c.modeTimer = 5000;
    RunTo(2);
    Run(1);
    EXPECT_EQ(c.vx, k.vx);
    EXPECT_NEAR(c.y, k.vy, 1e-9);
    int ticks = 0;
    while (c.action == kActionForwardDash && ticks < 500) {
      Run(1);
      ++ticks;
    }
    EXPECT_EQ(c.action, kActionCrouch) << "the hop ends crouching";
  }
  struct Jump {
    uint16_t id;
    uint8_t dashes;
    double vx;
    uint8_t dashesAfter;
  } jumps[] = {{kActionAirJumpForward, 1, 1.1, 0},
               {kActionAirJumpUp, 1, 0.4, 0},
               {kActionAirJumpBack, 1, -0.7, 0},
               {kActionAirJumpForward, 2, 0.7, 2}};
  for (const Jump& k : jumps) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, -40);
    CharacterDov& c = P1();
    c.groundDashes = k.dashes;
    c.ActionRun();
    EXPECT_EQ(c.vx, k.vx);
    EXPECT_EQ(c.groundDashes, k.dashesAfter);
  }
}

// Each normal connects on frame 1, and up is held on the next tick. The row says whether that tick
// jumps: far B, crouch B and forward A need a full hit while a contact does not do, and stand C,
// forward B and forward C keep their action even on a hit.
TEST_F(DovMovesTest, TheNormalsJumpOutOnTheContactTheirRowAsksFor) {
  constexpr uint8_t kUp = 0x08;
  struct Case {
    uint16_t id;
    int32_t result;
    bool jumps;
  } cases[] = {
      {CharacterDov::kStandA, kHitContact, true},   {CharacterDov::kCloseB, kHitContact, true},
      {CharacterDov::kFarB, kHitContact, false},    {CharacterDov::kFarB, kHitHit, true},
      {CharacterDov::kStandC, kHitHit, false},      {CharacterDov::kCrouchA, kHitContact, true},
      {CharacterDov::kCrouchB, kHitContact, false}, {CharacterDov::kCrouchB, kHitHit, true},
      {CharacterDov::kCrouchC, kHitHit, true},      {CharacterDov::kForwardA, kHitContact, false},
      {CharacterDov::kForwardA, kHitHit, true},     {CharacterDov::kForwardB, kHitHit, false},
      {CharacterDov::kForwardC, kHitHit, false},    {CharacterDov::kSuperForwardA, kHitContact, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    CharacterDov& c = P1();
    RunTo(1);
    Connect(k.result);
    Run(1, kUp);
    EXPECT_EQ(c.action, k.jumps ? uint16_t{kActionJumpUp} : k.id);
  }
  // Up on the tick the far B would call out: the jump takes the tick, and
  // the call stays unsaid; without up it comes.
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up held" : "no stick");
    Start(CharacterDov::kFarB);
    CharacterDov& c = P1();
    RunTo(9);
    Connect(kHitHit);
    // Emptying the voice requests first means only this tick's requests are searched for the
    // finishing call.
    voices.clear();
    Run(1, up ? kUp : 0);
    EXPECT_EQ(c.action, up ? uint16_t{kActionJumpUp} : uint16_t{CharacterDov::kFarB});
    const bool called = std::any_of(voices.begin(), voices.end(),
                                    [](const Request& r) { return r.id == CharacterDov::kVoiceFinish; });
    EXPECT_EQ(called, !up);
  }
}

TEST_F(DovMovesTest, TheBackHopKeepsFallingByItsConstantOnceDown) {
  // Frame 4 long enough for the hop to come down in it.
  Sequences s = DovSequences();
  s[kActionBackStep] = {1, 1, 1, 1, 20, 1, 1, 5, 5};
  Fighters(s);
  Start(kActionBackStep);
  CharacterDov& c = P1();
  for (int t = 0; t < 200 && c.frame < 7; ++t) Run(1);
  ASSERT_EQ(c.action, kActionBackStep);
  ASSERT_EQ(c.frame, 7) << "it came down on its landing frame";
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.vy, 0);
  // Ten ticks on the ground leave y at 0 but vy at 0.4, so the fall speed keeps building. Only the
  // crouch that follows clears it.
  Run(10);
  EXPECT_EQ(c.y, 0) << "the ground holds it up";
  EXPECT_NEAR(c.vy, 0.4, 1e-9);
  RunWhile(kActionBackStep);
  EXPECT_EQ(c.action, kActionCrouch);
  Run(1);
  EXPECT_EQ(c.vy, 0) << "crouching stills it";
}

}  // namespace
}  // namespace dov_test
