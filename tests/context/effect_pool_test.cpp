#include <gtest/gtest.h>

#include "context/effect_fixture.h"

namespace {

using namespace datakit;

using EffectPool = EffectTest;

// A descriptor that carries more after the effect's fields, as the
// character's sub-object descriptor does; the effect pool takes it as is.
struct LongerDesc : EffectDesc {
  int32_t movesInFreeze = 1;
  int32_t clipRect[4] = {1, 2, 3, 4};
};

TEST_F(EffectPool, SpawnFillsTheSlotAtNext) {
  // Left over from an earlier effect: the spawn resets the animation but
  // leaves the velocity to the scripts.
  ctx->effects[0].frame = 3;
  ctx->effects[0].frameTimer = 9;
  ctx->effects[0].vx = 4.5;
  ctx->effects[0].vy = -1.25;

  LongerDesc desc;
  desc.protect = 1;
  desc.action = 12;
  desc.x = 10.75;
  desc.y = -3.5;
  desc.facing = -1;
  desc.mirrored = 1;
  desc.blendMode = 2;
  desc.layer = 3;
  desc.screenFixed = 1;
  desc.shadowOn = 1;
  desc.spawnSound = 7;
  ctx->EffectSpawn(desc);

  EXPECT_EQ(ctx->effectNext, 1);
  EXPECT_EQ(ctx->effectOldest, 0);
  EXPECT_EQ(ctx->effectActive[0], 1);
  EXPECT_EQ(ctx->effectProtect[0], 1);
  const EffectSlot& e = ctx->effects[0];
  EXPECT_EQ(e.type, 12);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.frameTimer, 0);
  EXPECT_EQ(e.x, 10.75);
  EXPECT_EQ(e.y, -3.5);
  EXPECT_EQ(e.vx, 4.5);
  EXPECT_EQ(e.vy, -1.25);
  EXPECT_EQ(e.facing, -1);
  EXPECT_EQ(e.mirrored, 1);
  EXPECT_EQ(e.blendMode, 2);
  EXPECT_EQ(e.layer, 3);
  EXPECT_EQ(e.screenFixed, 1);
  EXPECT_EQ(e.pendingSound, 7);

  // A default descriptor spawns without a sound and unprotected.
  ctx->EffectSpawn(EffectDesc{});
  EXPECT_EQ(ctx->effectNext, 2);
  EXPECT_EQ(ctx->effectProtect[1], 0);
  EXPECT_EQ(ctx->effects[1].pendingSound, NoSound);
}

TEST_F(EffectPool, FreeMovesTheOldestOverDeadSlots) {
  for (int i = 0; i < 5; ++i) ctx->EffectSpawn(Desc(1));
  struct Step {
    int freed;
    int oldest;
    std::vector<int> walk;
  };
  const Step steps[] = {
      {2, 0, {0, 1, 3, 4}},  // not the oldest: the ring stays
      {1, 0, {0, 3, 4}},
      {0, 3, {3, 4}},  // over 1 and 2, both dead, to the next live one
      {4, 3, {3}},
      {3, 5, {}},  // nothing live: up to effectNext
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.freed);
    ctx->EffectFree(s.freed);
    EXPECT_EQ(ctx->effectActive[s.freed], 0);
    EXPECT_EQ(ctx->effectOldest, s.oldest);
    EXPECT_EQ(Walk(), s.walk);
  }
  EXPECT_EQ(ctx->effectNext, 5);
  // Slots outside the ring are ignored.
  ctx->EffectFree(-1);
  ctx->EffectFree(kEffectSlotCount);
  EXPECT_EQ(ctx->effectOldest, 5);
}

TEST_F(EffectPool, FreeClearsTheProtection) {
  EffectDesc desc = Desc(1);
  desc.protect = 1;
  ctx->EffectSpawn(desc);
  ctx->EffectSpawn(desc);
  ctx->EffectFree(1);
  EXPECT_EQ(ctx->effectProtect[1], 0);
  EXPECT_EQ(ctx->effectProtect[0], 1);
}

TEST_F(EffectPool, NextSkipsProtectedSlotsWhenTheRingWraps) {
  PatternsSet(Patterns(4, 1, 100));
  EffectDesc kept = Desc(2);
  kept.protect = 1;
  ctx->EffectSpawn(kept);  // slot 0
  ctx->EffectSpawn(kept);  // slot 1
  for (int i = 2; i < 639; ++i) ctx->EffectSpawn(Desc(1));
  for (int i = 2; i < 639; ++i) ctx->EffectFree(i);
  ASSERT_EQ(ctx->effectNext, 639);
  ASSERT_EQ(ctx->effectOldest, 0);

  // Slot 639, then the ring meets the protected slots 0 and 1: the oldest is
  // moved on each time and effectNext ends past them.
  ctx->EffectSpawn(Desc(3));
  EXPECT_EQ(ctx->effectNext, 2);
  EXPECT_EQ(ctx->effectOldest, 639);
  EXPECT_EQ(Walk(), (std::vector<int>{639, 0, 1}));

  ctx->EffectSpawn(Desc(3));
  EXPECT_EQ(ctx->effects[2].type, 3);
  EXPECT_EQ(ctx->effects[0].type, 2);
  EXPECT_EQ(ctx->effects[1].type, 2);
  EXPECT_EQ(ctx->effectNext, 3);

  // The protected effects still run.
  ctx->EffectUpdateAll();
  for (int i : {639, 0, 1, 2}) EXPECT_EQ(ctx->effects[i].frameTimer, 1) << i;
}

TEST_F(EffectPool, FullRingDropsTheOldestFromEveryPass) {
  PatternsSet(Patterns(4, 1, 100));
  for (int i = 0; i < kEffectSlotCount; ++i) ctx->EffectSpawn(Desc(1));
  // The 640th spawn filled the ring: the first effect is out of the passes
  // though still marked live, and its slot is the next to be written.
  EXPECT_EQ(ctx->effectNext, 0);
  EXPECT_EQ(ctx->effectOldest, 1);
  EXPECT_EQ(ctx->effectActive[0], 1);
  EXPECT_EQ(Walk().size(), 639u);

  ctx->EffectUpdateAll();
  EXPECT_EQ(ctx->effects[0].frameTimer, 0);
  for (int i = 1; i < kEffectSlotCount; ++i) ASSERT_EQ(ctx->effects[i].frameTimer, 1) << i;

  ctx->EffectSpawn(Desc(3));
  EXPECT_EQ(ctx->effects[0].type, 3);
  EXPECT_EQ(ctx->effectNext, 1);
  EXPECT_EQ(ctx->effectOldest, 2);
  ctx->EffectUpdateAll();
  EXPECT_EQ(ctx->effects[0].frameTimer, 1);  // the new effect runs
  EXPECT_EQ(ctx->effects[1].frameTimer, 1);  // the dropped one no longer does
  EXPECT_EQ(ctx->effects[2].frameTimer, 2);
}

TEST_F(EffectPool, RingOfProtectedEffectsOverwritesTheLastOne) {
  PatternsSet(Patterns(4, 1, 100));
  EffectDesc kept = Desc(1);
  kept.protect = 1;
  for (int i = 0; i < kEffectSlotCount; ++i) ctx->EffectSpawn(kept);
  // 640 advances met only protected slots: effectNext stays on the last.
  EXPECT_EQ(ctx->effectNext, 639);
  EXPECT_EQ(ctx->effectOldest, 0);

  ctx->EffectSpawn(Desc(3));
  EXPECT_EQ(ctx->effects[639].type, 3);
  EXPECT_EQ(ctx->effectProtect[639], 0);
  EXPECT_EQ(ctx->effectNext, 639);
  EXPECT_EQ(ctx->effectOldest, 0);
}

TEST_F(EffectPool, SlotsClearEmptiesEveryFlag) {
  EffectDesc kept = Desc(1);
  kept.protect = 1;
  for (int i = 0; i < 20; ++i) ctx->EffectSpawn(kept);
  ctx->EffectSlotsClear();
  for (int i = 0; i < kEffectSlotCount; ++i) {
    ASSERT_EQ(ctx->effectActive[i], 0) << i;
    ASSERT_EQ(ctx->effectProtect[i], 0) << i;
  }
}

TEST_F(EffectPool, PassRunsEveryLiveEffectOnceAcrossTheWrap) {
  PatternsSet(Patterns(4, 1, 100));
  ctx->effectNext = 637;
  ctx->effectOldest = 637;
  for (int i = 0; i < 6; ++i) ctx->EffectSpawn(Desc(1));  // 637 .. 2
  ctx->EffectFree(639);
  ctx->EffectUpdateAll();
  for (int i : {637, 638, 0, 1, 2}) EXPECT_EQ(ctx->effects[i].frameTimer, 1) << i;
  EXPECT_EQ(ctx->effects[639].frameTimer, 0);
  EXPECT_EQ(ctx->effects[3].frameTimer, 0);
}

TEST_F(EffectPool, EffectsSpawnedDuringThePassRunInIt) {
  PatternsSet(Patterns(60, 1, 100));
  ctx->EffectSpawn(Desc(3, 30.0, -10.0));  // no script: runs first
  ctx->EffectSpawn(Desc(2, 100.0, -40.0));  // a burst of 16 particles
  ctx->EffectUpdateAll();
  ASSERT_EQ(ctx->effectNext, 18);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(ctx->effects[i].frameTimer, 1) << i;
  // The particles have moved once already.
  for (int i = 2; i < 18; ++i) {
    EXPECT_EQ(ctx->effects[i].type, 39);
    EXPECT_DOUBLE_EQ(ctx->effects[i].x, 100.0 + ctx->effects[i].vx);
  }
}

TEST_F(EffectPool, PatternsLoadKeepsTheSequencesInFileOrder) {
  std::vector<PatternData> file = {PatternSequence(300, {4, 2}), PatternSequence(-7, {}), PatternSequence(2, {9})};
  file[0].frames[1].width = 33;
  file[0].frames[1].height = 44;
  file[0].frames[1].anchorX = -5;
  file[0].frames[1].anchorY = 6;
  ASSERT_TRUE(PatternFileWrite(dir.path(), "system/effect/effect.pat", file));
  ctx->EffectPatternsLoad();
  ASSERT_EQ(ctx->effectPatterns.Size(), 3u);
  EXPECT_EQ(ctx->effectPatterns.FrameCount(0), 2);
  EXPECT_EQ(ctx->effectPatterns.FrameCount(1), 0);
  EXPECT_EQ(ctx->effectPatterns.FrameCount(2), 1);
  const SpriteFrame& f = *ctx->effectPatterns.FrameAt(0, 1);
  EXPECT_EQ(f.duration, 2);  // frames, not ticks
  EXPECT_EQ(f.picture, 1);
  EXPECT_EQ(f.width, 33);
  EXPECT_EQ(f.height, 44);
  EXPECT_EQ(f.anchorX, -5);
  EXPECT_EQ(f.anchorY, 6);
  EXPECT_EQ(ctx->effectPatterns.FrameAt(2, 0)->duration, 9);
}

}  // namespace
