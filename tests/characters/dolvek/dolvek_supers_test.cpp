// Dolvek's supers on the tick driver: the flashes and what they cost, the
// air supers' columns, the volleys' shots drawn pass by pass, the pulling
// grabs with their pull and their three follow-throughs, and the secret
// counter with its strike.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "platform/input.h"
#include "support/dolvek_rig.h"

namespace {

using namespace dolvek;

// Fixture for Dolvek's supers. Each test starts one action through Start and steps it with the
// rig's tick driver, or with ActionRun alone where scripted draws must reach only the action.
class DolvekSupersTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
    // An armed attack connects with the outcome a test gives, once.
    HitStandIn();
    hitOnce = true;
  }
  // Resets everything an earlier case in the same loop could leave behind before Enter, so each
  // case starts alike: full power, no freeze, an empty object ring with both indices at 0, and no
  // hit stop on the opponent.
  void Start(uint16_t id, double y = 0, double opponentX = 300, double opponentY = 0) {
    Alone(y, opponentX, opponentY);
    CharacterDolvek& c = P1();
    // 3000 pays for the dearest super here, so every cost shows as 3000 minus the cost; level 3
    // leaves 0.
    c.power = 3000;
    c.freezeOpponent = 0;
    c.ObjectRingClear();
    // Rewinding both indices puts the first object spawned in slot 0, which the volley test reads
    // directly.
    c.objectNext = c.objectOldest = 0;
    P2().hitStop = 0;
    Enter(c, id);
  }

};

// Each air super starts at height -100. The checks cover the first tick, the flash on the tick
// after frame 7, and the rise with its column on the tick after frame 9.
TEST_F(DolvekSupersTest, TheAirSupersFloatFlashLiftAndCallTheirColumn) {
  struct Case {
    uint16_t id;
    int16_t cost;
    uint16_t flash;
    uint8_t flashSound;
    double vy;
    double ay;
    uint16_t column;
  };
  for (const Case& k : {Case{kAirSuper1, 1000, 68, 19, -1.45, 0.02, kObjectColumnSmall},
                        Case{kAirSuper2, 2000, 69, 5, -1.8, 0.013, kObjectColumn},
                        Case{kAirSuper3, 3000, 70, 64, -2.5, 0.013, kObjectColumnLarge}}) {
    SCOPED_TRACE(k.id);
    Start(k.id, -100);
    Run(1);
    // The first tick gives the same velocity at every level: -1.0 plus one 0.002 step, so -0.998.
    EXPECT_NEAR(P1().vy, -1.0 + 0.002, 1e-12);
    EXPECT_EQ(P1().hitsLeft, 1);
    ASSERT_TRUE(RunToFrame(7));
    // Flashes are counted before the flash tick, so only the one it adds is checked.
    const size_t flashes = Effects(k.flash).size();
    Run(1);
    EXPECT_EQ(P1().power, 3000 - k.cost);
    EXPECT_EQ(P1().freezeOpponent, 120);
    // vy 0 means Dolvek holds still in the air while the opponent is frozen.
    EXPECT_EQ(P1().vy, 0);
    ASSERT_EQ(Effects(k.flash).size(), flashes + 1);
    const EffectSlot flash = Effects(k.flash).back();
    // The flash sits 40 above Dolvek's height, truncated to a whole number.
    EXPECT_EQ(flash.y, std::trunc(P1().y) - 40);
    EXPECT_EQ(flash.pendingSound, k.flashSound);
    // Only level 3 plays sound 37 at the flash. The 0 expected for the others also covers an empty
    // sound list.
    EXPECT_EQ(soundEffects.empty() ? 0 : soundEffects.back().id, k.id == kAirSuper3 ? 37 : 0);
    ASSERT_TRUE(RunToFrame(9));
    // The height is read before the launch tick, because the column is placed at the height Dolvek
    // had there.
    const double y = P1().y;
    Run(1);
    // One ay step is already applied: for level 1, -1.45 + 0.02 = -1.43.
    EXPECT_NEAR(P1().vy, k.vy + k.ay, 1e-12);
    EXPECT_EQ(P1().ay, k.ay);
    EXPECT_EQ(soundEffects.back().id, 22);
    const std::vector<int> column = Objects(k.column);
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(P1().objects[column[0]].y, std::trunc(y));
    EXPECT_EQ(P1().objectProtect[column[0]], 1);
    // Frames 10 to 12 go round while rising; down on the ground it lands.
    while (P1().action == k.id) {
      // Frames past 12 are allowed only once vy is no longer negative, that is, on the way down.
      if (P1().vy < 0) {
        EXPECT_LE(P1().frame, 12);
      }
      Run(1);
    }
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
}

TEST_F(DolvekSupersTest, AVolleyFiresItsShotsPassByPassEachChosenByTwoDraws) {
  struct Case {
    uint16_t id;
    int shots;
    int16_t invuln;
  };
  for (const Case& k : {Case{kVolley1, 15, 0}, Case{kVolley2, 21, 135}, Case{kVolley3, 30, 153}}) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    // Per pass the two words: below 50 first gives 411; else below 50
    // second gives 413; else 415. The second is drawn every time.
    std::vector<Draw> draws;
    std::vector<uint16_t> expected;
    for (int i = 0; i < k.shots; ++i) {
      // Two spreads over 0..99 that give all three shard kinds across the passes. For example, i =
      // 2 gives first 74 and second 35, so ShardB. ShardC first appears at i = 16 (92, then 89),
      // so only the longer volleys contain one.
      const int first = (i * 37) % 100;
      const int second = (i * 61 + 13) % 100;
      draws.push_back({first, 100});
      draws.push_back({second, 100});
      expected.push_back(first < 50 ? kObjectShardA : second < 50 ? kObjectShardB : kObjectShardC);
    }
    RandomScript(draws);
    // The action alone, so the shards' own draws stay out of the stream.
    int passes = 0;
    // The 2000-tick bound stops the loop if the action never ends.
    for (int t = 0; t < 2000 && P1().action == k.id; ++t) {
      // A pass is counted once, on entering frame 9.
      if (P1().frame == 9 && P1().frameTimer == 0) ++passes;
      // On entering frame 3 the action runs once and is checked. The continue skips the second
      // ActionRun for that iteration.
      if (P1().frame == 3 && P1().frameTimer == 0) {
        P1().ActionRun();
        EXPECT_EQ(P1().invulnTimer, k.invuln);
        // The cost goes up by 1000 per level, so kVolley3 leaves 3000 - 3000 = 0.
        EXPECT_EQ(P1().power, 3000 - 1000 * (k.id - kVolley1 + 1));
        continue;
      }
      P1().ActionRun();
    }
    EXPECT_EQ(passes, k.shots);
    // One shard per pass, in the order the draws chose.
    EXPECT_EQ(LiveObjectIds(), expected);
    // Every scripted draw was consumed, so the second word was drawn even when the first one
    // decided the shard.
    ExpectAllDrawn();
    EXPECT_EQ(P1().action, kActionStand);
    // Slot 0 holds the first shard, because Start rewound the ring.
    const SubObject& shot = P1().objects[0];
    EXPECT_EQ(shot.x, 260);
    EXPECT_EQ(shot.y, -74);
    EXPECT_EQ(shot.blendMode, 0);
    EXPECT_EQ(P1().objectProtect[0], 0);
  }
}

TEST_F(DolvekSupersTest, ThePullDrawsTheOpponentInFasterUpToItsCap) {
  struct Case {
    uint16_t id;
    int step;
    int cap;
    bool grabsAirborne;
  };
  for (const Case& k : {Case{kPull1, 1, 151, false}, Case{kPull2, 1, 201, false}, Case{kPull3, 2, 200, true}}) {
    SCOPED_TRACE(k.id);
    // The opponent starts 400 away, so the pull has distance to cover.
    Start(k.id, 0, 400);
    int most = 0;
    int waves = 0;
    std::vector<int> frames;
    while (P1().action == k.id) {
      // actionVarA is read before the tick, so its growth over one tick can be compared.
      const int before = P1().actionVarA;
      const int frame = P1().frame;
      Run(1);
      if (P1().action != k.id) break;
      if (frame >= 5 && frame <= 7) {
        EXPECT_EQ(P1().hitLatch, 1);
        // The push follows actionVarA: 100 gives 0.01 × 100 = 1.0.
        EXPECT_NEAR(P1().cornerPush, P1().actionVarA * 0.01, 1e-12) << "the opponent faces dolvek from the right";
        // The step that reaches the cap is not checked: for the level 1 pull, going from 150 to
        // 151 is skipped.
        if (before < k.cap - 1) {
          EXPECT_EQ(P1().actionVarA, before + k.step);
        }
        most = std::max(most, P1().actionVarA);
        EXPECT_EQ(armed.back(), 1);
      }
      // Frames are recorded on entry and only when they change, so each new pass through frame 5
      // counts once.
      if (P1().frameTimer == 0 && (frames.empty() || frames.back() != P1().frame)) frames.push_back(P1().frame);
    }
    EXPECT_EQ(most, k.cap);
    waves = static_cast<int>(Objects(kObjectPullWave).size());
    EXPECT_LE(waves, 6);
    EXPECT_EQ(P1().action, kActionStand);
    // Frames 5 to 7 run sixteen times.
    int fives = 0;
    for (int f : frames) fives += f == 5 ? 1 : 0;
    EXPECT_EQ(fives, 16);
    // An airborne opponent: only the level 3 pull is armed against it.
    Start(k.id, 0, 400, -50);
    ASSERT_TRUE(RunToFrame(5));
    Run(1);
    EXPECT_EQ(armed.back(), k.grabsAirborne ? 1 : 0);
  }
}

TEST_F(DolvekSupersTest, ThePullsGrabAndTheLevelOneFollowThroughSlamsFourTimesThenDrops) {
  Start(kPull1, 0, 300);
  ASSERT_TRUE(RunToFrame(5));
  hitOutcome = kHitHit;
  Run(2);
  ASSERT_EQ(P1().action, kPullThrough1);
  EXPECT_EQ(P2().action, kHeldOverhead);
  EXPECT_EQ(P2().y, -100);
  // The held opponent's x is written as 240 plus 22, facing 1.
  EXPECT_EQ(P2().x, 240 + 22);
  EXPECT_EQ(P2().facing, 1);
  const int32_t life = P2().life;
  int slams = 0;
  int32_t dealt = 0;
  uint16_t last = P2().action;
  // Set beforehand, so the later check shows the drop clearing it.
  P2().noKoTimer = 50;
  while (P1().action == kPullThrough1) {
    // Both damages are worked out before the tick, from the state the slam or the drop meets.
    const int32_t slam = Damage(300);
    const int32_t drop = Damage(1400);
    const int32_t before = P2().life;
    Run(1);
    // A slam counts when the reaction starts, compared with the last tick's action, so a reaction
    // lasting several ticks counts once.
    if (P2().action == kActionGroundHitVariant && last != kActionGroundHitVariant) {
      ++slams;
      EXPECT_EQ(before - P2().life, slam);
      dealt += slam;
    }
    if (P2().action == kActionGroundHit && last != kActionGroundHit) {
      EXPECT_EQ(before - P2().life, drop);
      dealt += drop;
      EXPECT_EQ(P2().noKoTimer, 0) << "the drop may end the round";
      EXPECT_EQ(P2().hitStop, 180);
      EXPECT_EQ(P1().y, 0);
      EXPECT_EQ(P1().frame, 14);
      EXPECT_EQ(Objects(kObjectBurst).size(), 1u);
      EXPECT_EQ(context->shakeAmplitude, 15);
    }
    last = P2().action;
  }
  EXPECT_EQ(slams, 4);
  // Four slams plus the drop add up to all the life lost.
  EXPECT_EQ(P2().life, life - dealt);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekSupersTest, TheLevelTwoFollowThroughSlamsSevenTimesLaunchesAndShowersColumns) {
  // Starting the follow-through with the opponent at 262 skips the grab.
  Start(kPullThrough2, 0, 262);
  int slams = 0;
  uint16_t last = P2().action;
  int columns = 0;
  while (P1().action == kPullThrough2) {
    Run(1);
    if (P2().action == kActionGroundHitVariant && last != kActionGroundHitVariant) ++slams;
    if (P2().action == kLaunchReaction && last != kLaunchReaction) {
      EXPECT_EQ(P2().knockbackY, -3.5);
      EXPECT_EQ(P2().knockbackX, 0);
      EXPECT_EQ(soundEffects.back().id, 26);
    }
    last = P2().action;
    // The frame-27 entry is where the column shower is counted; it must happen exactly once.
    columns += P1().frame == 27 && P1().frameTimer == 0 ? 1 : 0;
  }
  EXPECT_EQ(slams, 7);
  EXPECT_EQ(columns, 1);
  EXPECT_EQ(P1().action, kSpecialLanding);
}

TEST_F(DolvekSupersTest, TheLevelThreeFollowThroughShakesTenTimesThenReleasesWithItsBlow) {
  Start(kPullThrough3, 0, 262);
  // Each spark draws its x, then its y.
  std::vector<Draw> draws;
  for (int i = 0; i < 20; ++i) {
    draws.push_back({i % 30, 30});
    draws.push_back({29 - i % 30, 30});
  }
  RandomScript(draws);
  const int32_t life = P2().life;
  int sparks = 0;
  int32_t release = 0;
  // The action alone: the replay stream feeds the draws, not the input.
  while (P1().action == kPullThrough3) {
    // The effect count and the blow are taken before the tick, so a new spark and the release
    // damage can be found.
    const size_t before = Effects(0).size();
    const int32_t blow = Damage(1000);
    P1().ActionRun();
    if (P1().frame < 7) {
      EXPECT_EQ(P2().hitStop, 3) << "held still while shaken";
    }
    if (Effects(0).size() > before) {
      const EffectSlot spark = Effects(0).back();
      // Spark n takes the nth x draw: the third spark sits at 254 + 2 = 256.
      EXPECT_EQ(spark.x, 240 + 14 + sparks % 30);
      EXPECT_EQ(spark.pendingSound, 2);
      ++sparks;
    }
    // Only the first tick of the launch reaction records the release blow.
    if (P2().action == kLaunchReaction && release == 0) {
      release = blow;
      EXPECT_EQ(P2().knockbackY, -1.9);
      EXPECT_EQ(P1().hitsLeft, 1);
    }
  }
  EXPECT_EQ(sparks, 20) << "frames 3 and 6 of ten passes";
  ExpectAllDrawn();
  // Only the release costs life; the shaking sparks deal none.
  EXPECT_EQ(P2().life, life - release);
  EXPECT_EQ(Objects(kObjectStrike).size(), 1u);
  EXPECT_EQ(Objects(kObjectColumn).size(), 1u);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekSupersTest, TheSecretSuperCountersOnlyAStruckGuardPointAtFrameTwo) {
  // Without a counter it plays out; its power is spent either way.
  Start(kSecretSuper);
  // One tick spends all 3000 power and freezes the opponent for 120.
  Run(1);
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P1().freezeOpponent, 120);
  ASSERT_EQ(Effects(70).size(), 1u);
  ASSERT_EQ(Effects(71).size(), 1u);
  EXPECT_EQ(Effects(70)[0].x, 263);
  EXPECT_EQ(Effects(71)[0].y, -30);
  EXPECT_EQ(soundEffects.back().id, 37);
  std::vector<int> frames;
  while (P1().action == kSecretSuper) {
    if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
    Run(1);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 4, 5, 6, 7})) << "frame 3 shows only after a counter";
  EXPECT_EQ(P1().action, kActionStand);

  // Struck at frame 2: the counter, then the strike.
  Start(kSecretSuper);
  ASSERT_TRUE(RunToFrame(2));
  // Setting hitResult to a guard point before the tick after frame 2 is what sends the super to
  // frame 3. That raises the freeze from 120 to 160.
  P1().hitResult = kHitGuardPoint;
  Run(1);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().freezeOpponent, 160);
  EXPECT_EQ(soundEffects.back().id, 3);
  RunWhile(kSecretSuper);
  EXPECT_EQ(P1().action, kCounterStrike);
}

TEST_F(DolvekSupersTest, TheCounterStrikeFinishesOnlyAfterAConnectedStrike) {
  for (const bool connects : {true, false}) {
    SCOPED_TRACE(connects);
    Start(kCounterStrike);
    // Preset to 160, as a counter leaves it.
    P1().freezeOpponent = 160;
    ASSERT_TRUE(RunToFrame(2));
    Run(1);
    EXPECT_EQ(P1().freezeOpponent, 0);
    const std::vector<int> strike = Objects(kObjectStrikeLarge);
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(P1().objects[strike[0]].x, 285);
    // Only a connecting strike raises the opponent's hit stop to 500 and plays frames 6 to 11 with
    // the second flash. A miss jumps from 5 to 12.
    if (connects) P1().hitResult = kHitHit;
    Run(1);
    EXPECT_EQ(P2().hitStop, connects ? 500 : 0);
    std::vector<int> frames;
    const size_t flashes = Effects(70).size();
    while (P1().action == kCounterStrike) {
      if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
      Run(1);
    }
    if (connects) {
      EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
      EXPECT_EQ(Effects(70).size(), flashes + 1) << "the second flash";
    } else {
      EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 12, 13}));
      EXPECT_EQ(Effects(70).size(), flashes);
    }
    EXPECT_EQ(P1().action, kActionStand);
  }
}

}  // namespace
