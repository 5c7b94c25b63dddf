// Nuspa's normals, throws and dash attacks, and its specials: when each
// strikes and what it gains, the run's momentum and the lunges, the jump
// cancels by contact and form, the throws' windows, placements and damage
// by form, the dash strikes' runs, the rising strikes' landings, the ground
// bursts' places and the command grab's hold.
#include <gtest/gtest.h>

#include <vector>

#include "characters/nuspa/nuspa_rig.h"
#include "context/game_context.h"

namespace nuspa_test {
namespace {

class NuspaMovesTest : public NuspaRig {
 protected:
  void SetUp() override {
    NuspaRig::SetUp();
    HitStandIn();
  }
  // Player 1 in `id`, the opponent `gap` ahead on the ground.
  void StartAt(uint16_t id, double gap, double y = 0) {
    Start(id, 240, y);
    N(1).x = 240 + gap;
    // Clearing the recorded armings, spawns and forced outcome lets one test loop over many starts
    // without a case inheriting the last one's record.
    armed.clear();
    spawns.clear();
    hitOutcome = 0;
  }
};

// Each row runs one move out with the opponent 300 away. It checks the power gained, the tick the
// move is armed, the sound on that tick and the action it ends in. Air rows start at y -200.
TEST_F(NuspaMovesTest, EachNormalAndDashAttackStrikesOnItsFrame) {
  struct Row {
    uint16_t id;
    double y;
    int16_t power;
    uint8_t sound;
    int armedTick;
    uint16_t end;
  } rows[] = {
      // 208 strikes twice, on frames 1 and 5.
      {200, 0, 5, 21, 4, 0},     {201, 0, 15, 20, 4, 0},    {202, 0, 15, 20, 13, 0},   {203, 0, 35, 20, 7, 0},
      {204, 0, 5, 21, 4, 0},     {205, 0, 13, 20, 7, 0},    {206, 0, 25, 20, 7, 0},    {207, -200, 5, 21, 7, 9},
      {208, -200, 14, 20, 4, 9}, {209, -200, 30, 20, 7, 9}, {230, 0, 5, 21, 4, 0},     {231, 0, 10, 20, 7, 0},
      {232, 0, 25, 20, 13, 0},   {233, 0, 5, 21, 4, 3},     {234, 0, 5, 21, 7, 3},     {235, 0, 10, 21, 10, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    StartAt(r.id, 300, r.y);
    // The 500-tick cap keeps a move that never leaves its action from hanging the loop.
    RunWhile(r.id, 500);
    EXPECT_EQ(P1().power, r.power);
    EXPECT_EQ(ArmedTick(), r.armedTick);
    EXPECT_TRUE(Sounded(r.armedTick, r.sound));
    EXPECT_EQ(P1().action, r.end);
  }
  {
    SCOPED_TRACE("the jump C arms three hits; the air normals land at once");
    StartAt(209, 300, -200);
    // RunTo(2) plus one tick is the first tick of frame 2, where the jump C must hold three hits.
    RunTo(2);
    Run(1);
    EXPECT_EQ(P1().hitsLeft, 3);
    // One unit up and falling at 2 a tick, it crosses the ground next tick. That must end the
    // attack in the landing with y clamped to 0.
    P1().y = -1;
    P1().vy = 2;
    Run(1);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
}

TEST_F(NuspaMovesTest, TheRunsMomentumAndTheLunges) {
  CharacterNuspa& c = P1();
  {
    SCOPED_TRACE("a stand A out of the run slides until its speed is spent");
    StartAt(200, 300);
    // With the run flag set and 0.1 of speed, the slide sheds 0.03 a tick (0.1, 0.07, 0.04, 0.01),
    // and the flag stays while any speed is left.
    c.groundDashes = 1;
    c.vx = 0.1;
    Run(3);
    EXPECT_NEAR(c.vx, 0.01, 1e-12);
    EXPECT_EQ(c.groundDashes, 1);
    // Two more ticks stop the speed at 0 rather than below it, and only then is the run flag
    // cleared.
    Run(2);
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.groundDashes, 0);
    // Without the run flag, a leftover 0.5 is dropped on the first tick.
    StartAt(200, 300);
    c.vx = 0.5;
    Run(1);
    EXPECT_EQ(c.vx, 0) << "from a standstill it stands still";
  }
  {
    SCOPED_TRACE("the stand C brakes 0.095 a tick out of the run, then lunges at 1.0");
    // Six ticks of braking from 1.0 leave 1.0 - 6 × 0.095 = 0.43. The seventh tick starts the
    // lunge and reads 0.965, which is 0.035 under 1.0.
    StartAt(203, 300);
    c.groundDashes = 1;
    c.vx = 1.0;
    Run(6);
    EXPECT_NEAR(c.vx, 0.43, 1e-9);
    Run(1);
    EXPECT_NEAR(c.vx, 0.965, 1e-12);
  }
  {
    SCOPED_TRACE("the crouch C lunges through frames 3 and 4 three times at full speed");
    StartAt(206, 300);
    // The 27 ticks are nine three-tick frames: frames 0 to 2, then 3 and 4 three times. Frame 5
    // opens at 1.5, and one tick later the speed is 1.465, the same 0.035 lower.
    EXPECT_EQ(RunTo(5), 27);
    EXPECT_EQ(c.vx, 1.5);
    Run(1);
    EXPECT_NEAR(c.vx, 1.465, 1e-12);
    // Five ticks of the crouch C are left after that one.
    EXPECT_EQ(RunWhile(206), 5);
  }
  {
    SCOPED_TRACE("the dash attacks brake the run and leave a trail");
    StartAt(232, 300);
    // From 2.5, two ticks give 2.41, a brake of 0.045 a tick, and the run flag is already cleared.
    c.vx = 2.5;
    Run(2);
    EXPECT_NEAR(c.vx, 2.41, 1e-12);
    EXPECT_EQ(c.afterimageLength, 1);
    EXPECT_EQ(c.groundDashes, 0);
  }
}

TEST_F(NuspaMovesTest, JumpCancelsByContactAndForm) {
  struct Case {
    const char* name;
    uint16_t id;
    int32_t result;
    bool second;
    uint16_t after;  // 0: no jump
  } cases[] = {
      {"stand A on a guard", 200, kHitContact, false, 4},
      {"close B on a guard", 201, kHitContact, false, 0},
      {"close B on a hit", 201, kHitHit, false, 4},
      {"far B on a hit", 202, kHitHit, false, 4},
      {"stand C on a guard", 203, kHitContact, false, 4},
      {"crouch B on a guard", 205, kHitContact, false, 4},
      {"crouch C never", 206, kHitHit, false, 0},
      {"dash B on a hit", 231, kHitHit, false, 4},
      {"dash B not on a guard", 231, kHitContact, false, 0},
      {"jump A on a guard", 207, kHitContact, false, 14},
      {"dash down C on a guard", 235, kHitContact, false, 0},
      {"dash down C on a hit", 235, kHitHit, false, 14},
      {"dash down C on a guard in the second form", 235, kHitContact, true, 14},
  };
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The jump A starts in the air and the dash down C leaves the ground by frame 2, so their
    // cancels lead to the air jump, 14, instead of the ground jump, 4.
    const bool air = k.id == 207 || k.id == 235;
    StartAt(k.id, 300, k.id == 207 ? -200 : 0);
    // In the second form the dash down C also jumps on a guard, which the first form refuses.
    if (k.second) SecondFormPut(500);
    RunTo(k.id == 235 ? 2 : 1);
    if (air) {
      ASSERT_LT(c.y, 0);
    }
    // Each case forces the cancel's inputs: no air actions used, the stick held up and the contact
    // in hitResult. A single Body call then decides.
    c.airActions = 0;
    c.stickY = -1;
    c.hitResult = k.result;
    Body();
    EXPECT_EQ(c.action, k.after != 0 ? k.after : k.id);
    // A cancel that is taken must also leave hitResult cleared.
    if (k.after != 0) {
      EXPECT_EQ(c.hitResult, 0);
    }
  }
  {
    SCOPED_TRACE("the far B looks for its jump before it slides: the jump keeps the run's momentum");
    // The jump check comes before the slide, so the forward jump is taken with the run flag still
    // 1.
    StartAt(202, 300);
    RunTo(1);
    c.groundDashes = 1;
    c.vx = 0.01;
    c.stickY = -1;
    c.stickX = 1;
    c.hitResult = kHitHit;
    Body();
    EXPECT_EQ(c.action, kActionJumpForward);
    EXPECT_EQ(c.groundDashes, 1);
  }
}

TEST_F(NuspaMovesTest, TheGroundThrow) {
  CharacterNuspa& c = P1();
  CharacterBase& o = N(1);
  {
    SCOPED_TRACE("it reaches out on one tick only, for an opponent on the ground");
    // With the opponent 20 ahead on the ground, the throw is armed on tick 7 alone, and a miss
    // ends in the stand-up.
    StartAt(CharacterNuspa::kGroundThrow, 20);
    RunWhile(CharacterNuspa::kGroundThrow);
    EXPECT_EQ(ArmedTick(), 7);
    EXPECT_EQ(armed[7], 0);
    EXPECT_EQ(c.action, kActionStandUp);
    StartAt(CharacterNuspa::kGroundThrow, 20);
    // An opponent one unit above the ground is never reached.
    o.y = -1;
    RunWhile(CharacterNuspa::kGroundThrow);
    EXPECT_EQ(ArmedTick(), 0);
    o.y = 0;
  }
  // With a hit forced, two ticks into frame 2 the opponent is held in 103, at 240 + 25 = 265 and
  // 68 up.
  StartAt(CharacterNuspa::kGroundThrow, 20);
  hitOutcome = kHitHit;
  RunTo(2);
  Run(1);
  Run(1);
  EXPECT_EQ(c.action, CharacterNuspa::kGroundThrowHold);
  EXPECT_EQ(o.action, 103);
  EXPECT_EQ(o.x, 265);
  EXPECT_EQ(o.y, -68);
  // The expected loss is taken before the strike tick, then compared against the 9999 the opponent
  // starts with.
  const int32_t damage = Damage(900);
  RunTo(1);
  Run(1);
  EXPECT_EQ(o.life, 9999 - damage);
  EXPECT_GT(o.hitStop, 55);
  EXPECT_TRUE(Voiced(Now(), 0));
  // On frame 2 the release sends the opponent into 63 with knockback of 1.2 back and 1.0 up, and
  // the hold ends in the stand.
  RunTo(2);
  Run(1);
  EXPECT_EQ(o.action, 63);
  EXPECT_EQ(o.knockbackX, -1.2);
  EXPECT_EQ(o.knockbackY, -1.0);
  RunWhile(CharacterNuspa::kGroundThrowHold);
  EXPECT_EQ(c.action, kActionStand);
}

TEST_F(NuspaMovesTest, TheAirThrowAndItsDamageByForm) {
  CharacterNuspa& c = P1();
  CharacterBase& o = N(1);
  {
    SCOPED_TRACE("missed, it goes on as the jump C from frame 1");
    // Missed against an opponent at -80, the air throw carries on as the jump C from frame 1
    // rather than ending.
    StartAt(CharacterNuspa::kAirThrow, 30, -100);
    o.y = -80;
    RunWhile(CharacterNuspa::kAirThrow);
    EXPECT_EQ(c.action, CharacterNuspa::kJumpC);
    EXPECT_EQ(c.frame, 1);
    EXPECT_EQ(ArmedTick(), 3) << "armed as frame 1 comes, the opponent being in the air";
  }
  struct Case {
    const char* name;
    int32_t formTime;  // 0: the first form
    int32_t damage;
  } cases[] = {{"first form", 0, 1200}, {"second form", 1260, 1400}, {"the form runs out in the hold", 20, 1200}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartAt(CharacterNuspa::kAirThrow, 30, -100);
    // A form time of 20 runs out before the throw lands, so that case pays the first form's 1200.
    if (k.formTime > 0) SecondFormPut(k.formTime);
    o.y = -80;
    // Resetting the opponent's action and life keeps each case from starting on the previous
    // case's knockdown.
    o.action = kActionStand;
    o.life = 9999;
    hitOutcome = kHitHit;
    RunWhile(CharacterNuspa::kAirThrow);
    ASSERT_EQ(c.action, CharacterNuspa::kAirThrowHold);
    EXPECT_EQ(o.action, 103);
    // The hold sets the opponent 39 ahead of nuspa and 75 above.
    EXPECT_EQ(o.x, c.x + 39);
    EXPECT_EQ(o.y, c.y - 75);
    RunTo(2);
    EXPECT_EQ(o.action, 100);
    // Frames 3 and 4 six times, then the throw.
    Run(3 + 36 - 1);
    const int32_t damage = Damage(k.damage);
    Run(1);
    EXPECT_EQ(c.frame, 5);
    EXPECT_EQ(o.life, 9999 - damage);
    EXPECT_EQ(o.action, 63);
    // The throw also pushes nuspa back at -2.0 and sends out one blow burst.
    EXPECT_EQ(c.vx, -2.0);
    EXPECT_EQ(Objects(CharacterNuspa::kBlowBurst).size(), 1u);
    // It ends only by landing, its last two frames repeating.
    RunWhile(CharacterNuspa::kAirThrowHold, 2000);
    EXPECT_EQ(c.action, kActionLanding);
    EXPECT_EQ(c.y, 0);
  }
}

// --- Specials ---

TEST_F(NuspaMovesTest, TheDashStrikes) {
  CharacterNuspa& c = P1();
  {
    SCOPED_TRACE("close by, it runs until it is armed on frame 4, then strikes");
    // At 100 away, arming on frame 4 cuts the run short: 13 ticks reach frame 8, and one hit is
    // set.
    StartAt(254, 100);
    EXPECT_EQ(RunTo(8), 13);
    EXPECT_EQ(c.hitsLeft, 1);
  }
  {
    SCOPED_TRACE("far off it runs twice: the heat version pays twice");
    StartAt(255, 400);
    // At 400 away, heat of 1000 drops below 20 and two heat glows appear, one for each run paid
    // for. The 54 ticks are 18 three-tick frames before frame 10.
    c.heat = 1000;
    SpawnsRecord();
    EXPECT_EQ(RunTo(10), 3 * (8 + 10));
    EXPECT_LT(c.heat, 20);
    EXPECT_EQ(Effects(sfx::kHeatGlow).size(), 2u);
    Run(1);
    EXPECT_EQ(c.power, 35);
    EXPECT_EQ(SpawnsOf(CharacterNuspa::kStrikeBurst).size(), 1u);
    // The voice comes on tick 55, one tick after those 54.
    EXPECT_TRUE(Voiced(3 * 18 + 1, 2));
  }
  // The other variants set their hit count and the 2.5 run speed on the very first tick.
  for (const auto& [id, hits] : {std::pair{266, 2}, std::pair{269, 3}, std::pair{270, 1}}) {
    SCOPED_TRACE(id);
    StartAt(static_cast<uint16_t>(id), 400);
    Run(1);
    EXPECT_EQ(c.hitsLeft, hits);
    EXPECT_EQ(c.vx, 2.5);
  }
}

TEST_F(NuspaMovesTest, TheRisingStrikesLandByVariant) {
  CharacterNuspa& c = P1();
  // Each rising strike lands into its own landing action: 256 and 258 share 259, 272 goes to 274
  // and 277 to 278. The spark is spawned once on the way.
  for (const auto& [id, landing] : {std::pair{256, 259}, std::pair{258, 259}, std::pair{272, 274}, std::pair{277, 278}}) {
    SCOPED_TRACE(id);
    StartAt(static_cast<uint16_t>(id), 400);
    SpawnsRecord();
    RunWhile(static_cast<uint16_t>(id), 1000);
    EXPECT_EQ(c.action, landing);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(SpawnsOf(CharacterNuspa::kRisingSpark).size(), 1u);
    RunWhile(static_cast<uint16_t>(landing));
    EXPECT_EQ(c.action, kActionStand);
  }
  {
    SCOPED_TRACE("landed before frame 9, no spark");
    StartAt(257, 400);
    SpawnsRecord();
    // Forced down from frame 4, half a unit up and falling at 1, it lands into 259 before reaching
    // the frame that spawns the spark.
    RunTo(4);
    c.y = -0.5;
    c.vy = 1;
    Run(1);
    EXPECT_EQ(c.action, 259);
    EXPECT_TRUE(SpawnsOf(CharacterNuspa::kRisingSpark).empty());
  }
}

TEST_F(NuspaMovesTest, TheGroundBurstsByButtonAndVariant) {
  struct Case {
    uint16_t id;
    int distance;
    uint16_t launcher;
    uint16_t projectile;
  } cases[] = {{250, 60, 403, 406},  {251, 120, 403, 406}, {252, 180, 403, 406},
               {279, 60, 410, 411},  {280, 120, 410, 411}, {281, 180, 410, 411},
               {282, 60, 412, 413},  {283, 120, 412, 413}, {284, 180, 412, 413}};
  // The button sets the distance (60, 120 or 180 ahead), and the variant sets the launcher and its
  // projectile.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    StartAt(k.id, 400);
    SpawnsRecord();
    // By frame 5 there are exactly two spawns, the flash first and then the launcher. Both are on
    // the ground at 240 plus the distance, for example 300 in the 60 case.
    RunTo(5);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].id, CharacterNuspa::kGroundFlash);
    EXPECT_EQ(spawns[1].id, k.launcher);
    EXPECT_EQ(Objects(k.projectile).size(), 1u) << "the launcher sends its projectile up at once";
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(spawns[i].x, 240 + k.distance);
      EXPECT_EQ(spawns[i].y, 0);
      EXPECT_EQ(spawns[i].protect, 1);
    }
    // Every burst also sets the screen shake to 2.
    EXPECT_EQ(context->shakeAmplitude, 2);
  }
}

TEST_F(NuspaMovesTest, TheCommandGrabsHold) {
  CharacterNuspa& c = P1();
  CharacterBase& o = N(1);
  // Damage level 2, with heat zeroed before each strike tick, is what fixes the 9750 and 9257
  // below.
  context->damageLevel = 2;
  StartAt(CharacterNuspa::kCommandGrab, 25);
  hitOutcome = kHitHit;
  RunWhile(CharacterNuspa::kCommandGrab);
  ASSERT_EQ(c.action, CharacterNuspa::kCommandGrabHold);
  EXPECT_EQ(o.action, 107);
  // The numbers of a fresh combo at the normal damage, with no heat.
  RunTo(3);
  // Heat is zeroed on the tick before the strike so it cannot change the damage.
  c.heat = 0;
  Run(1);
  // The first strike takes 250 and puts the opponent in 108 at x 280. Its stop of over 1490 keeps
  // the opponent frozen through the hold.
  EXPECT_EQ(o.life, 9750);
  EXPECT_EQ(o.action, 108);
  EXPECT_EQ(o.x, 280);
  EXPECT_GT(o.hitStop, 1490);
  SpawnsRecord();
  RunTo(12);
  EXPECT_EQ(SpawnsOf(CharacterNuspa::kSparkSmall).size(), 1u);
  // Ninety more ticks reach tick 90 of frame 12 with the opponent still held. The next tick
  // releases: the stop drops to 0, another 493 life goes, proration reads 7000, and two blow
  // sparks face opposite ways from one x.
  Run(90);
  EXPECT_EQ(o.action, 108) << "held until tick 90 of frame 12";
  c.heat = 0;
  Run(1);
  EXPECT_EQ(o.hitStop, 0);
  EXPECT_EQ(o.life, 9257);
  EXPECT_DOUBLE_EQ(c.proration, 7000);
  EXPECT_EQ(o.action, 63);
  const std::vector<Spawn> blows = SpawnsOf(CharacterNuspa::kSparkBlow);
  ASSERT_EQ(blows.size(), 2u);
  EXPECT_EQ(blows[0].facing, 1);
  EXPECT_EQ(blows[1].facing, -1);
  EXPECT_EQ(blows[0].x, blows[1].x);
  RunWhile(CharacterNuspa::kCommandGrabHold);
  EXPECT_EQ(c.action, kActionStand);
  {
    SCOPED_TRACE("struck out of the hold, nuspa drops the opponent, whose stop ends with the hold");
    // The opponent is reset by hand because the first grab left it knocked down.
    StartAt(CharacterNuspa::kCommandGrab, 25);
    o.action = kActionStand;
    o.y = 0;
    o.vy = 0;
    o.hitStop = 0;
    hitOutcome = kHitHit;
    RunWhile(CharacterNuspa::kCommandGrab);
    RunTo(5);
    // Putting nuspa in action 50 mid-hold must move the opponent out of the 100 to 149 held range
    // and clear its stop.
    Enter(c, 50);
    Run(1);
    EXPECT_FALSE(o.action >= 100 && o.action < 150) << o.action;
    EXPECT_EQ(o.hitStop, 0);
  }
}

}  // namespace
}  // namespace nuspa_test
