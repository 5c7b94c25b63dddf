// Plinto's normals, throws and specials at the moments that decide a fight:
// when they are armed, what they gain and cost, what they spawn, how they
// end, and where the throws hold and place the opponent.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/plinto/plinto_rig.h"

namespace {

using P = CharacterPlinto;

// Bits of the held input that Run and RunWhile take: up is pressed for one tick to try a jump
// cancel, and down is held so the crouching normals end crouched.
constexpr uint8_t kUpKey = 0x08;
constexpr uint8_t kDownKey = 0x04;
// Negative y is above the ground, so the air moves start 100 above it.
constexpr double kJumpHeight = -100;

class PlintoMovesTest : public PlintoRig {
 protected:
  void SetUp() override {
    PlintoRig::SetUp();
    Fresh();
  }
  // Each case calls this, so nothing carries over between cases. Fighters are rebuilt from the
  // given sequence durations, no hit is reported until a test sets hitOutcome, and the per-tick
  // armed record starts empty.
  void Fresh(const SequenceDurations& sequences = PlintoSequences()) {
    Fighters(sequences);
    Place();
    HitStandIn();
    hitOutcome = 0;
    armed.clear();
    // The camera's view, which the projectiles leave the fight outside of.
    context->viewRect = {80, 0, 400, 240};
    // Every effect slot is freed so that Effects and EffectSlots later count only what the case
    // itself spawned.
    for (int i = 0; i < kEffectSlotCount; ++i) context->EffectFree(i);
  }
  // Player 1 at x facing right with the opponent `gap` in front; both
  // still on the ground.
  void Place(double x = 240, double gap = 60) {
    // Velocities are cleared first so that a slide or recoil left from an earlier case does not
    // move the new placement.
    for (CharacterBase* c : slots) c->VelocityClear();
    // The base class takes the gap before x, the other way round from this method.
    ClassRigBase::Place(gap, x);
  }
  // Player 1 started in `id` as the selection starts it, the ticks counted
  // from here.
  void Start(uint16_t id, double y = 0) {
    CharacterPlinto& c = P1();
    c.y = y;
    c.ay = 0;
    // The sequence is restarted before the action is set. Tick counting and the armed record
    // restart after it, so Now() and ArmedTick() count from this start: the first tick run is tick
    // 1.
    c.SequenceRestart();
    c.InputBufferClear();
    c.action = id;
    CountFromHere();
    armed.clear();
  }
};

// --- Normals ---

TEST_F(PlintoMovesTest, EachNormalIsArmedOnItsFrameWithItsGainAndSound) {
  // armedTick is the tick the move first arms hits, power is what it gains from its start, sound
  // is heard on that tick, hits is how many are armed then, and end is the action it finishes in.
  struct Case {
    uint16_t id;
    int armedTick;
    int16_t power;
    uint8_t sound;
    int16_t hits;
    uint16_t end;
  } cases[] = {
      {200, 4, 5, 21, 1, 0},  {201, 4, 15, 20, 1, 0},   {202, 7, 15, 20, 1, 0}, {203, 7, 35, 20, 2, 0},
      {204, 4, 5, 21, 1, 3},  {205, 7, 13, 20, 1, 3},   {206, 7, 25, 20, 1, 3}, {207, 4, 5, 21, 1, 9},
      {208, 7, 13, 20, 1, 9}, {209, 7, 30, 20, 1, 9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    // Ids from 207 up are the air normals, so they start at jump height.
    const bool air = k.id >= 207;
    Start(k.id, air ? kJumpHeight : 0);
    const int16_t power = c.power;
    // The crouching ones end crouching while down is held.
    const int ticks = RunWhile(k.id, 200, k.end == 3 ? kDownKey : 0);
    EXPECT_EQ(ArmedTick(), k.armedTick);
    ASSERT_GE(armed.size(), static_cast<size_t>(k.armedTick));
    // armed holds one hit count per tick, with tick 1 at index 0. For example, 203 arms on tick 7,
    // so armed[6] must be 2.
    EXPECT_EQ(armed[static_cast<size_t>(k.armedTick) - 1], k.hits);
    // The power is taken before the start, so this difference is the whole gain over the move.
    EXPECT_EQ(c.power - power, k.power);
    EXPECT_TRUE(Sounded(k.armedTick, k.sound));
    EXPECT_EQ(c.action, k.end);
    EXPECT_GT(ticks, k.armedTick);
  }
}

// Each row is a normal, a reported outcome (3 a hit and 2 a guard, as the computer tests name
// them) and the action after up is pressed. An action equal to the id means no cancel: 202 on a
// hit stays, while 206 stays when guarded but jumps to 4 on a hit.
TEST_F(PlintoMovesTest, TheNormalsThatMayBeJumpedOutOf) {
  struct Case {
    uint16_t id;
    int32_t outcome;
    uint8_t airActions;
    uint16_t after;
  } cases[] = {
      {200, 2, 0, 4},   {201, 3, 0, 4},     {202, 3, 0, 202}, {204, 2, 0, 4},     {205, 2, 0, 4},
      {206, 2, 0, 206}, {206, 3, 0, 4},     {207, 2, 0, 14},  {208, 3, 1, 208},   {209, 2, 0, 14},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " outcome " << k.outcome);
    Fresh();
    CharacterPlinto& c = P1();
    Start(k.id, k.id >= 207 ? kJumpHeight : 0);
    c.airActions = k.airActions;
    hitOutcome = k.outcome;
    while (c.hitResult == 0 && Now() < 30) Run(1);
    ASSERT_EQ(c.hitResult, k.outcome);
    Run(1, kUpKey);
    EXPECT_EQ(c.action, k.after);
    // An air cancel into 14 spends the single air action. Row 208 starts with it already spent, so
    // it stays in 208.
    if (k.after == 14) {
      EXPECT_EQ(c.airActions, 1);
    }
  }
}

// Stand C's two hits may land on any frame up to 7, and a contact there
// still counts for a cancel; from frame 8 on the result stays.
TEST_F(PlintoMovesTest, StandCConnectsAnewUpToFrame7) {
  CharacterPlinto& c = P1();
  Start(P::kStandC);
  hitOutcome = 2;
  // Eight ticks bring the first hit: one of the two is spent and the guard result is kept.
  Run(8);
  EXPECT_EQ(c.hitResult, 2);
  EXPECT_EQ(c.hitsLeft, 1) << "the first of two hits";
  Run(1);  // onto frame 3: the result is cleared, the second hit lands
  EXPECT_EQ(c.hitsLeft, 0);
  hitOutcome = 0;
  while (c.frame < 7) Run(1);
  EXPECT_EQ(c.hitResult, 0);
  // The result is set by hand on frame 7 to show it survives the step to frame 8 rather than being
  // cleared.
  c.hitResult = 3;
  while (c.frame < 8) Run(1);
  EXPECT_EQ(c.hitResult, 3);
}

TEST_F(PlintoMovesTest, GroundNormalsSlideOnWithADashsMomentum) {
  struct Case {
    uint16_t id;
    uint8_t momentum;
    double vx;  // after three ticks from 1.0
  } cases[] = {{200, 1, 1.0 - 3 * 0.06}, {205, 1, 1.0 - 3 * 0.03}, {203, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    Start(k.id);
    c.vx = 1.0;
    c.groundDashes = k.momentum;
    Run(3);
    EXPECT_NEAR(c.vx, k.vx, 1e-12);
  }
}

// --- Throws ---

TEST_F(PlintoMovesTest, TheGroundThrowHoldsAndThrowsTheOpponentBehind) {
  // A 20 gap puts the opponent inside the throw's reach.
  Place(240, 20);
  Start(P::kThrow);
  Run(12);
  EXPECT_EQ(ArmedTick(), 6) << "live from the step onto frame 2 to the step off it";
  // The box is armed on three ticks, with the last of them on tick 6.
  EXPECT_EQ(std::count_if(armed.begin(), armed.end(), [](int16_t h) { return h > 0; }), 3);
  // Against a standing opponent in frame 2 it catches.
  Fresh();
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  Place(240, 20);
  Start(P::kThrow);
  // The throw connects on its seventh tick. The opponent is held 40 ahead at 280, turned to face
  // plinto, and frozen with 60 of hit-stop minus the tick already run.
  hitOutcome = 3;
  Run(7);
  EXPECT_EQ(c.action, P::kThrowHold);
  EXPECT_EQ(o.action, 107);
  EXPECT_EQ(o.x, 280);
  EXPECT_EQ(o.facing, -1);
  ExpectEffect(sfx::kSpark, {278, -58, 2, 1, kRequestNone});
  EXPECT_EQ(o.hitStop, 60 - 1);
  struct Place3 {
    int tick;
    double x;
    double y;
    uint16_t action;
  } places[] = {{3, 275, -57, 101}, {6, 261, -68, 103}, {9, 213, -88, kActionKnockDown}};
  CountFromHere();
  for (const Place3& p : places) {
    while (Now() < p.tick) Run(1);
    EXPECT_EQ(o.x, p.x) << p.tick;
    EXPECT_EQ(o.y, p.y) << p.tick;
    EXPECT_EQ(o.action, p.action) << p.tick;
  }
  EXPECT_EQ(o.facing, 1);
  EXPECT_EQ(o.knockbackX, -1.5);
  EXPECT_EQ(o.knockbackY, -1.0);
  EXPECT_DOUBLE_EQ(c.proration, 7500);
  // A drop of more than 1100 from 9999 shows the throw's damage landed.
  EXPECT_LT(o.life, 9999 - 1100);
  // The throw box never takes an airborne opponent.
  Fresh();
  Place(240, 20);
  // Even 5 above the ground counts as airborne, and the box never arms on such an opponent.
  P2().y = -5;
  Start(P::kThrow);
  Run(12);
  EXPECT_EQ(ArmedTick(), 0);
}

TEST_F(PlintoMovesTest, TheAirThrowSpinsElevenTimesAndDrivesTheOpponentDown) {
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  Place(240, 30);
  c.y = -80;
  o.y = -70;
  o.ay = 0;
  hitOutcome = 3;
  Start(P::kAirThrow, -80);
  SpawnsRecord();
  Run(4);
  ASSERT_EQ(c.action, P::kAirThrowHold);
  EXPECT_EQ(o.action, 100);
  EXPECT_EQ(o.x, 281);
  // The opponent is held 84 above plinto.
  EXPECT_EQ(o.y, -80 - 84);
  // Contacts stop being reported so that only the spin's scripted blow can cost life.
  hitOutcome = 0;
  CountFromHere();
  // Frames 0 and 1 (six ticks a pass) play eleven times; the effect comes
  // at the start of the third pass, the voice at each from the fourth.
  Run(66);
  EXPECT_EQ(c.frame, 2);
  ASSERT_EQ(SpawnsOf(P::kAirThrowEffect).size(), 1u);
  EXPECT_EQ(SpawnsOf(P::kAirThrowEffect)[0].tick, 13);
  int spins = 0;
  for (const Request& v : voices)
    if (v.id == plinto_profile::kVoiceSpin && v.tick > start) ++spins;
  // Only voices after the count restart at the catch are counted.
  EXPECT_EQ(spins, 8);
  EXPECT_EQ(o.life, 9999);
  Run(4);
  EXPECT_EQ(o.action, 69);
  EXPECT_EQ(o.knockbackX, -3.0);
  EXPECT_EQ(o.knockbackY, 3.0);
  EXPECT_LT(o.life, 9999);
  const int32_t once = o.life;
  // Plinto lands, and the life is still at the value taken right after the blow.
  RunWhile(P::kAirThrowHold, 300);
  EXPECT_EQ(c.action, kActionLanding);
  EXPECT_EQ(o.life, once) << "one blow only";

  // Missed, the throw becomes the jump C as that strikes.
  Fresh();
  Place(240, 30);
  P2().y = -70;
  Start(P::kAirThrow, -80);
  // After 9 ticks the whiffed throw is the jump C on frame 2, and the next tick arms its single
  // hit.
  Run(9);
  EXPECT_EQ(P1().action, P::kAirC);
  EXPECT_EQ(P1().frame, 2);
  Run(1);
  EXPECT_EQ(P1().hitsLeft, 1);
}

// --- Specials ---

TEST_F(PlintoMovesTest, TheProjectileThrowsCountTheirProjectiles) {
  struct Case {
    uint16_t id;
    std::vector<int> ticks;     // of each release
    std::vector<double> heights;
    // Moves 250 and 251 release once at tick 13, one low and one high. Move 252 releases both, at
    // ticks 13 and 25, and is the only one that costs heat: about 500 of the 1000.
    double heat;  // left of 1000
  } cases[] = {{250, {13}, {-20}, 1000}, {251, {13}, {-80}, 1000}, {252, {13, 25}, {-20, -80}, 500}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    c.heat = 1000;
    // Dust left from setup is freed so that the dust counted below is only this move's.
    for (int slot : EffectSlots(sfx::kDashDust)) context->EffectFree(slot);
    Start(k.id);
    SpawnsRecord();
    SpawnsFromHere();
    RunWhile(k.id);
    const std::vector<Spawn> shots = SpawnsOf(P::kShot);
    const std::vector<int> dust = EffectSlots(sfx::kDashDust);
    ASSERT_EQ(shots.size(), k.ticks.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].tick, k.ticks[i]);
      // Every release starts 35 ahead of plinto at 240.
      EXPECT_EQ(shots[i].x, 275);
      EXPECT_EQ(shots[i].y, k.heights[i]);
      EXPECT_EQ(shots[i].protect, 1);
    }
    // The count of projectiles out rises by one per release.
    EXPECT_EQ(c.projectileOut, static_cast<int32_t>(k.ticks.size()));
    EXPECT_NEAR(c.heat, k.heat, 5.0);
    EXPECT_EQ(c.action, kActionStand);
    // The dust by each release is protected like it, mirrored by height.
    ASSERT_EQ(dust.size(), k.ticks.size());
    for (size_t i = 0; i < dust.size(); ++i) {
      EXPECT_EQ(context->effectProtect[dust[i]], 1);
      // Only the high release's dust, at -80, is mirrored.
      EXPECT_EQ(context->effects[dust[i]].mirrored, k.heights[i] == -80 ? 1 : 0);
    }
  }
}

TEST_F(PlintoMovesTest, TheAirThrowsRecoilAndFallOrSkipToTheirEnd) {
  struct Case {
    uint16_t id;
    uint16_t object;
    // Each air release spawns its object 40 ahead, offset in height by dy, and pushes plinto back
    // at -0.5 with a fall acceleration of 0.025.
    double dy;
  } cases[] = {{265, 402, -60}, {266, 419, -40}, {267, 420, -40}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    const double heat = c.heat;
    Start(k.id, kJumpHeight);
    SpawnsRecord();
    SpawnsFromHere();
    Run(16);
    ASSERT_EQ(SpawnsOf(k.object).size(), 1u);
    EXPECT_EQ(SpawnsOf(k.object)[0].x, 280);
    EXPECT_EQ(SpawnsOf(k.object)[0].y, kJumpHeight + k.dy);
    EXPECT_EQ(c.projectileOut, 1);
    EXPECT_DOUBLE_EQ(c.vx, -0.5);
    EXPECT_DOUBLE_EQ(c.ay, 0.025);
    EXPECT_GT(c.heat, heat) << "no cost in the air";
    // Frames 7 and 8 play four times, then the fall.
    int loops = 0;
    uint16_t last = c.frame;
    while (c.action == k.id && Now() < 200) {
      Run(1);
      // A step from frame 8 back to frame 7 is one repeat. Three repeats after the first play make
      // the four plays.
      if (c.frame == 7 && last == 8) ++loops;
      last = c.frame;
    }
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(c.action, kActionFall);
  }
  // Landed in its late frames, it skips to frame 9 and falls at once.
  Fresh();
  CharacterPlinto& c = P1();
  Start(P::kAirShotA, -5);
  while (c.frame < 7) Run(1);
  // From 3 up, a fall speed of 6 crosses the ground within one tick.
  c.y = -3;
  c.vy = 6;
  Run(1);
  EXPECT_EQ(c.frame, 9);
  // Landing in the late frames puts y at the ground and skips to frame 9.
  EXPECT_EQ(c.y, 0);
  Run(1);
  EXPECT_EQ(c.action, kActionFall);
  // Down already, the fall gives way to the stand at once.
  Run(1);
  EXPECT_EQ(c.action, kActionStand);
}

TEST_F(PlintoMovesTest, TheStanceRemembersTheMoveItCatches) {
  struct Case {
    uint16_t frame;
    uint16_t opponentAction;
    int32_t remembered;
    uint16_t after;
  } cases[] = {{1, 203, 203, P::kStanceThrow}, {5, 208, 208, P::kStanceThrow}, {6, 201, 999, P::kStance}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frame);
    Fresh();
    CharacterPlinto& c = P1();
    CharacterPlinto& o = P2();
    Start(P::kStance);
    const int16_t power = c.power;
    while (c.frame < k.frame) Run(1);
    o.action = k.opponentAction;
    c.hitResult = kHitGuardPoint;
    Run(1);
    EXPECT_EQ(c.power - power, 35);
    EXPECT_EQ(c.rememberedAction, k.remembered);
    EXPECT_EQ(c.action, k.after);
    if (k.after != P::kStanceThrow) continue;
    // The opponent is frozen for 160 ticks, of which one has already run.
    EXPECT_EQ(c.freezeOpponent, 160 - 1);
    EXPECT_EQ(o.juggleFree, 1);
    EXPECT_TRUE(Sounded(Now(), sfx::kGuard));
    EXPECT_TRUE(Voiced(Now(), plinto_profile::kVoiceCatch));
    EXPECT_EQ(Effects(sfx::kSpark).size(), 1u);
    EXPECT_EQ(Effects(sfx::kBurstRing).size(), 1u);
  }
  // A later catch replaces the move; only a new fight forgets it.
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  // The stance from the last row is restarted at frame 0 so that a new catch can take effect.
  c.action = P::kStance;
  c.SequenceRestart();
  o.action = 205;
  c.hitResult = kHitGuardPoint;
  Run(1);
  EXPECT_EQ(c.rememberedAction, 205);
  // Reloading the character data resets the remembered move to the empty marker.
  c.DataLoad();
  EXPECT_EQ(c.rememberedAction, P::kNothingRemembered);
}

TEST_F(PlintoMovesTest, TheStanceThrowOnTheFrozenOpponent) {
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  Start(P::kStanceThrow);
  // The freeze is set by hand as the catch would set it, so the throw runs on a frozen opponent.
  c.freezeOpponent = 160;
  Run(9);
  EXPECT_EQ(o.action, kActionKnockDown);
  // The opponent is dropped at 213,-88, the same spot the ground throw leaves it.
  EXPECT_EQ(o.x, 213);
  EXPECT_EQ(o.y, -88);
  EXPECT_EQ(o.knockbackX, -0.8);
  EXPECT_EQ(o.knockbackY, -2.0);
  EXPECT_DOUBLE_EQ(c.proration, 7500);
  Run(21);
  // Thirty ticks in, plinto faces away, turned on frame 10.
  EXPECT_EQ(c.facing, -1) << "turned at frame 10";
  Run(30);
  EXPECT_TRUE(Sounded(33, sfx::kSwing));
  EXPECT_TRUE(Sounded(57, plinto::kSoundStamp));
  RunWhile(P::kStanceThrow);
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_EQ(c.facing, o.x < c.x ? -1 : 1) << "facing the opponent again";
}

TEST_F(PlintoMovesTest, TheCounterLeapsAndLandsOnFrame8) {
  CharacterPlinto& c = P1();
  Start(P::kCounter);
  SpawnsRecord();
  SpawnsFromHere();
  const int16_t power = c.power;
  Run(1);
  // The first tick arms three hits and gives 40 power.
  EXPECT_EQ(c.hitsLeft, 3);
  EXPECT_EQ(c.power - power, 40);
  Run(5);
  ASSERT_EQ(SpawnsOf(P::kCounterEffect).size(), 1u);
  EXPECT_EQ(SpawnsOf(P::kCounterEffect)[0].tick, 6);
  // The effect rides 25 below plinto's y, spawned on tick 6.
  EXPECT_EQ(SpawnsOf(P::kCounterEffect)[0].y, 25);
  Run(4);
  // On tick 10 the upward speed is still the full -3, with no gravity applied yet.
  EXPECT_DOUBLE_EQ(c.vy, -3.0 + 0.045 * 0);
  while (c.y < 0 && Now() < 300) Run(1);
  // Touching the ground puts the counter on frame 8, and it ends in a crouch.
  EXPECT_EQ(c.frame, 8);
  RunWhile(P::kCounter);
  EXPECT_EQ(c.action, kActionCrouch);
}

TEST_F(PlintoMovesTest, TheDivesGatherDiveAndLand) {
  struct Case {
    uint16_t id;
    int gatherPasses;
    double speed;
    int16_t hits;
  } cases[] = {{259, 2, 1.3, 1}, {260, 4, 1.5, 2}, {261, 6, 1.7, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    // Starting at 600 heat shows that only the EX dive, 261, pays (down below 200); the others
    // gain.
    c.heat = 600;
    Start(k.id, kJumpHeight);
    SpawnsRecord();
    SpawnsFromHere();
    Run(3 + 6 * k.gatherPasses);
    EXPECT_EQ(c.frame, 3);
    EXPECT_EQ(c.vy, 0) << "still gathering";
    Run(1);
    EXPECT_DOUBLE_EQ(c.vx, k.speed);
    EXPECT_DOUBLE_EQ(c.vy, k.speed);
    EXPECT_EQ(c.hitsLeft, k.hits);
    EXPECT_EQ(SpawnsOf(P::kDiveStart).size(), 1u);
    EXPECT_EQ(SpawnsOf(P::kDiveTrail).size(), 1u);
    if (k.id == 261) {
      EXPECT_LT(c.heat, 200) << "the EX cost, once";
    } else {
      EXPECT_GT(c.heat, 600);
    }
    while (c.y < 0 && Now() < 300) Run(1);
    // Touching the ground puts the dive on frame 7 with the landing sound.
    EXPECT_EQ(c.frame, 7);
    EXPECT_TRUE(Sounded(Now(), sfx::kLanding));
    RunWhile(k.id);
    EXPECT_EQ(c.action, k.id == 261 ? kActionCrouch : kActionStand);
  }
  // Guarded, 260 bounces off; a hit dives on.
  for (const int32_t outcome : {2, 3}) {
    Fresh();
    CharacterPlinto& c = P1();
    Start(P::kDiveB, kJumpHeight);
    // The run stops one tick into the dive. One tick of contact follows, then one more tick for
    // the result to act.
    Run(3 + 6 * 4 + 1);
    hitOutcome = outcome;
    Run(1);
    hitOutcome = 0;
    Run(1);
    EXPECT_EQ(c.action, outcome == 2 ? P::kBounce : P::kDiveB);
    if (outcome != 2) continue;
    Run(1);
    // A guarded dive bounces back at -0.6, spends the air action and the air dash, and clears its
    // result.
    EXPECT_DOUBLE_EQ(c.vx, -0.6);
    EXPECT_EQ(c.airActions, 1);
    EXPECT_EQ(c.airDashes, 1);
    EXPECT_EQ(c.hitResult, 0);
    RunWhile(P::kBounce, 300);
    EXPECT_TRUE(c.action == kActionFall || c.action == kActionLanding);
  }
}

TEST_F(PlintoMovesTest, TheRisingStrikes) {
  // 262 lunges and slows by 0.14 a tick.
  Start(P::kRisingA);
  Run(10);
  EXPECT_TRUE(Voiced(10, plinto_profile::kVoiceRising));
  // Ten ticks in, the lunge has already lost one step of 0.14 from its speed of 4.
  EXPECT_DOUBLE_EQ(P1().vx, 4.0 - 0.14);
  // 263 leaps on frame 4 and strikes again as soon as it lands.
  for (const uint16_t id : {P::kRisingB, P::kRisingEx}) {
    SCOPED_TRACE(id);
    Fresh();
    CharacterPlinto& c = P1();
    c.heat = 600;
    Start(id);
    Run(13);
    EXPECT_EQ(c.frame, 4);
    // On tick 13 the leap on frame 4 has had one tick of the 0.05 gravity.
    EXPECT_DOUBLE_EQ(c.vy, -1.5 + 0.05);
    EXPECT_LT(c.y, 0);
    while (c.y < 0 && Now() < 300) Run(1);
    // Touching the ground puts the move at the start of frame 8. The next tick is the landing
    // strike: 20 power and one hit.
    EXPECT_EQ(c.frame, 8);
    EXPECT_EQ(c.frameTimer, 0);
    const int16_t power = c.power;
    Run(1);
    EXPECT_EQ(c.power - power, 20) << "the landing strike";
    EXPECT_EQ(c.hitsLeft, 1);
    if (id == P::kRisingEx) {
      while (c.frame < 15) Run(1);
      Run(1);
      // On frame 15 the EX lunges again like 262. That lunge, with the second 263 phase, brings
      // its heat cost below 200 from the 600 it started with.
      EXPECT_DOUBLE_EQ(c.vx, 4.0 - 0.14);
      EXPECT_TRUE(Sounded(Now(), sfx::kLightSwing));
      EXPECT_LT(c.heat, 200);
    }
    RunWhile(id);
    EXPECT_EQ(c.action, kActionCrouch);
  }
}

}  // namespace
