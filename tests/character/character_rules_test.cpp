// The fight rules: guarding, the damage scaling and direct damage, the combo
// records and score, and the random numbers that replays record and play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_base.h"
#include "datakit/data_folder.h"
#include "host/host.h"
#include "support/fight_rig.h"
#include "support/rand_seed.h"

namespace {

class FightRulesTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    p1 = &Make(0);
    p2 = &Make(1);
    p1->FightReset();  // x 240 facing right, against x 400
    p2->FightReset();
    context->gameMode = GameMode::Versus;
    context->damageLevel = 2;
    datakit::DataFolderMake(dir.path(), "replay");
  }

  std::vector<uint16_t> Words(const std::string& name) {
    const std::string bytes = dir.Read(name);
    std::vector<uint16_t> words;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      words.push_back(
          static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    return words;
  }
  void WordsWrite(const std::string& name, const std::vector<uint16_t>& words) {
    std::string bytes;
    for (uint16_t w : words) {
      bytes.push_back(static_cast<char>(w & 0xFF));
      bytes.push_back(static_cast<char>(w >> 8));
    }
    datakit::DataFileWrite(dir.path(), name, bytes);
  }

  TestCharacter* p1 = nullptr;
  TestCharacter* p2 = nullptr;
};

// ---------------------------------------------------------------------------
// Guarding

struct GuardCase {
  const char* name;
  int cpu = 0;
  GameMode mode = GameMode::Versus;
  int autoGuard = 0;
  float level = 0;
  int r = 12345;  // the generator's next value
  double y = 0;
  int16_t backTimer = 0;
  int8_t stickX = -1;  // back, against an opponent on the right
  int8_t stickY = 0;
  uint16_t action = 0;
  int16_t noGuardTimer = 0;
  uint16_t attackFlags = kAttackGuardStand | kAttackGuardCrouch | kAttackGuardAir;
  uint16_t ownFlags = kFrameGuardCapable;
  double x = 240;  // the defender's; the attacker stands at 400
  bool guards = false;
  int8_t stickYAfter = 99;  // 99: as before
  int draws = 0;            // generator values used
};

TEST_F(FightRulesTest, GuardCheckTable) {
  constexpr uint16_t kHigh = kAttackGuardStand;
  constexpr uint16_t kLow = kAttackGuardCrouch;
  constexpr uint16_t kMid = kAttackGuardStand | kAttackGuardCrouch;
  constexpr uint16_t kAir = kAttackGuardAir;
  const GuardCase cases[] = {
      // A human on the ground: back held and the stance.
      {.name = "standing, back held", .guards = true},
      {.name = "standing against a low attack", .attackFlags = kLow},
      {.name = "crouching against a low attack", .stickY = 1, .attackFlags = kLow, .guards = true},
      {.name = "crouching against a high attack", .stickY = 1, .attackFlags = kHigh},
      {.name = "up-back counts as standing", .stickY = -1, .attackFlags = kHigh, .guards = true},
      {.name = "up-back against a low attack", .stickY = -1, .attackFlags = kLow},
      {.name = "stick neutral", .stickX = 0},
      {.name = "stick forward", .stickX = 1},
      {.name = "guarding already, stick forward", .stickX = 1, .action = 151, .guards = true},
      {.name = "guarding already, stick neutral", .stickX = 0, .action = 151},
      {.name = "just guarding, stick forward", .stickX = 1, .action = 169, .guards = true},
      {.name = "opponent on the left: back is right", .stickX = 1, .x = 500, .guards = true},
      {.name = "opponent on the left: left is forward", .stickX = -1, .x = 500},
      {.name = "unguardable", .attackFlags = kMid | kAir | kAttackUnguardable},
      {.name = "frame not guard-capable", .ownFlags = kFrameStanding | kFrameCancelable},
      {.name = "no-guard timer", .noGuardTimer = 1},
      // In the air.
      {.name = "air, not air-guardable, back 29", .y = -40, .backTimer = 29, .attackFlags = kMid},
      {.name = "air, not air-guardable, back 30", .y = -40, .backTimer = 30, .attackFlags = kMid, .guards = true},
      {.name = "air, not air-guardable, back 60", .y = -40, .backTimer = 60, .attackFlags = kMid, .guards = true},
      {.name = "air, air-guardable, no back press", .y = -40, .attackFlags = kAir, .guards = true},
      {.name = "air, any stance", .y = -40, .stickY = 1, .attackFlags = kHigh | kAir, .guards = true},
      {.name = "air, stick neutral", .y = -40, .stickX = 0, .attackFlags = kAir},
      // The computer: r <= level x 10000 guards, and it takes the stance.
      {.name = "cpu 1 at 10000", .cpu = 1, .level = 1, .r = 10000, .guards = true, .draws = 1},
      {.name = "cpu 1 at 10001", .cpu = 1, .level = 1, .r = 10001, .draws = 1},
      {.name = "cpu 2 at 20000", .cpu = 1, .level = 2, .r = 20000, .guards = true, .draws = 1},
      {.name = "cpu 2 at 20001", .cpu = 1, .level = 2, .r = 20001, .draws = 1},
      {.name = "cpu 3 at 30000", .cpu = 1, .level = 3, .r = 30000, .guards = true, .draws = 1},
      {.name = "cpu 3 at 30001", .cpu = 1, .level = 3, .r = 30001, .draws = 1},
      {.name = "cpu 4 at 32767", .cpu = 1, .level = 4, .r = 32767, .guards = true, .draws = 1},
      {.name = "cpu stands against a high attack",
       .cpu = 1,
       .level = 2,
       .r = 0,
       .stickY = 1,
       .attackFlags = kHigh,
       .guards = true,
       .stickYAfter = 0,
       .draws = 1},
      {.name = "cpu crouches against a low attack",
       .cpu = 1,
       .level = 2,
       .r = 0,
       .attackFlags = kLow,
       .guards = true,
       .stickYAfter = 1,
       .draws = 1},
      {.name = "cpu keeps its stance against a mid attack",
       .cpu = 1,
       .level = 2,
       .r = 0,
       .stickY = 1,
       .attackFlags = kMid,
       .guards = true,
       .draws = 1},
      {.name = "cpu refusing keeps its stance", .cpu = 1, .level = 1, .r = 20000, .attackFlags = kLow, .draws = 1},
      {.name = "cpu ignores the stick", .cpu = 1, .level = 1, .r = 0, .stickX = 1, .guards = true, .draws = 1},
      {.name = "cpu in the air within the back window",
       .cpu = 1,
       .level = 4,
       .r = 0,
       .y = -40,
       .backTimer = 30,
       .attackFlags = kMid,
       .guards = true,
       .draws = 1},
      {.name = "cpu in the air outside the window: no draw",
       .cpu = 1,
       .level = 4,
       .y = -40,
       .backTimer = 29,
       .attackFlags = kMid},
      {.name = "cpu against an unguardable attack: no draw", .cpu = 1, .level = 4, .attackFlags = kAttackUnguardable},
      // The training dummy: only with the automatic guard, in its own stance,
      // and never with a draw.
      {.name = "dummy without auto-guard", .cpu = 1, .mode = GameMode::Training, .level = 4, .r = 0},
      {.name = "dummy auto-guard standing",
       .cpu = 1,
       .mode = GameMode::Training,
       .autoGuard = 1,
       .attackFlags = kHigh,
       .guards = true},
      {.name = "dummy auto-guard crouching against a high attack",
       .cpu = 1,
       .mode = GameMode::Training,
       .autoGuard = 1,
       .stickY = 1,
       .attackFlags = kHigh},
      {.name = "dummy auto-guard crouching against a low attack",
       .cpu = 1,
       .mode = GameMode::Training,
       .autoGuard = 1,
       .stickY = 1,
       .attackFlags = kLow,
       .guards = true},
      {.name = "a human in training guards by the stick", .mode = GameMode::Training, .autoGuard = 1, .stickX = 0},
  };
  for (const GuardCase& k : cases) {
    SCOPED_TRACE(k.name);
    context->gameMode = k.mode;
    context->dummyAutoGuard = k.autoGuard;
    TestCharacter& d = *p1;
    d.cpuControlled = k.cpu;
    d.cpuLevel = k.level;
    d.x = k.x;
    d.y = k.y;
    d.backTimer = k.backTimer;
    d.stickX = k.stickX;
    d.stickY = k.stickY;
    d.action = k.action;
    d.noGuardTimer = k.noGuardTimer;
    FrameRecord attack;
    attack.attackFlags = k.attackFlags;
    FrameRecord own;
    own.flags = k.ownFlags;

    const uint32_t seed = rand_seed::SeedFor(k.r);
    const std::vector<int> values = rand_seed::Values(seed, 2);
    host::Srand(seed);
    EXPECT_EQ(d.GuardCheck(attack, own), k.guards);
    EXPECT_EQ(d.stickY, k.stickYAfter == 99 ? k.stickY : k.stickYAfter);
    EXPECT_EQ(host::Rand(), values[static_cast<size_t>(k.draws)]) << "generator values used";
  }
}

TEST_F(FightRulesTest, TheBackWindowAndJuggleExhaustion) {
  p1->backTimer = 29;
  EXPECT_FALSE(p1->BackWindowOpen());
  p1->backTimer = 30;
  EXPECT_TRUE(p1->BackWindowOpen());

  struct Case {
    int16_t juggleTime;
    double y;
    int32_t juggleFree;
    uint16_t action, opponentAction;
    bool exhausted;
  } cases[] = {
      // clang-format off
      {0, -10, 0, 50, 0, true},
      {-3, -10, 0, 120, 0, true},
      {1, -10, 0, 50, 0, false},
      {0, 0, 0, 50, 0, false},
      {0, -10, 1, 50, 0, false},
      {0, -10, 0, 150, 0, false},
      {0, -10, 0, 50, 97, false},  // the opponent lies down: not hit-stun
      // clang-format on
  };
  for (const Case& k : cases) {
    p1->juggleTime = k.juggleTime;
    p1->y = k.y;
    p1->juggleFree = k.juggleFree;
    p1->action = k.action;
    p2->action = k.opponentAction;
    EXPECT_EQ(p1->JuggleExhausted(), k.exhausted) << k.juggleTime << " " << k.y << " " << k.action;
  }
}

// ---------------------------------------------------------------------------
// Damage

TEST_F(FightRulesTest, DamageDealSequence) {
  TestCharacter& a = *p1;
  TestCharacter& d = *p2;
  a.maxCombo = 4;  // a longer combo earlier in the fight
  a.scoreMultiplier = 2;
  a.power = 1234;
  d.power = 2000;
  d.hurtGauge = 50;
  a.heat = 0;

  struct Step {
    int32_t amount;
    double factor;
    int32_t life;
    double proration, shownRate;
    int16_t hits;
    int32_t shownDamage;
    uint32_t maxComboDamage;
    int32_t multiplier;
    uint32_t score;
  } steps[] = {
      // 0.99995 x 1000 = 999.95: 999.
      {1000, 800, 9000, 8000, 100, 1, 999, 999, 3, 1 * 10 * 3 * 4},
      // 0.95 x 0.8 x 500 = 380; proration 8000 x 0.9.
      {500, 900, 8620, 7200, 80, 2, 1379, 1379, 4, 120 + 2 * 5 * 4 * 4},
      // 0.931 x 0.72 x 2550 = 1709.3; 2550 / 100 counts 25.
      {2550, 1000, 6911, 7200, 72, 3, 3088, 3088, 5, 280 + 3 * 25 * 5 * 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.amount);
    a.DamageDeal(s.amount, s.factor);
    EXPECT_EQ(d.life, s.life);
    EXPECT_EQ(d.redLife, 9999);  // set at the combo's first hit only
    EXPECT_EQ(a.proration, s.proration);
    EXPECT_EQ(a.comboShownRate, s.shownRate);
    EXPECT_EQ(a.comboHits, s.hits);
    EXPECT_EQ(a.comboShownHits, s.hits);
    EXPECT_EQ(a.comboShownTimer, 180);
    EXPECT_EQ(a.comboShownDamage, s.shownDamage);
    EXPECT_EQ(a.maxCombo, 4u);
    EXPECT_EQ(a.maxComboDamage, s.maxComboDamage);
    EXPECT_EQ(a.scoreMultiplier, s.multiplier);
    EXPECT_EQ(a.score, s.score);
    // No power for either side, no guard damage, no hurt, no reaction.
    EXPECT_EQ(a.power, 1234);
    EXPECT_EQ(d.power, 2000);
    EXPECT_EQ(d.hurtGauge, 50);
    EXPECT_EQ(d.action, 0);
  }
  // The combo passes the record: maxCombo follows it.
  a.DamageDeal(100, 1000);
  a.DamageDeal(100, 1000);
  EXPECT_EQ(a.comboHits, 5);
  EXPECT_EQ(a.maxCombo, 5u);

  // A new combo takes the life it starts from as its red life.
  a.comboHits = 0;
  d.life = 3000;
  a.proration = 10000;
  a.DamageDeal(1000, 1000);
  EXPECT_EQ(d.redLife, 3000);
  EXPECT_EQ(d.life, 3000 - 650);  // 0.65 x 1000
  EXPECT_EQ(a.comboShownDamage, 650);

  // No knock-out handling: life goes below zero and stays there.
  a.DamageDeal(100000, 1000);
  EXPECT_LT(d.life, 0);
  EXPECT_EQ(d.action, 0);
}

TEST_F(FightRulesTest, ProrationAboveFullIsAppliedTwice) {
  struct Case {
    double proration, factor, after, shownRate;
    int32_t life;
  } cases[] = {
      // Combo scale capped at 1: full damage at 0.75 life scale.
      {15000, 900, 12150, 150, 4250},  // 13500 is still above 10000
      {10000, 1100, 10000 * 1.1 * 1.1, 100, 4250},
      {12000, 800, 9600, 120, 4250},  // below 10000 after the first step
  };
  for (const Case& k : cases) {
    p2->life = 5000;
    p1->comboHits = 0;
    p1->proration = k.proration;
    p1->DamageDeal(1000, k.factor);
    EXPECT_DOUBLE_EQ(p1->proration, k.after) << k.proration << " " << k.factor;
    EXPECT_EQ(p1->comboShownRate, k.shownRate);
    EXPECT_EQ(p2->life, k.life);
  }
  // Above full it recovers by 20 each free tick of the victim, not at once.
  p1->proration = 12150;
  p2->action = kActionStand;
  p2->TickControl();
  EXPECT_EQ(p1->proration, 12130);
}

TEST_F(FightRulesTest, TheDamageSettings) {
  struct Case {
    uint8_t level;
    double scale;
    int32_t life;
  } cases[] = {
      {1, 0.55, 9999 - 549},  // 0.5 x 1.1 x 0.99995 x 1000 = 549.97
      {2, 1.1, 9999 - 1099},
      {3, 2.2, 9999 - 2199},  // 2 x 1.1 x 0.99995 x 1000 = 2199.89
      {0, 2.2, 9999 - 2199},  // any other value counts as the strongest
  };
  for (const Case& k : cases) {
    context->damageLevel = k.level;
    p1->heat = 1000;
    p1->comboHits = 0;
    p1->proration = 10000;
    p2->life = 9999;
    EXPECT_DOUBLE_EQ(p1->DamageScaleAttacker(), k.scale) << int{k.level};
    p1->DamageDeal(1000, 1000);
    EXPECT_EQ(p2->life, k.life) << int{k.level};
  }
  p2->life = 9999;
  EXPECT_DOUBLE_EQ(p2->DamageScaleLife(), 0.99995);
  p2->life = 0;
  EXPECT_DOUBLE_EQ(p2->DamageScaleLife(), 0.5);
  p1->proration = 4000;
  EXPECT_DOUBLE_EQ(p1->DamageScaleCombo(), 0.4);
  p1->proration = 14000;
  EXPECT_DOUBLE_EQ(p1->DamageScaleCombo(), 1.0);
}

TEST_F(FightRulesTest, ComboScoreAndTheScoreCarry) {
  TestCharacter& a = *p1;
  FrameRecord hit;
  hit.damage = 450;
  a.comboHits = 3;  // the hit tests count the hit themselves
  a.maxCombo = 2;
  a.comboShownDamage = 500;
  a.maxComboDamage = 800;
  a.scoreMultiplier = 0;
  a.ComboScoreAdd(hit);
  EXPECT_EQ(a.comboHits, 3);
  EXPECT_EQ(a.maxCombo, 3u);  // raised before the score uses it
  EXPECT_EQ(a.maxComboDamage, 800u);
  EXPECT_EQ(a.scoreMultiplier, 1);
  EXPECT_EQ(a.score, 3u * 4 * 1 * 3);

  // The records compare unsigned: a negative shown damage is a huge one.
  a.comboShownDamage = -1;
  a.ComboScoreAdd(hit);
  EXPECT_EQ(a.maxComboDamage, 0xFFFFFFFFu);

  a.score = 99999990;
  a.scoreHigh = 7;
  a.ScoreAdd(25);
  EXPECT_EQ(a.score, 15u);
  EXPECT_EQ(a.scoreHigh, 8u);
  a.ScoreAdd(250000000);
  EXPECT_EQ(a.score, 50000015u);
  EXPECT_EQ(a.scoreHigh, 10u);
  a.ScoreAdd(49999985);
  EXPECT_EQ(a.score, 0u);
  EXPECT_EQ(a.scoreHigh, 11u);
}

// ---------------------------------------------------------------------------
// Random numbers

TEST_F(FightRulesTest, RandomRanges) {
  struct Case {
    int32_t lo, hi;
    int r;
    int32_t result;
  } cases[] = {
      {0, 1, 32767, 0},
      {0, 1, 0, 0},
      {5, 5, 32767, 5},
      {5, 5, 0, 5},
      {0, 2, 16383, 0},
      {0, 2, 16384, 1},
      {0, 100, 32767, 99},
      {0, 100, 16384, 50},
      {10, 20, 0, 10},
      {10, 20, 32767, 19},
      {-10, -2, 32767, -3},
      {-10, -2, 0, -10},
      {5, 0, 0, 5},
      {5, 0, 32767, 1},  // a negative range counts down, truncating toward zero
      {5, 0, 6553, 5},
      {5, 0, 6554, 4},
      // Only the difference is taken in 16 bits; lo is added whole.
      {100000, 100010, 32767, 100009},
  };
  for (const Case& k : cases) {
    rand_seed::Next(k.r);
    EXPECT_EQ(p1->Random(k.lo, k.hi), k.result) << k.lo << ".." << k.hi << " r " << k.r;
  }
  // Every value of the generator stays inside the range.
  host::Srand(99);
  bool seen[2] = {};
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = p1->Random(0, 2);
    ASSERT_TRUE(v == 0 || v == 1);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(FightRulesTest, RandomRecordsOneWordPerCall) {
  context->replayMode = ReplayMode::Record;
  ASSERT_EQ(context->replayFile.OpenWrite("replay\\r.rep"), 1);
  const std::vector<int> values = rand_seed::Values(4242, 5);
  host::Srand(4242);
  p1->Random(0, 100);
  p2->Random(5, 5);  // even a range with one value takes its word
  p1->Random(0, 1);
  p2->Random(-50, 50);
  p1->Random(3, 0);
  context->replayFile.Close();
  std::vector<uint16_t> expected;
  for (int v : values) expected.push_back(static_cast<uint16_t>(v));
  EXPECT_EQ(Words("replay/r.rep"), expected);
}

TEST_F(FightRulesTest, RandomPlaysTheRecordedWords) {
  // Words a damaged file might hold: the top bit is dropped, so the result
  // stays in its range.
  WordsWrite("replay\\p.rep", {16384, 0xFFFF, 0x8000, 0xC000, 7});
  context->replayMode = ReplayMode::Play;
  ASSERT_EQ(context->replayFile.OpenRead("replay\\p.rep"), 10u);
  const std::vector<int> values = rand_seed::Values(777, 7);
  host::Srand(777);
  EXPECT_EQ(p1->Random(0, 100), 50);
  EXPECT_EQ(p1->Random(0, 100), 99);  // 0x7FFF
  EXPECT_EQ(p1->Random(0, 100), 0);   // 0x0000
  EXPECT_EQ(p1->Random(0, 100), 50);  // 0x4000
  EXPECT_EQ(p2->Random(10, 10), 10);  // a word is taken all the same
  EXPECT_EQ(context->replayFile.endFlag, 0);
  // The stream has ended: every further word is 0.
  EXPECT_EQ(p1->Random(20, 40), 20);
  EXPECT_EQ(context->replayFile.endFlag, 1);
  // The generator was drawn once per call all along.
  EXPECT_EQ(host::Rand(), values[6]);
}

TEST_F(FightRulesTest, RandomWordsInterleaveWithTheInputInCallOrder) {
  auto fighters = [this] {
    for (int side = 0; side < 2; ++side) {
      TestCharacter& c = Make(side);
      c.FightReset();
      c.onActionRun = [](TestCharacter& self) {
        self.ownMeter = (self.ownMeter % 100000) * 7 + self.Random(0, 1000);
        self.StandardActionRun();
      };
    }
  };
  std::vector<TickInput> script;
  for (int t = 0; t < 40; ++t)
    script.push_back(TickInput{static_cast<uint8_t>(t % 3 == 0 ? kInputRight : kInputA),
                               static_cast<uint8_t>(t % 5 == 0 ? kInputLeft : 0)});

  fighters();
  context->replayMode = ReplayMode::Record;
  ASSERT_EQ(context->replayFile.OpenWrite("replay\\i.rep"), 1);
  const std::vector<int> values = rand_seed::Values(31337, 80);
  host::Srand(31337);
  TickDriver(slots, input).Run(script);
  context->replayFile.Close();
  const int32_t meters[2] = {Character(0).ownMeter, Character(1).ownMeter};
  const double xs[2] = {slots[0]->x, slots[1]->x};

  // Per tick: player 1's input, player 2's input, then player 1's and
  // player 2's draw in their ActionRun.
  const std::vector<uint16_t> words = Words("replay/i.rep");
  ASSERT_EQ(words.size(), 40u * 4);
  for (size_t t = 0; t < 40; ++t) {
    EXPECT_EQ(words[4 * t], script[t].player1) << t;
    EXPECT_EQ(words[4 * t + 1], script[t].player2) << t;
    EXPECT_EQ(words[4 * t + 2], values[2 * t]) << t;
    EXPECT_EQ(words[4 * t + 3], values[2 * t + 1]) << t;
  }

  // Played back on another generator and other keys: the same fight.
  fighters();
  context->replayMode = ReplayMode::Play;
  ASSERT_EQ(context->replayFile.OpenRead("replay\\i.rep"), 320u);
  host::Srand(1);
  TickDriver(slots, input).Run(std::vector<TickInput>(40, TickInput{kInputDown, kInputUp}));
  EXPECT_EQ(Character(0).ownMeter, meters[0]);
  EXPECT_EQ(Character(1).ownMeter, meters[1]);
  EXPECT_EQ(slots[0]->x, xs[0]);
  EXPECT_EQ(slots[1]->x, xs[1]);
  EXPECT_EQ(context->replayFile.endFlag, 0);
  EXPECT_EQ(context->replayFile.remaining, 0u);
}

}  // namespace
