/*
 * Checks what EffectUpdateAll does with each scripted effect type: bursts that spawn particles,
 * the velocity formulas of single particles, the double ring, falling debris, the round-announcer
 * chain, and the freeing of effects that can never be shown. Most tests clear the slots and set
 * effectNext and effectOldest to 0 so the parent effect lands in slot 0 and its children follow in
 * order. Where randomness is involved, host::Srand is called after the spawn and before the
 * update, and the same seed is replayed to compute the expected values. Comparing the next
 * host::Rand value on both sides then shows that the script drew exactly as many numbers as the
 * formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "context/effect_fixture.h"
#include "host/host.h"

namespace {

using namespace datakit;

using EffectScripts = EffectTest;

constexpr double kDeg = 0.01745328888888889;

// ---------------------------------------------------------------------------
// Bursts

struct Group {
  uint16_t type;
  int count;
  // When true, each of the `count` particles comes as a pair, layer 0 then layer 1, so the group
  // adds 2 × count slots; when false, every particle is on layer 0.
  bool bothLayers;
};

struct BurstCase {
  uint16_t type;
  std::vector<Group> groups;
  // Set only for the ring type 33, whose particles still appear when ctx->effectBursts is 0; every
  // other burst spawns nothing then.
  bool alsoWhenOff;
};

// Keyed by the parent's type, with groups in spawn order. Type 0 adds (3 + 3 + 8 + 2) × 2 = 32
// slots and type 52 adds 16 × 2 + 40 + 40 = 112, the sizes BurstSizes checks. The last three types
// spawn no particles.
const std::vector<BurstCase>& Bursts() {
  static const std::vector<BurstCase> cases = {
      {0, {{10, 3, true}, {35, 3, true}, {36, 8, true}, {47, 2, true}}, false},
      {2, {{39, 8, true}}, false},
      {11, {{34, 5, true}}, false},
      {12, {{34, 8, true}}, false},
      {13, {{37, 8, true}, {34, 5, true}}, false},
      {14, {{42, 16, true}}, false},
      {15, {{44, 8, true}}, false},
      {16, {{43, 8, true}}, false},
      {33, {{38, 40, false}}, true},
      {52, {{46, 16, true}, {53, 40, false}, {54, 40, false}}, false},
      // No burst.
      {1, {}, false},
      {19, {}, false},
      {10, {}, false},
  };
  return cases;
}

TEST_F(EffectScripts, BurstsSpawnTheirParticlesInOrder) {
  PatternsSet(Patterns(60, 1, 100));
  for (const BurstCase& c : Bursts()) {
    // Every case is run with bursts on and then off, so the off case must still match the
    // alsoWhenOff rule.
    for (uint8_t bursts : {1, 0}) {
      SCOPED_TRACE(std::to_string(c.type) + (bursts ? " bursts on" : " bursts off"));
      ctx->EffectSlotsClear();
      ctx->effectNext = ctx->effectOldest = 0;
      ctx->effectBursts = bursts;
      // The fractional position shows the truncation: children are expected at 100 and -40, the
      // parent's coordinates cut toward zero. Layer 3 and sound 4 must not be passed on.
      EffectDesc parent = Desc(c.type, 100.7, -40.6);
      parent.mirrored = 1;
      parent.layer = 3;
      parent.spawnSound = 4;
      ctx->EffectSpawn(parent);
      ctx->EffectUpdateAll();

      // (type, layer) of every particle, in spawn order.
      std::vector<std::pair<int, int>> expected;
      // Each expected particle is listed as (type, layer). A bothLayers group interleaves its
      // layer-0 and layer-1 copies rather than spawning all of one layer first.
      if (bursts || c.alsoWhenOff) {
        for (const Group& g : c.groups) {
          for (int n = 0; n < g.count; ++n) {
            expected.emplace_back(g.type, 0);
            if (g.bothLayers) expected.emplace_back(g.type, 1);
          }
        }
      }
      std::vector<std::pair<int, int>> spawned;
      // Slot 0 is the parent, so children start at slot 1. No case comes near 640 slots, so
      // reading straight up to effectNext never crosses the wrap.
      for (int i = 1; i < ctx->effectNext; ++i) spawned.emplace_back(ctx->effects[i].type, ctx->effects[i].layer);
      EXPECT_EQ(spawned, expected);

      EXPECT_EQ(ctx->effects[0].frameTimer, 1);  // the burst itself animates
      for (int i = 1; i < ctx->effectNext; ++i) {
        const EffectSlot& p = ctx->effects[i];
        ASSERT_EQ(ctx->effectActive[i], 1);
        EXPECT_EQ(ctx->effectProtect[i], 0);
        // Children take blend mode 2, world coordinates, the parent's mirroring and no sound,
        // whatever the parent's blend, layer and sound were.
        EXPECT_EQ(p.blendMode, 2);
        EXPECT_EQ(p.screenFixed, 0);
        EXPECT_EQ(p.mirrored, 1);
        EXPECT_EQ(p.pendingSound, NoSound);
        // Spawned at the parent's whole-pixel position and moved once in the
        // same pass.
        EXPECT_NEAR(p.x - p.vx, 100.0, 1e-9) << i;
        EXPECT_NEAR(p.y - p.vy, -40.0, 1e-9) << i;
        EXPECT_GE(p.frameTimer, 1) << i;
      }
    }
  }
}

TEST_F(EffectScripts, BurstSizes) {
  PatternsSet(Patterns(60, 1, 100));
  struct Case {
    uint16_t type;
    int added;
    int ringCounter;
  };
  // ringCounter is zeroed before each case, so the value read afterwards counts only that burst's
  // ring particles: 40 for each of 52's two rings and 40 for 33.
  for (const Case& c : {Case{0, 32, 0}, Case{52, 112, 80}, Case{33, 40, 40}}) {
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    ctx->ringCounter = 0;
    ctx->EffectSpawn(Desc(c.type));
    ctx->EffectUpdateAll();
    // The parent fills slot 0, so the children added are effectNext - 1.
    EXPECT_EQ(ctx->effectNext - 1, c.added) << c.type;
    EXPECT_EQ(ctx->ringCounter, c.ringCounter) << c.type;
  }
}

TEST_F(EffectScripts, BurstsOnlyOnTheFirstUpdate) {
  // Sequence 33 gets three frames of 1 so the parent runs out after exactly three updates, while
  // its 40 particles keep the default duration of 100.
  PatternsSet(Patterns(60, 1, 100, {{33, {1, 1, 1}}}));
  ctx->EffectSpawn(Desc(33));
  ctx->EffectUpdateAll();
  // 41 is the parent plus the 40 ring particles of type 38.
  ASSERT_EQ(ctx->effectNext, 41);
  ctx->EffectUpdateAll();  // frame 1 now: no new ring
  ctx->EffectUpdateAll();
  EXPECT_EQ(ctx->effectNext, 41);
  EXPECT_EQ(ctx->effectActive[0], 0);  // three frames of 1 have run out
}

// ---------------------------------------------------------------------------
// Particle velocities against the formulas, with the generator seeded.

struct Velocity {
  double vx;
  double vy;
};

struct VelocityCase {
  const char* name;
  uint16_t type;
  int32_t mirrored;
  int32_t ringCounter;
  // Draws from host::Rand in the order the script is expected to, so the case can be replayed
  // after reseeding.
  std::function<Velocity()> expected;  // draws its random numbers itself
};

// Turns mirrored 0 into -1 and 1 into +1. The cases multiply it into the horizontal part, and for
// the ring into the vertical part.
double Side(int32_t mirrored) { return 2.0 * mirrored - 1.0; }

std::vector<VelocityCase> VelocityCases() {
  std::vector<VelocityCase> cases;
  cases.push_back({"10", 10, 0, 0, [] {
                     int r1 = host::Rand();
                     int r2 = host::Rand();
                     double a = r1 * 0.00019174755859375;
                     // Integer division makes the speed of type 10 a whole number, which
                     // ParticleSpeedRanges checks for that type.
                     int s = r2 / 2000;
                     return Velocity{s * std::cos(a), s * std::sin(a)};
                   }});
  for (uint16_t type : {34, 35}) {
    cases.push_back({"34 and 35", type, 1, 0, [] {
                       int r1 = host::Rand();
                       int r2 = host::Rand();
                       double a = r1 * 0.00019174755859375;
                       double s = r2 * 0.00005;
                       return Velocity{s * std::cos(a), s * std::sin(a)};
                     }});
  }
  for (uint16_t type : {36, 37}) {
    cases.push_back({"36 and 37", type, 0, 0, [] {
                       int r1 = host::Rand();
                       int r2 = host::Rand();
                       double a = r1 * 0.00019174755859375;
                       double s = r2 / 13000.0;
                       return Velocity{s * std::cos(a), s * std::sin(a)};
                     }});
  }
  for (int32_t mirrored : {0, 1}) {
    cases.push_back({"39", 39, mirrored, 0, [mirrored] {
                       int r1 = host::Rand();
                       int r2 = host::Rand();
                       double a = r1 * 0.00019174755859375;
                       double s = r2 / 13000.0;
                       // Only the horizontal part of type 39 uses the halved, shifted angle and
                       // the side; the vertical part keeps the full angle.
                       return Velocity{s * std::cos(a / 2 - 1.570796) * Side(mirrored), s * std::sin(a)};
                     }});
  }
  struct Fan {
    uint16_t type;
    int spread;
    int offset;
  };
  // spread is how many whole degrees the second draw can pick from, offset is added to them, and a
  // first draw below 16384 adds 180 to send the particle the other way. For type 42 with r2 =
  // 16384: trunc(16384 × 20 / 32768) = 10, plus 35 gives 45 degrees, or 225 when r1 < 16384.
  for (Fan f : {Fan{42, 20, 35}, Fan{43, 40, 25}, Fan{44, 20, -10}, Fan{45, 40, -20}}) {
    for (int32_t mirrored : {0, 1}) {
      cases.push_back({"42 to 45", f.type, mirrored, 0, [f, mirrored] {
                         int r1 = host::Rand();
                         int r2 = host::Rand();
                         int r3 = host::Rand();
                         double d = std::trunc(r2 * f.spread / 32768.0) + (r1 < 16384 ? 180 : 0) + f.offset;
                         double s = r3 / 13000.0;
                         return Velocity{s * std::cos(d * kDeg) * Side(mirrored), s * std::sin(d * kDeg)};
                       }});
    }
  }
  for (int32_t mirrored : {0, 1}) {
    // The ring draws no random numbers. Its angle is 9 × ringCounter, so 63 degrees for the
    // counter value 7 set below. The speed is 3 along one axis and 1 along the other, tilted by
    // -25 degrees, and the side flips the vertical part.
    cases.push_back({"38 ring", 38, mirrored, 7, [mirrored] {
                       double a = 63 * kDeg;
                       double t = -25 * kDeg;
                       return Velocity{3 * std::cos(a) * std::cos(t) - std::sin(a) * std::sin(t),
                                       (3 * std::cos(a) * std::sin(t) + std::sin(a) * std::cos(t)) * Side(mirrored)};
                     }});
  }
  return cases;
}

TEST_F(EffectScripts, ParticleVelocitiesFollowTheFormulas) {
  PatternsSet(Patterns(60, 1, 100));
  for (const VelocityCase& c : VelocityCases()) {
    for (uint32_t seed : {1u, 77u, 4242u, 90001u}) {
      SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type) + " mirrored " +
                   std::to_string(c.mirrored) + " seed " + std::to_string(seed));
      ctx->EffectSlotsClear();
      ctx->effectNext = ctx->effectOldest = 0;
      // The counter is set to 7 before every run. Each ring run adds its one particle, so the last
      // run leaves 8, as checked after the loop.
      ctx->ringCounter = c.ringCounter;
      EffectDesc desc = Desc(c.type, 50.0, -20.0);
      desc.mirrored = c.mirrored;
      ctx->EffectSpawn(desc);
      // Seeding after the spawn but before the update means only the script's draws come from this
      // seed.
      host::Srand(seed);
      ctx->EffectUpdateAll();
      // Taken right after the update, so it matches nextExpected only if the script used the same
      // number of draws as the lambda.
      const int nextActual = host::Rand();

      host::Srand(seed);
      Velocity v = c.expected();
      const int nextExpected = host::Rand();
      const EffectSlot& e = ctx->effects[0];
      // The -25 degree tilt is written in radians; it agrees with the turned
      // degrees to the last digits only.
      EXPECT_NEAR(e.vx, v.vx, 1e-12);
      EXPECT_NEAR(e.vy, v.vy, 1e-12);
      // The particle moves once in the update that set its velocity.
      EXPECT_DOUBLE_EQ(e.x, 50.0 + e.vx);
      EXPECT_DOUBLE_EQ(e.y, -20.0 + e.vy);
      EXPECT_EQ(nextActual, nextExpected) << "as many random numbers drawn";
    }
  }
  // The ring counts its particles.
  EXPECT_EQ(ctx->ringCounter, 8);
}

TEST_F(EffectScripts, ParticleSpeedRanges) {
  PatternsSet(Patterns(60, 1, 100));
  struct Case {
    uint16_t type;
    double most;
    bool whole;
  };
  // most is an upper bound on speed for each type. Requiring the fastest of 300 seeds to exceed 80
  // percent of it keeps the bound from being loose.
  for (const Case& c : {Case{10, 16.0, true}, Case{34, 1.64, false}, Case{35, 1.64, false}, Case{36, 2.53, false},
                        Case{42, 2.53, false}, Case{45, 2.53, false}}) {
    double fastest = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      ctx->EffectSlotsClear();
      ctx->effectNext = ctx->effectOldest = 0;
      ctx->EffectSpawn(Desc(c.type));
      // Multiplying by 7919 spreads the 300 seeds further apart than consecutive integers would.
      host::Srand(seed * 7919u);
      ctx->EffectUpdateAll();
      double speed = std::hypot(ctx->effects[0].vx, ctx->effects[0].vy);
      ASSERT_LE(speed, c.most) << c.type;
      if (c.whole) {
        ASSERT_NEAR(speed, std::round(speed), 1e-9) << c.type;
      }
      fastest = std::max(fastest, speed);
    }
    EXPECT_GT(fastest, c.most * 0.8) << c.type;
  }
}

TEST_F(EffectScripts, DoubleRingTurnsAndSlows) {
  PatternsSet(Patterns(60, 1, 100));
  for (uint32_t seed : {3u, 5000u}) {
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    EffectDesc desc = Desc(52, 200.0, -60.0);
    desc.mirrored = 1;
    ctx->EffectSpawn(desc);
    host::Srand(seed);
    ctx->EffectUpdateAll();

    // The two angles are the burst's own draws, before any particle runs.
    host::Srand(seed);
    // The burst draws its two ring angles before spawning anything. The test checks ranges on them
    // below rather than a worked value: angleA in [0, 360) and angleB 30 to 149 degrees beyond it.
    int ra = host::Rand();
    int angleA = static_cast<int>(ra * 0.010986596352450011);
    int rb = host::Rand();
    int angleB = angleA + 30 + static_cast<int>(rb * 0.0036620646720621087);
    EXPECT_EQ(ctx->ringAngleA, angleA);
    EXPECT_EQ(ctx->ringAngleB, angleB);
    EXPECT_GE(angleA, 0);
    EXPECT_LT(angleA, 360);
    EXPECT_GE(angleB - angleA, 30);
    EXPECT_LT(angleB - angleA, 150);

    // Particle k of the ring (k counting both rings) at 9k degrees, turned
    // by its ring's angle, slowed by 0.94 before its first move.
    auto expect = [&](int slot, int k, int angle) {
      SCOPED_TRACE(slot);
      const EffectSlot& e = ctx->effects[slot];
      double a = 9 * k * kDeg;
      double phi = angle * kDeg;
      // Before turning, the ring is an ellipse 15 wide and 5 high.
      double c = 15 * std::cos(a);
      double s = 5 * std::sin(a);
      EXPECT_NEAR(e.vx, (c * std::cos(phi) - s * std::sin(phi)) * 0.94, 1e-12);
      EXPECT_NEAR(e.vy, (s * std::cos(phi) + c * std::sin(phi)) * 0.94, 1e-12);
      EXPECT_DOUBLE_EQ(e.x, 200.0 + e.vx);
    };
    // Slot 0 is the parent and slots 1 to 32 hold the sixteen pairs of type 46. Ring A then takes
    // slots 33 to 72 with k 0 to 39, and ring B slots 73 to 112 with k 40 to 79, so ring B starts
    // at 9 × 40 = 360 degrees.
    expect(33, 0, angleA);
    expect(40, 7, angleA);
    expect(73, 40, angleB);
    expect(112, 79, angleB);

    // Later updates keep slowing them.
    const double vx = ctx->effects[40].vx;
    ctx->EffectUpdateAll();
    // Every later update multiplies the velocity by 0.94 again.
    EXPECT_DOUBLE_EQ(ctx->effects[40].vx, vx * 0.94);
  }
}

// ---------------------------------------------------------------------------
// Falling debris

TEST_F(EffectScripts, DebrisStartsUpwardToItsSide) {
  // Durations of 1000 keep the debris alive through every update these tests run.
  PatternsSet(Patterns(60, 1, 1000));
  for (uint16_t type : {46, 47}) {
    for (int32_t mirrored : {0, 1}) {
      for (uint32_t seed : {2u, 31337u}) {
        SCOPED_TRACE(std::to_string(type) + " mirrored " + std::to_string(mirrored));
        ctx->EffectSlotsClear();
        ctx->effectNext = ctx->effectOldest = 0;
        // Starting 1000 above the ground line at y 0 keeps the first update clear of any bounce.
        EffectDesc desc = Desc(type, 10.0, -1000.0);
        desc.mirrored = mirrored;
        ctx->EffectSpawn(desc);
        host::Srand(seed);
        ctx->EffectUpdateAll();

        host::Srand(seed);
        int r1 = host::Rand();
        int r2 = host::Rand();
        // A third draw below 16384 makes the frame timer advance by 2 instead of 1.
        int hurry = host::Rand();
        // Type 46 may go either way sideways. Type 47 always goes against Side, which the check
        // below confirms.
        double vx = type == 46 ? 6 * std::sin(static_cast<double>(r1))
                               : -std::fabs(4 * std::sin(static_cast<double>(r1))) * Side(mirrored);
        // The 0.2 is the gravity added in the same update that set the velocity.
        double vy = (type == 46 ? -2 - r2 * 0.00025 : -2 - r2 / 7000.0) + 0.2;
        const EffectSlot& e = ctx->effects[0];
        EXPECT_NEAR(e.vx, vx, 1e-12);
        EXPECT_NEAR(e.vy, vy, 1e-12);
        EXPECT_LT(e.vy, 0);
        if (type == 47) {
          EXPECT_LE(e.vx * Side(mirrored), 0);
        }
        EXPECT_EQ(e.frameTimer, hurry < 16384 ? 2 : 1);
      }
    }
  }
}

TEST_F(EffectScripts, DebrisBouncesOffTheGround) {
  PatternsSet(Patterns(60, 1, 1000));
  ctx->EffectSpawn(Desc(46, 10.0, -30.0));
  ctx->EffectUpdateAll();
  EffectSlot& e = ctx->effects[0];
  // Falling at 5 a pixel above the ground: this update reaches it.
  e.y = -1.0;
  e.vy = 5.0;
  e.frameTimer = 1;
  host::Srand(99);
  ctx->EffectUpdateAll();
  host::Srand(99);
  // On a bounce the hurry draw comes before the bounce draw, the reverse of the spawn's order.
  int hurry = host::Rand();
  int r = host::Rand();
  // 5.2 is the fall speed after this update's gravity. It is reversed and scaled by a random
  // factor that the loop below bounds to 0.6 to 0.9.
  double vy = -(0.9 - r * 0.0000091552734375) * 5.2;
  EXPECT_NEAR(e.vy, vy, 1e-12);
  EXPECT_NEAR(e.y, -1.0 + vy, 1e-12);
  // The timer was set to 1, so it ends at 2, or 3 when hurried.
  EXPECT_EQ(e.frameTimer, hurry < 16384 ? 3 : 2);

  // Over many frames it never goes below the ground line, falls with 0.2 a
  // frame and keeps 60 to 90 percent of its speed at each bounce.
  host::Srand(4);
  int bounces = 0;
  for (int frame = 0; frame < 300; ++frame) {
    e.frameTimer = 1;  // keep it alive
    const double before = e.vy;
    ctx->EffectUpdateAll();
    ASSERT_LT(e.y, 0.0) << frame;
    // Any update where vy did not simply gain 0.2 counts as a bounce.
    if (e.vy < before + 0.2 - 1e-12) {
      ++bounces;
      const double kept = -e.vy / (before + 0.2);
      ASSERT_GE(kept, 0.6 - 1e-9) << frame;
      ASSERT_LE(kept, 0.9 + 1e-9) << frame;
    } else {
      ASSERT_NEAR(e.vy, before + 0.2, 1e-12) << frame;
    }
  }
  EXPECT_GT(bounces, 3);
}

// ---------------------------------------------------------------------------
// The round announcer

struct Spawn {
  int frame;
  int type;
  int blendMode;
  int layer;
  int sound;
  bool operator==(const Spawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Spawn& s) {
  return out << "{frame " << s.frame << ", type " << s.type << ", blend " << s.blendMode << ", layer " << s.layer
             << ", sound " << s.sound << "}";
}

class Announcer : public EffectTest {
 protected:
  // A small effect.pat: 27 frames of 1 for the first-round call, 16 for the
  // round number, a few short sequences for the rest of the chain.
  void SetUp() override {
    EffectTest::SetUp();
    ASSERT_TRUE(PatternFileWrite(dir.path(), "system\\effect\\effect.pat",
                                 Patterns(60, 1, 5,
                                          {{27, std::vector<int32_t>(27, 1)},
                                           {5, std::vector<int32_t>(16, 1)},
                                           {21, {2, 2}},
                                           {22, {1, 1, 1}},
                                           {23, {2}},
                                           {24, {1, 1}},
                                           {25, {3}}})));
    ctx->EffectPatternsLoad();
    // Any non-zero value works here; Run stops at the first update that sets it to 0.
    ctx->roundPhase = 99;
  }

  // As the round flow starts the chain.
  void Start(uint16_t type, uint8_t sound) {
    EffectDesc desc = Desc(type, 160.0, 120.0);
    desc.blendMode = 2;
    desc.layer = 2;
    desc.screenFixed = 1;
    desc.spawnSound = sound;
    ctx->EffectSpawn(desc);
  }

  // Runs frames until the round begins; every spawn with the frame it came
  // in, and the frame in which roundPhase became 0.
  int Run(std::vector<Spawn>& spawns, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      // The slots written in this update run from the old effectNext to the new one, modulo the
      // slot count.
      const int from = ctx->effectNext;
      ctx->EffectUpdateAll();
      for (int i = from; i != ctx->effectNext; i = (i + 1) % kEffectSlotCount) {
        const EffectSlot& e = ctx->effects[i];
        spawns.push_back({frame, e.type, e.blendMode, e.layer, e.pendingSound});
        EXPECT_EQ(e.screenFixed, 1);
        EXPECT_EQ(e.mirrored, 0);
        EXPECT_EQ(e.x, 160.0);
        EXPECT_EQ(e.y, 120.0);
        EXPECT_EQ(ctx->effectProtect[i], 0);
      }
      if (ctx->roundPhase == 0) return frame;
    }
    return -1;
  }
};

TEST_F(Announcer, FirstRoundChainFrameByFrame) {
  Start(27, NoSound);
  std::vector<Spawn> spawns;
  const int begins = Run(spawns);
  // Type 27 has 27 frames of 1 and spawns the round number at frame 26. That effect runs in the
  // same pass, so later entries fall 9 or more frames after it. Type 57 is 56 plus round 1.
  const std::vector<Spawn> expected = {
      {26, 5, 2, 2, 12},     // the round number, with the round's voice
      {35, 21, 0, 2, 255},   //
      {35, 57, 0, 2, 255},   // 56 + round 1
      {38, 6, 2, 3, 255},    //
      {38, 22, 0, 2, 23},    //
      {40, 26, 2, 1, 255},   // the round number's frame 15, before 22 ends in the same pass
      {40, 23, 0, 2, 255},   //
      {41, 7, 2, 2, 255},    //
      {41, 24, 0, 2, 24},    //
      {42, 25, 0, 2, 255},   //
      {44, 18, 2, 2, 255},   // the fight begins
  };
  EXPECT_EQ(spawns, expected);
  // The round starts in the same update that spawns type 18.
  EXPECT_EQ(begins, 44);
  // Type 18 is spawned by the pass that started the round and ran in it.
  const EffectSlot& last = ctx->effects[(ctx->effectNext + kEffectSlotCount - 1) % kEffectSlotCount];
  EXPECT_EQ(last.type, 18);
  EXPECT_EQ(last.frameTimer, 1);
}

TEST_F(Announcer, RoundPhaseHoldsUntilTheLastAnnouncerEffectEnds) {
  Start(27, NoSound);
  for (int frame = 1; frame <= 43; ++frame) {
    ctx->EffectUpdateAll();
    ASSERT_EQ(ctx->roundPhase, 99) << frame;
  }
  ctx->EffectUpdateAll();
  EXPECT_EQ(ctx->roundPhase, 0);
}

// The round-number effect is spawned directly, before the first update. Its first run is frame 1,
// so 21 comes at frame 10, one frame later relative to it than in the first-round chain.
TEST_F(Announcer, LaterRoundsStartWithTheRoundNumber) {
  ctx->roundNumber = 2;
  Start(5, 13);
  std::vector<Spawn> spawns;
  const int begins = Run(spawns);
  ASSERT_GE(spawns.size(), 2u);
  EXPECT_EQ(spawns[0], (Spawn{10, 21, 0, 2, 255}));
  // 58 is 56 plus round 2.
  EXPECT_EQ(spawns[1], (Spawn{10, 58, 0, 2, 255}));
  EXPECT_EQ(begins, 19);
}

// With no patterns, every effect in the chain is freed at its first update but still spawns its
// successor in the same pass. One update therefore runs the whole chain and leaves nothing live.
TEST_F(EffectScripts, WithoutEffectPatternsTheAnnouncerStillStartsTheRound) {
  ctx->EffectPatternsLoad();  // no file
  EXPECT_EQ(ctx->effectPatterns.Size(), 0u);
  ctx->roundPhase = 99;
  EffectDesc desc = Desc(27, 160.0, 120.0);
  desc.screenFixed = 1;
  desc.layer = 2;
  ctx->EffectSpawn(desc);
  ctx->EffectUpdateAll();
  EXPECT_EQ(ctx->roundPhase, 0);
  EXPECT_TRUE(Walk().empty());
  std::vector<int> types, sounds;
  for (int i = 0; i < ctx->effectNext; ++i) {
    types.push_back(ctx->effects[i].type);
    sounds.push_back(ctx->effects[i].pendingSound);
  }
  EXPECT_EQ(types, (std::vector<int>{27, 5, 21, 57, 26, 6, 22, 23, 7, 24, 25, 18}));
  // Only type 5 (the round voice 12), type 22 (23) and type 24 (24) carry a sound.
  EXPECT_EQ(sounds, (std::vector<int>{255, 12, 255, 255, 255, 255, 23, 255, 255, 24, 255, 255}));
}

// ---------------------------------------------------------------------------
// Effects that can never be shown are freed at their first update.

TEST_F(EffectScripts, UnusableEffectsAreFreedAtTheirFirstUpdate) {
  // Forty types of two frames of 5. Each edit below makes one type a test of a single rule.
  std::vector<PatternData> file = Patterns(40, 2, 5);
  file[3].frames.clear();                  // no frames
  file[0].frames.clear();                  // a burst type without frames
  file[7].frames[1].picture = 920;         // beyond the effect sheet
  file[8].frames[1].picture = 919;         // the sheet's last picture
  file[33].frames[0].picture = 65535;      // the ring
  PatternsSet(file);
  struct Case {
    uint16_t type;
    bool kept;
  };
  // Types 7 and 8 differ only in their second frame, so every frame is checked, not just the
  // first. The burst types 0 and 33, once unusable, spawn nothing. 40 and 65535 lie beyond the
  // table, and 9 is untouched.
  for (const Case& c : {Case{3, false}, Case{0, false}, Case{7, false}, Case{8, true}, Case{33, false},
                        Case{40, false}, Case{65535, false}, Case{9, true}}) {
    SCOPED_TRACE(c.type);
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    // EffectUsable must agree with what the update pass then does to the slot.
    EXPECT_EQ(ctx->EffectUsable(c.type), c.kept);
    ctx->EffectSpawn(Desc(c.type));
    ctx->EffectUpdateAll();
    EXPECT_EQ(ctx->effectActive[0], c.kept ? 1 : 0);
    EXPECT_EQ(ctx->effectNext, 1) << "nothing spawned";
  }
}

}  // namespace
