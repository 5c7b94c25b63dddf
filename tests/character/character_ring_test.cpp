// The ring of a character's 60 sub-objects: spawning, removing, protected
// slots and the full ring.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "character/character_base.h"
#include "context/game_context.h"
#include "support/fight_rig.h"

namespace {

using Op = TestCharacter::Op;

// Builds the inclusive sequence first..last; Range(0, 59) holds 60 values, one per slot.
std::vector<int> Range(int first, int last) {  // first..last inclusive
  std::vector<int> v(static_cast<size_t>(last - first + 1));
  std::iota(v.begin(), v.end(), first);
  return v;
}
// Takes a by value and appends b, so Join(Range(2, 59), {0}) yields 2..59 followed by 0.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One scripted action on the ring: a spawn whose descriptor gets the given protect, or a removal
// of the given slot.
struct RingStep {
  bool spawn;
  int value;  // spawn: the descriptor's protect; remove: the slot
};
RingStep Spawn(int protect = 0) { return {true, protect}; }
RingStep Remove(int slot) { return {false, slot}; }
// n identical spawn steps, used for the rows that fill or overrun the ring.
std::vector<RingStep> Spawns(int n, int protect = 0) {
  return std::vector<RingStep>(static_cast<size_t>(n), Spawn(protect));
}

// One table row: the ring before (live and protected slots, oldest, next), the steps, then the
// ring positions, ObjectRemove calls, walk and live and protected slots expected after.
struct RingCase {
  const char* name;
  std::vector<int> live, protect;
  int oldest, next;
  std::vector<RingStep> steps;
  int oldestAfter, nextAfter;
  std::vector<int> removes;  // the class's ObjectRemove calls, in order
  std::vector<int> walk;     // the live slots a walk visits, in order
  std::vector<int> liveAfter, protectAfter;
};

class SubObjectRingTest : public ::testing::Test, public FightRig {
 protected:
  // Both characters from the rig are reset before each test; the tests act on the one from
  // Make(0).
  void SetUp() override {
    Make(1).FightReset();
    c = &Make(0);
    c->FightReset();
  }
  TestCharacter* c = nullptr;
};

// With every slot protected, a spawn at next 0 fills 0, then next passes 59 protected slots and
// stops at 59; a second spawn overwrites 59 regardless and next stops at 58 (59 + 59 = 118, and
// 118 mod 60 = 58).
TEST_F(SubObjectRingTest, RingTable) {
  // Serves both as the full starting ring and as liveAfter when every slot stays live.
  const std::vector<int> all = Range(0, 59);
  // A spawn calls ObjectRemove on the slot it reuses even when that slot is empty, so an
  // empty-ring spawn lists remove 0. After sixty spawns from 0, next wraps to 0 and oldest is
  // pushed to 1, so slot 0 is live but outside the walk from oldest up to next. In a full ring
  // with slot 1 protected, a spawn into 0 moves next past 1 to 2 and oldest to 3, which leaves
  // slot 2 unwalked.
  const RingCase cases[] = {
      {"spawn into an empty ring", {}, {}, 0, 0, {Spawn()}, 0, 1, {0}, {0}, {0}, {}},
      {"spawn into the last slot wraps next", {58}, {}, 58, 59, {Spawn()}, 58, 0, {59}, {58, 59}, {58, 59}, {}},
      {"remove the oldest", {0, 1, 2}, {}, 0, 3, {Remove(0)}, 1, 3, {0}, {1, 2}, {1, 2}, {}},
      {"remove a middle slot", {0, 1, 2}, {}, 0, 3, {Remove(1)}, 0, 3, {1}, {0, 2}, {0, 2}, {}},
      {"remove them all", {0, 1, 2}, {}, 0, 3, {Remove(1), Remove(0), Remove(2)}, 3, 3, {1, 0, 2}, {}, {}, {}},
      {"protected slots are skipped",
       {0, 1, 2, 3, 5, 6},
       {5, 6},
       0,
       4,
       {Spawn()},
       0,
       7,
       {4},
       Range(0, 6),
       Range(0, 6),
       {5, 6}},
      {"a protected companion met at the oldest stays walked",
       {0},
       {0},
       0,
       59,
       {Spawn()},
       59,
       1,
       {59},
       {59, 0},
       {0, 59},
       {0}},
      {"sixty spawns leave a live slot unwalked", {}, {}, 0, 0, Spawns(60), 1, 0, Range(0, 59), Range(1, 59), all, {}},
      {"the 61st spawn overwrites the first",
       {},
       {},
       0,
       0,
       Spawns(61),
       2,
       1,
       Join(Range(0, 59), {0}),
       Join(Range(2, 59), {0}),
       all,
       {}},
      {"a full ring spares a protected slot",
       all,
       {1},
       1,
       0,
       {Spawn()},
       3,
       2,
       {0},
       Join(Range(3, 59), {0, 1}),
       all,
       {1}},
      {"all protected: next stops after 59 steps", all, all, 1, 0, {Spawn(1)}, 0, 59, {0}, Range(0, 58), all, all},
      {"all protected: the next spawn overwrites where it stopped",
       all,
       all,
       1,
       0,
       {Spawn(1), Spawn(1)},
       59,
       58,
       {0, 59},
       Join({59}, Range(0, 57)),
       all,
       all},
  };

  for (const RingCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The ring is cleared and rebuilt for each row, so no flag or position carries over from the
    // previous row.
    c->ObjectRingClear();
    for (int i : k.live) c->objectActive[i] = 1;
    for (int i : k.protect) c->objectProtect[i] = 1;
    for (int i = 0; i < kSubObjectCount; ++i) {
      // The marker actions 100..159 cannot equal any spawned action (400 and up), so a slot that
      // was not overwritten cannot pass the check at the end.
      c->objects[i].action = static_cast<uint16_t>(100 + i);
      // A nonzero value per slot, so the reset to 0 done by the class's ObjectRemove is visible.
      c->objectVarA[i] = 1000 + i;
    }
    c->objectOldest = static_cast<int16_t>(k.oldest);
    c->objectNext = static_cast<int16_t>(k.next);
    // Drops the calls made while building the ring, so removes holds only those made by the steps.
    c->ClearCalls();

    std::vector<std::pair<int, uint16_t>> spawned;  // slot and action of each spawn
    for (const RingStep& step : k.steps) {
      if (step.spawn) {
        ObjectDesc desc;
        CharacterBase::ObjectDescInit(desc);
        desc.protect = step.value;
        // Gives each spawn a distinct action; with 61 spawns the actions run 400..460, so the 61st
        // spawn (460) is told apart from the first (400) in slot 0.
        desc.action = static_cast<uint16_t>(400 + spawned.size() % 95);
        // Read before the call, because the spawn advances objectNext.
        const int16_t slot = c->objectNext;
        // ObjectSpawn returns the ring position after the slot it filled, which becomes the new
        // objectNext.
        EXPECT_EQ(c->ObjectSpawn(desc), c->objectNext);
        spawned.emplace_back(slot, desc.action);
      } else {
        c->ObjectRemove(static_cast<int16_t>(step.value));
      }
    }

    EXPECT_EQ(c->objectOldest, k.oldestAfter);
    EXPECT_EQ(c->objectNext, k.nextAfter);
    std::vector<int> removes;
    for (const TestCharacter::Call& call : c->calls)
      if (call.op == Op::ObjectRemove) removes.push_back(call.argument);
    EXPECT_EQ(removes, k.removes);
    // The class's override ran: its per-object values of each reused slot
    // are cleared.
    for (int i : k.removes) EXPECT_EQ(c->objectVarA[i], 0) << i;
    std::vector<int> walk;
    // The walk starts at objectOldest and stops before objectNext, visiting only live slots.
    c->ForEachLiveObject([&walk](int i) { walk.push_back(i); });
    EXPECT_EQ(walk, k.walk);
    std::vector<int> live, protect;
    for (int i = 0; i < kSubObjectCount; ++i) {
      if (c->objectActive[i]) live.push_back(i);
      if (c->objectProtect[i]) protect.push_back(i);
    }
    EXPECT_EQ(live, k.liveAfter);
    EXPECT_EQ(protect, k.protectAfter);
    // The last spawn into each slot is what the slot holds.
    std::map<int, uint16_t> last;
    // A later spawn into the same slot overwrites the map entry, leaving only the action the slot
    // should hold.
    for (const auto& [slot, action] : spawned) last[slot] = action;
    for (const auto& [slot, action] : last) EXPECT_EQ(c->objects[slot].action, action) << slot;
  }
}

TEST_F(SubObjectRingTest, DescriptorDefaultsAndWhatASpawnSets) {
  ObjectDesc desc;
  desc.protect = 1;
  desc.blendMode = 2;
  desc.spawnSound = 9;
  desc.screenFixed = 1;
  desc.shadowOn = 1;
  desc.movesInFreeze = 1;
  desc.clipRect = ClipRect{1, 2, 3, 4};
  desc.action = 431;
  desc.x = 12.5;
  desc.y = -3;
  desc.facing = -1;
  desc.mirrored = 1;
  desc.layer = 1;
  // Only the spawn options are reset; the action, position, facing, mirroring and layer set above
  // must come through untouched.
  CharacterBase::ObjectDescInit(desc);
  EXPECT_EQ(desc.protect, 0);
  EXPECT_EQ(desc.blendMode, 0);
  EXPECT_EQ(desc.spawnSound, NoSound);
  EXPECT_EQ(desc.screenFixed, 0);
  EXPECT_EQ(desc.shadowOn, 0);
  EXPECT_EQ(desc.movesInFreeze, 0);
  EXPECT_EQ(desc.clipRect.x1 | desc.clipRect.y1 | desc.clipRect.x2 | desc.clipRect.y2, 0);
  // The caller's fields are left as they were.
  EXPECT_EQ(desc.action, 431);
  EXPECT_EQ(desc.x, 12.5);
  EXPECT_EQ(desc.y, -3);
  EXPECT_EQ(desc.facing, -1);
  EXPECT_EQ(desc.mirrored, 1);
  EXPECT_EQ(desc.layer, 1);

  // The slot held an object that had moved, hit and been made visible.
  c->objectNext = 7;
  // Equal positions make an empty ring, as in the empty-ring row, so the spawn fills 7 and oldest
  // stays there.
  c->objectOldest = 7;
  SubObject& o = c->objects[7];
  o.frame = 4;
  o.frameTimer = 9;
  o.vx = o.vy = o.ax = o.ay = 1.5;
  o.hitResult = kHitHit;
  o.hitsLeft = 3;
  o.hitStop = 8;
  o.alwaysVisible = 1;
  // Kept so the spawn can be shown to leave the slot's sprite table pointer in place.
  SpriteTable* const table = o.spriteTable;

  desc.blendMode = 1;
  desc.spawnSound = 12;
  desc.screenFixed = 1;
  desc.shadowOn = 1;
  desc.movesInFreeze = 1;
  desc.clipRect = ClipRect{10, 20, 30, 40};
  desc.protect = 5;
  // The returned 8 is the position after slot 7; protect is stored as given (5), not reduced to 1.
  EXPECT_EQ(c->ObjectSpawn(desc), 8);
  EXPECT_EQ(c->objectActive[7], 1);
  EXPECT_EQ(c->objectProtect[7], 5);
  EXPECT_EQ(o.action, 431);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.frameTimer, 0);
  EXPECT_EQ(o.x, 12.5);
  EXPECT_EQ(o.y, -3);
  EXPECT_EQ(o.vx, 0);
  EXPECT_EQ(o.vy, 0);
  EXPECT_EQ(o.ax, 0);
  EXPECT_EQ(o.ay, 0);
  EXPECT_EQ(o.facing, -1);
  EXPECT_EQ(o.mirrored, 1);
  EXPECT_EQ(o.blendMode, 1);
  EXPECT_EQ(o.pendingSound, 12);
  EXPECT_EQ(o.screenFixed, 1);
  EXPECT_EQ(o.layer, 1);
  EXPECT_EQ(o.shadowOn, 1);
  EXPECT_EQ(o.movesInFreeze, 1);
  EXPECT_EQ(o.alwaysVisible, 0);
  EXPECT_EQ(o.clipRect.x1, 10);
  EXPECT_EQ(o.clipRect.y2, 40);
  EXPECT_EQ(o.hitResult, kHitNone);
  EXPECT_EQ(o.hitsLeft, 0);
  EXPECT_EQ(o.hitStop, 0);
  EXPECT_EQ(o.spriteTable, table);  // the owner's, as loading set it
  EXPECT_EQ(c->objectOldest, 7);
}

TEST_F(SubObjectRingTest, RingPositionsOutsideTheRingAreBroughtBack) {
  // Class code writes the ring positions; a bad one must not reach past the
  // sixty slots.
  c->objectNext = 61;
  // Positions are brought back modulo sixty: next 61 fills slot 1 and moves on to 2, and oldest -1
  // becomes 59.
  c->objectOldest = -1;
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  c->ObjectSpawn(desc);
  EXPECT_EQ(c->objectActive[1], 1);
  EXPECT_EQ(c->objectNext, 2);
  EXPECT_EQ(c->objectOldest, 59);
}

// A walk jumps over free slots; it must visit exactly what a walk stepping
// slot by slot visits, in the same order, also when the visited objects
// spawn and remove others as it goes.
TEST_F(SubObjectRingTest, AWalkVisitsWhatASlotBySlotWalkVisits) {
  // A fixed seed makes every round reproducible.
  std::mt19937 random(20261215);
  // Yields 0..n-1.
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // One starting state, applied twice so both walks begin from the same ring.
  struct Ring {
    std::vector<int> live, protect;
    int oldest, next;
  };
  // What a visit does to the ring: the same for both walks, by visit count.
  auto visit = [](CharacterBase& ch, int count, int slot, int rule) {
    // Rule 1 spawns on visits 3, 6 and 9, which pushes the walk's end further out while it runs;
    // rule 0 changes nothing.
    if (rule == 1 && count % 3 == 0 && count < 12) {
      ObjectDesc desc;
      CharacterBase::ObjectDescInit(desc);
      ch.ObjectSpawn(desc);
    }
    // On odd visits, removes a slot ahead of the current one, which the walk may not have reached
    // yet.
    if (rule == 2 && count % 2 == 1) ch.ObjectRemove(static_cast<int16_t>((slot + 1 + count) % kSubObjectCount));
    // Removes the slot being visited.
    if (rule == 3) ch.ObjectRemove(static_cast<int16_t>(slot));
  };
  // Clears first, so no live or protected flag from the previous round remains.
  auto set = [this](const Ring& ring) {
    c->ObjectRingClear();
    for (int i : ring.live) c->objectActive[i] = 1;
    for (int i : ring.protect) c->objectProtect[i] = 1;
    c->objectOldest = static_cast<int16_t>(ring.oldest);
    c->objectNext = static_cast<int16_t>(ring.next);
  };
  // Bounds walks whose spawns keep moving next ahead of them.
  constexpr int kVisitCap = 400;
  for (int round = 0; round < 400; ++round) {
    Ring ring;
    // Each round draws a live share of 1 to 100 percent; each slot is protected with about a 10
    // percent chance.
    const int density = 1 + below(100);
    for (int i = 0; i < kSubObjectCount; ++i) {
      if (below(100) < density) ring.live.push_back(i);
      if (below(100) < 10) ring.protect.push_back(i);
    }
    ring.oldest = below(kSubObjectCount);
    ring.next = below(kSubObjectCount);
    // The four rules take turns, so each one gets 100 rounds.
    const int rule = round % 4;
    SCOPED_TRACE(::testing::Message() << "round " << round << " rule " << rule);

    set(ring);
    std::vector<int> expected;
    // objectNext is read again on each step, so spawns and removals made during a visit change
    // where this walk ends, exactly as they must for ForEachLiveObject.
    for (int i = c->objectOldest; i != c->objectNext && static_cast<int>(expected.size()) < kVisitCap;
         i = RingAfter(i)) {
      if (!c->objectActive[i]) continue;
      expected.push_back(i);
      // The visit count is 1-based and matches the count passed in the second walk.
      visit(*c, static_cast<int>(expected.size()), i, rule);
    }
    // Saved before set() rebuilds the ring for the second walk.
    const int oldestAfter = c->objectOldest, nextAfter = c->objectNext;
    std::vector<int> liveAfter;
    for (int i = 0; i < kSubObjectCount; ++i)
      if (c->objectActive[i]) liveAfter.push_back(i);

    set(ring);
    std::vector<int> walked;
    c->ForEachLiveObject([&](int i) {
      // Past the cap, the callback returns before visiting, so ring changes stop at the same visit
      // as in the reference loop even though the walk itself carries on.
      if (static_cast<int>(walked.size()) >= kVisitCap) return;
      walked.push_back(i);
      visit(*c, static_cast<int>(walked.size()), i, rule);
    });
    // Both walks must match in the slots visited, their order, and the ring positions and live
    // slots they leave behind.
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(c->objectOldest, oldestAfter);
    EXPECT_EQ(c->objectNext, nextAfter);
    std::vector<int> live;
    for (int i = 0; i < kSubObjectCount; ++i)
      if (c->objectActive[i]) live.push_back(i);
    EXPECT_EQ(live, liveAfter);
  }
}

}  // namespace
