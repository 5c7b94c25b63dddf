// Bix's supers on the tick driver: the flash of each level (freeze,
// darkening, effect, sounds, power), the backdrop and the camera, the
// sub-objects they release (caught as the move spawned them, before their
// own first update), the loops and holds, the end rules, and the secret
// super's timeline with the draws of its stars. Then every super once on the
// placeholder data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/bix/character_bix.h"
#include "host/host.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

// Every frame lasts three ticks, except the secret super's frame 2 (102).
SequenceDurations SuperSequences() {
  SequenceDurations s = BixSequences();
  s[300] = s[301] = UnitFrames(6);
  s[302] = UnitFrames(24);
  s[303] = s[304] = UnitFrames(15);  // long enough for the drift to reach its bound
  s[305] = UnitFrames(24);
  s[306] = s[307] = UnitFrames(14);
  s[308] = UnitFrames(46);
  s[315] = s[316] = UnitFrames(8);
  s[317] = UnitFrames(16);
  s[318] = UnitFrames(17);
  s[318][2] = 34;
  for (int id : {405, 419, 420}) s[id] = UnitFrames(20);
  for (int id : {406, 407, 421}) s[id] = UnitFrames(10);
  s[414] = UnitFrames(14);
  s[415] = s[418] = UnitFrames(8);
  s[416] = s[417] = UnitFrames(15);
  return s;
}

class BixSupersTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    Fighters(SuperSequences());
    // Each spawn with the speed the super hands its sub-objects then.
    SpawnsRecord([this] { return P1().superObjectSpeed; });
  }

  // Player 1 at (x, y) facing player 2 with `power`, entering the super;
  // ticks are counted from here (1 is the super's first tick).
  void Start(uint16_t id, int16_t power, double x = 240.5, double y = 0, double p2x = 400) {
    P2().x = p2x;
    P2().freezeOpponent = 0;
    CharacterBix& b = P1();
    b.x = x;
    b.y = y;
    b.vx = b.vy = b.ax = b.ay = 0;
    b.power = power;
    b.freezeOpponent = 0;
    b.hitsLeft = 0;
    b.darkenColour = 0;
    b.darkenFrames = 0;
    b.facing = x < p2x ? 1 : -1;
    b.ObjectRingClear();
    b.objectNext = b.objectOldest = 0;
    Enter(b, id);
    context->EffectSlotsClear();
    context->backdropTimer = 0;
    voices.clear();
    soundEffects.clear();
    CountFromHere();
    SpawnsFromHere();
  }

  // Runs until player 1 leaves `id`, calling `each` after every tick with
  // the frame the tick began on; the ticks taken.
  template <class Fn>
  int Through(uint16_t id, Fn each, int limit = 1000) {
    int n = 0;
    while (P1().action == id && n < limit) {
      const int frame = P1().frame;
      Run(1);
      ++n;
      each(frame);
    }
    return n;
  }
  int Through(uint16_t id) {
    return Through(id, [](int) {});
  }
};

// ---------------------------------------------------------------------------
// Flash, power, backdrop, camera.

struct FlashRow {
  uint16_t id;
  bool air;
  int16_t power;  // at the start
  int flashTick;  // the tick of the flash
  int16_t left;   // power after it
  uint16_t effect;
  uint8_t sound;
  int dx;  // the flash's offset in front
  bool roar;
};

TEST_F(BixSupersTest, EachFlashFreezesDarkensAndTakesItsPower) {
  const FlashRow rows[] = {
      {300, false, 1500, 4, 500, 68, 19, 0, false}, {301, false, 2500, 4, 500, 69, 5, 0, false},
      {302, false, 3000, 4, 0, 70, 64, 0, true},    {303, true, 1500, 4, 500, 68, 19, 0, false},
      {304, true, 2000, 4, 0, 69, 5, 0, false},     {305, true, 3000, 4, 0, 70, 5, 0, true},
      {306, false, 1000, 1, 0, 68, 19, 0, false},   {307, false, 2999, 1, 999, 69, 5, 0, false},
      {308, false, 3000, 1, 0, 70, 64, 0, true},    {315, false, 1200, 7, 200, 68, 19, 0, false},
      {316, false, 2000, 7, 0, 69, 5, 0, false},    {317, false, 3000, 4, 0, 70, 64, 0, true},
      {318, false, 3000, 13, 0, 70, 64, 29, true},
  };
  for (const FlashRow& r : rows) {
    for (const bool left : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (left ? " facing left" : ""));
      const double x = left ? 420.75 : 240.75;
      Start(r.id, r.power, x, r.air ? -100.5 : 0, left ? 240 : 400);
      Run(r.flashTick - 1);
      EXPECT_EQ(P1().power, r.power);
      EXPECT_EQ(P1().freezeOpponent, 0);
      EXPECT_TRUE(EffectSlots(r.effect).empty());
      const double y = P1().y;
      const int8_t facing = P1().facing;
      Run(1);
      ExpectSuperFlash(r.effect - 67, r.left, std::trunc(x) + r.dx * facing, std::trunc(y) - 40, r.sound);
      EXPECT_EQ(Sounded(r.flashTick, 37), r.roar);
      // No second flash for the rest of the move.
      Through(r.id);
      EXPECT_EQ(EffectSlots(r.effect).size(), 1u);
    }
  }
}

TEST_F(BixSupersTest, TheSecretFlashIsFollowedByASecondEffectOnTheSameDescriptor) {
  Start(318, 3000);
  Run(12);
  EXPECT_EQ(P1().hitsLeft, 0);
  Run(1);
  EXPECT_EQ(P1().hitsLeft, 99);
  const std::vector<int> first = EffectSlots(70);
  const std::vector<int> second = EffectSlots(71);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], (first[0] + 1) % kEffectSlotCount);
  const EffectSlot& a = context->effects[first[0]];
  const EffectSlot& b = context->effects[second[0]];
  EXPECT_EQ(b.x, a.x);
  EXPECT_EQ(b.y, a.y);
  EXPECT_EQ(b.blendMode, 2);
  EXPECT_EQ(b.layer, 1);
  EXPECT_EQ(b.pendingSound, 64);
  EXPECT_EQ(context->effectProtect[second[0]], 1);
}

TEST_F(BixSupersTest, ALevelThreeKeepsTheBackdropLitFromTheFrameAfterItsFlash) {
  struct Row {
    uint16_t id;
    int fromFrame;  // -1: never
  };
  for (const Row r : {Row{300, -1}, Row{301, -1}, Row{302, 2}, Row{303, -1}, Row{305, 2}, Row{306, -1}, Row{307, -1},
                      Row{308, 1}, Row{315, -1}, Row{316, -1}, Row{317, 2}, Row{318, 3}}) {
    SCOPED_TRACE(r.id);
    Start(r.id, 3000, 240.5, r.id >= 303 && r.id <= 305 ? -150 : 0);
    int lit = 0;
    while (P1().action == r.id) {
      // No loop of these supers goes back before the frame it lights from.
      const int frame = P1().frame;
      context->backdropTimer = 0;
      Run(1);
      const bool expected = r.fromFrame >= 0 && frame >= r.fromFrame;
      ASSERT_EQ(context->backdropTimer, expected ? context->DrawnFrames(15) : 0) << "frame " << frame;
      lit += expected ? 1 : 0;
    }
    EXPECT_EQ(lit > 0, r.fromFrame >= 0);
  }
}

TEST_F(BixSupersTest, TheCameraLeansUpOnTheFramesOfEachSuper) {
  struct Row {
    uint16_t id;
    int first;
    int last;  // frames on which the camera leans
    int32_t amount;
    int32_t frames;
  };
  for (const Row r : {Row{300, 0, 2, 50, 3}, Row{302, 0, 2, 50, 3}, Row{304, 0, 2, 25, 10}, Row{306, 7, 11, 50, 3},
                      Row{307, 1, 11, 50, 3}, Row{308, 1, 11, 50, 3}, Row{315, -1, -1, 0, 0}, Row{318, 4, 99, 50, 3}}) {
    SCOPED_TRACE(r.id);
    Start(r.id, 3000, 240.5, r.id == 304 ? -150 : 0);
    while (P1().action == r.id) {
      const int frame = P1().frame;
      context->cameraBiasY = 0;
      context->cameraBiasYFrames = 0;
      Run(1);
      const bool leans = frame >= r.first && frame <= r.last;
      ASSERT_EQ(context->cameraBiasY, leans ? r.amount : 0) << "frame " << frame;
      ASSERT_EQ(context->cameraBiasYFrames, leans ? r.frames : 0) << "frame " << frame;
    }
  }
}

// ---------------------------------------------------------------------------
// The waves.

TEST_F(BixSupersTest, TheGroundWavesReleaseTheirWavesInFront) {
  for (const bool left : {false, true}) {
    const double x = left ? 420.75 : 240.75;
    const int8_t facing = left ? -1 : 1;
    const int wx = static_cast<int>(std::trunc(x)) + 15 * facing;
    for (const uint16_t id : {300, 301}) {
      SCOPED_TRACE(testing::Message() << id << (left ? " facing left" : ""));
      Start(id, 3000, x, 0, left ? 240 : 400);
      P1().vx = 1;
      P1().ay = 0.5;
      Run(1);
      EXPECT_EQ(P1().vx, 0);
      EXPECT_EQ(P1().ay, 0);
      Through(id);
      ASSERT_EQ(spawns.size(), 1u);
      const Spawn& s = spawns[0];
      EXPECT_EQ(s.tick, 13);  // frame 4
      EXPECT_EQ(s.id, id == 300 ? 405 : 419);
      EXPECT_EQ(s.x, wx);
      EXPECT_EQ(s.y, -42);
      EXPECT_EQ(s.facing, facing);
      EXPECT_EQ(s.blendMode, 2);
      EXPECT_EQ(s.layer, 1);
      EXPECT_EQ(s.protect, 1);
    }
    SCOPED_TRACE(testing::Message() << 302 << (left ? " facing left" : ""));
    Start(302, 3000, x, 0, left ? 240 : 400);
    Through(302);
    const std::vector<Spawn> waves = SpawnsOf(420);
    ASSERT_EQ(spawns.size(), 3u);
    ASSERT_EQ(waves.size(), 3u);
    const int ticks[3] = {13, 40, 67};  // frames 4, 13 and 22
    const int speeds[3] = {45, 30, 15};
    const int heights[3] = {-22, -62, -42};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(waves[i].tick, ticks[i]) << i;
      EXPECT_EQ(waves[i].note, speeds[i]) << i;
      EXPECT_EQ(waves[i].x, wx) << i;
      EXPECT_EQ(waves[i].y, heights[i]) << i;
      EXPECT_EQ(waves[i].facing, facing) << i;
      EXPECT_EQ(waves[i].protect, 1) << i;
      EXPECT_EQ(waves[i].blendMode, 2) << i;
      EXPECT_EQ(waves[i].layer, 1) << i;
    }
  }
}

TEST_F(BixSupersTest, TheGroundWavesEndStandingTheFirstLevelWithoutTurning) {
  for (const uint16_t id : {300, 301, 302}) {
    SCOPED_TRACE(id);
    Start(id, 3000);
    const int frames = id == 302 ? 24 : 6;
    Run(3 * frames - 1);
    EXPECT_EQ(P1().action, id);
    P2().x = 100;  // now behind
    Run(1);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().frame, 0);
    EXPECT_EQ(P1().facing, id == 300 ? 1 : -1);
  }
}

TEST_F(BixSupersTest, TheAirWavesKickBackAndDriftToTheirBound) {
  for (const uint16_t id : {303, 304}) {
    SCOPED_TRACE(id);
    Start(id, 3000, 240.5, -150.25);
    P1().vx = 1.2;
    P1().vy = 0.7;
    P1().ay = 0.02;  // the gravity it came in with
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().hitsLeft, 1);
    Run(8);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_TRUE(spawns.empty());
    const double y = P1().y;
    Run(1);  // frame 3
    EXPECT_DOUBLE_EQ(P1().vx, -1.9 + 0.05);
    EXPECT_DOUBLE_EQ(P1().vy, -1.5 + 0.02);
    EXPECT_EQ(P1().ay, 0.02);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].id, id == 303 ? 405 : 419);
    EXPECT_EQ(spawns[0].x, 240 + 15);
    EXPECT_EQ(spawns[0].y, std::trunc(y) - 42);
    EXPECT_EQ(spawns[0].protect, 1);
    // vx + 0.05 a tick up to -0.5.
    Run(26);
    EXPECT_NEAR(P1().vx, -0.55, 1e-9);
    Run(2);
    EXPECT_EQ(P1().vx, -0.5);
    Run(1);
    EXPECT_EQ(P1().vx, -0.5);
    Through(id);
    EXPECT_EQ(P1().action, kActionFall);
  }
}

TEST_F(BixSupersTest, TheThirdAirWaveReleasesThreeWavesEachWithItsKickBack) {
  Start(305, 3000, 300.5, -200.5, 500);
  P1().ay = 0.3;  // not used by this one
  struct Release {
    int tick;
    int speed;
    int dy;
    double vx;
    double vy;
  };
  const Release releases[] = {{13, 50, -22, -1.2, -1.0}, {40, 35, -62, -1.2, -1.0}, {67, 20, -42, -1.9, -2.3}};
  Run(9);
  Run(1);  // frame 3: kicked back, no wave
  EXPECT_DOUBLE_EQ(P1().vx, -1.85);
  EXPECT_DOUBLE_EQ(P1().vy, -1.475);
  EXPECT_TRUE(spawns.empty());
  for (const Release& r : releases) {
    SCOPED_TRACE(r.tick);
    Run(r.tick - 1 - Now());
    const double x = P1().x;
    const double y = P1().y;
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, r.vx + 0.05);
    EXPECT_DOUBLE_EQ(P1().vy, r.vy + 0.025);
    ASSERT_FALSE(spawns.empty());
    const Spawn& s = spawns.back();
    EXPECT_EQ(s.tick, r.tick);
    EXPECT_EQ(s.id, 420);
    EXPECT_EQ(s.note, r.speed);
    EXPECT_EQ(s.x, std::trunc(x) + 15);
    EXPECT_EQ(s.y, std::trunc(y) + r.dy);
    EXPECT_EQ(s.protect, 1);
  }
  EXPECT_EQ(spawns.size(), 3u);
  Through(305);
  EXPECT_EQ(P1().action, kActionFall);
}

// ---------------------------------------------------------------------------
// The stamps.

// The frames a move showed, one entry per frame change.
class FrameTrail {
 public:
  void Add(int frame) {
    if (frames.empty() || frames.back() != frame) frames.push_back(frame);
  }
  std::vector<int> frames;
};

std::vector<int> Sequence(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

std::vector<int> Repeat(const std::vector<int>& part, int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    for (int value : part) v.push_back(value);
  return v;
}

TEST_F(BixSupersTest, TheFirstStampRaisesAWidePairAndRepeatsFramesTenAndElevenFourTimes) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const double x = left ? 420.75 : 240.75;
    Start(306, 1000, x, 0, left ? 240 : 400);
    P1().ay = 0.4;
    FrameTrail trail;
    int hitsCleared = 0;
    const int ticks = Through(306, [&](int frame) {
      trail.Add(frame);
      EXPECT_EQ(P1().vx, 0);
      if (P1().action == 306 && P1().frameTimer == 0 && P1().hitResult == 0) ++hitsCleared;
      P1().hitResult = 3;
    });
    EXPECT_EQ(ticks, 3 * (14 + 8));
    EXPECT_EQ(trail.frames, Concat({Sequence(0, 11), Repeat({10, 11}, 4), {12, 13}}));
    EXPECT_EQ(hitsCleared, 14 + 8 - 1);  // every new frame clears the hit
    ASSERT_EQ(spawns.size(), 2u);
    const int8_t f = left ? -1 : 1;
    // From the unrounded x, both 30 pixels to the left.
    EXPECT_EQ(spawns[0].x, x + 40 * f - 30);
    EXPECT_EQ(spawns[0].facing, f);
    EXPECT_EQ(spawns[1].x, x - 40 * f - 30);
    EXPECT_EQ(spawns[1].facing, -f);
    for (const Spawn& s : spawns) {
      EXPECT_EQ(s.tick, 25);  // frame 8
      EXPECT_EQ(s.id, 421);
      EXPECT_EQ(s.y, 0);
      EXPECT_EQ(s.blendMode, 2);
      EXPECT_EQ(s.layer, 1);
      EXPECT_EQ(s.protect, 0);
    }
    EXPECT_TRUE(Sounded(25, 18));
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(BixSupersTest, TheFirstStampArmsOnceAndShakesAtItsStamp) {
  Start(306, 1000);
  P1().ay = 0.4;
  Run(1);
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P1().actionVarA, 4);
  context->shakeAmplitude = 0;
  context->shakeHold = 0;
  Run(23);
  EXPECT_EQ(context->shakeAmplitude, 0);
  Run(1);
  EXPECT_EQ(context->shakeAmplitude, 3);
  EXPECT_EQ(context->shakeHold, 20);
}

TEST_F(BixSupersTest, TheSecondStampLoopsEightTimesRenewingItsInvulnerability) {
  Start(307, 2000, 240.25);
  std::vector<int> invulnerableAt;
  FrameTrail trail;
  const int ticks = Through(307, [&](int frame) {
    trail.Add(frame);
    // Renewed on the tick the step reached frame 10 (the timers have
    // counted that tick already).
    if (P1().invulnTimer == 44) invulnerableAt.push_back(Now());
    (void)frame;
  });
  EXPECT_EQ(ticks, 3 * (14 + 16));
  EXPECT_EQ(trail.frames, Concat({Sequence(0, 11), Repeat({10, 11}, 8), {12, 13}}));
  // Frame 10 came nine times: once in the pass and once per loop.
  std::vector<int> expected;
  for (int i = 0; i < 9; ++i) expected.push_back(30 + 6 * i);
  EXPECT_EQ(invulnerableAt, expected);
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].id, 406);
  EXPECT_EQ(spawns[0].x, 250);
  EXPECT_EQ(spawns[0].facing, 1);
  EXPECT_EQ(spawns[1].id, 406);
  EXPECT_EQ(spawns[1].x, 230);
  EXPECT_EQ(spawns[1].facing, -1);
  EXPECT_EQ(spawns[0].tick, 25);
  EXPECT_TRUE(Sounded(25, 18));
}

TEST_F(BixSupersTest, TheSecondStampKeepsItsHitsAcrossFrames) {
  Start(307, 2000);
  Run(1);
  EXPECT_EQ(P1().hitsLeft, 99);
  P1().hitResult = 3;
  Run(10);
  EXPECT_EQ(P1().hitResult, 3);
}

TEST_F(BixSupersTest, TheThirdStampStrikesThreeTimesAndLoopsOnFrame44) {
  Start(308, 3000, 300.5, 0, 500);
  struct Strike {
    int tick;
    int16_t hits;
    double shake;
    int32_t hold;
    uint16_t object;
  };
  const Strike strikes[] = {{25, 1, 3, 10, 421}, {73, 1, 5, 20, 406}, {121, 99, 6, 60, 407}};
  Run(1);
  EXPECT_EQ(P1().hitsLeft, 99);
  for (const Strike& s : strikes) {
    SCOPED_TRACE(s.tick);
    Run(s.tick - 1 - Now());
    P1().hitsLeft = 0;
    Run(1);
    EXPECT_EQ(P1().hitsLeft, s.hits);
    EXPECT_EQ(context->shakeAmplitude, s.shake);
    EXPECT_EQ(context->shakeHold, s.hold);
    EXPECT_TRUE(Sounded(s.tick, 18));
    ASSERT_GE(spawns.size(), 2u);
    const Spawn& a = spawns[spawns.size() - 2];
    const Spawn& b = spawns.back();
    EXPECT_EQ(a.tick, s.tick);
    EXPECT_EQ(a.id, s.object);
    EXPECT_EQ(a.x, 310);
    EXPECT_EQ(a.facing, 1);
    EXPECT_EQ(b.id, s.object);
    EXPECT_EQ(b.x, 290);
    EXPECT_EQ(b.facing, -1);
  }
  FrameTrail trail;
  const int ticks = Through(308, [&](int frame) { trail.Add(frame); });
  EXPECT_EQ(Now(), 3 * (46 + 16));
  (void)ticks;
  EXPECT_EQ(trail.frames, Concat({Sequence(40, 43), Repeat({42, 43}, 8), {44, 45}}));
  EXPECT_EQ(spawns.size(), 6u);
  EXPECT_EQ(P1().action, kActionStand);
}

// ---------------------------------------------------------------------------
// The rushes.

TEST_F(BixSupersTest, TheFirstRushHoldsItsChargeThroughTheFreezeAndOnlyThenDashes) {
  for (const uint16_t id : {315, 316}) {
    SCOPED_TRACE(id);
    Start(id, 3000, 240.5);
    P1().vx = 2;
    P1().ax = 0.5;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().ax, 0);
    EXPECT_EQ(P1().afterimageLength, 5);
    Run(6);  // the flash on frame 2
    EXPECT_EQ(P1().hitsLeft, id == 315 ? 5 : 99);
    EXPECT_EQ(P1().freezeOpponent, 119);
    int held = 0;
    while (P1().freezeOpponent > 0) {
      Run(1);
      ASSERT_TRUE(P1().frame == 2 || P1().frame == 3 || P1().freezeOpponent == 0) << P1().frame;
      ASSERT_EQ(P1().vx, 0);
      ASSERT_EQ(P1().x, 240.5);
      ++held;
    }
    EXPECT_EQ(held, 119);
    EXPECT_TRUE(spawns.empty());
    // Free again, the charge runs on to the dash.
    while (!(P1().frame == 6 && P1().frameTimer == 1)) Run(1);
    const double speed = id == 315 ? 3.0 : 4.0;
    const double slow = id == 315 ? -0.03 : -0.05;
    EXPECT_EQ(P1().vx, speed);
    EXPECT_EQ(P1().ax, slow);
    EXPECT_EQ(P1().x, 240.5 + speed);
    ASSERT_EQ(spawns.size(), 1u);
    const Spawn& s = spawns[0];
    EXPECT_EQ(s.id, 418);
    EXPECT_EQ(s.x, 240 + 68);
    EXPECT_EQ(s.y, -63);
    EXPECT_EQ(s.blendMode, 2);
    EXPECT_EQ(s.layer, 1);
    EXPECT_EQ(s.protect, 1);
    EXPECT_EQ(s.sound, NoSound);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, speed + slow);
    // Only one flash for all the passes over frame 2.
    EXPECT_EQ(EffectSlots(id == 315 ? 68 : 69).size(), 1u);
    // At the end it stands; only the first level does not turn round.
    P2().x = 100;
    Through(id);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, id == 315 ? 1 : -1);
  }
}

TEST_F(BixSupersTest, TheRushSlowsDownToAStandstill) {
  Start(315, 1000);
  Run(7);
  P1().freezeOpponent = 0;  // no freeze: the charge is not held
  while (!(P1().frame == 6 && P1().frameTimer == 1)) Run(1);
  // 3.0 down by 0.03 a tick, never below 0: the sequence ends before it
  // stops, so the clamp is seen from a slower start.
  P1().vx = 0.01;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(BixSupersTest, TheThirdRushFlashesOnFrameOneAndCountsItsLoops) {
  Start(317, 3000, 240.5);
  Run(3);
  EXPECT_TRUE(EffectSlots(70).empty());
  Run(1);
  EXPECT_EQ(EffectSlots(70).size(), 1u);
  EXPECT_EQ(P1().hitsLeft, 99);
  FrameTrail trail;
  trail.Add(1);
  const int ticks = Through(317, [&](int frame) { trail.Add(frame); });
  EXPECT_EQ(4 + ticks, 3 * (16 + 16 + 2));
  // Frames 2 and 3 eight more times whatever the freeze, 12 and 13 once more.
  EXPECT_EQ(trail.frames, Concat({{1}, Repeat({2, 3}, 9), Sequence(4, 13), {12, 13, 14, 15}}));
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].id, 418);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(BixSupersTest, TheThirdRushDashesFasterAndSlowsLess) {
  Start(317, 3000, 240.5);
  while (!(P1().frame == 6 && P1().frameTimer == 1)) Run(1);
  EXPECT_EQ(P1().vx, 4.0);
  EXPECT_EQ(P1().ax, -0.04);
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vx, 3.96);
}

// ---------------------------------------------------------------------------
// The secret super.

TEST_F(BixSupersTest, TheSecretSuperRunsItsTimeline) {
  host::Srand(2024);
  Start(318, 3000, 240.5);
  P1().vx = 1;
  P1().ay = 0.2;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  Run(12);  // frame 2, frameTimer 6: the flash (checked above)
  EXPECT_EQ(P1().power, 0);
  EXPECT_TRUE(Sounded(13, 37));
  Run(85);
  EXPECT_TRUE(SpawnsOf(414).empty());
  Run(1);  // frameTimer 92, still in the freeze
  EXPECT_GT(P1().freezeOpponent, 0);
  ASSERT_EQ(spawns.size(), 1u);
  const Spawn carrier = spawns[0];
  EXPECT_EQ(carrier.tick, 99);
  EXPECT_EQ(carrier.id, 414);
  EXPECT_EQ(carrier.x, 240 - 4);
  EXPECT_EQ(carrier.y, -45);
  EXPECT_EQ(carrier.blendMode, 2);
  EXPECT_EQ(carrier.layer, 0);
  EXPECT_EQ(carrier.protect, 1);
  EXPECT_EQ(carrier.movesInFreeze, 1);
  // Frame 5 (tick 115): the voice and the slow rise.
  Run(115 - Now());
  EXPECT_TRUE(Voiced(115, 5));
  EXPECT_EQ(P1().vy, -0.1);
  // Frame 7 (tick 121): the blast.
  Run(121 - Now());
  const std::vector<Spawn> blasts = SpawnsOf(415);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].tick, 121);
  EXPECT_EQ(blasts[0].x, 240);
  EXPECT_EQ(blasts[0].y, std::trunc(P1().y - P1().vy) - 45);
  EXPECT_EQ(blasts[0].sound, NoSound);
  EXPECT_EQ(blasts[0].protect, 0);
  EXPECT_EQ(blasts[0].layer, 1);
  EXPECT_EQ(blasts[0].blendMode, 2);

  // The closing frames: the last five thirteen more times, the stars only
  // on frames 15 and 16 and none once 7.3 passes + 20 reaches 100.
  FrameTrail trail;
  std::vector<int> frameAt(2000, -1);
  std::vector<int> passAt(2000, -1);
  spawns.clear();
  int lastTick = 0;
  int pass = P1().actionVarA;  // the pass a tick began in
  Through(318, [&](int frame) {
    trail.Add(frame);
    frameAt[static_cast<size_t>(Now())] = frame;
    passAt[static_cast<size_t>(Now())] = pass;
    pass = P1().actionVarA;
    lastTick = Now();
  });
  EXPECT_EQ(lastTick, 3 * (17 + 65 - 1) + 102);
  EXPECT_EQ(trail.frames, Concat({Sequence(7, 16), Repeat(Sequence(12, 16), 13)}));
  int stars = 0;
  for (const Spawn& s : spawns) {
    if (s.id == 415) continue;
    ++stars;
    ASSERT_TRUE(s.id == 416 || s.id == 417) << s.id;
    const int frame = frameAt[static_cast<size_t>(s.tick)];
    EXPECT_TRUE(frame == 15 || frame == 16) << frame;
    EXPECT_LT(passAt[static_cast<size_t>(s.tick)], 11);
    EXPECT_EQ(s.x, 240 - 300);
    EXPECT_GE(s.y, -320);
    EXPECT_LE(s.y, -1);
    EXPECT_EQ(s.layer, s.id == 416 ? 1 : 0);
    EXPECT_EQ(s.blendMode, 2);
    EXPECT_EQ(s.protect, 0);
  }
  EXPECT_GT(stars, 10);
  // The end: the fall, one more blast, the fall's gentle gravity.
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().ay, 0.015);
  const std::vector<Spawn> last = SpawnsOf(415);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].tick, lastTick);
}

TEST_F(BixSupersTest, TheSecretSuperEndsFacingTheOpponent) {
  Start(318, 3000, 240.5);
  Run(3 * (17 + 65 - 1) + 102 - 1);
  EXPECT_EQ(P1().action, 318);
  P2().x = 100;
  Run(1);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().facing, -1);
  const std::vector<Spawn> blasts = SpawnsOf(415);
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_EQ(blasts[1].facing, -1);
}

// The stars' draws, fed from a played-back stream: one ActionRun at a time,
// no sub-object update, so only the super draws.
class BixSecretStarsTest : public BixSupersTest {
 protected:
  static uint16_t Hundred(int k) { return static_cast<uint16_t>((k * 32768 + 99) / 100); }
  static uint16_t Height(int v) { return static_cast<uint16_t>((v * 32768 + 319) / 320); }

  // Player 1 in the secret super at `frame` on pass `pass`; one ActionRun.
  std::vector<Spawn> Step(int frame, int pass, uint16_t frameTimer = 0) {
    CharacterBix& b = P1();
    b.action = 318;
    b.frame = static_cast<uint16_t>(frame);
    b.frameTimer = frameTimer;
    b.actionVarA = pass;
    b.freezeOpponent = 0;
    spawns.clear();
    start = driver.ticks - 1;
    const int next = b.objectNext;
    b.ActionRun();
    std::vector<Spawn> found;
    for (int i = next; i != b.objectNext; i = (i + 1) % kSubObjectCount) {
      const SubObject& o = b.objects[i];
      found.push_back({0, o.action, o.x, o.y, o.facing, o.blendMode, o.layer, b.objectProtect[i], 0, 0, 0});
    }
    return found;
  }
};

TEST_F(BixSecretStarsTest, TheKindIsDrawnBeforeTheHeight) {
  Start(318, 0, 240.5);
  struct Row {
    int pass;
    std::vector<uint16_t> words;
    int read;
    uint16_t id;  // 0: no star
    double y;
  };
  const Row rows[] = {
      // 21 > 20: a star; 60 makes it the far one; 10 puts it at -310. Read
      // the other way round the same words would give a near star at -128.
      {0, {Hundred(21), Hundred(60), Height(10)}, 3, 417, -310},
      {0, {Hundred(21), Hundred(50), Height(319)}, 3, 416, -1},
      {0, {Hundred(21), Hundred(51), Height(0)}, 3, 417, -320},
      {0, {Hundred(20), Hundred(99), Height(5)}, 1, 0, 0},  // not above 20: one draw only
      {1, {Hundred(27), Hundred(99), Height(5)}, 1, 0, 0},  // 27.3
      {1, {Hundred(28), Hundred(10), Height(5)}, 3, 416, -315},
      {10, {Hundred(93), Hundred(99), Height(5)}, 1, 0, 0},  // 93 is not above 93
      {10, {Hundred(94), Hundred(99), Height(5)}, 3, 417, -315},
      {11, {Hundred(99), Hundred(99), Height(5)}, 1, 0, 0},  // 100.3: never again
  };
  for (const Row& r : rows) {
    for (const int frame : {15, 16}) {
      SCOPED_TRACE(testing::Message() << "pass " << r.pass << " r word " << r.words[0] << " frame " << frame);
      RandomWords(r.words);
      const std::vector<Spawn> found = Step(frame, r.pass, 1);
      EXPECT_EQ(WordsDrawn(), r.read);
      if (r.id == 0) {
        EXPECT_TRUE(found.empty());
        continue;
      }
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].id, r.id);
      EXPECT_EQ(found[0].x, 240 - 300);
      EXPECT_EQ(found[0].y, r.y);
      EXPECT_EQ(found[0].facing, 1);
      EXPECT_EQ(found[0].layer, r.id == 416 ? 1 : 0);
    }
  }
}

TEST_F(BixSecretStarsTest, OnlyFramesFifteenAndSixteenDraw) {
  Start(318, 0, 420.5, 0, 240);
  for (const int frame : {3, 12, 13, 14}) {
    SCOPED_TRACE(frame);
    RandomWords({Hundred(99), Hundred(99), Height(5)});
    EXPECT_TRUE(Step(frame, 0).empty());
    EXPECT_EQ(WordsDrawn(), 0);
  }
  // Every tick of the two frames draws, facing left the stars come from the
  // right.
  for (const uint16_t timer : {0, 1, 2}) {
    RandomWords({Hundred(99), Hundred(0), Height(100)});
    const std::vector<Spawn> found = Step(15, 0, timer);
    EXPECT_EQ(WordsDrawn(), 3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].x, 420 + 300);
    EXPECT_EQ(found[0].facing, -1);
    EXPECT_EQ(found[0].id, 416);
  }
}

TEST_F(BixSupersTest, TheSecretSuperReplaysTheSameStarsFromItsRecording) {
  // Recorded with one seed, played back with another: the same stars.
  auto runWhole = [&](ReplayMode mode, uint32_t seed) {
    context->replayFile.Close();
    context->replayMode = mode;
    if (mode == ReplayMode::Record) {
      EXPECT_EQ(context->replayFile.OpenWrite("replay\\secret.rep"), 1);
    } else {
      EXPECT_GT(context->replayFile.OpenRead("replay\\secret.rep"), 0u);
    }
    host::Srand(seed);
    Start(318, 3000, 240.5);
    // Each tick's input words of both players come before its draws.
    Through(318);
    context->replayFile.Close();
    context->replayMode = ReplayMode::Off;
    std::vector<std::pair<uint16_t, double>> stars;
    for (const Spawn& s : spawns)
      if (s.id == 416 || s.id == 417) stars.push_back({s.id, s.y});
    return stars;
  };
  const auto recorded = runWhole(ReplayMode::Record, 11);
  const auto played = runWhole(ReplayMode::Play, 99);
  EXPECT_FALSE(recorded.empty());
  EXPECT_EQ(played, recorded);
}

// ---------------------------------------------------------------------------
// Every super on the placeholder data.

class BixSupersPlaceholderTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    PlaceholderFighters();
  }
};

TEST_F(BixSupersPlaceholderTest, EverySuperRunsToItsEndInsideItsFrames) {
  for (const uint16_t id : {300, 301, 302, 303, 304, 305, 306, 307, 308, 315, 316, 317, 318}) {
    SCOPED_TRACE(id);
    const bool air = id >= 303 && id <= 305;
    CharacterBix& b = P1();
    b.x = 240;
    b.y = air ? -120 : 0;
    b.vx = b.vy = 0;
    b.ay = air ? 0.048 : 0;  // in a jump
    b.power = 3000;
    b.freezeOpponent = 0;
    P2().x = 400;
    P2().freezeOpponent = 0;
    Enter(b, id);
    const int firstSpawn = b.objectNext;
    int ticks = 0;
    while (b.action == id && ticks < 3000) {
      Run(1);
      ++ticks;
      ASSERT_LT(b.frame, b.FrameCount(b.action)) << "action " << b.action << " tick " << ticks;
    }
    EXPECT_LT(ticks, 3000);
    EXPECT_EQ(b.action, air ? kActionFall : id == 318 ? kActionFall : kActionStand);
    // Every sub-object it put out has a sequence.
    for (int i = firstSpawn; i != b.objectNext; i = (i + 1) % kSubObjectCount) {
      if (b.objectActive[i]) {
        EXPECT_GT(b.FrameCount(b.objects[i].action), 0) << b.objects[i].action;
      }
    }
    // Back on the ground before the next one.
    Run(400);
    EXPECT_LT(b.action, 50);
    EXPECT_EQ(b.y, 0);
  }
}

TEST_F(BixSupersPlaceholderTest, TheSecretSuperPutsOutItsCarrierInItsLongFrame) {
  CharacterBix& b = P1();
  b.power = 3000;
  Enter(b, 318);
  bool carrier = false;
  for (int i = 0; i < 400 && b.action == 318; ++i) {
    Run(1);
    b.ForEachLiveObject([&](int k) { carrier = carrier || b.objects[k].action == 414; });
  }
  EXPECT_TRUE(carrier);
}

}  // namespace
