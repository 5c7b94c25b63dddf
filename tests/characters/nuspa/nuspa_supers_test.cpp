// Nuspa's supers: the grab supers' holds (their draws, placements and the
// damage of the form in force), the creatures sent out once, the charged
// supers' stored level and its free follow-up, the second form's supers,
// and the secret super with its follow-up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/nuspa/nuspa_rig.h"
#include "context/game_context.h"

namespace nuspa_test {
namespace {

class NuspaSupersTest : public NuspaRig {
 protected:
  void SetUp() override {
    NuspaRig::SetUp();
    HitStandIn();
  }
  // Starts move id with the opponent gap pixels ahead at x 240 + gap, on the ground, standing,
  // with 9999 life. It gives P1 the power and clears the armed list, the recorded spawns and the
  // hit outcome, so cases in a loop start from the same state. With a gap of 25 the opponent
  // stands at 265.
  void StartAt(uint16_t id, double gap, int16_t power) {
    Start(id);
    N(1).x = 240 + gap;
    N(1).y = 0;
    N(1).action = kActionStand;
    N(1).life = 9999;
    P1().power = power;
    armed.clear();
    spawns.clear();
    hitOutcome = 0;
  }
  // The five draws of one shake of a hold.
  static Draws Shake() { return {{10, 40}, {5, 20}, {5, 10}, {5, 20}, {60, 100}}; }
};

// The grab supers' holds. Level 1 (303) deals 2000 in the first form and 2800 with 1260 of form
// time, but only 2000 with 40 of form time. Each hold spends all the power, moves to id + 1, and
// puts the opponent in action 103 at x 271, y -88 by frame 2.
TEST_F(NuspaSupersTest, TheGrabSupersHoldsByForm) {
  CharacterNuspa& c = P1();
  CharacterBase& o = N(1);
  struct Case {
    const char* name;
    uint16_t id;
    int16_t power;
    int32_t formTime;  // 0: the first form
    int passes;
    int32_t damage;
  } cases[] = {
      {"level 1", 303, 1000, 0, 9, 2000},
      {"level 1 in the second form", 303, 1000, 1260, 9, 2800},
      {"level 1 as the second form runs out", 303, 1000, 40, 9, 2000},
      {"level 2", 305, 2000, 0, 13, 3000},
      {"level 3 in the second form", 307, 3000, 1260, 13, 5500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartAt(k.id, 25, k.power);
    if (k.formTime > 0) SecondFormPut(k.formTime);
    hitOutcome = kHitHit;
    RunWhile(k.id);
    ASSERT_EQ(c.action, k.id + 1);
    EXPECT_EQ(c.power, 0);
    EXPECT_EQ(o.action, 103);
    RunTo(2);
    EXPECT_EQ(o.x, 240 + 31);
    EXPECT_EQ(o.y, -88);
    // Each pass through frames 3 to 6 draws five numbers at 4 and at 6;
    // the level 3 streak draws four for each of its sparks.
    Draws draws;
    // Two shakes for each pass: 18 for level 1's 9 passes and 26 for the 13 of level 2 and 3.
    for (int pass = 0; pass < 2 * k.passes; ++pass) draws = draws + Shake();
    if (k.id == 307) {
      // Level 3 adds 4 × 50 = 200 draws for its dash sparks. The drawn count is checked only for
      // the other levels.
      for (int i = 0; i < 4 * 50; ++i) draws.push_back({0, 100});
    }
    SpawnsRecord();
    Script(draws);
    RunTo(12);
    Run(2);
    // The blow comes as frame 13 does.
    c.heat = 0;
    const int32_t damage = Damage(k.damage);
    Run(1);
    EXPECT_EQ(c.frame, 13);
    // The whole blow lands at once: life drops by exactly the expected damage and the opponent is
    // left in 63 with no hit-stop.
    EXPECT_EQ(o.life, 9999 - damage);
    EXPECT_EQ(o.action, 63);
    EXPECT_EQ(o.hitStop, 0);
    // One spark for each shake: 18 for 9 passes, 26 for 13. Level 3 uses the dash spark, the
    // others the small one.
    const std::vector<Spawn> sparks = SpawnsOf(k.id == 307 ? CharacterNuspa::kSparkDash : CharacterNuspa::kSparkSmall);
    ASSERT_EQ(sparks.size(), static_cast<size_t>(2 * k.passes));
    EXPECT_EQ(sparks[0].x, 240 + 31 + 5 - 5);
    EXPECT_EQ(sparks[0].y, -55);
    EXPECT_EQ(sparks[0].facing, -1);
    if (k.id != 307) {
      EXPECT_EQ(WordsDrawn(), static_cast<int>(draws.size()));
    }
    Unscript();
    // The hold runs out to a stand after the script is dropped.
    RunWhile(static_cast<uint16_t>(k.id + 1));
    EXPECT_EQ(c.action, kActionStand);
  }
  {
    // An opponent 10 up is never armed for the grab, and the super ends in a stand.
    SCOPED_TRACE("an opponent in the air is not caught");
    StartAt(303, 25, 1000);
    N(1).y = -10;
    hitOutcome = kHitHit;
    RunWhile(303);
    EXPECT_EQ(ArmedTick(), 0);
    EXPECT_EQ(c.action, kActionStand);
  }
}

TEST_F(NuspaSupersTest, TheCreaturesComeOutOnce) {
  CharacterNuspa& c = P1();
  // Each creature super sends exactly one object: kCreatureRunner plus the offset of id from 309.
  // It appears at Nuspa's own place, 240 on the ground, and spends the 1000 power.
  for (uint16_t id : {309, 310, 311}) {
    SCOPED_TRACE(id);
    StartAt(id, 300, 1000);
    SpawnsRecord();
    RunWhile(id);
    EXPECT_EQ(c.power, 0);
    const std::vector<Spawn> out = SpawnsOf(static_cast<uint16_t>(CharacterNuspa::kCreatureRunner + id - 309));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x, 240);
    EXPECT_EQ(out[0].y, 0);
    EXPECT_EQ(out[0].blendMode, 1);
    EXPECT_EQ(out[0].layer, 0);
    // Entering frame 5, though frames 5 and 6 run three times.
    EXPECT_EQ(out[0].tick, 3 * 5);
    ExpectEffect(sfx::kSuperFlashEffect1, {244, -47, 2, 1, sfx::kSuperFlash1});
  }
}

// 312 at 1000 power stores level 1 and raises one base pillar. The code 170 then selects 315 for
// no power. 315 spends the level by frame 5 and raises one low pillar at the opponent's 440 (240 +
// 200).
TEST_F(NuspaSupersTest, TheStoredLevelAndItsFollowUp) {
  CharacterNuspa& c = P1();
  StartAt(312, 200, 1000);
  SpawnsRecord();
  RunWhile(312);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.superLevel, 1);
  EXPECT_EQ(SpawnsOf(CharacterNuspa::kPillarBase).size(), 1u) << "one pillar for four passes";
  // The follow-up by its command, for no power.
  SelectionTablesOpen();
  c.command = 170;
  c.ActionSelect();
  ASSERT_EQ(c.action, 315);
  SpawnsFromHere();
  RunTo(5);
  Run(1);
  EXPECT_EQ(c.superLevel, 0);
  const std::vector<Spawn> low = SpawnsOf(CharacterNuspa::kPillarLow);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0].x, 440);
  EXPECT_EQ(SpawnsOf(CharacterNuspa::kPillarBase).size(), 1u);
  {
    SCOPED_TRACE("the level 3 follow-up raises six pairs beside its middle pillar");
    StartAt(317, 200, 0);
    c.superLevel = 3;
    SpawnsRecord();
    RunWhile(317);
    std::vector<double> sides;
    for (const Spawn& s : SpawnsOf(CharacterNuspa::kPillarSide)) sides.push_back(s.x - 440);
    // Offsets from the opponent's x of 440, in spawn order.
    EXPECT_EQ(sides, (std::vector<double>{35, -35, 70, -70, 40, -40}));
    EXPECT_EQ(SpawnsOf(CharacterNuspa::kPillarHigh).size(), 1u);
  }
  {
    SCOPED_TRACE("a charged super struck before frame 14 stores nothing; a follow-up struck before 5 keeps it");
    StartAt(313, 200, 2000);
    RunTo(10);
    // Striking 313 at frame 10, before frame 14, leaves the level at 0. Striking 316 at frame 4
    // keeps its stored 2.
    Enter(c, 50);
    EXPECT_EQ(c.superLevel, 0);
    StartAt(316, 200, 0);
    c.superLevel = 2;
    RunTo(4);
    Enter(c, 50);
    RunWhile(50);
    EXPECT_EQ(c.superLevel, 2);
  }
  {
    SCOPED_TRACE("the second form's super raises its pillars once and leaves the level");
    StartAt(319, 200, 2000);
    SecondFormPut(1260);
    c.superLevel = 1;
    SpawnsRecord();
    const int ticks = RunWhile(319);
    // 3 × (17 + 12) = 87 ticks, so the super runs exactly once. It leaves the stored level of 1 in
    // place while spending the 2000 power.
    EXPECT_EQ(ticks, 3 * (17 + 2 * 6));
    EXPECT_EQ(SpawnsOf(CharacterNuspa::kPillarMiddle).size(), 1u);
    EXPECT_EQ(SpawnsOf(CharacterNuspa::kPillarSide).size(), 4u);
    EXPECT_EQ(c.superLevel, 1);
    EXPECT_EQ(c.power, 0);
  }
}

// On a miss, the secret dashes from frame 13. After one tick its vx is 4.97, which is 5.0 less
// 0.03, and it brakes from 1.5 to 1.47 at frame 14. When guarded, it goes straight to frame 14
// with vx at 0, then brakes the same way.
TEST_F(NuspaSupersTest, TheSecretSuper) {
  CharacterNuspa& c = P1();
  CharacterBase& o = N(1);
  {
    SCOPED_TRACE("missed, it dashes at 5.0 on frame 13 and brakes from 1.5");
    StartAt(CharacterNuspa::kSecret, 300, 3000);
    RunTo(13);
    Run(1);
    EXPECT_NEAR(c.vx, 4.97, 1e-12);
    RunTo(14);
    Run(1);
    EXPECT_NEAR(c.vx, 1.47, 1e-12);
    EXPECT_EQ(c.power, 0);
  }
  {
    SCOPED_TRACE("guarded, it skips the dash");
    StartAt(CharacterNuspa::kSecret, 300, 3000);
    hitOutcome = kHitContact;
    RunTo(13);
    Run(1);
    EXPECT_EQ(c.frame, 14);
    EXPECT_EQ(c.vx, 0);
    Run(1);
    EXPECT_EQ(c.vx, 1.5 - 0.03);
  }
  StartAt(CharacterNuspa::kSecret, 300, 3000);
  hitOutcome = kHitHit;
  hitOnce = true;
  RunTo(13);
  Run(1);
  ASSERT_EQ(c.action, CharacterNuspa::kSecretFollowUp);
  SpawnsRecord();
  o.x = 420.6;
  o.life = 100;
  Run(1);
  // The follow-up moves Nuspa onto the opponent's x of 420.6 and keeps the opponent from being
  // knocked out.
  EXPECT_EQ(c.x, 420.6) << "onto the opponent";
  EXPECT_GT(o.noKoTimer, 0);
  EXPECT_EQ(c.markerHideTimer, 2);
  RunTo(22);
  const std::vector<Spawn> first = SpawnsOf(431);
  ASSERT_EQ(first.size(), 1u);
  // 431 comes at the truncated 420 less 320, which is 100. The falling piece comes at trunc(x) +
  // 195, facing -1.
  EXPECT_EQ(first[0].x, 420 - 320);
  EXPECT_EQ(first[0].y, 160);
  const std::vector<Spawn> falling = SpawnsOf(438);
  ASSERT_EQ(falling.size(), 1u);
  EXPECT_EQ(falling[0].x, std::trunc(c.x) + 195);
  EXPECT_EQ(falling[0].facing, -1);
  EXPECT_EQ(falling[0].layer, 0);
  // Frame 22 waits for the falling pieces, which the follow-up's freeze
  // holds still for a while before they fall for some 83 ticks.
  int waited = 0;
  // Counts the ticks frame 22 waits. The check allows more than 80 and fewer than 153 (3 × 51).
  while (c.action == CharacterNuspa::kSecretFollowUp && c.frame == 22) {
    Run(1);
    ++waited;
  }
  EXPECT_EQ(c.frame, 23);
  EXPECT_LT(waited, 3 * 51);
  EXPECT_GT(waited, 80);
  EXPECT_EQ(c.actionVarA, 2);
  // Until the last touch lands, the opponent cannot be knocked out.
  EXPECT_GT(o.noKoTimer, 0);
  // The last touch reports its contact.
  c.actionVarB = 1;
  // Three ticks after the contact flag is set, the no-knockout timer is spent.
  Run(3);
  EXPECT_EQ(o.noKoTimer, 0);
  RunWhile(CharacterNuspa::kSecretFollowUp);
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_EQ(c.markerHideTimer, 0);
}

}  // namespace
}  // namespace nuspa_test
