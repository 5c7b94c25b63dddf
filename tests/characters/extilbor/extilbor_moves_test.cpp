// EXtilbor's grab chain and supers at the moments that decide a fight: the
// held opponent's guesses, the follow-up's need of power, the barrage's
// hits under the guard against a knock-out, the catch's release, the waves
// kept on the stage, and the charge super struck in its long frame.
#include <gtest/gtest.h>

#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

using X = CharacterEXtilbor;

class EXtilborMovesTest : public EXtilborRig {
 protected:
  // Player 1's action alone until it leaves `id` (at most `limit` ticks),
  // with `each` run before every tick; the ticks taken.
  template <class Each>
  int BodyWhile(uint16_t id, int limit, Each each) {
    int ticks = 0;
    while (P1().action == id && ticks < limit) {
      each();
      Body();
      ++ticks;
    }
    return ticks;
  }
  int BodyWhile(uint16_t id, int limit = 3000) {
    return BodyWhile(id, limit, [] {});
  }
  void BodyTo(uint16_t frame, int limit = 3000) {
    for (int t = 0; t < limit && !(P1().frame == frame && P1().frameTimer == 0); ++t) Body();
  }
};

// Out of the dash the standing C slides on its first two frames, braking by
// 0.06 a tick; what the braking leaves (below 0 at the last) stays for the
// tick the momentum goes, and only then is it stopped.
TEST_F(EXtilborMovesTest, TheStandingCSlidesOutOfTheDashAndKeepsWhatTheBrakingLeft) {
  struct Case {
    const char* name;
    double vx;
    uint8_t groundDashes;
    double after[3];  // vx after each of the first three ticks
  } cases[] = {
      {"from standing", 0.5, 0, {0, 0, 0}},
      {"out of the dash", 0.5, 1, {0.44, 0.38, 0.32}},
      {"the dash's speed spent", 0.05, 1, {-0.01, -0.01, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(203);
    P1().vx = k.vx;
    P1().groundDashes = k.groundDashes;
    for (double expected : k.after) {
      Body();
      EXPECT_NEAR(P1().vx, expected, 1e-9);
    }
    EXPECT_EQ(P1().groundDashes, k.vx - 3 * 0.06 > 0 ? k.groundDashes : 0);
    BodyTo(2);
    Body();
    EXPECT_DOUBLE_EQ(P1().vx, 2.0) << "the lunge";
  }
}

// The air throw reaches on frame 1 for an opponent in the air and free;
// missed, it stays armed as the air C it turns into.
TEST_F(EXtilborMovesTest, TheAirThrowReachesOnFrame1AndIsNotDisarmedAfterIt) {
  struct Case {
    const char* name;
    double opponentY;
    uint16_t opponentAction;
    int16_t armed;
  } cases[] = {
      {"in the air, free", -50, kActionFall, 1},
      {"on the ground", 0, kActionStand, 0},
      {"in the air, hit", -50, 60, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(X::kAirThrow, 240, -60);
    P2().x = 270;
    P2().y = k.opponentY;
    P2().action = k.opponentAction;
    BodyTo(1);
    EXPECT_EQ(P1().hitsLeft, k.armed);
    BodyTo(2);
    EXPECT_EQ(P1().hitsLeft, k.armed) << "frame 2";
    BodyWhile(X::kAirThrow, 20);
    EXPECT_EQ(P1().action, 209);
    EXPECT_EQ(P1().frame, 2);
    EXPECT_EQ(P1().hitsLeft, k.armed) << "the air C";
  }
}

// The strong advancing special stays in place through its loop and drifts
// back from its frame 8 on; the others slow to a stop.
TEST_F(EXtilborMovesTest, TheStrongAdvancingSpecialDriftsBackAfterItsLoop) {
  Start(276);
  P1().heat = 500;
  BodyTo(4);
  EXPECT_EQ(P1().invulnTimer, 60);
  EXPECT_EQ(P1().hitsLeft, 15);
  BodyTo(8);
  EXPECT_EQ(P1().vx, 0) << "in place through the loop";
  for (int t = 1; t <= 5; ++t) {
    Body();
    EXPECT_NEAR(P1().vx, -0.025 * t, 1e-9);
  }
  ASSERT_EQ(P1().action, 276);

  Start(274);
  BodyTo(8);
  for (int t = 0; t < 40 && P1().action == 274; ++t) {
    Body();
    EXPECT_GE(P1().vx, 0);
  }
}

TEST_F(EXtilborMovesTest, TheHoldGoesOnByTheMotionUnlessTheOpponentGuessedItsButton) {
  struct Case {
    const char* name;
    uint8_t firstGuess;  // the opponent's buttons on frame 2's first tick (bits A 1, B 2, C 4)
    uint8_t laterGuess;  // and on its second
    int16_t command;     // EXtilbor's at the hold's end
    uint16_t outcome;
    uint16_t opponentAction;
  } cases[] = {
      {"no guess, no motion", 0, 0, 99, X::kRelease, X::kTossed},
      {"no guess, quarter circle A", 0, 0, 10, X::kFollowUp, X::kHeldHigh},
      {"no guess, quarter circle B", 0, 0, 11, X::kBackToss, X::kHeldOnBack},
      {"C breaks the A branch", 4, 0, 10, X::kEscape, kActionAirRecoverAway},
      {"C does not break the B branch", 4, 0, 11, X::kBackToss, X::kHeldOnBack},
      {"B breaks the B branch", 2, 0, 11, X::kEscape, kActionAirRecoverAway},
      {"A and C on one tick: C, the last, wins", 5, 0, 10, X::kEscape, kActionAirRecoverAway},
      {"the first tick's A counts, a later C does not", 1, 4, 10, X::kFollowUp, X::kHeldHigh},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(X::kGrabHold);
    BodyTo(2);
    int tick = 0;
    BodyWhile(X::kGrabHold, 200, [&] {
      const uint8_t guess = tick == 0 ? k.firstGuess : tick == 1 ? k.laterGuess : 0;
      for (int b = 0; b < 3; ++b) P2().pressed[b] = (guess >> b) & 1;
      P1().command = k.command;
      ++tick;
    });
    EXPECT_EQ(P1().action, k.outcome);
    EXPECT_EQ(P2().action, k.opponentAction);
  }
}

TEST_F(EXtilborMovesTest, TheFollowUpGoesOnIntoAChainSuperOnlyWithPower) {
  struct Case {
    const char* name;
    int16_t power;
    int16_t command;
    int32_t guess;
    uint16_t next;
  } cases[] = {
      {"999: played out", 999, 10, 0, kActionStand},
      {"1000, quarter circle A: barrage", 1000, 10, 0, X::kBarrage},
      {"1000, quarter circle B: uppercut", 1000, 11, 0, X::kUppercutSuper},
      {"a C guessed breaks the barrage", 1000, 10, 3, X::kEscape},
      {"a B guessed breaks the uppercut", 1000, 11, 2, X::kEscape},
      {"a B guessed does not break the barrage", 1000, 10, 2, X::kBarrage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(X::kFollowUp);
    P1().power = k.power;
    P1().command = k.command;
    BodyTo(1);
    Body();
    P1().actionVarA = k.guess;
    BodyWhile(X::kFollowUp);
    EXPECT_EQ(P1().action, k.next);
    if (k.next == kActionStand) {
      EXPECT_EQ(P2().action, kActionGroundHit) << "slammed down at frame 6";
    }
    if (k.next == X::kUppercutSuper) {
      EXPECT_EQ(P1().facing, -1) << "turned round";
    }
  }
}

TEST_F(EXtilborMovesTest, TheBarrageLands25BlowsWithEXtilborKeptFromAKnockOut) {
  Start(X::kBarrage);
  P1().power = 1000;
  P2().life = 30000;
  P1().command = CommandNone;
  int32_t lastLife = P2().life;
  std::vector<int32_t> damage;
  const auto noteDamage = [&] {
    if (P2().life == lastLife) return;
    damage.push_back(lastLife - P2().life);
    lastLife = P2().life;
  };
  BodyWhile(X::kBarrage, 3000, [&] {
    if (P1().frame >= 1 && P1().frame < 14) {
      EXPECT_EQ(P1().noKoTimer, 3) << "frame " << P1().frame;
    }
    noteDamage();
  });
  noteDamage();
  // Ten more passes of frames 2 to 7 make 22 blows of 50, then 8 and 11
  // two more and 14 the one of 500.
  ASSERT_EQ(damage.size(), 25u);
  for (size_t i = 0; i + 1 < damage.size(); ++i) EXPECT_LT(damage[i], damage.back() / 5) << i;
  EXPECT_EQ(P1().noKoTimer, 0);
  EXPECT_EQ(P1().power, 0) << "the flash spent 1000";
}

TEST_F(EXtilborMovesTest, ACatchLetsGoAtFrame4WithItsDamageAndTheOpponentsHitStopBackTo0) {
  struct Case {
    uint16_t id;
    uint16_t finisher;
    int32_t damage;
  } cases[] = {{310, X::kFinisherSmall, 2300}, {312, X::kFinisher, 3300}, {314, X::kFinisher, 4900}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    P2().hitStop = 1800;
    P2().life = 20000;
    BodyTo(3);
    EXPECT_EQ(P2().action, X::kHeldLifted);
    EXPECT_EQ(P2().hitStop, 1800);
    const int32_t expected = Damage(k.damage);
    BodyTo(4);
    EXPECT_EQ(P2().action, X::kTossed);
    EXPECT_EQ(P2().hitStop, 0);
    EXPECT_EQ(P2().knockbackX, -4.0);
    EXPECT_EQ(P2().y, -40.0);
    EXPECT_EQ(20000 - P2().life, expected);
    ASSERT_FALSE(LiveObjectIds().empty());
    EXPECT_EQ(LiveObjectIds().back(), k.finisher);
    EXPECT_EQ(P1().darkenFrames, 0);
  }
}

TEST_F(EXtilborMovesTest, WavesStayOnTheStage) {
  struct Case {
    double x;
    int8_t facing;
    double waveX;
  } cases[] = {{300, 1, 360}, {600, 1, 620}, {60, -1, 20}, {300, -1, 240}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << " facing " << int{k.facing});
    Start(315, k.x, 0, k.facing);
    P1().power = 1000;
    BodyTo(6);
    ASSERT_EQ(LiveObjectIds(), (std::vector<uint16_t>{412, X::kWaveGround}));
    P1().ForEachLiveObject([&](int slot) {
      EXPECT_EQ(Obj(slot).x, k.waveX);
      EXPECT_EQ(Obj(slot).layer, Obj(slot).action == X::kWaveGround ? 0 : 1) << "the ground effect behind";
    });
  }
}

// Struck in its long frame, the charge super lifts its darkening and the
// opponent falls; its glow and sparks stay until the next finisher.
TEST_F(EXtilborMovesTest, TheChargeStruckInItsLongFrameLeavesNothingHanging) {
  Start(X::kCharge);
  P1().power = 1000;
  BodyTo(6);
  for (int t = 0; t < 300; ++t) Body();
  ASSERT_EQ(P1().action, X::kCharge);
  EXPECT_EQ(P1().darkenHeld, 1);
  EXPECT_GT(P1().darkenFrames, 1000);
  EXPECT_EQ(P2().action, X::kHeldLifted);
  // The flash's own freeze over, the sub-objects move on.
  P1().freezeOpponent = 0;
  ObjectStep(1);
  ASSERT_EQ(LiveObjectIds(), (std::vector<uint16_t>{X::kGlow, X::kSpark}));

  // Struck: the hit puts it into a reaction.
  Enter(P1(), kActionHitFirst);
  P1().ActionPre();
  EXPECT_EQ(P1().darkenFrames, 0);
  EXPECT_EQ(P1().darkenHeld, 0);
  Body();
  EXPECT_EQ(P2().action, kActionKnockDown) << "dropped";
  ObjectStep(200);
  EXPECT_EQ(LiveObjectIds(), (std::vector<uint16_t>{X::kGlow, X::kSpark})) << "held on their last frames";
  ObjectPut(X::kFinisher, 300, -80);
  ObjectStep(2);
  EXPECT_EQ(LiveObjectIds(), (std::vector<uint16_t>{X::kFinisher}));
}

}  // namespace
}  // namespace extilbor_test
