// Jask's supers: the charge each completes at its own frame, the flashes,
// where each puts its pieces, the top super's rockets and the falls they
// arm, the multi-shot supers' shots and guard, and the secret hold with
// its blow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/jask/jask_rig.h"
#include "context/game_context.h"

namespace jask_test {
namespace {

class JaskSupersTest : public JaskRig {
 protected:
  // A super at full power with no passive point in the way.
  void StartSuper(uint16_t id, double x = 240.5, int8_t facing = 1) {
    // The super starts at y 0, so every expected position below is measured from the ground.
    Start(id, x, 0, facing);
    P1().power = 3000;
    // With power at 3000 and this counter far below zero, the power left after the flash is
    // exactly 3000 minus the super's cost.
    P1().powerTickCounter = -100000;
  }
};

TEST_F(JaskSupersTest, EachChargingSuperResumesAtItsFrameAndFlashes) {
  struct Case {
    uint16_t id;
    int ticks;  // of charge from an empty meter
    uint16_t resume;
    uint16_t flash;
    int16_t cost;
    uint16_t effect;
    int dx;
    int dy;
    uint8_t sound;
    int32_t darken;
    int16_t hits;
  } cases[] = {
      {300, 100, 8, 13, 1000, 68, 0, -100, 19, 3, 5},  {301, 100, 7, 13, 2000, 69, 0, -100, 5, 3, 5},
      {302, 100, 7, 13, 3000, 70, 0, -43, 64, 164, 0}, {303, 100, 8, 13, 1000, 68, 0, -100, 19, 3, 5},
      {304, 67, 8, 9, 2000, 69, -14, -64, 5, 3, 5},    {305, 100, 7, 9, 3000, 70, 0, -43, 64, 3, 0},
      {309, 67, 8, 9, 2000, 69, -14, -64, 5, 3, 0},    {312, 67, 8, 13, 1000, 68, -14, -64, 19, 3, 0},
      {313, 67, 8, 9, 2000, 69, -14, -64, 5, 3, 0},    {314, 100, 7, 8, 3000, 70, 0, -43, 64, 164, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    StartSuper(k.id);
    // The charge is counted from frame 3, the frame the multi-shot test also treats as the
    // charge's first.
    RunTo(3);
    int charged = 0;
    // The cap of 300 makes a super that never reaches its resume frame fail on the tick count
    // instead of looping forever.
    while (P1().frame != k.resume && charged < 300) {
      Run(1);
      ++charged;
    }
    EXPECT_EQ(charged, k.ticks);
    // The private meter must be back at zero once the charge completes.
    EXPECT_EQ(P1().privateMeter, 0);
    RunTo(k.flash);
    // One tick past the flash frame, so the flash's cost, freeze and effect have all been applied.
    Run(1);
    EXPECT_EQ(P1().power, 3000 - k.cost);
    EXPECT_EQ(P1().freezeOpponent, 119);
    EXPECT_EQ(P1().darkenFrames, context->DrawnFrames(k.darken));
    // Expected positions use x 240, not StartSuper's 240.5. For example, case 304 (dx -14, dy -64)
    // expects the effect at (226, -64).
    ExpectEffect(k.effect, {240.0 + k.dx, double(k.dy), 2, 1, k.sound});
    // Sound 37 is expected only with the 3000-cost supers: 302, 305 and 314.
    EXPECT_EQ(Sounded(Now(), 37), k.cost == 3000);
    // A hits value of 0 means hitsLeft is not checked for that super.
    if (k.hits > 0) {
      EXPECT_EQ(P1().hitsLeft, k.hits);
    }
  }
}

TEST_F(JaskSupersTest, EachChargingSuperPutsOutItsPieces) {
  struct Case {
    uint16_t id;
    uint16_t piece;
    double x;
    double y;
    int32_t protect;
    int32_t movesInFreeze;
    int voice;  // -1: none
  } cases[] = {
      {300, CharacterJask::kChargeWave, 315, 0, 0, 0, 29}, {301, CharacterJask::kRiser, 280, -40, 1, 0, -1},
      {302, CharacterJask::kQuakeMaker, 240, 0, 1, 1, -1}, {303, CharacterJask::kDiver, 240, -110, 1, 0, -1},
      {304, CharacterJask::kPillar, 300, 0, 1, 0, -1},     {309, CharacterJask::kFieldMaker, 240, 0, 1, 0, 18},
      {312, CharacterJask::kRoller, 270, 0, 1, 0, 17},     {313, CharacterJask::kBurster, 240, -60, 1, 0, 15},
      {314, CharacterJask::kRain, 240, 0, 1, 0, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    StartSuper(k.id);
    // Setting frame 7 directly skips the charge timed in the test above, so only the piece's spawn
    // is awaited.
    P1().frame = 7;
    SpawnsRecord();
    SpawnsFromHere();
    while (SpawnsOf(k.piece).empty() && Now() < 600) Run(1);
    ASSERT_FALSE(SpawnsOf(k.piece).empty());
    const Spawn s = SpawnsOf(k.piece)[0];
    EXPECT_EQ(s.x, k.x);
    EXPECT_EQ(s.y, k.y);
    EXPECT_EQ(s.protect, k.protect);
    EXPECT_EQ(s.movesInFreeze, k.movesInFreeze);
    EXPECT_EQ(s.blendMode, 2);
    // The voice may follow the piece by up to 12 ticks.
    if (k.voice >= 0) {
      while (!Voiced(Now(), k.voice) && Now() < s.tick + 12) Run(1);
      EXPECT_TRUE(Voiced(Now(), k.voice));
    }
  }
  // The pillars come three together with the blast behind them.
  StartSuper(304);
  P1().frame = 7;
  SpawnsRecord();
  SpawnsFromHere();
  RunTo(13);
  Run(1);
  std::vector<std::pair<double, double>> pillars;
  for (const Spawn& s : SpawnsOf(CharacterJask::kPillar)) pillars.emplace_back(s.x, s.y);
  // The first pillar is at 300. The other two sit 15 to each side, one 10 lower and one 10 higher.
  EXPECT_EQ(pillars, (std::vector<std::pair<double, double>>{{300, 0}, {285, 10}, {315, -10}}));
  // There is a single blast, placed at the first pillar's x.
  ASSERT_EQ(SpawnsOf(CharacterJask::kDiverBlast).size(), 1u);
  EXPECT_EQ(SpawnsOf(CharacterJask::kDiverBlast)[0].x, 300);
}

TEST_F(JaskSupersTest, TheTopSuperThrowsSixRocketsAndArmsFallsThatComeLongAfter) {
  // Both facings are run, because rocket and fall positions mirror with the facing.
  for (const int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    StartSuper(305, 320.5, facing);
    P1().frame = 7;
    SpawnsRecord();
    SpawnsFromHere();
    RunWhile(305, 1000);
    const std::vector<Spawn> rockets = SpawnsOf(CharacterJask::kRocket);
    ASSERT_EQ(rockets.size(), 6u) << "one for each pass through frame 13";
    // The rocket is 10 ahead of x 320: 330 facing right, 310 facing left.
    EXPECT_EQ(rockets[0].x, 320 + 10 * facing);
    EXPECT_EQ(rockets[0].y, -55);
    EXPECT_EQ(P1().fallCount, 6);
    EXPECT_EQ(P1().fallSide, facing);
    // The first falls 600 ticks after the last pass, the rest 180 apart,
    // each where its draw puts it beside jask.
    const int armed = rockets.back().tick;
    // The scripted draws decide where the falls land. Facing right, the first fall lands at 320 -
    // 192 + 120 = 248 and the second at 9. Facing left, they land at 632 and 393.
    Script({{0, 240}, {239, 240}, {120, 240}, {1, 240}, {2, 240}, {3, 240}});
    while (SpawnsOf(CharacterJask::kFalling).size() < 6 && Now() < armed + 2000) Run(1);
    const std::vector<Spawn> falls = SpawnsOf(CharacterJask::kFalling);
    ASSERT_EQ(falls.size(), 6u);
    EXPECT_EQ(falls[0].tick, armed + 600);
    // The sixth fall comes 600 + 5 * 180 = 1500 ticks after the last rocket.
    EXPECT_EQ(falls[5].tick, armed + 600 + 5 * 180);
    EXPECT_EQ(falls[0].x, 320 - 192 * facing + 120);
    EXPECT_EQ(falls[1].x, 320 - 192 * facing + 120 - 239);
    EXPECT_EQ(falls[0].y, -480);
    EXPECT_EQ(falls[0].facing, facing);
    // Every scripted draw must have been taken.
    ExpectAllDrawn();
    EXPECT_EQ(P1().fallCount, 0);
    // Dropping the script lets the next facing start fresh.
    Unscript();
  }
}

TEST_F(JaskSupersTest, TheMultiShotSupersFireThirtyTicksApartUnderTheirGuard) {
  struct Case {
    uint16_t id;
    size_t shots;
    int16_t guard;
  } cases[] = {{306, 3, 15}, {307, 4, 45}, {308, 5, 180}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    StartSuper(k.id);
    SpawnsRecord();
    SpawnsFromHere();
    RunTo(13);
    // 30 ticks at 200 each fill the meter to 6000.
    EXPECT_EQ(P1().privateMeter, 30 * 200) << "200 a tick on frames 3 to 12";
    RunTo(16);
    // The guard reads one below its length by frame 16. For example, 308 expects 179.
    EXPECT_EQ(P1().invulnTimer, k.guard - 1);
    int16_t last = P1().invulnTimer;
    while (P1().action == k.id && Now() < 1000) {
      Run(1);
      // The guard must only count down. Any rise would mean it was given a second time.
      EXPECT_LE(P1().invulnTimer, last) << "the guard is given once";
      last = P1().invulnTimer;
    }
    // Each shot's id is its super's id plus 108. For example, 306 fires 414.
    const std::vector<Spawn> shots = SpawnsOf(static_cast<uint16_t>(k.id + 108));
    ASSERT_EQ(shots.size(), k.shots);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i].tick - shots[i - 1].tick, 30);
    EXPECT_EQ(shots[0].x, 270);
    EXPECT_EQ(shots[0].y, -40);
    // The meter is empty again once the super ends.
    EXPECT_EQ(P1().privateMeter, 0);
  }
}

class JaskSecretTest : public JaskSupersTest {
 protected:
  // The blow outlasts a pass of the hold's frames 8 to 10.
  void SetUp() override {
    // This is set before the base SetUp, so the longer blow is in place when the rig is built.
    sequences[CharacterJask::kSecretBlow] = Frames(8);
    JaskSupersTest::SetUp();
  }
  // The grab caught: jask in its hold, the opponent held in 107.
  void Caught() {
    StartSuper(CharacterJask::kSecretSuper, 240);
    Enter(P2(), kActionStand);
    P2().hitStop = 0;
    // The opponent stands 30 ahead of jask at 240, in the grab's reach.
    P2().x = 270;
    HitStandIn(0);
    // Outcome 3 makes the grab connect. It is cleared right after, so later strikes do not connect
    // on their own.
    hitOutcome = 3;
    while (P1().action == CharacterJask::kSecretSuper && Now() < 300) Run(1);
    hitOutcome = 0;
  }
};

TEST_F(JaskSecretTest, TheHoldCarriesTheOpponentStrikesForFiveThousandAndDropsIt) {
  Caught();
  ASSERT_EQ(P1().action, CharacterJask::kSecretHold);
  EXPECT_EQ(P2().action, 107);
  RunTo(4, 100);
  EXPECT_EQ(P2().action, 100);
  // Held at 55 ahead of jask's 240 and 61 up.
  EXPECT_EQ(P2().x, 240 + 55);
  EXPECT_EQ(P2().y, -61);
  RunTo(7, 100);
  SubObject& blow = OneObject(CharacterJask::kSecretBlow);
  // The blow is fixed to the screen at (0, 200) and keeps moving through the freeze.
  EXPECT_EQ(blow.screenFixed, 1);
  EXPECT_EQ(blow.x, 0);
  EXPECT_EQ(blow.y, 200);
  EXPECT_EQ(blow.movesInFreeze, 1);
  // Frames 8 to 10 go round until the blow has struck.
  const int32_t life = P2().life;
  int32_t damage = 0;
  int rounds = 0;
  // A nonzero actionVarA marks the tick the blow has struck. The 400 cap stops the wait if it
  // never does.
  while (P1().actionVarA == 0 && Now() < 400) {
    const uint16_t before = P1().frame;
    // The damage is recomputed before every tick, so it holds the amount for the tick the blow
    // lands.
    damage = Damage(5000);
    Run(1);
    // A round is counted each time frame 10 wraps back to frame 8.
    if (before == 10 && P1().frame == 8) ++rounds;
  }
  EXPECT_GE(rounds, 1);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P2().action, 101);
  // This long stop keeps the opponent frozen for the rest of the hold.
  EXPECT_GT(P2().hitStop, 9990);
  EXPECT_TRUE(Voiced(Now(), 28));
  EXPECT_TRUE(Objects(CharacterJask::kSecretBlow).empty());
  RunTo(17, 200);
  // At frame 17 the opponent is let go in action 59, about 20 up, with the stop cleared.
  EXPECT_EQ(P2().action, 59);
  EXPECT_NEAR(P2().y, -20, 1);
  EXPECT_EQ(P2().hitStop, 0);
  RunWhile(CharacterJask::kSecretHold, 400);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(JaskSecretTest, StruckOutOfTheHoldTheBlowIsGoneOrTheOpponentDropped) {
  Caught();
  RunTo(8, 100);
  ASSERT_EQ(Objects(CharacterJask::kSecretBlow).size(), 1u);
  const int32_t life = P2().life;
  // Entering action 50 takes jask out of the hold while the blow is still out.
  Enter(P1(), 50);
  Run(1);
  EXPECT_TRUE(Objects(CharacterJask::kSecretBlow).empty());
  EXPECT_EQ(P2().life, life) << "no blow without the hold";
  EXPECT_EQ(P2().action, kActionKnockDown) << "the hold lost, the opponent drops";

  // Struck after the blow: the opponent drops, and the stop the blow gave
  // it for the rest of the hold ends with the hold.
  Caught();
  while (P1().actionVarA == 0 && Now() < 400) Run(1);
  ASSERT_EQ(P2().action, 101);
  // The long stop from the blow must be in place before jask is knocked out of the hold.
  EXPECT_GT(P2().hitStop, 9000);
  Enter(P1(), 50);
  Run(1);
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().hitStop, 0);
}

TEST_F(JaskSecretTest, TheHoldGoesOnWhenItsBlowIsGoneFromTheRing) {
  Caught();
  RunTo(8, 100);
  const int32_t life = P2().life;
  // Removing every object takes the blow from the ring before it can strike.
  ObjectsRemove();
  RunWhile(CharacterJask::kSecretHold, 400);
  EXPECT_EQ(P1().action, kActionStand);
  // Without the blow, the hold runs to its end with no damage dealt.
  EXPECT_EQ(P2().life, life);
  EXPECT_NE(P2().action, 100) << "let go at frame 17 as ever";
}

}  // namespace
}  // namespace jask_test
